// Stage 3, road section A: the long road of the deep water. Crossing lines, a trio circling
// over the player, a staircase of snakes, descending and sagging pairs and drifters, then two
// large enemies one after the other, each watched by a kill-skip, so a player who destroys
// them quickly meets the mid-boss sooner.
//
// Shared slots: PatternArgInt[1] the height of the next snake (frames 800..1100);
// PatternArgInt[0] the slot of the large enemy of the current kill-skip (frames 3700..8500).
// The enemies' parameters are left in PatternArgInt / PatternArgReal on the frames below.
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "presentation/stage_title.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

constexpr int RememberedLarge = 0;  // PatternArgInt word of the kill-skips
constexpr int SnakeHeight = 1;      // PatternArgInt word of the staircase

// ---- frames 30 and 200: lines of twelve crossing the screen ----

struct CrossingLine {
    int frame;
    double x, y;
    double side;  // +1 from the left, -1 from the right
};

constexpr CrossingLine CrossingLines[] = {{30, -30, 80, 1}, {200, 414, 150, -1}};

void SpawnCrossingLines(int t) {
    for (const CrossingLine& row : CrossingLines) {
        if (row.frame != t) continue;
        for (int i = 0; i < 12; ++i) {
            Enemy* e = SpawnScriptEnemy(i % 3, 80, 60, 1, row.x, row.y);
            if (!e) continue;
            e->RealArg[0] = row.side * (1.3 + 0.13 * i);
            e->RealArg[1] = -0.07 + 0.04 * i;
            e->RealArg[2] = row.side * 0.2 * i;
        }
        if (t == 30) {
            PatternArgInt[0] = SelectByRank(38, 30, 25, 20, 0, 0);
            PatternArgReal[0] = 5.0;
            PatternArgReal[1] = 0.9;
            PatternArgReal[2] = SelectByRankReal(1.4, 2.0, 2.2, 2.4, 0, 0);
        }
    }
}

// ---- frame 550: three large enemies on one loop ----

void SpawnLoopTrio() {
    for (int i = 0; i < 3; ++i) {
        // The spread starts at nothing: all three at the loop's centre.
        Enemy* e = SpawnScriptEnemy(5, 10000, 61, 1, 192, -160);
        if (!e) continue;
        e->RealArg[0] = 192;
        e->RealArg[1] = -160;
        e->RealArg[2] = 2.0943951023932 * i;
        e->RealArg[3] = 0;
        e->IntArg[0] = SelectByRank(120, 100, 80, 60, 0, 0);
        e->Age = 0;
    }
}

// ---- frames 800..1100: a staircase of snakes from the left ----

void SpawnStaircase(int t) {
    if (FramesAt(800, 1100, 15, 0)) {
        Enemy* e = SpawnScriptEnemy(0, 80, 62, 2, -30 + 9 * std::sin(0.3 * t), PatternArgInt[SnakeHeight]);
        if (e) {
            e->RealArg[0] = -30;
            e->RealArg[1] = 0.3 * t;
            e->RealArg[2] = 0.1 * t;
        }
        PatternArgInt[SnakeHeight] += 9;
    }
    if (t == 800) {
        PatternArgInt[0] = SelectByRank(35, 25, 20, 16, 0, 0);
        PatternArgInt[SnakeHeight] = 30;
        PatternArgReal[2] = SelectByRankReal(1.4, 2.0, 2.2, 2.4, 0, 0);
    }
}

// ---- frames 1400..2100: descending pairs ----

struct DescendingPairs {
    int first, last;
    double x1, x2;
};

constexpr DescendingPairs DescendingWaves[] = {{1400, 1600, 40, 222}, {1900, 2100, 344, 162}};

void SpawnDescendingPairs(int t) {
    for (const DescendingPairs& w : DescendingWaves) {
        if (!FramesAt(w.first, w.last, 35, 0)) continue;
        SpawnScriptEnemy(1, 130, 63, 2, w.x1, -30);
        SpawnScriptEnemy(1, 130, 63, 2, w.x2, -30);
        if (t == 1400) {
            PatternArgInt[0] = SelectByRank(120, 90, 40, 25, 0, 0);
            PatternArgReal[0] = SelectByRankReal(1.3, 1.8, 2.2, 2.4, 0, 0);
        }
    }
}

// ---- frames 2300..2500: pairs crossing on a sagging path ----

void SpawnSaggingPairs(int t) {
    if (t == 2300) {
        PatternArgInt[0] = 4;
        PatternArgInt[1] = 26;
        PatternArgInt[2] = SelectByRank(60, 50, 40, 30, 0, 0);
        PatternArgReal[0] = SelectByRankReal(1.8, 2.1, 2.4, 2.7, 0, 0);
    }
    if (!FramesAt(2300, 2500, 30, 0)) return;
    const struct {
        double x, vx;
    } sides[] = {{-30, 1.5}, {414, -1.5}};
    for (const auto& side : sides) {
        Enemy* e = SpawnScriptEnemy(2, 80, 64, 2, side.x, 30);
        if (!e) continue;
        e->RealArg[0] = side.vx;
        e->RealArg[1] = 0;
        e->RealArg[2] = 0.01;
        e->Age = t % 19;
    }
}

// ---- frames 2800..3400: drifters that cannot be shot until they fire ----

struct Drifter {
    int phase;  // of frame % 78
    int kind;
    double base, range;  // X = base + range x RR(100)
    double vx, vy;       // when leaving
    int red, green, blue;
};

constexpr Drifter Drifters[] = {
    {0, 0, 30, 1, -0.5, 0, 255, 32, 32},
    {26, 1, 354, -1, 0.5, 0, 32, 32, 255},
    {52, 2, 142, 1, 0, -0.5, 32, 255, 32},
};

void SpawnDrifters() {
    for (const Drifter& d : Drifters) {
        if (!FramesAt(2800, 3400, 78, d.phase)) continue;
        Enemy* e = SpawnScriptEnemy(d.kind, 99999999, 65, 2, 0, -30);
        if (!e) continue;  // no draw for an enemy that was not made
        e->X = d.base + d.range * RandReal(100);
        e->RealArg[0] = d.vx;
        e->RealArg[1] = d.vy;
        e->RealArg[2] = d.red;
        e->RealArg[3] = d.green;
        e->RealArg[4] = d.blue;
    }
}

// ---- frames 3700..8800: the two large enemies and their kill-skips ----

void SpawnRingCaster() {
    Enemy* e = SpawnScriptEnemy(5, 9000, 66, 1, 192, -30);
    if (!e) return;
    e->RealArg[0] = 0;
    e->IntArg[0] = SelectByRank(24, 18, 12, 8, 0, 0);
    e->IntArg[1] = SelectByRank(60, 40, 15, 10, 0, 0);
    PatternArgInt[RememberedLarge] = static_cast<int>(e - Enemies);
}

void SpawnChaser() {
    Enemy* e = SpawnScriptEnemy(5, 9000, 67, 1, -30, 50);
    if (e) {
        e->IntArg[0] = SelectByRank(35, 25, 15, 10, 0, 0);
        e->RealArg[0] = 0;
    }
    PatternArgReal[0] = SelectByRankReal(0.19, 0.21, 0.22, 0.23, 0, 0);
    if (e) PatternArgInt[RememberedLarge] = static_cast<int>(e - Enemies);
}

}  // namespace

void Stage3RoadA() {
    int t = StageFrame;
    if (t == 1) PlayRoadMusic();
    SpawnCrossingLines(t);
    if (t == 420) ShowStageTitle();
    if (t == 550) SpawnLoopTrio();
    SpawnStaircase(t);
    SpawnDescendingPairs(t);
    SpawnSaggingPairs(t);
    SpawnDrifters();
    if (t == 3700) SpawnRingCaster();
    RunKillSkip(RememberedLarge, 3701, 5500, 5900);
    if (t == 6000) SpawnChaser();
    RunKillSkip(RememberedLarge, 6001, 8500, 8800);
    RunRoadSectionEnd(9000, 9040);
}
