#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

TEST(BulletPattern048, PlacesEachFigureFromTheSharedArgumentsByRank) {
    struct Case {
        int rank;
        int k;
    } cases[] = {{0, 1}, {1, -1}, {2, 1}, {3, -1}, {3, 0}, {2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Rank " << c.rank << " figure " << c.k);
        ResetWorld();
        Rank = c.rank;
        PatternArgReal[0] = 0.4;
        PatternArgReal[1] = 100;
        PatternArgReal[2] = -30;
        PatternArgReal[3] = 20;
        PatternArgReal[10] = 0.25;
        PatternArgReal[12] = 55;
        Bullet& b = PlaceBullet(9, 48, 0, 0);
        b.IntArg[0] = c.k;
        b.RealArg[0] = 1.1;
        b.RealArg[1] = 80;
        RunBulletFrames();
        bool spiral = c.rank > 1;
        double t = spiral ? 2 * c.k * 0.4 : 0.4;
        double s = spiral ? 1 : 0.0001;
        EXPECT_DOUBLE_EQ(b.X, 192 - 30 + c.k * 100 * std::cos(t) + 135 * std::cos(1.1 + 0.25));
        EXPECT_DOUBLE_EQ(b.Y, 224 + 20 + c.k * 100 * s * std::sin(t) + 135 * std::sin(1.1 + 0.25));
        EXPECT_EQ(b.RealArg[0], 1.1) << "its own fields never change";
        EXPECT_EQ(b.RealArg[1], 80);
        EXPECT_EQ(b.State, 1);
    }
}

TEST(BulletPattern048, OnRank1WithAZeroTurnTheFiguresLieOnOneLevelLine) {
    ResetWorld();
    Rank = 1;
    PatternArgReal[0] = 0;
    PatternArgReal[1] = 100;
    PatternArgReal[3] = 7;
    for (int k = -2; k <= 2; ++k) {
        Bullet& b = PlaceBullet(20 + k, 48, 0, 0);
        b.IntArg[0] = k;
    }
    RunBulletFrames();
    for (int k = -2; k <= 2; ++k) {
        EXPECT_DOUBLE_EQ(Bullets[20 + k].Y, 231);
        EXPECT_DOUBLE_EQ(Bullets[20 + k].X, 192 + 100 * k);
    }
    // Never freed, however far the shared values carry it.
    PatternArgReal[2] = 5000;
    RunBulletFrames();
    EXPECT_EQ(Bullets[22].State, 1);
}

// ---- 183: a ring about a shared centre; 192 and 193: the falling pair and the bullet between

TEST(BulletPattern183, SitsOnTheSharedCentreAtItsOwnAngleWhichTurnsBackBy0006) {
    ResetWorld();
    PatternArgReal[2] = 150;
    PatternArgReal[3] = 300;
    Bullet& b = PlaceBullet(10, 183, 0, 0);
    b.RealArg[0] = 1.0;
    b.RealArg[1] = 600;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 150 + 600 * std::cos(1.0));
    EXPECT_DOUBLE_EQ(b.Y, 300 + 600 * std::sin(1.0));
    EXPECT_DOUBLE_EQ(b.RealArg[0], 1.0 - 0.006);
    PatternArgReal[2] = 160;  // read live: the whole ring follows the centre
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 160 + 600 * std::cos(0.994));
    EXPECT_EQ(b.State, 1) << "never freed by itself, far off the field too";
}

TEST(BulletPattern192, FallsByTheSharedStepAndIsGoneBelow464) {
    ResetWorld();
    PatternArgReal[10] = 1.9;
    Bullet& b = PlaceBullet(10, 192, 70, 462);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.Y, 463.9);
    EXPECT_EQ(b.State, 1);
    PatternArgReal[10] = 0.1;
    RunBulletFrames();
    EXPECT_EQ(b.State, 1) << "exactly 464 stays";
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

TEST(BulletPattern193, TakesItsPlaceBetweenTheAnchorsOnlyWhileTheSwitchIsOn) {
    ResetWorld();
    PatternArgReal[2] = 192;
    PatternArgReal[8] = 64;
    PatternArgReal[9] = 320;
    PatternArgReal[10] = 2;
    PlaceBullet(3, 25, 70, 0);   // 6 right of its centre
    PlaceBullet(4, 25, 300, 0);  // 20 left of its centre
    Bullet& b = PlaceBullet(10, 193, -999999, -20);
    b.IntArg[0] = 3;
    b.IntArg[1] = 4;
    PatternArgInt[1] = 1;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, (70 - 64) + 192 + (300 - 320));
    EXPECT_EQ(b.Y, -18);
    PatternArgInt[1] = 0;
    RunBulletFrames();
    EXPECT_EQ(b.X, -999999);
    EXPECT_EQ(b.Y, -16);
    // Anchors that were never placed (-1 kept from a failed spawn, or beyond the pool)
    // count as gone: it stays parked even with the switch on.
    PatternArgInt[1] = 1;
    for (int anchor : {-1, BulletPoolSize}) {
        b.IntArg[0] = anchor;
        RunBulletFrames();
        EXPECT_EQ(b.X, -999999) << anchor;
        b.IntArg[0] = 3;
        b.IntArg[1] = anchor;
        RunBulletFrames();
        EXPECT_EQ(b.X, -999999) << anchor;
        b.IntArg[1] = 4;
    }
    b.Y = 463;
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

TEST(BulletPattern092, TurnsWithTheSharedAngleAboutTheCentreAndEndsPastRadius310) {
    ResetWorld();
    PatternArgReal[0] = 1.0;
    Bullet& b = PlaceBullet(3, 92, 0, 0);
    b.RealArg[0] = 0.25;
    b.RealArg[1] = 36;
    b.RealArg[2] = 2;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 192 + 36 * std::cos(1.25));
    EXPECT_DOUBLE_EQ(b.Y, 224 + 36 * std::sin(1.25));
    EXPECT_EQ(b.RealArg[1], 38);
    PatternArgReal[0] = 2.0;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 192 + 38 * std::cos(2.25));
    b.RealArg[1] = 308;
    RunBulletFrames();
    EXPECT_EQ(b.State, 1);  // 310 is not beyond
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

// 074: every bullet of the group steps along the shared heading at the shared speed, read
// live each frame; gone at Age 420.
TEST(BulletPattern074, TheWholeGroupStepsAlongTheSharedHeadingAndGoesAtAge420) {
    ResetWorld();
    PatternArgReal[0] = 0.3;
    PatternArgReal[1] = 1.6;
    Bullet& a = PlaceBullet(1, 74, 10, 20);
    Bullet& b = PlaceBullet(2, 74, -50, 500);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(a.X, 10 + 1.6 * std::cos(0.3));
    EXPECT_DOUBLE_EQ(a.Y, 20 + 1.6 * std::sin(0.3));
    EXPECT_DOUBLE_EQ(b.X, -50 + 1.6 * std::cos(0.3));
    EXPECT_EQ(b.State, 1) << "no culling box";
    PatternArgReal[0] = -2.0;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(a.X, 10 + 1.6 * std::cos(0.3) + 1.6 * std::cos(-2.0));
    a.Age = 419;
    RunBulletFrames();
    EXPECT_EQ(a.State, 1);
    RunBulletFrames();
    EXPECT_EQ(a.State, 0);
}

// 157: each drifting bullet steps along the shared heading turned by its own offset, at the
// shared speed, both read live; gone at Age 420.
TEST(BulletPattern157, EachStepsAlongTheSharedHeadingTurnedByItsOwnOffset) {
    ResetWorld();
    PatternArgReal[0] = 0.5;
    PatternArgReal[1] = 1.6;
    const double offsets[] = {-2 * Pi / 3, 0, 2 * Pi / 3};
    for (int k = 0; k < 3; ++k) {
        Bullet& b = PlaceBullet(10 + k, 157, 100, 200);
        b.RealArg[0] = offsets[k];
    }
    RunBulletFrames();
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(Bullets[10 + k].X, 100 + 1.6 * std::cos(0.5 + offsets[k])) << k;
        EXPECT_DOUBLE_EQ(Bullets[10 + k].Y, 200 + 1.6 * std::sin(0.5 + offsets[k])) << k;
    }
    const Bullet& g = Bullets[11];
    double x = g.X, y = g.Y;
    PatternArgReal[0] = -1.2;  // the whole group turns at once
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(g.X, x + 1.6 * std::cos(-1.2));
    EXPECT_DOUBLE_EQ(g.Y, y + 1.6 * std::sin(-1.2));
    PatternArgReal[1] = 0;  // and stops at once
    x = g.X;
    RunBulletFrames();
    EXPECT_EQ(g.X, x);
    // No culling box; only its age ends it.
    Bullet& far = PlaceBullet(20, 157, -5000, 9000);
    far.Age = 418;
    RunBulletFrames();
    EXPECT_EQ(far.State, 1);
    RunBulletFrames();  // Age 419
    EXPECT_EQ(far.State, 1);
    RunBulletFrames();  // Age 420
    EXPECT_EQ(far.State, 0);
}

// 130: a ring member placed every frame about the shared centre at the shared angle plus its
// own, at its own radius.
TEST(BulletPattern130, SitsOnTheSharedCentreAtTheSharedAnglePlusItsOwn) {
    ResetWorld();
    PatternArgReal[0] = 100;
    PatternArgReal[1] = 150;
    PatternArgReal[2] = 0.4;
    struct Member {
        int slot;
        double angle, radius;
    } members[] = {{5, 1.0, 30}, {6, -2.5, 60}, {7, 0, 0}};
    for (const Member& m : members) {
        Bullet& b = PlaceBullet(m.slot, 130, 0, 0);
        b.RealArg[0] = m.angle;
        b.RealArg[1] = m.radius;
    }
    RunBulletFrames();
    for (const Member& m : members) {
        const Bullet& b = Bullets[m.slot];
        EXPECT_DOUBLE_EQ(b.X, 100 + m.radius * std::cos(0.4 + m.angle)) << m.slot;
        EXPECT_DOUBLE_EQ(b.Y, 150 + m.radius * std::sin(0.4 + m.angle)) << m.slot;
        EXPECT_EQ(b.RealArg[0], m.angle) << "its own fields never change";
        EXPECT_EQ(b.RealArg[1], m.radius);
    }
    // The script moves and turns the ring; it follows, however far off the field.
    PatternArgReal[0] = -3000;
    PatternArgReal[1] = 7000;
    PatternArgReal[2] = 2.0;
    RunBulletFrames();
    const Bullet& b = Bullets[6];
    EXPECT_DOUBLE_EQ(b.X, -3000 + 60 * std::cos(2.0 - 2.5));
    EXPECT_DOUBLE_EQ(b.Y, 7000 + 60 * std::sin(2.0 - 2.5));
    EXPECT_EQ(b.State, 1);
}

// 133: the angle turns back by 0.07 a frame and the radius 20 sin(RealArg[2]) +
// 40 sin(RealArg[1]) breathes, both phases stepped before the bullet is placed.
TEST(BulletPattern133, TurnsBackWhileItsRadiusBreathesAboutTheSharedCentre) {
    ResetWorld();
    PatternArgReal[0] = 192;
    PatternArgReal[1] = 224;
    Bullet& b = PlaceBullet(8, 133, 0, 0);
    b.RealArg[0] = 0.5;
    b.RealArg[1] = 0.2;
    b.RealArg[2] = 1.0;
    RunBulletFrames();
    double r1 = 20 * std::sin(1.013) + 40 * std::sin(0.23);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.43);
    EXPECT_DOUBLE_EQ(b.X, 192 + r1 * std::cos(0.43));
    EXPECT_DOUBLE_EQ(b.Y, 224 + r1 * std::sin(0.43));
    RunBulletFrames(99);  // 100 frames in all
    double a = 0.5 - 0.07 * 100;
    double r = 20 * std::sin(1.0 + 0.013 * 100) + 40 * std::sin(0.2 + 0.03 * 100);
    EXPECT_NEAR(b.RealArg[0], a, 1e-12);
    EXPECT_NEAR(b.X, 192 + r * std::cos(a), 1e-9);
    EXPECT_NEAR(b.Y, 224 + r * std::sin(a), 1e-9);
    // A negative radius puts it on the far side of the centre; nothing ever frees it.
    PatternArgReal[0] = 9000;
    b.RealArg[1] = -HalfPi - 0.03;
    b.RealArg[2] = -HalfPi - 0.013;
    b.RealArg[0] = 0.07;
    RunBulletFrames();
    EXPECT_NEAR(b.X, 9000 - 60, 1e-9);
    EXPECT_NEAR(b.Y, 224, 1e-9);
    EXPECT_EQ(b.State, 1);
}
