/*
 * Drives enemy patterns 18 to 21 one frame at a time and checks how each moves, when it is freed
 * and the bullet trains or fans it lays. Each test calls Start to reset the world at a rank with
 * the player fixed at (260, 420). It then places an enemy with PlaceEnemy, sets its velocity and
 * arguments, and steps it with RunEnemyFrames. Bullets are read back in slot order through
 * UsedBulletSlots and matched fan by fan with ExpectFanAt, while RandomIndex counts the random
 * draws the pattern used.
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

// The fixed player position; AimFrom uses it so the expected aim angles match the pattern's own
// aim at the player.
constexpr double PlayerX = 260;
constexpr double PlayerY = 420;

void Start(int rank) { StartAtRank(rank, PlayerX, PlayerY); }

// Angle from (x, y) toward the player, in the same atan2 form the pattern is expected to use; e.g.
// AimFrom(192, 30) points down and right toward (260, 420).
double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

// The blend strengths of an eight-fan train, 255 fading to 0.
constexpr int TrainParams[8] = {255, 218, 182, 145, 109, 72, 36, 0};

}  // namespace

TEST(TrainBlend, FadesFrom255ToZeroAlongTheTrain) {
    // Checks every index from 0 to 7, so a change in the fade shows up as the failing index.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(TrainBlendParam(i), TrainParams[i]) << i;
}

// ---- 018 -------------------------------------------------------------------------------

TEST(EnemyPattern018, CrossesByVxAtEveryAgeIncludingNegativeOnes) {
    Start(0);
    // Age -10 at x -20: three frames at Vx 4 move it to -20 + 3 * 4 = -8 even though every age is
    // still negative, and Y is untouched.
    Enemy& e = PlaceEnemy(0, 18, -20, 70, -10);
    e.Vx = 4;
    RunEnemyFrames(3);
    EXPECT_DOUBLE_EQ(e.X, -8);
    EXPECT_DOUBLE_EQ(e.Y, 70);
}

TEST(EnemyPattern018, FiresADownwardTrainAtAge8WithOneDraw) {
    const double speeds[4] = {1.3, 1.6, 2.7, 3.2};
    for (int rank = 0; rank < 4; ++rank) {
        for (int kind : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "Rank " << rank << " Kind " << kind);
            Start(rank);
            // Placed at Age 8 with IntArg[0] set, it fires on this frame; the expected origin x is
            // 104, so the step by Vx comes before the train is laid.
            Enemy& e = PlaceEnemy(0, 18, 100, 70, 8);
            e.Vx = 4;
            e.Kind = kind;
            e.IntArg[0] = 1;
            RunEnemyFrames();
            // The whole train shares one draw: its turn is (TaggedReal(1, 100) - 50) * 0.001, and
            // every fan carries that same value in RealArg[0].
            EXPECT_EQ(RandomIndex, 1);
            double turn = (TaggedReal(1, 100) - 50) * 0.001;
            std::vector<int> slots = UsedBulletSlots();
            // Eight fans of one bullet each; Kind 1 and Kind 2 swap two colour channels, and the
            // speed comes from speeds[rank].
            ASSERT_EQ(slots.size(), 8u);
            for (int i = 0; i < 8; ++i) {
                SCOPED_TRACE(i);
                ExpectFanAt(slots, i,
                            {10, 0, 0, kind == 1 ? 0 : 255, kind == 1 ? 255 : 0, 2, TrainParams[i], 1, 0,
                             speeds[rank], HalfPi, false, 15, 104, 70});
                const Bullet& b = Bullets[slots[i]];
                EXPECT_EQ(b.Age, -2 * i) << "fan i starts 2i frames late";
                EXPECT_DOUBLE_EQ(b.RealArg[0], turn);
            }
        }
    }
}

TEST(EnemyPattern018, WithoutItsFlagItNeverFiresNorDraws) {
    Start(3);
    // IntArg[0] is left unset here, and twenty frames give no bullet and no draw.
    Enemy& e = PlaceEnemy(0, 18, 100, 70);
    e.Vx = 4;
    RunEnemyFrames(20);
    EXPECT_TRUE(UsedBulletSlots().empty());
    EXPECT_EQ(RandomIndex, 0);
}

TEST(EnemyPattern018, LeavesTheSidesOnlyFromAge8) {
    struct Case {
        int age;
        double x;
        bool freed;
    } cases[] = {
        {7, 500, false}, {8, 500, true}, {8, 404, false}, {8, 404.5, true}, {8, -20, false}, {8, -20.5, true},
    };
    for (const Case& c : cases) {
        Start(0);
        PlaceEnemy(0, 18, c.x, 70, c.age);
        RunEnemyFrames();
        // State 0 means freed and 1 still active.
        EXPECT_EQ(Enemies[0].State, c.freed ? 0 : 1) << c.age << " " << c.x;
    }
}

// ---- 019 -------------------------------------------------------------------------------

TEST(EnemyPattern019, FiresOneAimedTrainTheFirstTimeItIsAtOrRightOfMidField) {
    // Per rank: bullets per fan, their spread and their speed; each train is eight fans, so Rank 3
    // lays 8 * 7 = 56 bullets.
    const int counts[4] = {1, 1, 5, 7};
    const double spreads[4] = {0.25, 0.2, 0.14, 0.1};
    const double speeds[4] = {1.5, 1.9, 4, 5};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        PatternArgReal[0] = 7;  // overwritten with 0 for the train
        // Age 20 meets the age gate on the same frame it crosses 192, so the origin is (192, 30).
        Enemy& e = PlaceEnemy(0, 19, 188, 30, 20);
        e.Vx = 4;  // reaches 192 in this call
        RunEnemyFrames();
        // IntArg[1] records that the train is spent, so the second RunEnemyFrames below must add
        // nothing.
        EXPECT_EQ(e.IntArg[1], 1);
        std::vector<int> slots = UsedBulletSlots();
        int n = counts[rank];
        ASSERT_EQ(slots.size(), static_cast<size_t>(8 * n));
        size_t next = 0;
        for (int i = 0; i < 8; ++i) {
            size_t first = next;
            // ExpectFanAt returns the index after the fan it checked, so next walks forward n
            // slots per fan.
            next = ExpectFanAt(slots, next,
                               {10, 0, 255, 0, 0, 2, TrainParams[i], n, spreads[rank], speeds[rank],
                                AimFrom(192, 30), false, 15, 192, 30});
            for (size_t k = first; k < next; ++k) {
                // Fan i waits i frames before it moves.
                EXPECT_EQ(Bullets[slots[k]].Age, -i);
                EXPECT_EQ(Bullets[slots[k]].RealArg[0], 0);
            }
        }
        RunEnemyFrames();
        EXPECT_EQ(UsedBulletSlots().size(), static_cast<size_t>(8 * n)) << "only once";
        // No draws: this train is purely aimed.
        EXPECT_EQ(RandomIndex, 0);
    }
}

TEST(EnemyPattern019, HoldsItsFireBeforeAge20AndWhileLeftOfMidField) {
    Start(3);
    // Right of 192 but only Age 19, so the age gate holds the fire.
    PlaceEnemy(0, 19, 250, 30, 19);
    RunEnemyFrames();
    EXPECT_TRUE(UsedBulletSlots().empty());
    // Spawned left of 192 and moving left: never.
    Start(3);
    // Starting at 150 and moving by -4, it never reaches 192 in forty frames.
    Enemy& e = PlaceEnemy(0, 19, 150, 30);
    e.Vx = -4;
    RunEnemyFrames(40);
    EXPECT_TRUE(UsedBulletSlots().empty());
}

// ---- 020 -------------------------------------------------------------------------------

TEST(EnemyPattern020, FiresALongTrainAtAge30FromTheFairiesItsRankAllows) {
    const double speeds[4] = {1.5, 1.9, 3, 3.8};
    const int lasts[4] = {4, 8, 18, 28};
    for (int rank = 0; rank < 4; ++rank) {
        for (int kind = 0; kind <= 4; ++kind) {
            SCOPED_TRACE(testing::Message() << "Rank " << rank << " Kind " << kind);
            Start(rank);
            Enemy& e = PlaceEnemy(0, 20, 200, 100, 30);
            e.Kind = kind;
            e.Vx = -3;
            RunEnemyFrames();
            // Which kinds fire: Rank 3 lets all through, lower ranks only Kind <= rank + 1; e.g.
            // Rank 0 fires Kinds 0 and 1 and holds 2 to 4.
            bool fires = rank == 3 || kind <= rank + 1;
            std::vector<int> slots = UsedBulletSlots();
            if (!fires) {
                EXPECT_TRUE(slots.empty());
                EXPECT_EQ(RandomIndex, 0) << "the draw comes only with the train";
                continue;
            }
            EXPECT_EQ(RandomIndex, 1);
            // lasts[rank] + 1 single bullets, e.g. five at Rank 0 and 29 at Rank 3, each one frame
            // later than the one before.
            ASSERT_EQ(slots.size(), static_cast<size_t>(lasts[rank] + 1));
            // The enemy moves by Vx -3 first, so both the aim and the origin are taken from x 197.
            double aim = AimFrom(197, 100);
            for (int i = 0; i <= lasts[rank]; ++i) {
                ExpectFanAt(slots, i, {15, 0, 255, 32, 255, 2, 255, 1, 0, speeds[rank], aim, false, 16, 197, 100});
                const Bullet& b = Bullets[slots[i]];
                EXPECT_EQ(b.Age, -i);
                // Draw 1 of the tagged table gives RandInt(1) = 0: the train turns by pi.
                EXPECT_EQ(b.RealArg[0], Pi);
                // RealArg[1] keeps the aim itself, beside the turn in RealArg[0].
                EXPECT_DOUBLE_EQ(b.RealArg[1], aim);
            }
        }
    }
}

TEST(EnemyPattern020, ADrawOfOneLeavesTheTrainUnturned) {
    Start(0);
    RandomTable[1] = 9999;  // RandInt(1) = 1
    Enemy& e = PlaceEnemy(0, 20, 200, 100, 30);
    e.Vx = 3;
    RunEnemyFrames();
    std::vector<int> slots = UsedBulletSlots();
    // Rank 0 again gives lasts[0] + 1 = 5 bullets.
    ASSERT_EQ(slots.size(), 5u);
    for (int s : slots) EXPECT_EQ(Bullets[s].RealArg[0], 0);
}

TEST(EnemyPattern020, LeavesTheSidesOnlyFromAge20) {
    struct Case {
        int age;
        double x;
        bool freed;
    } cases[] = {{19, 600, false}, {20, 600, true}, {20, 404, false}, {20, -20.5, true}};
    for (const Case& c : cases) {
        Start(0);
        PlaceEnemy(0, 20, c.x, 100, c.age);
        RunEnemyFrames();
        EXPECT_EQ(Enemies[0].State, c.freed ? 0 : 1) << c.age << " " << c.x;
    }
}

// ---- 021 -------------------------------------------------------------------------------

TEST(EnemyPattern021, SinksToY120ThenRisesAwayFromAge900) {
    Start(0);
    PatternArgInt[0] = 1000;  // no shot in the window tested
    Enemy& e = PlaceEnemy(0, 21, 192, -30);
    // The first frame from y -30 closes a twentieth of the gap to 120: y = -30 + 150 / 20 = -22.5,
    // and x stays 192.
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.Y, -30 + (120 - -30) / 20.0);
    EXPECT_DOUBLE_EQ(e.X, 192);
    Start(0);
    PatternArgInt[0] = 1000;
    // From Age 900 the target is -40 instead: 120 + (-160 / 20) = 112.
    Enemy& f = PlaceEnemy(0, 21, 192, 120, 900);
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(f.Y, 120 + (-40 - 120) / 20.0);
    // Freed once above -30 (strictly).
    Start(0);
    Enemy& g = PlaceEnemy(0, 21, 192, -29.5, 950);
    RunEnemyFrames();  // -29.5 + (-10.5 / 20) = -30.025
    EXPECT_EQ(g.State, 0);
    Start(0);
    Enemy& h = PlaceEnemy(0, 21, 192, -29, 950);
    RunEnemyFrames();  // -29.55
    EXPECT_EQ(h.State, 1);
}

TEST(EnemyPattern021, FiresOnTheScriptsIntervalBetweenAges31And899ByRank) {
    const int counts[4] = {5, 7, 15, 19};
    const double spreads[4] = {0.31, 0.25, 0.11, 0.08};
    const double speeds[4] = {1.1, 1.4, 2, 2.2};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        // An interval of 15 from the script argument; the bullets copy PatternArgReal[0] and [1]
        // into their own RealArg.
        PatternArgInt[0] = 15;
        PatternArgReal[0] = 3.0;  // the script's speed change, taken as it stands
        PatternArgReal[1] = 0.92;
        PlaceEnemy(0, 21, 192, 120, 30);
        RunEnemyFrames();  // Age 30 is a multiple but still the entry
        EXPECT_TRUE(UsedBulletSlots().empty());
        // Of Ages 31 to 45 only 45 is a multiple of 15, so exactly one fan appears.
        RunEnemyFrames(15);  // 31..45
        std::vector<int> slots = UsedBulletSlots();
        // Fan size, spread and speed follow the rank tables, and the fan is aimed at the player
        // from (192, 120).
        ASSERT_EQ(slots.size(), static_cast<size_t>(counts[rank]));
        ExpectFanAt(slots, 0,
                    {10, 0, 0, 0, 255, 0, 255, counts[rank], spreads[rank], speeds[rank],
                     AimFrom(192, 120), true, 1, 192, 120});
        for (int s : slots) {
            EXPECT_EQ(Bullets[s].RealArg[0], 3.0);
            EXPECT_EQ(Bullets[s].RealArg[1], 0.92);
        }
        // These volleys take no draws.
        EXPECT_EQ(RandomIndex, 0);
    }
}

TEST(EnemyPattern021, NeverFiresFromAge900NorOnAZeroInterval) {
    Start(3);
    PatternArgInt[0] = 10;
    // Age 900 starts the rise, which never fires, even on a multiple of the interval.
    PlaceEnemy(0, 21, 192, 120, 900);
    RunEnemyFrames();
    EXPECT_TRUE(UsedBulletSlots().empty());
    Start(3);
    // Interval 0: a hundred frames from Age 31 lay nothing.
    PatternArgInt[0] = 0;
    PlaceEnemy(0, 21, 192, 120, 31);
    RunEnemyFrames(100);
    EXPECT_TRUE(UsedBulletSlots().empty());
}
