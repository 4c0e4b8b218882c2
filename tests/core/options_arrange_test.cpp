/*
 * Tests ArrangeOptions, which rebuilds the option formation when the option count changes. The
 * formation depends on the weapon code, which is character times ten plus weapon.
 * ArrangeOptions(first, count) writes the slow and normal offset pairs for the options. Depending
 * on the code, it also zeroes the current offsets of the options from index first up to count-1 or
 * moves them onto the player, and for codes 20 and 21 it writes damage bases into XHistory. Every
 * field starts at a marker value, so each test can tell exactly which fields a code writes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "player_play.h"

namespace {

using namespace playtest;

struct Pairs {
    double slowX, slowY, x, y;
};

// The code is character times ten plus weapon, and count is the new option count. Options beyond
// the listed rows must stay untouched. Counts 0 and 1 both list a single row because option 0
// keeps its pair when every option is lost. In code 21, each earlier option sits 16 further out
// slow and 48 further out normal, for example 96/160, 80/112 and 64/64 at count 3.
struct ArrangeCase {
    int code, count;
    std::vector<Pairs> options;
};

// Each option's slow pair, then its normal pair, for the new option count.
const ArrangeCase OffsetCases[] = {
    {0, 0, {{0, -32, 0, -32}}},
    {0, 1, {{0, -32, 0, -32}}},
    {0, 2, {{-16, -20, -32, 0}, {16, -20, 32, 0}}},
    {0, 3, {{-16, -20, -32, 0}, {16, -20, 32, 0}, {0, -32, 0, -32}}},
    {0, 4, {{-16, -20, -32, 0}, {16, -20, 32, 0}, {-8, -32, -16, -32}, {8, -32, 16, -32}}},
    {1, 1, {{0, 32, 0, 32}}},
    {1, 2, {{-16, 20, -32, 0}, {16, 20, 32, 0}}},
    {1, 3, {{-16, 20, -32, 0}, {0, 32, 0, 32}, {16, 20, 32, 0}}},
    {1, 4, {{-16, 20, -32, 0}, {16, 20, 32, 0}, {-8, 32, -16, 32}, {8, 32, 16, 32}}},
    {11, 0, {{0, -32, 0, -32}}},
    {11, 2, {{-16, 0, -32, 0}, {16, 0, 32, 0}}},
    {11, 3, {{-16, 0, -32, 0}, {16, 0, 32, 0}, {0, -32, 0, -32}}},
    {11, 4, {{-16, 0, -32, 0}, {16, 0, 32, 0}, {-8, -32, -8, -32}, {8, -32, 8, -32}}},
    {12, 1, {{0, 64, 0, 64}}},
    {12, 2, {{-0.08, 64, -0.39, 64}, {0.08, 64, 0.39, 64}}},
    {12, 3, {{0, 64, 0, 64}, {-0.16, 64, -0.78, 64}, {0.16, 64, 0.78, 64}}},
    {12, 4, {{-0.08, 64, -0.39, 64}, {0.08, 64, 0.39, 64}, {-0.24, 64, -1.17, 64}, {0.24, 64, 1.17, 64}}},
    {21, 1, {{0, 64, 0, 64}}},
    {21, 2, {{0, 80, 0, 112}, {0, 64, 0, 64}}},
    {21, 3, {{0, 96, 0, 160}, {0, 80, 0, 112}, {0, 64, 0, 64}}},
    {21, 4, {{0, 112, 0, 208}, {0, 96, 0, 160}, {0, 80, 0, 112}, {0, 64, 0, 64}}},
};

// No table value and no position used here equals this marker, so a field that still holds it was
// not written.
constexpr double Untouched = 777;

// XHistory[0] and [1] are marked as well, since codes 20 and 21 write their damage bases there.
void MarkOptions() {
    for (Option& o : Options) {
        o.X = o.Y = Untouched;
        o.OffsetX = o.OffsetY = o.SlowOffsetX = o.SlowOffsetY = Untouched;
        o.OffsetCurX = o.OffsetCurY = Untouched;
        o.XHistory[0] = o.XHistory[1] = Untouched;
    }
}

class ArrangeOptionsTest : public testing::Test {
protected:
    // The code splits into character and weapon, for example 21 gives character 2 and weapon 1.
    // StartRun arranges the starting options itself, so the player is set and the options are
    // marked afterwards to wipe that arrangement.
    void Use(int code) {
        StartRun(code / 10, code % 10);
        Player.X = 100;
        Player.Y = 300;
        MarkOptions();
    }
};

TEST_F(ArrangeOptionsTest, OffsetsOfEveryCountByWeaponCode) {
    for (const ArrangeCase& c : OffsetCases) {
        Use(c.code);
        // With first at 0 and a fresh marker, only the offset pairs are compared.
        ArrangeOptions(0, c.count);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << " count " << c.count << " option " << i);
            const Option& o = Options[i];
            // Options past the table's rows are checked only for one normal and one slow field
            // still holding the marker.
            if (i < static_cast<int>(c.options.size())) {
                EXPECT_DOUBLE_EQ(o.SlowOffsetX, c.options[i].slowX);
                EXPECT_DOUBLE_EQ(o.SlowOffsetY, c.options[i].slowY);
                EXPECT_DOUBLE_EQ(o.OffsetX, c.options[i].x);
                EXPECT_DOUBLE_EQ(o.OffsetY, c.options[i].y);
            } else {
                EXPECT_DOUBLE_EQ(o.OffsetX, Untouched);
                EXPECT_DOUBLE_EQ(o.SlowOffsetY, Untouched);
            }
        }
    }
}

TEST_F(ArrangeOptionsTest, CodesWithoutOffsetRowsSetNone) {
    // These three codes write no offset pair for any option.
    for (int code : {10, 20, 22}) {
        Use(code);
        ArrangeOptions(0, 4);
        for (const Option& o : Options) {
            EXPECT_DOUBLE_EQ(o.OffsetY, Untouched) << code;
            EXPECT_DOUBLE_EQ(o.SlowOffsetX, Untouched) << code;
        }
    }
}

TEST_F(ArrangeOptionsTest, NewOptionsArePlacedByCode) {
    const struct {
        int code;
        bool curX, curY, atPlayer;
    } cases[] = {
        {0, true, true, true},     {1, true, true, true},    {2, true, true, true},
        {10, false, false, true},  {11, true, true, true},   {12, true, true, true},
        {20, false, false, false}, {21, false, true, false}, {22, true, false, true},
    };
    for (const auto& c : cases) {
        Use(c.code);
        // Options 0 and 3 must stay marked in every field. For options 1 and 2, the table says
        // whether each current offset is zeroed and whether the option is moved onto the player at
        // (100, 300).
        ArrangeOptions(1, 3);  // options 1 and 2 have just appeared
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << " option " << i);
            bool isNew = i == 1 || i == 2;
            const Option& o = Options[i];
            EXPECT_DOUBLE_EQ(o.OffsetCurX, isNew && c.curX ? 0 : Untouched);
            EXPECT_DOUBLE_EQ(o.OffsetCurY, isNew && c.curY ? 0 : Untouched);
            EXPECT_DOUBLE_EQ(o.X, isNew && c.atPlayer ? 100 : Untouched);
            EXPECT_DOUBLE_EQ(o.Y, isNew && c.atPlayer ? 300 : Untouched);
        }
    }
}

TEST_F(ArrangeOptionsTest, LosingEveryOptionResetsOnlyOptionZero) {
    Use(0);
    // Count 0 writes option 0's single pair as count 1 would. With first 0 and count 0, no index
    // falls in the new range, so nothing is placed.
    ArrangeOptions(0, 0);
    EXPECT_DOUBLE_EQ(Options[0].OffsetX, 0);
    EXPECT_DOUBLE_EQ(Options[0].OffsetY, -32);
    for (int i = 1; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(Options[i].OffsetY, Untouched);
        EXPECT_DOUBLE_EQ(Options[i].X, Untouched);
    }
    EXPECT_DOUBLE_EQ(Options[0].X, Untouched);  // no option appeared
}

TEST_F(ArrangeOptionsTest, ArcSpacingOfCodeTwo) {
    const struct {
        int count;
        double spacing;
    } cases[] = {{0, Untouched}, {1, Untouched}, {2, 1.0}, {3, 0.6666666666666666}, {4, 0.5}};
    for (const auto& c : cases) {
        Use(2);
        ArrangeOptions(0, c.count);
        EXPECT_DOUBLE_EQ(Options[0].OffsetX, c.spacing) << c.count;
    }
}

TEST_F(ArrangeOptionsTest, RingDamageBaseOfCodeTwenty) {
    const struct {
        int count;
        double base;
    } cases[] = {{0, 8}, {1, 8}, {2, 16}, {3, 24}, {4, 32}};
    for (const auto& c : cases) {
        Use(20);
        ArrangeOptions(0, c.count);
        EXPECT_DOUBLE_EQ(Options[0].XHistory[0], c.base) << c.count;
        EXPECT_DOUBLE_EQ(Options[1].XHistory[0], Untouched);
    }
}

TEST_F(ArrangeOptionsTest, RingDamageBasesOfCodeTwentyOne) {
    // Row i holds option i's two damage bases. Count 0 still writes row 0, which is why set
    // becomes 1.
    const double bases[4][2] = {{2, 4}, {2, 5}, {3, 6}, {4, 7}};
    for (int count = 0; count <= 4; ++count) {
        Use(21);
        ArrangeOptions(0, count);
        int set = count == 0 ? 1 : count;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "count " << count << " option " << i);
            EXPECT_DOUBLE_EQ(Options[i].XHistory[0], i < set ? bases[i][0] : Untouched);
            EXPECT_DOUBLE_EQ(Options[i].XHistory[1], i < set ? bases[i][1] : Untouched);
        }
    }
}

TEST_F(ArrangeOptionsTest, ACodeOutsideTheNineArrangesNothing) {
    Use(0);
    // Character 0 with weapon 5 gives code 5, which has no formation, so every option keeps its
    // marker.
    Weapon = 5;
    ArrangeOptions(0, 4);
    for (const Option& o : Options) {
        EXPECT_DOUBLE_EQ(o.OffsetX, Untouched);
        EXPECT_DOUBLE_EQ(o.X, Untouched);
    }
}

TEST_F(ArrangeOptionsTest, RunStartArrangesTheStartingOptions) {
    // StartRun arranges the options itself, placing both new options on the player's starting
    // point, which these values show as (192, 384).
    StartRun(0, 0);  // Power 200: two options
    EXPECT_DOUBLE_EQ(Options[0].OffsetX, -32);
    EXPECT_DOUBLE_EQ(Options[1].OffsetX, 32);
    EXPECT_DOUBLE_EQ(Options[0].X, 192);
    EXPECT_DOUBLE_EQ(Options[1].Y, 384);
}

}  // namespace
