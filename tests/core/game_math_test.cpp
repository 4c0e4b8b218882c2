#include <gtest/gtest.h>

#include "core/game_math.h"

TEST(EveryN, FiresOnMultiplesAndNeverForNonPositiveIntervals) {
    EXPECT_TRUE(EveryN(0, 5));
    EXPECT_TRUE(EveryN(10, 5));
    EXPECT_FALSE(EveryN(11, 5));
    EXPECT_FALSE(EveryN(0, 0));
    EXPECT_FALSE(EveryN(10, -5));
}

TEST(EveryNAt, FiresOnItsPhaseAndNeverForNonPositiveIntervals) {
    EXPECT_TRUE(EveryNAt(199, 200, 199));
    EXPECT_TRUE(EveryNAt(399, 200, 199));
    EXPECT_FALSE(EveryNAt(200, 200, 199));
    // The C remainder: a negative count never meets a positive phase.
    EXPECT_FALSE(EveryNAt(-1, 200, 199));
    EXPECT_TRUE(EveryNAt(-8, 4, 0));
    EXPECT_FALSE(EveryNAt(3, 0, 3));
    EXPECT_FALSE(EveryNAt(3, -4, 3));
    // A phase at or beyond the interval is never met.
    EXPECT_FALSE(EveryNAt(24, 24, 24));
}
