// A hash of the play state (every pool, the player, the boss fight, the blackboards, the
// random cursor and the game-flow variables), field by field, for runs that must repeat.
// A regression guard only: equal hashes say two runs went the same way.
#pragma once

#include <cstdint>

std::uint64_t HashPlayState();
