// The menu backdrop: the random set-up of the title decorations from the kit's generator,
// the bubbles' rebirth, the light shafts, the title pictures' drop, and the captions.
#include <gtest/gtest.h>

#include <cmath>

#include "core/frame.h"
#include "core/game_state.h"
#include "core/random.h"
#include "frontend/menus.h"
#include "menu_fixture.h"

namespace {

using namespace menutest;

using MenuBackdropTest = MenuTest;

// Checks the menu backdrop against the fake kit, which records every draw, sound call, blend and
// tint state, and hands out queued random numbers. InitTitleBackground lays out the light shafts,
// bubbles and falling title pictures from the kit's generator alone and starts the title music.
// UpdateBubbles, DrawLightShafts and DrawTitleDecorations then move and draw those pieces once per
// pass. Each caption helper draws its text under a blend mode and puts the mode back to 0 when
// done. The last test runs a whole menu pass to see that the captions come last.
TEST_F(MenuBackdropTest, TitleBackgroundDrawsFromTheKitGenerator) {
    // Draws are taken in a fixed order: eight shaft coordinates, twelve tint channels, four per
    // bubble, then two per picture. A different order in InitTitleBackground shifts every expected
    // value below.
    std::vector<int> values = {10, 20, 30, 40, 50, 60, 70, 80,         // shaft positions
                               1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};  // shaft tints
    values.insert(values.end(), {20, 740, 580, 20});                     // bubble 0
    // Bubbles after the first get all-zero draws, so they show the low end of each range.
    for (int i = 1; i < MenuBubbleCount; i++) values.insert(values.end(), {0, 0, 0, 0});
    // For each picture the first draw sets the fall speed and the second sets the phase.
    values.insert(values.end(), {30, 314, 0, 99, 5, 100, 10, 299, 1, 0});  // pictures
    fakekit::QueueRandomUpTo(values);
    // Set to 17 so the check below can see any use of the play table's generator.
    RandomIndex = 17;

    InitTitleBackground();

    // The call count pins the number of draws: 20 for the shafts, 4 per bubble and 10 for the
    // pictures.
    EXPECT_EQ(fakekit::RandomUpToCalls(), 8 + 12 + 4 * MenuBubbleCount + 10);
    EXPECT_EQ(RandomIndex, 17);  // the play table is never touched

    // The first four shafts each take an X and a Y draw; the fifth is placed at (320, 240) without
    // one.
    const double shaftXY[5][2] = {{-90, -120}, {-70, 540}, {790, -160}, {810, 500}, {320, 240}};
    // The blue channel comes out 32 above its draw (3 gives 35, 6 gives 38); the fifth shaft's
    // tint (0, 0, 96) takes no draw.
    const int tints[5][3] = {{1, 2, 35}, {4, 5, 38}, {7, 8, 41}, {10, 11, 44}, {0, 0, 96}};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(LightShafts[i].X, shaftXY[i][0]) << i;
        EXPECT_EQ(LightShafts[i].Y, shaftXY[i][1]) << i;
        EXPECT_EQ(LightShafts[i].TintRed, tints[i][0]);
        EXPECT_EQ(LightShafts[i].TintGreen, tints[i][1]);
        EXPECT_EQ(LightShafts[i].TintBlue, tints[i][2]);
    }

    // Bubble 0's draws 20, 740, 580, 20 give scale 0.8, position (690, 530) and Vx 0.5. Zeros give
    // 0.3, (-50, -50) and -0.5, so each draw is added to the low end of its range.
    EXPECT_DOUBLE_EQ(MenuBubbles[0].Scale, 0.8);
    EXPECT_EQ(MenuBubbles[0].X, 690);
    EXPECT_EQ(MenuBubbles[0].Y, 530);
    EXPECT_DOUBLE_EQ(MenuBubbles[0].Vx, 0.5);
    // Rise speed grows with the square of the scale: 0.8 gives -3.84 - 0.2 = -4.04.
    EXPECT_DOUBLE_EQ(MenuBubbles[0].Vy, -(0.8 * 0.8 * 6) - 0.2);
    EXPECT_DOUBLE_EQ(MenuBubbles[1].Scale, 0.3);
    EXPECT_EQ(MenuBubbles[1].X, -50);
    EXPECT_EQ(MenuBubbles[1].Y, -50);
    EXPECT_DOUBLE_EQ(MenuBubbles[1].Vx, -0.5);
    EXPECT_DOUBLE_EQ(MenuBubbles[1].Vy, -(0.3 * 0.3 * 6) - 0.2);

    // Speed is 20 plus a tenth of the first draw (30 gives 23, 1 gives 20.1). Phase is the second
    // draw divided by 100 and cut to a whole number (314 gives 3, 99 gives 0, 299 gives 2).
    const double vy[5] = {23, 20, 20.5, 21, 20.1};
    const double phase[5] = {3, 0, 1, 2, 0};
    for (int i = 0; i < 5; i++) {
        const TitleDecoration& d = TitleDecorations[i];
        // Pictures start in a row 100 pixels apart, all above the screen at -70.
        EXPECT_EQ(d.X, 120 + 100 * i);
        EXPECT_EQ(d.Y, -70);
        EXPECT_DOUBLE_EQ(d.Vy, vy[i]) << i;
        EXPECT_EQ(d.Accel, -0.8);
        EXPECT_EQ(d.Phase, phase[i]) << i;
        EXPECT_EQ(d.Spin, 0.03);
    }

    // Set-up also starts the title music, track 0; the last sound call is its Play with b = 1.
    EXPECT_EQ(CurrentBgm, 0);
    ASSERT_FALSE(fakekit::SoundCalls().empty());
    const fakekit::SoundCall& play = fakekit::SoundCalls().back();
    EXPECT_EQ(play.op, "Play");
    EXPECT_EQ(play.b, 1);  // from the top
}

TEST_F(MenuBackdropTest, BubbleIsBornAgainOnlyAboveMinusFifty) {
    for (MenuBubble& b : MenuBubbles) b = MenuBubble{100, 100, 0, 0, 1};
    // Y -49 plus Vy -1 lands on -50 exactly, which is not below -50, so this bubble just moves on.
    MenuBubbles[0] = MenuBubble{10, -49, 2, -1, 0.5};    // reaches -50 exactly
    // Y -49 plus Vy -1.5 gives -50.5, which crosses the line, so this bubble alone takes the three
    // queued draws.
    MenuBubbles[1] = MenuBubble{10, -49, 2, -1.5, 0.5};  // reaches -50.5
    fakekit::QueueRandomUpTo({10, 100, 50});
    UpdateBubbles();

    EXPECT_EQ(MenuBubbles[0].Y, -50);
    EXPECT_EQ(MenuBubbles[0].X, 12);
    // Vx decays by 2 per cent each pass: 2 × 0.98 = 1.96.
    EXPECT_DOUBLE_EQ(MenuBubbles[0].Vx, 1.96);
    EXPECT_EQ(MenuBubbles[0].Scale, 0.5);

    // The reborn bubble keeps its overshoot: -50.5 + 580 = 529.5.
    EXPECT_EQ(MenuBubbles[1].Y, 529.5);
    // The new scale is 0.3 + 10 / 40 = 0.55 from the first draw, and Vy is recomputed from it.
    EXPECT_DOUBLE_EQ(MenuBubbles[1].Scale, 0.55);
    EXPECT_EQ(MenuBubbles[1].X, 50);
    EXPECT_DOUBLE_EQ(MenuBubbles[1].Vx, -2.5);
    EXPECT_DOUBLE_EQ(MenuBubbles[1].Vy, -(0.55 * 0.55 * 6) - 0.2);
    // Only the reborn bubble draws random numbers.
    EXPECT_EQ(fakekit::RandomUpToCalls(), 3);

    std::vector<fakekit::Draw> draws = fakekit::DrawsOf("DrawImageRotatedF");
    // Every bubble is drawn once, whether it moved or was reborn.
    ASSERT_EQ(draws.size(), static_cast<size_t>(MenuBubbleCount));
    // The args are x, y, scale and angle. The bubble picture is the third title slot, drawn
    // additively at 160.
    EXPECT_EQ(draws[1].args, (std::vector<double>{50, 529.5, 0.55, 0}));
    EXPECT_EQ(draws[1].image, BackgroundImages[2]);
    EXPECT_EQ(draws[1].blendMode, 2);
    EXPECT_EQ(draws[1].blendParam, 160);
    EXPECT_EQ(draws[1].transparent, 0);
    // The blend state goes back to mode 0 at 255 after the bubbles, so later draws are unaffected.
    EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
    EXPECT_EQ(fakekit::CurrentBlendParam(), 255);
}

TEST_F(MenuBackdropTest, LightShaftsGlowOverTheBackdrop) {
    // Shaft i sits at (10i, 20i) with tint (i, 2i, 3i), so each draw can be matched to its shaft.
    for (int i = 0; i < 5; i++) LightShafts[i] = LightShaft{10.0 * i, 20.0 * i, i, 2 * i, 3 * i};
    DrawLightShafts();
    std::vector<fakekit::Draw> backdrop = fakekit::DrawsOf("DrawImage");
    // The backdrop picture is drawn once, plainly, at the origin, before the shafts.
    ASSERT_EQ(backdrop.size(), 1u);
    EXPECT_EQ(backdrop[0].image, BackgroundImages[0]);
    EXPECT_EQ(backdrop[0].args, (std::vector<double>{0, 0}));
    std::vector<fakekit::Draw> shafts = fakekit::DrawsOf("DrawImageRotatedF");
    ASSERT_EQ(shafts.size(), 5u);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(shafts[i].image, BackgroundImages[1]);
        // Each shaft is the second title picture scaled by 8 with no rotation, added at 96 with
        // its own tint.
        EXPECT_EQ(shafts[i].args, (std::vector<double>{10.0 * i, 20.0 * i, 8.0, 0}));
        EXPECT_EQ(shafts[i].blendMode, 2);
        EXPECT_EQ(shafts[i].blendParam, 96);
        EXPECT_EQ(shafts[i].tint[0], i);
        EXPECT_EQ(shafts[i].tint[1], 2 * i);
        EXPECT_EQ(shafts[i].tint[2], 3 * i);
    }
    int tint[3];
    fakekit::CurrentTint(tint);
    // After the shafts the tint is left at 254 on every channel, not at any shaft's values.
    EXPECT_EQ(tint[0], 254);
    EXPECT_EQ(tint[1], 254);
    EXPECT_EQ(tint[2], 254);
    EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
}

// A picture dropped with start speed v falls while its speed stays above 0, i.e. for
// n = ceil(v / 0.8) passes, to y -70 + n v - 0.8 n (n - 1) / 2; then it climbs back and comes
// to rest.
struct Drop {
    // Initial downward speed; Accel is -0.8 per pass.
    double startSpeed;
    // n = ceil(v / 0.8): 25 for 20, and 29 for 23 (28.75 rounded up).
    int fallPasses;
    // For 20: -70 + 25·20 - 0.8·25·24/2 = 190. For 23: -70 + 667 - 324.8 = 272.2.
    double lowestY;
    // Y after 600 passes, checked to within 1.
    double restY;
};

TEST_F(MenuBackdropTest, TitlePicturesDropThenComeToRest) {
    for (const Drop& drop : {Drop{20, 25, 190, 107}, Drop{23, 29, 272.2, 188}}) {
        // All five pictures start alike, so picture 0 stands for each of them.
        for (int i = 0; i < 5; i++) TitleDecorations[i] = TitleDecoration{120.0 + 100 * i, -70, drop.startSpeed, -0.8, 0, 0.03};
        double lowest = -70;
        int lowestPass = 0;
        // 600 passes give the climb back enough time to settle near restY.
        for (int pass = 1; pass <= 600; pass++) {
            DrawTitleDecorations();
            if (TitleDecorations[0].Y > lowest) {
                lowest = TitleDecorations[0].Y;
                lowestPass = pass;
            }
        }
        EXPECT_NEAR(lowest, drop.lowestY, 1e-9);
        // At speed 20 the speed is exactly 0 after the fall, so one more pass stays there.
        EXPECT_GE(lowestPass, drop.fallPasses);
        EXPECT_LE(lowestPass, drop.fallPasses + 1);
        EXPECT_NEAR(TitleDecorations[0].Y, drop.restY, 1.0) << drop.startSpeed;
        EXPECT_LT(TitleDecorations[0].Vy, 0);  // still moving, never frozen
    }
    fakekit::ClearDraws();
    // Phase gains Spin 0.03 before the draw, so it reaches 1.0 and the angle is sin(1.0) / 8.
    TitleDecorations[2].Phase = 1.0 - 0.03;
    DrawTitleDecorations();
    std::vector<fakekit::Draw> draws = fakekit::DrawsOf("DrawImageRotatedF");
    ASSERT_EQ(draws.size(), 5u);
    EXPECT_EQ(draws[2].image, TitleMenuImages[2]);
    EXPECT_DOUBLE_EQ(draws[2].args[3], std::sin(1.0) / 8);
    // Pictures are drawn additively at full strength.
    EXPECT_EQ(draws[2].blendMode, 2);
    EXPECT_EQ(draws[2].blendParam, 255);
}

TEST_F(MenuBackdropTest, MenuCaptionGlowsAdditively) {
    DrawMenuCaption("ヒント", "Title");
    std::vector<fakekit::Draw> texts = fakekit::DrawsOf("DrawStringWithFont");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "ヒント");
    // The first argument is the small line at (20, 30) in green with font 2. The title follows at
    // (10, 10) in dark red with font 1.
    EXPECT_EQ(texts[0].args, (std::vector<double>{20, 30}));
    EXPECT_EQ(texts[0].colour, ColorFromRgb(0, 255, 0));
    EXPECT_EQ(texts[0].image, FontHandles[2]);
    EXPECT_EQ(texts[1].text, "Title");
    EXPECT_EQ(texts[1].args, (std::vector<double>{10, 10}));
    EXPECT_EQ(texts[1].colour, ColorFromRgb(96, 0, 0));
    EXPECT_EQ(texts[1].image, FontHandles[1]);
    for (const auto& d : texts) {
        EXPECT_EQ(d.blendMode, 2);
        EXPECT_EQ(d.blendParam, 255);
        EXPECT_EQ(d.edgeColour, 0u);
    }
    // The helper puts the blend mode back to 0 before returning.
    EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
}

TEST_F(MenuBackdropTest, CornerCaptionsAreFaintText) {
    DrawTitleCaption(534, 2);
    DrawWebAddressCaption(2, 463);
    std::vector<fakekit::Draw> texts = fakekit::DrawsOf("DrawFormattedString");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "朧谷二次創作");
    EXPECT_EQ(texts[0].args, (std::vector<double>{534, 2}));
    const std::string path = "/ob_sorimbado/top.html";
    // Only the ending of the second caption is checked, after making sure the text is longer than
    // that ending.
    ASSERT_GT(texts[1].text.size(), path.size());
    EXPECT_EQ(texts[1].text.substr(texts[1].text.size() - path.size()), path);
    EXPECT_EQ(texts[1].args, (std::vector<double>{2, 463}));
    for (const auto& d : texts) {
        EXPECT_EQ(d.colour, ColorFromRgb(255, 255, 255));
        // Blend mode 1 at 128 draws the corner captions faint.
        EXPECT_EQ(d.blendMode, 1);
        EXPECT_EQ(d.blendParam, 128);
    }
    EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
    EXPECT_EQ(fakekit::CurrentBlendParam(), 255);
}

TEST_F(MenuBackdropTest, MenuPassEndsWithCaptionFrameRateAndItsOwnWait) {
    EnterRankSelect();
    Pass();
    std::vector<fakekit::Draw> draws = fakekit::Draws();
    // The screen's caption, then the web address at the bottom, then the corner caption.
    std::vector<std::string> tail;
    for (const auto& d : draws)
        if (d.op == "DrawStringWithFont" || d.op == "DrawFormattedString") tail.push_back(d.text);
    // At least the screen's two caption lines and the two corner captions must be drawn.
    ASSERT_GE(tail.size(), 4u);
    EXPECT_EQ(tail[tail.size() - 4], "どこで泳ぐ？");
    EXPECT_EQ(tail[tail.size() - 3], "Rank Select");
    // The corner caption is the very last draw of the pass.
    EXPECT_EQ(draws.back().text, "朧谷二次創作");
    EXPECT_EQ(FrameSlot, 2);  // the screen's wait and the main loop's
}

}  // namespace
