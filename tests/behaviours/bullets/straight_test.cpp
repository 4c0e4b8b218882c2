#include <gtest/gtest.h>

#include "behaviours/bullets/bullet_patterns.h"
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
