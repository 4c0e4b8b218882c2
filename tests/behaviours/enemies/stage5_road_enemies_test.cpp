/*
 * Checks the stage 5 road enemies 099 to 105 and 115: their movement, when they fire, what they
 * fire and when they are freed. Every test places the player at (150, 400) through Start, so
 * AimFrom gives the angle from a point to the player. Ring bullets share the layout that
 * ExpectRingMember checks, and fans are checked through the fixture's ExpectFanAt. RandomIndex
 * counts the draws made, which shows which frames draw and which reuse an earlier value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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
constexpr double PlayerY = 400;

void Start(int rank) { StartAtRank(rank, PlayerX, PlayerY); }

// The angle from (x, y) toward the fixed player, in the atan2 convention of the pattern code.
double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

// A pulsing ring member as the guards throw them.
void ExpectRingMember(const Bullet& b, double cx, double cy, double angle, int period, int moving,
                      double growth, int red, int green, int blue) {
    // Each member starts 48 from the centre, taken from RealArg[3], along its angle. RealArg[4]
    // holds the growth and RealArg[5] starts at 0. Period, moving time and colour are the only
    // values that differ between the throwers.
    EXPECT_EQ(b.Kind, 1);
    EXPECT_EQ(b.State, 2);
    EXPECT_EQ(b.Pattern, 85);
    EXPECT_EQ(b.Red, red);
    EXPECT_EQ(b.Green, green);
    EXPECT_EQ(b.Blue, blue);
    EXPECT_EQ(b.IntArg[0], period);
    EXPECT_EQ(b.IntArg[1], moving);
    EXPECT_DOUBLE_EQ(b.RealArg[0], cx);
    EXPECT_DOUBLE_EQ(b.RealArg[1], cy);
    EXPECT_DOUBLE_EQ(b.RealArg[2], angle);
    EXPECT_EQ(b.RealArg[3], 48);
    EXPECT_EQ(b.RealArg[4], growth);
    EXPECT_EQ(b.RealArg[5], 0);
    EXPECT_DOUBLE_EQ(b.X, cx + std::cos(angle) * 48);
    EXPECT_DOUBLE_EQ(b.Y, cy + std::sin(angle) * 48);
}

}  // namespace

TEST(EnemyPattern099, EasesInToTheCentreArrivingInYAtAge119) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 99, 112, -20);
    e.IntArg[0] = 10;
    e.RealArg[1] = 0.02;
    RunEnemyFrames();
    // X closes one twentieth of the 80 px gap to 192 on the first frame. Y moves by the 244 px gap
    // over 120.
    EXPECT_DOUBLE_EQ(e.X, 112 + 80 / 20.0);
    EXPECT_DOUBLE_EQ(e.Y, -20 + 244 / 120.0);
    // After Ages 0..119, Y sits exactly on 224. No bullets are fired and no draws are made while
    // it moves in.
    RunEnemyFrames(119);
    EXPECT_DOUBLE_EQ(e.Y, 224);
    EXPECT_TRUE(UsedBulletSlots().empty());
    EXPECT_EQ(RandomIndex, 0);
}

TEST(EnemyPattern099, VolleysOfFourRingsEvery120FramesWithAnAlternatingGrowingStep) {
    // The ring size is set per rank by the test through IntArg[0], from 10 at rank 0 to 16 at rank
    // 3.
    const int sizes[4] = {10, 12, 14, 16};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        Enemy& e = PlaceEnemy(0, 99, 192, 224, 120);
        e.IntArg[0] = sizes[rank];
        e.RealArg[1] = 0.02;
        RunEnemyFrames();
        // At a volley the step in RealArg[1] is multiplied by -1.8 before use. The first ring's
        // turn is therefore the draw * 0.001 + 0.02 * -1.8.
        double turn = TaggedReal(1, 6283) * 0.001 + 0.02 * -1.8;
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(sizes[rank]));
        for (int i = 0; i < sizes[rank]; ++i) {
            ExpectRingMember(Bullets[slots[i]], 192, 224, TwoPi / sizes[rank] * i + turn, 60, 40,
                             -2.6, 64, 64, 255);
        }
        RunEnemyFrames(9);
        EXPECT_EQ(UsedBulletSlots().size(), static_cast<size_t>(sizes[rank]));
        RunEnemyFrames();  // Age 130, no new draw
        // The second ring of the volley comes at Age 130. It reuses the turn and adds the same
        // step again, with no new draw.
        EXPECT_EQ(UsedBulletSlots().size(), static_cast<size_t>(2 * sizes[rank]));
        EXPECT_DOUBLE_EQ(e.RealArg[0], turn + 0.02 * -1.8);
        EXPECT_EQ(RandomIndex, 1);
        // The next volley at Age 240 draws again and multiplies the step by -1.8 once more: 0.02 *
        // -1.8 * -1.8 = 0.0648. The sign alternates and the size grows.
        e.Age = 240;
        RunEnemyFrames();
        EXPECT_DOUBLE_EQ(e.RealArg[1], 0.02 * -1.8 * -1.8);
        EXPECT_EQ(RandomIndex, 2);
    }
}

TEST(EnemyPattern099, FromAge1600ItFliesOutLeftSinkingAndNeverFires) {
    Start(3);
    Enemy& e = PlaceEnemy(0, 99, -16, 224, 1680);  // 1680 % 120 == 0
    e.IntArg[0] = 16;
    RunEnemyFrames();
    // Past Age 1600 it moves 3.5 left and 1/6 down a frame. At -19.5 it is still kept, and the
    // next frame frees it.
    EXPECT_DOUBLE_EQ(e.X, -19.5);
    EXPECT_DOUBLE_EQ(e.Y, 224 + 10 / 60.0);
    EXPECT_EQ(e.State, 1);
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
    EXPECT_TRUE(UsedBulletSlots().empty());
}

TEST(EnemyPattern100, SlidesInBrakingAndFiresTwoCrossingFansAtAge30) {
    Start(2);
    PatternArgInt[0] = 0;
    PatternArgInt[1] = 50;
    PatternArgInt[2] = 6;
    PatternArgInt[3] = 5;
    PatternArgReal[1] = 1.45;
    PatternArgReal[2] = 0.35;
    Enemy& e = PlaceEnemy(0, 100, 407, 40);
    // The x speed of -5.5 is applied and then multiplied by 0.96: 407 - 5.5 = 401.5.
    e.RealArg[0] = -5.5;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 401.5);
    EXPECT_DOUBLE_EQ(e.RealArg[0], -5.5 * 0.96);
    RunEnemyFrames(29);
    EXPECT_TRUE(UsedBulletSlots().empty());
    double x = e.X;
    RunEnemyFrames();  // Age 30
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 11u);
    // At the Age 30 frame the measured step equals -5.5 * 0.96^21, within 1e-9.
    double speed = -5.5 * std::pow(0.96, 21);
    EXPECT_NEAR(e.X, x + speed, 1e-9);
    // The first fan uses PatternArgInt[2] of 6, PatternArgReal[2] of 0.35 and PatternArgReal[1] of
    // 1.45. The second uses PatternArgInt[3] of 5, the spread negated and the speed 0.2 lower,
    // which gives the 11 bullets.
    size_t next = ExpectFanAt(slots, 0, {10, 0, 96, 96, 255, 0, 255, 6, 0.35, 1.45,
                                         AimFrom(e.X, 40), true, 2, e.X, 40});
    ExpectFanAt(slots, next, {10, 0, 96, 96, 255, 0, 255, 5, -0.35, 1.25, AimFrom(e.X, 40), true,
                              2, e.X, 40});
    EXPECT_EQ(Bullets[slots[0]].IntArg[1], 50);
    // Gone past x -20 or 404.
    Enemy& out = PlaceEnemy(1, 100, 404, 40, 50);
    out.RealArg[0] = 0.1;
    RunEnemyFrames();
    EXPECT_EQ(out.State, 0);
}

TEST(EnemyPattern101, BurstsOnceWhenItsSpeedFirstReachesZeroByRank) {
    struct Case {
        int rank, flag;
        int bullets;
    } cases[] = {{0, 0, 2}, {1, 0, 3}, {2, 0, 4}, {3, 0, 5}, {5, 0, 4},
                 {0, 1, 3}, {1, 1, 5}, {2, 1, 7}, {3, 1, 9}, {4, 1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rank << " " << c.flag);
        Start(c.rank);
        Enemy& e = PlaceEnemy(0, 101, 200, 100);
        e.IntArg[1] = c.flag;
        e.RealArg[0] = 0.2;
        e.RealArg[1] = 0.1;
        // Y moves by the speed before the deceleration is taken off. The first frame gives 100.2
        // and speed 0.1, and the second gives 100.3 and speed 0, which triggers the burst.
        RunEnemyFrames();  // speed 0.1
        EXPECT_TRUE(UsedBulletSlots().empty());
        RunEnemyFrames();  // speed 0: the burst
        EXPECT_DOUBLE_EQ(e.Y, 100.3);
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(c.bullets));
        double aim = AimFrom(200, 100.3);
        if (c.flag == 0) {
            // The fastest, magenta, only from Rank 2; the last is always (128, 0, 255) at 2.0
            // or the faster ones after it.
            const Bullet& first = Bullets[slots[0]];
            EXPECT_EQ(first.Kind, 1);
            EXPECT_DOUBLE_EQ(first.Angle, aim);
            EXPECT_EQ(first.Red, c.rank == 3 ? 0 : 64);
        } else {
            // Every bullet of the burst lies on the line across the aim 2.5 ahead.
            for (int s : slots) {
                const Bullet& b = Bullets[s];
                EXPECT_EQ(b.Kind, 20);
                // The speed projected on the aim is 2.5 for every bullet.
                EXPECT_NEAR(b.Speed * std::cos(b.Angle - aim), 2.5, 1e-6);
            }
        }
        // Thirty more frames add nothing, so the burst fires only on the first frame the speed
        // reaches zero.
        RunEnemyFrames(30);
        EXPECT_EQ(UsedBulletSlots().size(), static_cast<size_t>(c.bullets));
    }
    // A deceleration of 0 never bursts; above y -20 the enemy is gone.
    Start(3);
    Enemy& e = PlaceEnemy(0, 101, 200, 100);
    // With RealArg[1] left at 0 the speed never falls, so fifty frames fire nothing.
    e.RealArg[0] = 3;
    RunEnemyFrames(50);
    EXPECT_TRUE(UsedBulletSlots().empty());
    Enemy& up = PlaceEnemy(1, 101, 200, -19);
    up.IntArg[0] = 1;
    // Moving up 2 a frame from -19, it passes -20 and is freed.
    up.RealArg[0] = -2;
    RunEnemyFrames();
    EXPECT_EQ(up.State, 0);
}

TEST(CrossingSprinklers, FireAnUpAndADownShotEveryIntervalEachNudgedByItsOwnDraw) {
    struct Case {
        int pattern;
        double startX, dx;
        int red, blue;
        double down, up, sign;
        double gone;
    } cases[] = {
        {102, 300, -5, 128, 255, 1.4207963267949, -1.4207963267949, 1, -20.5},
        {103, 100, 5, 255, 128, 1.7207963267949, -1.7207963267949, -1, 404.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Start(1);
        PatternArgReal[0] = 2.8;
        // Age 40 is a multiple of the 20-frame interval in IntArg[0], so the first frame fires.
        // The x moves by 5 in the pattern's own direction.
        Enemy& e = PlaceEnemy(0, c.pattern, c.startX, 100, 40);
        e.IntArg[0] = 20;
        e.RealArg[0] = 5;
        RunEnemyFrames();
        EXPECT_DOUBLE_EQ(e.X, c.startX + c.dx);
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), 2u);
        // The down shot uses the first draw and the up shot the second, each scaled to at most
        // 0.45 rad and pushed in opposite directions.
        double down = c.down + c.sign * TaggedReal(1, 450) / 1000;
        double up = c.up - c.sign * TaggedReal(2, 450) / 1000;
        ExpectFanAt(slots, 0, {0, 0, c.red, 128, c.blue, 0, 255, 1, 0, 2.8, down, true, 0, e.X, 100});
        ExpectFanAt(slots, 1, {0, 0, c.red, 128, c.blue, 0, 255, 1, 0, 2.8, up, true, 0, e.X, 100});
        // The next 19 frames make no draw, so the pair fires only every interval.
        RunEnemyFrames(19);
        EXPECT_EQ(RandomIndex, 2);
        // Sets x so that one more step lands at -20.5 or 404.5, just past the edge, where it is
        // freed.
        e.X = c.gone - c.dx;
        RunEnemyFrames();
        EXPECT_EQ(e.State, 0);
    }
}

TEST(EnemyPattern104, ThrowsThreeArmsOfEightAndLeavesToTheRight) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 104, 192, 224, 150);
    e.IntArg[0] = 50;
    e.RealArg[0] = 0.4;
    RunEnemyFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 24u);
    for (int a = 0; a < 3; ++a) {
        for (int j = 0; j < 8; ++j) {
            // Arms are 120 degrees apart from RealArg[0]. Each of the eight members trails the one
            // before by 0.1 rad, and all are thrown green with growth -2.8.
            ExpectRingMember(Bullets[slots[a * 8 + j]], 192, 224,
                             a * 2.0943951023932 + 0.4 - j * 0.1, 60, 40, -2.8, 64, 255, 64);
        }
    }
    // After the throw the base angle turns by -0.65.
    EXPECT_DOUBLE_EQ(e.RealArg[0], 0.4 - 0.65);
    e.Age = 1600;
    e.X = 401;
    RunEnemyFrames();
    // Past Age 1600 it moves 3.5 right a frame and is freed once past x 404.
    EXPECT_DOUBLE_EQ(e.X, 404.5);
    EXPECT_EQ(e.State, 0);
}

TEST(EnemyPattern105, ThrowsARingOfRedFastAndYellowSlowMembersAndLeavesAtAge2000) {
    Start(0);
    PatternArgInt[1] = 6;
    Enemy& e = PlaceEnemy(0, 105, 192, 224, 1980);
    // Age 1980 is a multiple of the 60 in IntArg[0], so this frame throws. The count comes from
    // PatternArgInt[1].
    e.IntArg[0] = 60;
    RunEnemyFrames();
    double base = TaggedReal(1, 6283) * 0.001;
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        bool even = i % 2 == 0;
        // Even members are red, move for 40 and grow by -3.2. Odd ones are yellow, move for 80 and
        // grow by -1.6. All share the period of 110 and the single draw as base angle.
        ExpectRingMember(Bullets[slots[i]], 192, 224, TwoPi / 6 * i + base, 110, even ? 40 : 80,
                         even ? -3.2 : -1.6, 255, even ? 64 : 255, even ? 64 : 0);
    }
    // At Age 2000, just past the left edge, it is freed.
    e.Age = 2000;
    e.X = -17;
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
}

TEST(EnemyPattern115, StandsAndFiresOnTheStageClockAndSinksBetween101And229) {
    struct Case {
        int rank, t;
        bool fires, sinks;
    } cases[] = {{0, 230, true, false}, {0, 80, true, false},  {0, 20, false, false},
                 {3, 20, true, false},  {3, 50, true, false},  {0, 100, false, false},
                 {0, 101, false, true}, {0, 229, false, true}, {0, 239, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rank << " " << c.t);
        Start(c.rank);
        StageFrame = 480 + c.t;
        Enemy& e = PlaceEnemy(0, 115, 100, 200);
        RunEnemyFrames();
        EXPECT_DOUBLE_EQ(e.Y, c.sinks ? 200.82 : 200);
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), c.fires ? 1u : 0u);
        if (c.fires) {
            ExpectFanAt(slots, 0, {1, 0, 255, 0, 0, 2, 255, 1, 0, 2.5, AimFrom(100, 200), true, 0,
                                   100, 200});
        }
    }
    Start(0);
    StageFrame = 150;
    // Placed at y 467.5, it is freed on its first frame.
    Enemy& e = PlaceEnemy(0, 115, 100, 467.5);
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
}
