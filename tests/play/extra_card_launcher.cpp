// The real game started straight into one phase of the Extra boss's fight, for the played
// script of her survival cards: the start-up and the loading pass as the game makes them,
// then a practice run of the Extra stage at its boss part, the boss at her place above the
// field as the phase before leaves her, and the main loop from there on. Reaching her later
// phases through the whole stage would take many minutes of play.
//
// Usage: extra-card-launcher <phase 0..25> <character 0..2>
#include <cstdio>
#include <cstdlib>

#include "core/config.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/loop/main_loop.h"
#include "core/loop/run.h"
#include "platform/kit.h"

int main(int argc, char** argv) {
    int phase = argc > 1 ? std::atoi(argv[1]) : 16;
    int character = argc > 2 ? std::atoi(argv[2]) : 0;
    if (phase < 0 || phase > 25 || character < 0 || character > 2) {
        std::fprintf(stderr, "extra-card-launcher: phase 0..25 and character 0..2, please\n");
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
        PracticeMode = 1;
        StartGame(1);
        GameState = 100;
        StagePart = 3;
        BossPhase = phase;
        StageFrame = 0;
        if (Enemy* boss = EnemyAt(SpawnBoss(7))) {
            boss->X = 192;
            boss->Y = 80;
        }
        StartBossCircle();
    }
    while (running && RunPass() == 0) {
    }
    EndKit();
    return 0;
}
