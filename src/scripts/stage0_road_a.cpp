// Stage 0, road section A: the shallows from the start of a run to the mid-boss. Waves of
// small enemies on a fixed timetable, the stage music and the title card; the enemies move
// and fire by themselves.
#include <cmath>

#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "presentation/stage_title.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

// ---- frames 10..130: pairs from both upper corners, farther out the later they come ----

struct CornerPair {
    int frame;
    int leftKind, rightKind;
    int hp;
};

constexpr CornerPair CornerPairs[] = {
    {10, 0, 0, 10}, {30, 0, 0, 10}, {50, 0, 0, 10},  {70, 0, 0, 10},
    {90, 1, 1, 10}, {110, 2, 2, 10}, {130, 3, 4, 20},
};

void SpawnCornerPairs(int t) {
    for (const CornerPair& row : CornerPairs) {
        if (row.frame != t) continue;
        double out = (t + 30) * 0.75;
        double y = -10 - (t + 30) * 0.5;
        const struct {
            int kind;
            double x;
            int side;
        } sides[] = {{row.leftKind, -20 - out, 0}, {row.rightKind, 404 + out, 1}};
        for (const auto& side : sides) {
            Enemy* e = SpawnScriptEnemy(side.kind, row.hp, 1, 1, side.x, y);
            if (!e) continue;
            e->Vx = 0;
            e->IntArg[0] = side.side;
        }
    }
}

// ---- frames 500 and 560: rows of five that dive, wait and leave sideways ----

struct DiveRow {
    int frame;
    double firstX, stepX;
    int firstHold, stepHold;  // IntArg[0]: half the frames the dive lasts
    double leaveStep;         // RealArg[0]: the sideways step when it leaves
};

constexpr DiveRow DiveRows[] = {
    {500, 50, 50, 4, 1, -1.5},
    {560, 334, -50, 7, -1, 1.5},
};
constexpr int DiveKinds[5] = {1, 0, 2, 0, 1};

void SpawnDiveRows(int t) {
    for (const DiveRow& row : DiveRows) {
        if (row.frame != t) continue;
        for (int i = 0; i < CountOf(DiveKinds); ++i) {
            // Drops 1 is the item set SpawnEnemy gives anyway.
            Enemy* e = SpawnScriptEnemy(DiveKinds[i], 40, 2, 1, row.firstX + row.stepX * i, -20);
            if (!e) continue;
            e->Vx = 0;
            e->Vy = 5;
            e->IntArg[0] = row.firstHold + row.stepHold * i;
            e->RealArg[0] = row.leaveStep;
        }
    }
}

// ---- frames 630..1380: swimmers that weave about a centre line ----

struct SwimmerWave {
    int first, last, period, phase;
    int kind, hp, pattern, drops;
    double x;
    double centre;  // RealArg[0]: the line it weaves about (x, or y for the crossing ones)
    double step;    // RealArg[2]: the weave's step, its sign the side it drifts to
};

constexpr SwimmerWave SwimmerWaves[] = {
    {630, 780, 60, 0, 0, 60, 3, 2, 192, 192, 0.03},
    {630, 780, 60, 30, 1, 60, 3, 2, 192, 192, -0.03},
    {870, 1020, 60, 0, 2, 60, 4, 2, 334, 334, 0.03},
    {870, 1020, 60, 30, 2, 60, 4, 2, 50, 50, -0.03},
    {1150, 1150, 1, 0, 3, 300, 5, 1, 304, 304, 0.03},
    {1150, 1150, 1, 0, 4, 300, 5, 1, 80, 80, -0.03},
    {1200, 1380, 40, 0, 0, 60, 6, 3, 434, -20, 0.03},
    {1200, 1380, 40, 20, 2, 60, 6, 3, -50, -20, -0.03},
};

void SpawnSwimmers() {
    for (const SwimmerWave& w : SwimmerWaves) {
        if (!FramesAt(w.first, w.last, w.period, w.phase)) continue;
        Enemy* e = SpawnScriptEnemy(w.kind, w.hp, w.pattern, w.drops, w.x, -20);
        if (!e) continue;
        e->RealArg[0] = w.centre;
        e->RealArg[1] = 0;
        e->RealArg[2] = w.step;
    }
}

// ---- frames 1440..1744: a stream down the middle, fanning out from right to left ----

void SpawnMiddleStream(int t) {
    if (!FramesAt(1440, 1744, 32, 0)) return;
    Enemy* e = SpawnScriptEnemy(0, 60, 7, 2, 192, -20);
    if (e) e->Vx = (796 - 0.5 * t) * 0.015;
}

// ---- frames 1800..2700: pairs from both sides ----

struct SidePairWave {
    int first, last, period;
    int leftKind, rightKind, hp;
    int leftPattern, rightPattern;
    double leftX, rightX, y;
    bool writesVy;
    double vy;
};

constexpr SidePairWave SidePairWaves[] = {
    {1800, 1880, 40, 4, 3, 100, 8, 9, -20, 404, 40, true, -1},
    {2250, 2700, 100, 3, 4, 100, 11, 12, -30, 414, 30, false, 0},
};

void SpawnSidePairs() {
    for (const SidePairWave& w : SidePairWaves) {
        if (!FramesAt(w.first, w.last, w.period, 0)) continue;
        const struct {
            int kind, pattern;
            double x;
        } sides[] = {{w.leftKind, w.leftPattern, w.leftX}, {w.rightKind, w.rightPattern, w.rightX}};
        for (const auto& side : sides) {
            Enemy* e = SpawnScriptEnemy(side.kind, w.hp, side.pattern, 1, side.x, w.y);
            if (e && w.writesVy) e->Vy = w.vy;
        }
    }
}

// ---- frames 2250..2700: divers scattered across the top ----

void SpawnScatteredDivers(int t) {
    if (!FramesAt(2250, 2700, 19, 12)) return;
    SpawnScriptEnemy(1, 50, 10, 1, std::cos(3.0 * t) * 160 + 192, -20);
}

// ---- frame 3000: the last one, falling straight through and firing all round ----

void SpawnLastFaller() {
    if (StageFrame != 3000) return;
    double y = -33 - SelectByRank(0, 0, 10, 0, 0, 0);
    Enemy* e = SpawnScriptEnemy(5, 80, 13, 1, 192, y);
    if (e) e->Vy = SelectByRankReal(3.5, 4.0, 4.5, 5.05, 5.05, 5.05);
}

}  // namespace

void Stage0RoadA() {
    int t = StageFrame;
    if (t == 1) PlayRoadMusic();
    // The spawn windows do not overlap, so at most one wave runs in a frame (within
    // 2250..2700 both kinds are tested and never fall on one frame).
    SpawnCornerPairs(t);
    SpawnDiveRows(t);
    SpawnSwimmers();
    SpawnMiddleStream(t);
    SpawnSidePairs();
    SpawnScatteredDivers(t);
    SpawnLastFaller();
    if (t == 260) ShowStageTitle();
    RunRoadSectionEnd(3300, 3300);
}
