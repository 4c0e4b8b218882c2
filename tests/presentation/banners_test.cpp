// The stage-clear banner and the music-title banner: their countdowns and motion.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/assets.h"
#include "core/player.h"
#include "core/sound.h"
#include "platform/kit.h"
#include "presentation/draw_fixture.h"
#include "presentation/play_drawers.h"

namespace {

using drawtest::Draw;
using drawtest::TextDraw;

// Width of one character in the fake kit. Centred texts start at 224 minus half their width, with
// integer division, so "Stage Clear" (11 characters) starts at 224 - 11 * W / 2.
constexpr int W = fakekit::FakeCharWidth;

class Banners : public drawtest::DrawTest {};

TEST_F(Banners, TheClearBannerFadesInHoldsAndFadesOut) {
    Player.ClearBannerTimer = 180;
    Player.ClearBonus = 6000000;
    // DrawBanners counts the timer down before it draws, so the first call shows timer 179. Fading
    // in, 179 gives mode 1 with (180 - 179) * 10 = 10, and 155 gives 250. Fading out, 25 gives 250
    // and 0 gives 0.
    for (int timer = 179; timer >= 0; timer--) {
        // Set before every frame so that the hold phase can be seen keeping whatever pair was in
        // force.
        SetBlendMode(4, 33);
        fakekit::ClearDraws();
        DrawBanners();
        ASSERT_EQ(Player.ClearBannerTimer, timer);
        Draw title = TextDraw("CLEAR BONUS");
        int mode = 4, param = 33;  // between 26 and 154 the pair in force stays
        if (timer >= 155) mode = 1, param = (180 - timer) * 10;
        if (timer <= 25) mode = 1, param = timer * 10;
        EXPECT_EQ(title.blendMode, mode) << timer;
        EXPECT_EQ(title.blendParam, std::min(param, 255)) << timer;
        // Each frame puts the blend mode back to 0 when it is done.
        EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
    }
    // Once the timer is 0, a further call neither draws nor takes it below 0.
    fakekit::ClearDraws();
    DrawBanners();
    EXPECT_EQ(Player.ClearBannerTimer, 0);
    EXPECT_TRUE(fakekit::Draws().empty());
}

TEST_F(Banners, TheClearBannerTexts) {
    Player.ClearBannerTimer = 100;
    Player.ClearBonus = 6000000;
    DrawBanners();
    auto texts = fakekit::DrawsOf("DrawStringWithFont");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "Stage Clear");
    // The dark red shadow sits one pixel right of and below the bright line at 224, 112.
    EXPECT_EQ(texts[0].args, (std::vector<double>{225 - 11 * W / 2, 113}));
    EXPECT_EQ(texts[0].colour, ColorFromRgb(48, 0, 0));
    EXPECT_EQ(texts[0].image, FontHandles[1]);
    EXPECT_EQ(texts[1].args, (std::vector<double>{224 - 11 * W / 2, 112}));
    EXPECT_EQ(texts[1].colour, ColorFromRgb(207, 0, 0));
    EXPECT_EQ(texts[2].text, "CLEAR BONUS");
    EXPECT_EQ(texts[2].args, (std::vector<double>{224 - 11 * W / 2, 166}));
    EXPECT_EQ(texts[2].colour, ColorFromRgb(175, 175, 175));
    EXPECT_EQ(texts[2].image, FontHandles[6]);
    EXPECT_EQ(texts[3].text, "6000000");
    EXPECT_EQ(texts[3].args, (std::vector<double>{224 - 7 * W / 2, 191}));
}

// The title waits 60 frames in place, slides in for 260, holds for 39 and slides out over its last
// 61, one timer step per call: 420 - 60 - 260 - 39 - 61 = 0.
TEST_F(Banners, TheMusicTitleWaitsSlidesInHoldsAndSlidesOut) {
    BgmBanner.Timer = 420;
    BgmBanner.X = 800;
    for (int i = 0; i < 60; i++) DrawBanners();
    EXPECT_EQ(BgmBanner.Timer, 360);
    EXPECT_EQ(BgmBanner.X, 800);
    // In: 260 steps of a twentieth of the way to 380.
    for (int i = 0; i < 260; i++) DrawBanners();
    EXPECT_EQ(BgmBanner.Timer, 100);
    // Each step keeps 19/20 of what is left of the 420 between 800 and 380.
    EXPECT_NEAR(BgmBanner.X, 380 + 420 * std::pow(19.0 / 20.0, 260), 1e-9);
    double held = BgmBanner.X;
    for (int i = 0; i < 39; i++) DrawBanners();
    EXPECT_EQ(BgmBanner.Timer, 61);
    EXPECT_EQ(BgmBanner.X, held);
    // Out: 61 steps of a thirtieth of the way to 800.
    for (int i = 0; i < 61; i++) DrawBanners();
    EXPECT_EQ(BgmBanner.Timer, 0);
    EXPECT_NEAR(BgmBanner.X, 800 - (800 - held) * std::pow(29.0 / 30.0, 61), 1e-9);
    double last = BgmBanner.X;
    DrawBanners();
    EXPECT_EQ(BgmBanner.X, last);
    EXPECT_EQ(BgmBanner.Timer, 0);
}

}  // namespace
