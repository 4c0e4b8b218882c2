// The boss display: music title, capture banner, cut-in, card lines, health bar, name,
// remaining cards and the phase timer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "platform/kit.h"
#include "presentation/draw_fixture.h"
#include "presentation/play_drawers.h"
#include "presentation/spell_timer.h"

namespace {

using drawtest::Draw;
using drawtest::TextDraw;

// Width of one character in the fake kit, used for every alignment below.
constexpr int W = fakekit::FakeCharWidth;

class BossHud : public drawtest::DrawTest {
protected:
    // Spawns the boss into slot 0 and starts a phase whose first argument 1 gives card lines,
    // where 0 gives none (see OrdinaryAttacksShowNoCardLines). Its 30 makes the timer start at
    // 29.97. The player stays low at Y 400 so the display is not faded. Clearing the draws drops
    // anything that setup drew.
    void StartCard() {
        ASSERT_EQ(SpawnBoss(0), 0);
        Enemies[0].X = 192;
        BeginBossPhase(1, 30, 1000, 1);
        Player.Y = 400;
        fakekit::ClearDraws();
    }
    // Left edge of a text right-aligned at field x.
    static double RightAligned(double x, const std::string& text) {
        return int(x) - W * int(text.size()) + 32;
    }
};

TEST_F(BossHud, TheMusicTitleIsRightAlignedOnTheBannersX) {
    BgmBanner.Timer = 100;
    BgmBanner.X = 300.6;
    // The % signs show that the title is drawn as given, not used as a format.
    std::snprintf(BgmBanner.Text, sizeof BgmBanner.Text, "%s", "BGM 100% Song");
    DrawBossHud();
    auto texts = fakekit::DrawsOf("DrawStringWithFont");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "BGM 100% Song");
    // X 300.6 is truncated to 300 for the bright text. Its black shadow sits one pixel right and
    // below, at 301, 447.
    EXPECT_EQ(texts[0].args, (std::vector<double>{301 - 13 * W + 32, 447}));
    EXPECT_EQ(texts[0].colour, ColorFromRgb(0, 0, 0));
    EXPECT_EQ(texts[1].args, (std::vector<double>{300 - 13 * W + 32, 446}));
    EXPECT_EQ(texts[1].colour, ColorFromRgb(240, 240, 240));
    EXPECT_EQ(texts[1].image, FontHandles[11]);
    // With the timer at 0 the title is not drawn at all.
    BgmBanner.Timer = 0;
    fakekit::ClearDraws();
    DrawBossHud();
    EXPECT_TRUE(fakekit::Draws().empty());
}

TEST_F(BossHud, TheCaptureBannerFadesInHoldsAndFoldsAway) {
    BossState.SpellCaptured = 1;
    BossState.SpellBonus = 1234560;
    // Each row gives the timer, the banner's top and bottom in field y, and the blend pairs
    // expected for picture and bonus text. From 150 to 135 both fade in by 10 per timer step (150
    // gives 100, 135 gives 250). In the middle the pair in force, 4 and 50, is kept. At 12 and 1
    // the banner folds toward y 128 with half-height 8 * timer / 24 (12 gives 124 to 132), while
    // the text fades as timer * 10.
    const struct {
        int timer;
        double top, bottom;
        int pictureMode, pictureParam, textMode, textParam;
    } cases[] = {
        {150, 120, 136, 1, 100, 1, 100},
        {135, 120, 136, 1, 250, 1, 250},
        {100, 120, 136, 4, 50, 4, 50},  // the pair in force
        {25, 120, 136, 4, 50, 4, 50},
        {12, 124, 132, 4, 50, 1, 120},
        {1, 128 - 1 / 3.0, 128 + 1 / 3.0, 4, 50, 1, 10},
    };
    for (const auto& c : cases) {
        BossState.SpellBannerTimer = c.timer;
        // The pair in force before the call, which the middle rows expect to see kept.
        SetBlendMode(4, 50);
        fakekit::ClearDraws();
        DrawBossHud();
        auto quads = fakekit::DrawsOf("DrawImageQuad");
        ASSERT_EQ(quads.size(), 1u) << c.timer;
        EXPECT_EQ(quads[0].image, SpellResultImages[1]);
        // Corners run clockwise from top left across x 32 to 416, rounded to float to match the
        // float comparison.
        std::vector<double> corners = {32,  float(c.top) + 16.0f,    416, float(c.top) + 16.0f,
                                       416, float(c.bottom) + 16.0f, 32,  float(c.bottom) + 16.0f};
        for (int i = 0; i < 8; i++) EXPECT_FLOAT_EQ(quads[0].args[i], corners[i]) << c.timer;
        EXPECT_EQ(quads[0].blendMode, c.pictureMode) << c.timer;
        EXPECT_EQ(quads[0].blendParam, c.pictureParam) << c.timer;
        Draw bonus = TextDraw("1234560");
        EXPECT_EQ(bonus.args, (std::vector<double>{224 - 7 * W / 2, 166}));
        EXPECT_EQ(bonus.colour, ColorFromRgb(255, 196, 128));
        EXPECT_EQ(bonus.blendMode, c.textMode) << c.timer;
        EXPECT_EQ(bonus.blendParam, c.textParam) << c.timer;
    }
}

// A failed card uses SpellResultImages[0] and draws no bonus text even with SpellBonus set.
TEST_F(BossHud, AFailedCardShowsItsBannerWithoutTheBonus) {
    BossState.SpellCaptured = 0;
    BossState.SpellBonus = 999;
    BossState.SpellBannerTimer = 100;
    DrawBossHud();
    ASSERT_EQ(fakekit::DrawsOf("DrawImageQuad").size(), 1u);
    EXPECT_EQ(fakekit::DrawsOf("DrawImageQuad")[0].image, SpellResultImages[0]);
    EXPECT_TRUE(fakekit::DrawsOf("DrawStringWithFont").empty());
}

TEST_F(BossHud, TheCutInSlidesAtItsAlphaWithEachBossesOffset) {
    StartCard();
    const struct {
        int boss;
        double x, y;
    } cases[] = {{0, 300.5, 224}, {4, 230.5, 224}, {5, 200.5, 224}, {7, 265.5, 174}};
    for (const auto& c : cases) {
        BossState.BossIndex = c.boss;
        BossState.BossPortrait = BossPortraitImages[c.boss][0];
        BossState.CutInX = 300.5;
        BossState.CutInAlpha = 200.7;
        fakekit::ClearDraws();
        DrawBossHud();
        auto pictures = drawtest::Pictures();
        ASSERT_FALSE(pictures.empty());
        EXPECT_EQ(pictures[0].image, BossPortraitImages[c.boss][0]);
        EXPECT_EQ(pictures[0].args[0], drawtest::ScreenX(c.x)) << c.boss;
        EXPECT_EQ(pictures[0].args[1], drawtest::ScreenY(c.y)) << c.boss;
        EXPECT_EQ(pictures[0].blendMode, 1);
        // CutInAlpha 200.7 is truncated to 200.
        EXPECT_EQ(pictures[0].blendParam, 200);
    }
    // With SpellStartFlag cleared, the cut-in is no longer drawn.
    BossState.SpellStartFlag = 0;
    fakekit::ClearDraws();
    DrawBossHud();
    EXPECT_TRUE(drawtest::Pictures().empty());
}

TEST_F(BossHud, TheCardLinesShowNameHistoryAndBonus) {
    StartCard();
    // A name holding % and %s checks that it is drawn literally.
    std::snprintf(BossState.SpellCardName, sizeof BossState.SpellCardName, "%s", "Sign %s 50%");
    BossState.SpellNameX = 384;
    BossState.SpellNameY = 19.5;
    BossState.SpellBonus = 4000000;
    SpellStats[0][0][BossState.SpellNumber][0] = 7;  // attempts
    SpellStats[0][0][BossState.SpellNumber][1] = 3;  // captures
    // History reads captures/attempts, so 3 captures in 7 attempts show as 3/7.
    DrawBossHud();
    Draw shadow = fakekit::DrawsOf("DrawStringWithFont")[0];
    EXPECT_EQ(shadow.text, "Sign %s 50%");
    // SpellNameX 384 and SpellNameY 19.5 are truncated to 384, 19, and the shadow lands one pixel
    // right and below.
    EXPECT_EQ(shadow.args, (std::vector<double>{RightAligned(385, "Sign %s 50%"), 20 + 16}));
    EXPECT_EQ(shadow.colour, ColorFromRgb(0, 0, 0));
    EXPECT_EQ(shadow.image, FontHandles[11]);
    Draw name = fakekit::DrawsOf("DrawStringWithFont")[1];
    EXPECT_EQ(name.text, "Sign %s 50%");
    EXPECT_EQ(name.args, (std::vector<double>{RightAligned(384, "Sign %s 50%"), 19 + 16}));
    EXPECT_EQ(name.colour, ColorFromRgb(240, 240, 240));
    Draw history = TextDraw("History");
    EXPECT_EQ(history.args, (std::vector<double>{RightAligned(342, "History"), 39 + 16}));
    EXPECT_EQ(history.colour, ColorFromRgb(255, 220, 160));
    EXPECT_EQ(history.image, FontHandles[12]);
    Draw counts = TextDraw("3/7");
    EXPECT_EQ(counts.args, (std::vector<double>{RightAligned(379, "3/7"), 39 + 16}));
    EXPECT_EQ(counts.colour, ColorFromRgb(240, 240, 240));
    Draw label = TextDraw("Bonus");
    EXPECT_EQ(label.args, (std::vector<double>{RightAligned(258, "Bonus"), 39 + 16}));
    Draw bonus = TextDraw("4000000");
    EXPECT_EQ(bonus.args, (std::vector<double>{RightAligned(300, "4000000"), 39 + 16}));
}

TEST_F(BossHud, HistoryIsCappedAt999AndTheOmniverseKeepsItsOwn) {
    StartCard();
    // 1500 attempts and 1200 captures both clamp to 999.
    SpellStats[0][0][BossState.SpellNumber][0] = 1500;
    SpellStats[0][0][BossState.SpellNumber][1] = 1200;
    DrawBossHud();
    EXPECT_TRUE(drawtest::HasText("999/999"));
    // Rank 5 with card number 160 takes its counts from CardModeSpellStats at index 7 instead of
    // SpellStats.
    Rank = 5;
    BossState.SpellNumber = 160;
    CardModeSpellStats[0][0][7][0] = 12;
    CardModeSpellStats[0][0][7][1] = 5;
    fakekit::ClearDraws();
    DrawBossHud();
    EXPECT_TRUE(drawtest::HasText("5/12"));
}

TEST_F(BossHud, AMissOrABombFailsTheBonus) {
    StartCard();
    BossState.SpellBonus = 4000000;
    // 0 sets only a miss and 1 only a bomb; either one replaces the bonus figure with Failed.
    for (int which : {0, 1}) {
        BossState.MissedInPhase = which == 0;
        BossState.BombUsedInPhase = which == 1;
        fakekit::ClearDraws();
        DrawBossHud();
        EXPECT_TRUE(drawtest::HasText("Failed ")) << which;
        EXPECT_FALSE(drawtest::HasText("4000000")) << which;
    }
}

TEST_F(BossHud, OrdinaryAttacksShowNoCardLines) {
    ASSERT_EQ(SpawnBoss(0), 0);
    BeginBossPhase(0, 30, 1000, 1);
    Player.Y = 400;
    DrawBossHud();
    EXPECT_FALSE(drawtest::HasText("History"));
    // The timer is still shown, at 29. from the 30-second start.
    EXPECT_TRUE(drawtest::HasText("29."));
}

TEST_F(BossHud, TheHealthBarIs320PixelsAtFullHealth) {
    StartCard();
    const struct {
        int hp, hpMax, right;
    } cases[] = {{1000, 1000, 360}, {500, 1000, 200}, {1, 3, 146}, {0, 0, 42}, {7, 0, 42}};
    for (const auto& c : cases) {
        Enemies[0].Hp = c.hp;
        Enemies[0].HpMax = c.hpMax;
        fakekit::ClearDraws();
        DrawBossHud();
        auto rects = fakekit::DrawsOf("DrawRectShape");
        ASSERT_EQ(rects.size(), 2u);
        // A light filled bar runs from y 23 to 25, with a black line under it from 25 to 26; both
        // end at the same x.
        EXPECT_EQ(rects[0].args, (std::vector<double>{40, 23, double(c.right), 25})) << c.hp;
        EXPECT_EQ(rects[0].colour, ColorFromRgb(255, 240, 240));
        EXPECT_EQ(rects[0].fill, 1);
        EXPECT_EQ(rects[1].args, (std::vector<double>{40, 25, double(c.right), 26})) << c.hp;
        EXPECT_EQ(rects[1].colour, ColorFromRgb(0, 0, 0));
    }
    // Without a readable boss record there is no bar.
    BossState.BossSlot = 99;
    fakekit::ClearDraws();
    DrawBossHud();
    EXPECT_TRUE(fakekit::DrawsOf("DrawRectShape").empty());
}

TEST_F(BossHud, TheBossNameAndRemainingCards) {
    StartCard();
    std::snprintf(BossState.BossNameText, sizeof BossState.BossNameText, "%s", "Boss %d");
    BossState.SpellsLeft = 7;
    DrawBossHud();
    auto names = fakekit::DrawsOf("DrawStringWithFont");
    std::vector<Draw> boss;
    for (const Draw& d : names)
        if (d.text == "Boss %d") boss.push_back(d);
    ASSERT_EQ(boss.size(), 2u);
    // The black shadow sits at 41, 27 under the yellow name at 40, 26.
    EXPECT_EQ(boss[0].args, (std::vector<double>{41, 27}));
    EXPECT_EQ(boss[0].colour, ColorFromRgb(0, 0, 0));
    EXPECT_EQ(boss[1].args, (std::vector<double>{40, 26}));
    EXPECT_EQ(boss[1].colour, ColorFromRgb(255, 255, 32));
    EXPECT_EQ(boss[1].image, FontHandles[12]);
    auto stars = fakekit::DrawsOf("DrawImageRotated");
    ASSERT_EQ(stars.size(), 7u);
    // Five stars to a row, 10 pixels apart from x 42, with the sixth and seventh starting a second
    // row 8 pixels lower.
    const double xs[] = {42, 52, 62, 72, 82, 42, 52};
    const double ys[] = {41, 41, 41, 41, 41, 49, 49};
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(stars[i].image, BombStarImage);
        EXPECT_EQ(stars[i].args, (std::vector<double>{xs[i], ys[i], 0.7, 0.0})) << i;
    }
}

TEST_F(BossHud, TheTimerShowsSecondsAndHundredthsRedForTheLastTen) {
    StartCard();
    // Seconds above 99 show 99.99 and below 0 show 00.00. The hundredths count down as the frames
    // of the second rise (0 gives 97, 30 gives 48, 54 gives 08, 59 gives 00). Both parts turn red
    // from 9 seconds down.
    const struct {
        int seconds, frames;
        const char* whole;
        const char* hundredths;
        bool red;
    } cases[] = {
        {29, 0, "29.", "97", false}, {150, 30, "99.", "99", false}, {100, 0, "99.", "99", false},
        {10, 54, "10.", "08", false}, {9, 0, "09.", "97", true},   {0, 59, "00.", "00", true},
        {-1, 0, "00.", "00", true},  {42, 30, "42.", "48", false},
    };
    for (const auto& c : cases) {
        BossState.PhaseSecondsLeft = c.seconds;
        BossState.PhaseSecondFrames = c.frames;
        fakekit::ClearDraws();
        DrawBossHud();
        auto texts = fakekit::DrawsOf("DrawStringWithFont");
        ASSERT_GE(texts.size(), 2u);
        // The whole seconds and the hundredths are the last two texts drawn.
        const Draw& whole = texts[texts.size() - 2];
        const Draw& hundredths = texts.back();
        EXPECT_EQ(whole.text, c.whole) << c.seconds;
        EXPECT_EQ(hundredths.text, c.hundredths) << c.seconds << " " << c.frames;
        // Whole seconds end at field x 370 and the smaller hundredths at 384, 4 pixels lower.
        EXPECT_EQ(whole.args, (std::vector<double>{RightAligned(370, c.whole), 16}));
        EXPECT_EQ(hundredths.args, (std::vector<double>{RightAligned(384, c.hundredths), 20}));
        EXPECT_EQ(whole.image, FontHandles[9]);
        EXPECT_EQ(hundredths.image, FontHandles[10]);
        KitColor colour = c.red ? ColorFromRgb(240, 0, 0) : ColorFromRgb(255, 255, 255);
        EXPECT_EQ(whole.colour, colour) << c.seconds;
        EXPECT_EQ(hundredths.colour, colour) << c.seconds;
    }
}

TEST_F(BossHud, AThirtySecondCardCountsFrom29DownAndTurnsRedAt09) {
    StartCard();
    DrawBossHud();
    EXPECT_TRUE(drawtest::HasText("29.") && drawtest::HasText("97"));
    // 1199 updates, one short of 20 seconds, leave 10.00 showing, still white.
    for (int frame = 0; frame < 20 * 60 - 1; frame++) UpdateSpellTimer();
    fakekit::ClearDraws();
    DrawBossHud();
    EXPECT_EQ(TextDraw("10.").colour, ColorFromRgb(255, 255, 255));
    EXPECT_TRUE(drawtest::HasText("00"));
    // The 1200th update reaches 9 seconds, and the text turns red.
    UpdateSpellTimer();
    fakekit::ClearDraws();
    DrawBossHud();
    EXPECT_EQ(TextDraw("09.").colour, ColorFromRgb(240, 0, 0));
}

// With the player at Y 48 the display is drawn at half alpha, mode 1 and 127. The capture banner,
// the cut-in and the bonus figures keep their own pairs, and the blend is put back to 0 and 255
// afterward.
TEST_F(BossHud, TheDisplayFadesWhileThePlayerIsNearTheTop) {
    StartCard();
    BossState.SpellsLeft = 1;
    BossState.SpellBannerTimer = 100;
    BossState.SpellCaptured = 1;
    Player.Y = 48;
    DrawBossHud();
    for (const Draw& d : fakekit::Draws()) {
        if (d.op == "DrawImageQuad") {  // the capture banner keeps its own alpha
            EXPECT_EQ(d.blendMode, 0);
            continue;
        }
        if (d.image == BossState.BossPortrait && d.op == "DrawImageRotatedF") {
            EXPECT_EQ(d.blendParam, 255);  // so does the cut-in
            continue;
        }
        if (d.text == "1000000" || d.text == std::to_string(BossState.SpellBonus)) continue;
        EXPECT_EQ(d.blendMode, 1) << d.op << " " << d.text;
        EXPECT_EQ(d.blendParam, 127) << d.op << " " << d.text;
    }
    EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
    EXPECT_EQ(fakekit::CurrentBlendParam(), 255);
    // At Y 96 the player is far enough down that there is no fade.
    Player.Y = 96;
    fakekit::ClearDraws();
    DrawBossHud();
    EXPECT_EQ(TextDraw("History").blendMode, 0);
}

}  // namespace
