#include <gtest/gtest.h>

#include "behaviours/bullets/bullet_patterns.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

TEST(BulletPattern202, StandsStillAndIsCancelledEvenCancelProofAtItsAge) {
    ResetWorld();
    Bullet& b = PlaceBullet(0, 202, 100, 120);
    b.CancelProof = 1;
    b.IntArg[0] = 40;
    b.Age = 39;
    BulletPattern202(0);
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.X, 100);
    b.Age = 40;
    BulletPattern202(0);
    EXPECT_EQ(b.State, 3) << "vanishing";
    Bullet& c = PlaceBullet(1, 202, 0, 0);
    c.IntArg[0] = 0;
    BulletPattern202(1);
    EXPECT_EQ(c.State, 3) << "a cancel age of 0 cancels in the first call";
    Bullet& d = PlaceBullet(2, 202, 0, 0);
    d.IntArg[0] = 10;
    d.Age = 11;
    BulletPattern202(2);
    EXPECT_EQ(d.State, 1) << "an age already passed never comes";
}
