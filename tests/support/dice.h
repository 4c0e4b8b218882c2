// A player's dice for tests that press keys at random: a small generator of their own, so
// the game's random table is drawn only by the game, and the same seed rolls the same keys.
#pragma once

#include <cstdint>

namespace testsupport {

struct Dice {
    std::uint32_t state;
    // 0..sides-1.
    int Roll(int sides) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(sides));
    }
};

}  // namespace testsupport
