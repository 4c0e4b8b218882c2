/*
 * Covers enemy patterns 24 to 28 on stage one's first road: how each moves, when and what it
 * fires, and where it is freed. Every test resets the world through Start with the player at (150,
 * 420), and AimFrom gives the angle a player-aimed bullet leaves at from a point. PlaceEnemy takes
 * a slot, a pattern number, a position and optionally a starting Age, so tests can jump straight
 * to a late phase. Each fan is checked slot by slot with ExpectFanAt against UsedBulletSlots.
 * RandomIndex staying 0 shows where a pattern draws no random numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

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

constexpr double PlayerX = 150;
constexpr double PlayerY = 420;

void Start(int rank) { StartAtRank(rank, PlayerX, PlayerY); }

// atan2 of the offset to the player, y first, gives the angle in radians with Y growing downward.
double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

}  // namespace

// ---- 024 -------------------------------------------------------------------------------

TEST(EnemyPattern024, FallsSlowingThenTurnsBackWithAnAimedFanAtItsRanksAge) {
    // Per-rank tables indexed by rank: the Age of the turn, the spread and speed of the fan, and
    // the fan sizes for each colour.
    const int turnAges[4] = {100, 90, 80, 70};
    const double spreads[4] = {0.52, 0.32, 0.22, 0.18};
    const double speeds[4] = {1.5, 1.8, 2, 2};
    const int redCounts[4] = {5, 7, 9, 11};
    const int orangeCounts[4] = {6, 8, 10, 12};
    for (int rank = 0; rank < 4; ++rank) {
        // IntArg[0] picks red (1) or orange (0); a red fan has one bullet fewer than an orange one
        // at every rank.
        for (int red : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "Rank " << rank << " IntArg[0] " << red);
            Start(rank);
            Enemy& e = PlaceEnemy(0, 24, 100, -10);
            e.Vy = 3;
            e.IntArg[0] = red;
            e.IntArg[1] = 1;  // odd: it fires at every Rank
            RunEnemyFrames(turnAges[rank]);  // Ages 0..turn-1
            EXPECT_TRUE(UsedBulletSlots().empty());
            int n = turnAges[rank];
            // Y grows by 3, 2.97, 2.94 ...: n steps of 3 - 0.03 k.
            EXPECT_NEAR(e.Y, -10 + 3 * n - 0.03 * n * (n - 1) / 2, 1e-9);
            // The turn frame still moves by the old Vy before Vy is set to -3, so Y ends one full
            // step further down.
            double y = e.Y + e.Vy;
            RunEnemyFrames();  // the turn
            EXPECT_NEAR(e.Y, y, 1e-9);
            EXPECT_EQ(e.Vy, -3);
            std::vector<int> slots = UsedBulletSlots();
            int count = red ? redCounts[rank] : orangeCounts[rank];
            ASSERT_EQ(slots.size(), static_cast<size_t>(count));
            ExpectFanAt(slots, 0,
                        {0, 0, red ? 255 : 240, red ? 96 : 140, red ? 32 : 0, 0, 255, count, spreads[rank],
                         speeds[rank], AimFrom(100, e.Y), true, 0, 100, e.Y});
            EXPECT_EQ(RandomIndex, 0);
        }
    }
}

TEST(EnemyPattern024, AtRankZeroAnEvenIndexTurnsBackSilently) {
    for (int index : {0, 2, 7}) {
        Start(0);
        // The placed Age of 100 makes this frame rank 0's turn; at rank 0 the fan of 6 fires only
        // when IntArg[1] is odd.
        Enemy& e = PlaceEnemy(0, 24, 100, 100, 100);
        e.IntArg[1] = index;
        RunEnemyFrames();
        EXPECT_EQ(e.Vy, -3);
        EXPECT_EQ(UsedBulletSlots().size(), index % 2 == 0 ? 0u : 6u) << index;
    }
}

TEST(EnemyPattern024, IsFreedAtYMinus20OrAbove) {
    struct Case {
        double y, vy;
        bool freed;
    } cases[] = {{-17, -3, true}, {-16.9, -3, false}, {-23.5, 4, false}};
    for (const Case& c : cases) {
        Start(1);
        Enemy& e = PlaceEnemy(0, 24, 100, c.y, 5);
        e.Vy = c.vy;
        RunEnemyFrames();
        EXPECT_EQ(e.State, c.freed ? 0 : 1) << c.y;
    }
}

// ---- 025 -------------------------------------------------------------------------------

TEST(EnemyPattern025, WeavesDownTheMiddleAndFiresItsFansByRank) {
    // Sizes and spreads of the aimed red fan that each rank fires at Age 20.
    const int counts[4] = {2, 5, 7, 9};
    const double spreads[4] = {0.68, 0.34, 0.15, 0.12};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        Enemy& e = PlaceEnemy(0, 25, 192, -20);
        e.RealArg[0] = -0.62;
        RunEnemyFrames(20);  // Ages 0..19
        EXPECT_TRUE(UsedBulletSlots().empty());
        RunEnemyFrames();  // Age 20
        // X swings about 192 with an amplitude of 128 and a phase of RealArg[0] plus 0.03 per Age;
        // Y falls 1.5 per frame, so 21 steps have run by Age 20.
        double x = 192 + 128 * std::sin(-0.62 + 20 * 0.03);
        EXPECT_NEAR(e.X, x, 1e-12);
        EXPECT_NEAR(e.Y, -20 + 21 * 1.5, 1e-12);
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(counts[rank]));
        ExpectFanAt(slots, 0,
                    {11, 1, 255, 0, 0, 0, 255, counts[rank], spreads[rank], 1.5, AimFrom(e.X, e.Y), true, 0, e.X,
                     e.Y});
        RunEnemyFrames(40);  // Age 60
        std::vector<int> later = UsedBulletSlots();
        // At Age 60, ranks 0 and 1 add nothing, while ranks 2 and 3 add a fan of 11 or 13 aimed
        // straight down.
        if (rank < 2) {
            EXPECT_EQ(later.size(), slots.size());
            continue;
        }
        int n = rank == 2 ? 11 : 13;
        ASSERT_EQ(later.size(), slots.size() + n);
        // The new fan follows the first one in slot order, so it is checked from the slots after
        // the earlier ones.
        std::vector<int> down(later.begin() + static_cast<long>(slots.size()), later.end());
        ExpectFanAt(down, 0, {10, 2, 255, 0, 255, 0, 255, n, rank == 2 ? 0.32 : 0.25, 2, HalfPi, true, 0, e.X, e.Y});
    }
}

TEST(EnemyPattern025, IsFreedOnceAtY460) {
    Start(0);
    // 458.5 + 1.5 reaches 460 and is freed, while 458.4 stops at 459.9 and stays.
    Enemy& e = PlaceEnemy(0, 25, 192, 458.5, 300);
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
    Start(0);
    Enemy& f = PlaceEnemy(0, 25, 192, 458.4, 300);
    RunEnemyFrames();
    EXPECT_EQ(f.State, 1);
}

// ---- 026, 027 --------------------------------------------------------------------------

TEST(ArcFairies, SwingOnAnArcOfRadius128AboutTheirCentre) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 26, 0, 0);
    // RealArg[0] is the angle in degrees and is stepped by RealArg[1] before use, so 120 - 1.25
    // gives 118.75; RealArg[2] is the centre X and the centre Y is -10.
    e.RealArg[0] = 120;
    e.RealArg[1] = -1.25;
    e.RealArg[2] = 42;
    RunEnemyFrames();
    double d = DegToRad(118.75);
    EXPECT_DOUBLE_EQ(e.X, 42 + 128 * std::cos(d));
    EXPECT_DOUBLE_EQ(e.Y, -10 + 128 * std::sin(d));
}

TEST(ArcFairies, FireFadingSetsOfDelayedThreeWayFansAtTheirAges) {
    struct RankSet {
        int last;
        double speed, slowdown;
    };
    // Per rank: the index of the last fan in a set, the first fan's speed, and the speed lost by
    // each later fan. For example, rank 2 fires fans 0..3 at 2, 1.5, 1 and 0.5.
    const RankSet sets[4] = {{0, 1.3, 0.4}, {2, 2, 0.5}, {3, 2.2, 0.6}, {4, 2.4, 0.5}};
    struct Fairy {
        int pattern;
        int firstAge, secondAge;
    } fairies[] = {{26, 28, 56}, {27, 68, 120}};
    for (const Fairy& f : fairies) {
        for (int rank = 0; rank < 4; ++rank) {
            SCOPED_TRACE(testing::Message() << f.pattern << " Rank " << rank);
            Start(rank);
            Enemy& e = PlaceEnemy(0, f.pattern, 0, 0);
            e.RealArg[0] = 60;
            e.RealArg[1] = 0.5;
            e.RealArg[2] = 192;
            PatternArgInt[0] = 5;  // overwritten before each fan
            RunEnemyFrames(f.firstAge);
            EXPECT_TRUE(UsedBulletSlots().empty());
            for (int volley = 0; volley < 2; ++volley) {
                int age = volley == 0 ? f.firstAge : f.secondAge;
                RunEnemyFrames(age - e.Age);
                RunEnemyFrames();  // the firing Age
                std::vector<int> slots = UsedBulletSlots();
                const RankSet& s = sets[rank];
                // Ranks 0 and 1 fire only their first set, so after the second firing Age the
                // count stays at one set; ranks 2 and 3 add a second set of the same size.
                size_t expected = (volley == 0 || rank >= 2) ? 3u * (s.last + 1) * (volley + 1) : 3u * (s.last + 1);
                ASSERT_EQ(slots.size(), expected) << "volley " << volley;
                if (volley == 1 && rank < 2) continue;
                size_t next = 3u * (s.last + 1) * volley;
                for (int i = 0; i <= s.last; ++i) {
                    // Fan i within a set shifts one colour channel up by 64 i and another down by
                    // 32 i, with a different pair of channels for each pattern.
                    int r = f.pattern == 26 ? 0 : 64 * i;
                    int g = f.pattern == 26 ? 64 * i : 255 - 32 * i;
                    int b = f.pattern == 26 ? 255 - 32 * i : 0;
                    size_t first = next;
                    next = ExpectFanAt(slots, next,
                                       {10, 0, r, g, b, 0, 255, 3, 0.25, s.speed - s.slowdown * i,
                                        AimFrom(e.X, e.Y), true, 2, e.X, e.Y});
                    for (size_t k = first; k < next; ++k) {
                        // Every bullet of every fan carries 0 and 10 in its first two integer
                        // arguments.
                        EXPECT_EQ(Bullets[slots[k]].IntArg[0], 0);
                        EXPECT_EQ(Bullets[slots[k]].IntArg[1], 10);
                    }
                }
            }
        }
    }
}

TEST(ArcFairies, LeaveOverTheTopOrPastTheSides) {
    struct Case {
        int pattern;
        double angle;  // degrees, after the step of 0
        double centre;
        bool freed;
    } cases[] = {
        {26, -4.5, 100, true},    // y = -10 + 128 sin(-4.5 deg) = -20.04
        {26, -4.4, 100, false},   // -19.82
        {27, -30, 100, false},    // 027 is not freed at the top
        {27, 180, 100, true},     // x = -28
        {27, 0, 290, true},       // x = 418
        {26, 180, 100, false},
    };
    // Each case runs one frame from Age 300 with no angle step, so only the placed angle and
    // centre decide the position.
    for (const Case& c : cases) {
        Start(0);
        Enemy& e = PlaceEnemy(0, c.pattern, 0, 0, 300);
        e.RealArg[0] = c.angle;
        e.RealArg[2] = c.centre;
        RunEnemyFrames();
        EXPECT_EQ(e.State, c.freed ? 0 : 1) << c.pattern << " " << c.angle;
    }
}

// ---- 028 -------------------------------------------------------------------------------

TEST(EnemyPattern028, GlidesToAStopAndKeepsAHundredthOfItsHitPointsAtAge100) {
    struct Case {
        int hp, kept;
    } cases[] = {{150000, 1500}, {149000, 1490}, {1500, 15}, {12, 1}, {149901, 1500}};
    for (const Case& c : cases) {
        Start(2);
        Enemy& e = PlaceEnemy(0, 28, 192, -15);
        e.Hp = c.hp;
        e.HpMax = 150000;
        e.RealArg[0] = 3.0;
        RunEnemyFrames(100);  // Ages 0..99
        EXPECT_EQ(e.Hp, c.hp);
        RunEnemyFrames();  // Age 100: the 101st glide, then the cut
        EXPECT_EQ(e.Hp, c.kept) << c.hp;
        EXPECT_EQ(e.HpMax, 150000) << "its maximum is not changed";
        // The glide speed starts at RealArg[0] and is multiplied by 0.95 each frame, so 101 steps
        // cover 3(1 - 0.95^101)/0.05.
        EXPECT_NEAR(e.Y, -15 + 3.0 * (1 - std::pow(0.95, 101)) / 0.05, 1e-9);
        double y = e.Y;
        RunEnemyFrames();
        EXPECT_EQ(e.Y, y) << "still from Age 101";
    }
}

TEST(EnemyPattern028, FiresItsBurstsInTheirWindows) {
    // Blue fans at multiples of 8 in 128..158 and 224..256; orange ones at multiples of 5 in
    // 180..200 and 260..280.
    const int blueAges[] = {128, 136, 144, 152, 224, 232, 240, 248, 256};
    const int orangeAges[] = {180, 185, 190, 195, 200, 260, 265, 270, 275, 280};
    // Blue fans go 1 faster than the rank's base speed and orange fans 2 faster; both fire
    // straight down from (192, 100).
    const int blueCounts[4] = {5, 9, 11, 11};
    const double blueSpreads[4] = {0.3, 0.18, 0.14, 0.14};
    const int orangeCounts[4] = {6, 10, 12, 12};
    const double orangeSpreads[4] = {0.3, 0.14, 0.12, 0.12};
    const double baseSpeeds[4] = {1.3, 1.8, 2, 2};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        // Placing the enemy at Age 101 puts the glide and the hit point cut at Age 100 behind it,
        // so it stays at (192, 100).
        Enemy& e = PlaceEnemy(0, 28, 192, 100, 101);
        e.Hp = 100;
        const size_t total = 0;
        for (int age = 101; age < 430; ++age) {
            RunEnemyFrames();
            bool blue = std::find(std::begin(blueAges), std::end(blueAges), age) != std::end(blueAges);
            bool orange = std::find(std::begin(orangeAges), std::end(orangeAges), age) != std::end(orangeAges);
            std::vector<int> slots = UsedBulletSlots();
            size_t added = slots.size() - total;
            if (blue) {
                ASSERT_EQ(added, static_cast<size_t>(blueCounts[rank])) << age;
                ExpectFanAt(slots, total,
                            {11, 0, 0, 0, 255, 0, 255, blueCounts[rank], blueSpreads[rank], baseSpeeds[rank] + 1,
                             HalfPi, true, 0, 192, 100});
            } else if (orange) {
                ASSERT_EQ(added, static_cast<size_t>(orangeCounts[rank])) << age;
                ExpectFanAt(slots, total,
                            {11, 0, 255, 128, 0, 0, 255, orangeCounts[rank], orangeSpreads[rank],
                             baseSpeeds[rank] + 2, HalfPi, true, 0, 192, 100});
            } else {
                ASSERT_EQ(added, 0u) << age;
            }
            for (int s : slots) Bullets[s].State = 0;  // only this frame's fan counts
        }
        EXPECT_EQ(RandomIndex, 0);
    }
}

TEST(EnemyPattern028, ClimbsAwayFromAge430) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 28, 192, 100, 430);
    RunEnemyFrames();
    // From Age 430 the enemy moves 1 right and 1.5 up each frame.
    EXPECT_EQ(e.X, 193);
    EXPECT_EQ(e.Y, 98.5);
    Start(0);
    // -18.5 - 1.5 = -20 lies at the top bound and is freed.
    Enemy& f = PlaceEnemy(0, 28, 192, -18.5, 500);
    RunEnemyFrames();
    EXPECT_EQ(f.State, 0);
}
