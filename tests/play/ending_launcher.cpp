// The real game started straight into an ending, for the played-through ending script: the
// start-up and the loading pass as the game makes them, then a won run of the given
// character on the last stage handed over to the ending as the final boss hands it over,
// and the main loop from there on (the ending, the staff roll, the title).
//
// Usage: ending-launcher <character 0..2> <continues used>
#include <cstdio>
#include <cstdlib>

#include "core/config.h"
#include "core/game_state.h"
#include "core/loop/main_loop.h"
#include "core/player.h"
#include "core/loop/run.h"
#include "platform/kit.h"
#include "support/ending_entry.h"

int main(int argc, char** argv) {
    int character = argc > 1 ? std::atoi(argv[1]) : 0;
    int continues = argc > 2 ? std::atoi(argv[2]) : 0;
    if (character < 0 || character > 2 || continues < 0) {
        std::fprintf(stderr, "ending-launcher: character 0..2 and continues 0 or more, please\n");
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
        Rank = 1;
        Stage = 5;
        StartGame(1);
        Player.ContinuesUsed = continues;
        testsupport::EnterEndingAsFinalBossDoes();
    }
    while (running && RunPass() == 0) {
    }
    EndKit();
    return 0;
}
