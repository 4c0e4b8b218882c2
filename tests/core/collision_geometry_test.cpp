#include <gtest/gtest.h>

#include <cmath>

#include "core/collision.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/weapons.h"
#include "support/world.h"

namespace {

TEST(CirclesOverlap, TouchingCirclesDoNotOverlap) {
    EXPECT_EQ(CirclesOverlap(0, 0, 10, 0, 4, 6), 0);
    EXPECT_EQ(CirclesOverlap(0, 0, 9.99, 0, 4, 6), 1);
    EXPECT_EQ(CirclesOverlap(3, 4, 0, 0, 2.5, 2.5), 0);  // distance 5 exactly
    EXPECT_EQ(CirclesOverlap(3, 4, 0, 0, 2.5, 2.6), 1);
}

TEST(EnemyBodySize, ByKind) {
    struct Case {
        int kind, size;
    } cases[] = {{0, 16},  {4, 16},  {5, 24},  {6, 32},  {10, 32},  {17, 32}, {19, 32},
                 {20, 16}, {99, 16}, {100, 16}, {105, 16}, {-1, 16}};
    for (const Case& c : cases) EXPECT_EQ(EnemyBodySize(c.kind), c.size) << c.kind;
}

class ShotBox : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Enemies[3].State = 1;
        Enemies[3].Kind = 0;  // body 16
        Enemies[3].X = 100;
        Enemies[3].Y = 200;
        OptionShots[7].State = 1;
    }
};

TEST_F(ShotBox, EdgesThatMeetCountAsAHit) {
    // Sideways reach: right margin 4 + body 16.
    OptionShots[7].X = 80;
    OptionShots[7].Y = 200;
    EXPECT_EQ(ShotHitsEnemy(7, 3, 4, 4, 32, 32), 1);
    OptionShots[7].X = 79.9;
    EXPECT_EQ(ShotHitsEnemy(7, 3, 4, 4, 32, 32), 0);
    // Upward reach of a shot below the enemy: up 32 + body 16.
    OptionShots[7].X = 100;
    OptionShots[7].Y = 248;
    EXPECT_EQ(ShotHitsEnemy(7, 3, 4, 4, 32, 32), 1);
    OptionShots[7].Y = 248.1;
    EXPECT_EQ(ShotHitsEnemy(7, 3, 4, 4, 32, 32), 0);
}

TEST_F(ShotBox, SlotsOutsideThePoolsNeverHit) {
    EXPECT_EQ(ShotHitsEnemy(7, 80, 100, 100, 100, 100), 0);
    EXPECT_EQ(ShotHitsEnemy(80, 3, 100, 100, 100, 100), 0);
    EXPECT_EQ(ShotHitsEnemy(-1, 3, 100, 100, 100, 100), 0);
}

TEST(PointInCircle, StrictlyInside) {
    EXPECT_EQ(PointInCircle(3, 4, 0, 0, 5), 0.0);
    EXPECT_EQ(PointInCircle(3, 4, 0, 0, 5.001), 1.0);
}

TEST(PointSegmentDistance, ClampsToTheEnds) {
    EXPECT_DOUBLE_EQ(PointSegmentDistance(5, 3, 0, 0, 10, 0), 3.0);   // over the middle
    EXPECT_DOUBLE_EQ(PointSegmentDistance(-3, 4, 0, 0, 10, 0), 5.0);  // past a
    EXPECT_DOUBLE_EQ(PointSegmentDistance(13, 4, 0, 0, 10, 0), 5.0);  // past b
    EXPECT_DOUBLE_EQ(PointSegmentDistance(3, 4, 1, 1, 1, 1), std::sqrt(13.0));  // no length
}

TEST(AngleBetween, SignedFromAToB) {
    Point2 o{1, 1};
    EXPECT_DOUBLE_EQ(AngleBetween(o, {2, 1}, {1, 2}), std::atan2(1.0, 0.0));
    EXPECT_DOUBLE_EQ(AngleBetween(o, {1, 2}, {2, 1}), std::atan2(-1.0, 0.0));
    Point2 d;
    Sub2(&d, {5, 7}, {2, 3});
    EXPECT_EQ(d.X, 3);
    EXPECT_EQ(d.Y, 4);
    EXPECT_EQ(Cross2({1, 2}, {3, 4}), 1 * 4 - 2 * 3);
    EXPECT_EQ(Dot2({1, 2}, {3, 4}), 1 * 3 + 2 * 4);
}

// The square of the spinning bomb: corners at increasing angles about its middle.
void Square(Point2 quad[4], double cx, double cy, double half, double turn) {
    for (int k = 0; k < 4; ++k) {
        double a = k * Pi / 2 + turn + 0.78539816339745;
        quad[k] = {cx + std::cos(a) * half * std::sqrt(2.0), cy + std::sin(a) * half * std::sqrt(2.0)};
    }
}

TEST(CircleTouchesQuad, CentreInsideOneSideOfTheEdge) {
    Point2 quad[4];
    Square(quad, 200, 200, 100, 0);
    // A bullet (radius 0) one pixel inside the right edge, and one outside.
    EXPECT_EQ(CircleTouchesQuad(quad, 299, 200, 0), 1);
    EXPECT_EQ(CircleTouchesQuad(quad, 301, 200, 0), 0);
    EXPECT_EQ(CircleTouchesQuad(quad, 200, 101, 0), 1);
    EXPECT_EQ(CircleTouchesQuad(quad, 200, 99, 0), 0);
}

TEST(CircleTouchesQuad, ReachesByCornerAndByEdge) {
    // The same square with exact corners, so that the boundaries are exact.
    Point2 quad[4] = {{300, 300}, {100, 300}, {100, 100}, {300, 100}};
    // The edge x = 300 is 8 away from a circle of radius 8.5 but not of radius 8.
    EXPECT_EQ(CircleTouchesQuad(quad, 308, 250, 8.5), 1);
    EXPECT_EQ(CircleTouchesQuad(quad, 308, 250, 8), 0);
    // Beyond the corner (300, 300): distance 5 from (303, 304).
    EXPECT_EQ(CircleTouchesQuad(quad, 303, 304, 5.01), 1);
    EXPECT_EQ(CircleTouchesQuad(quad, 303, 304, 5), 0);
}

TEST(CircleTouchesQuad, TurnedSquare) {
    Point2 quad[4];
    Square(quad, 0, 0, 10, Pi / 4);  // a diamond with corners 14.14 out on the axes
    EXPECT_EQ(CircleTouchesQuad(quad, 14, 0, 0), 1);
    EXPECT_EQ(CircleTouchesQuad(quad, 9, 9, 0), 0);
    EXPECT_EQ(CircleTouchesQuad(quad, 7, 7, 0), 1);
}

}  // namespace
