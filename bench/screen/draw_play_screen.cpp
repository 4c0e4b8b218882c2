// DrawPlayScreen over the real kit, offscreen, with the stand-in assets: 3000 bullets (also
// 1000 and none, for comparison), 80 enemies (a boss among them), 100 items and 50
// effects. Two scenes: the worst case ("every_kind": rings of every bullet kind in turn, the
// big balls drawn three times their size included) and the realistic one ("patterns": the
// mix the stage patterns throw, mostly 12-16 pixel balls and rice, a few 24-64 pixel ones).
// Each iteration clears the back screen, draws the frame and waits until the GPU has
// finished it; three frames of each scene are drawn untimed first. Time is wall time, CPU
// the main thread's own; "calls" counts the renderer's geometry calls per frame and
// "Mpixels" the screen area of the quads sent to it.
#include <benchmark/benchmark.h>

#include "../../tests/screen/play_scene.h"
#include "core/assets.h"
#include "core/random.h"
#include "platform/kit.h"
#include "platform/kit_testing.h"
#include "presentation/play_screen.h"
#include "standin_kit.h"

namespace {

bool StartKit() {
    if (!benchkit::StartKitIn(benchkit::StandinFolder())) return false;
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
    auto mix = state.range(1) == 0 ? playscene::BulletMix::EveryKind : playscene::BulletMix::Patterns;
    playscene::BuildPlayScene(int(state.range(0)), 80, 100, 50, mix);
    unsigned pixel = 0;
    // The first frames of a scene compile the rasteriser's shaders and combine layer pairs
    // for the frames after; the figures are for the frames a player sees after those.
    for (int warm = 0; warm < 3; warm++) {
        ClearDrawTarget();
        DrawPlayScreen();
        ReadBackScreenPixel(0, 0, &pixel);
    }
    int callsBefore = RendererCallCount();
    double pixelsBefore = DrawnQuadPixels();
    for (auto _ : state) {
        ClearDrawTarget();
        DrawPlayScreen();
        ReadBackScreenPixel(0, 0, &pixel);  // waits for the frame to be drawn
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["calls"] = (RendererCallCount() - callsBefore) / frames;
    state.counters["Mpixels"] = (DrawnQuadPixels() - pixelsBefore) / frames / 1e6;
}
BENCHMARK(BM_DrawPlayScreen)
    ->ArgNames({"bullets", "patterns"})
    ->Args({3000, 1})
    ->Args({3000, 0})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Args({0, 0})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EndKit();
    return 0;
}
