/*
 * Checks bullet patterns that end by cancellation, that is, by State becoming 3, the vanishing
 * state. Each bullet is placed through the fixture, and its Age or the stage frame is set just
 * before the moment of interest. Runner frames, or a direct call of BulletPattern202, then show
 * how it moves and when it is cancelled. Patterns 202, 99, 100 and 101 cancel at an exact age,
 * while 68 and 69 ride the scene centre and cancel at an exact stage frame. Pattern 128 eases its
 * drift and takes the ordinary cancel, which cancel-proof bullets escape.
 */
#include <gtest/gtest.h>

#include "behaviours/bullets/bullet_patterns.h"
#include <cmath>
#include "core/bullets.h"
#include "core/game_state.h"
#include "presentation/background.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

TEST(BulletPattern202, StandsStillAndIsCancelledEvenCancelProofAtItsAge) {
    ResetWorld();
    Bullet& b = PlaceBullet(0, 202, 100, 120);
    b.CancelProof = 1;
    b.IntArg[0] = 40;
    b.Age = 39;
    // Age is set by the test before each direct call. At 39 the bullet stays put; at 40 it is
    // cancelled even though it is cancel-proof.
    BulletPattern202(0);
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.X, 100);
    b.Age = 40;
    BulletPattern202(0);
    EXPECT_EQ(b.State, 3) << "vanishing";
    Bullet& c = PlaceBullet(1, 202, 0, 0);
    c.IntArg[0] = 0;
    BulletPattern202(1);
    EXPECT_EQ(c.State, 3) << "a cancel age of 0 cancels in the first call";
    Bullet& d = PlaceBullet(2, 202, 0, 0);
    d.IntArg[0] = 10;
    d.Age = 11;
    BulletPattern202(2);
    EXPECT_EQ(d.State, 1) << "an age already passed never comes";
}

TEST(LineClosers, EaseOnTheirAxisTurnRedWithin30AndAreCancelledAtTheirExactAge) {
    struct Case {
        int pattern;
        bool onX;
    } cases[] = {{99, true}, {100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        ResetWorld();
        Bullet& b = PlaceBullet(3, c.pattern, 100, 100);
        b.CancelProof = 1;
        b.Red = 0;
        b.Green = 64;
        b.Blue = 255;
        // RealArg[0] is the target on the moving axis, RealArg[1] divides the remaining distance
        // and RealArg[2] is the cancel age. The first frame therefore moves 100 by (200 - 100) /
        // 20 = 5, to 105.
        b.RealArg[0] = 200;
        b.RealArg[1] = 20;
        b.RealArg[2] = 90.0;
        RunBulletFrames();
        // References let one body cover pattern 99, which moves along X, and pattern 100, which
        // moves along Y.
        double& moved = c.onX ? b.X : b.Y;
        double& still = c.onX ? b.Y : b.X;
        EXPECT_DOUBLE_EQ(moved, 105);
        EXPECT_EQ(still, 100);
        EXPECT_EQ(b.Green, 64);
        moved = 171;
        RunBulletFrames();  // 171 + 29/20 is within 30
        EXPECT_EQ(b.Red, 255);
        EXPECT_EQ(b.Green, 0);
        EXPECT_EQ(b.Blue, 0);
        moved = 0;  // the colour stays red away from the line
        RunBulletFrames();
        EXPECT_EQ(b.Red, 255);
        b.Age = 90;
        RunBulletFrames();
        EXPECT_EQ(b.State, 3);  // cancel-proof bullets too
        // A cancel age that is not whole never comes.
        ResetWorld();
        Bullet& n = PlaceBullet(3, c.pattern, 100, 100);
        n.RealArg[1] = 20;
        // 90.5 never equals a whole Age, so the calls at Ages 89, 90 and 91 all leave it alive.
        n.RealArg[2] = 90.5;
        n.Age = 89;
        RunBulletFrames(3);
        EXPECT_EQ(n.State, 1);
    }
}

TEST(BulletPattern101, StandsAndIsCancelledAtAge80) {
    ResetWorld();
    Bullet& b = PlaceBullet(3, 101, 100, 100, 3, 3);
    b.CancelProof = 1;
    // Ages 0..79 leave it standing, with its velocity of 3 unused. The next frame runs at Age 80
    // and cancels it, cancel-proof or not.
    RunBulletFrames(80);
    EXPECT_EQ(b.State, 1);
    EXPECT_EQ(b.X, 100);
    RunBulletFrames();
    EXPECT_EQ(b.State, 3);
}

namespace {

// Restarts at rank 0 and sets the scene centre that patterns 68 and 69 follow.
void StartWithCentre(double cx, double cy) {
    StartAtRank(0, 192, 400);
    SceneCentreX = cx;
    SceneCentreY = cy;
}

}  // namespace

// With IntArg[0] = 30 it steps by its own step for Ages 0..29, and from Age 30 rides the
// scene centre at the offset it had after its Age-29 step.
TEST(BulletPattern068, GlidesByItsStepThenRidesTheSceneCentreAtTheOffsetItReached) {
    StartWithCentre(200, 230);
    Bullet& b = PlaceBullet(5, 68, 10, 20);
    b.IntArg[0] = 30;
    // A cancel frame far beyond any StageFrame this test reaches.
    b.IntArg[1] = 99999;
    b.RealArg[0] = 1.5;
    b.RealArg[1] = -2;
    RunBulletFrames(29);
    EXPECT_DOUBLE_EQ(b.X, 10 + 29 * 1.5);
    EXPECT_DOUBLE_EQ(b.Y, 20 - 29 * 2.0);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 1.5) << "still a step before Age 29";
    RunBulletFrames();  // Age 29: the last step, then the step becomes an offset
    double x = 10 + 30 * 1.5, y = 20 - 30 * 2.0;
    EXPECT_DOUBLE_EQ(b.X, x);
    // After the Age-29 step, RealArg holds the offset from the centre instead of the step: 55 -
    // 200 and -40 - 230.
    EXPECT_DOUBLE_EQ(b.RealArg[0], x - 200);
    EXPECT_DOUBLE_EQ(b.RealArg[1], y - 230);
    SceneCentreX = 150;
    SceneCentreY = 260;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 150 + x - 200);
    EXPECT_DOUBLE_EQ(b.Y, 260 + y - 230);
    EXPECT_EQ(b.State, 1);
}

TEST(BulletPattern068, WithNoGlideRidesFromItsFirstCallAtItsCreatorsOffset) {
    StartWithCentre(100, 100);
    Bullet& b = PlaceBullet(5, 68, 0, 0);
    // IntArg[0] stays 0, so there is no glide and RealArg is already the offset: 100 + 7 and 100 -
    // 3. A cancel frame of -1 is not matched here.
    b.IntArg[1] = -1;
    b.RealArg[0] = 7;
    b.RealArg[1] = -3;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 107);
    EXPECT_DOUBLE_EQ(b.Y, 97);
}

// The first call notes the offset without moving; later calls ride the moving centre.
TEST(BulletPattern069, NotesItsOffsetInItsFirstCallThenRidesTheSceneCentre) {
    StartWithCentre(192, 224);
    Bullet& b = PlaceBullet(5, 69, 250, 100);
    b.IntArg[1] = -1;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 250);
    // 250 - 192 = 58 and 100 - 224 = -124. The moved centre (150, 300) then puts it at 208, 176.
    EXPECT_DOUBLE_EQ(b.RealArg[0], 58);
    EXPECT_DOUBLE_EQ(b.RealArg[1], -124);
    SceneCentreX = 150;
    SceneCentreY = 300;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 208);
    EXPECT_DOUBLE_EQ(b.Y, 176);
}

// Both are cancelled (with the vanish animation, cancel-proof or not) in the call where
// StageFrame equals their IntArg[1], and not in any other.
TEST(SceneRidingBullets, AreCancelledWhenStageFrameReachesTheirCancelFrame) {
    for (int pattern : {68, 69}) {
        for (int frame : {2359, 2360, 2361}) {
            StartWithCentre(192, 224);
            StageFrame = frame;
            Bullet& b = PlaceBullet(5, pattern, 50, 50);
            b.IntArg[0] = 180;
            // Only the call where StageFrame is 2360 cancels it; at 2359 and 2361 it stays.
            b.IntArg[1] = 2360;
            b.CancelProof = 1;
            RunBulletFrames();
            EXPECT_EQ(b.State, frame == 2360 ? 3 : 1) << pattern << " at " << frame;
        }
    }
}

TEST(BulletPattern128, DriftsAtAFactorEasingToAFifthAndTakesTheOrdinaryCancelAt350) {
    ResetWorld();
    Bullet& b = PlaceBullet(0, 128, 100, 100, 3, -4);
    b.RealArg[0] = 1;
    Bullet& proof = PlaceBullet(1, 128, 100, 100, 3, -4);
    proof.RealArg[0] = 1;
    proof.CancelProof = 1;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 103);
    EXPECT_DOUBLE_EQ(b.Y, 96);
    // Each frame moves by velocity times RealArg[0], then pulls the factor a thirtieth of the way
    // toward 0.2: 1 - (1 - 0.2) / 30.
    EXPECT_DOUBLE_EQ(b.RealArg[0], 1 - 0.8 / 30);  // eased after the move
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 103 + 3 * (1 - 0.8 / 30));
    // The factor's distance to 0.2 shrinks by 29/30 a frame.
    RunBulletFrames(298);  // Ages 2..299
    // 300 calls in all (Ages 0..299), each shrinking the factor's distance of 0.8 from 0.2 by
    // 29/30.
    EXPECT_NEAR(b.RealArg[0], 0.2 + 0.8 * std::pow(29.0 / 30.0, 300), 1e-12);
    b.Age = proof.Age = 350;
    RunBulletFrames();
    EXPECT_EQ(b.State, 3) << "the ordinary cancel";
    EXPECT_EQ(proof.State, 1) << "a cancel-proof one drifts on";
    double x = proof.X;
    RunBulletFrames();
    // Vx 3 times a positive factor keeps it moving right.
    EXPECT_GT(proof.X, x);
}
