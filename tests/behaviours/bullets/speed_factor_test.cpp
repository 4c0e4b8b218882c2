#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/bullets.h"
#include "core/player.h"
#include "core/sound.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

TEST(BulletPattern041, WaitsThenAimsWhereThePlayerIsAtAge0AndSlowsGeometrically) {
    StartAtRank(0, 192, 400);
    Bullet& b = PlaceBullet(10, 41, 100, 100);
    b.Age = -10;
    b.RealArg[0] = 7.3;
    b.RealArg[1] = 0.93;
    b.RealArg[2] = 2.0;
    RunBulletFrames(10);
    EXPECT_EQ(b.X, 100);
    EXPECT_EQ(b.Y, 100);
    EXPECT_EQ(SoundRequest[43], 0);
    Player.X = 300;  // it aims where the player is now, not where it was
    Player.Y = 300;
    RunBulletFrames();
    double h = std::atan2(200.0, 200.0);
    EXPECT_DOUBLE_EQ(b.Vx, std::cos(h) * 2.0);
    EXPECT_DOUBLE_EQ(b.Vy, std::sin(h) * 2.0);
    EXPECT_DOUBLE_EQ(b.X, 100 + 8.3 * b.Vx);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 7.3 * 0.93);
    EXPECT_EQ(SoundRequest[43], 1);
    SoundRequest[43] = 0;
    double x = b.X;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, x + (1 + 7.3 * 0.93) * b.Vx);
    EXPECT_EQ(SoundRequest[43], 0) << "the sound only once";
}

TEST(BulletPattern041, IsFreedBeyondTheBoxWithMargin32OnlyOnceLaunched) {
    struct Case {
        int age;
        double x, y;
        bool freed;
    } cases[] = {
        {-5, -500, -500, false}, {5, -32, 100, false}, {5, -32.5, 100, true},
        {5, 100, 480, false},    {5, 100, 480.5, true}, {5, 416.5, 100, true},
    };
    for (const Case& c : cases) {
        StartAtRank(0, 192, 400);
        Bullet& b = PlaceBullet(10, 41, c.x, c.y);
        b.Age = c.age;
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.age << " " << c.x << " " << c.y;
    }
}
