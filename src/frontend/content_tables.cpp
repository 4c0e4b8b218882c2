// The texts of the selection screen: each character's name, ability and weapons, the
// practice stages, and the opponents' names.
#include "core/game_math.h"
#include "frontend/menus.h"

namespace {

struct WeaponTexts {
    const char* equipment;
    const char* shot;
    const char* bomb;  // as the bomb's banner names it in play
};

struct CharacterTexts {
    const char* fullName;
    const char* ability[2];
    WeaponTexts weapons[WeaponCount];
};

constexpr CharacterTexts Characters[CharacterCount] = {
    {"舟渡　凪",
     {"当たり判定がとても小さく、", "弾の隙間をすり抜けられる。"},
     {
         {"舟提灯", "前へまっすぐ飛ぶ灯火", "燠符「廻る角灯」"},
         {"舫い綱", "敵を追いかける綱の鎖", "格子符「八つ星の追い風」"},
         {"渡し竿", "竿先から振りまく火の粉", "燠符「昇る火皿」"},
     }},
    {"霧見　澄",
     {"誰よりも速く動けて、", "アイテムを遠くから引き寄せる。"},
     {
         {"連凧", "後ろに連なる凧の射撃", "潮符「双子の月輪」"},
         {"日照計", "縦一列を焼く陽の光", "暁符「立ち昇る波紋」"},
         {"観測輪", "向きを振れる輪の射撃", "格子符「光の碁盤目」"},
     }},
    {"蓮葉　ふう",
     {"本体から撃つショットが強く、", "正面の敵を押し切れる。"},
     {
         {"木の葉", "広がり縮む木の葉の輪", "風符「西へ散る木の葉」"},
         {"波紋", "自分を囲む波紋の輪", "泡符「水底の泡沫」"},
         {"蛍", "まわる蛍と足元の光", "星符「膨らむ星火」"},
     }},
};

constexpr const char* StageNames[PracticeStageCount] = {
    "stage1", "stage2", "stage3", "stage4", "stage5", "stage6",
};

// The bosses as they introduce themselves in the conversations.
constexpr const char* BossNames[OpponentCount] = {
    "波間ゆらら", "雫井ときわ", "カジカ",     "堰守ミナト",
    "水鏡うつろ", "沫島そら",   "澪標かがり", "氷室リッカ",
};

}  // namespace

const char* PlayerSelectText(int character, int kind, int line) {
    if (!InRange(character, CharacterCount)) return "error";
    const CharacterTexts& texts = Characters[character];
    switch (kind) {
    case 0:
    case 1:
    case 2: {
        const WeaponTexts& weapon = texts.weapons[kind];
        // Built on each call so that line indexes the three texts in field order.
        const char* const lines[3] = {weapon.equipment, weapon.shot, weapon.bomb};
        return InRange(line, 3) ? lines[line] : "error";
    }
    case 3: return texts.fullName;
    case 4:
    // kind 4 gives the first ability line and kind 5 the second.
    case 5: return texts.ability[kind - 4];
    default: return "error";
    }
}

// A stage outside 0..5 gives "error" rather than reading past the table.
const char* StageName(int stage) {
    return InRange(stage, PracticeStageCount) ? StageNames[stage] : "error";
}

// Likewise, a boss outside 0..7 gives "error".
const char* BossName(int boss) { return InRange(boss, OpponentCount) ? BossNames[boss] : "error"; }
