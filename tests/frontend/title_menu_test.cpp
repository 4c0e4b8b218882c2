// The title menu: the cursor over the locks, the labels, the leaving animation and the
// action 20 passes after a choice, and the ways to quit.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/input.h"
#include "frontend/menus.h"
#include "menu_fixture.h"

namespace {

using namespace menutest;

// Every test starts on the title screen. Tests with cases call SetUp again for each case, so each
// case starts from a fresh title.
class TitleMenuTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        GoToTitle();
    }
};

struct Locks {
    bool extra;
    bool omniverse;
};

// Each flag clears its own stage, and the two are set independently of each other.
void SetLocks(Locks locks) {
    if (locks.extra) ClearMainGame(2, 1, 3);
    // Clearing the Extra stage alone (no no-continue clear of the last main stage).
    if (locks.omniverse) ClearExtra(1, 2);
}

struct CursorCase {
    Locks locks;
    int from;
    int key;
    int to;
};

// Items 1 and 2 are skipped while locked. With none unlocked, Down from 0 lands on 3 and Up from 0
// wraps to Quit at 7. With Extra unlocked, item 1 is reachable and item 2 is still skipped.
TEST_F(TitleMenuTest, CursorSkipsTheLockedItems) {
    const Locks none{false, false}, extra{true, false}, both{true, true}, omni{false, true};
    const CursorCase cases[] = {
        {none, 0, Down, 3},  {none, 3, Up, 0},    {none, 0, Up, 7},    {none, 7, Down, 0},
        {none, 3, Down, 4},  {none, 4, Up, 3},    {none, 6, Down, 7},  {none, 7, Up, 6},
        {extra, 0, Down, 1}, {extra, 1, Down, 3}, {extra, 3, Up, 1},   {extra, 1, Up, 0},
        {both, 0, Down, 1},  {both, 1, Down, 2},  {both, 2, Down, 3},  {both, 3, Up, 2},
        {both, 2, Up, 1},    {omni, 0, Down, 3},  {omni, 3, Up, 2},    {omni, 2, Up, 1},
        {omni, 1, Down, 2},
    };
    for (const CursorCase& c : cases) {
        SetUp();
        SetLocks(c.locks);
        TitleCursor = c.from;
        Pass({c.key});
        EXPECT_EQ(TitleCursor, c.to) << "locks " << c.locks.extra << c.locks.omniverse
                                     << " from " << c.from << " key " << c.key;
        // Every move requests the select sound and leaves the menu in sub-state 0.
        EXPECT_TRUE(Requested(SoundSelect));
        EXPECT_EQ(MenuSubState, 0);
    }
}

TEST_F(TitleMenuTest, ItemsRunDownTheDiagonalWithTheCursorLit) {
    TitleCursor = 4;
    Pass();
    const char* labels[8] = {"Game Start", "Extra Start", "??? Start", "Practice Start",
                             "Music Room", "Key Config",  "Option",    "Quit"};
    std::vector<fakekit::Draw> texts = FontTexts();
    ASSERT_EQ(texts.size(), 8u);
    for (int i = 0; i < 8; i++) {
        const fakekit::Draw& d = texts[i];
        EXPECT_EQ(d.text, labels[i]);
        // Items step down a diagonal, 26 left and 30 down each, so item 4 is at (465 - 104, 225 +
        // 120) = (361, 345).
        EXPECT_EQ(d.args, (std::vector<double>{465.0 - 26 * i, 225.0 + 30 * i}));
        EXPECT_EQ(d.image, FontHandles[0]);
        // Only the cursor's item is lit gold; the rest are grey.
        EXPECT_EQ(d.colour, i == 4 ? Rgb(255, 207, 0) : Rgb(128, 128, 128));
        EXPECT_EQ(d.edgeColour, Rgb(0, 0, 0));
    }
}

TEST_F(TitleMenuTest, OmniverseLabelShowsOnceUnlocked) {
    EXPECT_STREQ(TitleMenuLabel(2), "??? Start");
    EXPECT_STREQ(TitleMenuLabel(1), "Extra Start");  // locked, but keeps its label
    ClearExtra(0, 0);
    EXPECT_STREQ(TitleMenuLabel(2), "Omniverse Start");
    ClearFlags[4][0][0][6] = 1;  // cleared after a continue only
    EXPECT_STREQ(TitleMenuLabel(2), "??? Start");
    // Any index outside 0 to 7 gives "error".
    EXPECT_STREQ(TitleMenuLabel(-1), "error");
    EXPECT_STREQ(TitleMenuLabel(8), "error");
}

struct ActionCase {
    int item;
    int gameState;
    int practiceMode;  // PracticeMode afterwards, starting from 7
};

// Items 0 and 3 both lead to rank select state 11 and are told apart by PracticeMode 0 or 1. Items
// 1 and 2 go to the single-rank screens 13 and 17. Items 4 to 6 leave PracticeMode at 7.
TEST_F(TitleMenuTest, ChosenItemActsOnTheTwentiethPass) {
    const ActionCase cases[] = {
        {0, 11, 0}, {1, 13, 0}, {2, 17, 0}, {3, 11, 1}, {4, 14, 7}, {5, 15, 7}, {6, 16, 7},
    };
    for (const ActionCase& c : cases) {
        SetUp();
        TitleCursor = c.item;
        PracticeMode = 7;
        Pass({Shot});
        EXPECT_EQ(MenuSubState, 1);
        EXPECT_EQ(MenuTimer, 0);
        EXPECT_TRUE(Requested(SoundOk));
        // The Shot pass sets the timer to 0 and each of the 19 passes after it adds one. The pass
        // after those acts and resets both timer and sub-state.
        Passes(19);
        EXPECT_EQ(GameState, 10) << "item " << c.item;
        EXPECT_EQ(MenuTimer, 19);
        EXPECT_EQ(Pass(), 0);
        EXPECT_EQ(GameState, c.gameState) << "item " << c.item;
        EXPECT_EQ(PracticeMode, c.practiceMode) << "item " << c.item;
        EXPECT_EQ(MenuSubState, 0);
        EXPECT_EQ(MenuTimer, 0);
        EXPECT_EQ(TitleCursor, c.item);  // the title remembers its item
    }
}

TEST_F(TitleMenuTest, LeavingFadesEveryItemButTheChosenOne) {
    TitleCursor = 3;
    Pass({Shot});
    // Alpha is 127.5 * (10 - t) / 10, truncated and held at 0. At t 1 that is 114.75, drawn as
    // 114; t 10 and later give 0.
    const int alphaAt[] = {127, 114, 102, 89, 76, 63, 51, 38, 25, 12, 0, 0, 0};  // clamped
    for (int timer = 0; timer <= 12; timer++) {
        Pass();
        std::vector<fakekit::Draw> texts = FontTexts();
        ASSERT_EQ(texts.size(), 8u);
        for (int i = 0; i < 8; i++) {
            EXPECT_EQ(texts[i].edgeColour, Rgb(207, 207, 207));
            if (i == 3) {
                // The chosen item is drawn without blending, at full strength, and stays gold.
                EXPECT_EQ(texts[i].blendMode, 0);
                EXPECT_EQ(texts[i].blendParam, 255);
                EXPECT_EQ(texts[i].colour, Rgb(255, 207, 0));
            } else {
                EXPECT_EQ(texts[i].blendMode, 1);
                EXPECT_EQ(texts[i].blendParam, alphaAt[timer]) << "timer " << timer;
            }
        }
    }
    // The blend mode is back to 0 once the items are drawn, so later draws are not affected.
    EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
}

// Shot with Bomb moves the cursor to Quit and then leaves as for any item: 19 passes return 0 and
// the 20th after the choice returns -1.
TEST_F(TitleMenuTest, ShotAndBombTogetherLeaveForQuit) {
    TitleCursor = 2;
    Pass({Shot, Bomb});
    EXPECT_EQ(MenuSubState, 1);
    EXPECT_EQ(TitleCursor, 7);
    EXPECT_TRUE(Requested(SoundOk));
    for (int i = 0; i < 19; i++) EXPECT_EQ(Pass(), 0);
    EXPECT_EQ(Pass(), -1);  // the program ends
}

struct QuitCase {
    int key;
    int cursor;
    bool quits;
    bool okSound;
};

// Shot on Quit ends the program in that same pass without the OK sound. Bomb and Pause on Quit
// also end it, with the sound; elsewhere they only move the cursor to 7. None of them starts the
// leaving animation.
TEST_F(TitleMenuTest, QuitAndTheKeysThatJumpToIt) {
    const QuitCase cases[] = {
        {Shot, 7, true, false}, {Bomb, 7, true, true}, {Pause, 7, true, true},
        {Bomb, 0, false, true}, {Pause, 5, false, true},
    };
    for (const QuitCase& c : cases) {
        SetUp();
        TitleCursor = c.cursor;
        int result = Pass({c.key});
        EXPECT_EQ(result, c.quits ? -1 : 0) << "key " << c.key << " cursor " << c.cursor;
        EXPECT_EQ(Requested(SoundOk), c.okSound);
        EXPECT_FALSE(Requested(SoundBack));
        EXPECT_EQ(TitleCursor, 7);
        EXPECT_EQ(MenuSubState, 0);
    }
}

// A key still held on the next pass neither moves the cursor nor makes a sound.
TEST_F(TitleMenuTest, HeldKeysActOnlyOnTheirFirstPass) {
    Pass({Down});
    EXPECT_EQ(TitleCursor, 3);
    Pass({Down});
    EXPECT_EQ(TitleCursor, 3);
    EXPECT_FALSE(Requested(SoundSelect));
}

TEST_F(TitleMenuTest, TitlePassDrawsThePortraitAndNoCaption) {
    Pass();
    std::vector<fakekit::Draw> images = fakekit::DrawsOf("DrawImageRotatedF");
    bool portrait = false;
    for (const auto& d : images) {
        if (d.image != PlayerPortraitImages[0][0]) continue;
        portrait = true;
        // The first portrait is drawn at (160, 320), unscaled and unrotated.
        EXPECT_EQ(d.args, (std::vector<double>{160, 320, 1.0, 0.0}));
        EXPECT_EQ(d.blendMode, 2);
        EXPECT_EQ(d.blendParam, 255);
        EXPECT_EQ(d.transparent, 1);
    }
    EXPECT_TRUE(portrait);
    EXPECT_FALSE(HasText("Rank Select"));
    EXPECT_EQ(FontTexts().size(), 8u);  // only the items
}

// Leaving the music room with Bomb takes 21 passes, counting the Bomb pass. Back on the title, no
// sound call touches the title music's handle, so the music is neither stopped nor restarted.
TEST_F(TitleMenuTest, SubScreenGoesBackToTheTitleWithTheMusicPlayingOn) {
    InitTitleBackground();
    TitleCursor = 4;
    Pass({Shot});
    Passes(20);
    ASSERT_EQ(GameState, 14);
    fakekit::ClearSoundCalls();
    Pass({Bomb});  // the music room leaves 20 passes later
    Passes(19);
    EXPECT_EQ(GameState, 14);
    Pass();
    EXPECT_EQ(GameState, 10);
    EXPECT_EQ(CurrentBgm, 0);
    for (const auto& call : fakekit::SoundCalls()) EXPECT_NE(call.sound, BgmHandle);
}

}  // namespace
