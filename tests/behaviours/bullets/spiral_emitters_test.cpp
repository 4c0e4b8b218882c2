#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/bullets.h"
#include "core/sound.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

constexpr int EmitterSlot = 2500;

Bullet& PlaceEmitter(double angle, double radius) {
    Bullet& b = PlaceBullet(EmitterSlot, 34, 0, 0);
    b.RealArg[0] = angle;
    b.RealArg[1] = radius;
    b.CancelProof = 1;
    return b;
}

// The place on the spiral about the centre (192, 224).
double SpiralX(double a, double r) { return 192 + r * std::cos(a); }
double SpiralY(double a, double r) { return 224 + r * std::sin(a); }

}  // namespace

// ---- 034: the orbiting emitter -------------------------------------------------------------

TEST(BulletPattern034, OrbitsTheCentreOnAWideningOrbitThatStopsAt321) {
    ResetWorld();
    PatternArgInt[0] = 1000;
    PatternArgReal[0] = -0.034;
    Bullet& b = PlaceEmitter(0.3, 0);
    b.Age = 1;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 192);
    EXPECT_DOUBLE_EQ(b.Y, 224);
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.3 + 0.034);
    EXPECT_EQ(b.RealArg[1], 1);
    PatternArgReal[0] = 0.5;  // read live
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, SpiralX(0.334, 1));
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.334 - 0.5);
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
        EXPECT_EQ(c.Age, -2 * i);
        // Placed on the emitter's spot, then one step along its spiral.
        EXPECT_DOUBLE_EQ(c.X, SpiralX(1.0, 101));
        EXPECT_DOUBLE_EQ(c.Y, SpiralY(1.0, 101));
        EXPECT_DOUBLE_EQ(c.RealArg[0], 1.0026);
        EXPECT_DOUBLE_EQ(c.RealArg[1], 101 - 1.46);
        EXPECT_DOUBLE_EQ(c.RealArg[2], 0.0026 + 0.00007);
        EXPECT_DOUBLE_EQ(c.RealArg[3], 0.00007 + 0.0000017);
        double step = std::atan2(SpiralY(1.0026, 99.54) - c.Y, SpiralX(1.0026, 99.54) - c.X);
        EXPECT_NEAR(c.Angle, step, 1e-12);
        ++i;
    }
    EXPECT_EQ(SoundRequest[41], 1);
    RunBulletFrames(49);  // Ages 1..49: nothing more
    EXPECT_EQ(UsedBulletSlots().size(), 6u);
    RunBulletFrames();  // Age 50
    EXPECT_EQ(UsedBulletSlots().size(), 11u);
}

TEST(BulletPattern034, AnIntervalOfZeroEmitsNothingAndAFullPoolLeavesGaps) {
    ResetWorld();
    PatternArgInt[0] = 0;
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
    EXPECT_EQ(Bullets[10].Pattern, 35);
    EXPECT_EQ(Bullets[20].Pattern, 35);
    EXPECT_EQ(Bullets[10].Age, 0);
    EXPECT_EQ(Bullets[20].Age, -2);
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
    b.RealArg[1] = 1.47;
    RunBulletFrames();  // 0.01 left
    EXPECT_EQ(b.State, 1);
    RunBulletFrames();  // -1.45: the vanish animation
    EXPECT_EQ(b.State, 3);
    Bullet& c = PlaceBullet(8, 35, 0, 0);
    c.Kind = 11;
    c.RealArg[1] = 1.46;
    RunBulletFrames();  // exactly 0
    EXPECT_EQ(c.State, 3);
}
