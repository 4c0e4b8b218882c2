#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

// ---- 026: brake, relaunch from rest on a second heading, curl ------------------------------

TEST(BulletPattern026, StopsAlmostByAge30ThenRelaunchesFromRestToFullSpeedAtAge150) {
    ResetWorld();
    Bullet& b = PlaceBullet(5, 26, 100, 100);
    b.RealArg[0] = 0;  // first along +x
    b.RealArg[1] = 5;
    b.RealArg[2] = 1.5707963267949;  // then down
    b.RealArg[3] = 2.4;
    RunBulletFrames(31);  // Ages 0..30
    EXPECT_NEAR(b.X, 100 + 5 * (1 - std::pow(0.92, 31)) / 0.08, 1e-9);
    EXPECT_NEAR(b.RealArg[1], 5 * std::pow(0.92, 31), 1e-12);
    double y = b.Y;
    RunBulletFrames();  // Age 31: 1/120 of full speed on the second heading
    EXPECT_NEAR(b.Y, y + 2.4 / 120, 1e-12);
    RunBulletFrames(118);  // Ages 32..149
    y = b.Y;
    RunBulletFrames();  // Age 150: full speed
    EXPECT_NEAR(b.Y - y, 2.4, 1e-12);
    EXPECT_DOUBLE_EQ(b.RealArg[2], 1.5707963267949);
    RunBulletFrames();  // Age 151: curls after its move
    EXPECT_NEAR(b.RealArg[2], 1.5707963267949 + 0.003, 1e-15);
}

TEST(BulletPattern026, IsCulledOnlyFromAge151) {
    struct Case {
        int age;
        double x;
        bool freed;
    } cases[] = {{-5, -500, false}, {30, -500, false}, {150, -500, false}, {151, -500, true}, {151, -32, false}};
    for (const Case& c : cases) {
        ResetWorld();
        PlaceBullet(5, 26, c.x, 100).Age = c.age;
        RunBulletFrames();
        EXPECT_EQ(Bullets[5].State, c.freed ? 0 : 1) << c.age << " " << c.x;
    }
}

// ---- 027: accelerate in from rest, then curl -----------------------------------------------

TEST(BulletPattern027, MovesAtAgeOver120OfItsSpeedThenCurlsBackFromAge121) {
    struct Case {
        int age;
        double step;       // along the heading
        double headingAfter;
    } cases[] = {
        {0, 0, 0.4}, {60, 1.5, 0.4}, {120, 3, 0.4}, {121, 3, 0.4 - 0.003}, {-12, -0.3, 0.4},
    };
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& b = PlaceBullet(5, 27, 192, 224);
        b.Age = c.age;
        b.RealArg[0] = 0.4;
        b.RealArg[1] = 3;
        RunBulletFrames();
        EXPECT_NEAR(b.X, 192 + std::cos(0.4) * c.step, 1e-12) << c.age;
        EXPECT_NEAR(b.Y, 224 + std::sin(0.4) * c.step, 1e-12) << c.age;
        EXPECT_NEAR(b.RealArg[0], c.headingAfter, 1e-15) << c.age;
    }
}

TEST(BulletPattern027, IsCulledOnlyOnceCurling) {
    ResetWorld();
    PlaceBullet(5, 27, 600, 100).Age = 120;
    PlaceBullet(6, 27, 600, 100).Age = 121;
    RunBulletFrames();
    EXPECT_EQ(Bullets[5].State, 1);
    EXPECT_EQ(Bullets[6].State, 0);
}

// ---- 028: straight, then turning -----------------------------------------------------------

TEST(BulletPattern028, GoesStraightToAge40ThenTurnsAfterEachMove) {
    ResetWorld();
    Bullet& b = PlaceBullet(5, 28, 192, 100);
    b.RealArg[0] = 1.5707963267949;
    b.RealArg[1] = 2;
    b.RealArg[2] = 0.008;
    RunBulletFrames(41);  // Ages 0..40
    EXPECT_NEAR(b.Y, 100 + 82, 1e-9);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 1.5707963267949);
    RunBulletFrames();  // Age 41: moves straight down, then turns
    EXPECT_NEAR(b.Y, 184, 1e-9);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 1.5707963267949 + 0.008);
}

TEST(BulletPattern028, IsCulledWith64OnlyFromAge41) {
    struct Case {
        int age;
        double y;
        bool freed;
    } cases[] = {{40, 600, false}, {41, 600, true}, {41, 512, false}, {41, -64.5, true}};
    for (const Case& c : cases) {
        ResetWorld();
        PlaceBullet(5, 28, 100, c.y).Age = c.age;  // speed 0: it stays where it is
        RunBulletFrames();
        EXPECT_EQ(Bullets[5].State, c.freed ? 0 : 1) << c.age << " " << c.y;
    }
}
