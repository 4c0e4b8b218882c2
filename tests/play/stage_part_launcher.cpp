// The real game started into a practice run of a stage at one of its later parts, for the
// played-through stage scripts that must not spend minutes on the roads before the boss:
// the start-up and the loading pass as the game makes them, then a practice run of the
// first character and weapon at the Rank, started as the practice menu starts it, with the
// stage part set as the part before it hands over, and the main loop from there on.
//
// Usage: stage-part-launcher <stage 0..6> <part 0..3> <rank 0..3>
#include <cstdio>
#include <cstdlib>

#include "core/config.h"
#include "core/game_state.h"
#include "core/loop/main_loop.h"
#include "core/loop/run.h"
#include "platform/kit.h"

int main(int argc, char** argv) {
    int stage = argc > 1 ? std::atoi(argv[1]) : 0;
    int part = argc > 2 ? std::atoi(argv[2]) : 0;
    int rank = argc > 3 ? std::atoi(argv[3]) : 0;
    if (stage < 0 || stage > 6 || part < 0 || part > 3 || rank < 0 || rank > 3) {
        std::fprintf(stderr, "stage-part-launcher: stage 0..6, part 0..3 and rank 0..3, please\n");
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
        Rank = rank;
        PlayerCharacter = 0;
        Weapon = 0;
        PracticeMode = 1;
        Stage = stage;
        StartGame(1);
        // As the part before hands over: the next call of the part's script sees frame 1.
        StagePart = part;
        BossPhase = 0;
        StageFrame = 0;
        GameState = 100;
    }
    while (running && RunPass() == 0) {
    }
    EndKit();
    return 0;
}
