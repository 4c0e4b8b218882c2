// From the program's start to its first title frame, over the real kit offscreen in a scratch
// folder that links to the stand-in set's pictures, sounds and music: the start-up steps of
// the game (settings, the kit, the back screen), then passes of the main loop until the
// title menu has been drawn and flipped once. Reports the time since the process started
// ("start_to_title_ms", program loading included; the kernel counts it in hundredths of a
// second), the CPU time the process and its main thread had spent by then ("cpu_to_title_ms",
// "main_cpu_to_title_ms": steadier than the wall time on a busy machine) and the resident
// memory then ("rss_title_MB").
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/config.h"
#include "core/game_state.h"
#include "core/loop/main_loop.h"
#include "platform/kit.h"
#include "platform/kit_testing.h"
#include "standin_kit.h"

namespace fs = std::filesystem;

namespace {

// Seconds since the process started, from the kernel's record of its start.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    // Fields after the command name: state is field 3, starttime field 22.
    const char* p = text.c_str() + close + 2;
    unsigned long long start = 0;
    for (int field = 3; field <= 22 && *p; field++) {
        if (field == 22) start = std::strtoull(p, nullptr, 10);
        p = std::strchr(p, ' ');
        if (!p) return -1;
        p++;
    }
    std::ifstream uptime("/proc/uptime");
    double up = 0;
    uptime >> up;
    return up - double(start) / double(sysconf(_SC_CLK_TCK));
}

double CpuMs(clockid_t clock) {
    timespec t = {};
    clock_gettime(clock, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

void BM_StartToTitle(benchmark::State& state) {
    double seconds = -1, rss = -1, cpu = -1, mainCpu = -1;
    double makingCpu = CpuMs(CLOCK_PROCESS_CPUTIME_ID), makingMainCpu = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    // Making a stand-in set (when the build has none) is not part of the start.
    auto before = std::chrono::steady_clock::now();
    std::string set = benchkit::StandinFolder();
    double making = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    makingCpu = CpuMs(CLOCK_PROCESS_CPUTIME_ID) - makingCpu;
    makingMainCpu = CpuMs(CLOCK_THREAD_CPUTIME_ID) - makingMainCpu;
    fs::path folder = fs::temp_directory_path() / ("lattice-start-bench-" + std::to_string(getpid()));
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (const char* name : {"dat", "bgm"}) fs::create_directory_symlink(fs::path(set) / name, folder / name, ec);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        if (set.empty() || chdir(folder.c_str()) != 0) {
            state.SkipWithError("no stand-in asset set");
            break;
        }
        // The start-up steps of the game's own entry, then passes until one has drawn the
        // title (GameState 10 at its start).
        CatchQuitSignals();
        LoadConfig();
        SetRunWhenInactive(1);
        SetWindowTitle(GameTitle);
        if (InitKit() != 0 || SetDrawTarget(-2) != 0) {
            state.SkipWithError("the kit did not start");
            break;
        }
        SetDrawClipRect(0, 0, 640, 480);
        SetTextureFilter(1);
        for (int pass = 0; pass < 100; pass++) {
            bool title = GameState == 10;
            if (RunPass() != 0) break;
            if (title) {
                unsigned pixel = 0;
                ReadBackScreenPixel(0, 0, &pixel);  // the frame has been drawn
                seconds = SecondsSinceProcessStart() - making;
                cpu = CpuMs(CLOCK_PROCESS_CPUTIME_ID) - makingCpu;
                mainCpu = CpuMs(CLOCK_THREAD_CPUTIME_ID) - makingMainCpu;
                rss = benchkit::ResidentMegabytes();
                break;
            }
        }
        EndKit();
    }
    state.counters["start_to_title_ms"] = seconds * 1000;
    state.counters["rss_title_MB"] = rss;
    state.counters["cpu_to_title_ms"] = cpu;
    state.counters["main_cpu_to_title_ms"] = mainCpu;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_StartToTitle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
