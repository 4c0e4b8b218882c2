/*
 * Tests the table-driven random draws, the Rank and character selectors, easing and the angle
 * conversions. Each fixture test refills the table and zeroes the cursor. A draw advances the
 * cursor before reading, so the first draw reads entry 1 and the 1024th draw wraps to entry 0.
 * RandReal(n) returns entry / 10000 × (n + 1), and RandInt truncates that product. Rank and
 * PlayerCharacter are globals, so their tests put them back when they finish.
 */
#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"

namespace {

class RandomDraws : public ::testing::Test {
protected:
    void SetUp() override {
        FillRandomTable();
        // The cursor is shared by every test in the program, so each count of draws below depends
        // on starting from 0.
        RandomIndex = 0;  // as StartGame leaves it
    }
};

TEST_F(RandomDraws, TableStartsWithTheFixedEntriesAndStaysBelowTenThousand) {
    const int first[8] = {3679, 1799, 5412, 6461, 9156, 8382, 2381, 7082};
    for (int i = 0; i < 8; i++) EXPECT_EQ(RandomTable[i], first[i]) << i;
    for (int i = 0; i < RandomTableSize; i++) {
        EXPECT_GE(RandomTable[i], 0) << i;
        EXPECT_LT(RandomTable[i], 10000) << i;
    }
}

TEST_F(RandomDraws, FirstDrawsOfARunReadEntriesOneTwoThree) {
    EXPECT_DOUBLE_EQ(RandReal(0), 0.1799);
    EXPECT_DOUBLE_EQ(RandReal(0), 0.5412);
    EXPECT_EQ(RandInt(1), 1);  // 6461 / 10000 x 2 = 1.29
    // Every draw moves the cursor by one, whichever function makes it.
    EXPECT_EQ(RandomIndex, 3);
}

TEST_F(RandomDraws, RandRealScalesByNPlusOne) {
    // 1799 / 10000 × (359 + 1) = 64.764; a fractional n is scaled the same way, 0.5412 × 2.5.
    EXPECT_DOUBLE_EQ(RandReal(359), 0.1799 * 360);
    EXPECT_DOUBLE_EQ(RandReal(1.5), 0.5412 * 2.5);
}

TEST_F(RandomDraws, RandIntTruncatesTowardZero) {
    EXPECT_EQ(RandInt(9), 1);    // 1.799
    EXPECT_EQ(RandInt(99), 54);  // 54.12
    EXPECT_EQ(RandInt(2), 1);    // 6461 / 10000 x 3 = 1.9383
}

TEST_F(RandomDraws, CursorWrapsAfterTheLastEntry) {
    // 1023 draws leave the cursor on the last entry, so the next advance has to wrap to 0 rather
    // than read past the table.
    for (int i = 0; i < 1023; i++) RandReal(0);
    EXPECT_EQ(RandomIndex, 1023);
    EXPECT_DOUBLE_EQ(RandReal(0), 0.3679);  // draw 1024 reads entry 0
    EXPECT_EQ(RandomIndex, 0);
    EXPECT_DOUBLE_EQ(RandReal(0), 0.1799);  // draw 1025 reads entry 1 again
}

TEST_F(RandomDraws, RandIntOfZeroReturnsZeroButStillAdvances) {
    EXPECT_EQ(RandInt(0), 0);
    EXPECT_EQ(RandInt(0), 0);
    EXPECT_EQ(RandomIndex, 2);
    EXPECT_EQ(RandInt(1), 1);  // the third draw, as if the first two had been used
}

TEST_F(RandomDraws, ACursorOutOfRangeStartsOverAtTheFirstEntry) {
    // An out-of-range cursor is not taken modulo the table size: both 5000 and -7 restart at entry
    // 0 and leave the cursor there.
    RandomIndex = 5000;
    EXPECT_DOUBLE_EQ(RandReal(0), 0.3679);
    RandomIndex = -7;
    EXPECT_DOUBLE_EQ(RandReal(0), 0.3679);
    EXPECT_EQ(RandomIndex, 0);
}

TEST(Selectors, RankPicksItsArgumentAndAnyOtherRankTakesTheFourth) {
    const struct {
        int rank;
        int expected;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {-1, 4}, {6, 4}, {100, 4}};
    // Ranks 0 to 5 pick argument rank + 1; -1, 6 and 100 all fall back to the fourth argument, for
    // the int and real versions alike.
    for (const auto& c : cases) {
        Rank = c.rank;
        EXPECT_EQ(SelectByRank(1, 2, 3, 4, 5, 6), c.expected) << "Rank " << c.rank;
        EXPECT_DOUBLE_EQ(SelectByRankReal(1.5, 2.5, 3.5, 4.5, 5.5, 6.5), c.expected + 0.5)
            << "Rank " << c.rank;
    }
    // Rank is shared with later tests, so it goes back to 1 here.
    Rank = 1;
}

TEST(Selectors, PlayerPicksItsArgumentAndAnyOtherCharacterTakesTheFirst) {
    const struct {
        int character;
        int expected;
    } cases[] = {{0, 10}, {1, 20}, {2, 30}, {-1, 10}, {3, 10}};
    for (const auto& c : cases) {
        PlayerCharacter = c.character;
        EXPECT_EQ(SelectByPlayer(10, 20, 30), c.expected) << c.character;
        EXPECT_DOUBLE_EQ(SelectByPlayerReal(10.25, 20.25, 30.25), c.expected + 0.25)
            << c.character;
    }
    PlayerCharacter = 0;
}

TEST(Easing, ClosesTheGivenShareOfTheDistanceAndNeverOvershoots) {
    double x = 0;
    // Each step adds (target - x) / share: (100 - 0) / 20 = 5, then (100 - 5) / 20 = 4.75, giving
    // 9.75.
    EaseToward(&x, 100, 20);
    EXPECT_DOUBLE_EQ(x, 5);
    EaseToward(&x, 100, 20);
    EXPECT_DOUBLE_EQ(x, 9.75);
    // Two thousand more steps must close in on 100 without ever passing it.
    for (int i = 0; i < 2000; i++) {
        EaseToward(&x, 100, 20);
        ASSERT_LE(x, 100);
    }
    double y = 380;
    // A share of 1 closes the whole distance in one step.
    EaseToward(&y, 800, 1);
    EXPECT_DOUBLE_EQ(y, 800);
    double z = 10;
    // The target can lie below x: (-10 - 10) / 4 = -5, so 10 becomes 5.
    EaseToward(&z, -10, 4);
    EXPECT_DOUBLE_EQ(z, 5);
}

TEST(Angles, ConvertWithTheGamesPi) {
    // The expectations use the game's own pi literal, so the conversions are exact only against
    // that constant.
    EXPECT_DOUBLE_EQ(DegToRad(180), 3.1415926535898);
    EXPECT_DOUBLE_EQ(DegToRad(90), 1.5707963267949);
    EXPECT_DOUBLE_EQ(DegToRad(-45), -45 * 3.1415926535898 / 180);
    EXPECT_DOUBLE_EQ(RadToDeg(3.1415926535898), 180);
    EXPECT_DOUBLE_EQ(RadToDeg(1), 180 / 3.1415926535898);
}

}  // namespace
