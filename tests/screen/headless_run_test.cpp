#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "core/frame.h"
#include "core/loop/main_loop.h"
#include "../support/child_process.h"
#include "../support/temp_dir.h"

namespace {

// What the game's process says once RunGame has returned: its result, and the
// frames-per-second text as shown after the last whole second.
constexpr const char* ReturnedLine = "RunGame returned ";
constexpr const char* ShownLine = "shown: ";

// The game's process: the whole game, then what the checks need, on stderr.
void RunTheGame() {
    int code = RunGame();
    char shown[32] = "none";
    if (AverageFrameTime > 0) std::snprintf(shown, sizeof shown, "%.1fFPS", 1000.0 / AverageFrameTime);
    std::fprintf(stderr, "%s%d\n%s%s\n", ReturnedLine, code, ShownLine, shown);
    std::fflush(stderr);
    _exit(code == 0 ? 0 : 1);
}

// One run of the whole game over the real kit, offscreen, in an empty folder and a process of
// its own; then it is asked to end with SIGTERM, which the kit answers as it does the window's
// close. Six seconds leave room for a slow start-up on a busy machine and at least one whole
// measured second after it. The game must end by itself (RunGame returns 0), not be ended by
// the kit for a slow answer. The limiter never lets the game run faster than 60 passes a
// second; how close it stays to 60 depends on the machine and is measured by
// bench_headless_frame_rate, not here. Returns what failed of the checks, a line each (none
// when all held); *shown is the frame rate the game showed.
std::string RunOnce(std::string* shown) {
    testsupport::ScopedWorkingDir dir;
    testsupport::Child game = testsupport::StartInChild(RunTheGame, false);
    std::this_thread::sleep_for(std::chrono::seconds(6));
    kill(game.pid, SIGTERM);
    testsupport::ChildResult run = testsupport::WaitForChild(game);

    std::string failed;
    auto check = [&failed](bool held, const std::string& what) {
        if (!held) failed += what + "\n";
    };
    check(run.Exited(0), "exit status " + std::to_string(run.status) + ", not 0");
    check(run.errors.find(std::string(ReturnedLine) + "0\n") != std::string::npos,
          "no \"" + std::string(ReturnedLine) + "0\" line");
    std::string config = testsupport::ReadFile("config.txt");
    check(config == "00100", "config.txt holds \"" + config + "\", not \"00100\"");

    size_t at = run.errors.find(ShownLine);
    if (at == std::string::npos) {
        *shown = "";
        check(false, "no \"" + std::string(ShownLine) + "\" line");
    } else {
        *shown = run.errors.substr(at + std::string(ShownLine).size());
        *shown = shown->substr(0, shown->find('\n'));
        double fps = std::atof(shown->c_str());
        check(fps > 0.0, "shown " + *shown + ": not above 0");
        check(fps <= 61.0, "shown " + *shown + ": above 61");
    }
    return failed.empty() ? failed : failed + "the game's stderr:\n" + run.errors;
}

// The kit gives the game half a second from SIGTERM to reach its window messages and end by
// itself, then ends it: one frame stalled past that on a busy machine would fail a single
// run. A machine busy with other work seldom stalls three runs alike, so the test passes when
// one of up to three runs meets every check, while a game that never ends by itself, or ends
// with anything else wrong, fails every run.
constexpr int Tries = 3;

TEST(HeadlessRun, ShowsItsFrameRateAndEndsCleanlyWhenClosed) {
    std::string tries;
    for (int i = 1; i <= Tries; i++) {
        std::string shown;
        std::string failed = RunOnce(&shown);
        if (failed.empty()) {
            std::printf("%sshown: %s (run %d)\n", tries.c_str(), shown.c_str(), i);
            return;
        }
        tries += "run " + std::to_string(i) + ":\n" + failed;
    }
    ADD_FAILURE() << "no run of " << Tries << " met every check:\n" << tries;
}

}  // namespace
