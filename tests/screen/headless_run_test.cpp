#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "core/frame.h"
#include "core/loop/main_loop.h"
#include "../support/temp_dir.h"

namespace {

// The whole game over the real kit, offscreen, in an empty folder; then its window is closed
// (the kit answers SIGTERM as it does the window's close). Six seconds leave room for a slow
// start-up on a busy machine and at least one whole measured second after it. The limiter
// never lets the game run faster than 60 passes a second; how close it stays to 60 depends
// on the machine and is measured by bench_headless_frame_rate, not here.
TEST(HeadlessRun, ShowsItsFrameRateAndEndsCleanlyWhenClosed) {
    testsupport::ScopedWorkingDir dir;
    std::thread closer([] {
        std::this_thread::sleep_for(std::chrono::seconds(6));
        kill(getpid(), SIGTERM);
    });
    int code = RunGame();
    closer.join();

    EXPECT_EQ(code, 0);
    EXPECT_EQ(testsupport::ReadFile("config.txt"), "00100");

    // What the frames-per-second text shows after the last whole second.
    ASSERT_GT(AverageFrameTime, 0);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.1fFPS", 1000.0 / AverageFrameTime);
    double fps = std::atof(shown);
    EXPECT_GT(fps, 0.0) << shown;
    EXPECT_LE(fps, 61.0) << shown;
    std::printf("shown: %s\n", shown);
}

}  // namespace
