/*
 * Checks stage 4 road-B patterns 087, 088 and 089 against the shared values Start fills by rank: a
 * bullet value in PatternArgReal[1], a period in PatternArgInt[2], and fixed values that end up on
 * fired bullets. FiringAges runs an enemy Age by Age and returns the Ages on which bullets
 * appeared, which pins down each pattern's period and its last firing Age. The other tests cover
 * moving by velocity, being freed outside a box, closing on the scene centre in polar coordinates,
 * and fans that change by rank.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "presentation/background.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

constexpr double PlayerX = 250;
constexpr double PlayerY = 420;

// The section's shared values as its script leaves them at Rank r.
void Start(int rank) {
    StartAtRank(rank, PlayerX, PlayerY);
    // SelectByRankReal and SelectByRank take one value for each rank 0 to 5, so Ranks 4 and 5 get
    // 0 here.
    PatternArgReal[1] = SelectByRankReal(2.0, 2.3, 2.6, 3.0, 0, 0);
    PatternArgInt[0] = 100;
    PatternArgInt[1] = 220;
    PatternArgInt[2] = SelectByRank(50, 45, 40, 35, 0, 0);
    PatternArgInt[3] = 80;
    SceneCentreX = 192;
    SceneCentreY = 224;
}

double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

// Also checks after every frame that the enemy is still alive, so a pattern that freed itself
// early fails here instead of just going quiet.
std::vector<int> FiringAges(int pattern, int rank, int lastAge) {
    Start(rank);
    Enemy& e = PlaceEnemy(0, pattern, 192, 224);
    std::vector<int> ages;
    for (int age = 0; age <= lastAge; ++age) {
        size_t before = UsedBulletSlots().size();
        RunEnemyFrames();
        if (UsedBulletSlots().size() > before) ages.push_back(age);
        EXPECT_EQ(e.State, 1);
    }
    return ages;
}

}  // namespace

// 087 fires at Age 0 and every PatternArgInt[2] frames up to Age 80; 088 every twice that.
TEST(EnemyPattern087And088, FireOnTheirPeriodsUpToTheLastFiringAge) {
    // A period of 50 at Rank 0 gives 0 and 50, because 100 is past Age 80. A period of 40 at Rank
    // 2 gives 0, 40 and 80. For 088 the period doubles: 80 at Rank 2 gives 0 and 80, and 70 at
    // Rank 3 gives 0 and 70, because 160 and 140 are past 80.
    EXPECT_EQ(FiringAges(87, 0, 120), (std::vector<int>{0, 50}));
    EXPECT_EQ(FiringAges(87, 2, 120), (std::vector<int>{0, 40, 80}));
    EXPECT_EQ(FiringAges(88, 2, 200), (std::vector<int>{0, 80}));
    EXPECT_EQ(FiringAges(88, 3, 200), (std::vector<int>{0, 70}));
}

TEST(EnemyPattern087, FliesByItsVelocityFiringAnAimedDelayedBlueFanOfFour) {
    Start(1);
    Enemy& e = PlaceEnemy(0, 87, 192, 192);
    // A velocity of 1.9 straight up. cos(-π/2) is not exactly 0 in floating point, so the expected
    // x is computed the same way instead of written as 192.
    e.RealArg[0] = 1.9 * std::cos(-HalfPi);
    e.RealArg[1] = 1.9 * std::sin(-HalfPi);
    RunEnemyFrames();
    double x = 192 + 1.9 * std::cos(-HalfPi), y = 192 - 1.9;
    EXPECT_DOUBLE_EQ(e.X, x);
    EXPECT_DOUBLE_EQ(e.Y, y);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 4u);
    // The fan is checked from the moved position (x, y), not the placement point.
    ExpectFanAt(slots, 0, {10, 0, 0, 0, 255, 0, 255, 4, HalfPi, 2.3, AimFrom(x, y) + Pi / 4, true, 2, x, y});
    // The first bullet carries PatternArgInt[0] and [1] as filled by Start, 100 and 220.
    EXPECT_EQ(Bullets[slots[0]].IntArg[0], 100);
    EXPECT_EQ(Bullets[slots[0]].IntArg[1], 220);
}

TEST(EnemyPattern088, FiresARingOf8To11AtARandomTurn) {
    const int counts[4] = {8, 9, 10, 11};
    const double speeds[4] = {2.0, 2.3, 2.6, 3.0};
    for (int rank = 0; rank < 4; ++rank) {
        Start(rank);
        PlaceEnemy(0, 88, 100, 100);
        RunEnemyFrames();
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(counts[rank]));
        // The spread 2π / count closes the ring evenly. Its start turn is the first draw over
        // 6283, scaled by 0.001.
        ExpectFanAt(slots, 0, {10, 0, 0, 255, 0, 0, 255, counts[rank], 6.2831853071796 / counts[rank],
                               speeds[rank], TaggedReal(1, 6283) * 0.001, true, 2, 100, 100});
    }
}

TEST(EnemyPattern087And088, AreGoneOutsideTheirBoxAndFireNothingThen) {
    struct Case {
        double x, y, vx, vy;
        bool freed;
    } cases[] = {{-29, 100, -0.9, 0, false}, {-29, 100, -1.1, 0, true}, {413, 100, 1.1, 0, true},
                 {100, -29, 0, -1.1, true},  {100, 477, 0, 0.9, false}, {100, 477, 0, 1.1, true}};
    // Each case takes one step. From -29, a step of -0.9 reaches -29.9 and stays, while -1.1
    // reaches -30.1 and is freed. 413 + 1.1 = 414.1 and 477 + 1.1 = 478.1 are freed, while 477.9
    // stays. Going up from -29 by 1.1 is freed. Both patterns share the same box.
    for (int pattern : {87, 88}) {
        for (const Case& c : cases) {
            Start(0);
            Enemy& e = PlaceEnemy(0, pattern, c.x, c.y);
            e.RealArg[0] = c.vx;
            e.RealArg[1] = c.vy;
            RunEnemyFrames();
            EXPECT_EQ(e.State, c.freed ? 0 : 1) << pattern << " " << c.x << "," << c.y;
            EXPECT_EQ(UsedBulletSlots().empty(), c.freed);
        }
    }
}

// ---- 089 -------------------------------------------------------------------------------

// From radius 420 it closes in by 1.9 a frame on the moving centre along its bearing; the
// 222nd call takes the radius to 0 or below and frees it.
TEST(EnemyPattern089, ClosesInOnTheMovingCentreAndIsGoneOnReachingIt) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 89, 0, 0, 1);
    e.RealArg[0] = -0.3;
    e.RealArg[1] = 420;
    // The centre is moved after placing, and the first frame already uses x 150. The position is
    // taken with radius 420, and only then does the radius shrink by 1.9 to 418.1.
    SceneCentreX = 150;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 150 + std::cos(-0.3) * 420);
    EXPECT_DOUBLE_EQ(e.Y, 224 + std::sin(-0.3) * 420);
    EXPECT_DOUBLE_EQ(e.RealArg[1], 418.1);
    // After 221 frames the radius is 420 - 419.9 = 0.1 and it is still alive. The 222nd frame
    // takes it to -1.8 and frees it.
    RunEnemyFrames(220);
    EXPECT_EQ(e.State, 1);
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
}

// Every PatternArgInt[2] + 20 frames of Age, while on the field (edges included), a slow
// yellow fan and a red one, both aimed, by Rank.
TEST(EnemyPattern089, FiresItsTwoFansByRankWhileOnTheField) {
    struct Case {
        int rank;
        int firstCount;
        double firstSpread, firstAngle;
        int secondCount;
        double secondSpread;
    } cases[] = {{0, 1, 0, Pi, 3, 2.0943951023932},
                 {1, 3, 2.0943951023932, Pi, 3, 2.0943951023932},
                 {2, 3, 2.0943951023932, Pi, 5, 1.25663706143592},
                 {3, 5, 1.25663706143592, 0, 5, 1.25663706143592}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Start(c.rank);
        // The period is PatternArgInt[2] + 20: 70 at Rank 0 and 55 at Rank 3. Age 2·period is
        // always a firing Age.
        int period = PatternArgInt[2] + 20;
        Enemy& e = PlaceEnemy(0, 89, 0, 0, 2 * period);
        e.RealArg[0] = Pi;
        e.RealArg[1] = 192;  // x = 0: on the left edge
        RunEnemyFrames();
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(c.firstCount + c.secondCount));
        // Bearing π with radius 192 puts it at x = 0, y = 224, on the left edge, which still
        // counts as on the field.
        double x = 192 + std::cos(Pi) * 192, y = 224 + std::sin(Pi) * 192;
        size_t next = ExpectFanAt(slots, 0, {4, 1, 255, 255, 0, 0, 255, c.firstCount, c.firstSpread, 0.3,
                                             AimFrom(x, y) + c.firstAngle, true, 2, x, y});
        ExpectFanAt(slots, next, {10, 2, 255, 0, 0, 0, 255, c.secondCount, c.secondSpread,
                                  PatternArgReal[1], AimFrom(x, y), true, 2, x, y});
    }
}

TEST(EnemyPattern089, HoldsFireOffTheFieldAndOffItsPeriod) {
    struct Case {
        double bearing, radius;
        int age;
        bool fires;
    } cases[] = {{Pi, 192.001, 70, false}, {Pi, 150, 71, false}, {Pi, 150, 70, true}, {-HalfPi, 224.1, 70, false}};
    // Radius 192.001 puts x at -0.001, just off the left edge. Age 71 misses the period of 70. Age
    // 70 at radius 150 fires. Bearing -π/2 with radius 224.1 puts y at -0.1, off the top.
    for (const Case& c : cases) {
        Start(0);
        Enemy& e = PlaceEnemy(0, 89, 0, 0, c.age);
        e.RealArg[0] = c.bearing;
        e.RealArg[1] = c.radius;
        RunEnemyFrames();
        EXPECT_EQ(UsedBulletSlots().empty(), !c.fires) << c.bearing << " " << c.radius << " " << c.age;
    }
}

namespace {

// Stage 4 is never played at Ranks 4 and 5: 088's ring count is 0 there, so it fires nothing
// (after its draw) and divides by nothing.
TEST(EnemyPattern088, FiresNothingAtRanksFourAndFive) {
    for (int rank : {4, 5}) {
        Start(rank);
        PatternArgInt[2] = 40;
        PlaceEnemy(0, 88, 100, 100);
        RunEnemyFrames();
        EXPECT_TRUE(UsedBulletSlots().empty()) << rank;
    }
}

}  // namespace
