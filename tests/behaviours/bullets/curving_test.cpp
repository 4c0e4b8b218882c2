#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

TEST(BulletPattern015, TurnsOnExactlySixteenFramesFromAge30To45) {
    ResetWorld();
    Bullet& b = PlaceBullet(7, 15, 100, 100);
    b.Speed = 0.5;
    b.RealArg[0] = 0.01;
    double angle = 0, x = 100, y = 100;
    for (int age = 0; age <= 60; ++age) {
        RunBulletFrames();
        if (age >= 30 && age <= 45) angle += 0.01;
        x += std::cos(angle) * 0.5;
        y += std::sin(angle) * 0.5;
        ASSERT_DOUBLE_EQ(b.Angle, angle) << age;
    }
    EXPECT_DOUBLE_EQ(b.X, x);
    EXPECT_DOUBLE_EQ(b.Y, y);
    EXPECT_EQ(b.Vx, 0) << "Vx and Vy are never touched";
    EXPECT_EQ(b.Vy, 0);
}

TEST(BulletPattern015, WaitsWhileItsAgeIsNegativeButIsCulledAtAnyAge) {
    ResetWorld();
    Bullet& b = PlaceBullet(7, 15, 100, 100);
    b.Age = -3;
    b.Speed = 2;
    RunBulletFrames(3);
    EXPECT_EQ(b.X, 100);
    RunBulletFrames();
    EXPECT_EQ(b.X, 102);
    struct Case {
        double x, y;
        bool freed;
    } cases[] = {{-32, 100, false}, {-32.5, 100, true}, {416, 100, false}, {416.5, 100, true},
                 {100, -32, false}, {100, -32.5, true}, {100, 480, false}, {100, 480.5, true}};
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& d = PlaceBullet(7, 15, c.x, c.y);
        d.Age = -5;
        RunBulletFrames();
        EXPECT_EQ(d.State, c.freed ? 0 : 1) << c.x << " " << c.y;
    }
}

TEST(BulletPattern016, WeavesFasterAndWiderForFasterBullets) {
    for (double speed : {1.5, 3.5, 5.0}) {
        ResetWorld();
        Bullet& b = PlaceBullet(7, 16, 100, 50);
        b.Speed = speed;
        b.RealArg[0] = 0.4;  // phase
        b.RealArg[1] = 1.2;  // base heading
        double p = 0.4, x = 100, y = 50, angle = 0;
        for (int frame = 0; frame < 30; ++frame) {
            RunBulletFrames();
            angle = 0.3 * std::sin(p) * speed / 3.5 + 1.2;
            p += 0.2 * speed / 3.5;
            x += std::cos(angle) * speed;
            y += std::sin(angle) * speed;
        }
        EXPECT_DOUBLE_EQ(b.Angle, angle) << speed;
        EXPECT_DOUBLE_EQ(b.RealArg[0], p) << speed;
        EXPECT_DOUBLE_EQ(b.X, x) << speed;
        EXPECT_DOUBLE_EQ(b.Y, y) << speed;
    }
}

TEST(BulletPattern016, NeitherSteersNorMovesWhileAgeIsNegativeButIsCulledThen) {
    ResetWorld();
    Bullet& b = PlaceBullet(7, 16, 100, 100);
    b.Age = -5;
    b.Speed = 3;
    b.Angle = 9;
    b.RealArg[0] = 0.4;
    RunBulletFrames(5);
    EXPECT_EQ(b.X, 100);
    EXPECT_EQ(b.Angle, 9);
    EXPECT_EQ(b.RealArg[0], 0.4);
    struct Case {
        double x, y;
        bool freed;
    } cases[] = {{-32, 100, false}, {-32.5, 100, true}, {100, 480, false}, {100, 480.5, true}};
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& d = PlaceBullet(7, 16, c.x, c.y);
        d.Age = -5;
        RunBulletFrames();
        EXPECT_EQ(d.State, c.freed ? 0 : 1) << c.x << " " << c.y;
    }
}
