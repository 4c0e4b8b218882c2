#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/bullets.h"
#include "core/game_state.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

TEST(BulletPattern048, PlacesEachFigureFromTheSharedArgumentsByRank) {
    struct Case {
        int rank;
        int k;
    } cases[] = {{0, 1}, {1, -1}, {2, 1}, {3, -1}, {3, 0}, {2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Rank " << c.rank << " figure " << c.k);
        ResetWorld();
        Rank = c.rank;
        PatternArgReal[0] = 0.4;
        PatternArgReal[1] = 100;
        PatternArgReal[2] = -30;
        PatternArgReal[3] = 20;
        PatternArgReal[10] = 0.25;
        PatternArgReal[12] = 55;
        Bullet& b = PlaceBullet(9, 48, 0, 0);
        b.IntArg[0] = c.k;
        b.RealArg[0] = 1.1;
        b.RealArg[1] = 80;
        RunBulletFrames();
        bool spiral = c.rank > 1;
        double t = spiral ? 2 * c.k * 0.4 : 0.4;
        double s = spiral ? 1 : 0.0001;
        EXPECT_DOUBLE_EQ(b.X, 192 - 30 + c.k * 100 * std::cos(t) + 135 * std::cos(1.1 + 0.25));
        EXPECT_DOUBLE_EQ(b.Y, 224 + 20 + c.k * 100 * s * std::sin(t) + 135 * std::sin(1.1 + 0.25));
        EXPECT_EQ(b.RealArg[0], 1.1) << "its own fields never change";
        EXPECT_EQ(b.RealArg[1], 80);
        EXPECT_EQ(b.State, 1);
    }
}

TEST(BulletPattern048, OnRank1WithAZeroTurnTheFiguresLieOnOneLevelLine) {
    ResetWorld();
    Rank = 1;
    PatternArgReal[0] = 0;
    PatternArgReal[1] = 100;
    PatternArgReal[3] = 7;
    for (int k = -2; k <= 2; ++k) {
        Bullet& b = PlaceBullet(20 + k, 48, 0, 0);
        b.IntArg[0] = k;
    }
    RunBulletFrames();
    for (int k = -2; k <= 2; ++k) {
        EXPECT_DOUBLE_EQ(Bullets[20 + k].Y, 231);
        EXPECT_DOUBLE_EQ(Bullets[20 + k].X, 192 + 100 * k);
    }
    // Never freed, however far the shared values carry it.
    PatternArgReal[2] = 5000;
    RunBulletFrames();
    EXPECT_EQ(Bullets[22].State, 1);
}
