#include <gtest/gtest.h>

#include "behaviours/bullets/bullet_patterns.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

namespace {

constexpr int Slot = 250;

Bullet& Place(int pattern, double x, double y, double vx, double vy) {
    return behaviourtest::PlaceBullet(Slot, pattern, x, y, vx, vy);
}

// One runner frame: the behaviour, then the age.
void Frame() { UpdateBullets(); }

}  // namespace

TEST(StraightMotion, MovesByItsVelocity) {
    ResetWorld();
    for (int entry = 0; entry < 4; ++entry) {
        Bullet& b = Place(entry, 100, 200, 1.5, -2.5);
        Frame();
        EXPECT_EQ(b.X, 101.5);
        EXPECT_EQ(b.Y, 197.5);
        EXPECT_EQ(b.State, 1);
    }
}

TEST(StraightMotion, EachEntryCullsOnlyOnItsTwoSides) {
    // Bounds: left X < -32, right X > 416, top Y < -32, bottom Y > 480.
    struct Case {
        int entry;
        double x, y;
        bool freed;
    };
    const Case cases[] = {
        // Entry 0: left and top only.
        {0, -32.5, 100, true}, {0, 100, -32.5, true}, {0, 420, 500, false},
        // Entry 1: left and bottom.
        {1, -32.5, 100, true}, {1, 100, 480.5, true}, {1, 420, -40, false},
        // Entry 2: right and top.
        {2, 416.5, 100, true}, {2, 100, -32.5, true}, {2, -40, 500, false},
        // Entry 3: right and bottom.
        {3, 416.5, 100, true}, {3, 100, 480.5, true}, {3, -40, -40, false},
        // Exactly on a bound survives.
        {0, -32, -32, false}, {3, 416, 480, false},
    };
    for (Case c : cases) {
        ResetWorld();
        // Zero velocity: the place given is where the test runs.
        Bullet& b = Place(c.entry, c.x, c.y, 0, 0);
        Frame();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.entry << " at " << c.x << "," << c.y;
        EXPECT_EQ(b.Age, 1);  // aged by the runner also when freed
    }
}

TEST(StraightMotion, ABulletOnEntry3LeftOfTheFieldIsFreedOnlyWhenItLeavesTheBottom) {
    ResetWorld();
    Bullet& b = Place(3, -40, 470, 0, 2);
    Frame();  // 472
    Frame();  // 474
    Frame();  // 476
    Frame();  // 478
    Frame();  // 480: on the bound
    EXPECT_EQ(b.State, 1);
    Frame();  // 482
    EXPECT_EQ(b.State, 0);
    EXPECT_EQ(b.Age, 6);
}

TEST(SpeedChangeMotion, GeometricExtraSpeed) {
    ResetWorld();
    Bullet& b = Place(5, 100, 100, -1, 2);
    b.RealArg[0] = 1;
    b.RealArg[1] = 0.5;
    Frame();
    EXPECT_EQ(b.X, 98);  // 2x
    EXPECT_EQ(b.Y, 104);
    EXPECT_EQ(b.RealArg[0], 0.5);
    Frame();
    EXPECT_EQ(b.X, 96.5);  // 1.5x
    EXPECT_EQ(b.Y, 107);
    Frame();
    EXPECT_EQ(b.X, 95.25);  // 1.25x
    EXPECT_EQ(b.Y, 109.5);
    EXPECT_EQ(b.RealArg[0], 0.125);
}

TEST(SpeedChangeMotion, BrakingAndCulling) {
    ResetWorld();
    Bullet& b = Place(7, 416, 100, 1, 0);
    b.RealArg[0] = -0.5;
    b.RealArg[1] = 1;
    Frame();
    EXPECT_EQ(b.X, 416.5);
    EXPECT_EQ(b.State, 0);
}

TEST(DelayedStartMotion, WaitsThenRampsThenRunsAtFullSpeed) {
    ResetWorld();
    Bullet& b = Place(10, 100, 100, 2, -4);
    b.IntArg[0] = 20;
    b.IntArg[1] = 60;
    double x = 100, y = 100;
    for (int age = 0; age < 70; ++age) {
        ASSERT_EQ(b.Age, age);
        Frame();
        double m = age < 20 ? 0 : age < 60 ? (age - 20) / 40.0 : 1.0;
        x += 2 * m;
        y += -4 * m;
        EXPECT_DOUBLE_EQ(b.X, x) << age;
        EXPECT_DOUBLE_EQ(b.Y, y) << age;
        if (age == 20) {
            EXPECT_EQ(b.X, 100);  // no motion at the first ramp frame
        }
        if (age == 40) {
            EXPECT_DOUBLE_EQ(b.X - x, 0);
        }
    }
}

TEST(DelayedStartMotion, HalfAStepAtTheMiddleOfTheRamp) {
    ResetWorld();
    Bullet& b = Place(10, 100, 100, 2, -4);
    b.IntArg[0] = 20;
    b.IntArg[1] = 60;
    b.Age = 40;
    Frame();
    EXPECT_EQ(b.X, 101);
    EXPECT_EQ(b.Y, 98);
}

TEST(DelayedStartMotion, NoRampWhenTheEndIsNotAfterTheStart) {
    for (int start : {30, 45}) {
        ResetWorld();
        Bullet& b = Place(9, 100, 100, -1, 1);
        b.IntArg[0] = start;
        b.IntArg[1] = 30;
        for (int age = 0; age < 30; ++age) Frame();
        EXPECT_EQ(b.X, 100);
        Frame();  // Age 30: full speed at once
        EXPECT_EQ(b.X, 99);
        EXPECT_EQ(b.Y, 101);
    }
}

TEST(DelayedStartMotion, CullsWhileWaiting) {
    ResetWorld();
    Bullet& b = Place(8, -33, 100, -1, -1);
    b.IntArg[0] = 50;
    b.IntArg[1] = 60;
    Frame();
    EXPECT_EQ(b.State, 0);
    EXPECT_EQ(b.X, -33);
}

TEST(EmptyEntries, DoNothing) {
    for (int entry : {25, 53, 227}) {
        ResetWorld();
        Bullet& b = Place(entry, 50, 60, 3, 3);
        b.RealArg[0] = 1;
        Frame();
        EXPECT_EQ(b.X, 50);
        EXPECT_EQ(b.Y, 60);
        EXPECT_EQ(b.State, 1);
        EXPECT_EQ(b.RealArg[0], 1);
        EXPECT_EQ(b.Age, 1);
    }
}

TEST(CullingHelpers, BoxAndDirectionBox) {
    Bullet b{};
    b.X = -8;
    b.Y = 456;
    EXPECT_FALSE(OutsideBox(b, 8));
    b.X = -8.01;
    EXPECT_TRUE(OutsideBox(b, 8));
    // The direction box looks only where the bullet is heading.
    b.Vx = 1;
    b.Vy = -1;
    EXPECT_FALSE(OutsideDirectionBox(b, 8));  // left and bottom are behind it
    b.Vx = -1;
    EXPECT_TRUE(OutsideDirectionBox(b, 8));
    b.X = 100;
    b.Y = 456.5;
    b.Vy = 0;  // zero counts as heading down
    EXPECT_TRUE(OutsideDirectionBox(b, 8));
    EXPECT_TRUE(CullOutsideBox(b, 8));
    EXPECT_EQ(b.State, 0);
}
