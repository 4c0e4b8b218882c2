// Stage 5, the road: a ring-throwing guard holds the opening (the road waits until she is
// gone), then the stage title and five waves: side entrants from alternate edges down the
// field, two showers of falling bursters, and two streams of crossing sprinklers.
//
// Shared slots: PatternArgInt[0] the guard's slot (frames 30..1999). From frame 2100,
// PatternArgReal[0] the height of the next side entrant and PatternArgInt[4] its side
// (1 right, -1 left); PatternArgReal[1], [2] and PatternArgInt[2], [3] the entrants' fans;
// PatternArgInt[0], [1] the delayed start of their bullets. From frame 4900 PatternArgReal[0]
// is the crossing sprinklers' bullet speed.
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/random.h"
#include "presentation/stage_title.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

constexpr int RememberedGuard = 0;  // PatternArgInt word of the opening gate
constexpr int EntrantSide = 4;      // PatternArgInt word of the side entrants' edge

void SpawnGuard() {
    Enemy* e = SpawnScriptEnemy(1, 9000 * HpMultiplier, 99, 16, 112, -20);
    if (!e) return;  // a full pool remembers nothing
    e->IntArg[0] = SelectByRank(10, 12, 14, 16, 0, 0);
    e->RealArg[1] = 0.02;
    PatternArgInt[RememberedGuard] = static_cast<int>(e - Enemies);
}

void SetUpSideEntrants() {
    ShowStageTitle();
    PatternArgReal[0] = 20;
    PatternArgReal[1] = SelectByRankReal(1.2, 1.3, 1.45, 1.6, 0, 0);
    PatternArgReal[2] = SelectByRankReal(0.55, 0.45, 0.35, 0.25, 0, 0);
    PatternArgInt[0] = 0;
    PatternArgInt[1] = 50;
    PatternArgInt[2] = SelectByRank(2, 3, 6, 8, 0, 0);
    PatternArgInt[3] = SelectByRank(3, 4, 5, 7, 0, 0);
    PatternArgInt[EntrantSide] = 1;
}

// One entrant from the current edge at the cursor's height; the cursor steps down 20 (back
// up by 408 past 428, and the fans then speed up by 1) and the edge changes, whether or not
// the enemy was made.
void SpawnSideEntrant() {
    int s = PatternArgInt[EntrantSide];
    Enemy* e = SpawnScriptEnemy(1, 70, 100, 1, 192 + 215 * s, PatternArgReal[0]);
    if (e) e->RealArg[0] = -5.5 * s;
    PatternArgReal[0] += 20;
    if (PatternArgReal[0] > 428) {
        PatternArgReal[0] -= 408;
        PatternArgReal[1] += 1.0;
    }
    PatternArgInt[EntrantSide] = -s;
}

// A falling burster at a random x; flag 1 makes it burst in 2-way fans.
void SpawnBurster(int t, int waveStart, int flag) {
    Enemy* e = SpawnScriptEnemy(1, 1, 101, 2, 0, -20);
    if (!e) return;  // no draw for an enemy that was not made
    e->X = RandReal(38400) / 100;
    e->IntArg[0] = 0;
    e->IntArg[1] = flag;
    e->RealArg[0] = 3.0;
    e->RealArg[1] = 0.1 - 0.00028 * (t - waveStart);
}

// A crossing sprinkler from beyond the right edge (kind 1, 102) or the left (kind 0, 103).
void SpawnCrossingSprinkler(bool fromRight) {
    Enemy* e = SpawnScriptEnemy(fromRight ? 1 : 0, 30, fromRight ? 102 : 103, 1, 0, 0);
    if (!e) return;  // no draws for an enemy that was not made
    e->X = fromRight ? 404 + RandReal(2000) / 100 : -20 - RandReal(2000) / 100;
    e->Y = 15 + RandReal(18000) / 100;
    e->IntArg[0] = SelectByRank(22, 20, 18, 16, 0, 0);
    e->RealArg[0] = 5 + RandReal(500) / 100;
    e->Age = RandInt(e->IntArg[0] - 1);
}

}  // namespace

void Stage5RoadA() {
    int t = StageFrame;
    if (t == 1) PlayRoadMusic();
    if (t == 30) SpawnGuard();
    RunKillSkip(RememberedGuard, 31, 1999, 2000);
    if (t == 2100) SetUpSideEntrants();
    // From 2300 itself, every 30 frames to 3500: 41 entrants.
    if (FramesEvery(2300, 3500, 30)) SpawnSideEntrant();
    if (FramesAt(3700, 4000, 4, 0)) SpawnBurster(t, 3700, 0);
    if (FramesAt(4300, 4600, 4, 0)) SpawnBurster(t, 4300, 1);
    if (t == 4900) PatternArgReal[0] = SelectByRankReal(2.5, 2.8, 3.1, 3.4, 0, 0);
    if (FramesAt(4900, 5300, 2, 0)) SpawnCrossingSprinkler(true);
    if (FramesAt(5500, 5900, 2, 0)) SpawnCrossingSprinkler(false);
    RunRoadSectionEnd(6200, 6250);
}
