// The scene in the middle of the Extra boss's fight: Rikka comes back as three figures and
// fills the right side with three copies of her portrait; the player's two companions fly up
// from the bottom of the field as pictures, join the player's portrait on the left, each
// speaking in their own colour, and shower the player with items. It leaves the pictures'
// bullet slots in PatternArgInt[0] and [1] and the figures' enemy slots in [2] (centre, also
// BossSlot), [3] (right) and [4] (left); a spawn that finds no slot leaves -1 there.
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/text.h"
#include "frontend/conversation.h"

namespace {

constexpr int SceneLineCount = 31;
constexpr int BossRow = 7;
constexpr int ThreePortraitsLeft = 3;
constexpr int ThreePortraitsRight = 8;
constexpr int ExtraBossIndex = 7;
constexpr int FigureHp = 9999999;

// Who says a line's text: the boss, the player's character, the first or second companion,
// or nobody (no text).
enum class By : unsigned char { Nobody, Boss, Player, First, Second };

struct SceneLine {
    int Hold;     // frames the line holds by itself; 0 waits for Shot
    int Rows[3];  // text rows by PlayerCharacter
    By Voice;
    int Text;     // index in that voice's texts
};

// The 31 lines; lines 10, 12, 19 and 21 repeat the text of the line before them.
constexpr SceneLine Lines[SceneLineCount] = {
    {0, {1, 1, 1}, By::Boss, 0},       // 1 her portrait comes on, she is not on the field
    {0, {2, 1, 2}, By::Player, 0},     // 2
    {0, {1, 1, 1}, By::Boss, 1},       // 3
    {64, {1, 1, 1}, By::Boss, 2},      // 4 the text shows on the first frame only
    {128, {0, 0, 0}, By::Nobody, 0},   // 5 the three figures fly in
    {0, {1, 1, 1}, By::Player, 1},     // 6
    {0, {2, 2, 2}, By::Boss, 3},       // 7
    {52, {0, 0, 0}, By::Nobody, 0},    // 8 her portrait jumps up and drops, shrinking
    {1, {1, 1, 1}, By::Boss, 4},       // 9 the second copy of her portrait
    {0, {1, 1, 1}, By::Boss, 4},       // 10
    {1, {1, 1, 1}, By::Boss, 5},       // 11 the third copy
    {0, {1, 1, 1}, By::Boss, 5},       // 12
    {0, {1, 1, 1}, By::Player, 2},     // 13
    {0, {2, 2, 2}, By::Player, 3},     // 14
    {0, {1, 1, 1}, By::Boss, 6},       // 15
    {64, {1, 1, 1}, By::First, 0},     // 16 the first companion calls from off the field
    {128, {0, 0, 0}, By::Nobody, 0},   // 17 the two companion pictures fly up
    {1, {1, 1, 1}, By::First, 1},      // 18 the first companion's portrait
    {0, {1, 1, 1}, By::First, 1},      // 19
    {1, {1, 1, 1}, By::Second, 1},     // 20 the second companion's portrait
    {0, {1, 1, 1}, By::Second, 1},     // 21
    {0, {2, 2, 2}, By::Player, 4},     // 22
    {0, {2, 2, 2}, By::First, 2},      // 23
    {0, {1, 1, 1}, By::Second, 2},     // 24
    {240, {0, 0, 0}, By::Nobody, 0},   // 25 the item shower
    {0, {2, 2, 2}, By::Player, 5},     // 26
    {0, {2, 2, 1}, By::First, 3},      // 27
    {0, {2, 2, 1}, By::Second, 3},     // 28
    {0, {2, 2, 2}, By::Boss, 7},       // 29
    {0, {2, 2, 2}, By::Boss, 8},       // 30 all three of her portraits
    {0, {0, 0, 0}, By::Nobody, 0},     // 31 exit
};

struct Row2 {
    const char* Upper;
    const char* Lower;
};

const Row2 BossTexts[] = {
    {"……まだ、盤は片づけないわ。", ""},
    {"ひとりで足りないなら、増やせばいいの。", ""},
    {"凍れ、凍れ、わたしの影。", ""},
    {"千年ぶんの冬が、わたしを三つに割ったの。", "三人ぶん、遊んでもらうわ。"},
    {"わたしも、遊ぶ。", ""},
    {"わたしも。", ""},
    {"ずるくないわ。ひとりは、さみしいもの。", ""},
    {"……あら。あなたのほうも、", "ひとりじゃなかったのね。"},
    {"三人と、三人。", "これなら、最後まで遊べるわ！"},
};

// The player's own lines, by PlayerCharacter (凪, 澄, ふう).
const Row2 PlayerTexts[3][6] = {
    {
        {"リッカ？　どこから声が……", "氷の向こうから聞こえる。"},
        {"はあ！？　三人！？", ""},
        {"三対一なんて、ずるいだろ。", ""},
        {"こっちは舟一艘なんだぞ。", "三人も乗せて漕げるかっての。"},
        {"澄、ふう！　なんでここに？", "湖の底だぞ、ここ。"},
        {"……よし、乗ってけ二人とも。", "渡し賃は、あとでいい！"},
    },
    {
        {"リッカさん？　声だけ……", ""},
        {"三つの反応！？　観測が追いつかない……", ""},
        {"三対一は、計算に入っていません。", ""},
        {"この気圧配置、どう見ても不利です。", "ひとりでは予報が外れます。"},
        {"凪さん、ふうさん！", "どうして湖の底に？"},
        {"三人なら、予報は晴れです。", "いきましょう！"},
    },
    {
        {"リッカちゃん？　どこ〜？", "声だけ聞こえるよ〜。"},
        {"わわっ、三人になった！", ""},
        {"三人なんてずるいよ〜。", ""},
        {"ふうはひとりなのに〜。", "蓮の葉っぱ一枚じゃ足りないよ。"},
        {"凪ちゃん、澄ちゃん！", "来てくれたの〜！？"},
        {"三人と三人だね！", "ふう、がんばる〜！"},
    },
};

// The companions' lines, by the speaking character: the call from off the field, the
// arrival, the greeting and the resolve.
const Row2 CompanionTexts[3][4] = {
    {
        {"――おーい、ひとりで潜るなって！", ""},
        {"渡し舟、間に合ったか？", ""},
        {"氷の底まで舟を出すのは骨だったよ。", "ま、客が困ってりゃ渡すのが仕事さ。"},
        {"石を返すのは得意なんだ。", "黒いのは全部、白くしてやるよ。"},
    },
    {
        {"――待ってください、予報が変わりました！", ""},
        {"観測所から、急いで来ました。", ""},
        {"湖の気圧が三つに割れたので、", "もしやと思って。"},
        {"風向きはこちらに味方しています。", "三人なら、きっと晴れます。"},
    },
    {
        {"――ふうも行く〜！", ""},
        {"ふうも来たよ〜！", ""},
        {"ひとりで遊ぶなんてずるいよ〜。", "ふうも混ぜて〜。"},
        {"えへへ、ふうも投げるよ〜。", "蓮の実いっぱい持ってきたの！"},
    },
};

int CharacterAt(int step) {
    int c = InRange(PlayerCharacter, 3) ? PlayerCharacter : 0;
    return (c + step) % 3;
}

const Row2* TextOf(const SceneLine& line) {
    switch (line.Voice) {
        case By::Boss: return &BossTexts[line.Text];
        case By::Player: return &PlayerTexts[CharacterAt(0)][line.Text];
        case By::First: return &CompanionTexts[CharacterAt(1)][line.Text];
        case By::Second: return &CompanionTexts[CharacterAt(2)][line.Text];
        case By::Nobody: return nullptr;
    }
    return nullptr;
}

// The three figures fly in; their slots go to PatternArgInt[3], [4] and [2] in that order
// (-1 when the pool is full).
void SpawnFigures() {
    struct Figure {
        double x, tx, ty;
        int step, arg;
    };
    const Figure figures[3] = {{232, 272, 50, 1, 3}, {152, 112, 50, 2, 4}, {192, 192, 30, 0, 2}};
    for (const Figure& f : figures) {
        int slot = SpawnBoss(ExtraBossIndex);
        PatternArgInt[f.arg] = slot;
        Enemy* e = EnemyAt(slot);
        if (!e) continue;
        e->Pattern = 14;
        e->X = f.x;
        e->Y = -30;
        e->RealArg[0] = f.tx;
        e->RealArg[1] = f.ty;
        e->IntArg[0] = CharacterAt(f.step);
    }
    for (int arg = 2; arg <= 4; ++arg) {
        if (Enemy* e = EnemyAt(PatternArgInt[arg])) e->Hp = e->HpMax = FigureHp;
    }
}

// The companions' pictures fly up from below the field; slots in PatternArgInt[0] and [1]
// (-1 when the group is full).
void SpawnCompanionPictures() {
    struct Picture {
        double x, tx;
        int step;
    };
    const Picture pictures[2] = {{232, 272, 1}, {152, 112, 2}};
    for (int k = 0; k < 2; ++k) {
        int slot = SpawnBullet(32, 1, 0, 0, 0, 0, 255, 0, SoundBullet);
        PatternArgInt[k] = slot;
        Bullet* b = BulletAt(slot);
        if (!b) continue;
        b->IntArg[0] = CharacterAt(pictures[k].step);
        b->IntArg[1] = 0;
        b->Pattern = 189;
        b->CancelProof = 1;
        b->NoCollision = 1;
        b->X = pictures[k].x;
        b->Y = 478;
        b->RealArg[0] = pictures[k].tx;
        b->RealArg[1] = 224;
    }
}

void SpawnShowerItem(int kind, double x, double y, double vx, double vy) {
    int slot = FindFreeItem();
    if (!InRange(slot, ItemPoolSize)) return;
    Item& item = Items[slot];
    item.State = 1;
    item.SubKind = 0;
    item.Kind = kind;
    item.Age = 0;
    item.Mode = 0;
    item.X = x;
    item.Y = y;
    item.Vx = vx;
    item.Vy = vy;
    item.FallSpeed = -3.0;
}

// Each picture throws two rings of twenty items and one more in the middle; the draws are
// taken for a picture that is there, whether or not its items find slots.
void ShowerItems() {
    const int kinds[2][2] = {{0, 2}, {4, 7}};
    for (int k = 0; k < 2; ++k) {
        const Bullet* picture = BulletAt(PatternArgInt[k]);
        if (!picture || picture->State == 0) continue;
        double x = picture->X < 0 ? 0 : (picture->X > 384 ? 384 : picture->X);
        double y = picture->Y;
        for (int r = 0; r < 2; ++r) {
            double base = RandReal(6283) * 0.001;
            double speed = (12.0 * r + 48) / 20;
            for (int i = 0; i < 20; ++i) {
                double angle = i * TwoPi / 20 + base;
                SpawnShowerItem(kinds[k][0], x, y, std::cos(angle) * speed,
                                std::sin(angle) * speed);
            }
        }
        SpawnShowerItem(kinds[k][1], x, y, 0, 0);
    }
}

// The record writes of each line, before its text.
void SetUpRecord(int line, int c) {
    ConversationRecord& r = Conversation;
    int c1 = CharacterAt(1), c2 = CharacterAt(2);
    switch (line) {
        case 1: r.Speaker = 2; r.RightFace[0] = 4; r.RightId[0] = BossRow; break;
        case 2: r.Speaker = 1; r.LeftFace[0] = 2; r.LeftId[0] = c; break;
        case 3: r.Speaker = 2; r.RightFace[0] = 4; break;
        case 4: r.Speaker = 4; r.RightFace[0] = 4; break;
        case 5: SpawnFigures(); break;
        case 6: r.Speaker = 1; r.LeftFace[0] = 4; break;
        case 7: r.Speaker = 2; r.RightFace[0] = 4; break;
        case 8: r.RightId[0] = ThreePortraitsRight; r.RightDrop = -100; break;
        case 9:
        case 11: {
            int k = line == 9 ? 1 : 2;
            r.RightPos[2 * k] = 384;
            r.RightPos[2 * k + 1] = 408;
            [[fallthrough]];
        }
        case 10:
        case 12: {
            int k = line <= 10 ? 1 : 2;
            r.Speaker = 2;
            r.RightId[k] = BossRow;
            r.RightFace[k] = 0;
            break;
        }
        case 13: r.Speaker = 1; r.LeftFace[0] = c == 2 ? 5 : 0; break;
        case 14: r.Speaker = 1; r.LeftFace[0] = c == 2 ? 6 : 2; break;
        case 15: r.Speaker = 2; r.RightFace[0] = 1; break;
        case 16:
            r.LeftId[0] = ThreePortraitsLeft;
            r.Speaker = 4;
            r.TextColor = c1;
            r.LeftFace[0] = 4;
            r.LeftDrop = 0;
            break;
        case 17: SpawnCompanionPictures(); break;
        case 18:
        case 20: {
            int k = line == 18 ? 1 : 2;
            r.LeftPos[2 * k] = 0;
            r.LeftPos[2 * k + 1] = 408;
            [[fallthrough]];
        }
        case 19:
        case 21: {
            int k = line <= 19 ? 1 : 2;
            r.Speaker = 1;
            r.TextColor = k == 1 ? c1 : c2;
            r.LeftId[k] = k == 1 ? c1 : c2;
            r.LeftFace[k] = 0;
            break;
        }
        case 22: r.Speaker = 1; r.TextColor = c; r.LeftFace[0] = c == 2 ? 7 : 5; break;
        case 23: r.Speaker = 1; r.TextColor = c1; r.LeftFace[1] = 7; break;
        case 24: r.Speaker = 1; r.TextColor = c2; r.LeftFace[2] = 7; break;
        case 25: r.Speaker = 4; ShowerItems(); break;
        case 26: r.Speaker = 1; r.TextColor = c; r.LeftFace[0] = 3; break;
        case 27: r.Speaker = 1; r.TextColor = c1; r.LeftFace[1] = 3; break;
        case 28: r.Speaker = 1; r.TextColor = c2; r.LeftFace[2] = 3; break;
        case 29: r.Speaker = 2; r.RightFace[0] = 0; break;
        case 30:
            r.Speaker = 2;
            for (int k = 0; k < 3; ++k) r.RightFace[k] = 3;
            break;
        case 31: r.Speaker = 3; break;
        default: break;
    }
}

}  // namespace

void SetUpExtraSceneLine(char rows[2][TalkRowBytes]) {
    int line = ConversationLine;
    if (line < 1 || line > SceneLineCount) return;
    const SceneLine& entry = Lines[line - 1];
    // Lines that hold or act are set up once, in play; the hold keeps them from coming back.
    if (entry.Hold != 0 && PlayState != 0) return;
    int c = CharacterAt(0);
    SetUpRecord(line, c);
    if (entry.Hold != 0) Conversation.Wait = entry.Hold;
    const Row2* text = TextOf(entry);
    int count = entry.Rows[c];
    if (!text || count == 0) return;
    FormatText(rows[0], TalkRowBytes, "%s", text->Upper);
    if (count == 2) FormatText(rows[1], TalkRowBytes, "%s", text->Lower);
}
