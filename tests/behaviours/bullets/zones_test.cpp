#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/bullets.h"
#include "core/game_state.h"
#include "core/player.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

Zone& PlaceZone(int slot, int pattern, double x, double y, double radius, double target,
                int phase) {
    Zone& z = Zones[slot];
    z = Zone{};
    z.State = 1;
    z.Pattern = pattern;
    z.X = x;
    z.Y = y;
    z.Radius = radius;
    z.TargetRadius = target;
    z.Phase = phase;
    return z;
}

}  // namespace

TEST(BulletPattern087, HoldsUntilStageFrame200ThenShrinksByOnePercentUntilGone) {
    StartAtRank(0, 192, 180);
    StageFrame = 199;
    Zone& z = PlaceZone(0, 87, 192, 180, 96, 96, 1);
    RunBulletFrames();
    EXPECT_EQ(z.Radius, 96);
    EXPECT_EQ(CountZonesHoldingPlayer(), 1);
    StageFrame = 200;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(z.Radius, 96 * 0.99);
    // From 100, the radius is 1 or less after ceil(ln 100 / -ln 0.99) = 459 frames.
    z.Radius = 100;
    int frames = static_cast<int>(std::ceil(std::log(100.0) / -std::log(0.99)));
    EXPECT_EQ(frames, 459);
    RunBulletFrames(frames - 1);
    EXPECT_EQ(z.State, 1);
    RunBulletFrames();
    EXPECT_EQ(z.State, 0);
    EXPECT_EQ(CountZonesHoldingPlayer(), 0);
    // Opening, it grows by the common frame whatever the stage frame.
    StageFrame = 0;
    Zone& o = PlaceZone(1, 87, 192, 180, 800, 96, 0);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(o.Radius, 800 + (96 - 800) / 20.0);
}

TEST(BulletPattern106, DriftsAHundredthTowardThePlayerSizedByZoneZerosTarget) {
    StartAtRank(0, 300, 400);
    Zone& gauge = PlaceZone(0, 106, 200, 300, 120, 100, 1);
    Zone& z = PlaceZone(1, 106, 100, 200, 50, 999, 1);
    RunBulletFrames();
    EXPECT_NEAR(gauge.X, 201, 1e-9);
    EXPECT_NEAR(gauge.Y, 301, 1e-9);
    EXPECT_DOUBLE_EQ(gauge.Radius, 120 - 20 / 50.0);
    EXPECT_NEAR(z.X, 102, 1e-9);
    EXPECT_NEAR(z.Y, 202, 1e-9);
    EXPECT_DOUBLE_EQ(z.Radius, 50 + 50 / 50.0);  // toward zone 0's target, not its own
    // The player 119 from the gauge's centre is held; 121 is not.
    Player.X = gauge.X + 119;
    Player.Y = gauge.Y;
    Zones[1].State = 0;
    EXPECT_EQ(CountZonesHoldingPlayer(), 1);
    Player.X = gauge.X + 121;
    EXPECT_EQ(CountZonesHoldingPlayer(), 0);
    // Closing, it shrinks and is gone.
    gauge.Phase = -1;
    gauge.Radius = 1;
    RunBulletFrames();
    EXPECT_EQ(gauge.State, 0);
}
