/*
 * Tests the bullet patterns that follow or drive other bullets through slot numbers kept in their
 * IntArg fields or in the shared PatternArgInt words: the 021 wall pair, the 173 and 175 starters
 * with the waiting 172 and 174, the 184 chord traveller, the 210 snake link, and the 103, 131 and
 * 150 followers. Each test rebuilds the world, places bullets by slot with PlaceBullet, wires the
 * links, then steps frames with RunBulletFrames or calls a pattern directly. Slots are run in
 * ascending order within a frame, so whether a linked bullet reacts in the same frame or the next
 * depends on which slot is higher. Many cases check that a slot outside the pool is treated as an
 * absent bullet.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/player.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// A wall pair as the boss lays it: the red partner parked on the empty entry, the green
// bullet on 021 moving both.
Bullet& StartPair(double x, double partnerX, double vx, double partnerVx) {
    // The world is cleared first so that slots 10 and 11 hold only this pair.
    ResetWorld();
    PlaceBullet(10, 25, partnerX, 34);
    Bullet& b = PlaceBullet(11, 21, x, 34, vx, 0);
    // IntArg[0] names the partner's slot, and RealArg[0] is the step the partner is moved each
    // frame. RealArg[2] is the swing radius and RealArg[7] the phase step in degrees, as the sin
    // terms below show.
    b.IntArg[0] = 10;
    b.RealArg[0] = partnerVx;
    b.RealArg[2] = 190;
    b.RealArg[7] = -0.5625;
    return b;
}

}  // namespace

TEST(BulletPattern021, ClosesInMovingItsPartnerAndSwingsOnce48Apart) {
    // Closing 2 a frame takes the gap from 50 to 48, which is enough to start the swing on the
    // first frame; RealArg[4] and [5] then keep the two centres, 199 and 151.
    Bullet& b = StartPair(200, 150, -1, 1);  // 50 apart
    RunBulletFrames();
    EXPECT_EQ(b.X, 199);
    EXPECT_EQ(Bullets[10].X, 151);
    EXPECT_EQ(b.IntArg[1], 1) << "48 apart: the swing starts";
    EXPECT_EQ(b.RealArg[4], 199);
    EXPECT_EQ(b.RealArg[5], 151);
    EXPECT_EQ(b.Y, 34);
    EXPECT_EQ(Bullets[10].Y, 34);
    // The swing: phase in degrees, both in step about their centres.
    RunBulletFrames();
    // The first swing frame places both at phase 0 and then adds the step, so only the next frame
    // uses -0.5625 degrees, with its radians kept in RealArg[6].
    double s = 190 * std::sin(DegToRad(0));
    EXPECT_DOUBLE_EQ(b.X, 199 + s);
    EXPECT_DOUBLE_EQ(Bullets[10].X, 151 + s);
    EXPECT_DOUBLE_EQ(b.RealArg[1], -0.5625);
    RunBulletFrames();
    s = 190 * std::sin(DegToRad(-0.5625));
    EXPECT_DOUBLE_EQ(b.RealArg[6], DegToRad(-0.5625));
    EXPECT_DOUBLE_EQ(b.X, 199 + s);
    EXPECT_DOUBLE_EQ(Bullets[10].X, 151 + s);
}

TEST(BulletPattern021, KeepsClosingWhileMoreThan48Apart) {
    // 200 apart, closing 2.5 from each side: after 30 frames x is 300 - 75 = 225 and the gap is
    // 50. One more frame brings it to 45, and the swing starts.
    Bullet& b = StartPair(300, 100, -2.5, 2.5);
    for (int frame = 0; frame < 30; ++frame) RunBulletFrames();
    // 200 apart closing 5 a frame: 50 after 30 frames, not yet swinging.
    EXPECT_EQ(b.IntArg[1], 0);
    EXPECT_EQ(b.X, 225);
    RunBulletFrames();
    EXPECT_EQ(b.IntArg[1], 1);
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(Bullets[10].State, 1);
}

TEST(BulletPattern021, APartnerSlotOutsideThePoolCountsAsGone) {
    // Negative, one past the end and far past the end all count as no partner.
    for (int partner : {-1, BulletPoolSize, 1 << 30}) {
        Bullet& b = StartPair(200, 150, -1, 1);
        b.IntArg[0] = partner;
        // After five frames alone it is at 200 - 5 = 195, and the partner, never moved, stays at
        // 150.
        RunBulletFrames(5);
        EXPECT_EQ(b.X, 195) << partner;
        EXPECT_EQ(b.IntArg[1], 0) << "alone, it never swings";
        EXPECT_EQ(Bullets[10].X, 150);
        // One that is already swinging swings alone.
        b.IntArg[1] = 1;
        b.RealArg[4] = 100;
        b.RealArg[1] = 90;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.X, 100 + 190 * std::sin(DegToRad(90)));
    }
}

// ---- trigger chains: 173 and 175 start the waiting 172 and 174 ------------------------------

TEST(BulletPattern173, StartsItsTwoFollowersOnItsOwnAge0AndHeadsForThePlayersSide) {
    StartAtRank(0, 192, 400);
    Bullet& starter = PlaceBullet(10, 173, 100, 200);
    // Age -20 keeps it idle for 20 frames; on its Age 0 frame it releases the bullets in IntArg[1]
    // and [2] and picks its direction.
    starter.Age = -20;
    starter.IntArg[1] = 20;
    starter.IntArg[2] = 21;
    Bullet& across = PlaceBullet(20, 172, 50, 60);
    across.IntArg[0] = -1;
    Bullet& down = PlaceBullet(21, 174, 60, 70);
    down.IntArg[0] = 1;
    RunBulletFrames(20);
    EXPECT_EQ(starter.Y, 200) << "nothing while Age < 0";
    EXPECT_EQ(across.IntArg[1], 0);
    EXPECT_EQ(down.IntArg[1], 0);
    EXPECT_EQ(across.X, 50) << "a waiting bullet does not move";
    // With the player above, IntArg[0] becomes -1 and the starter heads up.
    Player.Y = 150;  // the player is above it at its Age 0
    RunBulletFrames();
    EXPECT_EQ(starter.IntArg[0], -1);
    EXPECT_EQ(across.IntArg[1], 1);
    EXPECT_EQ(down.IntArg[1], 1);
    // Vy starts at 0 and eases toward 3 with divisor 100 after each move.
    EXPECT_EQ(starter.Y, 200);
    // Vy eased from 0 to 3 / 100 = 0.03 after the first move, so this frame moves it by 0.03.
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(starter.Y, 200 - 0.03);
    // Slot 20 runs after slot 10, so the follower already took its first, zero-length move and
    // eased in the release frame; it therefore matches the starter's 0.03.
    EXPECT_DOUBLE_EQ(across.X, 50 - 0.03) << "released in a higher slot: it moved in that frame";
    EXPECT_DOUBLE_EQ(down.Y, 70 + 0.015);
}

TEST(BulletPattern173, LevelWithThePlayerCountsAsBelowAndLeavesAtTheBounds) {
    StartAtRank(0, 192, 200);
    Bullet& starter = PlaceBullet(10, 173, 100, 200, 0, 3);
    starter.IntArg[1] = 2000;
    starter.IntArg[2] = 2001;
    // Level with the player counts as below, so IntArg[0] becomes 1 and it heads down.
    RunBulletFrames();
    EXPECT_EQ(starter.IntArg[0], 1);
    // At Vy 3, 462 goes to 465, past 464, and the bullet is freed.
    starter.Y = 462;
    RunBulletFrames();
    EXPECT_EQ(starter.State, 0) << "gone below 464";
}

TEST(BulletPattern175, StartsTheBulletInIntArg1AndEasesTowardSix) {
    StartAtRank(0, 192, 400);
    Bullet& starter = PlaceBullet(30, 175, 100, 300, 0, 2);
    starter.IntArg[0] = -1;
    starter.IntArg[1] = 5;
    Bullet& waiting = PlaceBullet(5, 174, 100, 100);
    // Moving up at Vy 2 takes y from 300 to 298, after which Vy eases toward 6 by (6 - 2) / 200.
    RunBulletFrames();
    EXPECT_EQ(waiting.IntArg[1], 1);
    // Slot 5 ran before slot 30 released it, so its first move waits for the next frame.
    EXPECT_EQ(waiting.Y, 100) << "in a lower slot it starts in the next frame";
    EXPECT_DOUBLE_EQ(starter.Y, 298);
    EXPECT_DOUBLE_EQ(starter.Vy, 2 + (6 - 2) / 200.0);
    // Moving up from -15 takes it past the top bound, and it is freed.
    starter.Y = -15;
    RunBulletFrames();
    EXPECT_EQ(starter.State, 0);
}

TEST(BulletPattern172, MovesSidewaysOnceReleasedAndLeavesPast400) {
    ResetWorld();
    Bullet& b = PlaceBullet(10, 172, 398, 100, 2, 0);
    b.IntArg[0] = 1;
    // While IntArg[1] is 0 it waits and does not move, whatever its Vx.
    RunBulletFrames(3);
    EXPECT_EQ(b.X, 398);
    b.IntArg[1] = 1;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 400);
    EXPECT_DOUBLE_EQ(b.Vx, 2 + (3 - 2) / 100.0);
    EXPECT_EQ(b.State, 1) << "exactly on 400 it stays";
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

TEST(TriggerChains, AStarterWhoseFollowerSlotsLieOutsideThePoolStartsNothingAndRunsOn) {
    for (int slot : {-1, BulletPoolSize, 1 << 30}) {
        StartAtRank(0, 192, 400);
        Bullet& a = PlaceBullet(10, 173, 100, 200, 0, 1);
        a.IntArg[1] = slot;
        a.IntArg[2] = slot;
        Bullet& b = PlaceBullet(11, 175, 100, 200, 0, 1);
        b.IntArg[0] = 1;
        b.IntArg[1] = slot;
        // With no follower released, both starters keep moving down and stay alive.
        RunBulletFrames(2);
        EXPECT_EQ(a.State, 1) << slot;
        EXPECT_GT(a.Y, 200);
        EXPECT_GT(b.Y, 200);
    }
}

// ---- 184: the chord traveller --------------------------------------------------------------

TEST(BulletPattern184, TravelsFromAToCInPatternArgInt0FramesAndIsGoneOnArrival) {
    ResetWorld();
    // PatternArgInt[0] is the travel time in frames. The bullet sits at A + (C - A) x Age / 60
    // between slot 5 at (100, 100) and slot 6 at (220, 160); at Age 30 that is (160, 130).
    PatternArgInt[0] = 60;
    PlaceBullet(5, 25, 100, 100);
    PlaceBullet(6, 25, 220, 160);
    Bullet& b = PlaceBullet(20, 184, 0, 0);
    b.IntArg[0] = 5;
    b.IntArg[1] = 6;
    RunBulletFrames();
    EXPECT_EQ(b.X, 100);
    EXPECT_EQ(b.Y, 100);
    RunBulletFrames(30);
    EXPECT_DOUBLE_EQ(b.X, 160) << "halfway at Age 30";
    EXPECT_DOUBLE_EQ(b.Y, 130);
    RunBulletFrames(29);
    EXPECT_EQ(b.State, 1);
    EXPECT_DOUBLE_EQ(b.X, 100 + 120 * (59 / 60.0));
    RunBulletFrames();
    EXPECT_EQ(b.State, 0) << "freed at Age 60, before it is drawn on C";
    // The travel time is read live.
    Bullet& c = PlaceBullet(21, 184, 0, 0);
    c.IntArg[0] = 5;
    c.IntArg[1] = 6;
    c.Age = 10;
    PatternArgInt[0] = 20;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(c.X, 160);
}

TEST(BulletPattern184, AnEndOutsideThePoolOrATravelTimeOf0FreesItUnplaced) {
    struct Case {
        int from, to, frames;
    };
    // Each case has one end outside the pool or a zero travel time, which would divide by zero.
    for (Case k : {Case{-1, 6, 60}, Case{5, -1, 60}, Case{5, BulletPoolSize, 60}, Case{5, 6, 0}}) {
        ResetWorld();
        PatternArgInt[0] = k.frames;
        PlaceBullet(5, 25, 100, 100);
        PlaceBullet(6, 25, 220, 160);
        Bullet& b = PlaceBullet(20, 184, 50, 50);
        b.IntArg[0] = k.from;
        b.IntArg[1] = k.to;
        RunBulletFrames();
        EXPECT_EQ(b.State, 0) << k.from << " " << k.to << " " << k.frames;
        EXPECT_EQ(b.X, 50) << "nothing written: no position from a missing end or 0 / 0";
        EXPECT_EQ(b.Y, 50);
    }
}

TEST(BulletPattern184, IsGone32PixelsBeyondTheField) {
    ResetWorld();
    PatternArgInt[0] = 100;
    PlaceBullet(5, 25, 100, 100);
    PlaceBullet(6, 25, -3300, 100);
    Bullet& b = PlaceBullet(20, 184, 0, 0);
    b.IntArg[0] = 5;
    b.IntArg[1] = 6;
    // At Age 4 of 100, x is 100 - 3400 x 0.04 = -36, past the 32 pixel margin, so it is freed.
    b.Age = 4;  // 100 - 3400 x 0.04 = -36
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

// A snake spawned head first: link k trails the head by k frames.
TEST(BulletPattern210, EachLinkSitsWhereItsLeaderWasAFrameBefore) {
    ResetWorld();
    PatternArgReal[0] = 0;
    // Head in slot 0 moves 2 a frame along angle 0. Each link k in slot k follows slot k - 1, and
    // ascending slot order keeps the one-frame lag.
    Bullet& head = PlaceBullet(0, 209, 100, 100);
    head.Speed = 2;
    head.RealArg[2] = 0;
    head.RealArg[3] = 1;
    head.IntArg[0] = 500;  // never fires
    for (int k = 1; k <= 3; ++k) {
        Bullet& link = PlaceBullet(k, 210, 100, 100);
        link.IntArg[0] = k - 1;
    }
    RunBulletFrames(5);
    // The head moved 2 a frame to the right: x 110 after 5 frames.
    EXPECT_DOUBLE_EQ(head.X, 110);
    for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(Bullets[k].X, 110 - 2 * k) << k;
    EXPECT_EQ(Bullets[3].Angle, 0);
}

TEST(BulletPattern210, ALeaderSlotOutsideThePoolLeavesTheLinkWhereItIs) {
    ResetWorld();
    for (int leader : {-1, BulletPoolSize, 1 << 30}) {
        Bullet& link = PlaceBullet(0, 210, 50, 60);
        link.Angle = 0.5;
        link.IntArg[0] = leader;
        // The pattern is called directly for one step; no other slot runs.
        BulletPattern210(0);
        EXPECT_EQ(link.X, 50);
        EXPECT_EQ(link.Y, 60);
        // RealArg[7] and RealArg[9] end up holding the link's own x and angle.
        EXPECT_EQ(link.RealArg[7], 50);
        EXPECT_EQ(link.RealArg[9], 0.5);
        EXPECT_EQ(link.State, 1);
    }
}

TEST(BulletPattern103, StandsBetweenItsTwoLinksWithABrightnessAsFarBetween) {
    ResetWorld();
    Bullet& a = PlaceBullet(10, 25, 10, 20);
    a.BlendParam = 100;
    Bullet& c = PlaceBullet(11, 25, 110, 70);
    c.BlendParam = 201;
    Bullet& b = PlaceBullet(12, 103, 0, 0);
    b.IntArg[0] = 10;
    b.IntArg[1] = 11;
    b.RealArg[0] = 0.25;
    // One quarter of the way from (10, 20) to (110, 70) is (35, 32.5). The brightness is 100 +
    // trunc(0.25 x 101).
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 35);
    EXPECT_DOUBLE_EQ(b.Y, 32.5);
    EXPECT_EQ(b.BlendParam, 125);  // 100 + trunc(25.25)
    // A link outside the pool leaves it where it is; it is never freed by itself.
    b.IntArg[1] = BulletPoolSize;
    b.X = 1;
    RunBulletFrames(3);
    EXPECT_EQ(b.X, 1);
    EXPECT_EQ(b.State, 1);
}

TEST(BulletPattern131, SitsItsFifthsAlongTheEdgeWhoseEndsTheSharedWordsHold) {
    ResetWorld();
    PlaceBullet(10, 25, 0, 0);
    PlaceBullet(11, 25, 100, 50);
    // PatternArgInt[3] and [4] hold the edge's end slots, and IntArg[0] and [1] pick those words.
    // IntArg[2] of 2 puts it 2/5 along from (0, 0) to (100, 50), at (40, 20).
    PatternArgInt[3] = 10;
    PatternArgInt[4] = 11;
    Bullet& b = PlaceBullet(20, 131, 7, 7);
    b.IntArg[0] = 3;
    b.IntArg[1] = 4;
    b.IntArg[2] = 2;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 40);
    EXPECT_DOUBLE_EQ(b.Y, 20);
    Bullets[11].X = 200;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 80) << "it follows its ends every frame";
    EXPECT_EQ(b.State, 1);
}

TEST(BulletPattern131, AnEndThatCountsAsGoneLeavesItWhereItIs) {
    struct Case {
        int word0, word1, slot1;
    };
    // A word outside the shared words, a failed spawn's -1, a slot beyond the pool.
    for (Case c : {Case{40, 4, 11}, Case{3, -1, 11}, Case{3, 4, -1}, Case{3, 4, 3000}}) {
        ResetWorld();
        PlaceBullet(10, 25, 0, 0);
        PlaceBullet(11, 25, 100, 50);
        PatternArgInt[3] = 10;
        PatternArgInt[4] = c.slot1;
        Bullet& b = PlaceBullet(20, 131, 7, 9);
        b.IntArg[0] = c.word0;
        b.IntArg[1] = c.word1;
        b.IntArg[2] = 2;
        RunBulletFrames();
        EXPECT_EQ(b.X, 7);
        EXPECT_EQ(b.Y, 9);
        EXPECT_EQ(b.State, 1);
    }
}

TEST(BulletPattern150, IsDrawnAHundredthOfTheWayTowardZone0sCentre) {
    ResetWorld();
    Zones[0].X = 200;
    Zones[0].Y = 300;
    Bullet& b = PlaceBullet(0, 150, 100, 100);
    // Each frame it moves 1% of the way to (200, 300): from (100, 100) that is (101, 102). After
    // 100 frames the gap in x is 100 x 0.99^100.
    RunBulletFrames();
    EXPECT_NEAR(b.X, 101, 1e-12);
    EXPECT_NEAR(b.Y, 102, 1e-12);
    RunBulletFrames(99);
    // The distance shrinks by 1 % a frame.
    EXPECT_NEAR(200 - b.X, 100 * std::pow(0.99, 100), 1e-9);
    EXPECT_EQ(b.State, 1);
}
