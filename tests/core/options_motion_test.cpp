/*
 * Tests MoveOptions, which moves every active option once per frame according to its weapon code's
 * formation. Use starts a run, sets Power, arranges power/100 options and then puts the player at
 * (200, 300). Step holds keys for one input pass and runs MoveOptions once. Depending on the code,
 * options ease toward their normal or slow pair, sweep an arc, trail in a chain, swing or breathe
 * as a ring, or orbit. The ring's shared angle, phase and wobble live in option 0's AngleHistory.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/game_math.h"
#include "player_play.h"

namespace {

using namespace playtest;

class OptionMotion : public testing::Test {
protected:
    // The player is moved only after arranging, so each case starts from the same point regardless
    // of where StartRun put the player.
    void Use(int code, int power) {
        StartRun(code / 10, code % 10);
        Player.Power = power;
        ArrangeOptions(0, power / 100);
        Player.X = 200;
        Player.Y = 300;
    }
    static void Step(const Keys& keys) {
        Hold(keys);
        MoveOptions();
    }
};

TEST_F(OptionMotion, OffsetOptionsEaseByFifthsTowardTheirPair) {
    for (int code : {0, 1, 11}) {
        Use(code, 200);
        Step({});
        // These codes zero the current offsets of new options. One step therefore covers a fifth
        // of the way to the normal pair, and the option sits at the player plus that offset.
        double x = Options[1].OffsetX / 5, y = Options[1].OffsetY / 5;
        EXPECT_DOUBLE_EQ(Options[1].OffsetCurX, x) << code;
        EXPECT_DOUBLE_EQ(Options[1].OffsetCurY, y) << code;
        EXPECT_DOUBLE_EQ(Options[1].X, 200 + x) << code;
        EXPECT_DOUBLE_EQ(Options[1].Y, 300 + y) << code;
    }
    Use(0, 200);
    Step({Slow});
    EXPECT_DOUBLE_EQ(Options[0].OffsetCurX, -16.0 / 5);
    EXPECT_DOUBLE_EQ(Options[0].OffsetCurY, -20.0 / 5);
    Step({Slow});
    // From -3.2, a fifth of the remaining -12.8 adds -2.56, which gives -5.76.
    EXPECT_DOUBLE_EQ(Options[0].OffsetCurX, -3.2 + (-16 + 3.2) / 5);
}

TEST_F(OptionMotion, OnlyActiveOptionsMove) {
    // Power 100 gives one option, so option 1 is inactive and its X is never written.
    Use(0, 100);
    Options[1].X = 5;
    Step({});
    EXPECT_DOUBLE_EQ(Options[1].X, 5.0);
}

TEST_F(OptionMotion, ArcOptionsSweepAboveThePlayer) {
    Use(2, 200);
    // Player.Frame adds 0.02 a frame to each option's sweep angle.
    Player.Frame = 10;
    Step({});
    // Option 1: a = 1 x pi x 1.0 + 10 x 0.02; both offsets have grown by 1.
    double a = 1 * Pi * 1.0 + 10 * 0.02;
    EXPECT_DOUBLE_EQ(Options[1].OffsetCurX, 1.0);
    EXPECT_DOUBLE_EQ(Options[1].OffsetCurY, 1.0);
    EXPECT_DOUBLE_EQ(Options[1].X, 200 + std::cos(a) * 1.0);
    EXPECT_DOUBLE_EQ(Options[1].Y, 300 - std::fabs(std::sin(a)) * 1.0);
}

TEST_F(OptionMotion, ArcNarrowsWithSlowAtAPixelAFrame) {
    Use(2, 200);
    Options[0].OffsetCurX = 192;
    Options[0].OffsetCurY = 32;
    Step({});
    EXPECT_DOUBLE_EQ(Options[0].OffsetCurX, 192.0);  // already at full width
    EXPECT_DOUBLE_EQ(Options[0].OffsetCurY, 32.0);
    // Slow narrows the arc by one a frame: 143 steps take 192 down to 49, and the next reaches 48,
    // below which it does not go. Releasing Slow widens it by one again.
    for (int i = 0; i < 143; ++i) Step({Slow});
    EXPECT_DOUBLE_EQ(Options[0].OffsetCurX, 49.0);
    Step({Slow});
    EXPECT_DOUBLE_EQ(Options[0].OffsetCurX, 48.0);
    Step({Slow});
    EXPECT_DOUBLE_EQ(Options[0].OffsetCurX, 48.0);
    Step({});
    EXPECT_DOUBLE_EQ(Options[0].OffsetCurX, 49.0);
}

TEST_F(OptionMotion, TrailingChainFollowsAndStopsWithSlow) {
    Use(10, 200);
    Options[0].X = 100;
    Options[0].Y = 100;
    Options[1].X = 0;
    Options[1].Y = 0;
    Step({});
    // Option 0 eases a fortieth of the way toward 32 below the player, which is (200, 332).
    double x0 = 100 + (200 - 100) / 40.0, y0 = 100 + (332 - 100) / 40.0;
    EXPECT_DOUBLE_EQ(Options[0].X, x0);
    EXPECT_DOUBLE_EQ(Options[0].Y, y0);
    // Option 1 chases option 0's new position, 16 below it.
    EXPECT_DOUBLE_EQ(Options[1].X, x0 / 40);
    EXPECT_DOUBLE_EQ(Options[1].Y, (y0 + 16) / 40);

    // Holding Slow freezes the whole chain, so neither option moves.
    Step({Slow});
    EXPECT_DOUBLE_EQ(Options[0].X, x0);
    EXPECT_DOUBLE_EQ(Options[1].Y, (y0 + 16) / 40);
}

TEST_F(OptionMotion, SwungRingTurnsByTheKeys) {
    const struct {
        Keys keys;
        double target, divisor;
    } cases[] = {
        {{Left}, 1.2, 35},        {{Right}, -1.2, 35},      {{Left, Right}, 1.2, 35},
        {{Down, Left}, 0.6, 20},  {{Down, Right}, -0.6, 20}, {{Down}, 0, 10},
    };
    // Left swings toward 1.2 and Right toward -1.2, both by a 35th of the gap, and Left wins when
    // both are held. With Down the targets halve and the divisor is 20, and Down alone eases to 0
    // by a tenth. For example, Left gives 0.3 + 0.9/35.
    for (const auto& c : cases) {
        Use(12, 200);
        Options[0].AngleHistory[OptionRingAngleIndex] = 0.3;
        Step(c.keys);
        EXPECT_DOUBLE_EQ(Options[0].AngleHistory[OptionRingAngleIndex],
                         0.3 + (c.target - 0.3) / c.divisor);
    }
    // No keys, or Slow with anything, leaves the ring angle where it was.
    for (const Keys& keys : {Keys{}, Keys{Slow, Left}, Keys{Slow, Down}}) {
        Use(12, 200);
        Options[0].AngleHistory[OptionRingAngleIndex] = 0.3;
        Step(keys);
        EXPECT_DOUBLE_EQ(Options[0].AngleHistory[OptionRingAngleIndex], 0.3);
    }
}

TEST_F(OptionMotion, TheRingFormationLivesInOptionZerosAngleHistory) {
    // The three named values share storage with option 0's first three AngleHistory slots, so
    // writing through either name changes the same value.
    EXPECT_EQ(&OptionRingAngle, &Options[0].AngleHistory[0]);
    EXPECT_EQ(&OptionRingPhase, &Options[0].AngleHistory[1]);
    EXPECT_EQ(&OptionRingWobble, &Options[0].AngleHistory[2]);
}

TEST_F(OptionMotion, SwungRingHangsTheOptionsBelow) {
    Use(12, 200);
    Options[1].OffsetCurX = 0.39;
    Options[1].OffsetCurY = 64;
    Options[0].AngleHistory[OptionRingAngleIndex] = 0.5;
    Step({});
    // The angle is the ring angle plus HalfPi plus the option's OffsetCurX, and the radius is
    // OffsetCurY. At ring angle 0, an option with no angular offset hangs straight below the
    // player.
    double a = 0.5 + HalfPi + 0.39;
    EXPECT_DOUBLE_EQ(Options[1].X, 200 + std::cos(a) * 64);
    EXPECT_DOUBLE_EQ(Options[1].Y, 300 + std::sin(a) * 64);
}

TEST_F(OptionMotion, BreathingRingAlwaysHasThreeOptionsInScreenPlaces) {
    // Power 0 arranges no options, yet three are placed, spaced a third of a turn apart around
    // (player + 32, player + 16). Each step adds 0.018 to the angle and 0.01 to the wobble, and
    // adds sin(wobble) × 0.015 + 0.025 to the phase, which starts at HalfPi. The radius is
    // sin(phase) × 256.
    Use(20, 0);
    Step({});
    double angle = 0.018;
    double phase = HalfPi + std::sin(0.0) * 0.015 + 0.025;
    double r = std::sin(phase) * 256;
    EXPECT_DOUBLE_EQ(Options[0].AngleHistory[OptionRingAngleIndex], angle);
    EXPECT_DOUBLE_EQ(Options[0].AngleHistory[OptionRingPhaseIndex], phase);
    EXPECT_DOUBLE_EQ(Options[0].AngleHistory[OptionRingWobbleIndex], 0.01);
    for (int i = 0; i < 3; ++i) {
        double a = 2 * i * Pi / 3 + angle;
        EXPECT_DOUBLE_EQ(Options[i].X, 200 + 32 + std::cos(a) * r) << i;
        EXPECT_DOUBLE_EQ(Options[i].Y, 300 + 16 + std::sin(a) * r) << i;
    }
    Step({});
    EXPECT_DOUBLE_EQ(Options[0].AngleHistory[OptionRingPhaseIndex],
                     phase + std::sin(0.01) * 0.015 + 0.025);
}

TEST_F(OptionMotion, RingRadiiEaseTowardThePair) {
    Use(21, 200);
    Step({});
    // At count 2 the normal radii are 112 and 64, and one step covers a fifth of each.
    EXPECT_DOUBLE_EQ(Options[0].OffsetCurY, 112.0 / 5);
    EXPECT_DOUBLE_EQ(Options[1].OffsetCurY, 64.0 / 5);
    Use(21, 200);
    Step({Slow});
    // With Slow held, option 0 eases instead toward its slow radius 80.
    EXPECT_DOUBLE_EQ(Options[0].OffsetCurY, 80.0 / 5);
}

TEST_F(OptionMotion, OrbitingOptionsCircleAndFoldIn) {
    Use(22, 400);
    Player.Frame = 7;
    Step({});
    for (int i = 0; i < 4; ++i) {
        // Each option has its own radius and speed, with angle Frame × speed + HalfPi. After one
        // step the radius is a fifth of its target, for example 32/5 = 6.4 for option 0.
        double radii[4] = {32, 48, 64, 80}, speeds[4] = {0.08, 0.05, 0.03, 0.02};
        double a = 7 * speeds[i] + HalfPi;
        double r = radii[i] / 5;
        EXPECT_DOUBLE_EQ(Options[i].OffsetCurX, r) << i;
        EXPECT_DOUBLE_EQ(Options[i].X, 200 + std::cos(a) * r) << i;
        EXPECT_DOUBLE_EQ(Options[i].Y, 300 + std::sin(a) * r) << i;
    }
    Step({Slow});
    // Slow folds the orbit in by a fifth of its current radius.
    EXPECT_DOUBLE_EQ(Options[0].OffsetCurX, 6.4 - 6.4 / 5);
}

}  // namespace
