#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/enemies.h"
#include "core/bullets.h"
#include "core/game_math.h"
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

// ---- the Extra boss's zones ----------------------------------------------------------------

namespace {

constexpr int ExtraZonePatterns[] = {146, 147, 149, 151, 158, 163, 166};

}  // namespace

// Every one of them opens by a twentieth of the gap without moving, closes the same way and
// is gone once its radius is 1 or less.
TEST(ExtraZones, OpenInPlaceAndCloseAway) {
    for (int pattern : ExtraZonePatterns) {
        SCOPED_TRACE(pattern);
        StartAtRank(4, 300, 400);
        Zone& z = PlaceZone(2, pattern, 192, 224, 800, 32, 0);
        z.RealArg[0] = 0.3;
        z.RealArg[1] = 50;
        z.RealArg[2] = 1;
        z.RealArg[3] = 60;
        z.RealArg[4] = z.RealArg[5] = 100;
        z.IntArg[0] = 5;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(z.Radius, 800 - 768 / 20.0);
        EXPECT_EQ(z.X, 192);
        EXPECT_EQ(z.Y, 224);
        EXPECT_EQ(z.IntArg[0], 5);
        EXPECT_EQ(z.RealArg[0], 0.3);
        z.Phase = -1;
        z.Radius = 21;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(z.Radius, 21 * 0.95);
        EXPECT_EQ(z.State, 1);
        z.Radius = 1.05;
        RunBulletFrames();
        EXPECT_EQ(z.State, 0);
    }
}

// Holding, the radius keeps easing toward the target (146 by a tenth, 149 and 151 by a
// twentieth); 149 drifts 0.006 of its distance to the player, 146 stays.
TEST(ExtraZones, HoldingEasesTheRadiusAndDriftsByTheirOwnFraction) {
    struct Case {
        int pattern;
        double divisor, drift;
    } cases[] = {{146, 10, 0}, {149, 20, 0.006}, {151, 20, 0.01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        StartAtRank(4, 100, 24);  // 300 left of the centre and 200 above: distance 360.555
        PatternArgReal[1] = 0.01;
        Zone& z = PlaceZone(0, c.pattern, 400, 224, 100, 32, 1);
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(z.Radius, 100 - 68 / c.divisor);
        EXPECT_NEAR(z.X, 400 - 300 * c.drift, 1e-9);
        EXPECT_NEAR(z.Y, 224 - 200 * c.drift, 1e-9);
    }
}

// 147 follows the player by RealArg[0], which first grows by a millionth a frame while it is
// below 0.01; its size holds.
TEST(BulletPattern147, FollowsEverMoreCloselyUpToAHundredth) {
    struct Case {
        double start, used;
    } cases[] = {{0, 0.000001}, {0.005, 0.005001}, {0.01, 0.01}, {0.02, 0.02}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        StartAtRank(4, 192, 424);
        Zone& z = PlaceZone(0, 147, 192, 224, 180, 100, 1);
        z.RealArg[0] = c.start;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(z.RealArg[0], c.used);
        EXPECT_NEAR(z.Y, 224 + 200 * c.used, 1e-9);
        EXPECT_NEAR(z.X, 192, 1e-9);
        EXPECT_EQ(z.Radius, 180);
    }
    // From 0, n frames leave n millionths.
    StartAtRank(4, 192, 424);
    Zone& z = PlaceZone(0, 147, 192, 224, 180, 100, 1);
    RunBulletFrames(300);
    EXPECT_NEAR(z.RealArg[0], 0.0003, 1e-12);
}

// 151's pull is shared: each zone on it drifts by the fraction as it finds it and then raises
// it by 0.00001, up to 0.015.
TEST(BulletPattern151, TheSharedPullGrowsOncePerZonePerFrame) {
    StartAtRank(4, 192, 424);
    PatternArgReal[1] = 0;
    Zone& a = PlaceZone(0, 151, 192, 224, 32, 32, 1);
    Zone& b = PlaceZone(5, 151, 192, 24, 32, 32, 1);
    RunBulletFrames();
    EXPECT_EQ(a.Y, 224) << "the first zone met a pull of 0";
    EXPECT_NEAR(b.Y, 24 + 400 * 0.00001, 1e-12);
    EXPECT_NEAR(PatternArgReal[1], 0.00002, 1e-15);
    PatternArgReal[1] = 0.015;
    RunBulletFrames();
    EXPECT_EQ(PatternArgReal[1], 0.015);
}

// 158 circles (192, 90); its angle turns by RealArg[2] times the speed in zone 0's
// RealArg[3], which each zone on 158 raises by 0.001 a frame below 1.
TEST(BulletPattern158, CirclesTheUpperPointWithASharedGrowingSpeed) {
    StartAtRank(4, 192, 400);
    Zone& z0 = PlaceZone(0, 158, 0, 0, 80, 80, 1);
    z0.RealArg[0] = 0;
    z0.RealArg[1] = 280;
    z0.RealArg[2] = 0.0062;
    Zone& z2 = PlaceZone(2, 158, 0, 0, 80, 80, 1);
    z2.RealArg[0] = 0.8 * Pi;
    z2.RealArg[1] = 145;
    z2.RealArg[2] = -0.0048;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(z0.X, 192 + 280);
    EXPECT_DOUBLE_EQ(z0.Y, 90);
    EXPECT_DOUBLE_EQ(z2.X, 192 + std::cos(0.8 * Pi) * 145);
    EXPECT_DOUBLE_EQ(z2.Y, 90 + std::sin(0.8 * Pi) * 145);
    EXPECT_EQ(z0.RealArg[0], 0) << "zone 0 turned by a speed of 0";
    EXPECT_DOUBLE_EQ(z2.RealArg[0], 0.8 * Pi - 0.0048 * 0.001);
    EXPECT_DOUBLE_EQ(z0.RealArg[3], 0.002) << "two zones, two raises";
    EXPECT_EQ(z0.Radius, 80);
    // Near the top the last raise may pass 1, and then it stops.
    z0.RealArg[3] = 0.9995;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(z0.RealArg[3], 1.0005);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(z0.RealArg[3], 1.0005);
}

// 163 swells toward 80 by a tenth while its count runs, turns grey as the count reaches 0,
// then eases back to its target by a thirtieth.
TEST(BulletPattern163, SwellsWhileCountingThenTurnsGreyAndShrinksBack) {
    StartAtRank(4, 192, 400);
    Zone& z = PlaceZone(3, 163, 100, 100, 20, 20, 1);
    z.Red = z.Green = z.Blue = 1;
    z.IntArg[0] = 100;
    RunBulletFrames(99);
    EXPECT_EQ(z.IntArg[0], 1);
    EXPECT_EQ(z.Red, 1) << "still white";
    EXPECT_NEAR(z.Radius, 80 - 60 * std::pow(0.9, 99), 1e-9);
    RunBulletFrames();
    EXPECT_EQ(z.IntArg[0], 0);
    EXPECT_EQ(z.Red, 0.5);
    EXPECT_EQ(z.Green, 0.5);
    EXPECT_EQ(z.Blue, 0.5);
    double swollen = 80 - 60 * std::pow(0.9, 100);
    EXPECT_NEAR(z.Radius, swollen, 1e-9);
    RunBulletFrames();
    EXPECT_NEAR(z.Radius, swollen + (20 - swollen) / 30, 1e-9);
    EXPECT_EQ(z.X, 100);
}

// 166 circles the field centre and glides toward the target angle and distance; the
// divisors themselves ease toward 40.
TEST(BulletPattern166, GlidesAboutTheCentreTowardItsTargets) {
    StartAtRank(4, 192, 400);
    Zone& z = PlaceZone(7, 166, 0, 0, 30, 30, 1);
    z.RealArg[0] = 0;
    z.RealArg[1] = 65;
    z.RealArg[2] = 1;
    z.RealArg[3] = 127;
    z.RealArg[4] = 100;
    z.RealArg[5] = 100;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(z.X, 192 + 65);
    EXPECT_DOUBLE_EQ(z.Y, 224);
    EXPECT_DOUBLE_EQ(z.RealArg[0], 0.01);
    EXPECT_DOUBLE_EQ(z.RealArg[1], 65.62);
    EXPECT_DOUBLE_EQ(z.RealArg[4], 98.5);
    EXPECT_DOUBLE_EQ(z.RealArg[5], 98.5);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(z.X, 192 + std::cos(0.01) * 65.62);
    EXPECT_DOUBLE_EQ(z.Y, 224 + std::sin(0.01) * 65.62);
    EXPECT_DOUBLE_EQ(z.RealArg[0], 0.01 + 0.99 / 98.5);
    EXPECT_EQ(z.Radius, 30);
}
