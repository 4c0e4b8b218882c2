// Stage 3's boss, her three middle cards: script-made emitter bullets spawn the patterns, and
// the script steers some of their shared values every frame.
//
// Shared slots. Sweeper card: PatternArgInt[3] frames between two bullets of a sweeper,
// PatternArgReal[0], [1] the relaunch angles of their bullets, [2] their speed, [3] the
// growth of the sweepers' rings. Orbit card: PatternArgInt[3] frames between two drops,
// PatternArgReal[0], [1] the angular speeds of the circling bullets (worked out every frame
// from [2] .. [6]). Turret card: PatternArgInt[3] the turrets' firing interval, [4] 0,
// PatternArgReal[0] a value settling toward 0.3 or 3.0, [1] the fans' speed, [2] their
// shared turning angle.
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"
#include "scripts/script_helpers.h"
#include "scripts/stage3_boss.h"

namespace {

constexpr int ChargeEffect = 12;
constexpr int MarkEffect = 10;

// ---- phase 2: the sweepers ----

struct Sweeper {
    bool colourC;    // else colour B
    int palette;     // IntArg[1]
    int firstState;  // IntArg[2]: -1 down first, -2 up first
    double angle;    // RealArg[0]
    double height;   // RealArg[2], and Y
    double turn;     // RealArg[3]
    double x;
};

constexpr Sweeper LowRankSweepers[2] = {
    {false, 0, -1, 0, 44, -0.07, 102},
    {true, 1, -2, Pi, 404, 0.07, 282},
};
constexpr Sweeper HighRankSweepers[2] = {
    {false, 0, -1, Pi, 44, -0.07, 172},
    {true, 1, -1, 0, 44, -0.07, 212},
};

const Sweeper* SweepersForRank() { return Rank >= 2 ? HighRankSweepers : LowRankSweepers; }

// The relaunch of each emitter's bullets, by character: (1, 2, 0) for the first, (2, 0, 1)
// for the second.
int EmitterModeFor(int emitter) {
    return emitter == 0 ? SelectByPlayer(1, 2, 0) : SelectByPlayer(2, 0, 1);
}

void PlaceSweepers() {
    const Sweeper* rows = SweepersForRank();
    for (int k = 0; k < 2; ++k) {
        const Sweeper& row = rows[k];
        Bullet* b = SpawnStage3Emitter(1, row.colourC ? Stage3ColourC() : Stage3ColourB(), 1);
        if (!b) continue;
        b->Pattern = 55;
        b->IntArg[0] = EmitterModeFor(k);
        b->IntArg[1] = row.palette;
        b->IntArg[2] = row.firstState;
        b->RealArg[0] = row.angle;
        b->RealArg[1] = 0;
        b->RealArg[2] = row.height;
        b->RealArg[3] = row.turn;
        b->X = row.x;
        b->Y = row.height;
    }
}

// ---- phase 4: the drifters and the ring ----

// A drifter's flight by its mode: 0 wraps, 1 bounces, 2 bounces sideways only.
constexpr double DrifterVelocity[3][2] = {{-4.05, -1.7}, {3.5, 2.7}, {5.51, 0}};

void PlaceDrifters() {
    const struct {
        bool colourC;
        double x;
    } rows[2] = {{false, 282}, {true, 102}};
    for (int k = 0; k < 2; ++k) {
        Bullet* b = SpawnStage3Emitter(1, rows[k].colourC ? Stage3ColourC() : Stage3ColourB(), 1);
        if (!b) continue;
        int mode = EmitterModeFor(k);
        b->Pattern = 57;
        b->IntArg[0] = mode;
        b->IntArg[1] = k;
        b->Vx = DrifterVelocity[mode][0];
        b->Vy = DrifterVelocity[mode][1];
        b->X = rows[k].x;
        b->Y = 224;
    }
}

// The angular speeds of the circling bullets, swelling and shrinking on two sines.
void SteerOrbitSpeeds() {
    PatternArgReal[0] = PatternArgReal[4] * (std::sin(PatternArgReal[2]) + PatternArgReal[6]);
    PatternArgReal[1] = PatternArgReal[5] * (std::sin(PatternArgReal[3]) + PatternArgReal[6]);
    PatternArgReal[2] += 0.011;
    PatternArgReal[3] += 0.011;
}

// Eight bullets 48 px about the centre, turning at twice the circling speeds, their radius
// wobbling; they outlive the circling bullets' age limit.
void PlaceRing() {
    for (int i = 0; i < 8; ++i) {
        Stage3Colour c = i % 2 == 0 ? Stage3ColourB() : Stage3ColourC();
        Bullet* b = BulletAt(SpawnBullet(2, 2, c.red, c.green, c.blue, 2, 255, 1, SoundBullet));
        if (!b) continue;
        b->X = 192 + 48 * std::cos(i * 0.78539816339745);
        b->Y = 224 + 48 * std::sin(i * 0.78539816339745);
        b->Pattern = 58;
        b->RealArg[0] = std::atan2(b->Y - 224, b->X - 192);
        b->RealArg[1] = std::sqrt((b->X - 192) * (b->X - 192) + (b->Y - 224) * (b->Y - 224));
        b->RealArg[2] = Pi;
        b->IntArg[1] = i % 2 == 0 ? -1 : -2;
        b->CancelProof = 1;
        b->Age = -99999;
    }
}

// ---- phase 6: the turrets ----

void PlaceTurrets() {
    int pattern = Rank >= 2 ? 61 : 59;
    const struct {
        bool colourC;
        double x;
        int age;
    } rows[2] = {{false, 92, 94}, {true, 292, PatternArgInt[3] / 2 + 186}};
    for (int k = 0; k < 2; ++k) {
        Bullet* b = SpawnStage3Emitter(3, rows[k].colourC ? Stage3ColourC() : Stage3ColourB(), 1);
        if (!b) continue;
        b->Pattern = pattern;
        b->IntArg[0] = EmitterModeFor(k);
        b->IntArg[1] = k;
        b->RealArg[0] = rows[k].x;
        b->RealArg[1] = 100;
        b->RealArg[2] = rows[k].x;
        b->X = rows[k].x;
        b->Y = 100;
        b->Age = rows[k].age;
    }
}

}  // namespace

void RunStage3BossSweeperCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) MoveBossTo(boss, 192, 70);
    if (t == 21) {
        if (boss) {
            boss->Pattern = 77;  // on the player's side
            boss->Pose = 3;
            boss->PoseTick = 0;
            boss->PoseFrame = 0;
        }
        PlaceSweepers();
        PatternArgInt[3] = SelectByRank(9, 6, 4, 3, 0, 0);
        PatternArgReal[0] = -1.5707963267949;
        PatternArgReal[1] = 0;
        PatternArgReal[2] = SelectByRankReal(1.6, 2.0, 2.5, 2.8, 0, 0);
        PatternArgReal[3] = SelectByRankReal(0.35, 0.35, 0.56, 0.56, 0, 0);
    }
    if (t == 61) BeginSpellCard(50, 12000 * HpMultiplier, 43);
    if (t == 130) {
        const Sweeper* rows = SweepersForRank();
        ShowStage3Effect(MarkEffect, Stage3ColourB(), rows[0].x, rows[0].height);
        ShowStage3Effect(MarkEffect, Stage3ColourC(), rows[1].x, rows[1].height);
    }
}

void RunStage3BossOrbitCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) MoveBossTo(boss, 192, 224);
    if (t == 61) ShowStage3EffectAtBoss(boss, ChargeEffect, Stage3ColourB());
    if (t == 81) {
        ShowStage3Charge(boss, Stage3ColourC());
        if (boss) {
            boss->Pattern = 0;  // she stands at the field centre
            boss->X = 192;
            boss->Y = 224;
        }
        PlaceDrifters();
        PatternArgInt[3] = SelectByRank(18, 15, 10, 9, 0, 0);
        PatternArgReal[2] = 0;
        PatternArgReal[3] = Pi;
        PatternArgReal[4] = SelectByRankReal(-0.0038, -0.0055, 0.004, 0.0045, 0, 0);
        PatternArgReal[5] = SelectByRankReal(-0.0038, -0.0055, -0.004, -0.0045, 0, 0);
        PatternArgReal[6] = SelectByRankReal(1.2, 1.4, 2.3, 2.5, 0, 0);
    }
    if (t >= 81) SteerOrbitSpeeds();
    if (t == 121) {
        BeginSpellCard(50, 24000 * HpMultiplier, 47);
        PlaceRing();
    }
    if (t == 130) {
        ShowStage3Effect(MarkEffect, Stage3ColourB(), 282, 224);
        ShowStage3Effect(MarkEffect, Stage3ColourC(), 102, 224);
    }
}

void RunStage3BossTurretCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        MoveBossTo(boss, 192, 60);
        PatternArgInt[3] = SelectByRank(7, 6, 5, 4, 0, 0);
        PatternArgInt[4] = 0;
        PatternArgReal[0] = 1.0;
        PatternArgReal[1] = SelectByRankReal(1.0, 1.1, 1.2, 1.3, 0, 0);
        PatternArgReal[2] = 0;
    }
    if (t == 61) ShowStage3EffectAtBoss(boss, ChargeEffect, Stage3ColourB());
    if (t == 81) {
        ShowStage3Charge(boss, Stage3ColourC());
        if (boss) {
            boss->Pattern = 78;  // she wanders between random points
            boss->X = 192;
            boss->Y = 60;
        }
        PlaceTurrets();
    }
    if (t == 121) BeginSpellCard(50, 16000 * HpMultiplier, 51);
    if (t == 130) {
        ShowStage3Effect(MarkEffect, Stage3ColourB(), 92, 100);
        ShowStage3Effect(MarkEffect, Stage3ColourC(), 292, 100);
    }
    if (t >= 170) EaseToward(&PatternArgReal[0], Rank >= 2 ? 3.0 : 0.3, 60);
}
