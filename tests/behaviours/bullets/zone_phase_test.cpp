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

TEST(ZoneBehaviours, TheStillZoneHoldsAndTheRisingZoneRisesAndKeepsEasing) {
    Zones[0] = Zone{};
    Zones[1] = Zone{};
    Zone& still = Zones[0];
    still.State = 1;
    still.Phase = 1;
    still.X = 192;
    still.Y = 224;
    still.Radius = 170;
    still.TargetRadius = 176;
    BulletPattern080(0);
    EXPECT_EQ(still.Y, 224);
    EXPECT_EQ(still.Radius, 170);
    still.Phase = 0;
    BulletPattern080(0);
    EXPECT_DOUBLE_EQ(still.Radius, 170 + 6 / 20.0) << "opening eases like every zone";

    Zone& rising = Zones[1];
    rising.State = 1;
    rising.Phase = 1;
    rising.Y = 384;
    rising.Radius = 32;
    rising.TargetRadius = 52;
    BulletPattern208(1);
    EXPECT_DOUBLE_EQ(rising.Y, 383.9);
    EXPECT_DOUBLE_EQ(rising.Radius, 33);
    rising.Phase = 0;
    BulletPattern208(1);
    EXPECT_DOUBLE_EQ(rising.Y, 383.9) << "only a holding zone rises";
    Zones[0] = Zone{};
    Zones[1] = Zone{};
}
