/*
 * Exercises enemy patterns 69 to 72 of the stage 3 road, with the player fixed at (150, 400). Each
 * case starts the world at a rank, places one enemy with chosen arguments and runs it with
 * RunEnemyFrames. It then checks the enemy's position and State and the bullets listed by
 * UsedBulletSlots. Expected aims are built with AimFrom from the same player constants, so they
 * follow any change to them. Loops call Start again for every case before placing the enemy.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// The player's fixed position for every case here; AimFrom measures aims against it.
constexpr double PlayerX = 150;
constexpr double PlayerY = 400;

void Start(int rank) { StartAtRank(rank, PlayerX, PlayerY); }

// Angle in radians from (x, y) toward the player, as atan2 of the y gap then the x gap; from (192,
// -14) it is atan2(414, -42), a little past HalfPi.
double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

}  // namespace

// ---- 069 -------------------------------------------------------------------------------

TEST(EnemyPattern069, FiresAlongItsAngleByRankAndFollowsThePlayersHeight) {
    // Per-rank bullet counts and spreads; ranks 2 and 3 share the same five-bullet fan of Pi / 4.
    const int counts[4] = {1, 3, 5, 5};
    const double spreads[4] = {0, HalfPi, Pi / 4, Pi / 4};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        // One frame before 3300, so the enemy still fires and follows the player instead of
        // sliding out.
        StageFrame = 3299;
        Enemy& e = PlaceEnemy(0, 69, 377, 100, 130);
        e.IntArg[0] = 130;
        e.RealArg[0] = Pi;
        RunEnemyFrames();
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(counts[rank]));
        ExpectFanAt(slots, 0, {2, 0, 210, 16, 230, 2, 255, counts[rank], spreads[rank], 1.2, Pi, true, 0, 377, 100});
        // The enemy moves a hundredth of the way toward the player's height each frame, 100 + 300
        // / 100 = 103, while X stays put.
        EXPECT_DOUBLE_EQ(e.Y, 100 + (PlayerY - 100) / 100);
        EXPECT_DOUBLE_EQ(e.X, 377);
    }
}

TEST(EnemyPattern069, SlidesOutByItsNearerSideFromStageFrame3300) {
    // Each case gives a start X, the X after one frame and whether State drops to 0. X below 192
    // steps 0.5 left and 192 or more steps 0.5 right. The enemy is freed only once it passes
    // beyond -30 or 414; landing exactly on either keeps it.
    struct Case {
        double x;
        double after;
        bool freed;
    } cases[] = {
        {191.9, 191.4, false}, {192, 192.5, false}, {-29.5, -30, false}, {-29.6, -30.1, true},
        {413.5, 414, false},   {413.6, 414.1, true},
    };
    for (const Case& c : cases) {
        Start(0);
        StageFrame = 3300;
        Enemy& e = PlaceEnemy(0, 69, c.x, 100, 1);
        e.IntArg[0] = 150;
        RunEnemyFrames();
        EXPECT_DOUBLE_EQ(e.X, c.after) << c.x;
        EXPECT_DOUBLE_EQ(e.Y, 100) << "no longer follows the player";
        EXPECT_EQ(e.State, c.freed ? 0 : 1) << c.x;
    }
}

// ---- 070 -------------------------------------------------------------------------------

TEST(EnemyPattern070, HoldsFor31FramesShootingFourTimesThenTravels) {
    Start(1);
    Enemy& e = PlaceEnemy(0, 70, -30, 0);
    // RealArg[0] and [1] are the per-frame X and Y steps, IntArg[0] the cycle length and IntArg[1]
    // the switch that lets it fire.
    e.RealArg[0] = 0.8;
    e.RealArg[1] = 0.07;
    e.RealArg[2] = 0.5;
    e.IntArg[0] = 130;
    e.IntArg[1] = 1;
    std::vector<int> shots;
    // Records each age at which the used-slot count grows, that is, each frame that fired.
    for (int age = 0; age <= 130; ++age) {
        size_t before = UsedBulletSlots().size();
        RunEnemyFrames();
        if (UsedBulletSlots().size() > before) shots.push_back(age);
    }
    // Four shots ten frames apart during the hold at ages 0..30, then none until the cycle of 130
    // comes round.
    EXPECT_EQ(shots, (std::vector<int>{0, 10, 20, 30, 130}));
    // Ages 31..129 travel: 99 steps.
    EXPECT_NEAR(e.X, -30 + 99 * 0.8, 1e-9);
    // Y covers the same 99 steps at 0.07 each, about 6.93.
    EXPECT_NEAR(e.Y, 99 * 0.07, 1e-9);
    std::vector<int> slots = UsedBulletSlots();
    ExpectFanAt(slots, 0, {10, 0, 255, 255, 0, 0, 255, 1, 0, 0.5, AimFrom(-30, 0), true, 0, -30, 0});
}

TEST(EnemyPattern070, WithItsSwitchOffOrNoCycleItNeverFires) {
    Start(0);
    // IntArg[1] = 0 turns firing off; it still holds and then travels.
    Enemy& quiet = PlaceEnemy(0, 70, 100, 0);
    quiet.IntArg[0] = 150;
    quiet.IntArg[1] = 0;
    quiet.RealArg[0] = 0.8;
    // IntArg[0] = 0 leaves no cycle: the enemy neither holds nor fires, even with its switch on.
    Enemy& endless = PlaceEnemy(1, 70, 100, 50);
    endless.IntArg[0] = 0;
    endless.IntArg[1] = 1;
    endless.RealArg[0] = 0.5;
    RunEnemyFrames(60);
    EXPECT_TRUE(UsedBulletSlots().empty());
    EXPECT_NEAR(quiet.X, 100 + 29 * 0.8, 1e-9) << "Ages 31..59 travel";
    EXPECT_NEAR(endless.X, 100 + 60 * 0.5, 1e-9) << "without a cycle it never stops";
}

TEST(EnemyPattern070, LeavesByEitherSide) {
    // A still enemy sitting exactly on -30 or 414 stays. One frame at 1.5 carries it from -29 to
    // -30.5 or from 413 to 414.5, past the border, and frees it.
    struct Case {
        double x, vx;
        bool freed;
    } cases[] = {{-30, 0, false}, {-29, -1.5, true}, {414, 0, false}, {413, 1.5, true}};
    for (const Case& c : cases) {
        Start(0);
        // Age 40 is past the 31-frame hold, so the enemy moves on this frame.
        Enemy& e = PlaceEnemy(0, 70, c.x, 50, 40);
        e.IntArg[0] = 150;
        e.RealArg[0] = c.vx;
        RunEnemyFrames();
        EXPECT_EQ(e.State, c.freed ? 0 : 1) << c.x;
    }
}

// ---- 071 -------------------------------------------------------------------------------

TEST(EnemyPattern071, FallsBrakingAndThrowsFansAwayFromThePlayer) {
    // Fans of 1, 2, 3 and 3 bullets by rank.
    const int counts[4] = {1, 2, 3, 3};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        Enemy& e = PlaceEnemy(0, 71, 192, -20);
        e.RealArg[0] = 5.0;
        e.IntArg[0] = 90;
        RunEnemyFrames();
        // Y gains 1 plus the speed in RealArg[0] (-20 + 1 + 5 = -14), and that speed is multiplied
        // by 0.97 each frame.
        EXPECT_DOUBLE_EQ(e.Y, -20 + 1 + 5.0);
        EXPECT_DOUBLE_EQ(e.RealArg[0], 5.0 * 0.97);
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(counts[rank]));
        // The fan leaves from the new position (192, -14) and points half a turn away from the
        // player: AimFrom plus Pi.
        ExpectFanAt(slots, 0, {0, 0, 255, 0, 0, 0, 255, counts[rank], 0.32, 2.0, AimFrom(192, -14) + Pi, true, 51, 192, -14});
    }
}

TEST(EnemyPattern071, ItsLastVolleyIsTheLastMultipleBelowAge418) {
    struct Case {
        // Each interval is paired with the age of its last volley. Interval 85 gives 340 because
        // 425 is too late, and 70 gives 350 because 420 is too late.
        int interval, last;
    } cases[] = {{90, 360}, {85, 340}, {70, 350}, {60, 360}};
    for (const Case& c : cases) {
        Start(0);
        Enemy& e = PlaceEnemy(0, 71, 192, -20000);  // stays on the field for the whole run
        e.IntArg[0] = c.interval;
        int last = -1;
        for (int age = 0; age < 500; ++age) {
            size_t before = UsedBulletSlots().size();
            RunEnemyFrames();
            if (UsedBulletSlots().size() > before) last = age;
            // Freeing every bullet each frame keeps a full pool from hiding a later volley.
            for (int s : UsedBulletSlots()) Bullets[s].State = 0;
        }
        EXPECT_EQ(last, c.last) << c.interval;
    }
    Start(0);
    // Starting half a unit above 478, one frame's fall takes the enemy past that line, and it is
    // freed.
    Enemy& e = PlaceEnemy(0, 71, 192, 477.5, 1);
    e.IntArg[0] = 90;
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0) << "freed below 478";
}

// ---- 072 -------------------------------------------------------------------------------

TEST(EnemyPattern072, ComesDownDriftingThenItsEmitterPointsTurnAndFire) {
    Start(2);
    // PatternArgInt[3] and [4] end up in each bullet's IntArg[0] and [1], checked at the end.
    PatternArgInt[3] = 60;
    PatternArgInt[4] = 90;
    Enemy& e = PlaceEnemy(0, 72, 192, -30);
    // RealArg[0] is the emitter angle, RealArg[1] its turn per frame, IntArg[0] the volley
    // interval and IntArg[1] the colour choice.
    e.RealArg[0] = -HalfPi;
    e.RealArg[1] = 0.02;
    e.IntArg[0] = 28;
    e.IntArg[1] = 1;
    RunEnemyFrames(101);  // Ages 0..100
    // X drifts 50 times RealArg[1] per frame (50 x 0.02 = 1) and Y falls 1.4 per frame, over 101
    // frames.
    EXPECT_NEAR(e.X, 192 + 101 * 50 * 0.02, 1e-9);
    EXPECT_NEAR(e.Y, -30 + 101 * 1.4, 1e-9);
    RunEnemyFrames(59);  // Ages 101..159: nothing
    EXPECT_TRUE(UsedBulletSlots().empty());
    EXPECT_DOUBLE_EQ(e.RealArg[0], -HalfPi);
    // Age 160 is not a multiple of 28; jumping to 168, the next multiple, fires a volley without
    // stepping the frames between.
    e.Age = 168;  // a multiple of 28
    double x = e.X, y = e.Y;
    RunEnemyFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 2u);
    // The two emitter points sit 64 from the enemy along the angle and the angle plus Pi; each
    // fires one bullet aimed at the player from its own point.
    double ax = x + 64 * std::cos(-HalfPi), ay = y + 64 * std::sin(-HalfPi);
    double bx = x + 64 * std::cos(-HalfPi + Pi), by = y + 64 * std::sin(-HalfPi + Pi);
    // Motion 53: a delayed start (8..11) with PatternArgInt[3] and [4].
    ExpectFanAt(slots, 0, {1, 0, 255, 255, 0, 0, 255, 1, 0, 1.2, AimFrom(ax, ay), true, 2, ax, ay});
    ExpectFanAt(slots, 1, {1, 0, 255, 255, 0, 0, 255, 1, 0, 1.2, AimFrom(bx, by), true, 2, bx, by});
    EXPECT_EQ(Bullets[slots[0]].IntArg[0], 60);
    EXPECT_EQ(Bullets[slots[0]].IntArg[1], 90);
    // On the volley frame the angle turns once by RealArg[1].
    EXPECT_DOUBLE_EQ(e.RealArg[0], -HalfPi + 0.02);
    RunEnemyFrames();  // turns also between volleys
    EXPECT_DOUBLE_EQ(e.RealArg[0], -HalfPi + 0.04);
}

TEST(EnemyPattern072, FiresCyanForColourMinusOneAndClimbsAwayFromAge1300) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 72, 100, 100, 1200);
    e.IntArg[0] = 44;
    e.IntArg[1] = -1;
    e.RealArg[1] = -0.02;
    // 1188 is a multiple of 44, so this frame fires.
    e.Age = 1188;  // 27 x 44
    RunEnemyFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(Bullets[slots[0]].Red, 0);
    EXPECT_EQ(Bullets[slots[0]].Green, 255);
    EXPECT_EQ(Bullets[slots[0]].Blue, 255);
    // From age 1201 up to 1299 the enemy neither turns nor moves.
    e.Age = 1201;
    double a = e.RealArg[0];
    RunEnemyFrames(99);  // Ages 1201..1299: nothing
    EXPECT_DOUBLE_EQ(e.RealArg[0], a);
    EXPECT_DOUBLE_EQ(e.X, 100);
    RunEnemyFrames();  // Age 1300
    // At age 1300 it climbs away: X moves 25 times RealArg[1] (25 x -0.02 = -0.5) and Y rises 1.2.
    EXPECT_DOUBLE_EQ(e.X, 100 - 25 * 0.02);
    EXPECT_DOUBLE_EQ(e.Y, 100 - 1.2);
    // One climb from -28.8 lands on -30.0 and the enemy stays; the next reaches -31.2 and frees
    // it.
    e.Y = -28.8;
    RunEnemyFrames();
    EXPECT_EQ(e.State, 1);
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
}
