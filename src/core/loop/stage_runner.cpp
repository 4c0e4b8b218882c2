// The stage runner: the stage-part script, then every live enemy.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "scripts/scripts.h"

namespace {

using StageScript = void (*)();

// [Stage][StagePart] for stages 0..6; Stage 7 runs the Omniverse battle whatever the part.
constexpr StageScript StageScripts[7][4] = {
    {Stage0RoadA, Stage0MidBoss, Stage0RoadB, Stage0Boss},
    {Stage1RoadA, Stage1MidBoss, Stage1RoadB, Stage1Boss},
    {Stage2RoadA, Stage2MidBoss, Stage2RoadB, Stage2Boss},
    {Stage3RoadA, Stage3MidBoss, Stage3RoadB, Stage3Boss},
    {Stage4RoadA, Stage4MidBoss, Stage4RoadB, Stage4Boss},
    {Stage5RoadA, Stage5MidBosses, Stage5Boss, Stage5Boss},
    {Stage6RoadA, Stage6MidBoss, Stage6RoadB, Stage6Boss},
};

void RunStageScript() {
    if (StageScriptOverride) {
        StageScriptOverride();
    } else if (Stage == 7) {
        OmniverseBossBattle();
    } else if (InRange(Stage, 7) && InRange(StagePart, 4)) {
        StageScripts[Stage][StagePart]();
    }
}

bool IsBossKind(int kind) { return kind >= 10 && kind <= 99; }

// Facing and walking animation of an ordinary enemy, from its sideways move this frame.
void UpdateFacing(Enemy& e) {
    if (e.FacingPrevX == e.X) {
        e.Facing = 0;
    } else if (e.FacingPrevX > e.X) {
        e.Facing = 1;
    } else {
        e.Facing = 2;
    }
    int step = e.Age >= 0 ? static_cast<int>(std::floor(e.Age * 0.1)) % 2 : 0;
    e.AnimFrame = step + (e.Facing != 0 ? 2 : 0);
    e.FacingPrevX = e.X;
}

}  // namespace

void (*StageScriptOverride)() = nullptr;

void RunStage() {
    // The script runs first, so an enemy it spawns moves in the same frame.
    RunStageScript();
    for (int i = 0; i < EnemyPoolSize; ++i) {
        Enemy& e = Enemies[i];
        if (e.State != 1) continue;
        // A Pattern outside the table runs nothing; the enemy still ages.
        if (InRange(e.Pattern, EnemyPatternCount)) EnemyPatternTable[e.Pattern](i);
        e.Age += 1;
        if (!IsBossKind(e.Kind)) UpdateFacing(e);
    }
}
