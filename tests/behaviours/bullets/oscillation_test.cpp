#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

TEST(BulletPattern160, SwaysAboutItsLineWithAmplitude76AndNeverLeaves) {
    ResetWorld();
    Bullet& b = PlaceBullet(3, 160, 0, 136, 5, 5);
    b.RealArg[0] = Pi;
    b.RealArg[1] = 92;
    b.RealArg[2] = Pi / 240;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 76 * std::cos(Pi) + 92);  // 16: the left wall's sway
    EXPECT_EQ(b.Y, 136);
    EXPECT_DOUBLE_EQ(b.RealArg[0], Pi + Pi / 240);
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
