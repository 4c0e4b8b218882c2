#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_state.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

TEST(BulletPattern018, FallsByVyOnlyAndLeavesOnReachingY463) {
    ResetWorld();
    Bullet& b = PlaceBullet(3, 18, 100, 100, 5, 2);
    RunBulletFrames();
    EXPECT_EQ(b.X, 100);
    EXPECT_EQ(b.Y, 102);
    struct Case {
        double y;
        bool freed;
    } cases[] = {{462, false}, {462.5, true}, {463, true}};
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& d = PlaceBullet(3, 18, 100, c.y, 0, 0.5);
        RunBulletFrames();  // 462.5 and 463 free: at least 463
        EXPECT_EQ(d.State, c.freed ? 0 : 1) << c.y;
    }
    // It is never freed at the sides or the top.
    ResetWorld();
    Bullet& d = PlaceBullet(3, 18, -900, -900, 0, -1);
    RunBulletFrames();
    EXPECT_EQ(d.State, 1);
}

TEST(BulletPattern020, MovesByItsVelocityAndLeavesOnlyAtTheBottom) {
    ResetWorld();
    Bullet& b = PlaceBullet(3, 20, 100, 100, 0.5, 2);
    RunBulletFrames();
    EXPECT_EQ(b.X, 100.5);
    EXPECT_EQ(b.Y, 102);
    struct Case {
        double x, y;
        bool freed;
    } cases[] = {{100, 462, false}, {100, 462.5, true}, {-900, 100, false}, {900, -900, false}};
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& d = PlaceBullet(3, 20, c.x, c.y, 0, 0.5);
        RunBulletFrames();
        EXPECT_EQ(d.State, c.freed ? 0 : 1) << c.x << " " << c.y;
    }
}

TEST(BulletPattern104, MovesAlongXOnlyAndLeavesPastItsSideBounds) {
    struct Case {
        double x, vx;
        bool freed;
    } cases[] = {{413, 1, false}, {413, 1.1, true}, {-29, -1, false}, {-29, -1.1, true}};
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& b = PlaceBullet(3, 104, c.x, 100, c.vx, 7);
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.X, c.x + c.vx);
        EXPECT_EQ(b.Y, 100);
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.x << " " << c.vx;
    }
}

TEST(BulletPattern086, ItsSidewaysSpeedDiesAwayAndItLeavesAboveOrBelowTheField) {
    ResetWorld();
    Bullet& b = PlaceBullet(3, 86, 100, 100, 2, -1);
    RunBulletFrames(3);
    EXPECT_NEAR(b.X, 100 + 2 * (1 + 0.99 + 0.99 * 0.99), 1e-12);
    EXPECT_DOUBLE_EQ(b.Y, 97);
    EXPECT_NEAR(b.Vx, 2 * 0.99 * 0.99 * 0.99, 1e-12);
    struct Case {
        double y, vy;
        bool freed;
    } cases[] = {{-7, -1, false}, {-7, -1.5, true}, {455, 1, false}, {455, 1.5, true}};
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& d = PlaceBullet(3, 86, 900, c.y, 0, c.vy);
        RunBulletFrames();
        EXPECT_EQ(d.State, c.freed ? 0 : 1) << c.y << " " << c.vy;
    }
}

TEST(BulletPattern096, BrakesGeometricallyThenRelaunchesAtTheRanksSpeed) {
    ResetWorld();
    Rank = 2;
    PatternArgReal[1] = 0.9;
    Bullet& b = PlaceBullet(3, 96, 100, 100, 1, 0);
    b.IntArg[0] = 40;
    b.IntArg[1] = 100;
    b.RealArg[0] = 2;
    RunBulletFrames(40);  // steps 2, 1.8, 1.62 ...
    EXPECT_NEAR(b.X, 100 + 2 * (1 - std::pow(0.9, 40)) / 0.1, 1e-9);
    double atRelaunch = b.X;
    RunBulletFrames();  // Age 40: the velocity is scaled, the step is 0
    EXPECT_DOUBLE_EQ(b.Vx, 0.9);
    EXPECT_DOUBLE_EQ(b.X, atRelaunch);
    RunBulletFrames(29);  // Ages 41..69: steps 1/60 .. 29/60 of 0.9
    double before70 = b.X;
    RunBulletFrames();  // Age 70: half a step
    EXPECT_NEAR(b.X - before70, 0.45, 1e-12);
    b.Age = 100;
    double before100 = b.X;
    RunBulletFrames();
    EXPECT_NEAR(b.X - before100, 0.9, 1e-12);
    // Rank 4 stops it for good at Age 40.
    ResetWorld();
    Rank = 4;
    Bullet& s = PlaceBullet(3, 96, 100, 100, 1, 0);
    s.IntArg[0] = 40;
    s.IntArg[1] = 100;
    s.Age = 40;
    RunBulletFrames(100);
    EXPECT_EQ(s.Vx, 0);
    EXPECT_EQ(s.X, 100);
    // b <= a: braked until b, then unscaled.
    ResetWorld();
    Rank = 0;
    PatternArgReal[1] = 0.5;
    Bullet& u = PlaceBullet(3, 96, 100, 100, 1, 0);
    u.IntArg[0] = 10;
    u.IntArg[1] = 2;
    u.RealArg[0] = 2;
    RunBulletFrames(3);  // steps 2, 1, then the full 1
    EXPECT_DOUBLE_EQ(u.X, 104);
    EXPECT_EQ(u.Vx, 1);
}

// ---- 113 and 114 ----------------------------------------------------------------------------

TEST(BulletPattern113, IsThrownWithAShrinkingStepThenFallsFromAge61) {
    ResetWorld();
    Bullet& b = PlaceBullet(10, 113, 100, 100);
    b.RealArg[0] = 2;
    b.RealArg[1] = -3.2;
    RunBulletFrames(61);  // Ages 0..60: a geometric sum of 61 steps
    double sum = (1 - std::pow(0.95, 61)) / 0.05;
    EXPECT_NEAR(b.X, 100 + 2 * sum, 1e-9);
    EXPECT_NEAR(b.Y, 100 - 3.2 * sum, 1e-9);
    double x = b.X, y = b.Y;
    RunBulletFrames();
    EXPECT_EQ(b.X, x);
    EXPECT_DOUBLE_EQ(b.Y, y + 2.5) << "a fixed fall, though it was moving upward";
}

TEST(BulletPattern113, IsFreedOnlyBelowY456AndOnlyFromAge61) {
    ResetWorld();
    Bullet& early = PlaceBullet(10, 113, 100, 500);
    early.Age = 60;
    Bullet& high = PlaceBullet(11, 113, 100, -500);
    high.Age = 61;
    Bullet& onLine = PlaceBullet(12, 113, 100, 453.5);
    onLine.Age = 61;
    Bullet& below = PlaceBullet(13, 113, 100, 453.6);
    below.Age = 61;
    RunBulletFrames();
    EXPECT_EQ(early.State, 1);
    EXPECT_EQ(high.State, 1);
    EXPECT_EQ(onLine.State, 1);
    EXPECT_EQ(below.State, 0);
}

TEST(BulletPattern114, LiesStillUntilAge120ThenMovesByItsStep) {
    ResetWorld();
    Bullet& b = PlaceBullet(10, 114, -100, 100);  // outside, but not tested while waiting
    b.Age = 119;
    b.RealArg[0] = 30;
    b.RealArg[1] = 1.5;
    RunBulletFrames();
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.X, -100);
    RunBulletFrames();
    EXPECT_EQ(b.X, -70);
    EXPECT_EQ(b.Y, 101.5);
    EXPECT_EQ(b.State, 0) << "the box with margin 20 from Age 120";
    Bullet& c = PlaceBullet(11, 114, -50, 100);
    c.Age = 120;
    c.RealArg[0] = 30;
    RunBulletFrames();
    EXPECT_EQ(c.X, -20);
    EXPECT_EQ(c.State, 1) << "exactly on the bound";
}

// 081 with IntArg 120 and 180: still to Age 119, at Age 150 half a step, full steps from 180;
// only from Age 180 is it tested against the box with margin 8.
TEST(BulletPattern081, WaitsRampsUpAndIsCulledOnlyOnceAtFullSpeed) {
    ResetWorld();
    Bullet& b = PlaceBullet(3, 81, -100, 100, 0.9, 1.2);
    b.IntArg[0] = 120;
    b.IntArg[1] = 180;
    RunBulletFrames(120);
    EXPECT_DOUBLE_EQ(b.X, -100);
    EXPECT_EQ(b.State, 1) << "far outside, but not tested while waiting";
    b.Age = 150;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, -100 + 0.45);
    EXPECT_DOUBLE_EQ(b.Y, 100 + 0.6);
    EXPECT_EQ(b.State, 1);
    b.Age = 180;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, -100 + 0.45 + 0.9);
    EXPECT_EQ(b.State, 0);
    Bullet& edge = PlaceBullet(4, 81, -9, 100, 1, 0);
    edge.Age = 500;
    RunBulletFrames();
    EXPECT_EQ(edge.State, 1) << "x -8 exactly is on the bound";
}

TEST(BulletPattern226, DriftsByItsVelocityWhileItsPictureSpins) {
    ResetWorld();
    Bullet& b = PlaceBullet(10, 226, 100, 100, 1.5, -2);
    b.Angle = 0.3;
    b.RealArg[0] = 0.05;
    RunBulletFrames(2);
    EXPECT_DOUBLE_EQ(b.X, 103);
    EXPECT_DOUBLE_EQ(b.Y, 96);
    EXPECT_DOUBLE_EQ(b.Angle, 0.3 + 2 * 0.05);
    EXPECT_EQ(b.State, 1);
}

TEST(BulletPattern226, IsFreedBeyondTheBoxWithMargin64) {
    struct Case {
        double x, y;
        bool freed;
    } cases[] = {
        {-64, 100, false},  {-64.5, 100, true}, {448, 100, false}, {448.5, 100, true},
        {100, -64, false},  {100, -64.5, true}, {100, 512, false}, {100, 512.5, true},
    };
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& b = PlaceBullet(10, 226, c.x, c.y);
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.x << " " << c.y;
    }
}

// ---- 145, 164 and the stutter mover 134 -------------------------------------------------------

// 145 with IntArg 20 and 40: still to Age 19, half a step at Age 30, full steps from Age 40;
// only from Age 40, and only above y -30, is it freed.
TEST(BulletPattern145, WaitsRampsUpAndIsFreedOnlyAboveTheField) {
    ResetWorld();
    Bullet& b = PlaceBullet(3, 145, 100, -50, 3, -1);
    b.IntArg[0] = 20;
    b.IntArg[1] = 40;
    RunBulletFrames(20);
    EXPECT_EQ(b.X, 100);
    EXPECT_EQ(b.Y, -50);
    EXPECT_EQ(b.State, 1) << "above the field, but not tested while waiting";
    b.Age = 30;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 101.5);
    EXPECT_DOUBLE_EQ(b.Y, -50.5);
    EXPECT_EQ(b.State, 1) << "nor while ramping";
    b.Age = 40;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 104.5);
    EXPECT_EQ(b.State, 0);
    struct Case {
        double x, y, vx, vy;
        bool freed;
    } cases[] = {{900, 900, 1, 1, false},     // past the right and bottom: kept
                 {-900, 100, -1, 0, false},   // past the left: kept
                 {100, -29, 0, -1, false},    // y -30 exactly: on the bound
                 {100, -29, 0, -1.5, true}};
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& d = PlaceBullet(3, 145, c.x, c.y, c.vx, c.vy);
        d.IntArg[0] = 20;
        d.IntArg[1] = 40;
        d.Age = 100;
        RunBulletFrames();
        EXPECT_EQ(d.State, c.freed ? 0 : 1) << c.x << " " << c.y << " " << c.vy;
    }
}

// 164 brakes by 3 % a frame for Ages 0..50 (a geometric sum of 51 steps), then flies on at
// what is left.
TEST(BulletPattern164, BrakesUpToAge50ThenFliesOnAtTheSpeedLeft) {
    ResetWorld();
    Bullet& b = PlaceBullet(3, 164, 100, 100, 2, -1);
    RunBulletFrames(51);
    double sum = (1 - std::pow(0.97, 51)) / 0.03;
    EXPECT_NEAR(b.X, 100 + 2 * sum, 1e-9);
    EXPECT_NEAR(b.Y, 100 - sum, 1e-9);
    EXPECT_NEAR(b.Vx, 2 * std::pow(0.97, 51), 1e-12);
    double x = b.X, vx = b.Vx, vy = b.Vy;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, x + vx);
    EXPECT_EQ(b.Vx, vx) << "no more braking from Age 51";
    EXPECT_EQ(b.Vy, vy);
}

TEST(BulletPattern164, IsFreedOnlyFromAge51AndOnlyOnTheSidesItsVelocityPointsTo) {
    struct Case {
        int age;
        double x, y, vx, vy;
        bool freed;
    } cases[] = {
        {30, -500, -500, -1, -1, false},  // far outside, but still braking
        {50, 900, 900, 1, 1, false},
        {51, -500, -500, 1, 1, false},    // outside on the sides it moves away from
        {51, 416, 100, 0.5, 0, true},     // 416.5: past the right bound
        {51, -100, 100, 0, 1, false},     // Vx 0 counts as rightward
        {51, 100, -31, 0, -1, false},     // y -32 exactly: on the bound
        {51, 100, -31, 0, -1.5, true},
        {51, 100, 479, 0, 1.5, true},
    };
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& b = PlaceBullet(3, 164, c.x, c.y, c.vx, c.vy);
        b.Age = c.age;
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.age << ": " << c.x << " " << c.y;
    }
}

// 134 moves only on the frames whose Age leaves the remainder IntArg[1] by IntArg[0] (the C
// remainder, negative for negative Ages).
TEST(BulletPattern134, MovesOnlyOnTheFramesOfItsPhase) {
    struct Case {
        int period, phase, firstAge, frames;
        std::vector<int> moves;  // the Ages at which it moved
    } cases[] = {
        {4, 3, -2, 14, {3, 7, 11}},           // Age -1 leaves -1: no move
        {4, 0, -9, 14, {-8, -4, 0, 4}},       // phase 0 also moves on negative multiples
        {1, 0, -2, 5, {-2, -1, 0, 1, 2}},
        {0, 0, -2, 5, {}},                    // a period of 0 never moves
        {-3, 0, 0, 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "period " << c.period << " phase " << c.phase);
        ResetWorld();
        Bullet& b = PlaceBullet(3, 134, 100, 100, 1, 2);
        b.IntArg[0] = c.period;
        b.IntArg[1] = c.phase;
        b.Age = c.firstAge;
        std::vector<int> moves;
        for (int k = 0; k < c.frames; ++k) {
            int age = b.Age;
            double x = b.X;
            RunBulletFrames();
            if (b.X != x) moves.push_back(age);
        }
        EXPECT_EQ(moves, c.moves);
        EXPECT_DOUBLE_EQ(b.Y, 100 + 2.0 * c.moves.size()) << "a whole step each time";
    }
}

TEST(BulletPattern134, IsTestedAgainstTheBoxOnlyOnItsMovingFrames) {
    ResetWorld();
    Bullet& b = PlaceBullet(3, 134, -40, 100, 0.5, 0);
    b.IntArg[0] = 4;
    b.IntArg[1] = 3;
    RunBulletFrames(3);  // Ages 0..2: outside the box, but no move and no test
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.X, -40);
    RunBulletFrames();  // Age 3: moves to -39.5, still beyond -32
    EXPECT_EQ(b.State, 0);
    struct Case {
        double x, y, vx, vy;
        bool freed;
    } cases[] = {{-33, 100, 1, 0, false},  // to -32: on the bound
                 {100, 479, 0, 1, false},  // to 480: on the bound
                 {100, 479, 0, 2, true},
                 {415, 100, 2, 0, true}};
    for (const Case& c : cases) {
        ResetWorld();
        Bullet& d = PlaceBullet(3, 134, c.x, c.y, c.vx, c.vy);
        d.IntArg[0] = 4;
        d.IntArg[1] = 3;
        d.Age = 3;
        RunBulletFrames();
        EXPECT_EQ(d.State, c.freed ? 0 : 1) << c.x << " " << c.y;
    }
}

TEST(StutterSteppers, StepByTheirArgumentsOnTheirPhaseAndAreCulledOnlyOnTheirTwoSides) {
    struct Case {
        int pattern;
        double sx, sy;
    };
    // Each steps toward its quadrant; its velocity is left alone and plays no part.
    for (Case c : {Case{136, -20, -10}, Case{137, -20, 10}, Case{138, 20, -10}, Case{139, 20, 10}}) {
        SCOPED_TRACE(c.pattern);
        ResetWorld();
        Bullet& b = PlaceBullet(0, c.pattern, 192, 224, 7, 7);
        b.IntArg[0] = 30;
        b.IntArg[1] = 0;
        b.RealArg[0] = c.sx;
        b.RealArg[1] = c.sy;
        b.Age = 1;
        RunBulletFrames(29);  // Ages 1..29: nothing at all
        EXPECT_EQ(b.X, 192);
        EXPECT_EQ(b.Y, 224);
        RunBulletFrames();  // Age 30
        EXPECT_EQ(b.X, 192 + c.sx);
        EXPECT_EQ(b.Y, 224 + c.sy);
        // Far beyond the sides it does not head for, it lives on and keeps stepping.
        b.X = c.sx < 0 ? 500 : -100;
        b.Y = c.sy < 0 ? 600 : -100;
        b.Age = 60;
        RunBulletFrames();
        EXPECT_EQ(b.State, 1);
        // 32 pixels beyond the side it heads for is still kept, a step further is not.
        b.X = c.sx < 0 ? -32 - c.sx : 416 - c.sx;
        b.Y = 224;
        b.Age = 90;
        RunBulletFrames();
        EXPECT_EQ(b.State, 1);
        b.Age = 120;
        RunBulletFrames();
        EXPECT_EQ(b.State, 0);
        Bullet& v = PlaceBullet(1, c.pattern, 192, c.sy < 0 ? -32 - c.sy : 480 - c.sy);
        v.IntArg[0] = 1;
        v.RealArg[1] = c.sy;
        RunBulletFrames();
        EXPECT_EQ(v.State, 1);
        RunBulletFrames();
        EXPECT_EQ(v.State, 0);
    }
}

TEST(StutterSteppers, AnIntervalOfZeroNeverSteps) {
    ResetWorld();
    Bullet& b = PlaceBullet(0, 139, 100, 100);
    b.RealArg[0] = 5;
    b.RealArg[1] = 5;
    RunBulletFrames(5);
    EXPECT_EQ(b.X, 100);
    EXPECT_EQ(b.State, 1);
}
