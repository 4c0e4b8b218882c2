#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/enemies.h"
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

namespace {

Zone& LayAirZone(int slot, int pattern, double x, double y, double radius, double target, int phase) {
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

// Each air bubble opens from 800 toward its size by a twentieth of the difference a frame;
// a player just inside its radius counts, one on the rim (distance = radius) or outside does
// not.
TEST(AirBubbles, OpenTowardTheirSizeAndHoldAPlayerOnlyStrictlyInside) {
    for (int pattern : {75, 80, 82}) {
        SCOPED_TRACE(pattern);
        StartAtRank(0, 192, 284);
        Enemies[0].State = 1;
        BossState.BossSlot = 0;
        Zone& z = LayAirZone(0, pattern, 192, 284, 800, 128, 0);
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(z.Radius, 800 - (800 - 128) / 20.0);
        EXPECT_DOUBLE_EQ(z.X, 192) << "an opening bubble stays put";
        // Opening toward 128: after n frames 128 + 672 (19/20)^n.
        RunBulletFrames(99);
        EXPECT_NEAR(z.Radius, 128 + 672 * std::pow(0.95, 100), 1e-9);
        struct Case {
            double dy;
            int held;
        } cases[] = {{z.Radius - 0.001, 1}, {z.Radius, 0}, {z.Radius + 0.001, 0}};
        for (const Case& c : cases) {
            Player.X = 192;
            Player.Y = 284 + c.dy;
            EXPECT_EQ(CountZonesHoldingPlayer(), c.held) << c.dy;
        }
    }
}

// Closing (Phase -1) eases toward 0 by a twentieth; the bubble is gone once its radius is 1
// or less and then holds nobody.
TEST(AirBubbles, CloseAwayAndThenHoldNobody) {
    for (int pattern : {75, 80, 82}) {
        SCOPED_TRACE(pattern);
        StartAtRank(0, 192, 284);
        Zone& z = LayAirZone(3, pattern, 192, 284, 64, 64, -1);
        EXPECT_EQ(CountZonesHoldingPlayer(), 1);
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(z.Radius, 64 * 0.95);
        // 64 x 0.95^n <= 1 first at n = 82 (ln 64 / ln (20/19) = 81.08).
        RunBulletFrames(80);
        EXPECT_EQ(z.State, 1);
        RunBulletFrames();
        EXPECT_EQ(z.State, 0);
        EXPECT_EQ(CountZonesHoldingPlayer(), 0);
    }
}

// Holding: 075 closes a hundredth of its distance to the player a frame, 080 stays, 082 sits
// 208 px below the boss; none changes its size.
TEST(AirBubbles, HoldByTheirOwnRule) {
    StartAtRank(0, 300, 100);
    Enemy& boss = Enemies[4];
    boss.State = 1;
    boss.X = 150;
    boss.Y = 60;
    BossState.BossSlot = 4;
    Zone& follower = LayAirZone(0, 75, 100, 300, 48, 96, 1);
    Zone& still = LayAirZone(1, 80, 100, 300, 48, 96, 1);
    Zone& rider = LayAirZone(2, 82, 100, 300, 48, 96, 1);
    RunBulletFrames();
    EXPECT_NEAR(follower.X, 100 + 200 * 0.01, 1e-12);
    EXPECT_NEAR(follower.Y, 300 - 200 * 0.01, 1e-12);
    EXPECT_DOUBLE_EQ(follower.Radius, 48);
    EXPECT_DOUBLE_EQ(still.X, 100);
    EXPECT_DOUBLE_EQ(still.Y, 300);
    EXPECT_DOUBLE_EQ(still.Radius, 48);
    EXPECT_DOUBLE_EQ(rider.X, 150);
    EXPECT_DOUBLE_EQ(rider.Y, 268);
    EXPECT_DOUBLE_EQ(rider.Radius, 48);
    // A player on the follower's rim after it moved is not held; one a hair inside is.
    Player.X = follower.X + 48;
    Player.Y = follower.Y;
    still.State = rider.State = 0;
    EXPECT_EQ(CountZonesHoldingPlayer(), 0);
    Player.X -= 0.001;
    EXPECT_EQ(CountZonesHoldingPlayer(), 1);
}

// The rider keeps its place while the boss slot names no enemy at all.
TEST(AirBubbles, TheBossRiderStaysPutWithoutABossRecord) {
    StartAtRank(0, 0, 0);
    BossState.BossSlot = 80;
    Zone& rider = LayAirZone(2, 82, 100, 300, 48, 96, 1);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(rider.X, 100);
    EXPECT_DOUBLE_EQ(rider.Y, 300);
}
