// Seeded randomness for the generator: the same seed gives the same picture and sound on
// every run.
#pragma once

#include <cstdint>

// A small fixed-sequence generator (splitmix64).
struct Rng {
    uint64_t state;
    explicit Rng(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
    uint64_t Next();
    double Real();                    // 0..1
    double Range(double a, double b);  // a..b
    int Int(int n);                   // 0..n-1
};

// FNV-1a hash of a text, for seeds taken from file names.
uint64_t HashText(const char* text);

// Hash of integer lattice coordinates to 0..1.
double Hash2(int x, int y, uint32_t seed);
// Smooth value noise, about 0..1; `period` > 0 makes it tile every period cells in x and y.
double ValueNoise(double x, double y, uint32_t seed, int period = 0);
// Fractal sum of octaves of value noise, about 0..1.
double Fbm(double x, double y, uint32_t seed, int octaves, int period = 0);
