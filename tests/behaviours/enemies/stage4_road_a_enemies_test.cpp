/*
 * Checks stage 4 road-A patterns 079 to 084. Start sets rank, player and scene centre, and each
 * test places an enemy at a chosen Age, runs frames, and checks its motion, when it is freed and
 * the bullets it leaves. Firing depends on Age, on periods held in PatternArgInt or the enemy's
 * IntArg, and on rank. Leaving the field, reaching a set Age or reaching a set StageFrame frees
 * the enemy. ExpectViewBullet checks a single bullet, while the fixture's ExpectFanAt checks fans
 * slot by slot.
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

constexpr double PlayerX = 150;
constexpr double PlayerY = 400;

// Fixes rank and player position first, then moves the scene centre, which 079 and 084 follow. The
// default centre is (192, 224).
void Start(int rank, double cx = 192, double cy = 224) {
    StartAtRank(rank, PlayerX, PlayerY);
    SceneCentreX = cx;
    SceneCentreY = cy;
}

// The angle from (x, y) to the player, to compare with the aim each pattern takes from its own
// position after moving.
double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

// A bullet left riding the view: appearing, cancel-proof, on its pattern, with its cancel frame.
void ExpectViewBullet(const Bullet& b, int kind, int red, int green, int blue, int blendMode,
                      int pattern, int cancelFrame, double x, double y) {
    EXPECT_EQ(b.State, 2);
    EXPECT_EQ(b.Kind, kind);
    EXPECT_EQ(b.Red, red);
    EXPECT_EQ(b.Green, green);
    EXPECT_EQ(b.Blue, blue);
    EXPECT_EQ(b.BlendMode, blendMode);
    EXPECT_EQ(b.Pattern, pattern);
    EXPECT_EQ(b.IntArg[1], cancelFrame);
    EXPECT_EQ(b.CancelProof, 1);
    EXPECT_NEAR(b.X, x, 1e-9);
    EXPECT_NEAR(b.Y, y, 1e-9);
}

}  // namespace

// ---- 079 -------------------------------------------------------------------------------

TEST(EnemyPattern079, GlidesToItsPostForFiftyFramesFiringNothing) {
    Start(3);
    // Periods of 1 would fire on every frame, so an empty list after 50 frames shows the glide
    // fires nothing whatever the period.
    PatternArgInt[3] = 1;
    PatternArgInt[4] = 1;
    Enemy& e = PlaceEnemy(0, 79, 192, 224);
    e.RealArg[0] = 40;
    e.RealArg[1] = 150;
    RunEnemyFrames();
    // Each frame covers a twentieth of the gap to RealArg (40, 150): 192 - 7.6 = 184.4 and 224 -
    // 3.7 = 220.3.
    EXPECT_DOUBLE_EQ(e.X, 192 + (40 - 192) / 20.0);
    EXPECT_DOUBLE_EQ(e.Y, 224 + (150 - 224) / 20.0);
    RunEnemyFrames(49);
    EXPECT_TRUE(UsedBulletSlots().empty());
}

// Every PatternArgInt[3] frames a bullet gliding 180 frames to the player; from Rank 1 every
// PatternArgInt[4] an aimed fan in its colour (4/4/5/7, spread 0.5/0.5/0.4/0.35).
TEST(EnemyPattern079, FiresItsGlidingBulletAndFromRank1ItsFanInItsOwnColour) {
    const int counts[4] = {0, 4, 5, 7};
    const double spreads[4] = {0, 0.5, 0.4, 0.35};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        PatternArgInt[3] = 90;
        PatternArgInt[4] = 180;
        PatternArgReal[0] = 2.0;
        PatternArgReal[1] = 0.94;
        // Age 180 is a multiple of both periods, 90 and 180, so the gliding bullet and, from Rank
        // 1, the fan fire on the same frame.
        Enemy& e = PlaceEnemy(0, 79, 40, 150, 180);
        e.IntArg[0] = 0;
        e.IntArg[1] = 0;
        e.IntArg[2] = 255;
        RunEnemyFrames();
        std::vector<int> slots = UsedBulletSlots();
        // One gliding bullet plus the fan: 1, 5, 6 and 8 bullets at Ranks 0 to 3.
        ASSERT_EQ(slots.size(), static_cast<size_t>(1 + counts[rank]));
        const Bullet& b = Bullets[slots[0]];
        EXPECT_LT(slots[0], 1000);
        ExpectViewBullet(b, 2, 0, 0, 255, 2, 68, 2360, 40, 150);
        EXPECT_EQ(b.IntArg[0], 180);
        // The velocity is the gap to the player divided by 180 frames: (150 - 40) / 180 in x and
        // (400 - 150) / 180 in y.
        EXPECT_DOUBLE_EQ(b.RealArg[0], (PlayerX - 40) / 180);
        EXPECT_DOUBLE_EQ(b.RealArg[1], (PlayerY - 150) / 180);
        if (rank > 0) {
            ExpectFanAt(slots, 1, {10, 2, 0, 0, 255, 0, 255, counts[rank], spreads[rank], 1.4,
                                   AimFrom(40, 150), true, 1, 40, 150});
        }
    }
}

TEST(EnemyPattern079, GoesBackToTheCentreFromAge1900AndIsGoneAtAge1990) {
    Start(3, 250, 180);
    PatternArgInt[3] = 10;
    PatternArgInt[4] = 10;
    // At Age 1900 it moves a thirtieth of the gap to the centre (250, 180), reaching 47 and 151.
    // The periods of 10 show the return fires nothing, even though 1900 is a multiple of 10.
    Enemy& e = PlaceEnemy(0, 79, 40, 150, 1900);
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 40 + (250 - 40) / 30.0);
    EXPECT_DOUBLE_EQ(e.Y, 150 + (180 - 150) / 30.0);
    EXPECT_TRUE(UsedBulletSlots().empty());
    // At Age 1989 it is still alive; the next frame, at Age 1990, frees it.
    e.Age = 1989;
    RunEnemyFrames();
    EXPECT_EQ(e.State, 1);
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
}

// ---- 080 -------------------------------------------------------------------------------

TEST(EnemyPattern080, WeavesAlongTheCentreLineAndLeavesAGreenBulletOnAges8PlusThePeriod) {
    Start(0, 200, 224);
    Enemy& e = PlaceEnemy(0, 80, 0, 100, 8);
    e.IntArg[0] = 34;
    e.IntArg[1] = -1;
    // RealArg[0] is the weave phase: X is the centre plus 32·sin(phase), and the phase drops by
    // 0.035 per frame, from 0.5 to 0.465. With IntArg[1] = -1 the Y step is -0.8, taking 100 to
    // 99.2.
    e.RealArg[0] = 0.5;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 200 + 32 * std::sin(0.5));
    EXPECT_DOUBLE_EQ(e.Y, 99.2);
    EXPECT_DOUBLE_EQ(e.RealArg[0], 0.465);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 1u);
    // The cancel frame is Age plus 3250, here 8 + 3250 = 3258.
    ExpectViewBullet(Bullets[slots[0]], 1, 0, 255, 0, 0, 69, 8 + 3250, e.X, 99.2);
    // These 33 frames cover Ages 9 to 41. The firing Ages are 8 plus multiples of 34, so none
    // falls in this range.
    RunEnemyFrames(33);
    EXPECT_EQ(UsedBulletSlots().size(), 1u);
    RunEnemyFrames();  // Age 42 = 34 + 8
    EXPECT_EQ(UsedBulletSlots().size(), 2u);
}

TEST(EnemyPattern080, IsGoneEightyPixelsPastAnEdgeAndFiresNothingThen) {
    struct Case {
        double y;
        int direction;
        bool freed;
    } cases[] = {{527, 1, false}, {527.5, 1, true}, {-79, -1, false}, {-79.5, -1, true}};
    // With a step of 0.8, 527 reaches 527.8 and stays, while 527.5 reaches 528.3 and is freed.
    // Going up, -79 reaches -79.8 and stays, while -79.5 reaches -80.3 and is freed. A freed enemy
    // leaves no bullet, even though Age 8 is a firing Age.
    for (const Case& c : cases) {
        Start(0);
        Enemy& e = PlaceEnemy(0, 80, 0, c.y, 8);
        e.IntArg[0] = 34;
        e.IntArg[1] = c.direction;
        RunEnemyFrames();
        EXPECT_EQ(e.State, c.freed ? 0 : 1) << c.y;
        EXPECT_EQ(UsedBulletSlots().size(), c.freed ? 0u : 1u) << c.y;
    }
}

// ---- 081 -------------------------------------------------------------------------------

// At Age 40 a red and a blue train of 12/12/16/20 bullets, bullet i delayed i frames (Age -i),
// snaking in opposite phase; one RandInt(1) picks the red train's phase.
TEST(EnemyPattern081, FiresTwoSnakingTrainsInOppositePhase) {
    const int lengths[4] = {12, 12, 16, 20};
    const double speeds[4] = {2.7, 2.7, 3.15, 3.6};
    for (int rank = 0; rank < 4; ++rank) {
        for (int pick : {0, 9999}) {
            SCOPED_TRACE(testing::Message() << rank << " " << pick);
            Start(rank);
            RandomTable[1] = pick;  // the first draw reads entry 1
            Enemy& e = PlaceEnemy(0, 81, 100, 300, 40);
            e.RealArg[0] = -1.2;
            RunEnemyFrames();
            // One step of RealArg[0] = -1.2 takes x to 98.8, and y drops by 1.3 to 298.7. The
            // trains aim from this new position.
            EXPECT_DOUBLE_EQ(e.X, 98.8);
            EXPECT_DOUBLE_EQ(e.Y, 298.7);
            EXPECT_EQ(RandomIndex, 1);
            std::vector<int> slots = UsedBulletSlots();
            ASSERT_EQ(slots.size(), static_cast<size_t>(2 * lengths[rank]));
            // Table entry 9999 gives the red train a phase of π/2 and entry 0 gives -π/2. The blue
            // train always starts half a turn (π) from the red.
            double red = pick ? HalfPi : -HalfPi;
            double aim = AimFrom(98.8, 298.7);
            for (int k = 0; k < 2 * lengths[rank]; ++k) {
                const Bullet& b = Bullets[slots[k]];
                bool blue = k >= lengths[rank];
                int i = blue ? k - lengths[rank] : k;
                // Train bullets use slots 1000 and above and stay in State 1, while the view
                // bullets checked elsewhere sit below slot 1000 in State 2.
                EXPECT_GE(slots[k], 1000);
                EXPECT_EQ(b.State, 1);
                EXPECT_EQ(b.Kind, 15);
                EXPECT_EQ(b.Pattern, 70);
                // Bullet i of each train starts at Age -i, so in a 12-bullet train the last bullet
                // (i = 11) starts at -11.
                EXPECT_EQ(b.Age, -i);
                EXPECT_EQ(b.Red, blue ? 8 : 128);
                EXPECT_EQ(b.Blue, blue ? 128 : 8);
                EXPECT_EQ(b.BlendMode, 2);
                EXPECT_DOUBLE_EQ(b.Speed, speeds[rank]);
                EXPECT_DOUBLE_EQ(b.RealArg[1], aim);
                EXPECT_DOUBLE_EQ(b.RealArg[0], blue ? red + Pi : red);
            }
        }
    }
}

TEST(EnemyPattern081, FiresAgainAtAge100FromRank1Only) {
    for (int rank = 0; rank < 2; ++rank) {
        Start(rank);
        PlaceEnemy(0, 81, 100, 300, 100);
        RunEnemyFrames();
        // At Age 100, Rank 0 fires nothing and spends no draw. Rank 1 fires two trains of 12,
        // which is 24 bullets, and spends one draw.
        EXPECT_EQ(UsedBulletSlots().size(), rank == 0 ? 0u : 24u) << rank;
        EXPECT_EQ(RandomIndex, rank == 0 ? 0 : 1);
    }
}

TEST(EnemyPattern081, IsGoneTwentyPixelsOffTheSidesAndFiresNothingThen) {
    struct Case {
        double x, dx;
        bool freed;
    } cases[] = {{-18.5, -1.2, false}, {-19, -1.2, true}, {402.5, 1.2, false}, {403, 1.2, true}};
    // After one step of ±1.2: -18.5 reaches -19.7 and stays, -19 reaches -20.2 and is freed. On
    // the right, 402.5 reaches 403.7 and stays, 403 reaches 404.2 and is freed.
    for (const Case& c : cases) {
        Start(1);
        Enemy& e = PlaceEnemy(0, 81, c.x, 100, 40);
        e.RealArg[0] = c.dx;
        RunEnemyFrames();
        EXPECT_EQ(e.State, c.freed ? 0 : 1) << c.x;
        EXPECT_EQ(UsedBulletSlots().empty(), c.freed) << c.x;
    }
}

// ---- 082 and 083 -----------------------------------------------------------------------

TEST(EnemyPattern082, BurstsOutwardGrowingItsVelocityAndLeavesRedBulletsOnTheView) {
    Start(2);
    Enemy& e = PlaceEnemy(0, 82, 192, 224, 31);
    e.RealArg[0] = 0.4;
    e.RealArg[1] = -0.3;
    e.IntArg[0] = 31;
    // It moves by the old velocity first, to (192.4, 223.7), and only then do both components grow
    // by a factor of 1.005. The red bullet is left at the new position with cancel frame 31 +
    // 4300.
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 192.4);
    EXPECT_DOUBLE_EQ(e.Y, 223.7);
    EXPECT_DOUBLE_EQ(e.RealArg[0], 0.4 * 1.005);
    EXPECT_DOUBLE_EQ(e.RealArg[1], -0.3 * 1.005);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 1u);
    ExpectViewBullet(Bullets[slots[0]], 1, 255, 0, 0, 0, 69, 31 + 4300, 192.4, 223.7);
}

TEST(EnemyPattern083, FliesOutAndFiresOnItsPhaseOfThePeriod) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 83, 192, 224, 0);
    e.RealArg[0] = 1.1;
    e.IntArg[0] = 66;
    e.IntArg[1] = 22;
    std::vector<int> firing;
    // Runs Ages 0 to 139 and records each Age on which the bullet count grows.
    for (int age = 0; age < 140; ++age) {
        size_t before = UsedBulletSlots().size();
        RunEnemyFrames();
        if (UsedBulletSlots().size() > before) firing.push_back(age);
    }
    // Period 66 with phase 22 gives firing Ages 22 and 88. The next one, 154, is past the loop.
    EXPECT_EQ(firing, (std::vector<int>{22, 88}));
    // The first bullet sits where the flier was after 23 moves of 1.1 (Ages 0 to 22): x = 192 +
    // 25.3 = 217.3. Its cancel frame is 22 + 9000.
    ExpectViewBullet(Bullets[UsedBulletSlots()[0]], 0, 0, 0, 255, 0, 69, 22 + 9000, 192 + 23 * 1.1, 224);
}

TEST(RoadAFliers, AreGoneEightyPixelsOffTheField) {
    struct Case {
        int pattern;
        double x, y, vx, vy;
        bool freed;
    } cases[] = {
        {82, -79, 100, -0.9, 0, false}, {82, -79, 100, -1.1, 0, true}, {82, 100, 527, 0, 1.1, true},
        {83, 463, 100, 0.9, 0, false},  {83, 463, 100, 1.1, 0, true},  {83, 100, -79, 0, -1.1, true},
    };
    // For 082, a step of -0.9 from -79 ends at -79.9 and stays, while -1.1 ends at -80.1 and is
    // freed. For 083 on the right, 463.9 stays and 464.1 is freed. The vertical cases end at 528.1
    // or -80.1 and are freed. Fliers that survive leave a bullet this frame; freed ones leave
    // none.
    for (const Case& c : cases) {
        Start(0);
        Enemy& e = PlaceEnemy(0, c.pattern, c.x, c.y, 0);
        e.RealArg[0] = c.vx;
        e.RealArg[1] = c.vy;
        e.IntArg[0] = 1;
        RunEnemyFrames();
        EXPECT_EQ(e.State, c.freed ? 0 : 1) << c.pattern << " " << c.x << "," << c.y;
        EXPECT_EQ(UsedBulletSlots().empty(), c.freed);
    }
}

// ---- 084 -------------------------------------------------------------------------------

TEST(EnemyPattern084, RidesTheCentreSpinningThreeStreamsOnEvenAges) {
    Start(0, 170, 250);
    Enemy& e = PlaceEnemy(0, 84, 0, 0, 10);
    // RealArg[0] is the middle stream's angle. The other two streams sit a third of a turn
    // (2.0943951023932) on either side.
    e.RealArg[0] = 1.0;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 170);
    EXPECT_DOUBLE_EQ(e.Y, 250);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 3u);
    ExpectFanAt(slots, 0, {9, 2, 255, 16, 16, 2, 255, 1, 0, 3.5, 1.0 - 2.0943951023932, false, 0, 170, 250});
    ExpectFanAt(slots, 1, {9, 2, 16, 255, 16, 2, 255, 1, 0, 3.5, 1.0, false, 0, 170, 250});
    ExpectFanAt(slots, 2, {9, 2, 16, 16, 255, 2, 255, 1, 0, 3.5, 1.0 + 2.0943951023932, false, 0, 170, 250});
    // After the streams are fired, an even Age adds 0.032 to the angle, taking 1.0 to 1.032.
    EXPECT_DOUBLE_EQ(e.RealArg[0], 1.032);
    RunEnemyFrames();  // odd Age: nothing, no turn
    EXPECT_EQ(UsedBulletSlots().size(), 3u);
    EXPECT_DOUBLE_EQ(e.RealArg[0], 1.032);
}

TEST(EnemyPattern084, IsGoneAtStageFrame5540) {
    Start(0);
    // StageFrame alone ends it: at 5540 it is freed on its Age-10 frame and fires none of its
    // even-Age streams.
    StageFrame = 5540;
    Enemy& e = PlaceEnemy(0, 84, 0, 0, 10);
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
    EXPECT_TRUE(UsedBulletSlots().empty());
}
