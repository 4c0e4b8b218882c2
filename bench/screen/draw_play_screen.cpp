// DrawPlayScreen over the real kit, offscreen, with the stand-in assets: 3000 bullets (also
// 1000 and none, for comparison), 80 enemies (a boss among them), 100 items and 50
// effects. Each iteration clears the back screen, draws the frame and waits until the GPU
// has finished it; "calls" counts the renderer's geometry calls per frame.
//
// The stand-in set is the one the screen tests generate in the build folder
// (build/standin-test-set); when it is missing the generator writes a fresh one into a
// temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../../tests/screen/play_scene.h"
#include "core/assets.h"
#include "core/random.h"
#include "platform/kit.h"
#include "platform/kit_testing.h"
#include "presentation/play_screen.h"

namespace fs = std::filesystem;

namespace {

fs::path BuildFolder() {
    if (const char* build = std::getenv("GAME_BUILD_DIR")) return build;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path(".") : exe.parent_path().parent_path();  // build/bench/<program>
}

std::string StandinFolder() {
    fs::path build = BuildFolder();
    std::error_code ec;
    if (fs::exists(build / "standin-test-set" / ".complete", ec))
        return (build / "standin-test-set").string();
    fs::path folder = fs::temp_directory_path() / ("lattice-bench-set-" + std::to_string(getpid()));
    std::string command = "'" + (build / "standin-assets").string() + "' '" + folder.string() + "'";
    if (std::system(command.c_str()) != 0) return "";
    return folder.string();
}

bool StartKit() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string folder = StandinFolder();
    if (folder.empty() || chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "no stand-in asset set\n");
        return false;
    }
    ChangeWindowMode(1);
    if (InitKit() != 0 || SetDrawTarget(-2) != 0) return false;
    SetTextureFilter(1);
    LoadAssets(0);
    FillRandomTable();
    return true;
}

void BM_DrawPlayScreen(benchmark::State& state) {
    static const bool started = StartKit();
    if (!started) {
        state.SkipWithError("the kit or the stand-in set is missing");
        return;
    }
    playscene::BuildPlayScene(state.range(0), 80, 100, 50);
    unsigned pixel = 0;
    int callsBefore = RendererCallCount();
    for (auto _ : state) {
        ClearDrawTarget();
        DrawPlayScreen();
        ReadBackScreenPixel(0, 0, &pixel);  // waits for the frame to be drawn
    }
    state.counters["calls"] = (RendererCallCount() - callsBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawPlayScreen)->Arg(3000)->Arg(1000)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EndKit();
    return 0;
}
