/*
 * Checks the bomb drawers against a recording fake of the drawing kit. RunBomb starts a run from a
 * two-digit code, loads the bomb pictures and the name font, and plays a bomb frame followed by
 * idle frames. It then sets the blend pair and tint that the play screen leaves and clears the
 * record, so each test sees only what DrawBomb or DrawBombName draws. Most expected values are
 * read back from the BombParts and Player state the run produced. ExpectReset then checks that the
 * drawer put the blend pair and tint back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/assets.h"
#include "core/effects.h"
#include "core/player_play.h"
#include "platform/kit.h"
#include "presentation/play_drawers.h"

namespace {

using namespace playtest;

class BombDraw : public testing::Test {
protected:
    // A bomb of the code fifty frames in, with fresh picture and font handles.
    void RunBomb(int code, int frames = 50) {
        // The tens and units digits are passed separately, so code 21 becomes StartRun(2, 1); the
        // tested codes span 0 to 2 in each digit.
        StartRun(code / 10, code % 10);
        for (int i = 0; i < 9; ++i) BombImages[i] = LoadImageFile("dat/img/shot/bomb.png", 0);
        FontHandles[11] = CreateFontToHandle("gothic", 16, 0, 2, -1, -1, 0, -1);
        // One frame with the bomb input starts the bomb and frames - 1 empty frames follow, so the
        // default leaves it 50 frames in, while frames = 1 runs only the starting frame.
        Frame({Bomb});
        for (int i = 1; i < frames; ++i) Frame({});
        // What the play screen leaves in force before the bomb is drawn.
        SetBlendMode(0, 255);
        // An off-white 254 makes ExpectReset fail for a drawer that leaves any other tint,
        // including plain 255.
        SetDrawTint(254, 254, 254);
        // Clearing last drops the draws made by the loads and frames above.
        fakekit::ClearDraws();
    }
    static void ExpectReset() {
        EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
        EXPECT_EQ(fakekit::CurrentBlendParam(), 255);
        int tint[3];
        fakekit::CurrentTint(tint);
        EXPECT_EQ(tint[0], 254);
        EXPECT_EQ(tint[1], 254);
        EXPECT_EQ(tint[2], 254);
    }
};

TEST_F(BombDraw, EveryBombDrawsAdditivelyAndRestoresBlendAndTint) {
    for (int code : {0, 1, 2, 10, 11, 12, 20, 21, 22}) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        RunBomb(code);
        DrawBomb();
        ASSERT_FALSE(fakekit::Draws().empty());
        for (const fakekit::Draw& d : fakekit::Draws()) EXPECT_EQ(d.blendMode, 2);
        ExpectReset();
    }
}

TEST_F(BombDraw, NothingWhileNoBombRuns) {
    RunBomb(0);
    Player.BombFrames = 0;
    DrawBomb();
    DrawBombName();
    EXPECT_TRUE(fakekit::Draws().empty());
}

TEST_F(BombDraw, SpinningSquareAtItsAlphaSizeAndTurn) {
    RunBomb(0);
    const BombPart& p = BombParts[0];
    DrawBomb();
    auto draws = fakekit::DrawsOf("DrawImageRotatedF");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].image, BombImages[0]);
    // Alpha, scale and angle come straight from the part's RealArg[4], [0] and [5], the alpha
    // truncated to an int.
    EXPECT_EQ(draws[0].blendParam, static_cast<int>(p.RealArg[4]));
    EXPECT_FLOAT_EQ(draws[0].args[0], static_cast<float>(p.X) + 32);
    EXPECT_DOUBLE_EQ(draws[0].args[2], p.RealArg[0]);
    EXPECT_DOUBLE_EQ(draws[0].args[3], p.RealArg[5]);
    EXPECT_EQ(draws[0].transparent, 1);
    EXPECT_EQ(draws[0].turn, 0);
}

TEST_F(BombDraw, TwinOrbsGlowThenShine) {
    RunBomb(10);
    DrawBomb();
    auto draws = fakekit::DrawsOf("DrawImageRotatedF");
    ASSERT_EQ(draws.size(), 4u);
    double alpha = BombParts[0].RealArg[2];
    for (int k = 0; k < 2; ++k) {
        // Each orb is drawn twice: a glow at 1.4 times its scale and 0.3 of part 0's alpha, then
        // the orb at 0.6, turning back 0.1 radian per bomb frame. With an alpha of 200 these are
        // 60 and 120.
        EXPECT_EQ(draws[2 * k].blendParam, static_cast<int>(alpha * 0.3));
        EXPECT_DOUBLE_EQ(draws[2 * k].args[2], BombParts[k].RealArg[0] * 1.4);
        EXPECT_EQ(draws[2 * k + 1].blendParam, static_cast<int>(alpha * 0.6));
        EXPECT_DOUBLE_EQ(draws[2 * k + 1].args[2], BombParts[k].RealArg[0]);
        EXPECT_DOUBLE_EQ(draws[2 * k + 1].args[3], -Player.BombFrames * 0.1);
    }
}

TEST_F(BombDraw, LeavesAreTintedGreenEachByItsOwnShade) {
    RunBomb(20);
    DrawBomb();
    auto draws = fakekit::DrawsOf("DrawImageRotatedF");
    int live = 0;
    for (const BombPart& p : BombParts) {
        // Only parts with State 1 draw, one picture each in array order, so the live count indexes
        // the draws.
        if (p.State != 1) continue;
        ASSERT_LT(live, static_cast<int>(draws.size()));
        EXPECT_EQ(draws[live].tint[0], 32);
        EXPECT_EQ(draws[live].tint[1], static_cast<int>(p.RealArg[3]));
        EXPECT_EQ(draws[live].tint[2], 32);
        EXPECT_DOUBLE_EQ(draws[live].args[2], 1.0);
        ++live;
    }
    EXPECT_EQ(static_cast<int>(draws.size()), live);
    EXPECT_GT(live, 0);
}

TEST_F(BombDraw, BubblesAreFilledCirclesInScreenPlaces) {
    RunBomb(21);
    DrawBomb();
    auto draws = fakekit::DrawsOf("DrawCircleShape");
    ASSERT_FALSE(draws.empty());
    size_t i = 0;
    for (const BombPart& p : BombParts) {
        if (p.State != 1) continue;
        ASSERT_LT(i, draws.size());
        EXPECT_EQ(draws[i].args[0], static_cast<int>(p.X) + 32);
        EXPECT_EQ(draws[i].args[1], static_cast<int>(p.Y) + 16);
        EXPECT_EQ(draws[i].args[2], 90);
        EXPECT_EQ(draws[i].colour, ColorFromRgb(48, 221, 96));
        EXPECT_EQ(draws[i].fill, 1);
        ++i;
    }
    EXPECT_EQ(i, draws.size());
}

TEST_F(BombDraw, LightGridFadesInAndOut) {
    // From frame 300 the alpha climbs 10 a frame (290 gives 100, 277 gives 230) and is held at 255
    // from 276 down to 25. Below that it is ten times the frames left, so 24 gives 240 and 1 gives
    // 10.
    const struct {
        int frames, alpha;
    } cases[] = {{300, 0}, {290, 100}, {277, 230}, {276, 255}, {25, 255}, {24, 240}, {1, 10}};
    for (const auto& c : cases) {
        RunBomb(12, 1);
        Player.BombFrames = c.frames;
        DrawBomb();
        auto boxes = fakekit::DrawsOf("DrawRectShape");
        ASSERT_EQ(boxes.size(), 14u);
        EXPECT_EQ(boxes[0].blendParam, c.alpha) << c.frames;
    }
}

TEST_F(BombDraw, LightGridColumnsAndRowsAboutThePlayersCell) {
    RunBomb(12, 1);
    // Part 0's Timer picks the lit column and its Counter the lit row; each box dims by 64 per
    // cell away from them, down to zero.
    BombParts[0].Timer = 3;
    BombParts[0].Counter = 5;
    Player.BombFrames = 100;  // neither flash
    DrawBomb();
    auto boxes = fakekit::DrawsOf("DrawRectShape");
    ASSERT_EQ(boxes.size(), 14u);
    for (int k = 0; k < 7; ++k) {
        const auto& column = boxes[2 * k];
        const auto& row = boxes[2 * k + 1];
        EXPECT_EQ(column.args, (std::vector<double>{64.0 * k, 16, 64.0 * k + 64, 464}));
        EXPECT_EQ(row.args, (std::vector<double>{32, 64.0 * k + 16, 416, 64.0 * k + 80}));
        // For k = 0 the column is three cells from 3, so v = 255 - 192 = 63 and the colour is (6,
        // 18, 63); the row is five cells from 5, so w is held at 0 and the row is black.
        double v = std::max(0, 255 - std::abs(3 - k) * 64);
        double w = std::max(0, 255 - std::abs(5 - k) * 64);
        EXPECT_EQ(column.colour, ColorFromRgb(int(v * 0.1), int(v * 0.3), int(v))) << k;
        EXPECT_EQ(row.colour, ColorFromRgb(int(w * 0.3), int(w * 0.1), int(w))) << k;
        EXPECT_EQ(column.fill, 1);
    }
}

TEST_F(BombDraw, LightGridFlashIsFullBrightnessAtMost) {
    RunBomb(12, 1);
    BombParts[0].Timer = 3;
    Player.BombFrames = 96;  // columns flash: x 1.5
    DrawBomb();
    auto boxes = fakekit::DrawsOf("DrawRectShape");
    ASSERT_EQ(boxes.size(), 14u);
    // The player's column: 255 x 1.5 is held at 255; one over: 191 x 1.5 = 286.5, too.
    EXPECT_EQ(boxes[6].colour, ColorFromRgb(38, 114, 255));
    EXPECT_EQ(boxes[4].colour, ColorFromRgb(28, 85, 255));
    // Two over: 127 x 1.5 = 190.5.
    EXPECT_EQ(boxes[2].colour, ColorFromRgb(19, 57, 190));
}

TEST_F(BombDraw, BurstTurnsWithThePlayersFrame) {
    RunBomb(22);
    DrawBomb();
    auto draws = fakekit::DrawsOf("DrawImageRotatedF");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_DOUBLE_EQ(draws[0].args[2], BombParts[0].RealArg[0]);
    EXPECT_DOUBLE_EQ(draws[0].args[3], Player.Frame * 0.1);
    EXPECT_EQ(draws[0].image, BombImages[8]);
}

TEST_F(BombDraw, TheNameIsALightTextWithAShadow) {
    RunBomb(0, 10);
    // A negative fraction checks truncation toward zero: -20.7 becomes -20, where flooring would
    // give -21.
    Player.BombNameX = -20.7;
    Player.BombNameY = 128.9;
    DrawBombName();
    auto texts = fakekit::DrawsOf("DrawStringWithFont");
    ASSERT_EQ(texts.size(), 2u);
    // The black shadow is drawn first, one pixel right and down, so the light text lies over it.
    EXPECT_EQ(texts[0].args, (std::vector<double>{-20 + 33, 128 + 17}));
    EXPECT_EQ(texts[0].colour, ColorFromRgb(0, 0, 0));
    EXPECT_EQ(texts[1].args, (std::vector<double>{-20 + 32, 128 + 16}));
    EXPECT_EQ(texts[1].colour, ColorFromRgb(240, 240, 240));
    for (const auto& t : texts) {
        EXPECT_EQ(t.image, FontHandles[11]);
        EXPECT_EQ(t.text, std::string(Player.BombName));
    }
    ExpectReset();
}

}  // namespace
