// The clock, sleeping and the kit's own random generator (menus and decorations only; game
// play draws from its own table and never from here).
#include <cstdint>

#include "platform/kit_internal.h"
#include "platform/kit_testing.h"

namespace {

// PCG-XSH-RR 32: small, fast and well spread. A fixed start so that decorations repeat from
// run to run unless the game seeds it.
uint64_t randomState = 0x853c49e6748fea9bULL;
constexpr uint64_t RandomIncrement = 0xda3e39cb94b95bdbULL;

uint32_t NextRandom() {
    uint64_t old = randomState;
    randomState = old * 6364136223846793005ULL + RandomIncrement;
    uint32_t xorshifted = uint32_t(((old >> 18) ^ old) >> 27);
    uint32_t rot = uint32_t(old >> 59);
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

// Set by the kit's own tests to hold the clock still; -1 runs it from SDL's ticks.
int testClock = -1;

}  // namespace

// A 31-bit millisecond counter; it wraps after about 24 days.
int GetMilliseconds() {
    if (testClock >= 0) return testClock;
    return int(SDL_GetTicks64() & 0x7fffffff);
}

void SetTestClock(int milliseconds) { testClock = milliseconds < 0 ? -1 : milliseconds; }

void Sleep(int milliseconds) {
    if (milliseconds > 0) SDL_Delay(Uint32(milliseconds));
}

// 0..n inclusive, evenly spread; 0 for n below 1.
int RandomUpTo(int n) {
    uint32_t draw = NextRandom();
    if (n <= 0) return 0;
    return int((uint64_t(draw) * (uint64_t(n) + 1)) >> 32);
}

void SeedRandomUpTo(unsigned int seed) {
    randomState = 0;
    NextRandom();
    randomState += seed;
    NextRandom();
}
