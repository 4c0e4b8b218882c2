#include "launcher_start.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/config.h"
#include "core/game_state.h"
#include "core/loop/main_loop.h"
#include "core/player.h"
#include "platform/kit.h"

namespace {

// Where the player stands, for the scripts that steer her: after each pass the file that
// PLAY_PLAYER_FILE names holds her place on the field, "x y" in whole pixels, while a run is
// in play, and nothing otherwise. Each report is written beside the file and renamed over
// it, so that a script reads a whole report, never half of one; it is written again only
// when it changes, which spares the disk while she stands.
void ReportPlayerPlace() {
    static const char* const path = std::getenv("PLAY_PLAYER_FILE");
    static const std::string beside = path ? std::string(path) + ".new" : std::string();
    static char reported[64] = "none yet";
    if (!path) return;
    char report[64] = "";
    if (GameState == 100)
        std::snprintf(report, sizeof report, "%ld %ld\n", std::lround(Player.X),
                      std::lround(Player.Y));
    if (std::strcmp(report, reported) == 0) return;
    std::FILE* file = std::fopen(beside.c_str(), "w");
    if (!file) return;
    bool written = std::fputs(report, file) >= 0;
    if (std::fclose(file) != 0 || !written || std::rename(beside.c_str(), path) != 0) return;
    std::memcpy(reported, report, sizeof report);
}

}  // namespace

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
        ReportPlayerPlace();
        if (afterPass && !afterPass()) break;
    }
    EndKit();
    return 0;
}
