/*
 * Drives UpdateItems one call per frame over hand-placed items near a fixed player, and checks
 * each item's Mode, position, speeds, Age and State. As these tests use them, Mode 0 is falling,
 * Mode 1 is the collection line's pull and Mode 2 is homing inside the attraction radius. Tests
 * that loop over cases call SetUp again, so earlier frames leave nothing behind.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/input.h"
#include "core/items.h"
#include "core/player.h"
#include "core/save_data.h"
#include "support/world.h"

namespace {

class ItemMotion : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        for (int i = 0; i < InputCount; ++i) KeyBinding[i] = DefaultKeyBinding[i];
        // With Oxygen + Hydrogen = 210, the collection line sits at Y 210. A player at Y 400 is
        // below it, so only the attraction radius can pull items in unless a test moves the
        // player.
        Player.X = 192;
        Player.Y = 400;
        Player.ItemRadius = 48;
        Player.Oxygen = 10;
        Player.Hydrogen = 200;
    }
    static void HoldSlow(bool held) { PadFrames[KeyBinding[InputSlow]] = held ? 1 : 0; }
    // A falling item of the kind at distance d straight above the player.
    static Item& Falling(int slot, int kind, double d) {
        Item& item = Items[slot];
        item.State = 1;
        item.Kind = kind;
        item.Mode = 0;
        item.X = Player.X;
        item.Y = Player.Y - d;
        // Each frame adds 0.1 to this -3.0 until the speed settles just above 1.4, as the
        // fall-speed test traces.
        item.FallSpeed = -3.0;
        return item;
    }
};

TEST_F(ItemMotion, AttractionRadiusWithAndWithoutSlow) {
    // Kind 7: R = 48 + 22 = 70; without Slow 70 x sqrt(0.3) = 38.34...
    struct Case {
        bool slow;
        double d;
        int mode;
    } cases[] = {
        {true, 70.0, 2},  {true, 70.01, 0}, {false, 38.3, 2},
        {false, 38.35, 0}, {false, 70.0, 0},
    };
    // The bounds are inclusive. With Slow, 70.0 is pulled but 70.01 is not. Without Slow, 38.3
    // lies inside 38.34 and 38.35 lies outside.
    for (const Case& c : cases) {
        SetUp();
        HoldSlow(c.slow);
        Falling(0, 7, c.d);
        UpdateItems();
        EXPECT_EQ(Items[0].Mode, c.mode) << c.slow << " " << c.d;
    }
}

TEST_F(ItemMotion, AnAttractedItemHomesAtItsSpeed) {
    HoldSlow(true);
    Item& item = Falling(0, 7, 50);
    UpdateItems();
    EXPECT_EQ(item.Mode, 2);
    EXPECT_DOUBLE_EQ(item.X, 192.0);
    // Straight above the player, the whole step goes into Y: 350 + 5.1 = 355.1 after one frame.
    EXPECT_NEAR(item.Y, 400 - 50 + 5.1, 1e-12);
    EXPECT_EQ(item.Age, 0);  // homing items do not age
}

TEST_F(ItemMotion, CollectionLinePullsEveryFallingItem) {
    // The line is Oxygen + Hydrogen = 210.
    Player.Y = 210;
    Item& far = Falling(0, 0, 0);
    far.X = 20;
    far.Y = 440;
    Item& above = Falling(1, 0, 0);
    above.X = 300;
    above.Y = -5;  // still above the field: left falling
    Item& homing = Falling(2, 0, 0);
    homing.Mode = 2;
    homing.X = 100;
    homing.Y = 100;
    UpdateItems();
    // Equality counts, since the player at 210 is on the line. The far item switches to Mode 1,
    // while the item above the field and the one already homing keep their modes.
    EXPECT_EQ(far.Mode, 1);
    EXPECT_EQ(above.Mode, 0);
    EXPECT_EQ(homing.Mode, 2);
    // Mode 1 moves 8 pixels a frame toward the player.
    double a = std::atan2(210 - 440.0, 192 - 20.0);
    EXPECT_DOUBLE_EQ(far.X, 20 + std::cos(a) * 8.0);
    EXPECT_DOUBLE_EQ(far.Y, 440 + std::sin(a) * 8.0);

    SetUp();
    // One pixel below the line, nothing is pulled.
    Player.Y = 211;
    Item& item = Falling(0, 0, 0);
    item.X = 20;
    item.Y = 440;
    UpdateItems();
    EXPECT_EQ(item.Mode, 0);
}

TEST_F(ItemMotion, RisingPlayerDrawsNothingIn) {
    Player.State = 2;
    Player.StateFrames = 39;
    Player.Y = 100;  // above the line as well
    Item& item = Falling(0, 7, 10);
    // At 39 rising frames the item is neither attracted nor pulled, though it is 10 away and the
    // player is above the line. It only falls and ages. At 40 the test expects Mode 1.
    UpdateItems();
    EXPECT_EQ(item.Mode, 0);
    EXPECT_EQ(item.Age, 1);
    Player.StateFrames = 40;
    UpdateItems();
    EXPECT_EQ(item.Mode, 1);
}

TEST_F(ItemMotion, FallSpeedSettlesJustAboveOnePointFourAfterFortyFourFrames) {
    Item& item = Falling(0, 0, 300);
    item.X = 20;  // out of reach
    item.Y = 0;
    double fall = -3.0;
    for (int frame = 1; frame <= 44; ++frame) {
        UpdateItems();
        fall += 0.1;
    }
    // The test adds 0.1 the same way, so both sums carry the same rounding and compare exactly.
    // The 45th frame leaves the speed unchanged.
    EXPECT_EQ(item.FallSpeed, fall);
    EXPECT_NEAR(item.FallSpeed, 1.4, 1e-9);
    EXPECT_GT(item.FallSpeed, 1.4);
    UpdateItems();
    EXPECT_EQ(item.FallSpeed, fall);
}

TEST_F(ItemMotion, BurstIsDampedForFortyFramesThenStopped) {
    Item& item = Falling(0, 0, 300);
    item.X = 20;
    item.Y = 0;
    item.Vx = 2.0;
    item.Vy = -1.0;
    double x = 20;
    double vx = 2.0;
    for (int frame = 1; frame <= 39; ++frame) {
        UpdateItems();
        x += vx;
        // Each frame the item moves by its burst velocity and then the velocity shrinks by 5%, so
        // after 39 frames vx is 2 x 0.95^39.
        vx *= 0.95;
    }
    EXPECT_DOUBLE_EQ(item.X, x);
    EXPECT_DOUBLE_EQ(item.Vx, vx);
    UpdateItems();  // Age 40
    EXPECT_EQ(item.Vx, 0.0);
    EXPECT_EQ(item.Vy, 0.0);
    // On frame 40 the item still moves by the last velocity before both components are zeroed.
    EXPECT_DOUBLE_EQ(item.X, x + vx);
}

TEST_F(ItemMotion, FallingItemsBelowTheFieldAreFreedHomingOnesNever) {
    Player.Y = 430;
    Player.Oxygen = 0;
    // Zero gauges put the line at 0, so a player at 430 pulls nothing and the item just falls from
    // 479.5.
    Player.Hydrogen = 0;
    Item& item = Falling(0, 0, 0);
    item.X = 20;
    item.Y = 479.5;
    item.FallSpeed = 1.0;
    UpdateItems();
    EXPECT_EQ(item.State, 0);

    Item& homing = Falling(1, 0, 0);
    homing.Mode = 2;
    homing.X = 192;
    homing.Y = 490;
    UpdateItems();
    EXPECT_EQ(homing.State, 1);
}

TEST_F(ItemMotion, AnItemOfAnUnknownKindIsNotAttractedButStillFalls) {
    HoldSlow(true);
    Item& item = Falling(0, 12, 5);
    UpdateItems();
    // Kinds 12 and -3 are not attracted even 5 away with Slow held, yet they age like any falling
    // item.
    EXPECT_EQ(item.Mode, 0);
    EXPECT_EQ(item.Age, 1);
    Item& other = Falling(1, -3, 5);
    UpdateItems();
    EXPECT_EQ(other.Mode, 0);
}

}  // namespace
