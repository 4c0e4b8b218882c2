// The Extra stage, road section A: a gate held by three guardians, column droppers in pairs,
// two swooping gunners and their smaller kin, four groups of arc flyers sweeping in from each
// side, a twin-spiral turret and a crossing stream, then the mid-boss. The road shortens its
// own timetable with fixed jumps of StageFrame, and while the gate is held (and again among
// the droppers) the random table is stirred by the keys the player holds.
//
// Shared slots: PatternArgInt[2], [3], [4] the guardians (the centre, the right, the left;
// frames 30..1999); PatternArgReal[0] the side-to-side phase of the dropper pairs (frames
// 2070..2700); PatternArgReal[0], [1] the gunners' speed change (motion 1).
#include <cmath>

#include "core/bullets.h"
#include "core/collision.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "presentation/stage_title.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

constexpr int FirstGuardian = 2;  // PatternArgInt words 2..4
constexpr int PairPhase = 0;      // PatternArgReal word

// ---- frame 30: the gate's three guardians ----

struct Guardian {
    int kind;
    double x, y;
    double toX, toY;
};

constexpr Guardian Guardians[3] = {
    {4, 192, -20, 192, 100}, {3, 404, 60, 252, 140}, {3, -20, 60, 132, 140}};

void SpawnGuardians() {
    for (int k = 0; k < 3; ++k) {
        const Guardian& g = Guardians[k];
        // Their hit points are fixed: no multiplier.
        Enemy* e = SpawnScriptEnemy(g.kind, 8500, 118, 1, g.x, g.y);
        if (!e) continue;
        e->Vx = g.toX;
        e->Vy = g.toY;
        PatternArgInt[FirstGuardian + k] = static_cast<int>(e - Enemies);
    }
}

// Once any guardian is gone (shot down or fallen by itself), the other two die with it and
// the road jumps on to frame 2000. Remembered slots outside the pool count as gone and are
// left alone.
void RunGate() {
    if (!AnyRememberedGone(FirstGuardian, 3)) return;
    StageFrame = 2000;
    for (int k = 0; k < 3; ++k) {
        int slot = PatternArgInt[FirstGuardian + k];
        if (Enemy* e = EnemyAt(slot)) {
            e->Hp = 0;
            KillEnemy(slot);
        }
    }
}

constexpr HeldKeyDraws GateStir = {1, 1, 2, 3, 4, 5, 0};
constexpr HeldKeyDraws PairStir = {0, 2, 5, 4, 3, 1, 0};

// ---- frames 2300..2700: column droppers in pairs, swaying side to side ----

void SpawnDropperPair() {
    double c = 80 * std::cos(PatternArgReal[PairPhase]);
    const struct {
        int kind;
        double x;
    } pair[2] = {{3, 272 + c}, {4, 112 + c}};
    for (const auto& p : pair) {
        Enemy* e = SpawnScriptEnemy(p.kind, 300 * HpMultiplier, 119, 2, p.x, -20);
        if (!e) continue;
        e->RealArg[0] = 40;
        e->RealArg[1] = 0.001 * RandReal(6283);
        e->RealArg[2] = 0.4;
        if (RandInt(1) != 0) e->RealArg[2] = -0.4;
    }
    PatternArgReal[PairPhase] += 0.98;
}

// ---- frames 3300..4400: the swooping gunners ----

// Motion 1's speed change for the gunners' fans, left before each gunner is made.
void SetGunnerSpeedChange() {
    PatternArgReal[0] = 3.0;
    PatternArgReal[1] = 0.92;
}

void SpawnRightGunner(int hp, int drops, int interval) {
    SetGunnerSpeedChange();
    Enemy* e = SpawnScriptEnemy(0, hp * HpMultiplier, 120, drops, 414, 10);
    if (!e) return;
    e->RealArg[0] = 1.9;
    e->RealArg[1] = -2.2;
    e->RealArg[2] = -0.07;
    e->IntArg[0] = interval;
}

void SpawnLeftGunner(int hp, int drops, int interval) {
    SetGunnerSpeedChange();
    Enemy* e = SpawnScriptEnemy(1, hp * HpMultiplier, 121, drops, -30, 10);
    if (!e) return;
    e->RealArg[0] = 1.9;
    e->RealArg[1] = -2.2;
    e->RealArg[2] = -0.07;
    e->RealArg[3] = 0;
    e->RealArg[4] = 0.05;
    e->RealArg[5] = 4.084070449666741;
    e->IntArg[0] = interval;
}

// ---- frames 5000..6700: four groups of arc flyers, two nested half-circles each ----

struct ArcGroup {
    int first;  // the group runs first..first + 200, then jumps 100 frames
    double a0;
    double cx, cy;
    double outer, inner;  // radius of the Kind-0 and the Kind-2 flyers
};

constexpr ArcGroup ArcGroups[4] = {
    {5000, Pi, 192, -30, 290, 250},
    {5500, 4.7123889803847, 414, 224, 260, 220},
    {6000, 0, 192, 478, 290, 250},
    {6500, HalfPi, -30, 224, 260, 220},
};

constexpr double ArcStep = -0.015;

void SpawnArcFlyer(const ArcGroup& g, int kind, double r) {
    Enemy* e = SpawnScriptEnemy(kind, 150 * HpMultiplier, 122, 2, g.cx + r * std::cos(g.a0), g.cy + r * std::sin(g.a0));
    if (!e) return;
    e->RealArg[0] = g.a0;
    e->RealArg[1] = ArcStep;
    e->RealArg[2] = r;
    e->RealArg[3] = g.cx;
    e->RealArg[4] = g.cy;
    e->IntArg[0] = static_cast<int>(std::fabs(Pi / ArcStep));
}

// True when t fell in one of the groups (the call's row).
bool RunArcGroups(int t) {
    for (const ArcGroup& g : ArcGroups) {
        if (!InFrames(g.first, g.first + 200)) continue;
        if (FramesAt(g.first, g.first + 200, 50, 0)) SpawnArcFlyer(g, 0, g.outer);
        if (FramesAt(g.first, g.first + 200, 50, 25)) SpawnArcFlyer(g, 2, g.inner);
        if (t == g.first + 200) StageFrame = g.first + 300;
        return true;
    }
    return false;
}

// ---- frame 7050 and frames 7200..7800: the turret and the crossing stream ----

void SpawnTurret() {
    Enemy* e = SpawnScriptEnemy(5, 5000 * HpMultiplier, 123, 1, 224, -40);
    if (!e) return;
    e->RealArg[0] = 0;
    e->RealArg[1] = 0;
}

void SpawnCrossingShooter(int kind, double x, double speed, double change) {
    Enemy* e = SpawnScriptEnemy(kind, 100 * HpMultiplier, 124, 1, x, 0);
    if (!e) return;
    e->RealArg[0] = speed;
    e->RealArg[1] = change;
}

}  // namespace

void Stage6RoadA() {
    int t = StageFrame;
    if (t == 1) {
        PlayRoadMusic();
    } else if (t == 30) {
        SpawnGuardians();
    } else if (InFrames(31, 1999)) {
        RunGate();
        StirRandomByHeldKeys(GateStir);
    } else if (t == 2070) {
        ShowStageTitle();
        PatternArgReal[PairPhase] = HalfPi;
    } else if (InFrames(2300, 2700)) {
        if (FramesAt(2300, 2700, 40, 0)) SpawnDropperPair();
        StirRandomByHeldKeys(PairStir);
        if (t == 2700) StageFrame = 3000;
    } else if (t == 3300) {
        SpawnRightGunner(2400, 8, 24);
    } else if (t == 3660) {
        SpawnLeftGunner(2400, 8, 4);
    } else if (InFrames(4100, 4400)) {
        if (FramesAt(4100, 4400, 120, 0)) SpawnRightGunner(400, 4, 90);
        if (FramesAt(4100, 4400, 120, 60)) SpawnLeftGunner(400, 4, 10);
        if (t == 4400) StageFrame = 4600;
    } else if (t == 7050) {
        SpawnTurret();
    } else if (InFrames(7200, 7800)) {
        if (FramesAt(7200, 7800, 40, 0)) SpawnCrossingShooter(0, 404, -1, -0.06);
        if (FramesAt(7200, 7800, 40, 20)) SpawnCrossingShooter(1, -20, 1, 0.06);
    } else if (!RunArcGroups(t)) {
        RunRoadSectionEnd(8000, 8100);
    }
}
