// A frame of the busiest kind: one full-screen picture and 3000 rotated 16x16 sprites from
// one sheet in three blend groups (alpha, additive, none), drawn to the back screen offscreen.
// Each iteration waits for the GPU to finish (one pixel read back), so the time is the real
// cost of a frame. Reported in milliseconds per frame.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_testing.h"

namespace {

struct Sprite {
    float x, y;
    double angle;
    int cell;
};

std::string WritePicture(const char* name, int w, int h, uint32_t (*colour)(int, int)) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            reinterpret_cast<uint32_t*>(static_cast<char*>(s->pixels) + y * s->pitch)[x] = colour(x, y);
    std::string path = "/tmp/lattice-kit-bench-" + std::to_string(getpid()) + "-" + name;
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// A round glowing dot in each 16x16 cell of a 64x64 sheet, a different hue per cell.
uint32_t SheetColour(int x, int y) {
    int dx = x % 16 - 8, dy = y % 16 - 8, cell = (y / 16) * 4 + x / 16;
    int d2 = dx * dx + dy * dy;
    uint32_t a = d2 >= 64 ? 0 : uint32_t(255 - d2 * 4);
    return a << 24 | uint32_t(cell * 16) << 16 | uint32_t(255 - cell * 12) << 8 | 200u;
}

uint32_t BackgroundColour(int x, int y) { return 0xFF000000u | uint32_t(x % 256) << 16 | uint32_t(y % 256) << 8 | 60u; }

void BM_BusyFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (InitKit() != 0 || SetDrawTarget(-2) != 0) {
        state.SkipWithError("the kit did not start");
        return;
    }
    SetTextureFilter(1);
    std::string sheetPath = WritePicture("sheet.png", 64, 64, SheetColour);
    std::string backPath = WritePicture("back.png", 640, 480, BackgroundColour);
    int cells[16];
    LoadImageGrid(sheetPath.c_str(), 16, 4, 4, 16, 16, cells, 0);
    int back = LoadImageFile(backPath.c_str(), 0);
    unlink(sheetPath.c_str());
    unlink(backPath.c_str());
    std::vector<Sprite> sprites(3000);
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (Sprite& s : sprites) {
        s.x = float(next() % 640);
        s.y = float(next() % 480);
        s.angle = double(next() % 6283) / 1000.0;
        s.cell = int(next() % 16);
    }
    const int groupModes[3] = {1, 2, 0};
    unsigned pixel = 0;
    int callsBefore = RendererCallCount();
    for (auto _ : state) {
        ClearDrawTarget();
        SetBlendMode(0, 255);
        DrawImage(0, 0, back, 0);
        for (int group = 0; group < 3; group++) {
            SetBlendMode(groupModes[group], 200);
            for (int i = group * 1000; i < (group + 1) * 1000; i++) {
                Sprite& s = sprites[size_t(i)];
                s.angle += 0.05;
                DrawImageRotatedF(s.x, s.y, 1.0, s.angle, cells[s.cell], 1, 0);
            }
        }
        SetBlendMode(0, 255);
        ReadBackScreenPixel(320, 240, &pixel);  // waits until the frame is drawn
        benchmark::DoNotOptimize(pixel);
    }
    state.counters["renderer_calls_per_frame"] = benchmark::Counter(
        double(RendererCallCount() - callsBefore), benchmark::Counter::kAvgIterations);
    EndKit();
}

}  // namespace

BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
