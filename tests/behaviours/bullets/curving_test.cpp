/*
 * Tests for the curving bullet patterns 015, 016, 024, 029, 030, 036, 066, 070, 107 and 212. Each
 * test resets the world, places one bullet, runs frames, and replays the expected heading,
 * position and argument updates either in closed form or with a loop that mirrors the pattern
 * frame by frame. Many tests also check behaviour while Age is negative: whether the bullet moves,
 * steers or is culled. They locate the culling box edges with points exactly on a bound and half a
 * pixel past it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

// One frame runs per loop pass, starting at Age 0. The heading grows by RealArg[0] only on ages 30
// to 45 inclusive, sixteen turns, and the turn comes before that frame's move. The replay
// therefore adds the turn first and then steps 0.5 along the new angle.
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

// With Age -3, three frames leave x at 100 and the fourth moves by the speed of 2. The cases show
// that the box still runs at Age -5. Points exactly on -32, 416, -32 and 480 are kept, and points
// half a pixel beyond are freed.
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

// 016 scales both the weave amplitude 0.3 and the phase step 0.2 by Speed / 3.5. It sets the
// heading from the current phase before advancing it. At 3.5 the scale is 1, and at 1.5 both are
// 3/7 as large.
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

// Over five frames at Age -5, Angle 9 and phase 0.4 stay as placed, so 016 neither steers nor
// moves while waiting. The cases show the box culling still applies.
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

// ---- 024: a turn that grows, then unwinds --------------------------------------------------

TEST(BulletPattern024, TurnRateShrinksBy097ThenByTheRankFactorThenGrows) {
    // Through age 55 the turn RealArg[1] grows by the rate RealArg[2], and the rate is multiplied
    // by 0.97 after use. From 56 to 70 the turn falls by the rate, and the rate is multiplied by
    // RealArg[3]. From 71 the rate grows by 0.0001 a frame, so ten frames take off 10 × rate plus
    // 0.0001 × (0 + 1 + … + 9), which is 45 × 0.0001.
    ResetWorld();
    Bullet& b = PlaceBullet(7, 24, 192, 224);
    b.Speed = 3.5;  // the heading is then RealArg[0] + RealArg[1]
    b.RealArg[0] = 1;
    b.RealArg[2] = 0.14;
    b.RealArg[3] = 0.93;
    RunBulletFrames();  // Age 0: heading the base; the turn grows by 0.14
    EXPECT_DOUBLE_EQ(b.Angle, 1);
    EXPECT_DOUBLE_EQ(b.X, 192 + std::cos(1.0) * 3.5);
    EXPECT_DOUBLE_EQ(b.RealArg[1], 0.14);
    RunBulletFrames(55);  // Ages 1..55
    // Closed forms: 56 growing steps 0.14 x 0.97^k, k = 0..55.
    EXPECT_NEAR(b.RealArg[2], 0.14 * std::pow(0.97, 56), 1e-15);
    EXPECT_NEAR(b.RealArg[1], 0.14 * (1 - std::pow(0.97, 56)) / 0.03, 1e-12);
    double turn = b.RealArg[1], rate = b.RealArg[2];
    RunBulletFrames(15);  // Ages 56..70: the turn unwinds, the rate x 0.93
    for (int k = 0; k < 15; ++k) turn -= rate * std::pow(0.93, k);
    EXPECT_NEAR(b.RealArg[2], rate * std::pow(0.93, 15), 1e-15);
    EXPECT_NEAR(b.RealArg[1], turn, 1e-12);
    rate = b.RealArg[2];
    RunBulletFrames(10);  // Ages 71..80: the rate grows by 0.0001 each
    EXPECT_NEAR(b.RealArg[2], rate + 10 * 0.0001, 1e-15);
    EXPECT_NEAR(b.RealArg[1], turn - (10 * rate + 45 * 0.0001), 1e-12);
    EXPECT_EQ(b.Vx, 0);
}

// At Age -2 neither X nor Angle changes. At Age -5, x -32.5 is freed, while (416, 480), sitting on
// two bounds at once, is kept.
TEST(BulletPattern024, WaitsWhileItsAgeIsNegativeButIsCulledByTheBoxAtAnyAge) {
    ResetWorld();
    Bullet& b = PlaceBullet(7, 24, 100, 100);
    b.Age = -2;
    b.Speed = 2;
    RunBulletFrames(2);
    EXPECT_EQ(b.X, 100);
    EXPECT_EQ(b.Angle, 0);
    Bullet& c = PlaceBullet(8, 24, -32.5, 100);
    c.Age = -5;
    RunBulletFrames();
    EXPECT_EQ(c.State, 0);
    Bullet& d = PlaceBullet(9, 24, 416, 480);
    d.Age = -5;
    RunBulletFrames();
    EXPECT_EQ(d.State, 1) << "exactly on the bounds";
}

// ---- 029: a spiral arm that straightens into a new speed -----------------------------------

TEST(BulletPattern029, ArmThreeAtRankOneBendsBackThenStraightensAtAge77) {
    // Arm 3 at rank 1 works as follows. The turn falls by RealArg[2] through age 50, and the
    // heading lags one frame behind it. From age 51 the turn rises by 1.4 × 0.05 = 0.07 and the
    // step is 0.8 × 3.5. At age 77, which is 80 minus the arm, the bullet becomes kind 9, its turn
    // drops another 0.3, and its speed becomes 2.5 − 0.35 × 3 = 1.45, after which it flies
    // straight.
    ResetWorld();
    Rank = 1;
    Bullet& b = PlaceBullet(7, 29, 192, 224);
    b.Speed = 3.5;
    b.RealArg[0] = 0.5;
    b.RealArg[2] = 0.05;
    b.IntArg[0] = 3;
    RunBulletFrames(51);  // Ages 0..50: the turn falls by 0.05 a frame
    EXPECT_NEAR(b.RealArg[1], -51 * 0.05, 1e-12);
    EXPECT_NEAR(b.Angle, 0.5 - 50 * 0.05, 1e-12);
    double x = b.X, y = b.Y;
    RunBulletFrames();  // Age 51: bends back by 1.4 x 0.05 at 0.8 speed
    EXPECT_NEAR(b.Angle, 0.5 - 51 * 0.05, 1e-12);
    EXPECT_NEAR(b.X, x + std::cos(b.Angle) * 2.8, 1e-12);
    EXPECT_NEAR(b.Y, y + std::sin(b.Angle) * 2.8, 1e-12);
    EXPECT_NEAR(b.RealArg[1], -51 * 0.05 + 0.07, 1e-12);
    RunBulletFrames(25);  // Ages 52..76
    EXPECT_EQ(b.Kind, 0);
    RunBulletFrames();  // Age 77 = 80 - 3
    EXPECT_EQ(b.Kind, 9);
    EXPECT_DOUBLE_EQ(b.Speed, 2.5 - 0.35 * 3);
    double turn = -51 * 0.05 + 27 * 0.07 - 0.3;
    EXPECT_NEAR(b.RealArg[1], turn, 1e-12);
    EXPECT_NEAR(b.Angle, 0.5 + turn, 1e-12);
    x = b.X;
    y = b.Y;
    RunBulletFrames(5);  // straight on from Age 78
    EXPECT_NEAR(b.X, x + 5 * std::cos(0.5 + turn) * 1.45, 1e-9);
    EXPECT_NEAR(b.Y, y + 5 * std::sin(0.5 + turn) * 1.45, 1e-9);
}

// Arm 0 straightens at Age 80, and IntArg[0] = 0 takes nothing off. Ranks 0 to 3 set speeds 2.3,
// 2.5, 2.8 and 3.0, while ranks 4 and 5 keep the placed 7.
TEST(BulletPattern029, TheNewSpeedByRankAndNoneAtRanksFourAndFive) {
    const double expected[6] = {2.3, 2.5, 2.8, 3.0, 7, 7};
    for (int rank = 0; rank < 6; ++rank) {
        ResetWorld();
        Rank = rank;
        Bullet& b = PlaceBullet(7, 29, 192, 224);
        b.Speed = 7;
        b.Age = 80;  // arm 0 straightens at Age 80
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.Speed, expected[rank]) << rank;
    }
}

// At -500 the bullet survives three waiting frames and is freed on the first frame at Age 0. 029
// therefore skips even its culling while Age is negative.
TEST(BulletPattern029, DoesNothingAtAllWhileItsAgeIsNegative) {
    ResetWorld();
    Bullet& b = PlaceBullet(7, 29, -500, -500);
    b.Age = -3;
    b.Speed = 3;
    RunBulletFrames(3);
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.X, -500);
    RunBulletFrames();
    EXPECT_EQ(b.State, 0) << "the box with margin 64 from Age 0";
}

// ---- 030: a swinging heading and a pulsing step --------------------------------------------

TEST(BulletPattern030, TheStepPulsesByTheLiveGainAndGrowsWithAge) {
    // The heading stays at base 0.3 in every case, since the turn starts at 0. The step is 2 / (10
    // − (Age mod 50) × PatternArgReal[2]) + 0.03 × Age; for example, age 49 gives 2 / 2.65 + 1.47.
    // The turn gains the rate during the first 50 frames of each 100 and loses it during the
    // second 50.
    struct Case {
        int age;
        double turnAfter;  // RealArg[1] after the call, from 0 with rate 0.1
        double step;
    } cases[] = {
        {0, 0.1, 2.0 / 10},
        {10, 0.1, 2.0 / (10 - 10 * 0.15) + 0.3},
        {49, 0.1, 2.0 / (10 - 49 * 0.15) + 1.47},
        {150, -0.1, 2.0 / 10 + 4.5},  // c = 50: the second half-cycle
        {170, -0.1, 2.0 / (10 - 20 * 0.15) + 5.1},
    };
    for (const Case& c : cases) {
        ResetWorld();
        PatternArgReal[2] = 0.15;
        Bullet& b = PlaceBullet(7, 30, 192, 224);
        b.Age = c.age;
        b.Speed = 2;
        b.RealArg[0] = 0.3;
        b.RealArg[2] = 0.1;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.Angle, 0.3) << c.age;
        EXPECT_DOUBLE_EQ(b.RealArg[1], c.turnAfter) << c.age;
        EXPECT_NEAR(b.X, 192 + std::cos(0.3) * c.step, 1e-12) << c.age;
        EXPECT_NEAR(b.Y, 224 + std::sin(0.3) * c.step, 1e-12) << c.age;
        EXPECT_EQ(b.Speed, 2);
    }
}

// At Age -1, x 500 is neither moved nor freed. The bullet at 448, exactly 384 + 64, is kept, and
// the first bullet is freed once its waiting is over.
TEST(BulletPattern030, DoesNothingWhileWaitingAndIsCulledWith64) {
    ResetWorld();
    Bullet& b = PlaceBullet(7, 30, 500, 100);
    b.Age = -1;
    RunBulletFrames();
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.X, 500);
    Bullet& c = PlaceBullet(8, 30, 448, 100);
    RunBulletFrames();
    EXPECT_EQ(c.State, 1) << "exactly on 384 + 64";
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

// ---- 036: a curling start, then outward from the field centre ------------------------------

TEST(BulletPattern036, StepsAt17Then14TimesItsSpeedWhileCurling) {
    // 036 steps 1.7 × Speed below age 20 and 1.4 × Speed from then on. The turn grows by the rate
    // every frame, and the heading is the accumulated turn divided by 3.5: 2.0 / 3.5 at age 20
    // with base 0. From age 20 to 59 the rate is multiplied by 0.972 after use, forty times, and
    // then it stays fixed.
    ResetWorld();
    Bullet& b = PlaceBullet(7, 36, 192, 224);
    b.Speed = 1;
    b.RealArg[0] = 0;
    b.RealArg[2] = 0.1;
    b.IntArg[0] = 10;
    RunBulletFrames();  // Age 0: heading 0, step 1.7
    EXPECT_DOUBLE_EQ(b.X, 193.7);
    EXPECT_DOUBLE_EQ(b.RealArg[1], 0.1);
    RunBulletFrames(19);  // Ages 1..19: rate unchanged
    EXPECT_NEAR(b.RealArg[1], 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(b.RealArg[2], 0.1);
    double x = b.X, y = b.Y;
    RunBulletFrames();  // Age 20: step 1.4, rate x 0.972 after its use
    EXPECT_NEAR(b.Angle, 2.0 / 3.5, 1e-12);
    EXPECT_NEAR(b.X, x + std::cos(2.0 / 3.5) * 1.4, 1e-12);
    EXPECT_NEAR(b.Y, y + std::sin(2.0 / 3.5) * 1.4, 1e-12);
    EXPECT_NEAR(b.RealArg[2], 0.1 * 0.972, 1e-15);
    RunBulletFrames(39);  // Ages 21..59
    EXPECT_NEAR(b.RealArg[2], 0.1 * std::pow(0.972, 40), 1e-15);
    RunBulletFrames();  // Age 60: no more damping
    EXPECT_NEAR(b.RealArg[2], 0.1 * std::pow(0.972, 40), 1e-15);
    EXPECT_EQ(b.Kind, 0);
}

// At Age IntArg[0] + 80 the bullet becomes kind 9 and points away from (192, 224). Its speed drops
// to 0.1, it moves by that much, and then it adds the acceleration 0.02 − 0.001 × n. At n = 20
// there is no acceleration. The heading then holds.
TEST(BulletPattern036, TurnsOutwardAtAgeNPlus80AndAcceleratesBy002Less0001N) {
    struct Case {
        int n;
        double accel;
    } cases[] = {{0, 0.02}, {10, 0.01}, {20, 0}};
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& b = PlaceBullet(7, 36, 100, 300);
        b.Age = c.n + 80;
        b.IntArg[0] = c.n;
        b.Speed = 3;
        RunBulletFrames();
        double away = std::atan2(300 - 224.0, 100 - 192.0);
        EXPECT_EQ(b.Kind, 9);
        EXPECT_DOUBLE_EQ(b.Angle, away);
        EXPECT_DOUBLE_EQ(b.X, 100 + std::cos(away) * 0.1);
        EXPECT_DOUBLE_EQ(b.Speed, 0.1 + c.accel);
        RunBulletFrames(4);
        EXPECT_NEAR(b.Speed, 0.1 + 5 * c.accel, 1e-12) << c.n;
        EXPECT_DOUBLE_EQ(b.Angle, away);
    }
}

// From y -70 with Age -6, six waiting frames keep the bullet. The first frame at Age 0 frees it,
// since -70 is past -64.
TEST(BulletPattern036, DoesNothingWhileWaitingThenIsCulledWith64) {
    ResetWorld();
    Bullet& b = PlaceBullet(7, 36, 192, -70);
    b.Age = -6;
    RunBulletFrames(6);
    EXPECT_EQ(b.State, 1);
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}


// 066 adds RealArg[0] to Angle, moves Speed along the new heading, and then scales RealArg[0] by
// 0.995. The second frame therefore turns by 0.0995.
TEST(BulletPattern066, TurnsByADecayingStepAndMovesAlongItsHeading) {
    ResetWorld();
    Bullet& b = PlaceBullet(30, 66, 100, 100);
    b.Angle = 0.5;
    b.Speed = 2;
    b.RealArg[0] = 0.1;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.Angle, 0.6);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.1 * 0.995);
    EXPECT_DOUBLE_EQ(b.X, 100 + 2 * std::cos(0.6));
    EXPECT_DOUBLE_EQ(b.Y, 100 + 2 * std::sin(0.6));
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.Angle, 0.6 + 0.1 * 0.995);
    EXPECT_DOUBLE_EQ(b.Vx, 0) << "the velocity is left alone";
}

// At Age -1, x 900 is neither turned nor freed. With speed 0 the cases show a margin of 50: 432
// and -48 are kept, while 434.5 and -50.5 are freed.
TEST(BulletPattern066, DoesNothingWhileAgeIsNegativeAndIsCulledByTheBoxWithMargin50) {
    ResetWorld();
    Bullet& b = PlaceBullet(30, 66, 900, 100);
    b.Age = -1;
    b.RealArg[0] = 0.1;
    RunBulletFrames();
    EXPECT_EQ(b.State, 1) << "not even culled while waiting";
    EXPECT_DOUBLE_EQ(b.Angle, 0);
    struct Case {
        double x;
        bool freed;
    } cases[] = {{432, false}, {434.5, true}, {-48, false}, {-50.5, true}};
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& d = PlaceBullet(30, 66, c.x, 100);
        d.Speed = 0;
        RunBulletFrames();
        EXPECT_EQ(d.State, c.freed ? 0 : 1) << c.x;
    }
}

// 212 is called directly and still weaves at Age -3. Amplitude RealArg[2] and phase step 0.2 are
// both scaled by Speed / RealArg[3] around base RealArg[1]. Bullet c at y 482 with a length of 1
// is freed.
TEST(BulletPattern212, WeavesByItsOwnAmplitudeAndLengthAtEveryAge) {
    ResetWorld();
    Bullet& b = PlaceBullet(0, 212, 100, 100);
    b.Speed = 6;
    b.RealArg[0] = 0.4;
    b.RealArg[1] = 1.0;
    b.RealArg[2] = 0.3;
    b.RealArg[3] = 2.0;
    b.Age = -3;
    BulletPattern212(0);
    double angle = 0.3 * std::sin(0.4) * 6 / 2.0 + 1.0;
    EXPECT_DOUBLE_EQ(b.Angle, angle);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.4 + 0.2 * 6 / 2.0);
    EXPECT_DOUBLE_EQ(b.X, 100 + std::cos(angle) * 6);
    EXPECT_DOUBLE_EQ(b.Y, 100 + std::sin(angle) * 6);
    Bullet& c = PlaceBullet(1, 212, 100, 482);
    c.RealArg[3] = 1;
    BulletPattern212(1);
    EXPECT_EQ(c.State, 0);
}

// ---- 107 -------------------------------------------------------------------------------

TEST(BulletPattern107, WeavesWithAmplitude04AndStep013AtSpeed3) {
    // 107 uses amplitude 0.4 and phase step 0.13, both scaled by Speed / 3. At speed 3 the phase
    // goes from 0.5 to 0.63. At 1.5 it advances by 0.065 with amplitude 0.2, around c's base
    // heading RealArg[1] of 0.
    ResetWorld();
    Bullet& b = PlaceBullet(10, 107, 100, 100);
    b.Speed = 3;
    b.RealArg[0] = 0.5;
    b.RealArg[1] = 1.0;
    RunBulletFrames();
    double a0 = 0.4 * std::sin(0.5) + 1.0;
    EXPECT_DOUBLE_EQ(b.Angle, a0);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.63);
    EXPECT_DOUBLE_EQ(b.X, 100 + std::cos(a0) * 3);
    EXPECT_DOUBLE_EQ(b.Y, 100 + std::sin(a0) * 3);
    // At speed 1.5 the weave is half as wide and half as quick.
    Bullet& c = PlaceBullet(11, 107, 100, 100);
    c.Speed = 1.5;
    c.RealArg[0] = 0.5;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(c.Angle, 0.2 * std::sin(0.5));
    EXPECT_DOUBLE_EQ(c.RealArg[0], 0.5 + 0.065);
}

// All three bullets start with negative Age. The waiting bullet stays at x 100 with Angle 0, yet
// the box still frees x -32.5 and keeps x 416.
TEST(BulletPattern107, WaitsWhileAgeIsNegativeButIsCulledAtEveryAge) {
    ResetWorld();
    Bullet& waiting = PlaceBullet(10, 107, 100, 100);
    waiting.Speed = 3;
    waiting.Age = -2;
    Bullet& outside = PlaceBullet(11, 107, -32.5, 100);
    outside.Age = -5;
    Bullet& onBound = PlaceBullet(12, 107, 416, 100);
    onBound.Age = -5;
    RunBulletFrames();
    EXPECT_EQ(waiting.X, 100);
    EXPECT_EQ(waiting.Angle, 0);
    EXPECT_EQ(outside.State, 0);
    EXPECT_EQ(onBound.State, 1);
}

// 070 weaves with amplitude 0.5 and step 0.09 scaled by Speed / 4, and does nothing at all
// (no move, no culling) while its Age is negative; the box with margin 40 from Age 0.
TEST(BulletPattern070, SnakesAlongItsBaseHeadingAndWaitsUntouchedWhileDelayed) {
    ResetWorld();
    Bullet& b = PlaceBullet(7, 70, 500, 100);
    b.Speed = 3.6;
    b.RealArg[0] = HalfPi;
    b.RealArg[1] = 2.5;
    b.Age = -3;
    RunBulletFrames(3);
    EXPECT_EQ(b.State, 1) << "far outside, but untouched while delayed";
    EXPECT_DOUBLE_EQ(b.X, 500);
    // By now Age is 0, so x is pulled back inside before the first frame that moves.
    b.X = 100;
    RunBulletFrames();
    double angle = 0.5 * std::sin(HalfPi) * 3.6 / 4 + 2.5;
    EXPECT_DOUBLE_EQ(b.Angle, angle);
    EXPECT_DOUBLE_EQ(b.RealArg[0], HalfPi + 0.09 * 3.6 / 4);
    EXPECT_DOUBLE_EQ(b.X, 100 + std::cos(angle) * 3.6);
    EXPECT_DOUBLE_EQ(b.Y, 100 + std::sin(angle) * 3.6);
    // With phase and base both 0 the heading is 0, so the 3.6 step goes straight along +x.
    b.X = 430;
    b.RealArg[1] = 0;
    b.RealArg[0] = 0;
    RunBulletFrames();
    EXPECT_EQ(b.State, 0) << "433.6 is past 384 + 40";
}
