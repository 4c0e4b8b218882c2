/*
 * Drives enemy pattern 29, the stage-one mid-boss, through the behaviour fixture and checks its
 * sway, its easing descent and the two kinds of volley it fires. Each test starts the world at a
 * rank with the player fixed at (250, 400), places the enemy, steps frames with RunEnemyFrames and
 * then reads the bullet pool through UsedBulletSlots. The shared script values in PatternArgInt
 * and PatternArgReal are read by the pattern on each frame, so tests change them between frames to
 * show they are read live. Setting a bullet's State to 0 between frames lets a test count only
 * what the next frame adds.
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

constexpr double PlayerX = 250;
constexpr double PlayerY = 400;

// One colour per sixth of a turn, in the order the tests expect; row j goes with the angle j times
// Pi/3.
const int Hex[6][3] = {{0, 0, 255}, {255, 0, 255}, {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}};

// The mid-boss at (192, 160) on its phase 0, armed, with the script's shared values.
Enemy& StartArmed(int rank, int interval) {
    StartAtRank(rank, PlayerX, PlayerY);
    PatternArgInt[1] = interval;
    // 0.3 is the turn added to the enemy's RealArg[1] after each train, and 2.4 becomes the speed
    // of the train's bullets.
    PatternArgReal[2] = 0.3;
    PatternArgReal[3] = 2.4;
    Enemy& e = PlaceEnemy(3, 29, 242, 160);
    e.Kind = 11;
    e.IntArg[0] = 1;
    e.RealArg[1] = -HalfPi;
    return e;
}

}  // namespace

TEST(EnemyPattern029, SwaysAboutTheMiddleAndEasesToHeight160) {
    StartAtRank(0, PlayerX, PlayerY);
    Enemy& e = PlaceEnemy(3, 29, 192, -30);
    e.RealArg[0] = 0.5;
    // One frame: X uses the phase before its 0.017 step, and Y closes a tenth of the 190 gap to
    // 160.
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 192 + 50 * std::cos(0.5));
    EXPECT_DOUBLE_EQ(e.Y, -30 + 190 / 10.0);
    EXPECT_DOUBLE_EQ(e.RealArg[0], 0.517);
    // Not armed: never fires, whatever the interval.
    PatternArgInt[1] = 1;
    RunEnemyFrames(50);
    EXPECT_TRUE(UsedBulletSlots().empty());
}

TEST(EnemyPattern029, FiresATrainOfFiveTurningHexagonsOnTheLiveInterval) {
    Enemy& e = StartArmed(1, 30);
    RunEnemyFrames();  // Age 0 fires
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 30u);
    // Slots are ordered ring by ring with six colours per ring, so slot i*6+j holds colour j of
    // ring i.
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 6; ++j) {
            SCOPED_TRACE(testing::Message() << "ring " << i << " colour " << j);
            const Bullet& b = Bullets[slots[i * 6 + j]];
            ExpectFanAt(slots, i * 6 + j,
                        {11, 2, Hex[j][0], Hex[j][1], Hex[j][2], 2, 255, 1, 0, 2.4, j * Pi / 3 - HalfPi, false, 24,
                         e.X, e.Y});
            EXPECT_EQ(b.Age, -4 * i) << "ring i starts 4i frames late";
            EXPECT_DOUBLE_EQ(b.RealArg[0], j * Pi / 3 - HalfPi);
        }
    }
    // IntArg[1] counts trains since the last burst, and the hexagon angle has turned by the shared
    // 0.3.
    EXPECT_EQ(e.IntArg[1], 1);
    EXPECT_DOUBLE_EQ(e.RealArg[1], -HalfPi + 0.3);
    // Ages 1 to 29 add nothing, since the interval of 30 has not yet passed.
    RunEnemyFrames(29);
    EXPECT_EQ(UsedBulletSlots().size(), 30u);
    PatternArgReal[3] = 3.0;  // read live
    RunEnemyFrames();         // Age 30
    slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 60u);
    EXPECT_DOUBLE_EQ(Bullets[slots[30]].Speed, 3.0);
    EXPECT_EQ(RandomIndex, 0);
}

TEST(EnemyPattern029, ABurstComesWithEveryFourthOrFifthTrainTurningASixthEachTime) {
    struct Case {
        int rank;
        int every;
        int lo, hi;
        double speed;
    } cases[] = {{0, 4, 0, 0, 1.7}, {1, 4, 0, 0, 2}, {2, 5, -2, 3, 2.3}, {3, 5, -3, 4, 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Enemy& e = StartArmed(c.rank, 1);
        for (int burst = 1; burst <= 2; ++burst) {
            // With an interval of 1 a train fires every frame, so every-1 frames bring the count
            // to just short of a burst; clearing those bullets leaves only the burst frame's
            // output.
            RunEnemyFrames(c.every - 1);
            for (int s : UsedBulletSlots()) Bullets[s].State = 0;
            RunEnemyFrames();
            // The burst is in the first block of slots, the train in the second.
            std::vector<int> slots = UsedBulletSlots();
            int rows = c.hi - c.lo + 1;
            ASSERT_EQ(slots.size(), static_cast<size_t>(30 + 6 * rows));
            EXPECT_LT(slots[6 * rows - 1], BulletGroupSize);
            EXPECT_GE(slots[6 * rows], BulletGroupSize);
            // A burst resets the train counter to 0, while IntArg[2] counts bursts and turns each
            // burst a further sixth.
            EXPECT_EQ(e.IntArg[1], 0);
            EXPECT_EQ(e.IntArg[2], burst);
            double aim = std::atan2(PlayerY - e.Y, PlayerX - e.X);
            for (int i = c.lo; i <= c.hi; ++i) {
                for (int j = 0; j < 6; ++j) {
                    ExpectFanAt(slots, (i - c.lo) * 6 + j,
                                {1, 1, Hex[j][0], Hex[j][1], Hex[j][2], 0, 255, 1, 0, c.speed + 0.3 * i,
                                 aim + ((j + burst) * Pi / 3 + 0.12 * i), true, 0, e.X, e.Y});
                }
            }
            for (int s : UsedBulletSlots()) Bullets[s].State = 0;
        }
    }
}

TEST(EnemyPattern029, AnIntervalOfZeroFiresNothing) {
    // Rank 3 with an interval of 0 fires neither trains nor bursts across 200 frames.
    StartArmed(3, 0);
    RunEnemyFrames(200);
    EXPECT_TRUE(UsedBulletSlots().empty());
}
