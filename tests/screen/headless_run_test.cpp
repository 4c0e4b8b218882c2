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

// The whole game over the real kit, offscreen, in an empty folder and a process of its own;
// then it is asked to end with SIGTERM, which the kit answers as it does the window's close.
// Six seconds leave room for a slow start-up on a busy machine and at least one whole measured
// second after it. The game must end by itself (RunGame returns 0), not be ended by the kit
// for a slow answer. The limiter never lets the game run faster than 60 passes a second; how
// close it stays to 60 depends on the machine and is measured by bench_headless_frame_rate,
// not here.
TEST(HeadlessRun, ShowsItsFrameRateAndEndsCleanlyWhenClosed) {
    testsupport::ScopedWorkingDir dir;
    testsupport::Child game = testsupport::StartInChild(RunTheGame, false);
    std::this_thread::sleep_for(std::chrono::seconds(6));
    kill(game.pid, SIGTERM);
    testsupport::ChildResult run = testsupport::WaitForChild(game);

    EXPECT_TRUE(run.Exited(0)) << "status " << run.status << "\n" << run.errors;
    EXPECT_NE(run.errors.find(std::string(ReturnedLine) + "0\n"), std::string::npos) << run.errors;
    EXPECT_EQ(testsupport::ReadFile("config.txt"), "00100");

    size_t at = run.errors.find(ShownLine);
    ASSERT_NE(at, std::string::npos) << run.errors;
    std::string shown = run.errors.substr(at + std::string(ShownLine).size());
    shown = shown.substr(0, shown.find('\n'));
    double fps = std::atof(shown.c_str());
    EXPECT_GT(fps, 0.0) << shown;
    EXPECT_LE(fps, 61.0) << shown;
    std::printf("shown: %s\n", shown.c_str());
}

}  // namespace
