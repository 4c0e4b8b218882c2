// Stage 1's mid-boss: she sways in without a word, fires her hexagon trains, plays a card of
// drifting columns and rows that bend toward her, and flies off the field.
//
// Shared slots, phase 1: PatternArgInt[1] the frames between trains, PatternArgReal[2] the
// turn per train, [3] the bullet speed. Phase 2: PatternArgInt[0] the colour toggle,
// [1] the frames between volleys, [2] and [3] the side and top volley sizes minus two,
// PatternArgReal[0] and [3] their spacings, [1] the drift speed, [2] the pull's strength.
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

constexpr int BossIndex = 1;

// Phase 0: in from above the field, swaying and not yet firing.
void RunEntrance(const Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        // A full pool: no mid-boss, and nothing written in a slot it did not get.
        Enemy* spawned = EnemyAt(SpawnBoss(BossIndex));
        if (spawned) {
            spawned->X = 192;
            spawned->Y = -30;
            spawned->Pattern = 29;
            spawned->IntArg[0] = 0;
            spawned->RealArg[0] = 0;  // where in her sway she starts
        }
    }
    if (t == 10) StartBossCircle();
    if (t == 20 && boss) ShowChargeEffect(0, 255, 255, boss->X, boss->Y);
    if (t == 60) AdvanceBossPhase();
}

// Phase 1: the trains; her behaviour fires them from this frame on.
void RunTrains(Enemy* boss) {
    if (StageFrame != 1) return;
    BeginNonSpell(30, 9000);
    if (boss) {
        boss->IntArg[0] = 1;
        boss->RealArg[1] = -HalfPi;
        boss->IntArg[1] = 0;
        boss->IntArg[2] = 0;
    }
    PatternArgInt[1] = SelectByRank(50, 30, 25, 20, 0, 0);
    // An interval of 0 (Ranks 4 and 5) fires nothing; the turn is then left plain.
    double turn = SelectByRankReal(16, 14, 4, 2.7, 0, 0);
    PatternArgReal[2] = PatternArgInt[1] > 0 ? turn / PatternArgInt[1] + Pi / 3 : Pi / 3;
    PatternArgReal[3] = SelectByRankReal(2.1, 2.4, 2.7, 3.0, 0, 0);
}

// ---- the card (phase 2) ----

struct VolleyColour {
    int red, green, blue;
    double pullSign;
};
constexpr VolleyColour Blue = {0, 16, 255, -1};
constexpr VolleyColour Red = {235, 0, 0, 1};

// PatternArgInt[0] 1 names red, 0 blue.
const VolleyColour& ToggleColour(int toggle) { return toggle == 1 ? Red : Blue; }

void LayDrifter(const VolleyColour& c, double x, double y, int pattern) {
    Bullet* b = BulletAt(SpawnBullet(0, 0, c.red, c.green, c.blue, 0, 255, 1, SoundBullet));
    if (!b) return;
    b->X = x;
    b->Y = y;
    b->RealArg[0] = c.pullSign * PatternArgReal[2];
    b->Pattern = pattern;
}

// A column at the left edge drifting right, and at Ranks 2 and 3 a row at the top drifting
// down in the other colour.
void FireVolley() {
    double d = RandReal(600) / 10 - 50;
    PatternArgInt[0] = PatternArgInt[0] == 1 ? 0 : 1;
    // The side volley takes the colour the toggle held before it flipped.
    const VolleyColour& side = ToggleColour(1 - PatternArgInt[0]);
    for (int k = -1; k <= PatternArgInt[2]; ++k) LayDrifter(side, -6, d + k * PatternArgReal[0], 22);
    if (Rank != 2 && Rank != 3) return;
    double e = RandReal(420) / 10 - 21;
    const VolleyColour& top = ToggleColour(PatternArgInt[0]);
    for (int k = -1; k <= PatternArgInt[3]; ++k) LayDrifter(top, e + k * PatternArgReal[3], -6, 23);
}

void RunCard(Enemy* boss) {
    int t = StageFrame;
    if (t == 32) {
        BeginSpellCard(40, SelectByRank(12000, 12000, 11500, 11500, 0, 0), 11);
        MoveBossTo(boss, 192, 92);
        PatternArgInt[0] = 0;
        PatternArgInt[1] = SelectByRank(100, 80, 60, 50, 0, 0);
        PatternArgInt[2] = SelectByRank(9, 10, 11, 12, 0, 0);
        PatternArgInt[3] = Rank == 3 ? 10 : 8;
        PatternArgReal[0] = SelectByRankReal(75, 65, 60, 55, 0, 0);
        PatternArgReal[1] = SelectByRankReal(1.3, 1.5, 1.8, 2.0, 0, 0);
        PatternArgReal[2] = SelectByRankReal(0.0013, 0.0018, 0.00185, 0.0022, 0, 0);
        PatternArgReal[3] = Rank == 3 ? 60 : 80;
    }
    if (t < 60) return;
    if (EveryN(t, PatternArgInt[1])) FireVolley();
    if (t % 220 == 210) {
        double x = 112 + RandReal(160);
        double y = 110 + RandReal(60);
        if (boss) {
            boss->RealArg[0] = x;
            boss->RealArg[1] = y;
        }
    }
}

// Phase 3: off toward the nearer upper corner, then gone.
void RunDeparture(Enemy* boss) {
    int t = StageFrame;
    if (t == 32 && boss) {
        boss->RealArg[0] = boss->X < 192 ? -100 : 484;
        boss->RealArg[1] = -160;
        boss->RealArg[2] = 45;
        boss->RealArg[3] = 35;
        boss->Age = 0;
        boss->Pattern = 17;
    }
    if (t == 114) BossLeave(2);
    if (t == 128) EndStagePart(1);
}

}  // namespace

void Stage1MidBoss() {
    Enemy* boss = BossEnemy();
    switch (BossPhase) {
    case 0: RunEntrance(boss); break;
    case 1: RunTrains(boss); break;
    case 2: RunCard(boss); break;
    case 3: RunDeparture(boss); break;
    default: break;
    }
}
