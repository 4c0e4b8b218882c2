// Stage 4's boss: the air bubbles. Before each card an interlude lays the card's bubbles far
// too large, lets them close in to their size, waits (without a time limit) until the player
// is inside one, warns a slow player once, and then starts the card with the bubbles frozen
// at their size. The last card moves its ring of bubbles from here.
//
// Every zone slot goes through ZoneAt. Shared slots of the last card: PatternArgInt[0] its
// stage; PatternArgReal[0..7] and [10] the ring's angle, angular step, limits, ring and
// bubble radii and the braking factor.
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "frontend/conversation.h"
#include "presentation/background.h"
#include "scripts/script_helpers.h"
#include "scripts/stage4_scene.h"

namespace {

constexpr int FollowPlayer = 75;
constexpr int HoldStill = 80;
constexpr int RideBelowBoss = 82;
constexpr int BurstingShelf = 83;
constexpr int RisingDecoration = 86;
constexpr int CentreBubbleSlot = 10;
constexpr int RingSize = 8;

struct Tint {
    double red, green, blue;
};

void SetSpellTint(Tint t) {
    SpellBackgroundTint[0] = t.red;
    SpellBackgroundTint[1] = t.green;
    SpellBackgroundTint[2] = t.blue;
}

Tint TintByRank(const Tint (&tints)[4]) {
    return {SelectByRankReal(tints[0].red, tints[1].red, tints[2].red, tints[3].red, 0, 0),
            SelectByRankReal(tints[0].green, tints[1].green, tints[2].green, tints[3].green, 0, 0),
            SelectByRankReal(tints[0].blue, tints[1].blue, tints[2].blue, tints[3].blue, 0, 0)};
}

// A bubble laid in a slot: live, opening from radius toward its size, nobody inside yet.
Zone* LayBubble(int slot, double x, double y, double radius, double target, Tint colour, int pattern) {
    Zone* z = ZoneAt(slot);
    if (!z) return nullptr;
    z->State = 1;
    z->X = x;
    z->Y = y;
    z->Radius = radius;
    z->TargetRadius = target;
    z->Red = colour.red;
    z->Green = colour.green;
    z->Blue = colour.blue;
    z->Pattern = pattern;
    z->PlayerInside = 0;
    z->Phase = 0;
    return z;
}

constexpr double LaidRadius = 800;

// ---- the four interludes --------------------------------------------------------------------

void LayFirstBubble() {
    LayBubble(0, 192, 284, LaidRadius, SelectByRank(128, 128, 96, 96, 0, 0), {0.5, 1.0, 1.0}, FollowPlayer);
}

void LaySecondBubble(const Enemy* boss) {
    switch (Rank) {
    case 0: LayBubble(0, 192, 284, LaidRadius, 128, {0.6, 1.0, 0.6}, FollowPlayer); break;
    case 1: LayBubble(0, 192, 224, LaidRadius, 176, {1.0, 1.0, 0.3}, HoldStill); break;
    case 2:
        if (boss) {
            LayBubble(0, boss->RealArg[0], boss->RealArg[1] + 208, LaidRadius, 64, {1.0, 0.6, 0.6},
                      RideBelowBoss);
        }
        break;
    default: LayBubble(0, 192, 284, LaidRadius, 48, {0.6, 0.6, 1.0}, FollowPlayer); break;
    }
}

// Rows r = 0..3 at y 64 + 82 r: three bubbles on the even rows, four on the odd, slot 4r + c.
void LayShelves() {
    double target = Rank >= 2 ? 52 : 60;
    Tint odd = {SelectByRankReal(0.7, 1.0, 1.0, 0.8, 0, 0), SelectByRankReal(1.0, 0.7, 0.7, 0.6, 0, 0),
                SelectByRankReal(0.5, 0.5, 0.5, 1.0, 0, 0)};
    for (int r = 0; r < 4; ++r) {
        bool even = r % 2 == 0;
        double y = 64 + 82 * r;
        int columns = even ? 3 : 4;
        for (int c = 0; c < columns; ++c) {
            double x = even ? 96 + 96 * c : 48 + 96 * c;
            Zone* z = LayBubble(4 * r + c, x, y, LaidRadius, target, even ? Tint{1.0, 1.0, 0.5} : odd,
                                BurstingShelf);
            if (z) z->RealArg[0] = y;
        }
    }
}

void LayRing() {
    for (int i = 0; i < RingSize; ++i) {
        double a = i * Pi / 4 - HalfPi;
        Zone* z = LayBubble(i, 192 + 150 * std::cos(a), 224 + 150 * std::sin(a), LaidRadius, 48,
                            {1.0, 1.0, 1.0}, HoldStill);
        if (z) z->RealArg[0] = a;
    }
}

struct Interlude {
    int phase;
    int moveFrame, layFrame, firstTest, warnFrame;
    int warning;
    int frozenSlots;  // slots 0 .. frozenSlots - 1 take Phase 1 when the card starts
};

constexpr Interlude Interludes[] = {
    {2, 1, 60, 1, 400, 20, 1},
    {5, 1, 60, 1, 400, 21, 1},
    {8, 1, 60, 1, 400, 22, 16},
    {10, 60, 180, 180, 500, 23, 8},
};

void MoveForInterlude(Enemy* boss, int phase) {
    switch (phase) {
    case 2: MoveStage4BossEased(boss, 192, 90, 210); break;
    case 5: {
        const double rolling = 56.0 / 24 * -HalfPi;
        double x = SelectByRankReal(192, 192, 192 + 56 * std::cos(-HalfPi) + 32 * std::cos(rolling), 192, 0, 0);
        double y = SelectByRankReal(100, 44, 112 + 56 * std::sin(-HalfPi) + 32 * std::sin(rolling), 100, 0, 0);
        if (!InRange(Rank, 4)) {
            x = 192;
            y = 100;
        }
        MoveStage4BossEased(boss, x, y, 210);
        break;
    }
    case 8: MoveStage4BossEased(boss, 192, 408, 210); break;
    default: MoveStage4BossEased(boss, 192, 224, 280); break;
    }
}

void LayInterludeBubbles(Enemy* boss, int phase) {
    switch (phase) {
    case 2: LayFirstBubble(); break;
    case 5: LaySecondBubble(boss); break;
    case 8: LayShelves(); break;
    default: LayRing(); break;
    }
    RequestSound(SoundBubble);
    if (boss) {
        boss->Pose = 3;
        boss->PoseTick = 0;
        boss->PoseFrame = 0;
    }
}

Tint CardTint(int phase) {
    switch (phase) {
    case 2: return {1.0, 0.4, 0.2};
    case 5: return TintByRank({{0.2, 0.8, 0.2}, {0.3, 0.3, 0.0}, {1.0, 0.5, 0.5}, {0.4, 0.4, 0.8}});
    case 8: return TintByRank({{0.5, 0.7, 0.0}, {0.7, 0.5, 0.0}, {0.7, 0.5, 0.0}, {0.4, 0.4, 0.4}});
    default: return {0.0, 0.0, 1.0};
    }
}

// ---- the last card ----------------------------------------------------------------------------

double PlayerDistanceFromCentre() {
    double dx = Player.X - 192;
    double dy = Player.Y - 224;
    return std::sqrt(dx * dx + dy * dy);
}

// One white decoration bubble rising from below the field (three draws, only when placed).
void RiseDecoration() {
    Bullet* b = BulletAt(SpawnBullet(21, 0, 255, 255, 255, 1, 128, 0, 40));
    if (!b) return;
    b->X = RandReal(4440) / 10 - 30;
    b->Y = 456;
    b->Vx = 2 * std::cos(RandReal(6283) * 0.001);
    b->Vy = -0.4 - RandReal(300) / 200;
    b->Pattern = RisingDecoration;
    b->NoCollision = 1;
}

void LayCentreBubble(const Enemy* boss) {
    double x = boss ? boss->X : 192;
    double y = boss ? boss->Y : 224;
    LayBubble(CentreBubbleSlot, x, y, 0, 64, {1.0, 1.0, 1.0}, HoldStill);
}

// The centre bubble grows the farther the player is from the field centre.
void SizeCentreBubble() {
    Zone* z = ZoneAt(CentreBubbleSlot);
    if (z) z->TargetRadius = PlayerDistanceFromCentre() / 150 * 64;
}

void SetBossPose(Enemy* boss, int pose) {
    if (!boss) return;
    boss->Pose = pose;
    boss->PoseTick = 0;
    boss->PoseFrame = 0;
}

double& Shared(int k) { return PatternArgReal[k]; }

// Rank 0: the ring turns and breathes through the centre, in three stages keyed to the
// boss's hit points.
void RunBreathingRing(Enemy* boss) {
    int t = StageFrame;
    if (t == 61) {
        if (boss) {
            boss->X = 192;
            boss->Y = 224;
        }
        LayCentreBubble(boss);
        RequestSound(SoundBubble);
        PatternArgInt[0] = 0;
        for (int k = 0; k < 4; ++k) Shared(k) = 0;
        SetBossPose(boss, 4);
    }
    if (t < 181) return;
    int s = PatternArgInt[0];
    Shared(0) += Shared(1);
    if (s == 0 && Shared(1) < 0.019) Shared(1) += 0.0001;
    if (s == 1 && Shared(1) > -0.021) Shared(1) -= 0.0003;
    if (s == 2 && Shared(1) < 0.023) Shared(1) += 0.0004;
    Shared(2) += Shared(3);
    const double growth[3] = {0.00004, 0.00005, 0.00006};
    const double limit[3] = {0.004, 0.005, 0.006};
    if (InRange(s, 3) && Shared(3) < limit[s]) Shared(3) += growth[s];
    double r = std::cos(Shared(2)) * 150;
    for (int i = 0; i < RingSize; ++i) {
        Zone* z = ZoneAt(i);
        if (!z) continue;
        z->X = std::cos(z->RealArg[0] + Shared(0)) * r + 192;
        z->Y = std::sin(z->RealArg[0] + Shared(0)) * r + 224;
        z->Radius = (150 - std::fabs(r)) * 0.07 + 48;
    }
    SizeCentreBubble();
    int hp = boss ? boss->Hp : 0;
    if (s == 0 && hp <= 14000) {
        PatternArgInt[0] = 1;
        Shared(3) = 0;
        SetSpellTint({0, 1, 0});
        RequestSound(SoundBubble);
    } else if (s == 1 && hp <= 7000) {
        PatternArgInt[0] = 2;
        Shared(3) = 0;
        SetSpellTint({1, 0, 0});
        RequestSound(SoundBubble);
    }
}

// The ring's angle runs toward its limit with a growing step, braking in the last quarter
// turn; true once it is at the limit.
bool TurnRingTo(bool backward) {
    if (backward) {
        Shared(0) -= Shared(1);
    } else {
        Shared(0) += Shared(1);
    }
    if (Shared(1) < Shared(3)) Shared(1) += 0.0003;
    bool reached = backward ? Shared(0) <= -Shared(2) : Shared(0) >= Shared(2);
    if (reached) return true;
    bool braking = backward ? Shared(0) <= -Shared(2) + HalfPi : Shared(0) >= Shared(2) - HalfPi;
    if (braking) {
        Shared(1) *= Shared(10);
        Shared(10) -= 0.0008;
    }
    return false;
}

void NextRingStage(int stage, double limitTurns, double topStep) {
    PatternArgInt[0] = stage;
    Shared(0) = 0;
    Shared(1) = 0;
    Shared(2) = limitTurns * Pi;
    Shared(3) = topStep;
    Shared(10) = 0.99;
}

// Ranks 1..3: a survival card. The boss rises away in a widening sway with the centre bubble
// about her; the ring then stretches up and down, sideways, winds a shrinking figure eight,
// and turns and grows back while she fades in at the centre.
void RunRingStages(Enemy* boss) {
    int t = StageFrame;
    if (t == 61) {
        if (boss) {
            boss->X = 192;
            boss->Y = 224;
            boss->RealArg[0] = 0;
            boss->RealArg[1] = 30;
        }
        LayCentreBubble(boss);
        RequestSound(SoundBubble);
    }
    if (t >= 101 && t <= 360 && boss) {
        boss->X = std::sin(boss->RealArg[0]) * boss->RealArg[1] + 192;
        boss->Y -= 2.4;
        boss->RealArg[0] += 0.05;
        boss->RealArg[1] += 0.05;
        if (Zone* z = ZoneAt(CentreBubbleSlot)) {
            z->X = boss->X;
            z->Y = boss->Y;
        }
    }
    if (t == 360) {
        if (boss) boss->X = 90000;
        if (Zone* z = ZoneAt(CentreBubbleSlot)) z->State = 0;
        NextRingStage(0, SelectByRankReal(1, 2, 4, 4, 0, 0),
                      SelectByRankReal(0.025, 0.031, 0.034, 0.037, 0, 0));
    }
    if (t < 361) return;
    switch (PatternArgInt[0]) {
    case 0:
        if (TurnRingTo(false)) {
            NextRingStage(1, SelectByRankReal(1, 2, 4, 4, 0, 0), SelectByRankReal(0.025, 0.031, 0.034, 0.041, 0, 0));
        }
        for (int i = 0; i < RingSize; ++i) {
            if (Zone* z = ZoneAt(i)) z->Y = std::sin(z->RealArg[0] + Shared(0)) * 150 + 224;
        }
        break;
    case 1:
        if (TurnRingTo(false)) {
            NextRingStage(2, SelectByRankReal(2, 4, 8, 8, 0, 0), SelectByRankReal(0.025, 0.029, 0.032, 0.036, 0, 0));
            Shared(4) = 150;
            Shared(5) = 48;
            Shared(6) = SelectByRankReal(0.021, 0.021, 0.015, 0.024, 0, 0);
            Shared(7) = SelectByRankReal(0.14, 0.14, 0.08, 0.11, 0, 0);
            SetSpellTint({0, 1, 0});
            RequestSound(SoundBubble);
        }
        for (int i = 0; i < RingSize; ++i) {
            if (Zone* z = ZoneAt(i)) z->X = std::cos(z->RealArg[0] + Shared(0)) * 150 + 192;
        }
        break;
    case 2: {
        Shared(0) -= Shared(1);
        if (Shared(1) < Shared(3)) Shared(1) += 0.0003;
        Shared(4) -= Shared(7);
        Shared(5) -= Shared(6);
        if (Shared(0) <= -Shared(2)) {
            PatternArgInt[0] = 3;
            Shared(0) = 0;
            Shared(1) = 0;
            Shared(3) = SelectByRankReal(0.025, 0.025, 0.027, 0.031, 0, 0);
            SetSpellTint({1, 0, 0});
            RequestSound(SoundBubble);
            if (boss) {
                boss->X = 192;
                boss->Y = 224;
            }
            SetBossPose(boss, 4);
            BossState.SpellCircleX = 192;
            BossState.SpellCircleY = -70;
            BossState.BossAlpha = 0;
            LayCentreBubble(boss);
        } else if (Shared(0) <= -Shared(2) + HalfPi) {
            Shared(1) *= Shared(10);
            Shared(10) -= 0.0008;
        }
        for (int i = 0; i < RingSize; ++i) {
            Zone* z = ZoneAt(i);
            if (!z) continue;
            z->X = std::cos(Shared(0) / 2 + z->RealArg[0]) * Shared(4) + 192;
            z->Y = std::sin(z->RealArg[0] + Shared(0)) * Shared(4) + 224;
            z->Radius = Shared(5);
        }
        break;
    }
    case 3:
        Shared(0) += Shared(1);
        if (Shared(1) < Shared(3)) {
            Shared(1) += 0.0003;
        } else {
            if (Shared(4) < 150) Shared(4) += 0.11;
            if (Shared(5) < 48) Shared(5) += 0.025;
        }
        for (int i = 0; i < RingSize; ++i) {
            Zone* z = ZoneAt(i);
            if (!z) continue;
            z->X = std::cos(z->RealArg[0] + Shared(0)) * Shared(4) + 192;
            z->Y = std::sin(z->RealArg[0] + Shared(0)) * Shared(4) + 224;
            z->Radius = Shared(5);
        }
        SizeCentreBubble();
        if (BossState.BossAlpha <= 254) BossState.BossAlpha += 1;
        break;
    default:
        break;
    }
}

}  // namespace

void RunStage4BubbleInterlude(Enemy* boss) {
    const Interlude* in = nullptr;
    for (const Interlude& candidate : Interludes) {
        if (candidate.phase == BossPhase) in = &candidate;
    }
    if (!in) return;
    int t = StageFrame;
    if (t == 1) BossState.BossDamageMode = 2;
    if (t == in->moveFrame) MoveForInterlude(boss, in->phase);
    if (t == in->layFrame) LayInterludeBubbles(boss, in->phase);
    if (t < in->firstTest) return;
    // Bubble 0 has closed in to within a pixel of its size.
    Zone* gauge = ZoneAt(0);
    if (!gauge || !(gauge->TargetRadius + 1 > gauge->Radius)) return;
    if (CountZonesHoldingPlayer() != 0) {
        double size = gauge->TargetRadius;
        AdvanceBossPhase();
        SetSpellTint(CardTint(in->phase));
        for (int slot = 0; slot < in->frozenSlots; ++slot) {
            Zone* z = ZoneAt(slot);
            if (!z) continue;
            z->Phase = 1;
            z->Radius = size;
        }
    } else if (t == in->warnFrame) {
        StartConversation(in->warning);
    }
}

void RunStage4LastCardBubbles(Enemy* boss) {
    int t = StageFrame;
    if (t >= 181 && EveryN(t, 12)) RiseDecoration();
    if (Rank == 0) {
        RunBreathingRing(boss);
    } else {
        RunRingStages(boss);
    }
}
