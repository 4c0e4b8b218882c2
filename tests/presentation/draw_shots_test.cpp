// The player sprite, the shots and options of every weapon, and the items.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/items.h"
#include "core/player.h"
#include "core/save_data.h"
#include "core/weapons.h"
#include "platform/kit.h"
#include "presentation/draw_fixture.h"
#include "presentation/play_drawers.h"

namespace {

using drawtest::Draw;

class DrawShotsTest : public drawtest::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        // Restores the default bindings so that `Hold` below presses the pad entry the drawers
        // read.
        for (int i = 0; i < InputCount; i++) KeyBinding[i] = DefaultKeyBinding[i];
    }
    // Five held frames count as held, and zero releases the input.
    void Hold(int input, bool held = true) { PadFrames[KeyBinding[input]] = held ? 5 : 0; }
    void UseWeapon(int character, int weapon) {
        PlayerCharacter = character;
        Weapon = weapon;
    }
    // Only rotated picture draws of one handle, in draw order. Ring and plain draws are skipped.
    std::vector<Draw> Of(int image) {
        std::vector<Draw> out;
        for (const Draw& d : fakekit::Draws())
            if (d.image == image && d.op == "DrawImageRotatedF") out.push_back(d);
        return out;
    }
};

TEST_F(DrawShotsTest, ThePlayerIsDrawnPlainUnlessInvincible) {
    PlayerCharacter = 1;
    Player.SpriteFrame = 6;
    Player.X = 50;
    Player.Y = 60;
    Player.BombFrames = 100;  // no tint without invincibility
    SetDrawTint(254, 254, 254);
    DrawPlayer();
    auto pictures = drawtest::Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].image, PlayerSpriteImages[1][6]);
    EXPECT_EQ(pictures[0].blendMode, 0);
    EXPECT_TRUE(drawtest::TintIs(pictures[0], 254, 254, 254));
    // The player's field position (50, 60) plus the origin (32, 16). The tint set just before is
    // carried into the draw unchanged.
    EXPECT_EQ(pictures[0].args[0], 82);
    EXPECT_EQ(pictures[0].args[1], 76);
}

TEST_F(DrawShotsTest, AnInvinciblePlayerIsHalfTransparentAndFlickersDuringABomb) {
    Player.Invincible = 30;
    DrawPlayer();
    EXPECT_EQ(drawtest::Pictures()[0].blendMode, 1);
    EXPECT_EQ(drawtest::Pictures()[0].blendParam, 128);
    // While a bomb runs, the tint changes every two frames: 6 and 7 red, 8 and 9 green, 10 and 11
    // blue.
    const struct {
        int frames, r, g, b;
    } cases[] = {{6, 255, 96, 96},  {7, 255, 96, 96},  {8, 96, 255, 96},
                 {9, 96, 255, 96},  {10, 96, 96, 255}, {11, 96, 96, 255}};
    for (const auto& c : cases) {
        Player.BombFrames = c.frames;
        fakekit::ClearDraws();
        DrawPlayer();
        EXPECT_TRUE(drawtest::TintIs(drawtest::Pictures()[0], c.r, c.g, c.b)) << c.frames;
    }
    // Afterwards the tint reads 254 and the blend mode is 0, so the bomb colours and the half
    // transparency do not reach later draws.
    int tint[3];
    fakekit::CurrentTint(tint);
    EXPECT_EQ(tint[0], 254);
    EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
}

TEST_F(DrawShotsTest, MainShotsAndItemsAreDrawnWherever) {
    PlayerCharacter = 2;
    Weapon = 0;  // code 20 has no sprite shots
    MainShots[3].State = 1;
    MainShots[4].State = 2;
    MainShots[5].State = 0;
    Items[0].State = 1;
    Items[0].Kind = 7;
    Items[1].State = 2;  // only state 1 is drawn
    Items[2].State = 1;
    Items[2].Kind = 8;  // no such picture
    DrawShots();
    DrawItems();
    // The main shot picture is chosen by the character, 2 here. Shots in states 1 and 2 are drawn,
    // and state 0 is not.
    EXPECT_EQ(Of(MainShotImages[2]).size(), 2u);
    EXPECT_EQ(Of(ItemImages[7]).size(), 1u);
    EXPECT_EQ(drawtest::Pictures().size(), 3u);
}

TEST_F(DrawShotsTest, SpriteWeaponsDrawTheirShotsAndOptions) {
    const struct {
        int character, weapon, count, shotImage;
        double scale;
        bool turned, additive, pulsing;
        int optionImage;
    } cases[] = {
        {0, 0, 40, 0, 1.0, false, false, false, 0}, {0, 1, 80, 1, 0.8, true, true, false, 1},
        {0, 2, 40, 2, 1.0, true, false, false, 2},  {1, 0, 40, 3, 1.0, false, false, true, 3},
        {1, 2, 40, 5, 1.0, true, false, true, 5},
    };
    for (const auto& c : cases) {
        // Resets the whole world for each case, because `SetUp` runs only once for the test.
        drawtest::ResetDrawWorld();
        UseWeapon(c.character, c.weapon);
        Player.Power = 250;
        Player.Frame = 33;
        for (int i = 0; i < OptionShotPoolSize; i++) {
            OptionShots[i].State = 1;
            OptionShots[i].Angle = 0.75;
        }
        for (int o = 0; o < OptionPoolSize; o++) {
            Options[o].X = 10 * o;
            Options[o].Y = 300;
        }
        DrawShots();
        auto shots = Of(ShotImages[c.shotImage]);
        ASSERT_EQ(static_cast<int>(shots.size()), c.count) << c.character << c.weapon;
        EXPECT_EQ(shots[0].args[2], c.scale);
        // Turned shots take each option shot's `Angle` of 0.75, and the others are drawn at angle
        // 0.
        EXPECT_EQ(shots[0].args[3], c.turned ? 0.75 : 0.0);
        EXPECT_EQ(shots[0].blendMode, c.additive ? 2 : 0);
        auto options = Of(OptionImages[c.optionImage]);
        ASSERT_EQ(options.size(), 2u);  // power 250: two options
        EXPECT_EQ(options[1].args[0], drawtest::ScreenX(10));
        // At frame 33 a pulsing option is scaled by |sin(1.65)| x 0.4 + 0.8, about 1.199, and is
        // not turned. The others keep scale 1 and turn by 33 x 0.1 = 3.3.
        double pulse = std::fabs(std::sin(33 * 0.05)) * 0.4 + 0.8;
        EXPECT_DOUBLE_EQ(options[0].args[2], c.pulsing ? pulse : 1.0);
        EXPECT_DOUBLE_EQ(options[0].args[3], c.pulsing ? 0.0 : 33 * 0.1);
        // The additive weapons must set the blend mode back to 0 when they finish.
        EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
    }
}

TEST_F(DrawShotsTest, BelowOneHundredPowerNoOptionIsDrawn) {
    UseWeapon(0, 0);
    Player.Power = 99;
    DrawShots();
    EXPECT_TRUE(Of(OptionImages[0]).empty());
}

TEST_F(DrawShotsTest, TheLaserClimbsFromEachOptionToTheTopWithABrightnessRamp) {
    UseWeapon(1, 1);
    // Power 100 gives one option, at (50, 100).
    Player.Power = 100;
    Player.Frame = 40;
    Options[0].X = 50;
    Options[0].Y = 100;
    DrawShots();
    EXPECT_TRUE(Of(ShotImages[4]).empty());  // only while Shot is held
    Hold(InputShot);
    fakekit::ClearDraws();
    DrawShots();
    auto segments = Of(ShotImages[4]);
    ASSERT_EQ(segments.size(), 7u);
    for (int k = 0; k < 7; k++) {
        // Segment k sits at field y 92 - 16k, that is 92, 76 and so on up to -4. It is 16 pixels
        // per step above the option's y of 100.
        EXPECT_EQ(segments[k].args[1], drawtest::ScreenY(92 - 16 * k)) << k;
        // The brightness ramps down with the segment number and repeats every 32 frames. At frame
        // 40, segment 0 is 8 x 8 = 64 and segment 1 is 56.
        int t = ((40 - k) % 32) * 8;
        EXPECT_TRUE(drawtest::TintIs(segments[k], t, t, t)) << k;
        EXPECT_EQ(segments[k].blendMode, 2);
    }
    EXPECT_EQ(Of(OptionImages[4]).size(), 1u);
    // Not during a conversation.
    ConversationLine = 3;
    fakekit::ClearDraws();
    DrawShots();
    EXPECT_TRUE(Of(ShotImages[4]).empty());
}

TEST_F(DrawShotsTest, EarlyInARunTheLasersNegativeTintIsDark) {
    UseWeapon(1, 1);
    Player.Power = 100;
    Player.Frame = 2;
    Options[0].Y = 100;
    Hold(InputShot);
    DrawShots();
    auto segments = Of(ShotImages[4]);
    ASSERT_EQ(segments.size(), 7u);
    // Segment 2 is 0 by the formula itself. Segment 3 shows that a negative value also ends up as
    // 0.
    EXPECT_TRUE(drawtest::TintIs(segments[2], 0, 0, 0));
    EXPECT_TRUE(drawtest::TintIs(segments[3], 0, 0, 0));  // (2 - 3) % 32 x 8 would be -8
}

TEST_F(DrawShotsTest, Weapon20DrawsItsThreeRingsWhateverThePowerAndColoursItsShots) {
    UseWeapon(2, 0);
    Player.Power = 99;
    for (int o = 0; o < 3; o++) {
        Options[o].X = 100.8 + o;
        Options[o].Y = 200.2;
    }
    OptionShots[0].State = 1;
    OptionShots[0].Segment = 1;
    OptionShots[1].State = 1;
    OptionShots[1].Segment = 7;
    Hold(InputShot);
    DrawShots();
    auto rings = fakekit::DrawsOf("DrawCircleShape");
    ASSERT_EQ(rings.size(), 3u);
    // The rings sit at the options' positions, truncated from 100.8 and 200.2, with radius 64. No
    // field origin appears in these arguments.
    EXPECT_EQ(rings[0].args, (std::vector<double>{100, 200, 64}));
    EXPECT_EQ(rings[0].colour, ColorFromRgb(128, 16, 16));
    EXPECT_EQ(rings[2].colour, ColorFromRgb(16, 16, 128));
    EXPECT_EQ(rings[0].fill, 0);  // power below 100: outlines
    EXPECT_EQ(rings[0].blendMode, 2);
    // Option shot 0, at segment 1, uses the first body picture tinted green and turned upward by
    // -1.5707963267949.
    auto bodies = Of(BulletImages[16][0]);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_TRUE(drawtest::TintIs(bodies[0], 0, 223, 0));
    EXPECT_EQ(bodies[0].args[3], -1.5707963267949);
    EXPECT_TRUE(drawtest::TintIs(Of(BulletImages[16][1])[0], 254, 254, 254));
    // An unknown segment keeps the tint in force (the white of the shot before).
    EXPECT_TRUE(drawtest::TintIs(bodies[1], 254, 254, 254));

    Player.Power = 300;
    fakekit::ClearDraws();
    DrawShots();
    // At power 300 the rings are filled, but holding Slow turns them back into outlines.
    EXPECT_EQ(fakekit::DrawsOf("DrawCircleShape")[0].fill, 1);
    Hold(InputSlow);
    fakekit::ClearDraws();
    DrawShots();
    EXPECT_EQ(fakekit::DrawsOf("DrawCircleShape")[0].fill, 0);
}

TEST_F(DrawShotsTest, Weapon21DrawsPressureRingsAboutThePlayer) {
    UseWeapon(2, 1);
    Player.Power = 200;
    Player.X = 100.9;
    Player.Y = 200.9;
    Options[0].OffsetCurY = 64;
    Options[1].OffsetCurY = 30.2;
    DrawShots();
    auto rings = fakekit::DrawsOf("DrawCircleShape");
    ASSERT_EQ(rings.size(), 2u);
    // Both rings are centred on the player's truncated position plus the origin: 100 + 32 = 132
    // and 200 + 16 = 216. The radii come from each option's `OffsetCurY`, truncated to 64 and 30.
    EXPECT_EQ(rings[0].args, (std::vector<double>{132, 216, 64}));
    EXPECT_EQ(rings[1].args, (std::vector<double>{132, 216, 30}));
    EXPECT_EQ(rings[0].colour, ColorFromRgb(96, 96, 96));
    EXPECT_EQ(rings[0].fill, 0);
    EXPECT_EQ(rings[0].blendMode, 2);
    Hold(InputShot);
    fakekit::ClearDraws();
    DrawShots();
    rings = fakekit::DrawsOf("DrawCircleShape");
    // While Shot is held, each option draws 16 rings. Their radii start at (int)(OffsetCurY - 7.5)
    // and grow by 1 per ring, so ring 15 is (int)(56.5 + 15) = 71.
    ASSERT_EQ(rings.size(), 32u);
    EXPECT_EQ(rings[0].args[2], 56);   // (int)(64 - 7.5)
    EXPECT_EQ(rings[15].args[2], 71);
    EXPECT_EQ(rings[16].args[2], 22);  // (int)(30.2 - 7.5)
    EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
}

TEST_F(DrawShotsTest, Weapon22DrawsEachShotOnceInAlphaThenOnceAdditively) {
    UseWeapon(2, 2);
    Player.Frame = 10;
    Player.Power = 100;
    OptionShots[2].State = 1;
    OptionShots[2].Scale = 1.4;
    OptionShots[16].State = 1;  // beyond the first 16
    DrawShots();
    auto pictures = drawtest::Pictures();
    // One shot drawn twice, then one option. Power 100 gives one option, and shot 16 is skipped.
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].image, ShotImages[7]);
    EXPECT_EQ(pictures[0].blendMode, 1);
    EXPECT_EQ(pictures[0].args[2], 1.4);
    // The angle is the player's frame times 0.1.
    EXPECT_EQ(pictures[0].args[3], 10 * 0.1);
    EXPECT_EQ(pictures[1].image, ShotImages[8]);
    EXPECT_EQ(pictures[1].blendMode, 2);
    EXPECT_EQ(pictures[2].image, OptionImages[8]);
    EXPECT_EQ(pictures[2].blendMode, 0);
}

}  // namespace
