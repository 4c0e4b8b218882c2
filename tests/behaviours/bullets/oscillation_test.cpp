/*
 * Tests field bullets that sway, bounce or fall. Each case places one bullet with PlaceBullet and
 * sets its RealArg and IntArg state. It then runs whole frames, or calls the pattern function
 * directly, and checks position, updated state and State (1 live, 0 freed). Several patterns read
 * shared values from PatternArgReal live each frame. Many cases pair the last value that is kept
 * with the first that bounces or is freed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

TEST(BulletPattern160, SwaysAboutItsLineWithAmplitude76AndNeverLeaves) {
    ResetWorld();
    // Pattern 160 sets X to 76 cos(RealArg[0]) + RealArg[1] and leaves Y alone. The phase then
    // advances by RealArg[2].
    Bullet& b = PlaceBullet(3, 160, 0, 136, 5, 5);
    b.RealArg[0] = Pi;
    b.RealArg[1] = 92;
    b.RealArg[2] = Pi / 240;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 76 * std::cos(Pi) + 92);  // 16: the left wall's sway
    EXPECT_EQ(b.Y, 136);
    EXPECT_DOUBLE_EQ(b.RealArg[0], Pi + Pi / 240);
    // Replays the next 500 frames by hand. X comes from the phase before each step, so phase ends
    // one step ahead of x.
    double phase = Pi + Pi / 240, x = 0;
    for (int i = 0; i < 500; ++i) {
        x = 76 * std::cos(phase) + 92;
        phase += Pi / 240;
    }
    RunBulletFrames(500);
    EXPECT_DOUBLE_EQ(b.X, x);
    EXPECT_DOUBLE_EQ(b.RealArg[0], phase);
    EXPECT_EQ(b.State, 1);
    // Far outside the field it stays all the same.
    b.RealArg[1] = 5000;
    RunBulletFrames();
    EXPECT_EQ(b.State, 1);
}

// ---- 032: a sine sweep that wraps ----------------------------------------------------------

TEST(BulletPattern032, ItsStepGrowsInFivesUntilItPasses0132) {
    ResetWorld();
    Bullet& b = PlaceBullet(3, 32, 0, 77);
    b.RealArg[2] = 192;
    // The step RealArg[1] starts at 0 and grows by 0.005 after the phase takes it: 0, 0.005,
    // 0.010, then 0.015. At 0.015 it exceeds 0.0132 and stops growing. X uses the phase from
    // before each frame's step.
    const double phases[] = {0, 0, 0.005, 0.015, 0.030, 0.045, 0.060};
    for (int k = 0; k < 6; ++k) {
        RunBulletFrames();
        EXPECT_NEAR(b.X, 150 * std::sin(phases[k]) + 192, 1e-12) << k;
        EXPECT_NEAR(b.RealArg[0], phases[k + 1], 1e-15) << k;
    }
    EXPECT_NEAR(b.RealArg[1], 0.015, 1e-15);
    EXPECT_EQ(b.Y, 77);
    EXPECT_EQ(b.State, 1);
}

// X is 150 sin(phase) + RealArg[2]. Past 397 it loses 410; below -13 it gains 410. For example,
// base 248 gives 398, which wraps to -12.
TEST(BulletPattern032, WrapsIntoTheBandFromMinus13To397) {
    struct Case {
        double phase, base, x;
    } cases[] = {
        {HalfPi, 200, 350 - 0.0},          // 350: inside
        {HalfPi, 247, 397},                // on the bound: kept
        {HalfPi, 248, 398 - 410},          // past it: wrapped left
        {-HalfPi, 137, -13},               // on the left bound: kept
        {-HalfPi, 136, -14 + 410},         // past it: wrapped right
    };
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& b = PlaceBullet(3, 32, 0, 100);
        b.RealArg[0] = c.phase;
        b.RealArg[1] = 1;  // no step growth
        b.RealArg[2] = c.base;
        RunBulletFrames();
        EXPECT_NEAR(b.X, c.x, 1e-9) << c.base;
        EXPECT_DOUBLE_EQ(b.RealArg[1], 1);
    }
}

TEST(BulletPattern032, DoesNothingWhileItsAgeIsNegativeAndIsNeverFreed) {
    ResetWorld();
    // Far outside the field and wrapped only in X, the bullet keeps Y and is never freed.
    Bullet& b = PlaceBullet(3, 32, -900, 900);
    b.Age = -2;
    b.RealArg[2] = 192;
    RunBulletFrames(2);
    EXPECT_EQ(b.X, -900);
    EXPECT_EQ(b.RealArg[1], 0);
    RunBulletFrames(400);
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.Y, 900);
}


// Pattern 065 moves by RealArg[0..1], then reverses each component that has taken it past a wall,
// without clamping the position. Reaching -8 exactly is not past it. From Age 400 the first wall
// reached frees the bullet instead.
TEST(BulletPattern065, BouncesOffEveryWallUntilAge400ThenLeavesByTheFirstItMeets) {
    struct Case {
        double x, y, vx, vy;
        int age;
        double evx, evy;
        bool freed;
    } cases[] = {
        {-7, 100, -2, 1, 399, 2, 1, false},    // past -8: bounces, not clamped
        {391, 100, 2, 1, 10, -2, 1, false},
        {100, -7, 1, -2, 10, 1, 2, false},
        {100, 455, 1, 2, 10, 1, -2, false},
        {-7, -7, -2, -2, 10, 2, 2, false},     // a corner reverses both
        {-8, 100, 0, 1, 10, 0, 1, false},      // exactly on the wall
        {-7, 100, -2, 1, 400, -2, 1, true},
        {100, 455, 1, 2, 400, 1, 2, true},
    };
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& b = PlaceBullet(30, 65, c.x, c.y);
        b.RealArg[0] = c.vx;
        b.RealArg[1] = c.vy;
        b.Age = c.age;
        RunBulletFrames();
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " at Age " << c.age);
        EXPECT_DOUBLE_EQ(b.X, c.x + c.vx);
        EXPECT_DOUBLE_EQ(b.Y, c.y + c.vy);
        EXPECT_EQ(b.State, c.freed ? 0 : 1);
        if (!c.freed) {
            EXPECT_DOUBLE_EQ(b.RealArg[0], c.evx);
            EXPECT_DOUBLE_EQ(b.RealArg[1], c.evy);
        }
    }
}

// Y is RealArg[4] + RealArg[5] (sin RealArg[0] + sin RealArg[2]) + PatternArgReal[0], and X is
// untouched. Both phases then step by RealArg[1] and RealArg[3].
TEST(BulletPattern049, BobsOnTwoSinesShiftedByTheSharedOffset) {
    ResetWorld();
    PatternArgReal[0] = -260;
    Bullet& b = PlaceBullet(5, 49, 40, 0);
    b.RealArg[0] = -HalfPi;
    b.RealArg[1] = 0.01;
    b.RealArg[2] = -HalfPi;
    b.RealArg[3] = 0.022;
    b.RealArg[4] = 224;
    b.RealArg[5] = 100;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.Y, 224 + 100 * std::sin(-HalfPi) + 100 * std::sin(-HalfPi) - 260);
    EXPECT_EQ(b.X, 40);
    EXPECT_DOUBLE_EQ(b.RealArg[0], -HalfPi + 0.01);
    EXPECT_DOUBLE_EQ(b.RealArg[2], -HalfPi + 0.022);
    PatternArgReal[0] = 0;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.Y, 224 + 100 * std::sin(-HalfPi + 0.01) + 100 * std::sin(-HalfPi + 0.022));
    // Never freed, wherever it is.
    b.RealArg[4] = 5000;
    RunBulletFrames();
    EXPECT_EQ(b.State, 1);
}

// X moves by RealArg[0]. Landing below 8 or above 376 puts it back on that wall and reverses
// RealArg[0]; landing on 8 exactly does not. Y moves by RealArg[1], which then gains gravity
// RealArg[2], and gravity decays by 0.986.
TEST(BulletPattern039, FallsUnderADecayingGravityAndBouncesOffTheSides) {
    struct Case {
        double x, vx;
        double nextX, nextVx;
    } cases[] = {
        {100, 1, 101, 1},
        {10, -4, 8, 4},     // reaches 6: back on the wall, reversed
        {12, -4, 8, -4},    // reaches 8 exactly: no bounce
        {375, 2, 376, -2},  // reaches 377
    };
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& b = PlaceBullet(5, 39, c.x, 100);
        b.RealArg[0] = c.vx;
        b.RealArg[1] = -2;
        b.RealArg[2] = 0.06;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.X, c.nextX) << c.x;
        EXPECT_DOUBLE_EQ(b.RealArg[0], c.nextVx) << c.x;
        EXPECT_DOUBLE_EQ(b.Y, 98);
        EXPECT_DOUBLE_EQ(b.RealArg[1], -2 + 0.06);
        EXPECT_DOUBLE_EQ(b.RealArg[2], 0.06 * 0.986);
    }
    // Freed once Y + 1 passes 468: 467 reaches 468 and stays, 467.5 reaches 468.5 and goes.
    for (double y : {467.0, 467.5}) {
        ResetWorld();
        Bullet& b = PlaceBullet(5, 39, 100, y);
        b.RealArg[1] = 1;
        RunBulletFrames();
        EXPECT_EQ(b.State, y + 1 > 468 ? 0 : 1) << y;
    }
}

// X is cos(RealArg[0]) times the amplitude RealArg[1], plus RealArg[2]. The amplitude eases toward
// 210 by (210 - amp) / RealArg[3] using the old divisor. The divisor then eases toward 200 by a
// two-hundredth of the gap. From 0 and 300: the amplitude becomes 0.7 and the divisor 299.5.
TEST(BulletPattern176, SwaysAboutRealArg2WithAnAmplitudeEasingTo210) {
    ResetWorld();
    Bullet& b = PlaceBullet(10, 176, 0, 300);
    b.RealArg[0] = 0.3;
    b.RealArg[1] = 0;
    b.RealArg[2] = 100;
    b.RealArg[3] = 300;
    b.RealArg[4] = 0.008;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 100) << "amplitude 0 on the first frame";
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.308);
    EXPECT_DOUBLE_EQ(b.RealArg[1], 210.0 / 300) << "eased with the divisor before its own ease";
    EXPECT_DOUBLE_EQ(b.RealArg[3], 300 + (200 - 300) / 200.0);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, std::cos(0.308) * (210.0 / 300) + 100);
    EXPECT_DOUBLE_EQ(b.RealArg[1], 0.7 + (210 - 0.7) / 299.5);
    EXPECT_EQ(b.Y, 300);
    // Never freed by itself, wherever it is.
    b.RealArg[2] = 5000;
    RunBulletFrames();
    EXPECT_EQ(b.State, 1);
}

// A divisor of 0 would send the amplitude, and so X, to infinity or NaN: the amplitude stands
// that frame, the divisor becomes 1 (200 / 200) and the next frame takes it straight to 210.
TEST(BulletPattern176, ADivisorOf0LeavesTheAmplitudeStandingForOneFrame) {
    ResetWorld();
    Bullet& b = PlaceBullet(10, 176, 0, 300);
    b.RealArg[0] = 0;
    b.RealArg[1] = 50;
    b.RealArg[2] = 100;
    // With divisor 0, the amplitude holds at 50 and the divisor becomes 0 + 200 / 200 = 1. The
    // next frame adds (210 - 50) / 1 and lands on 210.
    b.RealArg[3] = 0;
    b.RealArg[4] = 0.01;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 150);
    EXPECT_EQ(b.RealArg[1], 50);
    EXPECT_EQ(b.RealArg[3], 1);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, std::cos(0.01) * 50 + 100);
    EXPECT_EQ(b.RealArg[1], 210);
    EXPECT_DOUBLE_EQ(b.RealArg[3], 1 + 199 / 200.0);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, std::cos(0.02) * 210 + 100);
    EXPECT_TRUE(std::isfinite(b.RealArg[1]));
}

TEST(BulletPattern196, RidesTheFieldWideSineInItsDirectionWithTheLiveSteps) {
    ResetWorld();
    // PatternArgReal[2] is the phase step and PatternArgReal[3] is 1 here. Each case reuses slot 0
    // and is placed afresh.
    PatternArgReal[2] = 0.03;
    PatternArgReal[3] = 1.0;
    struct Case {
        int direction;
    } cases[] = {{1}, {-1}};
    for (const Case& c : cases) {
        Bullet& b = PlaceBullet(0, 196, 0, 200);
        b.RealArg[0] = 0.5;
        b.IntArg[0] = c.direction;
        BulletPattern196(0);
        // X is 192 + 192 sin(phase); Y moves one pixel in IntArg[0]'s direction, and the phase
        // steps by direction times 0.03.
        EXPECT_DOUBLE_EQ(b.X, 192 + 192 * std::sin(0.5));
        EXPECT_EQ(b.Y, 200 + c.direction);
        EXPECT_DOUBLE_EQ(b.RealArg[0], 0.5 + c.direction * 0.03);
        EXPECT_EQ(b.State, 1);
    }
}

TEST(BulletPattern196, GoneBeyondItsBoundsOrAtTheEndOfALifetimeThatIsNotZero) {
    ResetWorld();
    PatternArgReal[3] = 1.0;
    struct Case {
        double y;
        int direction;
        double lifetime;
        int age;
        bool gone;
    } cases[] = {
        {479, 1, 0, 5000, false}, {480, 1, 0, 0, true},  {-31, -1, 0, 0, false}, {-32, -1, 0, 0, true},
        {200, 1, 150, 149, false}, {200, 1, 150, 150, true}, {200, -1, 150.5, 150, false},
    };
    for (const Case& c : cases) {
        Bullet& b = PlaceBullet(0, 196, 0, c.y);
        b.IntArg[0] = c.direction;
        b.RealArg[1] = c.lifetime;
        b.Age = c.age;
        BulletPattern196(0);
        EXPECT_EQ(b.State == 0, c.gone) << c.y << " " << c.lifetime << " " << c.age;
    }
}

TEST(BulletPattern198, BouncesOffTheTopAndBottomBackToWhereItWasFacingItsNewWay) {
    ResetWorld();
    // From Y 0.5 a step of -1 crosses the top. Y goes back to 0.5, Vy flips to 1, and Angle faces
    // the new (0.6, 1).
    Bullet& b = PlaceBullet(0, 198, 100, 0.5, 0.6, -1);
    BulletPattern198(0);
    EXPECT_DOUBLE_EQ(b.X, 100.6);
    EXPECT_DOUBLE_EQ(b.Y, 0.5);
    EXPECT_EQ(b.Vy, 1);
    EXPECT_DOUBLE_EQ(b.Angle, std::atan2(1, 0.6));
    Bullet& c = PlaceBullet(1, 198, 100, 447.5, -0.6, 1);
    BulletPattern198(1);
    EXPECT_DOUBLE_EQ(c.Y, 447.5);
    EXPECT_EQ(c.Vy, -1);
    // Gone at the sides only.
    Bullet& d = PlaceBullet(2, 198, -23.5, 100, -1, 0);
    BulletPattern198(2);
    EXPECT_EQ(d.State, 0);
    Bullet& e = PlaceBullet(3, 198, 407, 100, 1, 0);
    BulletPattern198(3);
    EXPECT_EQ(e.State, 1);
}

// ---- 110 -------------------------------------------------------------------------------

TEST(BulletPattern110, FallsUnderADecayingGravity) {
    ResetWorld();
    // A live line of 400 lies below the bullet, so no slowing applies here.
    PatternArgReal[0] = 400;
    Bullet& b = PlaceBullet(10, 110, 100, 100);
    b.RealArg[0] = 1;
    b.RealArg[1] = -2.2;
    b.RealArg[2] = 0.15;
    b.RealArg[3] = 0.98;
    b.RealArg[4] = 0.97;
    RunBulletFrames(2);
    EXPECT_DOUBLE_EQ(b.X, 102);
    // Each frame adds the velocity, then gravity RealArg[2] to RealArg[1], then decays gravity by
    // RealArg[3]. So the second frame's Y step is -2.2 + 0.15.
    EXPECT_DOUBLE_EQ(b.Y, 100 - 2.2 + (-2.2 + 0.15));
    EXPECT_DOUBLE_EQ(b.RealArg[1], -2.2 + 0.15 + 0.15 * 0.98);
    EXPECT_DOUBLE_EQ(b.RealArg[2], 0.15 * 0.98 * 0.98);
}

TEST(BulletPattern110, BelowTheLiveLineAndFallingFastItIsSlowed) {
    struct Case {
        double line, fall;
        bool slowed;
    } cases[] = {{150, 1.0, true}, {150, 0.9, false}, {200, 1.0, false}};
    for (const Case& c : cases) {
        ResetWorld();
        PatternArgReal[0] = c.line;
        Bullet& b = PlaceBullet(10, 110, 100, 180);
        b.RealArg[0] = 0.5;
        b.RealArg[1] = c.fall - 0.1;
        b.RealArg[2] = 0.1;
        b.RealArg[3] = 1;
        b.RealArg[4] = 0.95;
        RunBulletFrames();
        double k = c.slowed ? 0.92 : 1;
        EXPECT_DOUBLE_EQ(b.RealArg[0], 0.5 * k) << c.line << " " << c.fall;
        EXPECT_DOUBLE_EQ(b.RealArg[1], c.fall * k) << c.line << " " << c.fall;
    }
}

TEST(BulletPattern110, IsFreedAtTheSidesAndBottomButNeverAtTheTop) {
    struct Case {
        double x, y;
        bool freed;
    } cases[] = {{-8, 100, false}, {-8.5, 100, true}, {392.5, 100, true}, {100, 456, false},
                 {100, 456.5, true}, {100, -500, false}};
    for (const Case& c : cases) {
        ResetWorld();
        PatternArgReal[0] = 1000;
        Bullet& b = PlaceBullet(10, 110, c.x, c.y);
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.x << " " << c.y;
    }
}

// 079 falls a pixel a frame on a sine of amplitude 64 about RealArg[1], its phase stepping
// 0.0195; gone once Y reaches 456.
TEST(BulletPattern079, FallsOnASineAboutItsColumnUntilY456) {
    ResetWorld();
    Bullet& b = PlaceBullet(9, 79, 0, -8);
    b.RealArg[0] = 1.0;
    b.RealArg[1] = 300;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 64 * std::sin(1.0) + 300);
    EXPECT_DOUBLE_EQ(b.Y, -7);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 1.0195);
    RunBulletFrames(99);
    EXPECT_NEAR(b.X, 64 * std::sin(1.0 + 99 * 0.0195) + 300, 1e-9);
    // 454.5 steps to 455.5 and stays; the next step to 456.5 frees it.
    b.Y = 454.5;
    RunBulletFrames();
    EXPECT_EQ(b.State, 1);
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

TEST(BulletPattern215, RisesUnderADecayingGravityDraggedBelowTheLiveLine) {
    struct Case {
        double y, vy;
        bool dragged;
    } cases[] = {
        {300, -3, true},     // below the line, rising faster than the threshold
        {150, -3, false},    // above the line
        {300, -1.5, false},  // rising slower than the threshold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << " " << c.vy);
        ResetWorld();
        PatternArgReal[0] = 200;
        PatternArgReal[1] = 0.03;
        Bullet& b = PlaceBullet(10, 215, 100, c.y);
        b.RealArg[0] = 1;
        b.RealArg[1] = c.vy;
        b.RealArg[2] = 0.1;
        b.RealArg[3] = 0.9;
        b.RealArg[4] = -2;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.X, 101);
        EXPECT_DOUBLE_EQ(b.Y, c.y + c.vy);
        EXPECT_DOUBLE_EQ(b.RealArg[2], 0.09);
        EXPECT_DOUBLE_EQ(b.RealArg[0], c.dragged ? 0.95 : 1);
        EXPECT_DOUBLE_EQ(b.RealArg[1], c.dragged ? (c.vy + 0.1) * 0.95 : c.vy + 0.1);
    }
}

TEST(BulletPattern215, IsFreedAtTheSidesAndTopButNeverAtTheBottom) {
    struct Case {
        double x, y;
        bool freed;
    } cases[] = {{-8.5, 100, true}, {-8, 100, false}, {392.5, 100, true}, {100, -8.5, true}, {100, 900, false}};
    for (const Case& c : cases) {
        ResetWorld();
        PatternArgReal[0] = 1000;
        Bullet& b = PlaceBullet(10, 215, c.x, c.y);
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.x << " " << c.y;
    }
}

TEST(BulletPattern132, BouncesOnItsBudgetAsTheFrameBeganACornerCostingTwo) {
    struct Case {
        double x, y, sx, sy;
        int budget;
        double rx, ry;  // the steps after the frame
        int left;       // the budget after the frame
    };
    // Stepping past a side or the top or bottom reverses that step without clamping, and each
    // bounce spends one from IntArg[0]. Both edge tests read the budget as it was when the frame
    // began. A corner on budget 0 therefore bounces twice and ends at -2. Only a budget of -1
    // stops bouncing.
    for (Case c : {Case{370, 200, 10, 3, 0, -10, 3, -1},    // one bounce on a budget of 0
                   Case{370, 435, 10, 10, 1, -10, -10, -1},  // a corner with 1 left
                   Case{370, 435, 10, 10, 0, -10, -10, -2},  // both tests use the old budget
                   Case{14, 10, -10, -3, 2, 10, 3, 0},
                   Case{370, 200, 10, 3, -1, 10, 3, -1}}) {  // spent: no more bounces
        ResetWorld();
        Bullet& b = PlaceBullet(0, 132, c.x, c.y);
        b.RealArg[0] = c.sx;
        b.RealArg[1] = c.sy;
        b.IntArg[0] = c.budget;
        RunBulletFrames();
        EXPECT_EQ(b.X, c.x + c.sx) << "never clamped";
        EXPECT_EQ(b.Y, c.y + c.sy);
        EXPECT_EQ(b.RealArg[0], c.rx);
        EXPECT_EQ(b.RealArg[1], c.ry);
        EXPECT_EQ(b.IntArg[0], c.left);
        EXPECT_EQ(b.State, 1);
    }
}

TEST(BulletPattern132, IsFreedTwentyBeyondTheFieldOnlyWithItsBudgetSpent) {
    ResetWorld();
    Bullet& spent = PlaceBullet(0, 132, -10, 200);
    // With the budget spent it is freed only beyond X -20: -10 steps to -20 and stays, and the
    // next step to -30 frees it.
    spent.RealArg[0] = -10;
    spent.IntArg[0] = -1;
    RunBulletFrames();
    EXPECT_EQ(spent.State, 1) << "-20 itself is kept";
    RunBulletFrames();
    EXPECT_EQ(spent.State, 0);
    Bullet& b = PlaceBullet(1, 132, -30, 200);
    b.RealArg[0] = -10;
    b.IntArg[0] = 0;
    RunBulletFrames();
    EXPECT_EQ(b.State, 1) << "with budget left it bounces back instead";
    EXPECT_EQ(b.RealArg[0], 10);
}
