// The real game started straight into the Extra stage's mid-boss, for the played-through
// Extra script: the start-up and the loading pass as the game makes them, then an Extra run
// (Rank 4, Stage 6) begun as the Extra Start item begins it, with road section A handed
// over to the mid-boss as its last frame hands it over, and the main loop from there on.
// The run is a practice with Matchless on, so keys pressed blind cannot lose it.
//
// Usage: extra-launcher
#include "core/config.h"
#include "core/game_state.h"
#include "core/loop/run.h"
#include "core/save_data.h"
#include "launcher_start.h"

namespace {

void EnterMidBoss() {
    Rank = 4;
    Stage = 6;
    PracticeMode = 1;
    Config[0] = 1;
    StartGame(0);
    GameState = 100;
    // Road A's last frame: the mid-boss's part, its first call seeing frame 1.
    StagePart = 1;
    BossPhase = 0;
    StageFrame = 1;
}

}  // namespace

int main() { return LaunchGame(EnterMidBoss); }
