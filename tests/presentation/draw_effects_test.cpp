// The effects under and over the bullets and the zones' glow and outline.
#include <gtest/gtest.h>

#include <vector>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "presentation/draw_fixture.h"
#include "presentation/play_drawers.h"

namespace {

using drawtest::Draw;

class DrawEffectsTest : public drawtest::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        BackgroundImages[1] = LoadImageFile("glow.png", 0);
        BackgroundImages[2] = LoadImageFile("outline.png", 0);
        // Clearing after the loads leaves only the drawers' draws in the record.
        fakekit::ClearDraws();
    }
    void Put(int slot, int type, int age, double x = 100.7, double y = 50.2) {
        Effect& e = Effects[slot];
        e = Effect{};
        e.State = 1;
        e.Type = type;
        e.Age = age;
        e.X = x;
        e.Y = y;
        // Each effect draws in the colour held in Value.
        e.Value = static_cast<int>(ColorFromRgb(10, 20, 30));
    }
};

TEST_F(DrawEffectsTest, ExpandingEffectsUnderTheBullets) {
    // Types 0 to 2 are drawn under the bullets as filled mode-1 circles centred on (132, 66),
    // which is the truncated 100.7 and 50.2 plus 32 and 16. At age 5, type 0 has alpha 205 and
    // radius 15, and types 1 and 2 have alpha 215 with radii 70 and 60.
    const struct {
        int type, age, alpha, radius;
    } cases[] = {{0, 5, 205, 15}, {1, 5, 215, 70}, {2, 5, 215, 60}};
    for (const auto& c : cases) {
        Put(0, c.type, c.age);
        fakekit::ClearDraws();
        DrawEffects();
        auto circles = fakekit::DrawsOf("DrawCircleShape");
        ASSERT_EQ(circles.size(), 1u) << c.type;
        EXPECT_EQ(circles[0].args, (std::vector<double>{132, 66, double(c.radius)})) << c.type;
        EXPECT_EQ(circles[0].blendMode, 1);
        EXPECT_EQ(circles[0].blendParam, c.alpha) << c.type;
        EXPECT_EQ(circles[0].fill, 1);
        EXPECT_EQ(circles[0].colour, ColorFromRgb(10, 20, 30));
        // The overlay pass skips them.
        fakekit::ClearDraws();
        // Each effect belongs to one pass only, so the other pass must not draw it.
        DrawEffectsOver();
        EXPECT_TRUE(fakekit::DrawsOf("DrawCircleShape").empty());
    }
}

TEST_F(DrawEffectsTest, ConvergingAndOverlayEffectsOverTheBullets) {
    Enemies[7].X = 10;
    Enemies[7].Y = 20;
    BossState.BossSlot = 7;
    Player.X = 30;
    Player.Y = 40;
    Zones[0].X = 50;
    Zones[0].Y = 60;
    // Types 10 to 15 are drawn only over the bullets. Type 10 shrinks with age: radius 192 and
    // alpha 30 at age 10, but 0 and 120 at age 40. Types 12, 13 and 15 centre on the boss slot's
    // enemy, the player and zone 0 instead of their own place, and type 14 is additive.
    const struct {
        int type, age, mode, param, radius;
        double x, y;
    } cases[] = {
        {10, 40, 1, 120, 0, 100.7, 50.2}, {10, 10, 1, 30, 192, 100.7, 50.2},
        {11, 5, 1, 205, 60, 100.7, 50.2}, {12, 10, 1, 30, 192, 10, 20},
        {13, 10, 1, 30, 192, 30, 40},     {14, 5, 2, 235, 15, 100.7, 50.2},
        {15, 10, 1, 30, 192, 50, 60},
    };
    for (const auto& c : cases) {
        Put(0, c.type, c.age);
        fakekit::ClearDraws();
        DrawEffectsOver();
        auto circles = fakekit::DrawsOf("DrawCircleShape");
        ASSERT_EQ(circles.size(), 1u) << c.type;
        std::vector<double> expected = {double(int(c.x) + 32), double(int(c.y) + 16),
                                        double(c.radius)};
        EXPECT_EQ(circles[0].args, expected) << c.type << " " << c.age;
        EXPECT_EQ(circles[0].blendMode, c.mode) << c.type;
        EXPECT_EQ(circles[0].blendParam, c.param) << c.type;
        fakekit::ClearDraws();
        DrawEffects();
        EXPECT_TRUE(fakekit::DrawsOf("DrawCircleShape").empty()) << c.type;
    }
    EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
}

TEST_F(DrawEffectsTest, ABossFlashWithoutABossDrawsNothing) {
    // With BossSlot at 80, a slot this test leaves empty, type 12 draws nothing.
    BossState.BossSlot = 80;
    Put(0, 12, 10);
    DrawEffectsOver();
    EXPECT_TRUE(fakekit::DrawsOf("DrawCircleShape").empty());
}

TEST_F(DrawEffectsTest, ZonesGlowUnderTheBulletsAndShowTheirTintedOutlineOverThem) {
    Zone& z = Zones[3];
    z.State = 1;
    z.X = 0.1;
    z.Y = 200;
    z.Radius = 100;
    z.Red = 1.0;
    z.Green = 0.5;
    z.Blue = 0.25;
    StageFrame = 7;
    Brightness = 200;
    DrawEffects();
    auto glow = drawtest::Pictures();
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_EQ(glow[0].image, BackgroundImages[1]);
    // The glow is scaled by the radius, 100 x 0.0196, and drawn additively at 255 without
    // transparency.
    EXPECT_DOUBLE_EQ(glow[0].args[2], 100 * 0.0196);
    EXPECT_EQ(glow[0].args[3], 1.0);
    EXPECT_EQ(glow[0].args[0], drawtest::ScreenX(0.1));
    EXPECT_EQ(glow[0].transparent, 0);
    EXPECT_EQ(glow[0].blendMode, 2);
    EXPECT_EQ(glow[0].blendParam, 255);
    EXPECT_EQ(fakekit::CurrentBlendMode(), 0);

    fakekit::ClearDraws();
    DrawEffectsOver();
    auto outline = drawtest::Pictures();
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].image, BackgroundImages[2]);
    EXPECT_DOUBLE_EQ(outline[0].args[2], 1.0);
    EXPECT_EQ(outline[0].args[3], 7.0);  // one radian a frame
    EXPECT_EQ(outline[0].transparent, 1);
    EXPECT_EQ(outline[0].blendMode, 0);
    // The outline's tint is Brightness times the zone's colour: 200 x (1, 0.5, 0.25) gives (200,
    // 100, 50). The tint's green reads 254 again afterwards.
    EXPECT_TRUE(drawtest::TintIs(outline[0], 200, 100, 50));
    int tint[3];
    fakekit::CurrentTint(tint);
    EXPECT_EQ(tint[1], 254);
}

TEST_F(DrawEffectsTest, ZonesWithoutBackgroundPicturesShowNothing) {
    // A picture handle of 0 in both slots makes both passes draw nothing, even for a live zone.
    BackgroundImages[1] = BackgroundImages[2] = 0;
    Zones[0].State = 1;
    Zones[0].Radius = 50;
    DrawEffects();
    DrawEffectsOver();
    EXPECT_TRUE(fakekit::Draws().empty());
}

}  // namespace
