#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/enemies.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"
#include "core/game_math.h"

using namespace behaviourtest;

namespace {

Bullet& PlaceOrbiter(int age, double turn, double extra, double radius, double radiusStep, int damps) {
    Bullet& b = PlaceBullet(9, 31, 0, 0);
    b.Age = age;
    b.RealArg[0] = 0.5;
    b.RealArg[1] = turn;
    b.RealArg[2] = radius;
    b.RealArg[3] = radiusStep;
    b.RealArg[4] = extra;
    b.RealArg[5] = 150;
    b.RealArg[6] = 200;
    b.IntArg[1] = damps;
    return b;
}

}  // namespace

// ---- 031: an orbit with damped rotation ----------------------------------------------------

TEST(BulletPattern031, IsPlacedFromTheStartOfFrameValuesThenTurnsAndDrifts) {
    ResetWorld();
    Bullet& b = PlaceOrbiter(0, 0.028, 0.002, 128, -1.9, 1);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 150 + std::cos(0.5) * 128);
    EXPECT_DOUBLE_EQ(b.Y, 200 + std::sin(0.5) * 128);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.5 + 0.002 + 0.028);
    EXPECT_DOUBLE_EQ(b.RealArg[2], 126.1);
    RunBulletFrames(120);  // to Age 120: nothing damped yet
    EXPECT_DOUBLE_EQ(b.RealArg[1], 0.028);
    EXPECT_DOUBLE_EQ(b.RealArg[3], -1.9);
}

TEST(BulletPattern031, DampsItsTurnAndWhenAskedItsRadiusStep) {
    struct Case {
        int damps;
        int frames;  // from Age 121
        double turn, radiusStep;
    } cases[] = {
        {1, 20, 0.028 * std::pow(0.9, 20), -1.9 * std::pow(0.968, 20)},
        {0, 20, 0.028 * std::pow(0.9, 20), -1.9},
        {1, 30, 0.028 * std::pow(0.9, 20) * std::pow(0.96, 10), -1.9 * std::pow(0.968, 20)},
    };
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& b = PlaceOrbiter(121, 0.028, 0.002, 300, -1.9, c.damps);
        RunBulletFrames(c.frames);
        EXPECT_NEAR(b.RealArg[1], c.turn, 1e-15) << c.damps << " " << c.frames;
        EXPECT_NEAR(b.RealArg[3], c.radiusStep, 1e-12) << c.damps << " " << c.frames;
    }
}

TEST(BulletPattern031, PassesThroughItsCentreAndIsFreedBelowMinus400) {
    ResetWorld();
    Bullet& b = PlaceOrbiter(0, 0, 0, 2, -4, 0);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 150 + std::cos(0.5) * 2);
    RunBulletFrames();  // radius -2: on the other side of the centre
    EXPECT_DOUBLE_EQ(b.X, 150 - std::cos(0.5) * 2);
    EXPECT_EQ(b.State, 1);
    Bullet& c = PlaceOrbiter(0, 0, 0, -398, -2, 0);
    RunBulletFrames();  // -400: not below
    EXPECT_EQ(c.State, 1);
    RunBulletFrames();
    EXPECT_EQ(c.State, 0);
}

TEST(BulletPattern031, DoesNothingAtAllWhileItsAgeIsNegative) {
    ResetWorld();
    Bullet& b = PlaceOrbiter(-3, 0.1, 0.1, -500, -1, 0);
    RunBulletFrames(3);
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.X, 0);
    EXPECT_EQ(b.RealArg[0], 0.5);
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

namespace {

constexpr int Slot = 20;

}  // namespace

// ---- 067 -------------------------------------------------------------------------------

TEST(BulletPattern067, FliesStraightAt4Point5UntilAge84WithoutAnyCulling) {
    ResetWorld();
    Bullet& b = PlaceBullet(Slot, 67, -500, 100);
    b.RealArg[0] = 0.3;
    b.Age = -2;
    RunBulletFrames(2);
    EXPECT_DOUBLE_EQ(b.X, -500) << "nothing while Age is negative";
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, -500 + 4.5 * std::cos(0.3));
    EXPECT_DOUBLE_EQ(b.Y, 100 + 4.5 * std::sin(0.3));
    b.Age = 84;
    RunBulletFrames();
    EXPECT_EQ(b.State, 1);
}

TEST(BulletPattern067, StartsItsOrbitWhereItIsAndFacesItsNextStep) {
    ResetWorld();
    Bullet& b = PlaceBullet(Slot, 67, 230, 260);
    b.Age = 85;
    b.RealArg[3] = 0.02;   // turn
    b.RealArg[2] = -0.5;   // radial speed
    b.RealArg[6] = 0.1;    // its growth
    b.RealArg[4] = 200;    // centre
    b.RealArg[5] = 220;
    RunBulletFrames();
    double a = std::atan2(40.0, 30.0);
    EXPECT_DOUBLE_EQ(b.X, 200 + 50 * std::cos(a));
    EXPECT_DOUBLE_EQ(b.Y, 220 + 50 * std::sin(a));
    EXPECT_NEAR(b.X, 230, 1e-9);
    EXPECT_NEAR(b.Y, 260, 1e-9);
    EXPECT_DOUBLE_EQ(b.RealArg[0], a + 0.02);
    EXPECT_DOUBLE_EQ(b.RealArg[3], 0.021);
    EXPECT_DOUBLE_EQ(b.RealArg[1], 49.5);
    EXPECT_DOUBLE_EQ(b.RealArg[2], -0.4);
    EXPECT_DOUBLE_EQ(b.RealArg[6], 0.1) << "grows only once the orbit widens";
    double nx = 200 + 49.5 * std::cos(a + 0.02), ny = 220 + 49.5 * std::sin(a + 0.02);
    EXPECT_DOUBLE_EQ(b.Angle, std::atan2(ny - b.Y, nx - b.X));
    // Widening: RealArg[6] grows by 0.02 once RealArg[2] is positive.
    b.RealArg[2] = -0.05;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.RealArg[2], 0.05);
    EXPECT_DOUBLE_EQ(b.RealArg[6], 0.12);
}

TEST(BulletPattern067, ItsTurnDiesAwayAfterAge180AndItIsCulledOnlyFromAge250) {
    struct Case {
        int age;
        double x;
        double turnAfter;
        bool freed;
    } cases[] = {
        {180, 100, 0.011, false}, {181, 100, 0.0095, false}, {249, 500, 0.0095, false}, {250, 500, 0.0095, true},
    };
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& b = PlaceBullet(Slot, 67, c.x, 100);
        b.Age = c.age;
        b.RealArg[1] = 0;  // on the centre
        b.RealArg[3] = 0.01;
        b.RealArg[4] = c.x;
        b.RealArg[5] = 100;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.RealArg[3], c.turnAfter) << c.age;
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.age;
    }
}

TEST(BulletPattern156, HoldsItsPlaceAboutTheBossTurnedWithTheSharedAngle) {
    ResetWorld();
    Enemy& boss = Enemies[SpawnBoss(5)];
    boss.X = 192;
    boss.Y = 54;
    PatternArgReal[0] = 1.0;
    Bullet& b = PlaceBullet(3, 156, 0, 0);
    b.RealArg[0] = 72.8;
    b.RealArg[1] = 0.54;
    b.RealArg[2] = -2.0943951023932;
    BulletPattern156(3);
    double a = 1.0 - 2.0943951023932 + 0.54;
    EXPECT_DOUBLE_EQ(b.X, 192 + 72.8 * std::cos(a));
    EXPECT_DOUBLE_EQ(b.Y, 54 + 72.8 * std::sin(a));
    EXPECT_DOUBLE_EQ(b.Angle, 1.0 - 2.0943951023932);
    boss.X = 500;  // far outside: it follows and is never freed
    BulletPattern156(3);
    EXPECT_EQ(b.State, 1);
    EXPECT_DOUBLE_EQ(b.X, 500 + 72.8 * std::cos(a));
    boss.State = 0;
    BossState.BossSlot = -1;
    BulletPattern156(3);
    EXPECT_DOUBLE_EQ(b.X, 500 + 72.8 * std::cos(a)) << "no boss: it stays";
}

TEST(BulletPattern085, MovesOnTheFirstElevenFramesOfEachSixtyWithTheKickOnTheEleventh) {
    ResetWorld();
    Bullet& b = PlaceBullet(3, 85, 0, 0);
    b.IntArg[0] = 60;
    b.IntArg[1] = 10;
    b.RealArg[0] = 150;
    b.RealArg[1] = 200;
    b.RealArg[2] = 0.5;
    b.RealArg[3] = 48;
    b.RealArg[4] = -2.6;
    b.RealArg[5] = 30;
    RunBulletFrames(11);  // Ages 0..10: placed at 48 - 2.6 k, then the kick
    double placed = 48 - 2.6 * 10;
    EXPECT_NEAR(b.X, 150 + std::cos(0.5) * placed, 1e-9);
    EXPECT_NEAR(b.Y, 200 + std::sin(0.5) * placed, 1e-9);
    EXPECT_NEAR(b.RealArg[3], 48 - 2.6 * 11 + 30, 1e-9);
    double x = b.X;
    RunBulletFrames(49);  // Ages 11..59 stand
    EXPECT_EQ(b.X, x);
    RunBulletFrames();  // Age 60 moves again at the kicked radius
    EXPECT_NEAR(b.X, 150 + std::cos(0.5) * (48 - 2.6 * 11 + 30), 1e-9);
    // Freed outside the box with margin 24.
    b.RealArg[3] = 1000;
    b.Age = 0;
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

// 073 sits at radius RealArg[0] and offset RealArg[1] about the shared heading around the
// boss, its picture turned to the heading; it follows the boss and never leaves by itself.
TEST(BulletPattern073, HoldsItsPlaceInTheFigureAroundTheBoss) {
    ResetWorld();
    Enemies[6].State = 1;
    Enemies[6].X = 200;
    Enemies[6].Y = 90;
    BossState.BossSlot = 6;
    PatternArgReal[0] = 1.2;
    Bullet& b = PlaceBullet(4, 73, 0, 0);
    b.RealArg[0] = 49.4;
    b.RealArg[1] = -0.8;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 200 + 49.4 * std::cos(0.4));
    EXPECT_DOUBLE_EQ(b.Y, 90 + 49.4 * std::sin(0.4));
    EXPECT_DOUBLE_EQ(b.Angle, 1.2);
    Enemies[6].X = -300;
    PatternArgReal[0] = 0.8;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, -300 + 49.4);
    EXPECT_EQ(b.State, 1);
    BossState.BossSlot = 99;  // no boss record: it stays where it is
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, -300 + 49.4);
}

// ---- 141: an arc about the left-edge pivot ---------------------------------------------------

// Started straight above the pivot with a turn of 0.01 it sweeps the right half of its
// circle, facing along the arc, and is freed in the call that takes its angle past pi/2:
// -pi/2 + 0.01 n > pi/2 first at n = 315.
TEST(BulletPattern141, SweepsTheRightHalfAboutThePivotAndIsFreedBelowIt) {
    ResetWorld();
    PatternArgReal[0] = 0.01;
    Bullet& b = PlaceBullet(20, 141, 0, 0);
    b.RealArg[0] = 200;
    b.RealArg[1] = -HalfPi;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, -20 + 200 * std::cos(-HalfPi));
    EXPECT_DOUBLE_EQ(b.Y, 224 - 200);
    EXPECT_DOUBLE_EQ(b.Angle, 0);
    EXPECT_DOUBLE_EQ(b.RealArg[1], -HalfPi + 0.01);
    RunBulletFrames(313);
    EXPECT_EQ(b.State, 1);
    PatternArgReal[0] = 0.02;  // the turn is read live
    double before = b.RealArg[1];
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.RealArg[1], before + 0.02);
    EXPECT_EQ(b.State, 0);
    // With the turn of 0.01 throughout it is still there after 314 calls.
    ResetWorld();
    PatternArgReal[0] = 0.01;
    Bullet& c = PlaceBullet(20, 141, 0, 0);
    c.RealArg[0] = 200;
    c.RealArg[1] = -HalfPi;
    RunBulletFrames(314);
    EXPECT_EQ(c.State, 1);
    RunBulletFrames();
    EXPECT_EQ(c.State, 0);
}

// ---- 159 and 165: spirals out of the boss -----------------------------------------------------

TEST(BossSpirals, ArePlacedAboutTheBossThenTurnWidenAndAreFreedBeyondTheirReach) {
    struct Case {
        int pattern;
        double turn, grow, reach;
    } cases[] = {{159, 0.0038, 1.4, 420}, {165, -0.006, 0.75, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        ResetWorld();
        PlaceEnemy(3, 0, 192, 80);
        BossState.BossSlot = 3;
        Bullet& b = PlaceBullet(40, c.pattern, 0, 0);
        b.RealArg[0] = 0.5;
        b.RealArg[1] = 40;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.X, 192 + 40 * std::cos(0.5));
        EXPECT_DOUBLE_EQ(b.Y, 80 + 40 * std::sin(0.5));
        EXPECT_DOUBLE_EQ(b.RealArg[0], 0.5 + c.turn);
        EXPECT_DOUBLE_EQ(b.RealArg[1], 40 + c.grow);
        // It follows the boss as she moves.
        Enemies[3].X = 100;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.X, 100 + (40 + c.grow) * std::cos(0.5 + c.turn));
        // Just inside the reach after the update it stays; beyond it, it is still placed
        // in that call and then freed.
        b.RealArg[1] = c.reach - c.grow;
        RunBulletFrames();
        EXPECT_EQ(b.State, 1);
        double angle = b.RealArg[0];
        b.RealArg[1] = c.reach - c.grow + 0.01;
        RunBulletFrames();
        EXPECT_EQ(b.State, 0);
        EXPECT_DOUBLE_EQ(b.X, 100 + (c.reach - c.grow + 0.01) * std::cos(angle));
    }
}

// Without a boss record the spiral stands where it is but keeps widening and is freed.
TEST(BossSpirals, WithoutABossStandButStillWidenAway) {
    ResetWorld();
    BossState.BossSlot = -1;
    Bullet& b = PlaceBullet(40, 159, 50, 60);
    b.RealArg[1] = 419;
    RunBulletFrames();
    EXPECT_EQ(b.X, 50);
    EXPECT_EQ(b.Y, 60);
    EXPECT_EQ(b.State, 0);
}

// ---- 222 and 223: closing in on a point, spreading on an ellipse ----------------------------

TEST(BulletPattern222, ClosesInTurningAndIsFreedOnceItsRadiusIs2OrLess) {
    struct Case {
        double close;
        int framesLive;  // calls after which it is still there
    } cases[] = {{3, 2}, {4, 1}};  // 10, 7, 4, 1: freed in the third; 10, 6, 2: in the second
    for (const Case& c : cases) {
        SCOPED_TRACE(c.close);
        ResetWorld();
        Bullet& b = PlaceBullet(10, 222, 0, 0);
        b.RealArg[0] = 192;
        b.RealArg[1] = 224;
        b.RealArg[2] = 0.3;
        b.RealArg[3] = 10;
        b.RealArg[4] = 0.1;
        b.RealArg[5] = c.close;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.X, 192 + 10 * std::cos(0.3));
        EXPECT_DOUBLE_EQ(b.Y, 224 + 10 * std::sin(0.3));
        EXPECT_DOUBLE_EQ(b.RealArg[2], 0.4);
        RunBulletFrames(c.framesLive - 1);
        EXPECT_EQ(b.State, 1);
        double r = 10 - c.close * c.framesLive;
        RunBulletFrames();
        EXPECT_EQ(b.State, 0);
        EXPECT_NEAR(b.X, 192 + r * std::cos(0.3 + 0.1 * c.framesLive), 1e-12) << "placed before it is freed";
    }
}

TEST(BulletPattern223, SpreadsOnAnEllipseNineTenthsAsHighTurningInItsSign) {
    struct Case {
        int sign;
        double angleAfter;
    } cases[] = {{1, 0.504}, {-1, 0.496}, {0, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        ResetWorld();
        Bullet& b = PlaceBullet(10, 223, 0, 0);
        b.RealArg[0] = 100;
        b.RealArg[1] = 120;
        b.RealArg[2] = 0.5;
        b.RealArg[3] = 50;
        b.IntArg[0] = c.sign;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.X, 100 + 50 * std::cos(0.5));
        EXPECT_DOUBLE_EQ(b.Y, 120 + 45 * std::sin(0.5));
        EXPECT_DOUBLE_EQ(b.RealArg[2], c.angleAfter);
        EXPECT_DOUBLE_EQ(b.RealArg[3], 50.7);
    }
    ResetWorld();
    Bullet& near = PlaceBullet(10, 223, 0, 0);
    near.RealArg[3] = 418.9;  // 419.6 after the frame: stays
    Bullet& far = PlaceBullet(11, 223, 0, 0);
    far.RealArg[3] = 419.5;  // 420.2: freed
    RunBulletFrames();
    EXPECT_EQ(near.State, 1);
    EXPECT_EQ(far.State, 0);
}
