#include <gtest/gtest.h>

#include "core/game_math.h"

TEST(EveryN, FiresOnMultiplesAndNeverForNonPositiveIntervals) {
    EXPECT_TRUE(EveryN(0, 5));
    EXPECT_TRUE(EveryN(10, 5));
    EXPECT_FALSE(EveryN(11, 5));
    EXPECT_FALSE(EveryN(0, 0));
    EXPECT_FALSE(EveryN(10, -5));
}
