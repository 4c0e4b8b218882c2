/*
 * Tests several bullet patterns. Each test resets the world, places a bullet with a given pattern
 * number in a fixed slot, runs one or more bullet frames, and checks its position, velocity,
 * arguments, the shared PatternArg values and State (1 live, 0 freed). Most tests also place the
 * player and an enemy in slot 4, recorded as BossState.BossSlot, because the line-turn and
 * boss-pull patterns steer by that boss. The pattern 56 tests depend on slot order, since bullets
 * relaunched in one frame share and advance a single angle. Random draws are checked through a
 * tagged table and RandomIndex.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/enemies.h"
#include "core/player.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"
#include "core/random.h"

using namespace behaviourtest;

namespace {

// One row per line-turn pattern: towardPlayer picks which way along the boss–player line the
// bullet turns, and speed is the speed it is given after the turn.
struct LineTurnCase {
    int pattern;
    bool towardPlayer;
    double speed;
};

// Pattern 161 turns from the boss toward the player at 2.5, and pattern 162 turns the opposite way
// at 2.
const LineTurnCase LineTurns[] = {{161, true, 2.5}, {162, false, 2}};

// Shared start: the player at (100, 400) and a Kind-10 boss at (192, 100) in slot 4, so the
// line-turn heading is atan2(300, -92).
void Start() {
    ResetWorld();
    Player.X = 100;
    Player.Y = 400;
    PlaceEnemy(4, 0, 192, 100).Kind = 10;
    BossState.BossSlot = 4;
}

}  // namespace

// Each frame moves by velocity times RealArg[1]: (2, 1) × 0.5 gives (101, 100.5). From Age 120 the
// factor is multiplied by 0.96 after the move, so the second frame still moves by 2 × 0.5 to 102.
TEST(LineTurnBullets, MoveByTheirVelocityTimesAFactorThatDiesAwayFromAge120) {
    for (const LineTurnCase& c : LineTurns) {
        Start();
        Bullet& b = PlaceBullet(9, c.pattern, 100, 100, 2, 1);
        b.RealArg[1] = 0.5;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.X, 101);
        EXPECT_DOUBLE_EQ(b.Y, 100.5);
        EXPECT_EQ(b.RealArg[1], 0.5);
        b.Age = 120;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.X, 102);
        EXPECT_DOUBLE_EQ(b.RealArg[1], 0.5 * 0.96);
        b.Age = 179;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.RealArg[1], 0.5 * 0.96 * 0.96);
    }
}

// At Age 180 the bullet first moves by the old velocity times the old factor (1 × 0.02), then
// turns, becomes Kind 11, and has its factor reset to 0 and raised by 0.01.
TEST(LineTurnBullets, TurnAtAge180ToTheLineBetweenBossAndPlayer) {
    for (const LineTurnCase& c : LineTurns) {
        Start();
        Bullet& b = PlaceBullet(9, c.pattern, 150, 150, 1, 1);
        b.Kind = 10;
        b.Age = 180;
        b.RealArg[1] = 0.02;
        RunBulletFrames();
        // The move comes first, with the old velocity.
        EXPECT_DOUBLE_EQ(b.X, 150.02);
        // 161 heads from the boss to the player and 162 from the player to the boss.
        double h = c.towardPlayer ? std::atan2(400 - 100.0, 100 - 192.0) : std::atan2(100 - 400.0, 192 - 100.0);
        EXPECT_DOUBLE_EQ(b.Angle, h);
        EXPECT_DOUBLE_EQ(b.Vx, c.speed * std::cos(h));
        EXPECT_DOUBLE_EQ(b.Vy, c.speed * std::sin(h));
        EXPECT_EQ(b.Kind, 11);
        EXPECT_DOUBLE_EQ(b.RealArg[1], 0.01) << "0, then the first pick-up";
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.RealArg[1], 0.02);
        EXPECT_DOUBLE_EQ(b.X, 150.02 + c.speed * std::cos(h) * 0.01);
    }
}

// The pick-up adds 0.01 only while the factor is below 1, so 0.995 overshoots once to 1.005 and
// then stays there.
TEST(LineTurnBullets, PickUpSpeedToOneAndNoFurther) {
    Start();
    Bullet& b = PlaceBullet(9, 161, 150, 150);
    b.Age = 200;
    b.RealArg[1] = 0.995;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.RealArg[1], 1.005);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.RealArg[1], 1.005);
}

// Before the turn nothing is culled. From Age 181 a bullet is freed past 468 at the bottom, -20 at
// the top, 404 on the right or -20 on the left, but only on the side its velocity points toward.
TEST(LineTurnBullets, AreCulledOnlyFromAge180OnTheSidesTheyFlyToward) {
    struct Case {
        int age;
        double x, y, vx, vy;
        bool freed;
    } cases[] = {
        {179, -500, -500, 1, 1, false},   // no culling before the turn
        {181, 200, 468, 0, 1, false},      // down: the bottom bound
        {181, 200, 468.5, 0, 1, true},
        {181, 200, -100, 0, 1, false},     // moving down: the top is not tested
        {181, 200, -20, 0, -1, false},
        {181, 200, -20.5, 0, -1, true},
        {181, 404, 200, 1, 1, false},
        {181, 404.5, 200, 1, 1, true},
        {181, -20.5, 200, -1, 1, true},
        {181, -20.5, 200, 1, 1, false},
    };
    for (const Case& c : cases) {
        Start();
        Bullet& b = PlaceBullet(9, 162, c.x, c.y, c.vx, c.vy);
        b.Age = c.age;
        b.RealArg[1] = 0;  // no move this frame
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.age << " " << c.x << " " << c.y;
    }
}

// ---- 022 and 023: drift pulled by the boss -------------------------------------------------

namespace {

// Places a Kind-11 boss at the given point in slot 4.
void StartWithBossAt(double x, double y) {
    ResetWorld();
    PlaceEnemy(4, 0, x, y).Kind = 11;
    BossState.BossSlot = 4;
}

}  // namespace

// Pattern 22 steps X by PatternArgReal[1] and moves Y by the boss's Y offset times RealArg[0],
// with the sign flipped once the bullet is past the boss in X. Pattern 23 swaps the two
// coordinates.
TEST(BossPull, DriftsByTheLiveStepWhileTheBossPullsTheCrossCoordinate) {
    // Boss at (200, 150); pull 0.01; step 1.5. The cross move is the boss's offset times the
    // pull, toward the boss while it lies ahead and away once passed.
    struct Case {
        int pattern;
        double x, y;
        double expectX, expectY;
    } cases[] = {
        {22, 100, 100, 101.5, 100 + 50 * 0.01},  // boss to the right and below: closes in
        {22, 300, 100, 301.5, 100 - 50 * 0.01},  // boss passed: spreads away
        {22, 100, 150, 101.5, 150},              // level with the boss: straight right
        {23, 100, 100, 100 + 100 * 0.01, 101.5},
        {23, 100, 200, 100 - 100 * 0.01, 201.5},
        {23, 300, 100, 300 - 100 * 0.01, 101.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " at " << c.x << ", " << c.y);
        StartWithBossAt(200, 150);
        // The step is read from the shared PatternArgReal[1], and the pull from the bullet's
        // RealArg[0].
        PatternArgReal[1] = 1.5;
        Bullet& b = PlaceBullet(30, c.pattern, c.x, c.y);
        b.RealArg[0] = 0.01;
        RunBulletFrames();
        EXPECT_NEAR(b.X, c.expectX, 1e-12);
        EXPECT_NEAR(b.Y, c.expectY, 1e-12);
        EXPECT_EQ(b.State, 1);
    }
}

// Changing the step to 3 moves X from 1 to 4. With the boss 4 below and a pull of 0.5, Y goes from
// 150 to 152.
TEST(BossPull, TheStepIsReadLiveAndTheBossFollowedAsItMoves) {
    StartWithBossAt(200, 150);
    PatternArgReal[1] = 1;
    Bullet& b = PlaceBullet(30, 22, 0, 150);
    b.RealArg[0] = 0.5;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 1);
    PatternArgReal[1] = 3;
    Enemies[4].Y = 154;  // the boss moves down: the bullet is pulled half the way
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 4);
    EXPECT_NEAR(b.Y, 152, 1e-12);
}

// Pattern 22 is freed once X reaches 393, and 23 once Y reaches 457: 391.5 + 1.5 lands exactly on
// 393, while 391.4 stops at 392.9.
TEST(BossPull, IsFreedOnceItsDriftReachesTheFarSide) {
    struct Case {
        int pattern;
        double x, y;
        bool freed;
    } cases[] = {
        {22, 391.5, 150, true},  // reaches 393 exactly
        {22, 391.4, 150, false},
        {23, 200, 455.5, true},  // reaches 457 exactly
        {23, 200, 455.4, false},
        {22, 100, 600, false},   // no other side is tested
        {23, -100, 100, false},
    };
    for (const Case& c : cases) {
        StartWithBossAt(c.x, c.y);  // the boss on the bullet: no pull
        PatternArgReal[1] = 1.5;
        PlaceBullet(30, c.pattern, c.x, c.y).RealArg[0] = 0.01;
        RunBulletFrames();
        EXPECT_EQ(Bullets[30].State, c.freed ? 0 : 1) << c.pattern << " " << c.x << " " << c.y;
    }
}

// With BossSlot -1 only the step is applied: X goes from 100 to 102 and Y is unchanged.
TEST(BossPull, WithoutABossRecordTheBulletDriftsUnpulled) {
    ResetWorld();
    BossState.BossSlot = -1;
    PatternArgReal[1] = 2;
    Bullet& b = PlaceBullet(30, 22, 100, 100);
    b.RealArg[0] = 0.01;
    RunBulletFrames();
    EXPECT_EQ(b.X, 102);
    EXPECT_EQ(b.Y, 100);
}


// ---- 056 -------------------------------------------------------------------------------

TEST(BulletPattern056, WaitsUntouchedUntilAge180ThenTurnsSolid) {
    // Before Age 180 the velocity (3, 3) is not applied and NoCollision stays set.
    Start();
    Bullet& b = PlaceBullet(40, 56, 120, 60, 3, 3);
    b.NoCollision = 1;
    b.Age = 100;
    RunBulletFrames(80);
    EXPECT_DOUBLE_EQ(b.X, 120);
    EXPECT_EQ(b.NoCollision, 1);
    RunBulletFrames();  // Age 180
    EXPECT_EQ(b.NoCollision, 0);
    EXPECT_DOUBLE_EQ(b.X, 120) << "the relaunch starts from rest";
}

// Each bullet is relaunched toward the player from its origin in RealArg[0..1], at
// PatternArgReal[1] plus a shared angle that grows by about π/2 after each bullet in slot order,
// at speed PatternArgReal[2].
TEST(BulletPattern056, RelaunchesInTheSameFrameInSlotOrderEachTurningTheSharedAngle) {
    Start();
    PatternArgReal[1] = 0.1;
    PatternArgReal[2] = 2;
    double g = std::atan2(400 - 60.0, 100 - 192.0);  // from the origin (192, 60) to the player
    for (int i = 0; i < 4; ++i) {
        Bullet& b = PlaceBullet(40 + i, 56, 150, 100);
        b.Age = 180;
        b.RealArg[0] = 192;
        b.RealArg[1] = 60;
    }
    RunBulletFrames();
    for (int i = 0; i < 4; ++i) {
        double a = g + 0.1 + i * 1.5707963267949;
        EXPECT_NEAR(Bullets[40 + i].Vx, 2 * std::cos(a), 1e-12) << i;
        EXPECT_NEAR(Bullets[40 + i].Vy, 2 * std::sin(a), 1e-12) << i;
    }
    EXPECT_NEAR(PatternArgReal[1], 0.1 + 4 * 1.5707963267949, 1e-12);
}

// Mode is IntArg[0]. Mode 1 uses speed 2, taking PatternArgReal[0] for the first bullet and that
// angle minus (π + 0.1) for the next. Mode 2 draws an angle of 0.001 × RandReal(6283) at speed
// PatternArgReal[2].
TEST(BulletPattern056, AlternatesAlmostOppositeOrGoesAtRandomByMode) {
    Start();
    TagRandomTable();
    PatternArgReal[0] = -1.5707963267949;
    PatternArgReal[2] = 1.6;
    Bullet& a = PlaceBullet(40, 56, 150, 100);
    a.IntArg[0] = 1;
    a.Age = 180;
    Bullet& b = PlaceBullet(41, 56, 150, 100);
    b.IntArg[0] = 1;
    b.Age = 180;
    Bullet& c = PlaceBullet(42, 56, 150, 100);
    c.IntArg[0] = 2;
    c.Age = 180;
    Bullet& d = PlaceBullet(43, 56, 150, 100, 0.5, -0.5);
    d.IntArg[0] = 9;
    d.Age = 180;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(a.Vx, std::cos(-1.5707963267949) * 2.0);
    EXPECT_DOUBLE_EQ(a.Vy, std::sin(-1.5707963267949) * 2.0);
    double second = -1.5707963267949 - 3.2415926535898003;
    EXPECT_DOUBLE_EQ(b.Vx, std::cos(second) * 2.0);
    EXPECT_DOUBLE_EQ(b.Vy, std::sin(second) * 2.0);
    double r = TaggedReal(1, 6283) * 0.001;
    EXPECT_DOUBLE_EQ(c.Vx, std::cos(r) * 1.6);
    EXPECT_DOUBLE_EQ(c.Vy, std::sin(r) * 1.6);
    EXPECT_DOUBLE_EQ(d.Vx, 0.5) << "any other mode keeps its velocity";
    EXPECT_EQ(RandomIndex, 1) << "one draw, for the mode-2 bullet only";
}

// From rest, speed scales by (Age − 180)/60: at Age 210 the X step is 3 × 30/60 = 1.5, reaching
// the full 3 at Age 240. From then on X = 392 is kept and 395 is freed.
TEST(BulletPattern056, PicksUpSpeedFromRestOver60FramesThenIsCulledByTheBox) {
    Start();
    Bullet& b = PlaceBullet(40, 56, 100, 100, 3, 0);
    b.IntArg[0] = 9;
    b.Age = 210;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 100 + 3 * 30 / 60.0);
    b.Age = 240;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 104.5);
    b.X = 389;
    RunBulletFrames();  // 392: on the bound
    EXPECT_EQ(b.State, 1);
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
    // Before Age 240 nothing culls it.
    Bullet& c = PlaceBullet(41, 56, 900, 100, 3, 0);
    c.IntArg[0] = 9;
    c.Age = 239;
    RunBulletFrames();
    EXPECT_EQ(c.State, 1);
}

// ---- 063 -------------------------------------------------------------------------------

TEST(BulletPattern063, HomesGentlyOverAges60To280BecomingOpaque) {
    // At Age 60 the bullet turns opaque and moves by its old velocity to 101. It then adds 0.01
    // toward the player, aimed from the new position, and multiplies by 0.999. Before Age 60
    // nothing changes, and past Age 280 the velocity only decays by 0.995.
    Start();
    Bullet& b = PlaceBullet(40, 63, 100, 100, 1, 0);
    b.BlendMode = 1;
    b.Age = 60;
    RunBulletFrames();
    EXPECT_EQ(b.BlendMode, 0);
    EXPECT_DOUBLE_EQ(b.X, 101);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.015);
    double h = std::atan2(400 - 100.0, 100 - 101.0);
    EXPECT_DOUBLE_EQ(b.Vx, (1 + 0.01 * std::cos(h)) * 0.999);
    EXPECT_DOUBLE_EQ(b.Vy, (0.01 * std::sin(h)) * 0.999);
    Bullet& c = PlaceBullet(41, 63, 100, 100, 1, 0);
    c.Age = 59;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(c.Vx, 1);
    c.Age = 281;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(c.Vx, 0.995);
}

// Off-field culling starts only after Age 300: at (900, 900) the bullet lives through Age 300 and
// is freed the next frame.
TEST(BulletPattern063, IsNeverFreedBeforeAge301) {
    Start();
    Bullet& b = PlaceBullet(40, 63, 900, 900, 1, 0);
    b.Age = 300;
    RunBulletFrames();
    EXPECT_EQ(b.State, 1);
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
    Bullet& c = PlaceBullet(41, 63, 400, 100, 0, 0);
    c.Age = 400;
    RunBulletFrames();
    EXPECT_EQ(c.State, 1) << "inside the box with margin 16";
}

// ---- 218 and 225 ----

TEST(BulletPattern218, CreepsHalfAPixelAFrameStraightAtThePlayerAndIsNeverFreed) {
    // The player is 300 across and 400 down, 500 away, so each 0.5 step moves (0.3, 0.4). No
    // random draw is used, and a far bullet is kept.
    StartAtRank(5, 400, 500);
    Bullet& b = PlaceBullet(0, 218, 100, 100);
    RunBulletFrames(10);
    EXPECT_NEAR(b.X, 100 + 10 * 0.5 * 0.6, 1e-9);  // the player is 300 across and 400 down
    EXPECT_NEAR(b.Y, 100 + 10 * 0.5 * 0.8, 1e-9);
    Bullet& far = PlaceBullet(1, 218, -5000, 3000);
    RunBulletFrames(2);
    EXPECT_EQ(far.State, 1);
    EXPECT_EQ(RandomIndex, 0);
}

// The target circles the player at radius 30·sin(RealArg[6]) + RealArg[4] and angle RealArg[3].
// The step is 0.18·sin(RealArg[1]) + 0.23·sin(RealArg[0]) + 0.5 + RealArg[8]. Afterwards
// RealArg[3] grows by RealArg[5], RealArg[6] by RealArg[7], and the boost RealArg[8] shrinks by
// 0.98.
TEST(BulletPattern225, StepsTowardAPointCirclingThePlayerWithAWaveringStepAndADyingBoost) {
    StartAtRank(5, 200, 300);
    Bullet& b = PlaceBullet(0, 225, 100, 100);
    const double args[9] = {0.5, 0.2, 0.01, 1.0, 90, 0.02, 0.3, 0.015, 4.0};
    for (int k = 0; k < 9; ++k) b.RealArg[k] = args[k];
    b.IntArg[0] = 50;
    BulletPattern225(0);
    double r = 30 * std::sin(0.3) + 90;
    double tx = 200 + std::sin(1.0) * r, ty = 300 + std::cos(1.0) * r;  // sin for x, cos for y
    double h = std::atan2(ty - 100, tx - 100);
    double s = 0.18 * std::sin(0.2) + 0.23 * std::sin(0.5) + 0.5 + 4.0;
    EXPECT_DOUBLE_EQ(b.X, 100 + std::cos(h) * s);
    EXPECT_DOUBLE_EQ(b.Y, 100 + std::sin(h) * s);
    const double after[9] = {0.51, 0.2 + 0.0081, 0.01, 1.02, 90, 0.02, 0.315, 0.015, 4.0 * 0.98};
    for (int k = 0; k < 9; ++k) EXPECT_DOUBLE_EQ(b.RealArg[k], after[k]) << k;
    EXPECT_EQ(b.State, 1);
}

// IntArg[0] is the lifetime: 3 is freed after three frames and 0 on the first frame, while -1 is
// still live after 400 frames.
TEST(BulletPattern225, LivesExactlyItsLifetimeWhereverItIs) {
    struct Case {
        int lifetime, framesAlive;
    } cases[] = {{3, 3}, {0, 0}, {-1, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lifetime);
        StartAtRank(5, 200, 300);
        Bullet& b = PlaceBullet(0, 225, -900, -900);  // far outside: no box test
        b.IntArg[0] = c.lifetime;
        RunBulletFrames(c.framesAlive);
        EXPECT_EQ(b.State, 1);
        if (c.lifetime >= 0) {
            RunBulletFrames();
            EXPECT_EQ(b.State, 0) << "freed on the frame its Age equals its lifetime";
        }
    }
}
