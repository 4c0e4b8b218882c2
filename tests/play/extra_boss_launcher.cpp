// The real game started straight into the Extra boss's fight, for the played-through Extra
// boss script: the start-up and the loading pass as the game makes them, then an Extra run
// of the given character put into the boss's part at the given phase, with the boss on the
// field where its opening talk leaves it, and the main loop from there on.
//
// Usage: extra-boss-launcher <character 0..2> <phase 1..25>
#include <cstdio>
#include <cstdlib>

#include "core/config.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/loop/main_loop.h"
#include "core/loop/run.h"
#include "core/sound.h"
#include "platform/kit.h"

int main(int argc, char** argv) {
    int character = argc > 1 ? std::atoi(argv[1]) : 0;
    int phase = argc > 2 ? std::atoi(argv[2]) : 1;
    if (character < 0 || character > 2 || phase < 1 || phase > 25) {
        std::fprintf(stderr, "extra-boss-launcher: character 0..2 and phase 1..25, please\n");
        return 2;
    }
    LoadConfig();
    SetRunWhenInactive(1);
    SetWindowTitle(GameTitle);
    if (InitKit() != 0) return -1;
    if (SetDrawTarget(-2) != 0) {
        EndKit();
        return -1;
    }
    SetDrawClipRect(0, 0, 640, 480);
    SetTextureFilter(1);

    int running = RunPass() == 0;  // GameState 0: everything is loaded, the title set up
    if (running) {
        PlayerCharacter = character;
        Rank = 4;
        Stage = 6;
        StartGame(1);
        GameState = 100;
        StagePart = 3;
        BossPhase = phase;
        StageFrame = 1;
        if (Enemy* boss = EnemyAt(SpawnBoss(7))) {
            boss->X = 192;
            boss->Y = 80;
            boss->Pattern = 14;
            boss->RealArg[0] = 192;
            boss->RealArg[1] = 80;
        }
        PlayBgm(14, 1);
    }
    while (running && RunPass() == 0) {
    }
    EndKit();
    return 0;
}
