/*
 * Tests the movement, firing and freeing rules of enemy patterns 060 to 067 by driving one enemy
 * at a time through the shared test world. Each test calls Start to reset the world at a rank with
 * the player fixed at (260, 420). It then fills PatternArgInt/PatternArgReal and the enemy's own
 * IntArg/RealArg, steps frames with RunEnemyFrames, and checks position, State, argument updates
 * and the bullets that appear. ExpectFanAt compares a group of bullet slots against an expected
 * tuple, so angles and speeds are recomputed here from the same inputs. The fifth PlaceEnemy
 * argument sets the starting Age; it defaults to 0.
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

constexpr double PlayerX = 260;
constexpr double PlayerY = 420;
// One fifth of a full turn (2π/5), expected wherever a five-bullet ring or fan appears.
constexpr double FifthTurn = 1.2566370614359201;

// Every test calls this first, so the player sits at (PlayerX, PlayerY) and aimed angles can be
// predicted.
void Start(int rank) { StartAtRank(rank, PlayerX, PlayerY); }

// Angle in radians from (x, y) towards the player; for example AimFrom(40, 102) is atan2(318,
// 220).
double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

}  // namespace

// ---- 060 -------------------------------------------------------------------------------

TEST(EnemyPattern060, CrossesAndFiresASettlingStarOnTheSharedInterval) {
    // One frame moves the enemy by (RealArg[0], RealArg[1]) and fires at Age 0. The 3-shot fan is
    // spread 2π/3, moves at PatternArgReal[2], starts at RealArg[2] and copies
    // PatternArgReal[0..1] into each bullet.
    Start(0);
    PatternArgInt[0] = 38;
    PatternArgReal[0] = 5.0;
    PatternArgReal[1] = 0.9;
    PatternArgReal[2] = 1.4;
    Enemy& e = PlaceEnemy(0, 60, -30, 80);
    e.RealArg[0] = 1.3;
    e.RealArg[1] = -0.07;
    e.RealArg[2] = 0.2;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, -30 + 1.3);
    EXPECT_DOUBLE_EQ(e.Y, 80 - 0.07);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 3u);
    ExpectFanAt(slots, 0, {3, 0, 255, 0, 255, 0, 255, 3, 2.0943951023932, 1.4, 0.2, true, 1, e.X, e.Y});
    for (int s : slots) {
        EXPECT_EQ(Bullets[s].RealArg[0], 5.0);
        EXPECT_EQ(Bullets[s].RealArg[1], 0.9);
    }
    // After each volley the start angle advances by 0.35, so 0.2 becomes 0.55.
    EXPECT_DOUBLE_EQ(e.RealArg[2], 0.55);
    RunEnemyFrames(37);
    // PatternArgInt[0] = 38 is the interval, so after Ages 1..37 no new bullets appear and Age 38
    // adds the second volley.
    EXPECT_EQ(UsedBulletSlots().size(), 3u) << "next volley at Age 38";
    RunEnemyFrames();
    EXPECT_EQ(UsedBulletSlots().size(), 6u);
    // No random numbers are drawn by this pattern.
    EXPECT_EQ(RandomIndex, 0);
}

TEST(EnemyPattern060, LeavesByEitherSideBeyond30) {
    struct Case {
        double x, vx;
        bool freed;
    } cases[] = {{-29, -1, false}, {-29, -1.5, true}, {413, 1, false}, {413, 1.5, true}};
    for (const Case& c : cases) {
        Start(0);
        Enemy& e = PlaceEnemy(0, 60, c.x, 80, 1);
        e.RealArg[0] = c.vx;
        RunEnemyFrames();
        EXPECT_EQ(e.State, c.freed ? 0 : 1) << c.x << " " << c.vx;
    }
}

// PatternArgInt[0] is left as Start leaves it, so 50 frames must produce no bullets.
TEST(EnemyPattern060, AnIntervalOfZeroFiresNothing) {
    Start(3);
    PlaceEnemy(0, 60, 100, 80);
    RunEnemyFrames(50);
    EXPECT_TRUE(UsedBulletSlots().empty());
}

// ---- 061 -------------------------------------------------------------------------------

TEST(EnemyPattern061, LoopsAboutACentreThatFollowsThePlayerAndComesDown) {
    Start(2);
    // The centre is (RealArg[0], RealArg[1]) and the angle is RealArg[2]. The radius is
    // 128·sin(RealArg[3]), so X and Y come from the values before this frame's updates.
    Enemy& e = PlaceEnemy(0, 61, 0, 0);
    e.RealArg[0] = 192;
    e.RealArg[1] = -160;
    e.RealArg[2] = 2.0943951023932;
    e.RealArg[3] = 0.5;
    e.IntArg[0] = 80;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 192 + 128 * std::cos(2.0943951023932) * std::sin(0.5));
    EXPECT_DOUBLE_EQ(e.Y, -160 + 128 * std::sin(2.0943951023932) * std::sin(0.5));
    // The centre X moves 1/60 of its gap towards the player: 192 + 68/60.
    double centre = 192 + (PlayerX - 192) / 60;
    EXPECT_DOUBLE_EQ(e.RealArg[0], centre);
    // The angle step uses the updated centre: 384 minus the remaining gap of about 66.87, times
    // 0.0001, is about 0.0317. RealArg[3] grows by 0.009.
    EXPECT_DOUBLE_EQ(e.RealArg[2], 2.0943951023932 + (384 - std::fabs(centre - PlayerX)) * 0.0001);
    EXPECT_DOUBLE_EQ(e.RealArg[3], 0.509);
    // Before stage frame 3600 the centre Y rises by 2 per frame, from -160 to -158.
    EXPECT_DOUBLE_EQ(e.RealArg[1], -158);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 1u);
    ExpectFanAt(slots, 0, {2, 0, 210, 16, 230, 2, 255, 1, 0, 1.2, HalfPi, true, 0, e.X, e.Y});
}

TEST(EnemyPattern061, HoldsItsCentreAt60AndRisesAwayFromStageFrame3600) {
    struct Case {
        int stageFrame;
        double centreY;
        double after;
        bool freed;
    } cases[] = {
        {3599, 59, 61, false}, {3599, 60, 60, false}, {3600, 60, 58, false},
        {3600, -168, -170, false}, {3600, -169, -171, true},
    };
    // Before 3600 the centre Y gains 2 only while below 60, so 59 overshoots to 61 and 60 holds.
    // From 3600 it loses 2 per frame and is freed once below -170: -170 stays and -171 is freed.
    for (const Case& c : cases) {
        Start(0);
        StageFrame = c.stageFrame;
        Enemy& e = PlaceEnemy(0, 61, 0, 0, 1);
        e.RealArg[1] = c.centreY;
        e.IntArg[0] = 100;
        RunEnemyFrames();
        EXPECT_DOUBLE_EQ(e.RealArg[1], c.after) << c.stageFrame << " " << c.centreY;
        EXPECT_EQ(e.State, c.freed ? 0 : 1) << c.stageFrame << " " << c.centreY;
    }
}

// ---- 062 -------------------------------------------------------------------------------

TEST(EnemyPattern062, SnakesRightAndFiresASettlingCross) {
    // X is RealArg[0] + 9·sin(RealArg[1]). The base then moves 1.6 right, from -30 to -28.4, and
    // the phase grows by 0.05.
    Start(1);
    PatternArgInt[0] = 25;
    PatternArgReal[2] = 2.0;
    Enemy& e = PlaceEnemy(0, 62, 0, 66);
    e.RealArg[0] = -30;
    e.RealArg[1] = 0.3 * 810;
    e.RealArg[2] = 81;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, -30 + 9 * std::sin(0.3 * 810));
    EXPECT_DOUBLE_EQ(e.Y, 66);
    EXPECT_DOUBLE_EQ(e.RealArg[0], -28.4);
    EXPECT_DOUBLE_EQ(e.RealArg[1], 0.3 * 810 + 0.05);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 4u);
    // A 4-shot cross spread π at PatternArgReal[2] speed, starting at angle RealArg[2], which then
    // turns by 0.3 per volley.
    ExpectFanAt(slots, 0, {1, 0, 255, 0, 0, 0, 255, 4, Pi, 2.0, 81, true, 1, e.X, 66});
    EXPECT_DOUBLE_EQ(e.RealArg[2], 81.3);
}

TEST(EnemyPattern062, IsFreedPastX424) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 62, 0, 66, 1);
    // After this frame the base becomes 425.6. Resetting the phase to 0 makes the next X exactly
    // 425.6, which is past 424 and frees it.
    e.RealArg[0] = 424;  // sin(0) = 0: X = 424 stays
    RunEnemyFrames();
    EXPECT_EQ(e.State, 1);
    e.RealArg[1] = 0;
    RunEnemyFrames();  // X = 425.6
    EXPECT_EQ(e.State, 0);
}

// ---- 063 -------------------------------------------------------------------------------

TEST(EnemyPattern063, FiresAimedFansByRankOnlyAboveY268) {
    // Fan size by rank: 3, 5, 7, 7.
    const int counts[4] = {3, 5, 7, 7};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        PatternArgInt[0] = 40;
        PatternArgReal[0] = 2.2;
        // Starting at Age 40 with interval 40 gives a volley on the first frame. The fan is aimed
        // from the position after the 2-pixel descent.
        Enemy& e = PlaceEnemy(0, 63, 40, 100, 40);
        RunEnemyFrames();
        EXPECT_DOUBLE_EQ(e.Y, 102);
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(counts[rank]));
        ExpectFanAt(slots, 0,
                    {10, 0, 16, 16, 255, 0, 255, counts[rank], 0.35, 2.2, AimFrom(40, 102), true, 0, 40, 102});
    }
    // Y reaches exactly 268 on a firing Age: no fan; it flies on to 478.
    Start(3);
    PatternArgInt[0] = 40;
    // 266 + 2 = 268 on Age 80: no fan, so firing needs Y below 268 after the move.
    Enemy& e = PlaceEnemy(0, 63, 40, 266, 80);
    RunEnemyFrames();
    EXPECT_TRUE(UsedBulletSlots().empty());
    // 476 → 478 is kept; 480 is past 478 and frees it.
    e.Y = 476;
    RunEnemyFrames();
    EXPECT_EQ(e.State, 1);
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
}

// ---- 064 -------------------------------------------------------------------------------

TEST(EnemyPattern064, SagsAndFiresDelayedStartPairsOrCrossesByRank) {
    // Ranks 0-1 fire a left/right pair spread π at angle 0; ranks 2-3 fire a diagonal cross spread
    // π/2 from π/4.
    const int counts[4] = {2, 2, 4, 4};
    const double spreads[4] = {Pi, Pi, HalfPi, HalfPi};
    const double angles[4] = {0, 0, Pi / 4, Pi / 4};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        PatternArgInt[0] = 4;
        PatternArgInt[1] = 26;
        PatternArgInt[2] = 50;
        PatternArgReal[0] = 2.1;
        // Each frame X += RealArg[0], Y += RealArg[1], then RealArg[1] += RealArg[2], so it sags
        // from 0.5 to 0.51. PatternArgInt[2] = 50 matches the starting Age, so it fires on this
        // frame.
        Enemy& e = PlaceEnemy(0, 64, -30, 30, 50);
        e.RealArg[0] = 1.5;
        e.RealArg[1] = 0.5;
        e.RealArg[2] = 0.01;
        RunEnemyFrames();
        EXPECT_DOUBLE_EQ(e.X, -28.5);
        EXPECT_DOUBLE_EQ(e.Y, 30.5);
        EXPECT_DOUBLE_EQ(e.RealArg[1], 0.51);
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(counts[rank]));
        ExpectFanAt(slots, 0,
                    {16, 0, 100, 200, 0, 0, 255, counts[rank], spreads[rank], 2.1, angles[rank], true, 2,
                     -28.5, 30.5});
        // Each bullet carries PatternArgInt[0..1] as its own IntArg.
        for (int s : slots) {
            EXPECT_EQ(Bullets[s].IntArg[0], 4);
            EXPECT_EQ(Bullets[s].IntArg[1], 26);
        }
    }
}

TEST(EnemyPattern064, StopsFiringOnceItsYReaches328) {
    Start(3);
    PatternArgInt[2] = 30;
    // 327 + 1 = 328 on a firing Age gives no volley, so Y must stay below 328.
    Enemy& e = PlaceEnemy(0, 64, 100, 327, 30);
    e.RealArg[1] = 1;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.Y, 328);
    EXPECT_TRUE(UsedBulletSlots().empty());
}

// ---- 065 -------------------------------------------------------------------------------

TEST(EnemyPattern065, FiresItsOwnColourAtTheAgesOfItsRankAndBecomesShootableOnlyWithAVolleyAt100) {
    struct Case {
        int rank;
        std::vector<int> ages;
        int hpAfter;
    } cases[] = {
        {0, {120, 180}, 99999999},
        {1, {100, 150, 200}, 40},
        {2, {105, 140, 175}, 99999999},
        {3, {100, 120, 140, 160, 180, 200}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Start(c.rank);
        PatternArgInt[0] = 4;
        PatternArgInt[1] = 26;
        Enemy& e = PlaceEnemy(0, 65, 100, 100, 51);
        e.Hp = e.HpMax = 99999999;
        // The colour is truncated from these reals: 255.9 becomes 255 and 32.5 becomes 32, as the
        // expected tuple shows.
        e.RealArg[2] = 255.9;
        e.RealArg[3] = 32;
        e.RealArg[4] = 32.5;
        std::vector<int> fired;
        for (int age = 51; age <= 200; ++age) {
            size_t before = UsedBulletSlots().size();
            RunEnemyFrames();
            if (UsedBulletSlots().size() > before) {
                fired.push_back(age);
                EXPECT_EQ(UsedBulletSlots().size() - before, 5u);
            }
        }
        EXPECT_EQ(fired, c.ages);
        EXPECT_EQ(e.Hp, c.hpAfter);
        EXPECT_EQ(e.HpMax, c.hpAfter);
        EXPECT_DOUBLE_EQ(e.X, 100) << "it holds still while it fires";
        std::vector<int> slots = UsedBulletSlots();
        ExpectFanAt(slots, 0, {11, 0, 255, 32, 32, 0, 255, 5, 0.32, 1.1, AimFrom(100, 100), true, 2, 100, 100});
    }
}

TEST(EnemyPattern065, DriftsInAgainstItsLeavingVelocityAndLeavesByIt) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 65, 30, -30);
    e.RealArg[0] = -0.5;
    e.RealArg[1] = 0;
    // Before Age 51 X moves opposite RealArg[0] (+0.5 per frame) and Y falls 2.5 per frame. After
    // Age 200 it moves by (RealArg[0], RealArg[1]) itself.
    RunEnemyFrames(51);  // Ages 0..50
    EXPECT_DOUBLE_EQ(e.X, 30 + 51 * 0.5);
    EXPECT_DOUBLE_EQ(e.Y, -30 + 51 * 2.5);
    e.Age = 201;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 30 + 51 * 0.5 - 0.5);
    struct Case {
        double x, y, vx, vy;
        bool freed;
    } cases[] = {
        {-29.5, 100, -0.5, 0, false}, {-29.6, 100, -0.5, 0, true}, {414, 100, 0, 0, false},
        {414.2, 100, 0, 0, true},     {100, -29.5, 0, -0.5, false}, {100, -29.6, 0, -0.5, true},
    };
    // Freed once past X -30 or 414, or above Y -30, after the move. -29.5 - 0.5 = -30 is kept but
    // -30.1 is freed.
    for (const Case& c : cases) {
        Start(0);
        Enemy& f = PlaceEnemy(0, 65, c.x, c.y, 250);
        f.RealArg[0] = c.vx;
        f.RealArg[1] = c.vy;
        RunEnemyFrames();
        EXPECT_EQ(f.State, c.freed ? 0 : 1) << c.x << " " << c.y;
    }
}

// ---- 066 -------------------------------------------------------------------------------

TEST(EnemyPattern066, FirstRingsAndAimedShotsComeAtTheFirstMultiplesFromAge100) {
    struct Case {
        int rank;
        int ringInterval, shotInterval;
        int firstRing, firstShot;
    } cases[] = {{0, 24, 60, 120, 120}, {1, 18, 40, 108, 120}, {2, 12, 15, 108, 105}, {3, 8, 10, 104, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Start(c.rank);
        Enemy& e = PlaceEnemy(0, 66, 192, 120, 51);
        e.IntArg[0] = c.ringInterval;
        e.IntArg[1] = c.shotInterval;
        int firstRing = -1, firstShot = -1;
        for (int age = 51; age <= 130; ++age) {
            RunEnemyFrames();
            int ring = 0, shot = 0;
            for (int s : UsedBulletSlots()) {
                // Kind 11 marks the aimed shot; any other kind is counted as ring.
                if (Bullets[s].Kind == 11) ++shot;
                else ++ring;
            }
            if (ring > 0 && firstRing < 0) firstRing = age;
            if (shot > 0 && firstShot < 0) firstShot = age;
        }
        EXPECT_EQ(firstRing, c.firstRing);
        EXPECT_EQ(firstShot, c.firstShot);
    }
}

TEST(EnemyPattern066, TurnsOutARedAndACyanRingAndAnAimedShot) {
    const double red[4] = {2.4, 2.7, 3.0, 3.3};
    const double cyan[4] = {2.1, 2.4, 2.7, 3.0};
    const double aimed[4] = {3.1, 3.4, 3.7, 4.0};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        // Age 120 is a multiple of both 24 and 60, so both rings and the shot fire: 5 + 1 + 5 =
        // 11. Speeds rise by 0.3 per rank.
        Enemy& e = PlaceEnemy(0, 66, 192, 120, 120);
        e.IntArg[0] = 24;
        e.IntArg[1] = 60;
        e.RealArg[0] = 0.4;
        RunEnemyFrames();
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), 11u);
        // Group order of the slots: red in block 1, aimed in block 2, cyan in block 3.
        ExpectFanAt(slots, 0, {1, 1, 255, 0, 0, 0, 255, 5, FifthTurn, red[rank], 0.4, true, 0, 192, 120});
        ExpectFanAt(slots, 5, {11, 2, 170, 0, 255, 0, 255, 1, 0, aimed[rank], AimFrom(192, 120), true, 0, 192, 120});
        // The cyan ring starts at twice RealArg[0] (0.8), and RealArg[0] then drops by 0.15.
        ExpectFanAt(slots, 6, {0, 3, 0, 255, 255, 0, 255, 5, FifthTurn, cyan[rank], 0.8, true, 0, 192, 120});
        EXPECT_DOUBLE_EQ(e.RealArg[0], 0.4 - 0.15);
    }
}

TEST(EnemyPattern066, ComesDownThenLeavesToTheLeftAfterAge990) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 66, 192, -30);
    RunEnemyFrames(51);
    // It descends 3 per frame for Ages 0..50, reaching Y 123.
    EXPECT_DOUBLE_EQ(e.Y, -30 + 51 * 3);
    e.Age = 991;
    e.X = -27;
    RunEnemyFrames();
    // After Age 990 X drops by 2 and Y grows by 0.8. -27 → -29 is kept, and it is freed once X
    // passes -30.
    EXPECT_DOUBLE_EQ(e.X, -29);
    EXPECT_DOUBLE_EQ(e.Y, 123.8);
    EXPECT_EQ(e.State, 1);
    RunEnemyFrames(2);
    EXPECT_EQ(e.State, 0);
}

// ---- 067 -------------------------------------------------------------------------------

TEST(EnemyPattern067, SettlesThenFollowsThePlayerFiringSteeringFans) {
    Start(2);
    PatternArgReal[0] = 0.22;
    Enemy& e = PlaceEnemy(0, 67, -30, 50);
    e.IntArg[0] = 15;
    RunEnemyFrames();
    // It closes 1/20 of the X gap to 192 and 1/30 of the Y gap to 80: -30 + 222/20 = -18.9 and 50
    // + 1 = 51.
    EXPECT_DOUBLE_EQ(e.X, -30 + (192 + 30) / 20.0);
    EXPECT_DOUBLE_EQ(e.Y, 50 + 30 / 30.0);
    e.Age = 105;
    e.X = 192;
    e.Y = 80;
    e.RealArg[0] = 0.5;
    RunEnemyFrames();
    // Later it follows the player's X at 1/40 of the gap: 192 + 68/40 = 193.7. Age 105 is a
    // multiple of IntArg[0] = 15, so it fires.
    EXPECT_DOUBLE_EQ(e.X, 192 + (PlayerX - 192) / 40);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 5u);
    // Five shots spread 2π/5, aimed at the player and offset by RealArg[0].
    ExpectFanAt(slots, 0, {3, 0, 128, 0, 0, 0, 255, 5, FifthTurn, 1.5, AimFrom(e.X, 80) + 0.5, true, 51, e.X, 80});
    EXPECT_DOUBLE_EQ(e.RealArg[0], 0.2);
}

TEST(EnemyPattern067, WaitsBetween1201And1349ThenLeavesToTheUpperRight) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 67, 200, 80, 1201);
    e.IntArg[0] = 1;
    // Ages 1201..1349 hold position and fire nothing, even with interval 1.
    RunEnemyFrames(149);
    EXPECT_DOUBLE_EQ(e.X, 200);
    EXPECT_DOUBLE_EQ(e.Y, 80);
    EXPECT_TRUE(UsedBulletSlots().empty());
    RunEnemyFrames();  // Age 1350
    // From Age 1350 it closes 1/50 of the gap to X 434 plus 0.2, and 1/20 of the gap to Y 10.
    EXPECT_DOUBLE_EQ(e.X, 200 + (434 - 200) / 50.0 + 0.2);
    EXPECT_DOUBLE_EQ(e.Y, 80 + (10 - 80) / 20.0);
    // The next frame moves X past 414, which frees it.
    e.X = 414;
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
}
