// The order in which a play frame is drawn, the pause rule, the brightness tint around the
// object groups and the end-of-fight fade.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/items.h"
#include "core/player.h"
#include "core/save_data.h"
#include "core/weapons.h"
#include "frontend/frontend.h"
#include "platform/kit.h"
#include "presentation/draw_fixture.h"
#include "presentation/play_screen.h"

namespace {

using drawtest::Draw;

const KitColor UnderColour = 0x112233;
const KitColor OverColour = 0x445566;

// Sets up one live object in each drawn group, plus the player. Each test then calls
// `DrawPlayScreen` and reads back the fake kit's draw log through `Sequence` or `Find`.
class PlayScreen : public drawtest::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        // `HoldSlow` looks up `KeyBinding[InputSlow]`, so the bindings must hold the defaults
        // before any test presses the slow key.
        for (int i = 0; i < InputCount; i++) KeyBinding[i] = DefaultKeyBinding[i];
        // One object of every group.
        Effects[0] = Effect{};
        Effects[0].State = 1;
        // The tests expect this type 0 effect to be drawn first ("under"). The type 10 copy below
        // is expected to be drawn after the bullets ("over").
        Effects[0].Type = 0;
        Effects[0].Age = 2;
        Effects[0].Value = static_cast<int>(UnderColour);
        Effects[1] = Effects[0];
        Effects[1].Type = 10;
        Effects[1].Value = static_cast<int>(OverColour);
        MainShots[0].State = 1;
        Items[0].State = 1;
        Items[0].Kind = 1;
        Enemies[0].State = 1;
        Enemies[0].Kind = 2;
        Enemies[0].Hp = Enemies[0].HpMax = 10;
        Bullets[0].State = 1;
        Bullets[0].Kind = 5;
        Bullets[0].Red = 10;
        Bullets[0].Green = 20;
        Bullets[0].Blue = 30;
        // The hitbox test expects the dot at (224, 416). That is this field position moved by 32
        // across and 16 down: 192 + 32 and 400 + 16.
        Player.X = 192;
        Player.Y = 400;
    }

    // Names of the recognisable draws, in drawing order.
    std::vector<std::string> Sequence() {
        // Maps each image handle of interest to a short name. A draw whose image is not a key here
        // adds nothing to the sequence.
        std::map<int, std::string> names = {
            {MainShotImages[0], "shot"},       {ItemImages[1], "item"},
            {EnemyImages[2][0], "enemy"},      {PlayerSpriteImages[0][0], "player"},
            {BulletImages[5][0], "bullet"},    {HitboxImage, "hitbox"},
            {BoardFrameImages[0], "frame"},
        };
        std::vector<std::string> out;
        for (const Draw& d : fakekit::Draws()) {
            if (d.op == "DrawCircleShape" && d.colour == UnderColour) out.push_back("under");
            if (d.op == "DrawCircleShape" && d.colour == OverColour) out.push_back("over");
            // The fade is the only rectangle spanning the full 640-pixel width, so its width
            // argument is enough to pick it out.
            if (d.op == "DrawRectShape" && d.args[2] == 640) out.push_back("fade");
            // String draws are skipped because they carry a font handle in `image`, and that
            // handle could equal one of these image handles.
            if (d.image != 0 && d.op != "DrawStringWithFont" && names.count(d.image))
                out.push_back(names[d.image]);
        }
        return out;
    }

    const Draw* Find(const std::string& name) {
        // Static, so the returned pointer stays valid after the call. Each call overwrites it, so
        // an earlier result changes on the next `Find`. Only the first matching draw is returned.
        static Draw found;
        for (const Draw& d : fakekit::Draws()) {
            bool match = (name == "under" && d.op == "DrawCircleShape" && d.colour == UnderColour) ||
                         (name == "over" && d.op == "DrawCircleShape" && d.colour == OverColour) ||
                         (name == "enemy" && d.image == EnemyImages[2][0]) ||
                         (name == "shot" && d.image == MainShotImages[0]) ||
                         (name == "item" && d.image == ItemImages[1]) ||
                         (name == "player" && d.image == PlayerSpriteImages[0][0]) ||
                         (name == "hitbox" && d.image == HitboxImage) ||
                         (name == "frame" && d.image == BoardFrameImages[0] && d.op == "DrawImage");
            if (match) {
                found = d;
                return &found;
            }
        }
        return nullptr;
    }

    // Three pad frames on the slow key count as holding it for the next draw.
    void HoldSlow() { PadFrames[KeyBinding[InputSlow]] = 3; }
};

// The expected order includes "hitbox" only because slow is held. Without it the hitbox dot is not
// drawn.
TEST_F(PlayScreen, DrawsTheGroupsInTheirFixedOrder) {
    HoldSlow();
    DrawPlayScreen();
    std::vector<std::string> expected = {"under", "shot",   "item",   "enemy", "player",
                                         "bullet", "over", "hitbox", "frame"};
    EXPECT_EQ(Sequence(), expected);
}

TEST_F(PlayScreen, TheHitBoxDotShowsOnlyWhileSlowIsHeld) {
    DrawPlayScreen();
    EXPECT_EQ(Find("hitbox"), nullptr);
    fakekit::ClearDraws();
    HoldSlow();
    DrawPlayScreen();
    const Draw* dot = Find("hitbox");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->args[0], 224);
    EXPECT_EQ(dot->args[1], 416);
}

TEST_F(PlayScreen, LoweredBrightnessDimsTheObjectGroupsButNotThePlayerOrTheDisplays) {
    Brightness = 80;
    // Removing the bullet keeps its own tint out of the way, so the reset after the object groups
    // is what the later draws show.
    Bullets[0].State = 0;  // bullets put the tint back after themselves
    HoldSlow();
    DrawPlayScreen();
    for (const char* dimmed : {"under", "shot", "item", "enemy", "over"}) {
        const Draw* d = Find(dimmed);
        ASSERT_NE(d, nullptr) << dimmed;
        EXPECT_TRUE(drawtest::TintIs(*d, 80, 80, 80)) << dimmed;
    }
    for (const char* reset : {"player", "hitbox", "frame"}) {
        const Draw* d = Find(reset);
        ASSERT_NE(d, nullptr) << reset;
        // After the dimmed groups, the player, hitbox and frame are drawn with the tint back at
        // 254 on each channel.
        EXPECT_TRUE(drawtest::TintIs(*d, 254, 254, 254)) << reset;
    }
}

TEST_F(PlayScreen, BulletsSetTheirOwnTintUnderLoweredBrightness) {
    Brightness = 80;
    DrawPlayScreen();
    auto bullet = fakekit::Draws();
    bool seen = false;
    for (const Draw& d : bullet)
        if (d.image == BulletImages[5][0]) {
            seen = true;
            // The tint is the bullet's own `Red`, `Green` and `Blue` from `SetUp`, not the 80 of
            // the lowered brightness.
            EXPECT_TRUE(drawtest::TintIs(d, 10, 20, 30));
        }
    EXPECT_TRUE(seen);
}

TEST_F(PlayScreen, AtFullBrightnessTheScreenSetsNoTintOfItsOwn) {
    // A tint set beforehand must reach the first group unchanged, which shows the screen sets none
    // of its own.
    SetDrawTint(77, 77, 77);
    DrawPlayScreen();
    const Draw* under = Find("under");
    ASSERT_NE(under, nullptr);
    EXPECT_TRUE(drawtest::TintIs(*under, 77, 77, 77));
}

TEST_F(PlayScreen, PausingANormalRunHidesTheFieldObjects) {
    HoldSlow();
    // A pause (`PlayState` 1) outside practice hides every field object, the hitbox as well, even
    // though slow is held. Only the frame remains.
    PlayState = 1;
    PracticeMode = 0;
    DrawPlayScreen();
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"frame"}));
}

TEST_F(PlayScreen, PausingAPracticeRunOrAGameOverScreenKeepsThem) {
    const struct {
        int playState, practice;
    } cases[] = {{1, 1}, {2, 0}, {3, 1}, {5, 0}, {6, 0}};
    for (const auto& c : cases) {
        PlayState = c.playState;
        PracticeMode = c.practice;
        fakekit::ClearDraws();
        DrawPlayScreen();
        std::vector<std::string> expected = {"under", "shot", "item",   "enemy",
                                             "player", "bullet", "over", "frame"};
        EXPECT_EQ(Sequence(), expected) << c.playState << " " << c.practice;
    }
}

// The first draw is a paused normal run, so `PoseTick` stays 0. Switching to practice lets the
// same draw advance it to 1.
TEST_F(PlayScreen, TheBossPosesStopOnlyWhileANormalRunIsPaused) {
    Enemies[1].State = 1;
    Enemies[1].Kind = 10;
    PlayState = 1;
    DrawPlayScreen();
    EXPECT_EQ(Enemies[1].PoseTick, 0);
    PracticeMode = 1;
    DrawPlayScreen();
    EXPECT_EQ(Enemies[1].PoseTick, 1);
}

TEST_F(PlayScreen, TheFadeDarkensTheWholeScreenMoreEachFrame) {
    DrawPlayScreen();
    EXPECT_TRUE(fakekit::DrawsOf("DrawRectShape").empty());
    FadeOut = 1;
    // Each draw uses the current `FadeOut` as the blend parameter, capped at 255, then raises it
    // by one. Frame 1 draws with 1, frame 300 with 255, and the counter ends at 301. The fade is
    // the last recognised draw, and the blend state is back to mode 0 and parameter 255
    // afterwards.
    for (int frame = 1; frame <= 300; frame++) {
        fakekit::ClearDraws();
        DrawPlayScreen();
        auto rects = fakekit::DrawsOf("DrawRectShape");
        ASSERT_FALSE(rects.empty());
        const Draw& fade = rects.back();
        EXPECT_EQ(fade.args, (std::vector<double>{0, 0, 640, 480}));
        EXPECT_EQ(fade.fill, 1);
        EXPECT_EQ(fade.colour, ColorFromRgb(255, 255, 255));
        EXPECT_EQ(fade.blendMode, 3);
        EXPECT_EQ(fade.blendParam, frame < 255 ? frame : 255) << frame;
        EXPECT_EQ(Sequence().back(), "fade");
        EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
        EXPECT_EQ(fakekit::CurrentBlendParam(), 255);
    }
    EXPECT_EQ(FadeOut, 301);
}

}  // namespace
