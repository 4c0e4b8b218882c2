/*
 * Covers enemy patterns 30 to 34 on stage one's second road: two fairies that cross the field, a
 * sinking thrower and two large fairies that lay rings of bullets for other bullet patterns to
 * move. Start resets the world with the player at (300, 420), and FreeAllBullets zeroes every used
 * slot so that the next frame's count shows only new bullets. Patterns 33 and 34 each draw one
 * random number per ring. TaggedReal, given the draw number, predicts each ring's angular offset.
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

constexpr double PlayerX = 300;
constexpr double PlayerY = 420;

void Start(int rank) { StartAtRank(rank, PlayerX, PlayerY); }

double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

// Frames between volleys of pattern 30 at each rank.
constexpr int CrossingIntervals[4] = {60, 38, 30, 20};

void FreeAllBullets() {
    for (int s : UsedBulletSlots()) Bullets[s].State = 0;
}

}  // namespace

// ---- 030, 031 --------------------------------------------------------------------------

TEST(EnemyPattern030, AcceleratesRightFiringTurningAimedRingsOnItsRanksInterval) {
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        Enemy& e = PlaceEnemy(0, 30, 20, 94);
        e.RealArg[0] = 0.01;  // slow, so that it stays on the field
        e.RealArg[1] = 0.2;
        int n = rank + 1;
        double turn = 0.2;
        for (int volley = 0; volley < 3; ++volley) {
            // The first volley comes on the first frame and then one comes per interval; the aim
            // turns from RealArg[1]'s 0.2 by a further 0.3 each volley.
            RunEnemyFrames(volley == 0 ? 1 : CrossingIntervals[rank]);
            std::vector<int> slots = UsedBulletSlots();
            ASSERT_EQ(slots.size(), static_cast<size_t>(n)) << volley;
            ExpectFanAt(slots, 0,
                        {1, 0, 255, 0, 0, 0, 255, n, TwoPi / n, 2, AimFrom(e.X, e.Y) + turn, true, 0, e.X, e.Y});
            turn += 0.3;
            FreeAllBullets();
        }
        // One frame short of the next interval, nothing more is fired.
        RunEnemyFrames(CrossingIntervals[rank] - 1);
        EXPECT_TRUE(UsedBulletSlots().empty());
    }
}

TEST(EnemyPattern031, AcceleratesLeftFiringLinesOfRisingSpeed) {
    // Bullet i of a line goes at speed times (0.4 i + 0.4). For example, rank 3 gives 1.44, 2.88,
    // 4.32 and 5.76.
    const int lasts[4] = {1, 2, 3, 3};
    const double speeds[4] = {2.4, 2.8, 3.2, 3.6};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        Enemy& e = PlaceEnemy(0, 31, 300, 10);
        e.RealArg[0] = -0.01;
        e.RealArg[1] = 0.5;
        RunEnemyFrames();
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(lasts[rank] + 1));
        for (int i = 0; i <= lasts[rank]; ++i) {
            ExpectFanAt(slots, i,
                        {1, 0, 0, 0, 255, 0, 255, 1, 0, speeds[rank] * (0.4 * i + 0.4), AimFrom(e.X, e.Y) + 0.5,
                         true, 0, e.X, e.Y});
        }
        // After firing, the turn becomes 0.2 and the step becomes -0.04, while X has moved by the
        // old step of -0.01.
        EXPECT_DOUBLE_EQ(e.RealArg[1], 0.2);
        EXPECT_DOUBLE_EQ(e.RealArg[0], -0.04);
        EXPECT_DOUBLE_EQ(e.X, 299.99);
    }
}

TEST(CrossingFairies, FireOnlyOverTheFieldAndLeaveByTheirOwnSide) {
    // Pattern 30 moves right and fires only while X after the step is below 384, and is freed past
    // 414. Pattern 31 moves left, fires only while X is above 0, and is freed below -30.
    struct Case {
        int pattern;
        double x, step;
        bool fires, freed;
    } cases[] = {
        {30, 383, 0.5, true, false},   // 383.5: still left of 384
        {30, 383.5, 0.5, false, false},  // 384
        {30, 414, 0, false, false},    // on the bound
        {30, 414, 0.5, false, true},
        {31, 0.5, -0.5, false, false},  // 0: not right of 0
        {31, 1, -0.5, true, false},
        {31, -30, 0, false, false},
        {31, -30, -0.5, false, true},
    };
    for (const Case& c : cases) {
        Start(3);
        Enemy& e = PlaceEnemy(0, c.pattern, c.x, 100);
        e.RealArg[0] = c.step;
        RunEnemyFrames();
        EXPECT_EQ(!UsedBulletSlots().empty(), c.fires) << c.pattern << " " << c.x;
        EXPECT_EQ(e.State, c.freed ? 0 : 1) << c.pattern << " " << c.x;
    }
}

// ---- 032 -------------------------------------------------------------------------------

TEST(EnemyPattern032, SinksAndThrowsATurningTriangleBetweenAges61And447) {
    // Per-rank throw interval and bullet speed; throws come on multiples of the interval from Age
    // 61 to 447.
    const int intervals[4] = {95, 54, 38, 26};
    const double speeds[4] = {1, 1.7, 2.1, 2.3};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        Enemy& e = PlaceEnemy(0, 32, 90, -20);
        e.RealArg[0] = 0;  // sinking by 1 only, it stays on the field for the whole test
        e.RealArg[1] = 0.1;
        int throws = 0;
        for (int age = 0; age < 460; ++age) {
            RunEnemyFrames();
            std::vector<int> slots = UsedBulletSlots();
            bool due = age > 60 && age < 448 && age % intervals[rank] == 0;
            ASSERT_EQ(slots.size(), due ? 3u : 0u) << age;
            if (due) {
                ++throws;
                // The turn of this call is added after the throw.
                ExpectFanAt(slots, 0,
                            {11, 0, 0, 255, 0, 0, 255, 3, TwoPi / 3, speeds[rank], 0.1 + 0.5 * age, true, 0, e.X,
                             e.Y});
            }
            FreeAllBullets();
        }
        // Counts the multiples in 61..447. For example, rank 0 gives 447/95 - 60/95 = 4, at Ages
        // 95, 190, 285 and 380.
        EXPECT_EQ(throws, (447 / intervals[rank]) - (60 / intervals[rank]));
        // Sinking 1 a frame for 460 frames from -20 ends at 440.
        EXPECT_DOUBLE_EQ(e.Y, 440);
    }
}

TEST(EnemyPattern032, SinksFastAtFirstSlowingBy0965) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 32, 90, -20);
    e.RealArg[0] = 8;
    RunEnemyFrames(30);
    // Each frame the enemy sinks 1 plus a speed that starts at RealArg[0] and is multiplied by
    // 0.965, so 30 frames add 8(1 - 0.965^30)/0.035 on top of 30.
    EXPECT_NEAR(e.Y, -20 + 30 + 8 * (1 - std::pow(0.965, 30)) / 0.035, 1e-9);
}

TEST(EnemyPattern032, IsFreedOnlyBelowY478) {
    Start(0);
    // 477 + 1 = 478 is not yet past the bound; 479 on the next frame is.
    Enemy& e = PlaceEnemy(0, 32, 90, 477, 500);
    RunEnemyFrames();  // 478
    EXPECT_EQ(e.State, 1);
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
}

// ---- 033 -------------------------------------------------------------------------------

TEST(EnemyPattern033, WeakensAtAge90AndLaysRingsOfCyanTurnersWithOneDrawEach) {
    struct Case {
        int rank;
        int interval;
        int n;
        double relaunch;
    } cases[] = {{0, 30, 16, 1.2}, {1, 15, 24, 1.7}, {2, 15, 32, 2}, {3, 15, 40, 2.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Start(c.rank);
        Enemy& e = PlaceEnemy(0, 33, 192, 100, 90);
        e.Hp = 169900;
        e.HpMax = 170000;
        RunEnemyFrames();
        // At Age 90 both the hit points and their maximum drop to a hundredth of Hp, so 169900
        // becomes 1699 regardless of the 170000 maximum.
        EXPECT_EQ(e.HpMax, 1699);
        EXPECT_EQ(e.Hp, 1699);
        double aim = AimFrom(192, 100);
        int volley = 0;
        for (int age = 90; age <= 200; ++age) {
            if (age > 90) RunEnemyFrames();
            std::vector<int> slots = UsedBulletSlots();
            bool due = age <= 195 && age % c.interval == 0;
            if (!due) {
                ASSERT_TRUE(slots.empty()) << age;
                continue;
            }
            ASSERT_EQ(slots.size(), static_cast<size_t>(c.n)) << age;
            EXPECT_EQ(RandomIndex, volley + 1);
            // Each ring makes one random draw, and TaggedReal with that draw's number gives the
            // offset added to every angle in the ring.
            double g = TaggedReal(volley + 1, 392.699081698725) / 1000;
            for (int i = 0; i < c.n; ++i) {
                const Bullet& b = Bullets[slots[i]];
                EXPECT_EQ(b.Kind, 9);
                EXPECT_EQ(b.Red, 0);
                EXPECT_EQ(b.Green, 255);
                EXPECT_EQ(b.Blue, 255);
                EXPECT_EQ(b.BlendMode, 2);
                EXPECT_EQ(b.State, 2);
                EXPECT_EQ(b.Pattern, 26);
                EXPECT_EQ(b.Age, 0);
                EXPECT_DOUBLE_EQ(b.X, 192);
                EXPECT_DOUBLE_EQ(b.Y, 100);
                // Each ring's base direction is the aim at the player, turned a further quarter
                // turn per ring.
                EXPECT_NEAR(b.RealArg[0], aim + volley * HalfPi, 1e-12);
                EXPECT_EQ(b.RealArg[1], 5);
                EXPECT_DOUBLE_EQ(b.RealArg[2], TwoPi / c.n * i + g);
                EXPECT_DOUBLE_EQ(b.RealArg[3], c.relaunch);
            }
            ++volley;
            FreeAllBullets();
        }
        // Rank 0 fires at 90, 120, 150 and 180; the other ranks fire at every multiple of 15 from
        // 90 to 195.
        EXPECT_EQ(volley, c.rank == 0 ? 4 : 8);
        EXPECT_EQ(e.Hp, 1699) << "weakened once";
    }
}

// ---- 034 -------------------------------------------------------------------------------

TEST(EnemyPattern034, WeakensOnceAndLaysYellowRingsFromAPointWalkingRoundItsCircle) {
    struct Case {
        int rank;
        int interval;
        int n;
        double walk;
    } cases[] = {{0, 16, 8, 0.67020644}, {1, 8, 10, 0.33510322}, {3, 8, 22, 0.33510322}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Start(c.rank);
        Enemy& e = PlaceEnemy(0, 34, 192, 120, 90);
        e.Hp = 250000;
        e.RealArg[2] = 2.1;
        int volley = 0;
        for (int age = 90; age <= 260; ++age) {
            RunEnemyFrames();
            std::vector<int> slots = UsedBulletSlots();
            bool due = age <= 240 && age % c.interval == 0;
            if (!due) {
                ASSERT_TRUE(slots.empty()) << age;
                continue;
            }
            ASSERT_EQ(slots.size(), static_cast<size_t>(c.n)) << age;
            double f = TaggedReal(volley + 1, 392.699081698725) / 1000;
            // The point starts at HalfPi on a circle of radius 96 centred 96 above the enemy, so
            // the first ring is laid at the enemy itself.
            double point = HalfPi - volley * c.walk;
            for (int i = 0; i < c.n; ++i) {
                const Bullet& b = Bullets[slots[i]];
                EXPECT_EQ(b.Pattern, 27);
                EXPECT_EQ(b.Red, 255);
                EXPECT_EQ(b.Green, 255);
                EXPECT_EQ(b.Blue, 0);
                EXPECT_NEAR(b.X, 192 + 96 * std::cos(point), 1e-9);
                EXPECT_NEAR(b.Y, 120 - 96 + 96 * std::sin(point), 1e-9);
                EXPECT_DOUBLE_EQ(b.RealArg[0], TwoPi / c.n * i + f);
                EXPECT_EQ(b.RealArg[1], 2.1);
            }
            ++volley;
            FreeAllBullets();
        }
        EXPECT_EQ(e.HpMax, 2500);
        EXPECT_EQ(e.Hp, 2500);
        // One draw per ring, so the draw count equals the number of rings.
        EXPECT_EQ(RandomIndex, volley);
    }
}

TEST(LargeRoadFairies, ClimbAwayFromAge300AndNeverFireAgain) {
    for (int pattern : {33, 34}) {
        Start(3);
        Enemy& e = PlaceEnemy(0, pattern, 192, 100, 300);
        // From Age 300 the expected Y adds RealArg[0] and climbs 3, giving 100 + 1 - 3.
        e.RealArg[0] = 1;
        RunEnemyFrames();
        EXPECT_DOUBLE_EQ(e.Y, 100 + 1 - 3) << pattern;
        Start(3);
        Enemy& f = PlaceEnemy(0, pattern, 192, -28, 400);
        RunEnemyFrames();  // -31
        // -28 - 3 = -31 is past the top, so the fairy is freed, and no ring fires at Ages 300 or
        // 400.
        EXPECT_EQ(f.State, 0) << pattern;
        EXPECT_TRUE(UsedBulletSlots().empty());
    }
}

TEST(LargeRoadFairies, AFullPoolLeavesGapsInTheRing) {
    Start(0);
    // Filling both groups of the pool and then freeing slots 100 and 2999 leaves only two places
    // for rank 0's ring of 16.
    for (int s = 0; s < BulletGroupSize; ++s) PlaceBullet(s, 25, 50, 50);
    for (int s = BulletGroupSize; s < BulletPoolSize; ++s) PlaceBullet(s, 25, 50, 50);
    Bullets[100].State = 0;
    Bullets[2999].State = 0;
    Enemy& e = PlaceEnemy(0, 33, 192, 100, 90);
    e.Hp = 10000;
    RunEnemyFrames();
    EXPECT_EQ(Bullets[100].Pattern, 26);
    EXPECT_EQ(Bullets[2999].Pattern, 26);
    EXPECT_EQ(RandomIndex, 1);
    // Slot 100 takes ring bullet 0 and slot 2999 takes bullet 1, at 2Pi/16 plus the offset; the
    // other 14 bullets of the ring are not placed.
    EXPECT_DOUBLE_EQ(Bullets[2999].RealArg[2], TwoPi / 16 + TaggedReal(1, 392.699081698725) / 1000);
}
