/*
 * Exercises the orbiting emitter 034 and its spiral children 035, the sweeper 055 that sheds ring
 * children of pattern 56, and the dropper 057 whose children of pattern 58 circle the centre (192,
 * 224). Tests write the shared PatternArgInt and PatternArgReal words before placing bullets, and
 * some change them between frames to show a pattern reads them on every call. Children are found
 * by listing used slots and leaving out the emitter's slot, so each test begins from a fresh world
 * through ResetWorld or Start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/bullets.h"
#include "core/sound.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"

using namespace behaviourtest;

namespace {

// Tests tell the emitter from its children by this slot alone.
constexpr int EmitterSlot = 2500;

// RealArg[0] is the orbit angle and RealArg[1] the radius.
Bullet& PlaceEmitter(double angle, double radius) {
    Bullet& b = PlaceBullet(EmitterSlot, 34, 0, 0);
    b.RealArg[0] = angle;
    b.RealArg[1] = radius;
    b.CancelProof = 1;
    return b;
}

// The place on the spiral about the centre (192, 224).
double SpiralX(double a, double r) { return 192 + r * std::cos(a); }
// The centre shared by 034 and 035; expectations are computed here, not read back from the
// patterns.
double SpiralY(double a, double r) { return 224 + r * std::sin(a); }

}  // namespace

// ---- 034: the orbiting emitter -------------------------------------------------------------

TEST(BulletPattern034, OrbitsTheCentreOnAWideningOrbitThatStopsAt321) {
    ResetWorld();
    // An interval of 1000 keeps Age 1 from being an emission frame, so only the orbit step is
    // seen.
    PatternArgInt[0] = 1000;
    PatternArgReal[0] = -0.034;
    Bullet& b = PlaceEmitter(0.3, 0);
    b.Age = 1;
    // Worked: with radius 0 X and Y are the centre, the angle goes from 0.3 to 0.3 - (-0.034) =
    // 0.334 and the radius grows by one.
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 192);
    EXPECT_DOUBLE_EQ(b.Y, 224);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.3 + 0.034);
    EXPECT_EQ(b.RealArg[1], 1);
    PatternArgReal[0] = 0.5;  // read live
    RunBulletFrames();
    // This frame uses angle 0.334 and radius 1, then subtracts the new word 0.5.
    EXPECT_DOUBLE_EQ(b.X, SpiralX(0.334, 1));
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.334 - 0.5);
    // Starting at 320, one frame reaches 321 and further frames leave it there.
    Bullet& c = PlaceEmitter(0, 320);
    c.Age = 1;
    RunBulletFrames();
    EXPECT_EQ(c.RealArg[1], 321);
    RunBulletFrames();
    EXPECT_EQ(c.RealArg[1], 321);
}

TEST(BulletPattern034, SendsATrainOfFiveSpiralChildrenEveryIntervalFromItsFirstCall) {
    ResetWorld();
    PatternArgInt[0] = 50;
    PatternArgReal[0] = 0;
    PatternArgReal[1] = 0.00007;
    PlaceEmitter(1.0, 100);
    RunBulletFrames();  // Age 0: emits after its own step (radius now 101)
    std::vector<int> slots = UsedBulletSlots();
    // The emitter plus five children.
    ASSERT_EQ(slots.size(), 6u);
    int i = 0;
    for (int s : slots) {
        if (s == EmitterSlot) continue;
        SCOPED_TRACE(i);
        const Bullet& c = Bullets[s];
        EXPECT_EQ(c.State, 2) << "appearing";
        EXPECT_EQ(c.Kind, 11);
        EXPECT_EQ(c.Red, 0);
        EXPECT_EQ(c.Green, 96);
        EXPECT_EQ(c.Blue, 255);
        EXPECT_EQ(c.BlendMode, 2);
        EXPECT_EQ(c.BlendParam, 255);
        EXPECT_EQ(c.Pattern, 35);
        // Each child starts two frames after the previous: ages 0, -2, -4, -6, -8.
        EXPECT_EQ(c.Age, -2 * i);
        // Placed on the emitter's spot, then one step along its spiral.
        EXPECT_DOUBLE_EQ(c.X, SpiralX(1.0, 101));
        EXPECT_DOUBLE_EQ(c.Y, SpiralY(1.0, 101));
        // All five, whatever their Age, took one step at birth: the angle gained its turn 0.0026,
        // the radius fell by 1.46, the turn gained RealArg[3], which began at PatternArgReal[1],
        // and RealArg[3] gained 0.0000017.
        EXPECT_DOUBLE_EQ(c.RealArg[0], 1.0026);
        EXPECT_DOUBLE_EQ(c.RealArg[1], 101 - 1.46);
        EXPECT_DOUBLE_EQ(c.RealArg[2], 0.0026 + 0.00007);
        EXPECT_DOUBLE_EQ(c.RealArg[3], 0.00007 + 0.0000017);
        // The facing points to the next spiral point, at angle 1.0026 and radius 99.54.
        double step = std::atan2(SpiralY(1.0026, 99.54) - c.Y, SpiralX(1.0026, 99.54) - c.X);
        EXPECT_NEAR(c.Angle, step, 1e-12);
        ++i;
    }
    // Sound 41 is requested on the emission frame.
    EXPECT_EQ(SoundRequest[41], 1);
    RunBulletFrames(49);  // Ages 1..49: nothing more
    EXPECT_EQ(UsedBulletSlots().size(), 6u);
    RunBulletFrames();  // Age 50
    EXPECT_EQ(UsedBulletSlots().size(), 11u);
}

TEST(BulletPattern034, AnIntervalOfZeroEmitsNothingAndAFullPoolLeavesGaps) {
    ResetWorld();
    PatternArgInt[0] = 0;
    // With interval 0 no frame is due, so only the emitter is in use after 30 frames.
    PlaceEmitter(0, 10);
    RunBulletFrames(30);
    EXPECT_EQ(UsedBulletSlots().size(), 1u);
    // Every slot but the last two taken: two children are made, the other three skipped.
    ResetWorld();
    PatternArgInt[0] = 1;
    for (int s = 0; s < BulletPoolSize; ++s) PlaceBullet(s, 25, 50, 50);
    Bullets[10].State = 0;
    Bullets[20].State = 0;
    Bullet& e = PlaceEmitter(0, 10);
    RunBulletFrames();
    // The first child takes slot 10 with Age 0, the second slot 20 with Age -2; the three without
    // a free slot are not made.
    EXPECT_EQ(Bullets[10].Pattern, 35);
    EXPECT_EQ(Bullets[20].Pattern, 35);
    EXPECT_EQ(Bullets[10].Age, 0);
    EXPECT_EQ(Bullets[20].Age, -2);
    // The emitter keeps pattern 34, so no child landed on its slot.
    EXPECT_EQ(e.Pattern, 34);
}

// ---- 035: the spiral child -----------------------------------------------------------------

TEST(BulletPattern035, WaitsThenSpiralsInFacingItsNextStep) {
    ResetWorld();
    Bullet& b = PlaceBullet(7, 35, 5, 5);
    b.Age = -2;
    b.RealArg[0] = 0.2;
    b.RealArg[1] = 50;
    b.RealArg[2] = 0.01;
    b.RealArg[3] = 0.001;
    // Ages -2 and -1 are waits, so X stays 5; the call at Age 0 uses angle 0.2 and radius 50, then
    // advances the angle by 0.01 to 0.21, the turn by 0.001 to 0.011, RealArg[3] by 0.0000017 and
    // drops the radius by 1.46 to 48.54.
    RunBulletFrames(2);
    EXPECT_EQ(b.X, 5);
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, SpiralX(0.2, 50));
    EXPECT_DOUBLE_EQ(b.Y, SpiralY(0.2, 50));
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.21);
    EXPECT_DOUBLE_EQ(b.RealArg[2], 0.011);
    EXPECT_DOUBLE_EQ(b.RealArg[3], 0.0010017);
    EXPECT_DOUBLE_EQ(b.RealArg[1], 48.54);
    EXPECT_NEAR(b.Angle, std::atan2(SpiralY(0.21, 48.54) - b.Y, SpiralX(0.21, 48.54) - b.X), 1e-12);
}

TEST(BulletPattern035, VanishesOnceItsRadiusReachesZero) {
    ResetWorld();
    Bullet& b = PlaceBullet(7, 35, 0, 0);
    b.Kind = 11;
    // 1.47 falls to 0.01 and the bullet stays in State 1; the next frame reaches -1.45 and it
    // enters State 3.
    b.RealArg[1] = 1.47;
    RunBulletFrames();  // 0.01 left
    EXPECT_EQ(b.State, 1);
    RunBulletFrames();  // -1.45: the vanish animation
    EXPECT_EQ(b.State, 3);
    Bullet& c = PlaceBullet(8, 35, 0, 0);
    c.Kind = 11;
    // 1.46 lands exactly on 0, which already vanishes.
    c.RealArg[1] = 1.46;
    RunBulletFrames();  // exactly 0
    EXPECT_EQ(c.State, 3);
}

namespace {

constexpr int Emitter = 10;  // group 1

void Start(int rank) {
    // The six words are the two palettes the emitter's IntArg[1] picks between; the sweeper test
    // with palette 7 shows no third one exists.
    StartAtRank(rank, 192, 400);
    // Palette 0 green, palette 1 red.
    PatternArgInt[10] = 64;
    PatternArgInt[11] = 255;
    PatternArgInt[12] = 64;
    PatternArgInt[20] = 255;
    PatternArgInt[21] = 64;
    PatternArgInt[22] = 64;
}

// The bullets other than the emitter.
std::vector<int> Children() {
    std::vector<int> out;
    for (int s : UsedBulletSlots()) {
        if (s != Emitter) out.push_back(s);
    }
    return out;
}

// Every sweeper starts at x 102 with its height in both Y and RealArg[2], spin -0.07, palette 0
// and its state in IntArg[2].
Bullet& PlaceSweeper(int state, double height) {
    Bullet& b = PlaceBullet(Emitter, 55, 102, height);
    b.Kind = 22;
    b.IntArg[0] = 1;
    b.IntArg[1] = 0;
    b.IntArg[2] = state;
    b.RealArg[2] = height;
    b.RealArg[3] = -0.07;
    return b;
}

}  // namespace

// ---- 055 -------------------------------------------------------------------------------

TEST(BulletPattern055, SweepsDownShedingChildrenOnAFlattenedRing) {
    struct Case {
        int rank;
        double centreX;
        double flatten;
    } cases[] = {{0, 102, 0.2}, {1, 102, 0.2}, {2, 192, 0.3}, {3, 192, 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Start(c.rank);
        // Interval 4 makes Age 8 an emission frame; the ring widens by 0.35 a frame.
        PatternArgInt[3] = 4;
        PatternArgReal[3] = 0.35;
        Bullet& b = PlaceSweeper(1, 44);
        b.RealArg[0] = 1.0;
        b.RealArg[1] = 10;
        b.Age = 8;
        RunBulletFrames();
        // Y is expected at the height from before the step, 44, while RealArg[2] moves on to 45.
        EXPECT_DOUBLE_EQ(b.Y, 44);
        EXPECT_DOUBLE_EQ(b.RealArg[2], 45);
        EXPECT_DOUBLE_EQ(b.RealArg[1], 10.35);
        EXPECT_DOUBLE_EQ(b.RealArg[0], 1.0 - 0.07);
        EXPECT_DOUBLE_EQ(b.X, 102) << "the sweeper's x never changes";
        std::vector<int> kids = Children();
        ASSERT_EQ(kids.size(), 1u);
        const Bullet& k = Bullets[kids[0]];
        EXPECT_GE(kids[0], 1000);
        EXPECT_LT(kids[0], 2000);
        EXPECT_EQ(k.State, 2);
        EXPECT_EQ(k.Kind, 21);
        EXPECT_EQ(k.Green, 255);
        EXPECT_EQ(k.Pattern, 56);
        EXPECT_EQ(k.NoCollision, 1);
        EXPECT_EQ(k.IntArg[0], 1);
        EXPECT_EQ(k.IntArg[1], 0);
        // Worked for Rank 2: centre x 192 and y squash 0.3 put the child at 192 + cos(0.93) x
        // 10.35 and 44 + 0.3 x sin(0.93) x 10.35; Ranks 0 and 1 use 102 and 0.2.
        EXPECT_DOUBLE_EQ(k.X, c.centreX + std::cos(1.0 - 0.07) * 10.35);
        EXPECT_DOUBLE_EQ(k.Y, 44 + c.flatten * std::sin(1.0 - 0.07) * 10.35);
        EXPECT_DOUBLE_EQ(k.RealArg[0], c.centreX);
        EXPECT_DOUBLE_EQ(k.RealArg[1], 44);
    }
}

TEST(BulletPattern055, CyclesDownPauseUpPauseRestartingItsAgeAtEachTurn) {
    Start(2);
    PatternArgInt[3] = 1000;
    PatternArgReal[3] = 0.5;
    Bullet& b = PlaceSweeper(1, 403);
    b.RealArg[3] = 0.07;
    b.Age = 5;
    RunBulletFrames();  // reaches 404: state 2, Age 0 (then 1 after the runner)
    EXPECT_EQ(b.IntArg[2], 2);
    EXPECT_EQ(b.Age, 1);
    EXPECT_EQ(Children().size(), 1u) << "Age 0 of the new state is an emission frame";
    double r = b.RealArg[1];
    // At Age 59 of state 2 the radius shrinks to 0.95 of itself; the call at Age 60 turns to state
    // 3 with radius 0.
    b.Age = 59;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.RealArg[1], r * 0.95);
    EXPECT_EQ(b.IntArg[2], 2);
    RunBulletFrames();  // Age 60: the sweep up
    EXPECT_EQ(b.IntArg[2], 3);
    EXPECT_DOUBLE_EQ(b.RealArg[1], 0);
    b.RealArg[2] = 45;
    RunBulletFrames();  // 44: the pause after rising
    EXPECT_EQ(b.IntArg[2], 0);
    // State 0 also turns at Age 60, into state 1, with the radius back to 0.
    b.Age = 60;
    RunBulletFrames();  // at Rank 2 the spin reverses
    EXPECT_EQ(b.IntArg[2], 1);
    EXPECT_DOUBLE_EQ(b.RealArg[3], -0.07);
    EXPECT_DOUBLE_EQ(b.RealArg[1], 0);
}

TEST(BulletPattern055, KeepsItsSpinAtLowRanksAndOnlyWaitsInItsStartingStates) {
    Start(1);
    PatternArgInt[3] = 1;
    // At Rank 1 the Age-60 turn keeps the sign of the spin.
    Bullet& b = PlaceSweeper(0, 44);
    b.RealArg[3] = 0.07;
    b.Age = 60;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.RealArg[3], 0.07);
    struct Case {
        int state, next;
    } cases[] = {{-2, 3}, {-1, 1}};
    for (const Case& c : cases) {
        Start(0);
        PatternArgInt[3] = 1;
        Bullet& w = PlaceSweeper(c.state, 44);
        w.RealArg[0] = 0.5;
        w.RealArg[1] = 7;
        w.Age = 59;
        RunBulletFrames();
        EXPECT_TRUE(Children().empty()) << "waiting states shed nothing";
        EXPECT_DOUBLE_EQ(w.RealArg[0], 0.5);
        RunBulletFrames();
        EXPECT_EQ(w.IntArg[2], c.next);
        EXPECT_EQ(w.Age, 1);
        EXPECT_DOUBLE_EQ(w.RealArg[1], 0);
        EXPECT_TRUE(Children().empty());
    }
}

TEST(BulletPattern055, AnEmissionIntervalOfZeroOrAPaletteOutsideTheWordsShedsNothing) {
    Start(0);
    // PatternArgInt[3] is not set here; the test relies on it being zero after Start.
    PlaceSweeper(1, 100);
    RunBulletFrames(10);
    EXPECT_TRUE(Children().empty());
    Start(0);
    PatternArgInt[3] = 1;
    Bullet& b = PlaceSweeper(1, 100);
    // Palette 7 lies past the two palettes, so nothing is shed though interval 1 makes every frame
    // due.
    b.IntArg[1] = 7;
    RunBulletFrames(10);
    EXPECT_TRUE(Children().empty());
}

// ---- 057 -------------------------------------------------------------------------------

TEST(BulletPattern057, DropsAChildThatCirclesTheCentreFromWhereItWasDropped) {
    Start(0);
    // Interval 18: one child at Age 0 and the next once 18 more frames have run.
    PatternArgInt[3] = 18;
    Bullet& b = PlaceBullet(Emitter, 57, 282, 224, 3.5, 2.7);
    b.IntArg[0] = 1;
    b.IntArg[1] = 1;
    RunBulletFrames();
    std::vector<int> kids = Children();
    ASSERT_EQ(kids.size(), 1u);
    const Bullet& k = Bullets[kids[0]];
    EXPECT_GE(kids[0], 2000);
    EXPECT_EQ(k.Kind, 21);
    EXPECT_EQ(k.Red, 255);
    EXPECT_EQ(k.Pattern, 58);
    EXPECT_EQ(k.NoCollision, 0);
    // The child is dropped where the emitter stood before moving: 282 is 90 right of the centre,
    // giving angle 0 and radius 90; the emitter then steps by (3.5, 2.7) to (285.5, 226.7).
    EXPECT_DOUBLE_EQ(k.X, 282);
    EXPECT_DOUBLE_EQ(k.Y, 224);
    EXPECT_DOUBLE_EQ(k.RealArg[0], 0);
    EXPECT_DOUBLE_EQ(k.RealArg[1], 90);
    EXPECT_EQ(k.IntArg[1], 1);
    EXPECT_DOUBLE_EQ(b.X, 285.5);
    EXPECT_DOUBLE_EQ(b.Y, 226.7);
    RunBulletFrames(17);
    EXPECT_EQ(Children().size(), 1u);
    RunBulletFrames();
    EXPECT_EQ(Children().size(), 2u);
}

TEST(BulletPattern057, WrapsBouncesOrSlidesByItsMode) {
    struct Case {
        int mode;
        double x, y, vx, vy;
        double ex, ey, evx, evy;
    } cases[] = {
        {0, -114, -84, -4.05, -1.7, -118.05 + 614, -85.7 + 618, -4.05, -1.7},
        {0, 498, 532, 4.05, 1.7, 502.05, 533.7, 4.05, 1.7},  // right and bottom never wrap
        {1, -113, 100, -3.5, 2.7, -116.5 + 0.1, 102.7, 3.5, 2.7},
        {1, 497, 531, 3.5, 2.7, 500.5 - 0.1, 533.7 - 0.1, -3.5, -2.7},
        {1, 100, -84, 3.5, -2.7, 103.5, -86.7 + 0.1, 3.5, 2.7},
        {2, 497, 224, 5.51, 3, 502.51 - 0.1, 224, -5.51, 3},
    };
    // Per the rows, mode 0 adds 614 to X or 618 to Y only past the left or top; mode 1 pulls back
    // 0.1 inward on whichever edge is crossed and flips that component; mode 2 does so for X and
    // leaves Y unchanged.
    for (const Case& c : cases) {
        Start(0);
        Bullet& b = PlaceBullet(Emitter, 57, c.x, c.y, c.vx, c.vy);
        b.IntArg[0] = c.mode;
        RunBulletFrames();
        SCOPED_TRACE(testing::Message() << c.mode << " from " << c.x << ", " << c.y);
        EXPECT_DOUBLE_EQ(b.X, c.ex);
        EXPECT_DOUBLE_EQ(b.Y, c.ey);
        EXPECT_DOUBLE_EQ(b.Vx, c.evx);
        EXPECT_DOUBLE_EQ(b.Vy, c.evy);
    }
}

// ---- 058 -------------------------------------------------------------------------------

TEST(BulletPattern058, CirclesTheCentreAtTheSharedSpeedItsSlotNames) {
    Start(0);
    // IntArg[1] picks the shared real word: slot 1 turns by 0.01 and slot 3 by -0.02 a frame,
    // after X and Y use the old angle.
    PatternArgReal[1] = 0.01;
    PatternArgReal[3] = -0.02;
    Bullet& a = PlaceBullet(40, 58, 0, 0);
    a.IntArg[1] = 1;
    a.RealArg[0] = 0.3;
    a.RealArg[1] = 100;
    Bullet& b = PlaceBullet(41, 58, 0, 0);
    b.IntArg[1] = 3;
    b.RealArg[0] = 0.3;
    b.RealArg[1] = 100;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(a.X, 192 + 100 * std::cos(0.3));
    EXPECT_DOUBLE_EQ(a.Y, 224 + 100 * std::sin(0.3));
    EXPECT_DOUBLE_EQ(a.RealArg[0], 0.31);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.28);
    PatternArgReal[1] = 0.05;  // read live
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(a.RealArg[0], 0.36);
}

TEST(BulletPattern058, ANegativeSlotTurnsTwiceAsFastWithAWobblingRadius) {
    Start(0);
    PatternArgReal[0] = 0.004;
    Bullet& b = PlaceBullet(40, 58, 0, 0);
    // Slot -1 uses PatternArgReal[0] doubled, so 1.0 becomes 1.008; the radius is RealArg[1] + 32
    // cos(RealArg[2]), 48 - 32 = 16 here, and that phase advances 0.015.
    b.IntArg[1] = -1;
    b.RealArg[0] = 1.0;
    b.RealArg[1] = 48;
    b.RealArg[2] = Pi;
    RunBulletFrames();
    double r = 48 + 32 * std::cos(Pi);
    EXPECT_DOUBLE_EQ(b.X, 192 + r * std::cos(1.0));
    EXPECT_DOUBLE_EQ(b.Y, 224 + r * std::sin(1.0));
    EXPECT_DOUBLE_EQ(b.RealArg[0], 1.008);
    EXPECT_DOUBLE_EQ(b.RealArg[2], Pi + 0.015);
    // A slot outside the shared words turns it by nothing.
    Bullet& c = PlaceBullet(41, 58, 0, 0);
    c.IntArg[1] = -99;
    c.RealArg[0] = 1.0;
    Bullet& d = PlaceBullet(42, 58, 0, 0);
    d.IntArg[1] = 40;
    d.RealArg[0] = 1.0;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(c.RealArg[0], 1.0);
    EXPECT_DOUBLE_EQ(d.RealArg[0], 1.0);
}

TEST(BulletPattern058, IsErasedAtAge700EvenThoughCancelProof) {
    Start(0);
    Bullet& b = PlaceBullet(40, 58, 0, 0);
    b.CancelProof = 1;
    b.RealArg[1] = 50;
    // Age 699 survives; the call at Age 700 erases it even with CancelProof set.
    b.Age = 699;
    RunBulletFrames();
    EXPECT_EQ(b.State, 1);
    RunBulletFrames();
    EXPECT_EQ(b.State, 3) << "the vanish animation of an erase";
}
