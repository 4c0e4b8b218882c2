// The whole game over the real kit, offscreen, in a scratch folder for a few seconds: the
// frame rate its FPS text shows after the last whole second ("fps"), which the frame
// limiter holds at 60 when the machine keeps up.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "core/frame.h"
#include "core/loop/main_loop.h"

namespace fs = std::filesystem;

namespace {

void BM_HeadlessFrameRate(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fs::path folder = fs::temp_directory_path() / ("lattice-fps-" + std::to_string(getpid()));
    fs::create_directories(folder);
    fs::path before = fs::current_path();
    fs::current_path(folder);
    double shown = 0;
    for (auto _ : state) {
        std::thread closer([] {
            std::this_thread::sleep_for(std::chrono::seconds(5));
            kill(getpid(), SIGTERM);  // the kit answers it as the window's close
        });
        RunGame();
        closer.join();
        char text[32];
        std::snprintf(text, sizeof text, "%.1f",
                      AverageFrameTime > 0 ? 1000.0 / AverageFrameTime : 0.0);
        shown = std::atof(text);
    }
    state.counters["fps"] = shown;
    fs::current_path(before);
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_HeadlessFrameRate)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
