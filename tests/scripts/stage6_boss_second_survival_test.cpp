// The Extra boss's second survival cards (phase 17) and the interlude after them (phase 18).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "presentation/background.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/extra_boss_cards.h"
#include "support/world.h"

using behaviourtest::TaggedReal;

namespace {

// Begin starts phase 17 (or the given phase) for one character, with the boss at (192, 80).
class ExtraSecondSurvival : public ExtraBossCardTest {
protected:
    static Enemy& Begin(int character, int phase = 17) {
        return BeginExtraPhase(phase, character, 192, 80, 100);
    }
};

}  // namespace

TEST_F(ExtraSecondSurvival, EveryCardParksTheBossAtFrame1AndBeginsAtFrame200) {
    for (int character = 0; character < 3; ++character) {
        Enemy& boss = Begin(character);
        CallAt(1);
        // At frame 1 the boss is moved to (90000, 90000) with no pattern.
        EXPECT_EQ(boss.X, 90000);
        EXPECT_EQ(boss.Y, 90000);
        EXPECT_EQ(boss.Pattern, 0);
        EXPECT_EQ(BossState.BossCircleState, 2);
        CallAt(200);
        EXPECT_EQ(BossState.PhaseKind, 2);
        EXPECT_EQ(BossState.SpellNumber, 146 + character);
        EXPECT_EQ(BossState.PhaseSeconds, 62);
        // HpMax 0: each card is ended by its 62-second timer, not by damage.
        EXPECT_EQ(boss.HpMax, 0);
        EXPECT_EQ(boss.Pattern, 0);
    }
}

TEST_F(ExtraSecondSurvival, Card146SendsSixteenTwistedRingsFiveFramesApart) {
    Enemy& boss = Begin(0);
    CallAt(300);
    // At frame 300 the twist step is +0.05 and the decoration count starts at 6.
    EXPECT_EQ(PatternArgReal[0], 0.05);
    EXPECT_EQ(PatternArgInt[0], 6);
    CallAt(340);
    std::vector<int> rings = SlotsWithPattern(177);
    // 160 bullets: 16 rings of 10, all in slots 1000–1999.
    ASSERT_EQ(rings.size(), 160u);
    // Draw 1 gives the shared spread, and draw 2 gives the starting twist.
    double spread = TaggedReal(1, 6283) * 0.001;
    double twist = TaggedReal(2, 6283) * 0.001;
    for (int m = 0; m < 16; ++m) {
        for (int k = 0; k < 10; ++k) {
            const Bullet& b = Bullets[rings[10 * m + k]];
            SCOPED_TRACE(testing::Message() << m << " " << k);
            EXPECT_GE(rings[10 * m + k], 1000);
            EXPECT_LT(rings[10 * m + k], 2000);
            // k × Pi / 5 spaces the 10 bullets of a ring evenly around a full turn.
            EXPECT_NEAR(b.RealArg[0], k * Pi / 5 + spread, 1e-12);
            EXPECT_NEAR(b.RealArg[1], twist + 0.05 * m, 1e-12);
            EXPECT_EQ(b.RealArg[2], 0.01);
            EXPECT_EQ(b.RealArg[3], 1.0);
            // Ring m is held back 5 frames more than the ring before: ring 0 at -2, ring 15 at
            // -77.
            EXPECT_EQ(b.Age, -2 - 5 * m);
            // The heading wobbles 0.1 × sin(twist) about the ring's base angle.
            EXPECT_NEAR(b.Angle, 0.1 * std::sin(b.RealArg[1]) + b.RealArg[0], 1e-12);
        }
    }
    EXPECT_EQ(PatternArgReal[0], -0.05) << "the next burst twists the other way";
    EXPECT_EQ(SlotsWithPattern(178).size(), 0u) << "no decorations before frame 700";
    // The boss keeps the twist after the 16th step, twist + 0.8, as the next burst's start.
    EXPECT_NEAR(boss.RealArg[1], twist + 0.05 * 16, 1e-12);
}

TEST_F(ExtraSecondSurvival, Card146DecorationRingsGrowByTwoFromFrame790) {
    Begin(0);
    CallAt(300);
    // Bursts come every 150 frames, which lines the draw count up for frame 790.
    for (int t : {340, 490, 640}) CallAt(t);
    int draw = RandomIndex + 3;  // the burst's two angles, then the decorations' spread
    CallAt(790);
    std::vector<int> deco = SlotsWithPattern(178);
    ASSERT_EQ(deco.size(), 6u);
    double spread = TaggedReal(draw, 6283) * 0.001;
    for (int k = 0; k < 6; ++k) {
        const Bullet& b = Bullets[deco[k]];
        SCOPED_TRACE(k);
        int first = draw + 1 + 4 * k;  // RealArg[0], the sign, the size, Angle
        // Decoration k drifts along one of six directions, TwoPi / 6 apart and offset by the
        // spread.
        double a = (TwoPi / 6) * k + spread;
        EXPECT_LT(deco[k], 1000);
        EXPECT_EQ(b.NoCollision, 1);
        EXPECT_EQ(b.CancelProof, 1);
        EXPECT_DOUBLE_EQ(b.RealArg[0], TaggedReal(first, 6283) * 0.001);
        // A tagged sign draw below 5000 gives RandInt(1) = 0: the spin is negated.
        EXPECT_DOUBLE_EQ(b.RealArg[1], -(TaggedReal(first + 2, 100) * 0.0001 + 0.003));
        EXPECT_DOUBLE_EQ(b.Angle, TaggedReal(first + 3, 6283) * 0.001);
        EXPECT_DOUBLE_EQ(b.Vx, 0.3 * std::cos(a));
    }
    // The next ring of decorations, at frame 940, has 8: two more than this one.
    EXPECT_EQ(PatternArgInt[0], 8);
    CallAt(940);
    EXPECT_EQ(SlotsWithPattern(178).size(), 6u + 8u);
}

TEST_F(ExtraSecondSurvival, Card147DrawsAWheelAboutWhereThePlayerStood) {
    Begin(1);
    CallAt(300);
    EXPECT_EQ(PatternArgInt[0], 1);
    // At frame 300 the sign is 1 and PatternArgReal[4] is 300.
    EXPECT_EQ(PatternArgReal[4], 300);
    CallAt(340);
    EXPECT_EQ(PatternArgReal[0], 100);
    EXPECT_EQ(PatternArgReal[1], 400);
    // The wheel's centre is (100, 400), and its spokes lie along the line from there toward (192,
    // 224).
    double angle = std::atan2(224 - 400.0, 192 - 100.0);
    EXPECT_DOUBLE_EQ(PatternArgReal[2], angle + 0.2243994752564143);
    // PatternArgReal[4] drops by 20 per cycle, from 300 to 280.
    EXPECT_EQ(PatternArgReal[4], 280);
    std::vector<int> spokes = SlotsWithPattern(179);
    ASSERT_EQ(spokes.size(), 4u);
    double heading = 0;
    for (int k = 0; k < 4; ++k) {
        const Bullet& b = Bullets[spokes[k]];
        SCOPED_TRACE(k);
        // Spoke k sits 160 + 30k out along that line: 160, 190, 220 and 250.
        double x = 100 + (160 + 30 * k) * std::cos(angle);
        double y = 400 + (160 + 30 * k) * std::sin(angle);
        int sign = k % 2 == 0 ? -1 : 1;  // -1 after the cycle's flip, then alternating
        // Each spoke heads back toward the centre, bent by 0.3, 0.2, 0.1 and 0, with the bend's
        // sign alternating.
        heading = std::atan2(400 - y, 100 - x) + (0.3 - 0.1 * k) * sign;
        EXPECT_DOUBLE_EQ(b.X, x);
        EXPECT_DOUBLE_EQ(b.Angle, heading);
        EXPECT_DOUBLE_EQ(b.Vx, 0.7 * std::cos(heading));
        EXPECT_EQ(b.Age, -28);
        EXPECT_EQ(b.Kind, 14);
    }
    std::vector<int> deco = SlotsWithPattern(180);
    ASSERT_EQ(deco.size(), 3u);
    for (int j = 0; j < 3; ++j) {
        const Bullet& b = Bullets[deco[j]];
        // Decorations sit at 280, 340 and 400 and drift at 0.2 against the last spoke's heading.
        EXPECT_DOUBLE_EQ(b.X, 100 + (60 * j + 280) * std::cos(angle));
        EXPECT_DOUBLE_EQ(b.Vx, -0.2 * std::cos(heading));
        EXPECT_EQ(b.Age, -28);
        EXPECT_EQ(b.NoCollision, 1);
    }
    for (int t = 341; t <= 367; ++t) CallAt(t);
    // Frames 340 to 367 make 28 cycles of 4 spokes; frame 368 adds none.
    EXPECT_EQ(SlotsWithPattern(179).size(), 4u * 28) << "28 spokes a cycle";
    CallAt(368);
    EXPECT_EQ(SlotsWithPattern(179).size(), 4u * 28);
}

TEST_F(ExtraSecondSurvival, Card147DecorationsKeepTheLastSpokesHeadingWhenThatSpokeFindsNoSlot) {
    Begin(1);
    CallAt(300);
    // Block 2 full: no spoke is placed, the decorations (block 1) still are.
    for (int i = 1000; i < 2000; ++i) {
        Bullets[i].State = 1;
        Bullets[i].Pattern = 25;
    }
    CallAt(340);
    std::vector<int> deco = SlotsWithPattern(180);
    ASSERT_EQ(deco.size(), 3u);
    double angle = std::atan2(224 - 400.0, 192 - 100.0);
    double x = 100 + 250 * std::cos(angle);
    double y = 400 + 250 * std::sin(angle);
    // For k = 3 the bend is 0, so the heading points straight at the centre whatever the sign.
    double heading = std::atan2(400 - y, 100 - x) + (0.3 - 0.1 * 3) * 1;  // k = 3, sign +1
    EXPECT_DOUBLE_EQ(Bullets[deco[0]].Vx, -0.2 * std::cos(heading));
    EXPECT_DOUBLE_EQ(Bullets[deco[0]].Vy, -0.2 * std::sin(heading));
    EXPECT_EQ(PatternArgInt[0], -1) << "the sign still flips for every spoke";
}

TEST_F(ExtraSecondSurvival, Card148SweepsAFanSourceAndTintsTheBackground) {
    Begin(2);
    CallAt(200);
    EXPECT_EQ(PatternArgInt[1], 0) << "RandInt(5) of a tagged draw 1";
    CallAt(300);
    // Draws 2, 3, 4: the fan colour, the side (draw 3 gives 0: moving left), the start x.
    EXPECT_EQ(PatternArgInt[0], 0);
    EXPECT_EQ(PatternArgReal[0], -25);
    // The start x is 464 plus a tenth of draw 4.
    EXPECT_DOUBLE_EQ(PatternArgReal[1], 464 + TaggedReal(4, 99) * 0.1);
    EXPECT_EQ(PatternArgReal[2], 30);
    EXPECT_EQ(PatternArgReal[3], -80);
    EXPECT_EQ(PatternArgReal[4], 140);
    EXPECT_EQ(PatternArgInt[3], 2);
    double x = PatternArgReal[1];
    CallAt(340);
    std::vector<int> fan = behaviourtest::UsedBulletSlots();
    ASSERT_EQ(fan.size(), 1u);
    // At 340 one fan bullet leaves the source at (x, -8).
    behaviourtest::ExpectFanAt(fan, 0, {14, 2, 0, 0, 255, 0, 255, 1, 0, 1.9, 1.6707963267949002, true, 0, x, -8});
    // Once it has fired, the source moves by the -25 step.
    EXPECT_DOUBLE_EQ(PatternArgReal[1], x - 25);
    CallAt(341);
    EXPECT_EQ(behaviourtest::UsedBulletSlots().size(), 1u) << "every second frame";
    CallAt(400);
    EXPECT_EQ(PatternArgInt[1], 1);
    // At frame 400 the tint stage becomes 1, with green and blue at 0.3.
    EXPECT_DOUBLE_EQ(ExtraBackgroundTint[1], 0.3);
    EXPECT_DOUBLE_EQ(ExtraBackgroundTint[2], 0.3);
    CallAt(2500);
    EXPECT_EQ(PatternArgInt[1], 2);
    EXPECT_EQ(ExtraBackgroundTint[0], 0);
    EXPECT_EQ(ExtraBackgroundTint[1], 1);
    CallAt(3100);
    // By frame 3100 the column counter is back at 1 and PatternArgReal[4] is 350.
    EXPECT_EQ(PatternArgInt[3], 1);
    EXPECT_EQ(PatternArgReal[4], 350);
}

TEST_F(ExtraSecondSurvival, Card148TurnsTheSourceBackBeyondTheFieldInTheNextColour) {
    Begin(2);
    CallAt(300);
    // The source is put beyond the left edge, still moving left, in colour 5.
    PatternArgReal[0] = -25;
    PatternArgReal[1] = -130;
    PatternArgInt[0] = 5;
    int draw = RandomIndex + 1;
    CallAt(340);
    // The step is reversed to +25 and the source restarts 80 out plus a draw; colour 5 wraps to 0.
    EXPECT_EQ(PatternArgReal[0], 25);
    EXPECT_DOUBLE_EQ(PatternArgReal[1], -80 - TaggedReal(draw, 249) * 0.1);
    EXPECT_EQ(PatternArgInt[0], 0);
}

TEST_F(ExtraSecondSurvival, Card148RaisesAColumnOfDecorationsEvery13FramesFrom900) {
    Begin(2);
    CallAt(300);
    PatternArgInt[4] = 3;
    PatternArgReal[2] = 30;
    // Presets: a column of 3, an x step of 30 and a column x of 450.
    PatternArgReal[3] = 450;
    CallAt(897);
    int draw = RandomIndex + 1;
    CallAt(910);  // 910 = 13 x 70
    std::vector<int> column = SlotsWithPattern(181);
    ASSERT_EQ(column.size(), 3u);
    for (int j = 0; j < 3; ++j) {
        const Bullet& b = Bullets[column[j]];
        SCOPED_TRACE(j);
        int first = draw + 4 * j;  // the sign, the size, X, Angle
        EXPECT_EQ(b.Red, 255);
        EXPECT_EQ(b.Green, 255);
        EXPECT_EQ(b.Blue, 0);
        // X is jittered from -10 to +10 around 450.
        EXPECT_DOUBLE_EQ(b.X, 450 - 10 + TaggedReal(first + 2, 2000) * 0.01);
        // Bullets start below the field at 518 and rise 40 apart at 0.6 per frame.
        EXPECT_EQ(b.Y, 518 + 40 * j);
        EXPECT_EQ(b.Vy, -0.6);
        EXPECT_EQ(b.NoCollision, 1);
    }
    // The column x moves on by 30 to 480; having passed 464, the step turns to -30.
    EXPECT_EQ(PatternArgReal[3], 480);
    EXPECT_EQ(PatternArgReal[2], -30) << "past 464: back the other way";
    EXPECT_EQ(PatternArgInt[4], 4);
}

TEST_F(ExtraSecondSurvival, TheInterludeBurstsTwiceAndBringsTheBossBack) {
    struct Case {
        int character;
        double tint[3];
        int colour[3];
    };
    // Each case pairs a character and a background tint with the burst colour expected.
    for (Case c : {Case{0, {0, 0, 0}, {254, 254, 254}}, Case{1, {1, 1, 1}, {0, 0, 0}},
                   Case{2, {1, 0, 1}, {255, 0, 255}}, Case{2, {0.3, 0.3, 0}, {0, 0, 0}}}) {
        Enemy& boss = Begin(c.character, 18);
        for (int k = 0; k < 3; ++k) ExtraBackgroundTint[k] = c.tint[k];
        CallAt(60);
        std::vector<int> burst = SlotsWithPattern(178);
        ASSERT_EQ(burst.size(), 32u);
        const Bullet& b = Bullets[burst[0]];
        EXPECT_GE(burst[0], 2000);
        EXPECT_EQ(b.Red, c.colour[0]);
        EXPECT_EQ(b.Green, c.colour[1]);
        EXPECT_EQ(b.Blue, c.colour[2]);
        double a = TaggedReal(1, 6283) * 0.001;
        // Draw 1 is the shared angle; bullet 0 then takes its direction offset from draw 2 and its
        // speed from draw 6.
        double d = a + TaggedReal(2, 50) * 0.001 - 0.1;
        double speed = TaggedReal(6, 100) * 0.003 + 0.6;
        EXPECT_DOUBLE_EQ(b.Vx, speed * std::cos(d));
        // Each bullet starts 4 steps out from the boss's X of 192.
        EXPECT_DOUBLE_EQ(b.X, 192 + 4 * b.Vx);
        // One shared draw, then 6 per bullet: 1 + 32 × 6 = 193.
        EXPECT_EQ(RandomIndex, 1 + 32 * 6);
        CallAt(70);
        EXPECT_EQ(SlotsWithPattern(178).size(), 64u);
        CallAt(80);
        // At frame 80 the boss returns from its parking spot to (192, 224).
        EXPECT_EQ(boss.X, 192);
        EXPECT_EQ(boss.Y, 224);
        EXPECT_EQ(BossState.BossCircleState, 2);
        CallAt(180);
        // At frame 180 the phase moves to 19 and the frame counter is reset.
        EXPECT_EQ(BossPhase, 19);
        EXPECT_EQ(StageFrame, 0);
    }
}
