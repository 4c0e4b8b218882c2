#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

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
