// Stage 2, road section B: from the weir's guard to its keeper. Divers that stop to fire,
// fallers whose rows start together, and three rings of enemies carried across the field.
//
// Shared slots: PatternArgInt[2] the fallers' side and kind (frames 400..700).
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

// ---- frames 60..240: divers spread across the top, curving back toward the centre ----

void SpawnDiver(int t) {
    if (!FramesAt(60, 250, 30, 0)) return;
    double x = 192 + 170 * std::cos(1.2 * t);
    Enemy* e = SpawnScriptEnemy(1, 80, 53, 2, x, -20);
    if (!e) return;
    bool right = x > 192;
    e->RealArg[0] = right ? 1.3 : -1.3;
    e->RealArg[1] = right ? -0.08 : 0.08;
}

// ---- frames 400..700: fallers at random places, leaving right and left in turn ----

// From the window's first frame, every 12 frames: 26 fallers.
void SpawnFaller(int t) {
    if (!FramesEvery(400, 700, 12)) return;
    if (t == 400) PatternArgInt[2] = 1;
    int s = PatternArgInt[2];
    Enemy* e = SpawnScriptEnemy(s, 120, 54, 1, 0, -20);
    if (e) {
        double a = 0.001 * RandReal(6283);
        double b = 0.001 * RandReal(6283);
        double c = 0.001 * RandReal(6283);
        double d = 0.001 * RandReal(6283);
        e->X = 192 + 100 * std::sin(a) + 60 * std::cos(b);
        e->RealArg[0] = 3.0 + 1.1 * std::sin(c) + std::sin(d);
        e->RealArg[1] = s != 0 ? 2.8 : -2.8;
    }
    PatternArgInt[2] = 1 - s;  // also when no enemy was made
}

// ---- frames 900, 1650, 1840: rings of enemies carried across from the left ----

struct RingWave {
    int frame;
    int count;
    int hp, drops;
    int intervals[4];
};

constexpr RingWave RingWaves[] = {
    {900, 16, 500, 1, {52, 39, 30, 25}},
    {1650, 18, 130, 2, {64, 47, 36, 25}},
    {1840, 18, 130, 2, {64, 47, 36, 25}},
};

// The large ring's every fourth enemy is of kind 4, the rest of kind 3 (their centre
// slows, turns back and speeds up again); the two crossing rings every third of kind 0.
int RingKind(const RingWave& w, int i) {
    if (w.count == 16) return i % 4 == 0 ? 4 : 3;
    return i % 3 == 0 ? 0 : 1;
}

void SpawnRings(int t) {
    for (const RingWave& w : RingWaves) {
        if (w.frame != t) continue;
        for (int i = 0; i < w.count; ++i) {
            double angle = TwoPi * i / w.count;
            Enemy* e = SpawnScriptEnemy(RingKind(w, i), w.hp, 45, w.drops, -256 + 100 * std::cos(angle),
                                        128 + 100 * std::sin(angle));
            if (!e) continue;
            e->RealArg[0] = -256;
            e->RealArg[1] = 128;
            e->RealArg[2] = angle;
            e->RealArg[3] = 1.8;
            e->IntArg[0] = SelectByRank(w.intervals[0], w.intervals[1], w.intervals[2], w.intervals[3], 0, 0);
        }
    }
}

}  // namespace

void Stage2RoadB() {
    int t = StageFrame;
    SpawnDiver(t);
    SpawnFaller(t);
    SpawnRings(t);
    RunRoadSectionEnd(2400, 2440);
}
