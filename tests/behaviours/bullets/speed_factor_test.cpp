/*
 * Checks how several bullet patterns scale their velocity each frame by a changing factor or
 * speed, and where each pattern is culled. Most tests place one bullet with a pattern id, position
 * and velocity, set its Age and RealArg values, and run frames. They then compare position, speed
 * and State with closed forms: eased factors 1 - r^n, geometric brakes and linear ramps. A
 * recurring rule is that each move uses the factor or speed from before that frame's update.
 * Culling checks the 384 by 448 field widened by a per-pattern margin, sometimes only from Age 0
 * or only on certain sides.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/sound.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

TEST(BulletPattern041, WaitsThenAimsWhereThePlayerIsAtAge0AndSlowsGeometrically) {
    StartAtRank(0, 192, 400);
    Bullet& b = PlaceBullet(10, 41, 100, 100);
    // A negative Age is a wait: ten frames bring it to 0 without moving the bullet.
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
    // The heading runs from (100, 100) to (300, 300), at speed RealArg[2] = 2.
    double h = std::atan2(200.0, 200.0);
    EXPECT_DOUBLE_EQ(b.Vx, std::cos(h) * 2.0);
    EXPECT_DOUBLE_EQ(b.Vy, std::sin(h) * 2.0);
    // The launch frame moves by (1 + 7.3) times the velocity, then scales RealArg[0] by 0.93, so
    // the next move uses 1 + 6.789.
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
    // The margin is 32 beyond each edge, with no cull while Age is negative: -32 stays, -32.5
    // goes, and x = 416.5 lies past 384 + 32.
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

TEST(BulletPattern178, PulsesBetweenFourFifthsAndSixFifthsWhileItsPictureSpins) {
    StartAtRank(0, 192, 400);
    // Velocity is (0.5, -1), and the pulse factor is 1 - 0.2 sin(RealArg[0]), which gives 0.8 at
    // HalfPi.
    Bullet& b = PlaceBullet(10, 178, 100, 100, 0.5, -1);
    b.RealArg[0] = HalfPi;  // sin 1: the slowest point of the pulse
    b.RealArg[1] = 0.03;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 100 + 0.8 * 0.5);
    EXPECT_DOUBLE_EQ(b.Y, 100 - 0.8);
    // The phase steps by 0.008 and the picture Angle by RealArg[1], both after the move.
    EXPECT_DOUBLE_EQ(b.RealArg[0], HalfPi + 0.008);
    EXPECT_DOUBLE_EQ(b.Angle, 0.03);
    // Gone 64 pixels beyond the field, on any side.
    PlaceBullet(11, 178, -64.5, 100);
    PlaceBullet(12, 178, 100, 448 + 64);  // exactly on the bound: stays
    RunBulletFrames();
    // -64.5 is past 64 beyond the left edge; 512 is exactly 448 + 64 and stays.
    EXPECT_EQ(Bullets[11].State, 0);
    EXPECT_EQ(Bullets[12].State, 1);
}

TEST(BulletPattern179, WaitsThenEasesFromRestTowardItsFullVelocity) {
    StartAtRank(0, 192, 400);
    Bullet& b = PlaceBullet(10, 179, -100, 100, 2, 0);  // outside the box while it waits
    b.Age = -5;
    RunBulletFrames(5);
    EXPECT_EQ(b.State, 1) << "no cull while Age < 0";
    EXPECT_EQ(b.X, -100);
    // The ease factor does not start until Age 0.
    EXPECT_EQ(b.RealArg[0], 0);
    b.X = 10;
    const int n = 139;
    RunBulletFrames(n);
    // Factor after i frames: 1 - (199/200)^i; the move uses the factor before its ease.
    double moved = 2 * (n - (1 - std::pow(0.995, n)) / 0.005);
    EXPECT_NEAR(b.X, 10 + moved, 1e-9);
    EXPECT_NEAR(b.RealArg[0], 1 - std::pow(0.995, n), 1e-12);
    // At n = 139, 0.995^n is about 0.498, so the factor just passes 0.5; at n = 138 it is still
    // about 0.4993.
    EXPECT_GT(b.RealArg[0], 0.5) << "half its velocity after about 139 frames";
    EXPECT_LT(1 - std::pow(0.995, n - 1), 0.5);
}

TEST(BulletPattern179, IsCulledOnlyOnTheSidesItMovesToward) {
    StartAtRank(0, 192, 400);
    Bullet& above = PlaceBullet(10, 179, 200, -40, 1, 1);  // above the field, moving down
    above.RealArg[0] = 1;
    Bullet& up = PlaceBullet(11, 179, 200, -32.5, 0, -1);
    up.RealArg[0] = 1;
    RunBulletFrames();
    // The bullet at -40 heading down survives beyond the margin that frees the one at -32.5
    // heading up.
    EXPECT_EQ(above.State, 1);
    EXPECT_EQ(up.State, 0);
}

TEST(BulletPattern180, SpinsWhileItWaitsAndKeepsA64PixelMargin) {
    StartAtRank(0, 192, 400);
    // Velocity is (0, 3), and Angle spins by RealArg[1] every frame, including while waiting.
    Bullet& b = PlaceBullet(10, 180, 100, 100, 0, 3);
    b.Age = -3;
    b.RealArg[1] = 0.1;
    RunBulletFrames(3);
    EXPECT_DOUBLE_EQ(b.Angle, 0.1 + 0.1 + 0.1);
    EXPECT_EQ(b.Y, 100) << "it does not move while Age < 0";
    RunBulletFrames(2);
    // The first moving frame uses factor 0 and the second 1/200, so Y gains 3/200.
    EXPECT_DOUBLE_EQ(b.Y, 100 + 3 * (1.0 / 200));
    // With factor 1, the next move takes Y to 514.99, past 448 + 64.
    b.Y = 448 + 64 - 0.01;
    b.RealArg[0] = 1;
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

TEST(BulletPattern181, RisesEasingInWithDivisor60AndIsFreedOnlyAboveTheField) {
    StartAtRank(0, 192, 400);
    Bullet& b = PlaceBullet(10, 181, 100, 500, 0, -0.6);
    b.Age = -4;  // it moves at every age
    b.RealArg[1] = -0.02;
    RunBulletFrames(2);
    // Two eases by 1/60 give 1 - (59/60)^2, but Y has moved only the second frame's 0.6/60,
    // because the first frame used factor 0.
    EXPECT_NEAR(b.RealArg[0], 1 - std::pow(59.0 / 60, 2), 1e-15);
    EXPECT_DOUBLE_EQ(b.Y, 500 - 0.6 * (1.0 / 60));
    EXPECT_DOUBLE_EQ(b.Angle, -0.04);
    EXPECT_EQ(b.State, 1) << "below the field it is not freed";
    // At x = 1000 with factor 1 the bullet is still kept, because this pattern frees only above
    // the field.
    Bullet& sideways = PlaceBullet(11, 181, 1000, 100, 1, 0);
    sideways.RealArg[0] = 1;
    RunBulletFrames();
    EXPECT_EQ(sideways.State, 1);
    // From -63.9, a full-speed move reaches -64.5, past 64 above the field.
    b.Y = -63.9;
    b.RealArg[0] = 1;
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

TEST(BulletPattern211, MovesByItsDirectionTimesSpeedWhichThenEasesTowardItsTarget) {
    // Called directly by slot, without the frame runner.
    ResetWorld();
    Bullet& b = PlaceBullet(0, 211, 100, 100, 0.6, 0.8);
    b.Speed = 0;
    b.RealArg[0] = 150;
    // RealArg[1] is the target speed and RealArg[0] the ease divisor: speed += (2 - speed) / 150.
    b.RealArg[1] = 2;
    BulletPattern211(0);
    EXPECT_EQ(b.X, 100) << "the speed before the ease";
    EXPECT_DOUBLE_EQ(b.Speed, 2 / 150.0);
    BulletPattern211(0);
    EXPECT_DOUBLE_EQ(b.X, 100 + 0.6 * 2 / 150.0);
    EXPECT_DOUBLE_EQ(b.Y, 100 + 0.8 * 2 / 150.0);
    // 416.5 is past 384 + 32.
    Bullet& c = PlaceBullet(1, 211, 416.5, 100, 1, 0);
    c.RealArg[0] = 1;
    BulletPattern211(1);
    EXPECT_EQ(c.State, 0);
}

// ---- 108 -------------------------------------------------------------------------------

TEST(BulletPattern108, MovesAlongItsAngleWhileItsSpeedEasesTowardItsTarget) {
    ResetWorld();
    Bullet& b = PlaceBullet(10, 108, 100, 100);
    b.Angle = 2.0;
    b.Speed = 0;
    // The target is 2.1 with ease divisor 30, so speed += (2.1 - speed) / 30.
    b.RealArg[0] = 2.1;
    RunBulletFrames();
    EXPECT_EQ(b.X, 100) << "the move uses the speed before the ease";
    EXPECT_DOUBLE_EQ(b.Speed, 2.1 / 30);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 100 + std::cos(2.0) * 2.1 / 30);
    EXPECT_DOUBLE_EQ(b.Y, 100 + std::sin(2.0) * 2.1 / 30);
    // After n frames from rest the speed is 2.1 (1 - (29/30)^n).
    RunBulletFrames(28);
    // Thirty eases in all: 1 + 1 + 28 frames.
    EXPECT_NEAR(b.Speed, 2.1 * (1 - std::pow(29.0 / 30, 30)), 1e-12);
}

TEST(BulletPattern108, IsCulledEightPixelsBeyondTheField) {
    // The margin is 8: -8 and y = 456 = 448 + 8 stay, while 392.5 is past 384 + 8.
    struct Case {
        double x, y;
        bool freed;
    } cases[] = {{-8, 100, false}, {-8.01, 100, true}, {100, 456, false}, {100, 456.01, true}, {392.5, 0, true}};
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& b = PlaceBullet(10, 108, c.x, c.y);
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.x << " " << c.y;
    }
}

TEST(BulletPattern217, WaitsThenBrakesToAge59SpeedsUpToAge109AndHolds) {
    StartAtRank(0, 192, 400);
    // The bullet moves along direction (0.6, 0.8) times Speed, and RealArg[0] = 3 feeds the ramp
    // after Age 59.
    Bullet& b = PlaceBullet(10, 217, 50, 20, 0.6, 0.8);
    b.Age = -2;
    b.Speed = 4;
    b.RealArg[0] = 3;
    RunBulletFrames(2);
    EXPECT_EQ(b.X, 50);
    EXPECT_EQ(b.Speed, 4);
    RunBulletFrames(60);  // Ages 0..59
    // Ages 0 to 59 each move by the current speed and then brake it by 0.95, summing to 4 (1 -
    // 0.95^60) / 0.05.
    double travelled = 4 * (1 - std::pow(0.95, 60)) / 0.05;
    EXPECT_NEAR(b.Speed, 4 * std::pow(0.95, 60), 1e-12);
    EXPECT_NEAR(b.X, 50 + 0.6 * travelled, 1e-9);
    EXPECT_NEAR(b.Y, 20 + 0.8 * travelled, 1e-9);
    RunBulletFrames(50);  // Ages 60..109: + 0.02 x 3 + 0.08 each
    EXPECT_NEAR(b.Speed, 4 * std::pow(0.95, 60) + 50 * 0.14, 1e-9);
    double speed = b.Speed, y = b.Y;
    RunBulletFrames(10);
    // From Age 110 the speed holds, so Y grows linearly.
    EXPECT_EQ(b.Speed, speed);
    EXPECT_NEAR(b.Y, y + 10 * 0.8 * speed, 1e-9);
}

TEST(BulletPattern217, IsFreedBeyondTheBoxWithMargin20OnlyFromAge0) {
    // The margin is 20: -20 stays, while -20.5 and 468.5 go; at Age -1 nothing is culled.
    struct Case {
        int age;
        double x, y;
        bool freed;
    } cases[] = {{-1, -500, 100, false}, {0, -20, 100, false}, {0, -20.5, 100, true}, {0, 100, 468.5, true}};
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& b = PlaceBullet(10, 217, c.x, c.y);
        b.Age = c.age;
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.age << " " << c.x << " " << c.y;
    }
}

TEST(BulletPattern220, MovesByItsDirectionTimesASpeedGrowingBy003AFrame) {
    ResetWorld();
    // The bullet moves along direction (3.4, -1) times Speed, and each frame moves before adding
    // 0.03.
    Bullet& b = PlaceBullet(10, 220, 100, 100, 3.4, -1);
    b.Speed = 1;
    RunBulletFrames(3);
    EXPECT_DOUBLE_EQ(b.X, 100 + 3.4 * (1 + 1.03 + 1.06));
    EXPECT_DOUBLE_EQ(b.Y, 100 - (1 + 1.03 + 1.06));
    EXPECT_DOUBLE_EQ(b.Speed, 1.09);
    Bullet& out = PlaceBullet(11, 220, 404, 100, 0.5, 0);  // 404.5 after its move
    out.Speed = 1;
    Bullet& edge = PlaceBullet(12, 220, 100, -19.5, 0, -0.5);  // -20 exactly stays
    edge.Speed = 1;
    RunBulletFrames();
    // 404.5 is past 384 + 20.
    EXPECT_EQ(out.State, 0);
    EXPECT_EQ(edge.State, 1);
}
