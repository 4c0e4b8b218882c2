/*
 * Checks bullet patterns whose collision gate is set each frame, either from shared script values
 * or from distance to the player, and checks where each one moves and is freed. Start resets the
 * world and puts the player at (100, 300) before each case. Bullets go in Slot and the slots after
 * it, and each RunBulletFrames call steps them once. NoCollision is rewritten every frame, so a
 * test can preset it to the opposite value and watch it change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/player.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

constexpr int Slot = 30;

// The proximity cases measure their distances from this player place.
void Start() {
    ResetWorld();
    Player.X = 100;
    Player.Y = 300;
}

}  // namespace

// For each of these patterns, a bullet is solid only while its IntArg[0] equals PatternArgInt[3].
// The solid one starts with NoCollision 1, so its clearing shows the gate is written. Both bullets
// move the same way from one start.
TEST(GroupGatedBullets, OnlyTheGroupTheScriptNamesIsSolidAndAllMoveAlike) {
    for (int pattern : {52, 90, 152, 153, 54, 91}) {
        SCOPED_TRACE(pattern);
        Start();
        PatternArgInt[3] = 2;
        Bullet& solid = PlaceBullet(Slot, pattern, 200, 200, 0, 1);
        solid.IntArg[0] = 2;
        solid.NoCollision = 1;
        Bullet& harmless = PlaceBullet(Slot + 1, pattern, 200, 200, 0, 1);
        harmless.IntArg[0] = 1;
        RunBulletFrames();
        EXPECT_EQ(solid.NoCollision, 0);
        EXPECT_EQ(harmless.NoCollision, 1);
        EXPECT_DOUBLE_EQ(solid.X, harmless.X);
        EXPECT_DOUBLE_EQ(solid.Y, harmless.Y);
        // A flip by the script takes effect for the whole group in the next frame.
        PatternArgInt[3] = 1;
        RunBulletFrames();
        EXPECT_EQ(solid.NoCollision, 1);
        EXPECT_EQ(harmless.NoCollision, 0);
    }
}

// Pattern 52 is freed after its step only once Y is past 464 or -16. So 463 + 1 = 464 stays and
// 463.5 + 1 is freed, and likewise -16 stays and -16.5 is freed. An X of -501 or 901 never frees
// it.
TEST(BulletPattern052, FliesStraightAndIsFreedOnlyAboveAndBelowTheField) {
    struct Case {
        double x, y, vx, vy;
        bool freed;
    } cases[] = {
        {100, 463, 0, 1, false}, {100, 463.5, 0, 1, true}, {100, -15, 0, -1, false},
        {100, -15.5, 0, -1, true}, {-500, 100, -1, 0, false}, {900, 100, 1, 0, false},
    };
    for (const Case& c : cases) {
        Start();
        Bullet& b = PlaceBullet(Slot, 52, c.x, c.y, c.vx, c.vy);
        b.IntArg[0] = 1;
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.x << " " << c.y;
        EXPECT_EQ(b.NoCollision, 1) << "the gate is written also on the frame it is freed";
    }
}

// Pattern 54 is placed from the field centre (192, 224) using the angle and radius it had before
// this frame's steps of RealArg[1] and RealArg[3]. It is freed once the stepped radius passes 330,
// after being placed on that frame.
TEST(BulletPattern054, CirclesOutFromTheFieldCentreUntilItsRadiusPasses330) {
    Start();
    Bullet& b = PlaceBullet(Slot, 54, 0, 0);
    b.RealArg[0] = 0.5;
    b.RealArg[1] = 0.0072;
    b.RealArg[2] = 10;
    b.RealArg[3] = 0.56;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 192 + 10 * std::cos(0.5));
    EXPECT_DOUBLE_EQ(b.Y, 224 + 10 * std::sin(0.5));
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.5072);
    EXPECT_DOUBLE_EQ(b.RealArg[2], 10.56);
    b.RealArg[2] = 329.4;
    RunBulletFrames();  // placed at 329.4, the radius then 329.96
    EXPECT_EQ(b.State, 1);
    EXPECT_DOUBLE_EQ(b.X, 192 + 329.4 * std::cos(0.5072));
    RunBulletFrames();  // placed at 329.96, the radius then 330.52: freed
    EXPECT_EQ(b.State, 0);
    EXPECT_DOUBLE_EQ(b.X, 192 + 329.96 * std::cos(0.5144));
}

// A step to 392 lands at -8 and a step to -8 lands at 392, a shift of 400 within the same frame.
// Pattern 153, stepping below to 464.5, is freed.
TEST(BulletPattern152, WrapsFromTheRightEdgeToTheLeftInTheSameFrame) {
    Start();
    Bullet& b = PlaceBullet(Slot, 152, 391, 100, 1, 0);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, -8);
    Bullet& c = PlaceBullet(Slot + 1, 153, -7, 100, -1, 0);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(c.X, 392);
    Bullet& d = PlaceBullet(Slot + 2, 153, 100, 464, 0, 0.5);
    RunBulletFrames();
    EXPECT_EQ(d.State, 0);
}

// Pattern 90 falls by RealArg[0] rather than by its velocity: 456 stays and 457 is freed.
TEST(BulletPattern090, FallsByItsOwnStepAndLeavesBelow456) {
    Start();
    Bullet& b = PlaceBullet(Slot, 90, 100, 455, 0, 0);
    b.RealArg[0] = 1;
    RunBulletFrames();
    EXPECT_EQ(b.State, 1);
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

// Pattern 91 sets X to IntArg[1] * PatternArgReal[1] + RealArg[2], which is 3 * 20 + 40 = 100. It
// sets Y to IntArg[1] * PatternArgReal[0] plus RealArg[1] once RealArg[1] has stepped by
// RealArg[0], which is 3 * 6 + 502 = 520.
TEST(BulletPattern091, HoldsItsPlaceInAFallingLineWhoseSlopeIsShared) {
    Start();
    PatternArgReal[0] = 6;
    PatternArgReal[1] = 20;
    Bullet& b = PlaceBullet(Slot, 91, 0, 0);
    b.IntArg[1] = 3;
    b.RealArg[0] = 2;
    b.RealArg[1] = 500;
    b.RealArg[2] = 40;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 3 * 20 + 40);
    EXPECT_DOUBLE_EQ(b.Y, 3 * 6 + 502);
    EXPECT_EQ(b.State, 1);
    RunBulletFrames();  // its line's top reaches 504 ... 506 is not past
    RunBulletFrames();
    EXPECT_EQ(b.State, 1);
    // RealArg[1] then steps to 508, which frees it.
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

// Each side pattern moves along one axis only, dropping the other part of its velocity. It is
// solid only while PatternArgInt[0] names its side, and 7 names none.
TEST(SideGatedBullets, EachSideIsSolidOnlyWhileTheScriptNamesIt) {
    struct Case {
        int pattern, side;
        double vx, vy;
        double x, y;         // after one frame from (200, 200)
        double fx, fy;       // a start that is freed in one frame
    } cases[] = {
        {203, 0, -2, 5, 198, 200, -7, 200},
        {204, 1, 5, 2, 200, 202, 200, 455},
        {205, 2, 2, 5, 202, 200, 391, 200},
        {206, 3, 5, -2, 200, 198, 200, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        for (int named : {0, 1, 2, 3, 7}) {
            Start();
            PatternArgInt[0] = named;
            Bullet& b = PlaceBullet(Slot, c.pattern, 200, 200, c.vx, c.vy);
            RunBulletFrames();
            EXPECT_DOUBLE_EQ(b.X, c.x);
            EXPECT_DOUBLE_EQ(b.Y, c.y);
            EXPECT_EQ(b.NoCollision, named == c.side ? 0 : 1) << named;
        }
        Start();
        // Each freeing start steps just past an edge: -7 - 2 = -9, 455 + 2 = 457 and 391 + 2 =
        // 393.
        Bullet& b = PlaceBullet(Slot, c.pattern, c.fx, c.fy, c.vx, c.vy);
        RunBulletFrames();
        EXPECT_EQ(b.State, 0);
    }
}

// Patterns 60 and 62 are solid and move by their velocity while within 96 of the player, with a
// start of exactly 96 counting as within. Beyond that they are harmless and move four times as
// far.
TEST(ProximityGatedBullets, SolidAndSlowWithin96PixelsHarmlessAndFourTimesFasterBeyond) {
    struct Case {
        int pattern;
        double distance;
        bool near;
    } cases[] = {{60, 96, true}, {60, 96.01, false}, {62, 50, true}, {62, 150, false}};
    for (const Case& c : cases) {
        Start();
        Bullet& b = PlaceBullet(Slot, c.pattern, Player.X + c.distance, Player.Y, 1, 0.5);
        RunBulletFrames();
        double f = c.near ? 1 : 4;
        EXPECT_EQ(b.NoCollision, c.near ? 0 : 1) << c.pattern << " " << c.distance;
        EXPECT_DOUBLE_EQ(b.X, Player.X + c.distance + f);
        EXPECT_DOUBLE_EQ(b.Y, Player.Y + 0.5 * f);
    }
}

// Starting 4 short of x, the far bullet's step of 4 lands exactly on x. Pattern 60 keeps 392 and
// is freed at 392.5, while pattern 62 keeps 444 and is freed at 444.5.
TEST(ProximityGatedBullets, AreFreedByTheirOwnBoxes) {
    struct Case {
        int pattern;
        double x;
        bool freed;
    } cases[] = {{60, 392, false}, {60, 392.5, true}, {62, 444, false}, {62, 444.5, true}};
    for (const Case& c : cases) {
        Start();
        Bullet& b = PlaceBullet(Slot, c.pattern, c.x, 300, 1, 0);  // far from the player: 4 a frame
        b.X -= 4;
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.pattern << " " << c.x;
    }
}
