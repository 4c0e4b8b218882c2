/*
 * Tests for bullet patterns 109, 111, 112 and 214. Each test resets the world with Start, places a
 * bullet in one fixed slot, runs bullet frames, and then compares position, arguments, shake
 * state, used slots and the random draw count against values worked out in the test. The
 * cannonball patterns fly along heading RealArg[0] with a growing speed. When they reach a side
 * wall they stop, flip IntArg[0], aim at the opposite wall, start a shake and throw debris bullets
 * whose fields come from consecutive random draws. Pattern 112 closes on the player and cancels
 * nearby kind 0 bullets.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/effects.h"
#include "core/player.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// Slot for every placed ball and for the 112 bullet. The wall test reads used[0] as the first
// debris piece, so debris lands in slots below this one.
constexpr int Ball = 2500;

// Resets the world at rank 4. The 112 test expects a ball at y 100 to close on a point 300 away,
// which matches the 400 given here.
void Start() { StartAtRank(4, 192, 400); }

// Places a kind 18, cancel-proof ball. IntArg[0] is the direction: the wall tests show 0 reaching
// the wall at 364 and 1 the wall at 20. RealArg[1] is the acceleration. The caller sets the
// heading RealArg[0] and the Speed.
Bullet& PlaceBall(int pattern, double x, double y, int direction, double accel) {
    Bullet& b = PlaceBullet(Ball, pattern, x, y);
    b.Kind = 18;
    b.CancelProof = 1;
    b.IntArg[0] = direction;
    b.RealArg[1] = accel;
    return b;
}

// One row of the wall test: the range used for the far wall's height draw, and the number of
// debris pieces expected for that pattern.
struct Twin {
    int pattern;
    double range;
    int debris;
};

}  // namespace

// Speed grows by the acceleration after each move. The first step is 2 and the second 2.1, so the
// ball travels 4.1 along heading 0.3 and ends at speed 2.2. Away from the walls there are no draws
// and no shake.
TEST(Cannonballs, InFlightMoveAlongTheHeadingThenSpeedUp) {
    for (int pattern : {109, 111}) {
        Start();
        Bullet& b = PlaceBall(pattern, 100, 200, 0, 0.1);
        b.RealArg[0] = 0.3;
        b.Speed = 2;
        RunBulletFrames(2);
        EXPECT_NEAR(b.X, 100 + std::cos(0.3) * (2 + 2.1), 1e-9) << pattern;
        EXPECT_NEAR(b.Y, 200 + std::sin(0.3) * (2 + 2.1), 1e-9) << pattern;
        EXPECT_DOUBLE_EQ(b.Speed, 2.2);
        EXPECT_EQ(RandomIndex, 0) << "no draws in flight";
        EXPECT_EQ(Shake.Active, 0);
    }
}

// At x 370 the ball is past the right wall, so one frame clamps it to 364, zeroes its speed, sets
// IntArg[0] to 1, and aims from (364, 150) at x 20 and a height of 0.1 times draw 1 minus 20. Each
// piece costs nine draws, so 26 pieces end the index at 1 + 234 = 235 and 32 pieces at 289.
TEST(Cannonballs, AtAWallBurstIntoDebrisAndAimAtTheFarWall) {
    for (Twin t : {Twin{109, 1200, 26}, Twin{111, 1400, 32}}) {
        SCOPED_TRACE(t.pattern);
        Start();
        Bullet& b = PlaceBall(t.pattern, 370, 150, 0, 0.1);  // flying right, past 364
        b.Speed = 5;
        RunBulletFrames();
        double ty = 0.1 * TaggedReal(1, t.range) - 20;
        EXPECT_EQ(b.X, 364) << "put on the wall and not moved";
        EXPECT_EQ(b.Y, 150);
        EXPECT_EQ(b.IntArg[0], 1);
        EXPECT_DOUBLE_EQ(b.RealArg[0], std::atan2(ty - 150, 20 - 364.0));
        EXPECT_EQ(b.Speed, 0);
        EXPECT_EQ(Shake.Active, 1);
        EXPECT_EQ(Shake.Amplitude, 6);
        EXPECT_EQ(Shake.FramesLeft, 12);
        std::vector<int> used = UsedBulletSlots();
        ASSERT_EQ(used.size(), static_cast<size_t>(t.debris + 1));
        // Draw 1 the far wall's height; debris piece 0: draws 2..4 its colour, 5..10 its throw.
        const Bullet& d = Bullets[used[0]];
        // Red comes from draw 2 with a spread of 101, truncated. Blue adds draw 3 (spread 36) to
        // red + 120, and green adds draw 4 (spread 91) to red + 30.
        int c = static_cast<int>(2 / 10000.0 * 101);
        EXPECT_EQ(d.Red, c);
        EXPECT_EQ(d.Blue, c + 120 + static_cast<int>(3 / 10000.0 * 36));
        EXPECT_EQ(d.Green, c + 30 + static_cast<int>(4 / 10000.0 * 91));
        EXPECT_EQ(d.Kind, 0);
        EXPECT_EQ(d.State, 1) << "no appear animation";
        EXPECT_EQ(d.Pattern, 110);
        // Draws 5 and 6 place the piece at angle a1 and radius r1 around the impact point. Draws 7
        // and 8 give its throw, with 2.2 taken off the y part.
        double a1 = 0.001 * TaggedReal(5, 6283), r1 = 0.01 * TaggedReal(6, 4000);
        double a2 = 0.001 * TaggedReal(7, 6283), s = 0.01 * TaggedReal(8, 150) + 1;
        EXPECT_DOUBLE_EQ(d.X, 364 + r1 * std::cos(a1));
        EXPECT_DOUBLE_EQ(d.Y, 150 + r1 * std::sin(a1));
        EXPECT_DOUBLE_EQ(d.RealArg[0], std::cos(a2) * s);
        EXPECT_DOUBLE_EQ(d.RealArg[1], std::sin(a2) * s - 2.2);
        // Draws 9 and 10 fill RealArg[2] and RealArg[4]. RealArg[3] is always 0.98, so no draw is
        // spent on it.
        EXPECT_DOUBLE_EQ(d.RealArg[2], 0.001 * TaggedReal(9, 100) + 0.1);
        EXPECT_EQ(d.RealArg[3], 0.98);
        EXPECT_DOUBLE_EQ(d.RealArg[4], 0.001 * TaggedReal(10, 100) + 0.95);
        EXPECT_EQ(RandomIndex, 1 + 9 * t.debris);
    }
}

// Direction 1 at x 20 is the left wall. The ball flips to direction 0 and aims toward x 364 at the
// same drawn height.
TEST(Cannonballs, TheLeftWallSendsTheBallRight) {
    Start();
    Bullet& b = PlaceBall(109, 20, 300, 1, 0);
    RunBulletFrames();
    double ty = 0.1 * TaggedReal(1, 1200) - 20;
    EXPECT_EQ(b.X, 20);
    EXPECT_EQ(b.IntArg[0], 0);
    EXPECT_DOUBLE_EQ(b.RealArg[0], std::atan2(ty - 300, 364 - 20.0));
}

// At each wall, 109 adds 0.016 to the acceleration at any value. 111 adds 0.2 only while the value
// is below 2.3: from 2.2 it reaches 2.4, but at 2.3 it stays.
TEST(Cannonballs, AccelerationAtEachWall) {
    struct Case {
        int pattern;
        double before, after;
    } cases[] = {{109, 0.1, 0.116}, {109, 3, 3.016}, {111, 0.1, 0.3}, {111, 2.2, 2.4}, {111, 2.3, 2.3}};
    for (const Case& c : cases) {
        Start();
        Bullet& b = PlaceBall(c.pattern, 364, 100, 0, c.before);
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.RealArg[1], c.after) << c.pattern << " " << c.before;
    }
}

// A shake already running at amplitude 2 for 30 frames is not replaced by the wall's 6 for 12.
TEST(Cannonballs, ARunningShakeIsLeftAlone) {
    Start();
    StartShake(2, 30);
    PlaceBall(109, 364, 100, 0, 0);
    RunBulletFrames();
    EXPECT_EQ(Shake.Amplitude, 2);
    EXPECT_EQ(Shake.FramesLeft, 30);
}

// Every slot holds a kind 5 bullet, so no piece can be placed, yet each of the 26 pieces still
// spends its three colour draws. That gives 1 + 78 draws, against 1 + 234 when the pieces fit.
TEST(Cannonballs, AFullPoolStillTakesTheColourDrawsOfEveryPiece) {
    Start();
    for (int i = 0; i < BulletPoolSize; ++i) PlaceBullet(i, 25, 0, 0).Kind = 5;
    PlaceBall(109, 364, 100, 0, 0);
    RunBulletFrames();
    EXPECT_EQ(RandomIndex, 1 + 3 * 26);
}

// The fraction in RealArg[0] starts at 0 and grows by 0.0001 after the move. Frame one therefore
// moves nothing and frame two moves 300 × 0.0001. At 0.035 the fraction is left unchanged.
TEST(BulletPattern112, ClosesOnThePlayerByAGrowingFraction) {
    Start();
    Bullet& b = PlaceBullet(Ball, 112, 192, 100);
    b.Kind = 18;
    RunBulletFrames();
    EXPECT_EQ(b.Y, 100) << "a fraction of 0 at first";
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.0001);
    RunBulletFrames();
    EXPECT_NEAR(b.Y, 100 + 300 * 0.0001, 1e-9);
    b.RealArg[0] = 0.035;
    RunBulletFrames();
    EXPECT_EQ(b.RealArg[0], 0.035) << "grows no further";
}

// With the player at the origin, the bullet at (200, 200) sets state 3 on state-1 kind 0 bullets
// up to and including 96 away. Being cancel-proof does not protect bullet 2. A kind 4 bullet and a
// bullet in state 2 are untouched, and the 112 bullet itself stays live.
TEST(BulletPattern112, CancelsLiveKind0BulletsWithin96Pixels) {
    Start();
    Player.X = 0;
    Player.Y = 0;
    Bullet& eater = PlaceBullet(Ball, 112, 200, 200);
    eater.Kind = 18;
    PlaceBullet(0, 110, 200 + 96, 200).Kind = 0;                    // exactly 96: cancelled
    PlaceBullet(1, 110, 200, 200 + 96.01).Kind = 0;                 // just beyond
    Bullet& proof = PlaceBullet(2, 110, 250, 250);                  // cancel-proof, still
    proof.CancelProof = 1;
    PlaceBullet(3, 110, 210, 210).Kind = 4;                         // another kind
    Bullet& appearing = PlaceBullet(4, 110, 205, 205);
    appearing.State = 2;
    RunBulletFrames();
    EXPECT_EQ(Bullets[0].State, 3);
    EXPECT_NE(Bullets[1].State, 3);
    EXPECT_EQ(Bullets[2].State, 3);
    EXPECT_NE(Bullets[3].State, 3);
    EXPECT_EQ(Bullets[4].State, 2);
    EXPECT_EQ(eater.State, 1);
}

// ---- 214, the low ball ----

TEST(BulletPattern214, InFlightItsAccelerationGrowsByTwoHundredthsAfterEachMove) {
    // Besides the speed gain, 214 adds 0.02 to its acceleration after each move. Steps are 1 then
    // 1.1, and the speed ends at 1 + 0.1 + 0.12 with the acceleration at 0.14.
    Start();
    Bullet& b = PlaceBall(214, 100, 200, 0, 0.1);
    b.RealArg[0] = 0.3;
    b.Speed = 1;
    RunBulletFrames(2);
    EXPECT_NEAR(b.X, 100 + std::cos(0.3) * (1 + 1.1), 1e-9);
    EXPECT_NEAR(b.Y, 200 + std::sin(0.3) * (1 + 1.1), 1e-9);
    EXPECT_DOUBLE_EQ(b.Speed, 1 + 0.1 + 0.12);
    EXPECT_DOUBLE_EQ(b.RealArg[1], 0.14);
    EXPECT_EQ(RandomIndex, 0);
}

// At either wall the ball clamps, flips direction and aims at the opposite wall at height 468
// minus draw 1 scaled. It leaves at PatternArgReal[2] instead of stopping, and its acceleration
// resets to 0. Its pattern 215 debris is thrown with +2.2 on the y part, and RealArg[2] and
// RealArg[4] are negated relative to the 110 debris.
TEST(BulletPattern214, AtAWallItLeavesAtTheSharedSpeedTowardTheLowerFarWallThrowingDebrisDown) {
    struct Case {
        double x;
        int direction;
        double wall, farWall;
        int directionAfter;
    } cases[] = {{370, 0, 364, 20, 1}, {15, 1, 20, 364, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Start();
        PatternArgReal[2] = 0.7;
        Bullet& b = PlaceBall(214, c.x, 150, c.direction, 0.9);
        b.Speed = 5;
        RunBulletFrames();
        double ty = 468 - 0.1 * TaggedReal(1, 1200);
        EXPECT_EQ(b.X, c.wall);
        EXPECT_EQ(b.Y, 150);
        EXPECT_EQ(b.IntArg[0], c.directionAfter);
        EXPECT_DOUBLE_EQ(b.RealArg[0], std::atan2(ty - 150, c.farWall - c.wall));
        EXPECT_EQ(b.Speed, 0.7);
        EXPECT_EQ(b.RealArg[1], 0) << "the acceleration starts again from rest";
        EXPECT_EQ(Shake.Amplitude, 6);
        EXPECT_EQ(Shake.FramesLeft, 12);
        std::vector<int> used = UsedBulletSlots();
        ASSERT_EQ(used.size(), 27u);
        const Bullet& d = Bullets[used[0]];
        int red = static_cast<int>(2 / 10000.0 * 101);
        EXPECT_EQ(d.Red, red);
        EXPECT_EQ(d.Blue, red + 120 + static_cast<int>(3 / 10000.0 * 36));
        EXPECT_EQ(d.Green, red + 30 + static_cast<int>(4 / 10000.0 * 91));
        EXPECT_EQ(d.Kind, 0);
        EXPECT_EQ(d.State, 1);
        EXPECT_EQ(d.Pattern, 215);
        double a1 = 0.001 * TaggedReal(5, 6283), r1 = 0.01 * TaggedReal(6, 4000);
        double a2 = 0.001 * TaggedReal(7, 6283), s = 0.01 * TaggedReal(8, 150) + 1;
        EXPECT_DOUBLE_EQ(d.X, c.wall + r1 * std::cos(a1));
        EXPECT_DOUBLE_EQ(d.Y, 150 + r1 * std::sin(a1));
        EXPECT_DOUBLE_EQ(d.RealArg[0], std::cos(a2) * s);
        EXPECT_DOUBLE_EQ(d.RealArg[1], std::sin(a2) * s + 2.2);
        EXPECT_DOUBLE_EQ(d.RealArg[2], -0.1 - 0.001 * TaggedReal(9, 100));
        EXPECT_EQ(d.RealArg[3], 0.98);
        EXPECT_DOUBLE_EQ(d.RealArg[4], -0.95 - 0.001 * TaggedReal(10, 100));
        EXPECT_EQ(RandomIndex, 1 + 9 * 26);
    }
}
