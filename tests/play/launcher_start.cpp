#include "launcher_start.h"

#include "core/config.h"
#include "core/loop/main_loop.h"
#include "platform/kit.h"

int LaunchGame(void (*setUp)(), bool (*afterPass)()) {
    CatchQuitSignals();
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
    if (running && setUp) setUp();
    while (running && RunPass() == 0) {
        if (afterPass && !afterPass()) break;
    }
    EndKit();
    return 0;
}
