// Stage 4's boss: the air keeper again, in the tunnel's end. She fades in on the drifting
// scene centre and talks; then three ordinary attacks that the script fires itself (a figure
// of twelve satellites that swings round to aim at the player, and rings that travel and
// turn with it), and four cards, each after an air-bubble interlude (stage4_boss_bubbles):
// the air rule holds while a card runs. She leaves with an explosion and Stage 5 begins.
//
// Shared slots: PatternArgReal[0..2] the ordinary attacks' heading, ring speed and the
// heading's offset from the aim; PatternArgReal[0..3] the first card's emitter values and
// the second card's rolling figure at Rank 2; the last card's in stage4_boss_bubbles.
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
#include "scripts/scripts.h"
#include "scripts/stage4_scene.h"

namespace {

constexpr int CentreHoldPattern = 85;
constexpr int SatellitePattern = 73;
constexpr int RingPattern = 74;
constexpr int StillPattern = 25;

void Charge(Enemy* boss, int red, int green, int blue) {
    if (boss) ShowCharge(boss, red, green, blue, boss->X, boss->Y);
}

// ---- the ordinary attacks -------------------------------------------------------------------

struct Rgb3 {
    int red, green, blue;
};

struct FigureRow {
    int setUpFrame;
    double startOffset;
    double speed;
    int period[4];
    int count[4];
    Rgb3 satellite;
    Rgb3 ring;
};

constexpr FigureRow RowA = {120, -Pi, 1.6, {48, 40, 32, 32}, {6, 7, 9, 11}, {255, 0, 0}, {128, 0, 0}};
constexpr FigureRow RowB = {140, Pi, 1.5, {32, 28, 24, 24}, {6, 8, 10, 12}, {0, 255, 0}, {0, 128, 0}};
constexpr FigureRow RowC = {140, -Pi, 1.6, {70, 50, 40, 30}, {6, 8, 9, 10}, {0, 0, 255}, {0, 0, 128}};

struct SatelliteSpot {
    double radius, offset;
};
constexpr SatelliteSpot SatelliteSpots[12] = {
    {49.4, 0.8}, {49.4, -0.8}, {54.6, 0.45}, {54.6, -0.45}, {65.0, 0.2}, {65.0, -0.2},
    {-52, 0},    {-26, 0},     {0, 0},       {26, 0},       {52, 0},     {78, 0},
};

int ByRank(const int (&values)[4]) { return SelectByRank(values[0], values[1], values[2], values[3], 0, 0); }

double AimFromBoss(const Enemy& boss) { return std::atan2(Player.Y - boss.Y, Player.X - boss.X); }

void SetUpFigure(Enemy& boss, const FigureRow& row) {
    PatternArgReal[2] = row.startOffset;
    PatternArgReal[0] = AimFromBoss(boss) + PatternArgReal[2];
    PatternArgReal[1] = row.speed;
    boss.IntArg[0] = ByRank(row.period);
    boss.IntArg[1] = ByRank(row.count);
    for (const SatelliteSpot& spot : SatelliteSpots) {
        Bullet* b = BulletAt(SpawnBullet(11, 1, row.satellite.red, row.satellite.green,
                                         row.satellite.blue, 0, 255, 0, SoundBullet));
        if (!b) continue;
        b->RealArg[0] = spot.radius;
        b->RealArg[1] = spot.offset;
        b->X = boss.X + spot.radius * std::cos(PatternArgReal[0] + spot.offset);
        b->Y = boss.Y + spot.radius * std::sin(PatternArgReal[0] + spot.offset);
        b->Pattern = SatellitePattern;
        b->CancelProof = 1;
    }
}

void PlaceRingBullet(int slot, double x, double y) {
    Bullet* b = BulletAt(slot);
    if (!b) return;
    b->X = x;
    b->Y = y;
    b->Pattern = RingPattern;
}

// From the row's set-up frame on: the figure swings toward the aim, and every IntArg[0]
// frames a ring of IntArg[1] (one draw, taken even when no bullet is placed), with one more
// bullet at the boss from Rank 1.
void RunFigureAttack(Enemy* boss, const FigureRow& row) {
    int t = StageFrame;
    if (!boss || t < row.setUpFrame) return;
    if (t == row.setUpFrame) SetUpFigure(*boss, row);
    PatternArgReal[0] = AimFromBoss(*boss) + PatternArgReal[2];
    EaseToward(&PatternArgReal[2], 0, 40);
    if (!EveryN(t, boss->IntArg[0])) return;
    double a = RandReal(6283) * 0.001;
    int n = boss->IntArg[1];
    for (int k = 0; k < n; ++k) {
        double h = TwoPi / n * k + a;
        PlaceRingBullet(SpawnBullet(0, 3, row.ring.red, row.ring.green, row.ring.blue, 0, 255, 1, SoundBullet),
                        boss->X + 96 * std::cos(h), boss->Y + 96 * std::sin(h));
    }
    if (Rank >= 1) {
        PlaceRingBullet(SpawnBullet(1, 2, row.satellite.red, row.satellite.green, row.satellite.blue, 0,
                                    255, 1, SoundBullet),
                        boss->X, boss->Y);
    }
}

// ---- the phases -----------------------------------------------------------------------------

void FadeIn() {
    if (BossState.BossAlpha <= 254) BossState.BossAlpha += 1;
}

// Phase 0: on the drifting centre, fading in; conversation 10 from frame 200.
void RunArrival() {
    int t = StageFrame;
    if (t == 1) {
        Enemy* boss = EnemyAt(SpawnBoss(Stage4BossIndex));
        if (boss) {
            boss->Pattern = CentreHoldPattern;
            boss->IntArg[0] = 0;
            boss->X = SceneCentreX;
            boss->Y = SceneCentreY;
        }
        BossState.BossAlpha = 0;
    }
    if (t == 200) StartConversation(10);
    FadeIn();
}

// Phase 1: the red figure, with a new random target every 300 frames.
void RunFirstAttack(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        MoveStage4BossEased(boss, 192, 80, 210);
        StartBossCircle();
    }
    if (t == 81) {
        Charge(boss, 255, 0, 0);
        BossState.BossAlpha = 255;
        BeginNonSpell(40, 13000 * HpMultiplier);
    }
    RunFigureAttack(boss, RowA);
    if (t >= 120 && EveryN(t, 300) && boss) {
        boss->RealArg[0] = 52 + RandReal(280);
        boss->RealArg[1] = 60 + RandReal(60);
        boss->RealArg[2] = 210;
    }
}

// Phase 3: the edge-runner card.
void RunEdgeRunnerCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) BeginSpellCard(50, SelectByRank(11000, 11000, 9000, 7500, 0, 0) * HpMultiplier, 71);
    if (t == 61) Charge(boss, 0, 255, 255);
    if (t == 101) MoveStage4BossEased(boss, 30, 30, 10);
    if (t == 151) {
        if (boss) {
            boss->Pattern = 93;
            boss->Age = 0;
            boss->IntArg[0] = 0;
            boss->RealArg[2] = 40;
            boss->RealArg[3] = 40;
        }
        PatternArgReal[0] = SelectByRankReal(2.7, 2.7, 2.0, 1.6, 0, 0);
        PatternArgReal[1] = 0.96;
        PatternArgReal[2] = RandReal(6283) * 0.001;
        PatternArgReal[3] = RandReal(6283) * 0.001;
    }
}

// Phase 4: the green figure, the boss swinging on its arc.
void RunSecondAttack(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) MoveStage4BossEased(boss, 192 + 160 * std::cos(1.5 - HalfPi), 180 + 160 * std::sin(1.5 - HalfPi), 60);
    if (t == 101) {
        Charge(boss, 0, 255, 0);
        BeginNonSpell(40, 8000 * HpMultiplier);
    }
    if (t == 140 && boss) {
        boss->Pattern = 91;
        boss->RealArg[0] = 0;
    }
    RunFigureAttack(boss, RowB);
}

// Phase 6: the second card, one behaviour per Rank.
void RunRankDanceCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        BeginSpellCard(SelectByRank(50, 50, 50, 53, 0, 0),
                       SelectByRank(10000, 7000, 24000, 12000, 0, 0) * HpMultiplier, 75);
    }
    if (t == 61) {
        const Rgb3 charges[4] = {{0, 255, 0}, {255, 255, 0}, {255, 128, 128}, {0, 0, 255}};
        if (InRange(Rank, 4)) Charge(boss, charges[Rank].red, charges[Rank].green, charges[Rank].blue);
    }
    if (t != 101 || !boss) return;
    if (Rank == 0) {
        boss->Pattern = 94;
        boss->RealArg[0] = boss->RealArg[2] = boss->RealArg[1] = 0;
    } else if (Rank == 1) {
        boss->Pattern = 95;
        boss->RealArg[0] = -HalfPi;
        double u = 2 * Pi * std::sin(boss->RealArg[0]);
        boss->X = std::sin(u) * 180 + 192;
        boss->Y = 224 - std::cos(u) * 180;
    } else if (Rank == 2) {
        boss->Pattern = 96;
        boss->RealArg[0] = boss->RealArg[1] = -HalfPi;
        boss->RealArg[2] = 0;
        PatternArgReal[0] = 32;
        PatternArgReal[1] = 24;
        PatternArgReal[2] = -32;
        PatternArgReal[3] = -HalfPi;
        Bullet* marker = BulletAt(SpawnBullet(2, 0, 255, 255, 0, 2, 255, 1, SoundBullet));
        if (marker) {
            marker->Pattern = StillPattern;
            marker->X = 192;
            marker->Y = 112;
            marker->CancelProof = 1;
        }
    } else {
        boss->Pattern = 97;
        boss->IntArg[0] = 0;
        boss->RealArg[0] = 0;
        boss->RealArg[1] = 0;
    }
}

// Phase 7: the blue figure.
void RunThirdAttack(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) MoveStage4BossEased(boss, 192 + 160 * std::cos(-HalfPi), 224 + 160 * std::sin(-HalfPi), 60);
    if (t == 101) {
        Charge(boss, 0, 0, 255);
        BeginNonSpell(50, 6500 * HpMultiplier);
    }
    if (t == 140 && boss) {
        boss->Pattern = 92;
        boss->Age = 1;
        boss->RealArg[0] = -HalfPi;
        boss->RealArg[1] = -HalfPi;
    }
    RunFigureAttack(boss, RowC);
}

// Phase 9: the bubble-shelf card; the grid of zones is the interlude's.
void RunShelfCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) BeginSpellCard(49, 8000 * HpMultiplier, 79);
    if (t == 61) Charge(boss, 255, 255, 255);
    if (t == 101 && boss) {
        boss->Pattern = 98;
        boss->IntArg[0] = 0;
        boss->IntArg[1] = 0;
    }
}

// Phase 11: the last card; its hit points (Rank 0) are not multiplied, and at Ranks 1..3 it
// is a survival card.
void RunLastCard(Enemy* boss) {
    if (StageFrame == 1) {
        BeginSpellCard(SelectByRank(60, 44, 57, 60, 0, 0), SelectByRank(20000, 0, 0, 0, 0, 0), 83);
        if (boss) boss->Pattern = 0;
    }
    RunStage4LastCardBubbles(boss);
}

// The phases that view the scene from the boss.
bool CentreFollowsBoss(int phase) {
    return phase == 1 || phase == 2 || phase == 4 || phase == 5 || phase == 7 || phase == 8 || phase == 10;
}

}  // namespace

void Stage4Boss() {
    Enemy* boss = BossEnemy();
    if (BossPhase == 0) {
        DriftSceneCentre();
    } else if (CentreFollowsBoss(BossPhase) && boss) {
        SceneCentreX = boss->X;
        SceneCentreY = boss->Y;
    }
    switch (BossPhase) {
    case 0: RunArrival(); break;
    case 1: RunFirstAttack(boss); break;
    case 3: RunEdgeRunnerCard(boss); break;
    case 4: RunSecondAttack(boss); break;
    case 6: RunRankDanceCard(boss); break;
    case 7: RunThirdAttack(boss); break;
    case 9: RunShelfCard(boss); break;
    case 11: RunLastCard(boss); break;
    case 2:
    case 5:
    case 8:
    case 10: RunStage4BubbleInterlude(boss); break;
    case 12: RunBossClosing(11); break;
    case 13: RunStageClear(0); break;
    default: break;
    }
}
