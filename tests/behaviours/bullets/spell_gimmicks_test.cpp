#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/bullets.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// Ten control points: x 10k + 5, y 40k - 60 (k = 0..9).
void LayPath() {
    for (int k = 0; k < 10; ++k) {
        PatternArgReal[10 + k] = 10 * k + 5;
        PatternArgReal[20 + k] = 40 * k - 60;
    }
}

double Px(int k) { return 10 * k + 5; }
double Py(int k) { return 40 * k - 60; }

}  // namespace

TEST(PathWalkers, StepAlongTheirPointsFiveFramesASegment) {
    // 046 walks points 0..6; 047 takes 0..3 and then cuts to 7, 8, 9.
    const int full[7] = {0, 1, 2, 3, 4, 5, 6};
    const int shortcut[7] = {0, 1, 2, 3, 7, 8, 9};
    struct Case {
        int pattern;
        const int* points;
    } cases[] = {{46, full}, {47, shortcut}};
    for (const Case& c : cases) {
        for (double offset : {0.0, 0.333, 0.666}) {
            SCOPED_TRACE(testing::Message() << c.pattern << " offset " << offset);
            ResetWorld();
            LayPath();
            Bullet& b = PlaceBullet(7, c.pattern, -999, -999);
            b.RealArg[0] = offset;
            for (int age = 0; age <= 28; ++age) {
                RunBulletFrames();
                int k = age / 5;
                double f = age % 5 + offset;
                int p0 = c.points[k], p1 = c.points[k + 1];
                EXPECT_DOUBLE_EQ(b.X, Px(p0) + (Px(p1) - Px(p0)) / 5 * f) << age;
                EXPECT_DOUBLE_EQ(b.Y, Py(p0) + (Py(p1) - Py(p0)) / 5 * f) << age;
                EXPECT_DOUBLE_EQ(b.Angle, std::atan2(Py(p1) - Py(p0), Px(p1) - Px(p0))) << age;
                EXPECT_EQ(b.State, 1) << age;
            }
            RunBulletFrames();  // Age 29: placed, then gone
            EXPECT_EQ(b.State, 0);
        }
    }
}

TEST(PathWalkers, SitOnThePointsThemselvesAtWholeSegments) {
    ResetWorld();
    LayPath();
    Bullet& b = PlaceBullet(7, 46, 0, 0);
    RunBulletFrames(6);  // Age 5
    EXPECT_DOUBLE_EQ(b.X, Px(1));
    EXPECT_DOUBLE_EQ(b.Y, Py(1));
    RunBulletFrames(20);  // Age 25
    EXPECT_DOUBLE_EQ(b.X, Px(5));
    EXPECT_DOUBLE_EQ(b.Y, Py(5));
}

TEST(PathWalkers, AnAgeOutsideThePathNeverReadsPastItsPoints) {
    for (int pattern : {46, 47}) {
        ResetWorld();
        LayPath();
        Bullet& waiting = PlaceBullet(7, pattern, 50, 60);
        waiting.Age = -3;
        RunBulletFrames();
        EXPECT_EQ(waiting.State, 1);
        EXPECT_EQ(waiting.X, 50);
        Bullet& late = PlaceBullet(8, pattern, 50, 60);
        late.Age = 30;
        RunBulletFrames();
        EXPECT_EQ(late.State, 0);
        EXPECT_EQ(late.X, 50);
    }
}
