// UpdateBullets over a full pool of 3000 live bullets on the systematic motions: straight,
// speed change and delayed start, in all four quadrants. Bullets that leave the field are
// put back in, so the pool stays full; the figure is per bullet and frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/bullets.h"

namespace {

void FillPool() {
    for (int i = 0; i < BulletPoolSize; ++i) {
        Bullet& b = Bullets[i];
        b = Bullet{};
        b.State = 1;
        b.Kind = i % 20;
        int quadrant = i % 4;
        double angle = 0.3 + quadrant * 1.5707963267949 + (i % 7) * 0.1;
        b.Vx = 1.5 * std::cos(angle);
        b.Vy = 1.5 * std::sin(angle);
        b.X = 192 + (i % 37);
        b.Y = 224 + (i % 41);
        int q = (b.Vx >= 0 ? 2 : 0) + (b.Vy >= 0 ? 1 : 0);
        int family = i % 3;  // 0 straight, 1 speed change, 2 delayed start
        b.Pattern = family * 4 + q;
        b.RealArg[0] = 0.5;
        b.RealArg[1] = 0.98;
        b.IntArg[0] = 10;
        b.IntArg[1] = 40;
    }
}

void BM_UpdateBullets(benchmark::State& state) {
    FillPool();
    int frame = 0;
    for (auto _ : state) {
        UpdateBullets();
        // Every 100 frames (before any bullet can leave) the pool is laid out again.
        if (++frame == 100) {
            state.PauseTiming();
            FillPool();
            frame = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * BulletPoolSize);
    state.counters["ns_per_bullet_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * BulletPoolSize,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_UpdateBullets);
BENCHMARK_MAIN();
