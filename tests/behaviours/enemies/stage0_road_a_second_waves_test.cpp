/*
 * Checks road-wave patterns 007 to 013 with the same fixture, now with the player at (220, 410).
 * Each test places one enemy by pattern number, often with a starting Age, and steps frames. It
 * then checks the enemy's path, when it is freed, how many random draws it took, and the bullets
 * it fired, in slot order. ExpectFanAt returns the slot index just after the fan it checked, so
 * several fans fired in one frame are checked one after another.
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

constexpr double PlayerX = 220;
constexpr double PlayerY = 410;

void Start(int rank) { StartAtRank(rank, PlayerX, PlayerY); }

// Expected aim from a fan's origin to the player.
double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

}  // namespace

// ---- 007 -------------------------------------------------------------------------------

TEST(EnemyPattern007, FallsDriftingByVxAndLeavesAtTheBottomLine) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 7, 192, -20);
    e.Vx = 0.5;
    // 007 falls 1.8 a frame and adds Vx to X: two frames give X = 193 and Y = -16.4.
    RunEnemyFrames(2);
    EXPECT_DOUBLE_EQ(e.X, 193);
    EXPECT_DOUBLE_EQ(e.Y, -20 + 1.8 + 1.8);
    // At least 468 frees it.
    double y = 468 - 1.8;
    // The ASSERT guarantees y + 1.8 is exactly 468, so the first placement tests the bound itself,
    // which frees it; starting 0.5 short keeps it.
    ASSERT_EQ(y + 1.8, 468.0);
    Start(0);
    Enemy& f = PlaceEnemy(0, 7, 192, y);
    RunEnemyFrames();
    EXPECT_EQ(f.State, 0);
    Start(0);
    Enemy& g = PlaceEnemy(0, 7, 192, y - 0.5);
    RunEnemyFrames();
    EXPECT_EQ(g.State, 1);
    EXPECT_EQ(RandomIndex, 0) << "no draw";
}

TEST(EnemyPattern007, FiresAtAge92ASpeedChangeFanAtRanksTwoAndThreeThenAStraightOne) {
    // Ranks 2 and 3 fire a motion-1 fan first, then a straight fan with the same spread and speed;
    // ranks 0 and 1 fire only the straight one. At rank 3 that is 6 + 5 = 11 bullets.
    const int changeCounts[4] = {0, 0, 4, 6};
    const int straightCounts[4] = {2, 4, 3, 5};
    const double spreads[4] = {0.78, 0.52, 0.26, 0.17};
    const double speeds[4] = {1.7, 1.9, 1.9, 2.1};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        PlaceEnemy(0, 7, 100, 150, 92);
        RunEnemyFrames();
        // The enemy falls 1.8 before firing, so both fans start at Y 151.8 and aim from there.
        double y = 150 + 1.8;
        double aim = AimFrom(100, y);
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(changeCounts[rank] + straightCounts[rank]));
        size_t next = 0;
        if (rank >= 2) {
            next = ExpectFanAt(slots, 0,
                               {3, 0, 0, 204, 204, 0, 255, changeCounts[rank], spreads[rank], speeds[rank],
                                aim, true, 1, 100, y});
            for (size_t i = 0; i < next; ++i) {
                // These motion-1 bullets carry decay 0.93, not the 0.95 of the first waves.
                EXPECT_EQ(Bullets[slots[i]].RealArg[0], 2);
                EXPECT_EQ(Bullets[slots[i]].RealArg[1], 0.93);
            }
        }
        ExpectFanAt(slots, next,
                    {3, 0, 0, 204, 204, 0, 255, straightCounts[rank], spreads[rank], speeds[rank], aim,
                     true, 0, 100, y});
    }
}

// ---- 008 and 009 --------------------------------------------------------------------------

TEST(RingDroppers, DriftSidewaysAndSinkEverFaster) {
    for (int pattern : {8, 9}) {
        Start(0);
        Enemy& e = PlaceEnemy(0, pattern, 100, 40);
        e.Vy = -1;
        // Vy is added to Y and then grows by 0.015: Y = 40 - 1 - 0.985 = 38.015 and Vy ends at
        // -0.97. Meanwhile X drifts 0.9 right for 008 and 0.9 left for 009.
        RunEnemyFrames(2);
        double drift = pattern == 8 ? 0.9 : -0.9;
        EXPECT_DOUBLE_EQ(e.X, 100 + 2 * drift);
        EXPECT_DOUBLE_EQ(e.Y, 40 - 1 + (-1 + 0.015));
        EXPECT_DOUBLE_EQ(e.Vy, -1 + 0.015 + 0.015);
    }
}

TEST(RingDroppers, FireDelayedStartRingsAtTheirAgesByRank) {
    struct Row {
        int pattern;
        int earlyAge;
        int colour[3];
        double drift;
    } rows[] = {
        {8, 60, {255, 17, 119}, 0.9},
        {9, 80, {17, 119, 255}, -0.9},
    };
    // Ring size and speed per rank; the spread is a full turn divided by the count, so at rank 0
    // the 9 bullets sit TwoPi / 9 apart.
    const int counts[4] = {9, 13, 31, 39};
    const double speeds[4] = {1.3, 1.6, 2.2, 2.5};
    for (const Row& row : rows) {
        for (int rank = 0; rank < 4; ++rank) {
            for (int age : {60, 80, 170}) {
                SCOPED_TRACE(testing::Message() << "pattern " << row.pattern << " Rank " << rank << " Age " << age);
                Start(rank);
                Enemy& e = PlaceEnemy(0, row.pattern, 150, 100, age);
                RunEnemyFrames();
                // Every rank fires at Age 170; ranks 2 and 3 also fire at Age 60 for 008 or Age 80
                // for 009.
                bool fires = age == 170 || (rank >= 2 && age == row.earlyAge);
                std::vector<int> slots = UsedBulletSlots();
                if (!fires) {
                    EXPECT_TRUE(slots.empty());
                    continue;
                }
                int n = counts[rank];
                // Rings start after this frame's drift, while Y stays at 100 in the firing frame.
                double x = 150 + row.drift;
                ASSERT_EQ(slots.size(), static_cast<size_t>(n));
                ExpectFanAt(slots, 0,
                            {10, 0, row.colour[0], row.colour[1], row.colour[2], 0, 255, n, TwoPi / n,
                             speeds[rank], AimFrom(x, 100), true, 2, x, 100});
                for (int s : slots) {
                    // Every ring bullet carries IntArg values 0 and 120.
                    EXPECT_EQ(Bullets[s].IntArg[0], 0);
                    EXPECT_EQ(Bullets[s].IntArg[1], 120);
                }
                // Firing does not free it.
                EXPECT_EQ(e.State, 1);
            }
        }
    }
}

// ---- 010 -------------------------------------------------------------------------------

TEST(EnemyPattern010, DivesForEightyOneFramesThenClimbsOut) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 10, 100, -20);
    // It dives 3 a frame for Ages 0 to 80, reaching Y = 223, then climbs 3 a frame: two more
    // frames give 217.
    RunEnemyFrames(81);  // Ages 0..80
    EXPECT_DOUBLE_EQ(e.Y, -20 + 81 * 3);
    RunEnemyFrames(2);
    EXPECT_DOUBLE_EQ(e.Y, -20 + 79 * 3);
    // Freed above -20 only (strictly).
    Start(0);
    // From -17, one climb reaches -20 and it stays; the next reaches -23 and it is freed, so only
    // passing -20 frees it.
    Enemy& f = PlaceEnemy(0, 10, 100, -17, 81);
    RunEnemyFrames();
    EXPECT_EQ(f.State, 1);
    RunEnemyFrames();
    EXPECT_EQ(f.State, 0);
}

TEST(EnemyPattern010, DropsOneBulletStraightDownAtAge80OnlyAtRanksTwoAndThree) {
    for (int rank = 0; rank < 4; ++rank) {
        Start(rank);
        PlaceEnemy(0, 10, 100, 200, 80);
        RunEnemyFrames();
        std::vector<int> slots = UsedBulletSlots();
        if (rank < 2) {
            EXPECT_TRUE(slots.empty()) << rank;
            continue;
        }
        ASSERT_EQ(slots.size(), 1u);
        // Ranks 2 and 3 drop a single bullet at angle HalfPi with speed 2 from (100, 203), after
        // the frame's dive of 3.
        ExpectFanAt(slots, 0, {10, 2, 0, 0, 255, 0, 255, 1, 0, 2, HalfPi, false, 0, 100, 203});
    }
}

// ---- 011 and 012 --------------------------------------------------------------------------

TEST(SquarePathFairies, TraceTheirSquareAndLeaveTheWayTheyCame) {
    struct Row {
        int pattern;
        double in, out;
        double startX, leaveX;  // the last X kept and the next one freed
    } rows[] = {
        {11, 2, -3, -30, -33},
        {12, -2, 3, 414, 417},
    };
    // 011 moves 2 right and 012 moves 2 left each frame for Ages 0 to 80. Both then go down 2 a
    // frame for 30 frames (Y 30 to 90), then head back out 3 a frame the way they came.
    for (const Row& r : rows) {
        Start(0);
        Enemy& e = PlaceEnemy(0, r.pattern, 192, 30);
        RunEnemyFrames(81);  // Ages 0..80: sideways
        EXPECT_DOUBLE_EQ(e.X, 192 + 81 * r.in);
        EXPECT_DOUBLE_EQ(e.Y, 30);
        RunEnemyFrames(30);  // 81..110: down
        EXPECT_DOUBLE_EQ(e.X, 192 + 81 * r.in);
        EXPECT_DOUBLE_EQ(e.Y, 90);
        RunEnemyFrames();  // 111: back out
        EXPECT_DOUBLE_EQ(e.X, 192 + 81 * r.in + r.out);
        // On the bound it stays; past it, it is freed.
        Start(0);
        // Starting one step inside startX at Age 111, the first frame lands on startX and keeps
        // it; the second lands on leaveX and frees it.
        Enemy& f = PlaceEnemy(0, r.pattern, r.startX - r.out, 30, 111);
        RunEnemyFrames();
        EXPECT_EQ(f.State, 1);
        RunEnemyFrames();
        EXPECT_DOUBLE_EQ(f.X, r.leaveX);
        EXPECT_EQ(f.State, 0);
    }
}

TEST(SquarePathFairies, FireTrailingSetsOfDelayedFansByRank) {
    struct Row {
        int pattern;
        int colour[3];
        double in;
    } rows[] = {{11, {0, 255, 255}, 2}, {12, {255, 128, 0}, -2}};
    // Count, spread and speed per rank; each entry in a row of delays is one delayed fan, and a
    // straight fan of the same shape follows them.
    const int counts[4] = {1, 1, 5, 7};
    const double spreads[4] = {0.3, 0.25, 0.2, 0.18};
    const double speeds[4] = {1.1, 1.5, 2, 2};
    // The delays of the fans of one set, then a straight fan.
    const std::vector<int> delays[4] = {{15}, {30, 15}, {45, 30, 15}, {45, 30, 15}};
    for (const Row& row : rows) {
        for (int rank = 0; rank < 4; ++rank) {
            for (int age : {30, 110}) {
                SCOPED_TRACE(testing::Message() << "pattern " << row.pattern << " Rank " << rank << " Age " << age);
                Start(rank);
                PlaceEnemy(0, row.pattern, 192, 100, age);
                RunEnemyFrames();
                std::vector<int> slots = UsedBulletSlots();
                // At Age 30 only ranks 2 and 3 fire; at Age 110 every rank does.
                if (age == 30 && rank < 2) {
                    EXPECT_TRUE(slots.empty());
                    continue;
                }
                // From where it is after this frame's step: sideways at 30, down at 110.
                double x = age == 30 ? 192 + row.in : 192;
                double y = age == 110 ? 102 : 100;
                int n = counts[rank];
                // At rank 2 this is 5 bullets times three delayed fans plus the straight one, 20
                // in all.
                ASSERT_EQ(slots.size(), static_cast<size_t>(n) * (delays[rank].size() + 1));
                size_t next = 0;
                ExpectedFan fan{0, 1, row.colour[0], row.colour[1], row.colour[2], 0, 255, n,
                                spreads[rank], speeds[rank], AimFrom(x, y), false, 2, x, y};
                for (int delay : delays[rank]) {
                    size_t first = next;
                    next = ExpectFanAt(slots, next, fan);
                    for (size_t i = first; i < next; ++i) {
                        EXPECT_EQ(Bullets[slots[i]].IntArg[0], 0);
                        // IntArg[1] holds its fan's delay, in the order 45, 30, 15 where present.
                        EXPECT_EQ(Bullets[slots[i]].IntArg[1], delay);
                    }
                }
                // The closing fan matches the delayed ones except for motion code 0.
                fan.motion = 0;
                ExpectFanAt(slots, next, fan);
            }
        }
    }
}

// ---- 013 -------------------------------------------------------------------------------

TEST(EnemyPattern013, SpraysFixedPairsOnItsIntervalByRank) {
    // Firing interval per rank; it fires when Age is a multiple of the interval, and Age 0 counts.
    const int intervals[4] = {29, 25, 13, 8};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        Enemy& e = PlaceEnemy(0, 13, 192, 300);
        e.Vy = -2;
        RunEnemyFrames();  // Age 0: every interval divides 0
        std::vector<int> slots = UsedBulletSlots();
        // Speed rises 0.4 per rank: 1.5 at rank 0, 2.7 at rank 3.
        double s = 1.5 + 0.4 * rank;
        struct Pair {
            int r, g, b;
            double spread, angle;
        } pairs[] = {
            {204, 204, 0, HalfPi, -HalfPi},
            {0, 204, 204, HalfPi, HalfPi},
            {204, 0, 204, Pi, HalfPi},
            {34, 34, 255, Pi, 0},
        };
        // Ranks 0 and 1 use the first 2 or 3 rows of pairs and ranks 2 and 3 use all four; every
        // pair starts at Y 298, after Vy -2 is added.
        int pairCount = rank == 0 ? 2 : rank == 1 ? 3 : 4;
        ASSERT_EQ(slots.size(), static_cast<size_t>(2 * pairCount));
        size_t next = 0;
        for (int p = 0; p < pairCount; ++p) {
            next = ExpectFanAt(slots, next,
                               {0, 0, pairs[p].r, pairs[p].g, pairs[p].b, 0, 255, 2, pairs[p].spread, s,
                                pairs[p].angle, true, 0, 192, 298});
        }
        // Nothing until the next multiple of the interval.
        for (Bullet& b : Bullets) b.State = 0;
        // With every slot cleared, Ages 1 to interval - 1 must fire nothing, and the next Age
        // fires the same set again.
        RunEnemyFrames(intervals[rank] - 1);
        EXPECT_TRUE(UsedBulletSlots().empty());
        RunEnemyFrames();
        EXPECT_EQ(UsedBulletSlots().size(), static_cast<size_t>(2 * pairCount));
        EXPECT_EQ(RandomIndex, 0) << "no draw";
    }
}

TEST(EnemyPattern013, FiresOnlyAboveY454AndLeavesOnlyBelow480) {
    Start(3);
    // It fires only while Y after the step is below 454: landing on 454 holds fire, while 453.5
    // fires all 8 bullets of rank 3.
    Enemy& e = PlaceEnemy(0, 13, 192, 456);
    e.Vy = -2;  // 454: not above the line
    RunEnemyFrames();
    EXPECT_TRUE(UsedBulletSlots().empty());
    Start(3);
    Enemy& f = PlaceEnemy(0, 13, 192, 455.5);
    f.Vy = -2;  // 453.5
    RunEnemyFrames();
    EXPECT_EQ(UsedBulletSlots().size(), 8u);
    // Leaving: only past the bottom, strictly; the top never frees it.
    struct Case {
        double y, vy;
        bool freed;
    } cases[] = {{478, 2, false}, {478.5, 2, true}, {-500, -2, false}};
    // 478 + 2 = 480 keeps it and 480.5 frees it; -502 at the top keeps it.
    for (const Case& c : cases) {
        Start(0);
        Enemy& g = PlaceEnemy(0, 13, 192, c.y, 1);
        g.Vy = c.vy;
        RunEnemyFrames();
        EXPECT_EQ(g.State, c.freed ? 0 : 1) << c.y;
    }
}
