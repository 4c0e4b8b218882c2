/*
 * Steps bullet patterns 26, 27, 28, 177, 186, 190 and 221 through the test world frame by frame,
 * and compares each bullet's position, heading, speed and State with closed-form values. Every
 * test or table case calls ResetWorld before it places a bullet, so no case sees a bullet left by
 * another. PlaceBullet takes a slot, a pattern number and a start point, and the tests fill
 * RealArg and IntArg by hand. Culling tables pair an Age or a position with whether State ends at
 * 0 (freed) or stays 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

// ---- 026: brake, relaunch from rest on a second heading, curl ------------------------------

TEST(BulletPattern026, StopsAlmostByAge30ThenRelaunchesFromRestToFullSpeedAtAge150) {
    ResetWorld();
    // Slot 5, pattern 26, at (100, 100): RealArg[0]/[1] are the first heading and speed,
    // RealArg[2]/[3] the second heading and top speed.
    Bullet& b = PlaceBullet(5, 26, 100, 100);
    b.RealArg[0] = 0;  // first along +x
    b.RealArg[1] = 5;
    b.RealArg[2] = 1.5707963267949;  // then down
    b.RealArg[3] = 2.4;
    RunBulletFrames(31);  // Ages 0..30
    // Each frame moves by the speed and then scales it by 0.92, so 31 moves sum to 5(1 -
    // 0.92^31)/0.08, about 57.8 pixels.
    EXPECT_NEAR(b.X, 100 + 5 * (1 - std::pow(0.92, 31)) / 0.08, 1e-9);
    EXPECT_NEAR(b.RealArg[1], 5 * std::pow(0.92, 31), 1e-12);
    double y = b.Y;
    // The relaunch speed ramps as 2.4 x (Age - 30)/120, which gives 0.02 at Age 31 and the full
    // 2.4 at Age 150.
    RunBulletFrames();  // Age 31: 1/120 of full speed on the second heading
    EXPECT_NEAR(b.Y, y + 2.4 / 120, 1e-12);
    RunBulletFrames(118);  // Ages 32..149
    y = b.Y;
    RunBulletFrames();  // Age 150: full speed
    EXPECT_NEAR(b.Y - y, 2.4, 1e-12);
    EXPECT_DOUBLE_EQ(b.RealArg[2], 1.5707963267949);
    RunBulletFrames();  // Age 151: curls after its move
    // The curl adds 0.003 to the heading only after that frame's move.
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
    // x = 600 lies beyond the field, so State alone shows whether culling ran at that Age.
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
    // 41 frames at speed 2 straight down add 82 to Y.
    EXPECT_NEAR(b.Y, 100 + 82, 1e-9);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 1.5707963267949);
    RunBulletFrames();  // Age 41: moves straight down, then turns
    // The move at Age 41 still uses the old heading (182 + 2), and the turn of RealArg[2] comes
    // after it.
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

// ---- 177: jitter about a heading, 186: circles, 190: turn and brake for 30 frames ----------

TEST(BulletPattern177, JittersWithAPhaseStepThatGrowsBy0999AFrame) {
    ResetWorld();
    Bullet& b = PlaceBullet(10, 177, 192, 224);
    // With Age -2, the first two frames change nothing, not even the phase.
    b.Age = -2;
    b.RealArg[0] = 1.0;
    b.RealArg[1] = 0.25;
    b.RealArg[2] = 0;
    b.RealArg[3] = 1.0;
    RunBulletFrames(2);
    EXPECT_EQ(b.X, 192) << "nothing at all while Age < 0";
    EXPECT_EQ(b.RealArg[1], 0.25);
    RunBulletFrames();
    // The heading is the base RealArg[0] plus 2 sin(phase), and the bullet moves RealArg[3] = 1
    // along it.
    double angle = 2 * std::sin(0.25) + 1.0;
    EXPECT_DOUBLE_EQ(b.Angle, angle);
    EXPECT_DOUBLE_EQ(b.X, 192 + std::cos(angle));
    EXPECT_DOUBLE_EQ(b.Y, 224 + std::sin(angle));
    // Phase steps 0, 0.999, 1.998, ...: after n frames the phase has grown by n(n-1)/2 x 0.999.
    RunBulletFrames(9);
    // The phase grows by the step before the step grows, so ten frames add 0 + 0.999 + ... + 9 x
    // 0.999; the integer 10 * 9 / 2 gives exactly 45, which puts the phase at 0.25 + 44.955.
    EXPECT_NEAR(b.RealArg[1], 0.25 + 10 * 9 / 2 * 0.999, 1e-9);
    EXPECT_NEAR(b.RealArg[2], 10 * 0.999, 1e-9);
    EXPECT_EQ(b.RealArg[3], 1.0) << "the speed grows only from Age 100";
}

TEST(BulletPattern177, SpeedsUpBy005AFrameFromAge100To200) {
    ResetWorld();
    Bullet& b = PlaceBullet(10, 177, 192, 224);
    // Put back at the centre before every frame, so that the box never frees it.
    auto run = [&b](int frames) {
        for (int i = 0; i < frames; ++i) {
            b.X = 192;
            b.Y = 224;
            RunBulletFrames();
        }
    };
    run(100);
    // RealArg[3] starts at 0, and Ages 0..99 leave it there.
    EXPECT_EQ(b.RealArg[3], 0);
    run(101);
    // Ages 100 through 200 each add 0.05, so both ends count: 101 x 0.05 = 5.05.
    EXPECT_NEAR(b.RealArg[3], 101 * 0.05, 1e-9);
    run(10);
    EXPECT_NEAR(b.RealArg[3], 101 * 0.05, 1e-9);
    // 416.5 is 32.5 past the 384-wide field.
    b.X = 416.5;
    RunBulletFrames();
    EXPECT_EQ(b.State, 0) << "gone 32 pixels beyond the field";
}

TEST(BulletPattern186, CirclesAt29TurningByRealArg1) {
    ResetWorld();
    Bullet& b = PlaceBullet(10, 186, 100, 100);
    b.RealArg[0] = 0.5;
    b.RealArg[1] = -0.04;
    RunBulletFrames();
    // The step is always 2.9, whatever speed the bullet was placed with, and the heading turns by
    // RealArg[1] after the move.
    EXPECT_DOUBLE_EQ(b.X, 100 + std::cos(0.5) * 2.9);
    EXPECT_DOUBLE_EQ(b.Y, 100 + std::sin(0.5) * 2.9);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.46);
    // Heading straight up from y = -35, it moves farther out and is freed in that frame.
    b.Y = -35;
    b.RealArg[0] = -HalfPi;
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

TEST(BulletPattern190, TurnsAndBrakesOnlyFromAge30To59) {
    ResetWorld();
    Bullet& b = PlaceBullet(10, 190, 192, 224);
    b.RealArg[0] = 0;
    b.RealArg[1] = 0.01;
    b.RealArg[2] = 0.024;
    RunBulletFrames(30);
    EXPECT_EQ(b.RealArg[0], 0);
    EXPECT_EQ(b.RealArg[1], 0.01);
    // Ages 0..29 neither turn nor brake: 30 moves of 0.01 along heading 0.
    EXPECT_NEAR(b.X, 192 + 30 * 0.01, 1e-12);
    RunBulletFrames(30);
    EXPECT_NEAR(b.RealArg[0], 30 * 0.024, 1e-12);
    // Ages 30..59 each turn by RealArg[2] and multiply the speed by 0.98.
    EXPECT_NEAR(b.RealArg[1], 0.01 * std::pow(0.98, 30), 1e-15);
    RunBulletFrames(5);
    EXPECT_NEAR(b.RealArg[0], 30 * 0.024, 1e-12) << "from Age 60 it flies straight";
    // 16.5 past the 448-high field.
    b.Y = 448 + 16.5;
    RunBulletFrames();
    EXPECT_EQ(b.State, 0) << "gone 16 pixels beyond the field";
}

TEST(BulletPattern221, TurnsInItsSignThroughThreePhasesThenSpeedsUpStraight) {
    for (int sign : {1, -1}) {
        SCOPED_TRACE(sign);
        ResetWorld();
        Bullet& b = PlaceBullet(10, 221, 192, 224);
        b.RealArg[0] = 0.4;
        b.RealArg[1] = 0.001;
        b.RealArg[2] = 0.01;
        b.IntArg[0] = sign;
        b.Speed = 0.5;
        // The first frame moves along the unturned heading 0.4 at Speed 0.5; the sign in IntArg[0]
        // sets which way every phase turns.
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.X, 192 + std::cos(0.4) * 0.5) << "moves on the heading before turning";
        EXPECT_DOUBLE_EQ(b.Y, 224 + std::sin(0.4) * 0.5);
        RunBulletFrames(19);  // Ages 1..19
        // Ages 0..19 each turn by RealArg[1]: 20 x 0.001 = 0.02.
        EXPECT_NEAR(b.RealArg[0], 0.4 + sign * 20 * 0.001, 1e-12);
        EXPECT_EQ(b.Speed, 0.5);
        RunBulletFrames(30);  // Ages 20..49
        // Ages 20..49 turn by a fixed 0.05 and multiply Speed by 0.985.
        EXPECT_NEAR(b.RealArg[0], 0.4 + sign * (0.02 + 30 * 0.05), 1e-12);
        EXPECT_NEAR(b.Speed, 0.5 * std::pow(0.985, 30), 1e-12);
        RunBulletFrames(20);  // Ages 50..69
        EXPECT_NEAR(b.RealArg[0], 0.4 + sign * (0.02 + 1.5 + 20 * 0.02), 1e-12);
        // Ages 50..69 turn by 0.02 a frame and add RealArg[2] to Speed.
        EXPECT_NEAR(b.Speed, 0.5 * std::pow(0.985, 30) + 20 * 0.01, 1e-12);
        double heading = b.RealArg[0], speed = b.Speed;
        RunBulletFrames(5);  // from Age 70: straight on
        EXPECT_EQ(b.RealArg[0], heading);
        // From Age 70 the heading holds and Speed grows by 1.2 x RealArg[2] a frame.
        EXPECT_NEAR(b.Speed, speed + 5 * 1.2 * 0.01, 1e-12);
    }
}

TEST(BulletPattern221, IsFreedBeyondTheBoxWithMargin20) {
    struct Case {
        double x, y;
        bool freed;
    } cases[] = {{-20, 100, false}, {-20.5, 100, true}, {404.5, 100, true}, {100, 468, false}, {100, -20.5, true}};
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& b = PlaceBullet(10, 221, c.x, c.y);
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.x << " " << c.y;
    }
}
