// The drift of Stage 4's scene centre, shared by the road sections, the mid-boss and the
// boss's first phase, and the boss's eased move.
#include "scripts/stage4_scene.h"

#include <cmath>

#include "presentation/background.h"

void DriftSceneCentre() {
    double* p = BackgroundParams;
    p[0] = std::sin(p[1]) * 0.003 + 0.004 + p[0];
    p[2] = std::sin(p[3]) * 0.003 + 0.006 + p[2];
    p[4] = std::sin(p[2]) * 60;
    SceneCentreX = std::cos(p[0]) * p[4] + 192;
    SceneCentreY = std::sin(p[0]) * p[4] + 224;
}

void MoveStage4BossEased(Enemy* boss, double x, double y, double divisor) {
    if (!boss) return;
    boss->Pattern = 90;
    boss->RealArg[0] = x;
    boss->RealArg[1] = y;
    boss->RealArg[2] = divisor;
}
