/*
 * Starts the kit, opens the window with the back screen as draw target and a 640 by 480 clip, runs
 * RunPass until it returns non-zero, then ends the kit.
 */
#include <cstdio>

#include "core/config.h"
#include "core/loop/main_loop.h"
#include "platform/kit.h"

int RunGame() {
    CatchQuitSignals();  // first: a quit is answered at any moment of the start-up too
    LoadConfig();
    SetRunWhenInactive(1);
    SetWindowTitle(GameTitle);
    if (InitKit() != 0) {
        std::fprintf(stderr, "Lattice Embers: the window could not be opened (the kit did not start); "
                             "giving up\n");
        return -1;
    }
    if (SetDrawTarget(-2) != 0) {
        std::fprintf(stderr, "Lattice Embers: the back screen could not be made the draw target; "
                             "giving up\n");
        // The kit started, so it is ended before giving up; a failed InitKit returns without
        // EndKit.
        EndKit();
        return -1;
    }
    SetDrawClipRect(0, 0, 640, 480);
    SetTextureFilter(1);

    while (RunPass() == 0) {
    }
    EndKit();
    return 0;
}
