/*
 * Checks the stage 4 mid-boss patterns 085 and 086. Each test places the boss through PlaceBoss,
 * sets its IntArg and RealArg inputs, runs enemy frames, and then reads back the boss's position,
 * its turned angles, the bullets in used slots and the live effects. Pattern 085 follows the scene
 * centre. When armed it also lays a 52-bullet frame and, from Rank 1, two fans. Pattern 086 steps
 * through a charge, a ring and a restart, keyed on Age. Every test calls StartAtRank first, so
 * rank and player position are fixed before anything is placed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/effects.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "presentation/background.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// The player stands here in every test, so aimed values and the 086 ring centre are worked out
// from this point.
constexpr double PlayerX = 120;
constexpr double PlayerY = 380;

// Puts the enemy in slot 3, sets its Kind to 15 and records slot 3 in BossState.BossSlot, so the
// boss state and the placed enemy agree before any frame runs.
Enemy& PlaceBoss(int pattern, double x, double y, int age) {
    Enemy& e = PlaceEnemy(3, pattern, x, y, age);
    e.Kind = 15;
    BossState.BossSlot = 3;
    return e;
}

}  // namespace

// ---- 085 -------------------------------------------------------------------------------

TEST(EnemyPattern085, UnarmedItOnlyRidesTheSceneCentre) {
    StartAtRank(3, PlayerX, PlayerY);
    SceneCentreX = 210;
    SceneCentreY = 190;
    Enemy& e = PlaceBoss(85, 0, 0, 0);
    // Unlike the armed test, IntArg[0] is not set to 1 here. The results show no bullets and no
    // turn: RealArg[0] keeps its 0.5.
    e.IntArg[1] = e.IntArg[2] = 1;
    e.RealArg[0] = 0.5;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 210);
    EXPECT_DOUBLE_EQ(e.Y, 190);
    EXPECT_TRUE(UsedBulletSlots().empty());
    EXPECT_DOUBLE_EQ(e.RealArg[0], 0.5);
}

// Armed at Age 0: the frame of 52 bullets carried with the scene (two grey columns, then the
// bottom and top rows coloured by their sideways drift), and from Rank 1 the black and the
// white five-way fans; the fan angles turn apart by 0.015 and 0.016 at every Rank.
TEST(EnemyPattern085, FiresTheFrameOf52AndFromRank1TwoTurningFans) {
    // The dy of each grey column in slot order: 0, then steps of 0.25 alternating down and up, out
    // to ±1.25, eleven values per column.
    const double column[11] = {0, 0.25, -0.25, 0.5, -0.5, 0.75, -0.75, 1.0, -1.0, 1.25, -1.25};
    for (int rank : {0, 2}) {
        SCOPED_TRACE(rank);
        StartAtRank(rank, PlayerX, PlayerY);
        SceneCentreX = 180;
        SceneCentreY = 240;
        Enemy& e = PlaceBoss(85, 0, 0, 0);
        e.IntArg[0] = 1;
        e.IntArg[1] = 14;
        e.IntArg[2] = 20;
        e.RealArg[0] = e.RealArg[1] = -HalfPi;
        RunEnemyFrames();
        std::vector<int> slots = UsedBulletSlots();
        // Rank 0 gives only the frame. Rank 2 adds two five-bullet fans, so 52 + 5 + 5 = 62.
        ASSERT_EQ(slots.size(), rank == 0 ? 52u : 62u);
        for (int k = 0; k < 52; ++k) {
            const Bullet& b = Bullets[slots[k]];
            SCOPED_TRACE(k);
            EXPECT_LT(slots[k], 1000);
            EXPECT_EQ(b.Kind, 1);
            EXPECT_EQ(b.State, 2);
            EXPECT_EQ(b.Pattern, 71);
            EXPECT_DOUBLE_EQ(b.X, 180);
            EXPECT_DOUBLE_EQ(b.Y, 240);
            double dx, dy;
            // Slots 0..10 are the left column (dx -2) and 11..21 the right column (dx 2). Slots
            // 22..36 have dy 1.25, with dx falling by 0.25 from 1.75 to -1.75 (k = 29 gives 0).
            // Slots 37..51 mirror them with dy -1.25 and dx rising.
            if (k < 22) {
                dx = k < 11 ? -2.0 : 2.0;
                dy = column[k % 11];
            } else if (k < 37) {
                dx = 1.75 - 0.25 * (k - 22);
                dy = 1.25;
            } else {
                dx = -1.75 + 0.25 * (k - 37);
                dy = -1.25;
            }
            EXPECT_DOUBLE_EQ(b.RealArg[0], dx);
            EXPECT_DOUBLE_EQ(b.RealArg[1], dy);
            // The columns are grey 128. In the rows, dx alone picks the colour: red when dx <=
            // -0.75, green between -0.75 and 0.75, blue when dx >= 0.75. So k = 22 (dx 1.75) is
            // blue and k = 27 (dx 0.5) is green.
            int red = k < 22 ? 128 : dx <= -0.75 ? 255 : 0;
            int green = k < 22 ? 128 : (dx > -0.75 && dx < 0.75) ? 255 : 0;
            int blue = k < 22 ? 128 : dx >= 0.75 ? 255 : 0;
            EXPECT_EQ(b.Red, red);
            EXPECT_EQ(b.Green, green);
            EXPECT_EQ(b.Blue, blue);
        }
        if (rank > 0) {
            // ExpectFanAt returns the slot index just after the fan it checked, so the second fan
            // is checked from where the first ends. The two fans differ only in their colour
            // fields and in one real field, 1.2 against 1.6.
            size_t next = ExpectFanAt(slots, 52, {0, 2, 0, 0, 0, 0, 255, 5, 1.25663706143592, 1.2, -HalfPi, true, 0, 180, 240});
            ExpectFanAt(slots, next, {0, 2, 200, 200, 200, 0, 255, 5, 1.25663706143592, 1.6, -HalfPi, true, 0, 180, 240});
        }
        EXPECT_DOUBLE_EQ(e.RealArg[0], -HalfPi - 0.015);
        EXPECT_DOUBLE_EQ(e.RealArg[1], -HalfPi + 0.016);
    }
}

// ---- 086 -------------------------------------------------------------------------------

TEST(EnemyPattern086, PutsTheChargeOnThePlayerAtAge40) {
    StartAtRank(0, PlayerX, PlayerY);
    // Starting at (100, 50) with RealArg target (192, 90), one frame covers a twentieth of the
    // gap: x moves by 92 / 20 = 4.6 and y by 40 / 20 = 2.
    Enemy& e = PlaceBoss(86, 100, 50, 40);
    e.RealArg[0] = 192;
    e.RealArg[1] = 90;
    e.IntArg[0] = 220;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 100 + 92 / 20.0);
    EXPECT_DOUBLE_EQ(e.Y, 50 + 40 / 20.0);
    EXPECT_EQ(e.Pose, 3);
    // Only effects in State 1 are counted. Exactly one must exist, and it must sit on the player.
    int found = 0;
    for (const Effect& fx : Effects) {
        if (fx.State != 1) continue;
        ++found;
        EXPECT_EQ(fx.Type, 13);
        EXPECT_DOUBLE_EQ(fx.X, PlayerX);
        EXPECT_DOUBLE_EQ(fx.Y, PlayerY);
    }
    EXPECT_EQ(found, 1);
}

// At Age 80 nine bullets on a circle of 224 about the player, red, green, blue in turn, each
// 0.698... apart from one random turn, closing on that point.
TEST(EnemyPattern086, StandsNineBulletsOnACircleAboutThePlayerAtAge80) {
    StartAtRank(2, PlayerX, PlayerY);
    Enemy& e = PlaceBoss(86, 192, 90, 80);
    e.RealArg[0] = 192;
    e.RealArg[1] = 90;
    e.RealArg[2] = -0.018;
    e.IntArg[0] = 160;
    RunEnemyFrames();
    // RandomIndex 1 shows the ring spends exactly one draw, and that draw gives the starting turn
    // a.
    EXPECT_EQ(RandomIndex, 1);
    double a = TaggedReal(1, 6283) * 0.001;
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        const Bullet& b = Bullets[slots[i]];
        // The bullets sit 2π/9 apart from the drawn turn, so nine of them close the circle. For
        // example, i = 3 lands at a + 2π/3 and is red again.
        double theta = i * 0.6981317007977333 + a;
        EXPECT_LT(slots[i], 1000);
        EXPECT_EQ(b.Kind, 2);
        EXPECT_EQ(b.BlendMode, 2);
        EXPECT_EQ(b.Pattern, 72);
        EXPECT_EQ(b.CancelProof, 1);
        EXPECT_EQ(b.Red, i % 3 == 0 ? 255 : 0);
        EXPECT_EQ(b.Green, i % 3 == 1 ? 255 : 0);
        EXPECT_EQ(b.Blue, i % 3 == 2 ? 255 : 0);
        // IntArg[0] steps by 100 per bullet: 0 for the first bullet, 800 for the ninth.
        EXPECT_EQ(b.IntArg[0], i * 100);
        EXPECT_EQ(b.IntArg[1], b.Red);
        EXPECT_EQ(b.IntArg[3], b.Blue);
        EXPECT_DOUBLE_EQ(b.RealArg[2], theta);
        EXPECT_DOUBLE_EQ(b.RealArg[3], 224);
        EXPECT_DOUBLE_EQ(b.RealArg[4], -0.018);
        EXPECT_DOUBLE_EQ(b.RealArg[5], theta);
        EXPECT_DOUBLE_EQ(b.X, PlayerX + std::cos(theta) * 224);
        EXPECT_DOUBLE_EQ(b.Y, PlayerY + std::sin(theta) * 224);
    }
}

// The cycle ends at Age IntArg[0]: a new point over the player at a random height 80..120,
// the ring's turn reversed, the Age back to the cycle's start. The three Age tests form one
// chain, so a cycle of 40 never ends.
TEST(EnemyPattern086, EndsItsCycleWithANewPointAndAReversedTurn) {
    StartAtRank(1, PlayerX, PlayerY);
    // Age 190 equals IntArg[0], so this frame is the one that ends the cycle.
    Enemy& e = PlaceBoss(86, 192, 90, 190);
    e.RealArg[0] = 192;
    e.RealArg[1] = 90;
    e.RealArg[2] = -0.017;
    e.IntArg[0] = 190;
    RunEnemyFrames();
    EXPECT_EQ(e.Age, 1);
    EXPECT_DOUBLE_EQ(e.RealArg[0], PlayerX);
    EXPECT_DOUBLE_EQ(e.RealArg[1], 80 + TaggedReal(1, 400) * 0.1);
    EXPECT_DOUBLE_EQ(e.RealArg[2], 0.017);
    // A second frame with the cycle length set to 40 at Age 40. Here Age only counts on to 41
    // instead of restarting at 1.
    e.IntArg[0] = 40;
    e.Age = 40;
    RunEnemyFrames();
    EXPECT_EQ(e.Age, 41);
}
