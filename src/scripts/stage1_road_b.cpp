// Stage 1, road section B: from the mid-boss to the boss. Pairs crossing from both sides,
// two streams sinking from the top, and three large fairies in a row.
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

// A random starting turn, one draw for each enemy made.
double RandomTurn() { return 0.001 * RandReal(6283); }

// ---- frames 66..121: a pair crossing from both sides at a height that steps through 7 ----

void SpawnCrossingPairs(int t) {
    if (!FramesAt(60, 130, 11, 0)) return;
    double y = (t % 7) * 28 + 10;
    const struct {
        int kind, pattern;
        double x, speed;
    } sides[] = {{0, 30, 404, -4}, {1, 31, -20, 4}};
    for (const auto& side : sides) {
        Enemy* e = SpawnScriptEnemy(side.kind, 60, side.pattern, 1, side.x, y);
        if (!e) continue;
        e->RealArg[0] = side.speed;
        e->RealArg[1] = RandomTurn();
    }
}

// ---- frames 380..540: two streams from the top, outer and inner columns in turn ----

void SpawnSinkingStreams(int t) {
    if (!FramesAt(380, 550, 20, 0)) return;
    bool inner = t % 40 == 0;
    const double columns[2] = {inner ? 90.0 : 40.0, inner ? 294.0 : 344.0};
    for (double x : columns) {
        Enemy* e = SpawnScriptEnemy(2, 90, 32, 1, x, -20);
        if (!e) continue;
        e->RealArg[0] = 8;
        e->RealArg[1] = RandomTurn();
    }
}

// ---- frames 800, 1200, 1700: the large fairies, a hundred times their hit points ----

void SpawnLargeFairies(int t) {
    if (t == 800) {
        Enemy* e = SpawnScriptEnemy(3, 170000, 33, 3, 192, -20);
        if (e) e->RealArg[0] = 10;
    } else if (t == 1200) {
        Enemy* e = SpawnScriptEnemy(4, 250000, 34, 2, 192, -20);
        if (!e) return;
        e->IntArg[0] = 0;
        e->RealArg[0] = 25;
        e->RealArg[2] = SelectByRankReal(1.7, 1.9, 2.1, 2.3, 0, 0);
    } else if (t == 1700) {
        Enemy* e = SpawnScriptEnemy(5, 250000, 35, 1, 192, -20);
        if (!e) return;
        // Ranks 4 and 5 give an interval of 0: that enemy never fires.
        e->IntArg[0] = SelectByRank(50, 30, 25, 20, 0, 0);
        e->IntArg[1] = 0;
        e->RealArg[0] = 12;
        e->RealArg[1] = SelectByRankReal(1.5, 1.7, 1.9, 2.1, 0, 0);
    }
}

}  // namespace

void Stage1RoadB() {
    int t = StageFrame;
    SpawnCrossingPairs(t);
    SpawnSinkingStreams(t);
    SpawnLargeFairies(t);
    RunRoadSectionEnd(2200, 2240);
}
