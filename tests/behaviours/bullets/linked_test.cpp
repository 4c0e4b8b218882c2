#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// A wall pair as the boss lays it: the red partner parked on the empty entry, the green
// bullet on 021 moving both.
Bullet& StartPair(double x, double partnerX, double vx, double partnerVx) {
    ResetWorld();
    PlaceBullet(10, 25, partnerX, 34);
    Bullet& b = PlaceBullet(11, 21, x, 34, vx, 0);
    b.IntArg[0] = 10;
    b.RealArg[0] = partnerVx;
    b.RealArg[2] = 190;
    b.RealArg[7] = -0.5625;
    return b;
}

}  // namespace

TEST(BulletPattern021, ClosesInMovingItsPartnerAndSwingsOnce48Apart) {
    Bullet& b = StartPair(200, 150, -1, 1);  // 50 apart
    RunBulletFrames();
    EXPECT_EQ(b.X, 199);
    EXPECT_EQ(Bullets[10].X, 151);
    EXPECT_EQ(b.IntArg[1], 1) << "48 apart: the swing starts";
    EXPECT_EQ(b.RealArg[4], 199);
    EXPECT_EQ(b.RealArg[5], 151);
    EXPECT_EQ(b.Y, 34);
    EXPECT_EQ(Bullets[10].Y, 34);
    // The swing: phase in degrees, both in step about their centres.
    RunBulletFrames();
    double s = 190 * std::sin(DegToRad(0));
    EXPECT_DOUBLE_EQ(b.X, 199 + s);
    EXPECT_DOUBLE_EQ(Bullets[10].X, 151 + s);
    EXPECT_DOUBLE_EQ(b.RealArg[1], -0.5625);
    RunBulletFrames();
    s = 190 * std::sin(DegToRad(-0.5625));
    EXPECT_DOUBLE_EQ(b.RealArg[6], DegToRad(-0.5625));
    EXPECT_DOUBLE_EQ(b.X, 199 + s);
    EXPECT_DOUBLE_EQ(Bullets[10].X, 151 + s);
}

TEST(BulletPattern021, KeepsClosingWhileMoreThan48Apart) {
    Bullet& b = StartPair(300, 100, -2.5, 2.5);
    for (int frame = 0; frame < 30; ++frame) RunBulletFrames();
    // 200 apart closing 5 a frame: 50 after 30 frames, not yet swinging.
    EXPECT_EQ(b.IntArg[1], 0);
    EXPECT_EQ(b.X, 225);
    RunBulletFrames();
    EXPECT_EQ(b.IntArg[1], 1);
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(Bullets[10].State, 1);
}

TEST(BulletPattern021, APartnerSlotOutsideThePoolCountsAsGone) {
    for (int partner : {-1, BulletPoolSize, 1 << 30}) {
        Bullet& b = StartPair(200, 150, -1, 1);
        b.IntArg[0] = partner;
        RunBulletFrames(5);
        EXPECT_EQ(b.X, 195) << partner;
        EXPECT_EQ(b.IntArg[1], 0) << "alone, it never swings";
        EXPECT_EQ(Bullets[10].X, 150);
        // One that is already swinging swings alone.
        b.IntArg[1] = 1;
        b.RealArg[4] = 100;
        b.RealArg[1] = 90;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.X, 100 + 190 * std::sin(DegToRad(90)));
    }
}
