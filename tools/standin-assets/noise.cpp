/*
 * Deterministic numbers for the generator: a 64-bit counter-based Rng, a text hash used for seeds,
 * an integer hash giving 0..1, and value noise summed into fractal noise that can tile.
 */
#include "noise.h"

#include <cmath>

uint64_t Rng::Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits divided by 2^53, giving a value in [0, 1).
double Rng::Real() { return (double)(Next() >> 11) / 9007199254740992.0; }
double Rng::Range(double a, double b) { return a + (b - a) * Real(); }
// An n of 0 or less gives 0 without advancing the state.
int Rng::Int(int n) { return n <= 0 ? 0 : (int)(Next() % (uint64_t)n); }

uint64_t HashText(const char* text) {
    uint64_t h = 1469598103934665603ull;
    for (; *text; ++text) {
        h ^= (unsigned char)*text;
        h *= 1099511628211ull;
    }
    return h;
}

double Hash2(int x, int y, uint32_t seed) {
    uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / 16777215.0;
}

double ValueNoise(double x, double y, uint32_t seed, int period) {
    int x0 = (int)std::floor(x), y0 = (int)std::floor(y);
    double fx = x - x0, fy = y - y0;
    double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    // With period p, lattice points wrap, negatives included (-1 with period 8 gives 7), so the
    // noise repeats every p units.
    auto wrap = [&](int v) { return period > 0 ? ((v % period) + period) % period : v; };
    double a = Hash2(wrap(x0), wrap(y0), seed), b = Hash2(wrap(x0 + 1), wrap(y0), seed);
    double c = Hash2(wrap(x0), wrap(y0 + 1), seed), d = Hash2(wrap(x0 + 1), wrap(y0 + 1), seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double Fbm(double x, double y, uint32_t seed, int octaves, int period) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, seed + (uint32_t)i * 101u, period) * amp;
        norm += amp;
        amp *= 0.5;
        x *= 2;
        y *= 2;
        if (period > 0) period *= 2;
    }
    // Each octave halves in weight and doubles in frequency and period. Dividing by the total
    // weight (0.9375 for four octaves) keeps the result in 0..1.
    return sum / norm;
}
