// The boss circles: the red circle's growth, turn and pulse (also on three figures or at a
// fixed point), the blue spell circle's easing and shrink, and when they animate.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/assets.h"
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/save_data.h"
#include "presentation/background.h"
#include "presentation/background_fixture.h"

namespace {

using drawtest::Draw;
using drawtest::ScreenX;
using drawtest::ScreenY;

// Any slot works; 3 keeps the boss apart from slot 0 and from the figure slots 5 to 7 used below.
constexpr int BossSlotForTest = 3;

class BossCircles : public backtest::BackgroundTest {
protected:
    void SetUp() override {
        BackgroundTest::SetUp();
        Config[3] = 0;  // circles only
        Enemy& boss = Enemies[BossSlotForTest];
        boss.State = 1;
        boss.Kind = 10;
        boss.X = 200;
        boss.Y = 100;
        BossState.BossSlot = BossSlotForTest;
    }
    // One drawn frame's circles, as DrawStageBackground draws them while play runs.
    std::vector<Draw> Frame() {
        fakekit::ClearDraws();
        DrawStageBackground();
        return drawtest::Pictures();
    }
    // Red and Blue split a frame's pictures by image, keeping the order in which they were drawn.
    static std::vector<Draw> Red(const std::vector<Draw>& draws) {
        std::vector<Draw> out;
        for (const Draw& d : draws)
            if (d.image == BossCircleImages[0]) out.push_back(d);
        return out;
    }
    static std::vector<Draw> Blue(const std::vector<Draw>& draws) {
        std::vector<Draw> out;
        for (const Draw& d : draws)
            if (d.image == BossCircleImages[1]) out.push_back(d);
        return out;
    }
};

// Positions are given in field coordinates and compared after ScreenX and ScreenY convert them.
void ExpectAt(const Draw& d, double x, double y) {
    EXPECT_EQ(d.args[0], ScreenX(x));
    EXPECT_EQ(d.args[1], ScreenY(y));
}

// The drawn scale is BossCircleSize * 0.0114 and the angle argument is in radians. The first frame
// shows size 2 and a turn of -16 degrees. Size grows by 2 a frame, so frame 49 shows 98, and frame
// 50 reaches 100 and state 2.
TEST_F(BossCircles, RedCircleGrowsWithASlowingSpinThenPulses) {
    StartBossCircle();
    auto first = Red(Frame());
    ASSERT_EQ(first.size(), 1u);
    ExpectAt(first[0], 200, 100);
    EXPECT_NEAR(first[0].args[2], 2 * 0.0114, 1e-12);
    EXPECT_NEAR(first[0].args[3], -16 * Pi / 180, 1e-12);
    EXPECT_EQ(first[0].blendMode, 2);
    EXPECT_EQ(first[0].blendParam, 255);
    EXPECT_EQ(first[0].transparent, 1);

    // Second frame: the spin has been multiplied by 1 and then by 0.998.
    auto second = Red(Frame());
    EXPECT_NEAR(second[0].args[3], (-16 - 16) * Pi / 180, 1e-12);
    auto third = Red(Frame());
    EXPECT_NEAR(third[0].args[3], (-32 - 16 * 0.998) * Pi / 180, 1e-12);

    // Frames 4 to 48, so the next call is the 49th.
    for (int i = 3; i < 48; ++i) Frame();
    auto growing = Red(Frame());  // the 49th frame
    EXPECT_EQ(BossState.BossCircleState, 1);
    EXPECT_NEAR(growing[0].args[2], 98 * 0.0114, 1e-12);

    auto full = Red(Frame());  // the 50th: full size, turning from here on
    EXPECT_EQ(BossState.BossCircleState, 2);
    EXPECT_EQ(BossState.BossCircleSize, 100);
    EXPECT_NEAR(full[0].args[2], 1.14, 1e-12);

    double angle = BossState.BossCircleAngle;
    auto turning = Red(Frame());
    // At full size the scale is 1 + sin(BossCircleAngle2 + 0.052) * 0.14, taking BossCircleAngle2
    // as HalfPi going into this frame, and the angle drops by 6 degrees a frame.
    EXPECT_NEAR(turning[0].args[2], 1 + std::sin(HalfPi + 0.052) * 0.14, 1e-12);
    EXPECT_NEAR(turning[0].args[3], (angle - 6) * Pi / 180, 1e-12);
    EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
    EXPECT_EQ(fakekit::CurrentBlendParam(), 255);
}

// 200 steps of 0.052 cover 10.4 radians, more than one full turn of the sine, so both extremes, 1
// - 0.14 and 1 + 0.14, are reached within the tolerance.
TEST_F(BossCircles, PulseSwingsBetween086And114) {
    BossState.BossCircleState = 2;
    BossState.BossCircleSize = 100;
    BossState.BossCircleAngle2 = HalfPi;
    double lowest = 2, highest = 0;
    for (int i = 0; i < 200; ++i) {
        double scale = Red(Frame())[0].args[2];
        lowest = std::min(lowest, scale);
        highest = std::max(highest, scale);
    }
    EXPECT_NEAR(lowest, 0.86, 1e-3);
    EXPECT_NEAR(highest, 1.14, 1e-3);
}

// PatternArgInt[2] to [4] name the figure slots. Slot n sits at (10n, 20n), so slot 5 is drawn at
// 50, 100.
TEST_F(BossCircles, MultiCirclesOnTheFiguresNamedInTheSharedArguments) {
    BossState.BossCircleMulti = 1;
    for (int slot : {5, 6, 7}) {
        Enemies[slot].State = 1;
        Enemies[slot].X = slot * 10;
        Enemies[slot].Y = slot * 20;
    }
    Enemies[7].State = 0;  // already gone
    PatternArgInt[2] = 5;
    PatternArgInt[3] = 6;
    PatternArgInt[4] = 7;

    // Growing: at all three, gone or not.
    StartBossCircle();
    // Set again after StartBossCircle, so this frame runs with multi circles whatever the start
    // did to the flag.
    BossState.BossCircleMulti = 1;
    auto growing = Red(Frame());
    ASSERT_EQ(growing.size(), 3u);
    ExpectAt(growing[0], 50, 100);
    ExpectAt(growing[1], 60, 120);
    ExpectAt(growing[2], 70, 140);
    EXPECT_NEAR(growing[2].args[2], 2 * 0.0114, 1e-12);

    // Turning: only at those still live.
    BossState.BossCircleState = 2;
    BossState.BossCircleAngle2 = 0;
    auto turning = Red(Frame());
    ASSERT_EQ(turning.size(), 2u);
    ExpectAt(turning[0], 50, 100);
    ExpectAt(turning[1], 60, 120);
    EXPECT_NEAR(turning[0].args[2], 1 + std::sin(0.052) * 0.14, 1e-12);
}

TEST_F(BossCircles, FigureSlotsOutsideThePoolAreSkipped) {
    BossState.BossCircleMulti = 1;
    BossState.BossCircleState = 1;
    Enemies[5].State = 1;
    // -1 and EnemyPoolSize lie outside the pool and are passed over without drawing, which leaves
    // the one circle at slot 5.
    PatternArgInt[2] = -1;
    PatternArgInt[3] = EnemyPoolSize;
    PatternArgInt[4] = 5;
    EXPECT_EQ(Red(Frame()).size(), 1u);
}

// State 4 draws at PatternArgReal[0] and [1] instead of at the boss. An angle of 30 less 6 gives
// 24 degrees, and the pulse uses 1.0 + 0.052.
TEST_F(BossCircles, HeldCircleTurnsAtTheSharedPoint) {
    BossState.BossCircleState = 4;
    BossState.BossCircleSize = 100;
    BossState.BossCircleAngle = 30;
    BossState.BossCircleAngle2 = 1.0;
    PatternArgReal[0] = 150.5;
    PatternArgReal[1] = 80.25;
    auto held = Red(Frame());
    ASSERT_EQ(held.size(), 1u);
    ExpectAt(held[0], 150.5, 80.25);
    EXPECT_NEAR(held[0].args[2], 1 + std::sin(1.052) * 0.14, 1e-12);
    EXPECT_NEAR(held[0].args[3], 24 * Pi / 180, 1e-12);
}

// State 3 takes 2.5 off the size per frame, from 100 to 97.5, while still turning 6 degrees and
// still drawing at the boss.
TEST_F(BossCircles, LeavingCircleShrinksTowardZero) {
    BossState.BossCircleState = 3;
    BossState.BossCircleSize = 100;
    BossState.BossCircleAngle = 0;
    auto shrinking = Red(Frame());
    EXPECT_DOUBLE_EQ(BossState.BossCircleSize, 97.5);
    EXPECT_NEAR(shrinking[0].args[2], 97.5 * 0.0114, 1e-12);
    EXPECT_NEAR(shrinking[0].args[3], -6 * Pi / 180, 1e-12);
    ExpectAt(shrinking[0], 200, 100);
}

TEST_F(BossCircles, SpellCircleEasesOntoTheBossThenShrinksOverTheCard) {
    BossState.SpellCircleState = 1;
    BossState.SpellCircleSize = 0;
    BossState.SpellCircleX = 0;
    BossState.SpellCircleY = 0;
    // 0.84 spread over 600 frames, so a ten-second card at 60 frames a second ends at 1 - 0.84 =
    // 0.16.
    BossState.SpellCircleShrink = 0.84 / (10 * 60);
    StageFrame = 40;
    auto first = Blue(Frame());
    // Drawn twice, additive, turning with StageFrame.
    ASSERT_EQ(first.size(), 2u);
    // The position eases a twentieth of the way from 0, 0 toward the boss at 200, 100. The size
    // moves a 24th of the way from 0 toward 1.01.
    ExpectAt(first[0], 10, 5);
    ExpectAt(first[1], 10, 5);
    EXPECT_DOUBLE_EQ(first[0].args[2], 1.01 / 24);
    EXPECT_EQ(first[0].args[3], 20);
    EXPECT_EQ(first[0].blendMode, 2);
    EXPECT_EQ(first[0].blendParam, 255);

    // Size 1.01 x (1 - (23/24)^n): below 1 after 108 frames, 1 or more after 109.
    for (int n = 2; n <= 108; ++n) Frame();
    EXPECT_EQ(BossState.SpellCircleState, 1);
    EXPECT_NEAR(BossState.SpellCircleSize, 1.01 * (1 - std::pow(23.0 / 24, 108)), 1e-9);
    Frame();
    EXPECT_EQ(BossState.SpellCircleState, 2);
    // Size 1.01 * (1 - (23/24)^109) passes 1, so it is held at exactly 1.0 and state 2 starts the
    // shrink.
    EXPECT_EQ(BossState.SpellCircleSize, 1.0);

    // A ten-second card takes it from 1 to 0.16 while it keeps following the boss.
    Enemies[BossSlotForTest].X = 100;
    for (int n = 0; n < 600; ++n) Frame();
    EXPECT_NEAR(BossState.SpellCircleSize, 0.16, 1e-9);
    // With the boss moved to X 100, the circle keeps easing after it and closes the 100 gap to
    // within 1e-6 by the end of the card.
    EXPECT_NEAR(BossState.SpellCircleX, 100, 1e-6);
}

TEST_F(BossCircles, CirclesStandStillWhilePausedButAreStillDrawn) {
    StartBossCircle();
    BossState.SpellCircleState = 1;
    Frame();
    double size = BossState.BossCircleSize, spell = BossState.SpellCircleSize;
    // PlayState 1 stops growth and shrink, but both circles are still drawn, the blue one twice.
    PlayState = 1;
    auto paused = Frame();
    EXPECT_EQ(BossState.BossCircleSize, size);
    EXPECT_EQ(BossState.SpellCircleSize, spell);
    EXPECT_EQ(Red(paused).size(), 1u);
    EXPECT_EQ(Blue(paused).size(), 2u);
}

TEST_F(BossCircles, NoBossNoCircleAtIt) {
    StartBossCircle();
    // -1 names no boss slot, so no red circle is drawn.
    BossState.BossSlot = -1;
    BossState.SpellCircleState = 1;
    BossState.SpellCircleX = 7;
    auto draws = Frame();
    EXPECT_TRUE(Red(draws).empty());
    // The spell circle stays where it was, and still grows.
    EXPECT_EQ(BossState.SpellCircleX, 7);
    EXPECT_GT(BossState.SpellCircleSize, 0);
}

}  // namespace
