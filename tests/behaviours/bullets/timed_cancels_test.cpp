#include <gtest/gtest.h>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/bullets.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

TEST(BulletPattern202, StandsStillAndIsCancelledEvenCancelProofAtItsAge) {
    ResetWorld();
    Bullet& b = PlaceBullet(0, 202, 100, 120);
    b.CancelProof = 1;
    b.IntArg[0] = 40;
    b.Age = 39;
    BulletPattern202(0);
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.X, 100);
    b.Age = 40;
    BulletPattern202(0);
    EXPECT_EQ(b.State, 3) << "vanishing";
    Bullet& c = PlaceBullet(1, 202, 0, 0);
    c.IntArg[0] = 0;
    BulletPattern202(1);
    EXPECT_EQ(c.State, 3) << "a cancel age of 0 cancels in the first call";
    Bullet& d = PlaceBullet(2, 202, 0, 0);
    d.IntArg[0] = 10;
    d.Age = 11;
    BulletPattern202(2);
    EXPECT_EQ(d.State, 1) << "an age already passed never comes";
}

TEST(LineClosers, EaseOnTheirAxisTurnRedWithin30AndAreCancelledAtTheirExactAge) {
    struct Case {
        int pattern;
        bool onX;
    } cases[] = {{99, true}, {100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        ResetWorld();
        Bullet& b = PlaceBullet(3, c.pattern, 100, 100);
        b.CancelProof = 1;
        b.Red = 0;
        b.Green = 64;
        b.Blue = 255;
        b.RealArg[0] = 200;
        b.RealArg[1] = 20;
        b.RealArg[2] = 90.0;
        RunBulletFrames();
        double& moved = c.onX ? b.X : b.Y;
        double& still = c.onX ? b.Y : b.X;
        EXPECT_DOUBLE_EQ(moved, 105);
        EXPECT_EQ(still, 100);
        EXPECT_EQ(b.Green, 64);
        moved = 171;
        RunBulletFrames();  // 171 + 29/20 is within 30
        EXPECT_EQ(b.Red, 255);
        EXPECT_EQ(b.Green, 0);
        EXPECT_EQ(b.Blue, 0);
        moved = 0;  // the colour stays red away from the line
        RunBulletFrames();
        EXPECT_EQ(b.Red, 255);
        b.Age = 90;
        RunBulletFrames();
        EXPECT_EQ(b.State, 3);  // cancel-proof bullets too
        // A cancel age that is not whole never comes.
        ResetWorld();
        Bullet& n = PlaceBullet(3, c.pattern, 100, 100);
        n.RealArg[1] = 20;
        n.RealArg[2] = 90.5;
        n.Age = 89;
        RunBulletFrames(3);
        EXPECT_EQ(n.State, 1);
    }
}

TEST(BulletPattern101, StandsAndIsCancelledAtAge80) {
    ResetWorld();
    Bullet& b = PlaceBullet(3, 101, 100, 100, 3, 3);
    b.CancelProof = 1;
    RunBulletFrames(80);
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.X, 100);
    RunBulletFrames();
    EXPECT_EQ(b.State, 3);
}
