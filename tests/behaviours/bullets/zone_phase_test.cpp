#include <gtest/gtest.h>

#include "behaviours/bullets/bullet_patterns.h"

// A closing zone of radius 100 keeps 19/20 of its radius a frame: 100 (19/20)^n first falls
// to 1 or below at n = 90 (ln 100 / ln (20/19) = 89.8), the frame it is freed on.
TEST(ZonePhase, AClosingZoneShrinksByATwentiethAndIsFreedOnceItsRadiusIsOneOrLess) {
    Zone z{};
    z.State = 1;
    z.Phase = -1;
    z.Radius = 100;
    EXPECT_FALSE(StepZonePhase(z));
    EXPECT_DOUBLE_EQ(z.Radius, 95);
    EXPECT_EQ(z.State, 1);
    for (int frame = 2; frame <= 89; frame++) StepZonePhase(z);
    EXPECT_EQ(z.State, 1);
    EXPECT_GT(z.Radius, 1);
    StepZonePhase(z);
    EXPECT_EQ(z.State, 0);
    EXPECT_LE(z.Radius, 1);
}

TEST(ZonePhase, OpeningEasesTowardItsTargetHoldingAndOtherPhasesLeaveTheRadius) {
    struct Case {
        int phase;
        double radiusAfter;
        bool holding;
    } cases[] = {
        {0, 40 + (120 - 40) / 20.0, false},  // opening: a twentieth of the way to 120
        {1, 40, true},                       // holding: the zone's own rule runs
        {2, 40, false},                      // a bursting zone's own phase
        {-2, 40, false},
    };
    for (const Case& c : cases) {
        Zone z{};
        z.State = 1;
        z.Phase = c.phase;
        z.Radius = 40;
        z.TargetRadius = 120;
        EXPECT_EQ(StepZonePhase(z), c.holding) << c.phase;
        EXPECT_DOUBLE_EQ(z.Radius, c.radiusAfter) << c.phase;
        EXPECT_EQ(z.State, 1) << c.phase;
        EXPECT_EQ(z.Phase, c.phase) << c.phase;
    }
}
