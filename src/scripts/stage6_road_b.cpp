// The Extra stage, road section B: after the mid-boss. A star thrower shuttling across the
// field, a line of low flyers shooting upward and a lurking gunner, four edge runners, three
// streams of plain movers, weaving divers, then two large enemies each watched by a
// kill-skip, so a player who destroys them quickly meets the boss sooner.
//
// Shared slots: PatternArgReal[0] the phase of the low flyers (frames 100..1200);
// PatternArgInt[0] the slot of the large enemy of the current kill-skip (frames 4000..6999),
// which the second one's launchers also watch.
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

constexpr int FlyerPhase = 0;      // PatternArgReal word
constexpr int RememberedLarge = 0;  // PatternArgInt word of the kill-skips

void SpawnStarThrower() {
    Enemy* e = SpawnScriptEnemy(5, 3000 * HpMultiplier, 125, 8, -30, 100);
    if (e) {
        e->IntArg[0] = 0;
        e->RealArg[0] = 1.0;
    }
    PatternArgReal[FlyerPhase] = 0;
}

void SpawnLowFlyer() {
    double w = PatternArgReal[FlyerPhase];
    Enemy* e = SpawnScriptEnemy(0, 10 * HpMultiplier, 126, 1, 434 + 30 * std::cos(w), 432);
    if (e) e->IntArg[0] = static_cast<int>(127 + 127 * std::sin(w));
    PatternArgReal[FlyerPhase] += 0.5;
}

// ---- frames 1400..1760: the edge runners, each with its bullets' colour ----

struct EdgeRunner {
    int frame;
    int red, green, blue;
};

constexpr EdgeRunner EdgeRunners[] = {
    {1400, 0, 0, 255}, {1520, 0, 255, 0}, {1640, 255, 255, 0}, {1760, 255, 0, 0}};

void SpawnEdgeRunners(int t) {
    for (const EdgeRunner& r : EdgeRunners) {
        if (r.frame != t) continue;
        Enemy* e = SpawnScriptEnemy(5, 4000 * HpMultiplier, 128, 1, 414, 10);
        if (!e) continue;
        e->IntArg[3] = 0;
        e->IntArg[0] = r.red;
        e->IntArg[1] = r.green;
        e->IntArg[2] = r.blue;
    }
}

// ---- frames 1900..3300: streams of plain movers at random places ----
// The place (and the sideways speed) is drawn only for an enemy that was made.

void SpawnLeftStreamer() {
    Enemy* e = SpawnScriptEnemy(0, 80 * HpMultiplier, 129, 1, 0, 0);
    if (!e) return;
    e->X = -30 + 0.1 * RandReal(100);
    e->Y = -20 + 0.1 * RandReal(300);
    e->RealArg[0] = 1.3;
}

void SpawnRightStreamer() {
    Enemy* e = SpawnScriptEnemy(1, 80 * HpMultiplier, 130, 1, 0, 0);
    if (!e) return;
    e->X = 414 - 0.1 * RandReal(100);
    e->Y = 70 + 0.1 * RandReal(300);
    e->RealArg[0] = -1.6;
}

void SpawnCentreFaller(int t) {
    Enemy* e = SpawnScriptEnemy(t % 16 == 0 ? 0 : 1, 100 * HpMultiplier, 131, 1, 0, -20);
    if (!e) return;
    e->X = 167 + 0.1 * RandReal(500);
    e->RealArg[0] = 0.3 + 0.01 * RandReal(30);
    if (RandInt(1) != 0) e->RealArg[0] = -e->RealArg[0];
}

void SpawnDiver(double speed, double change) {
    Enemy* e = SpawnScriptEnemy(1, 100 * HpMultiplier, 132, 2, 192, -20);
    if (!e) return;
    e->RealArg[0] = speed;
    e->RealArg[1] = change;
}

// ---- frames 4000 and 5000: the gate enemies, each remembered for its kill-skip ----

void SpawnGateEnemy(int hp, int pattern) {
    Enemy* e = SpawnScriptEnemy(5, hp * HpMultiplier, pattern, 1, 192, -30);
    if (!e) return;
    e->RealArg[0] = 5.0;
    PatternArgInt[RememberedLarge] = static_cast<int>(e - Enemies);
}

}  // namespace

void Stage6RoadB() {
    int t = StageFrame;
    if (t == 100) {
        SpawnStarThrower();
    } else if (InFrames(660, 1200)) {
        if (FramesAt(660, 1200, 20, 0)) SpawnLowFlyer();
        if (t == 790) SpawnScriptEnemy(4, 2300 * HpMultiplier, 127, 2, -30, 20);
    } else if (InFrames(1400, 1760)) {
        SpawnEdgeRunners(t);
    } else if (InFrames(1900, 2300)) {
        if (FramesAt(1900, 2300, 8, 0)) SpawnLeftStreamer();
    } else if (InFrames(2400, 2800)) {
        if (FramesAt(2400, 2800, 8, 0)) SpawnRightStreamer();
    } else if (InFrames(2900, 3300)) {
        if (FramesAt(2900, 3300, 8, 0)) SpawnCentreFaller(t);
    } else if (InFrames(3500, 3900)) {
        if (FramesAt(3500, 3900, 36, 0)) SpawnDiver(3.4, -0.03);
        if (FramesAt(3500, 3900, 36, 18)) SpawnDiver(-3.4, 0.03);
    } else if (t == 4000) {
        SpawnGateEnemy(5000, 133);
    } else if (InFrames(4001, 4998)) {
        RunKillSkip(RememberedLarge, 4001, 4998, 4999);
    } else if (t == 5000) {
        SpawnGateEnemy(10000, 134);
    } else if (InFrames(5001, 6999)) {
        RunKillSkip(RememberedLarge, 5001, 6999, 7000);
    } else {
        RunRoadSectionEnd(7050, 7300);
    }
}
