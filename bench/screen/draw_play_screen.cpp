// DrawPlayScreen over the real kit, offscreen, with the stand-in assets: 3000 bullets (also
// 1000 and none, for comparison), 80 enemies (a boss among them), 100 items and 50
// effects. Each iteration clears the back screen, draws the frame and waits until the GPU
// has finished it; "calls" counts the renderer's geometry calls per frame.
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
