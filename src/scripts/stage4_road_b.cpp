// Stage 4, road section B: trefoils of three leaving the drifting scene centre at a turning
// angle (two families, firing delayed-start fans), then enemies closing in on the centre
// from a circle of radius 420 at angles stepping round. The road music of section A plays on.
//
// Shared slots: PatternArgReal[0] the trefoils' turning angle, [2] that of the closers, [1]
// the fan speed; PatternArgInt[0] and [1] the fans' start delay and full-speed age, [2] the
// firing period, [3] the last firing age (read by the enemies).
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "presentation/background.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "scripts/stage4_scene.h"

namespace {

constexpr int TrefoilAngle = 0;  // PatternArgReal words
constexpr int CloserAngle = 2;

void SetUpSection() {
    PatternArgReal[TrefoilAngle] = -HalfPi;
    PatternArgReal[1] = SelectByRankReal(2.0, 2.3, 2.6, 3.0, 0, 0);
    PatternArgReal[CloserAngle] = -0.3;
    PatternArgInt[0] = 100;
    PatternArgInt[1] = 220;
    PatternArgInt[2] = SelectByRank(50, 45, 40, 35, 0, 0);
    PatternArgInt[3] = 80;
}

// Three enemies 32 px out from the centre, a third of a turn apart, flying outward at 1.9;
// the angle turns on by 0.5 whether or not any was made.
void SpawnTrefoil(int kind, int pattern) {
    for (int i = 0; i < 3; ++i) {
        double a = PatternArgReal[TrefoilAngle] + i * TwoPi / 3;
        Enemy* e = SpawnScriptEnemy(kind, 100 + 20 * Rank, pattern, 1, SceneCentreX + 32 * std::cos(a),
                                    SceneCentreY + 32 * std::sin(a));
        if (!e) continue;
        e->RealArg[0] = 1.9 * std::cos(a);
        e->RealArg[1] = 1.9 * std::sin(a);
    }
    PatternArgReal[TrefoilAngle] += 0.5;
}

// One enemy on the circle of 420 about the centre, its Age tied to the stage frame; the
// angle steps back by 0.5 whether or not it was made.
void SpawnCloser(int t) {
    double a = PatternArgReal[CloserAngle];
    Enemy* e = SpawnScriptEnemy(0, 80 + 20 * Rank, 89, 2, SceneCentreX + 420 * std::cos(a),
                                SceneCentreY + 420 * std::sin(a));
    if (e) {
        e->RealArg[0] = a;
        e->RealArg[1] = 420;
        e->Age = t;
    }
    PatternArgReal[CloserAngle] -= 0.5;
}

}  // namespace

void Stage4RoadB() {
    DriftSceneCentre();
    int t = StageFrame;
    if (t == 1) {
        SetUpSection();
    } else if (FramesAt(100, 800, 22, 0)) {
        SpawnTrefoil(1, 87);
    } else if (FramesAt(1200, 1900, 26, 0)) {
        SpawnTrefoil(2, 88);
    } else if (FramesAt(2300, 3200, 20, 0)) {
        SpawnCloser(t);
    } else {
        RunRoadSectionEnd(3650, 3750);
    }
}
