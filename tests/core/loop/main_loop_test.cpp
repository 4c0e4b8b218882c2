/*
 * Runs RunPass and BeginFrame against a fake platform kit that records draws, clears, flips,
 * sleeps, clock reads and loaded paths, and checks what one pass of the main loop does in each
 * GameState. A pass clears the screen and reads input, runs the state's step, draws a caption at
 * (534, 2) last, waits on the clock, then flips. Quitting or a closed window returns nonzero
 * before any drawing or waiting. FrameSlot advances by two on menu passes and by one on play
 * passes. Each test runs in a scoped working directory, so save files start absent.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/loop/main_loop.h"
#include "core/random.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "support/fake_kit.h"
#include "support/world.h"
#include "support/temp_dir.h"

namespace {

using testsupport::ReadFile;

// memcpy copies sizeof KeyBinding bytes from this array, so it must be at least as large as
// KeyBinding.
constexpr int DefaultBinding[9] = {1, 2, 3, 0, 5, 4, 11, 13, 6};

class MainLoopTest : public testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        std::memcpy(KeyBinding, DefaultBinding, sizeof KeyBinding);
    }
    void TearDown() override {
        // Tests and passes both set these, so they go back to 0 for the next test.
        GameState = 0;
        PlayState = 0;
    }

    // The draws of the small caption every pass ends with.
    static int CaptionDraws() {
        int n = 0;
        for (const auto& d : fakekit::DrawsOf("DrawFormattedString"))
            if (d.args == std::vector<double>{534, 2}) n++;
        return n;
    }

    // Shot with the title cursor on Quit.
    static void ChooseQuitOnTitle() {
        // The test takes cursor 7 as Quit; the Z press queued next is the shot that picks it.
        TitleCursor = 7;
        fakekit::QueueInput(fakekit::InputFrame{{KeyZ}, 0});
    }

    testsupport::ScopedWorkingDir dir_;
};

TEST_F(MainLoopTest, QuitEndsThePassAtOnce) {
    GameState = 10;
    ChooseQuitOnTitle();
    EXPECT_NE(RunPass(), 0);
    EXPECT_EQ(CaptionDraws(), 0);
    EXPECT_TRUE(fakekit::Sleeps().empty());
    // A quitting pass neither advances FrameSlot nor reads the clock.
    EXPECT_EQ(FrameSlot, 0);
    EXPECT_EQ(LastFrameTime, 0);  // no wait at all
    EXPECT_EQ(fakekit::FlipCount(), 0);
}

TEST_F(MainLoopTest, ClosedWindowEndsTheLoopBeforeAnythingElse) {
    fakekit::CloseWindowAtCall(1);
    fakekit::QueueInput(fakekit::InputFrame{{KeyZ}, 0});
    EXPECT_EQ(BeginFrame(), -1);
    EXPECT_EQ(fakekit::ClearCount(), 0);
    // The queued input is still there, because a closed window ends BeginFrame before clearing or
    // reading input.
    EXPECT_EQ(fakekit::QueuedInput(), 1u);
    EXPECT_NE(RunPass(), 0);
    EXPECT_EQ(fakekit::FlipCount(), 0);
    EXPECT_TRUE(fakekit::Draws().empty());
}

TEST_F(MainLoopTest, BeginFrameClearsTheScreenAndCountsTheInput) {
    // The second field acts as a pad button mask here: 1 << 9 presses pad button 9.
    fakekit::QueueInput(fakekit::InputFrame{{KeyZ}, 1 << 9});
    EXPECT_EQ(BeginFrame(), 0);
    EXPECT_EQ(fakekit::ClearCount(), 1);
    EXPECT_EQ(KeyFrames[KeyZ], 1);
    EXPECT_EQ(PadFrames[9], 1);
    EXPECT_EQ(PadFrames[KeyBinding[InputShot]], 1);
}

TEST_F(MainLoopTest, LoadingPassGoesToTheTitle) {
    EXPECT_EQ(RunPass(), 0);
    EXPECT_EQ(GameState, 10);
    EXPECT_EQ(MenuSubState, 0);
    EXPECT_EQ(CaptionDraws(), 1);
    bool webCaption = false;
    for (const auto& d : fakekit::DrawsOf("DrawFormattedString"))
        if (d.args == std::vector<double>{2, 2}) webCaption = true;
    EXPECT_TRUE(webCaption);
    EXPECT_EQ(fakekit::FlipCount(), 1);
}

TEST_F(MainLoopTest, LoadingPassFillsTheTablesSetsTheDefaultsAndStartsTheTitleMusic) {
    // These entries are zeroed first, so the expected values prove the loading pass wrote them.
    RandomTable[0] = 0;
    RandomTable[7] = 0;
    BulletRadius[26] = {0, 0};
    BulletImages[0][0] = 0;
    SoundHandles[SoundOk] = 0;
    Rank = 4;
    RankCursor = 3;
    EXPECT_EQ(RunPass(), 0);
    EXPECT_EQ(RandomTable[0], 3679);
    EXPECT_EQ(RandomTable[7], 7082);
    EXPECT_DOUBLE_EQ(BulletRadius[26].Graze, 110);
    EXPECT_DOUBLE_EQ(BulletRadius[26].Hit, 78);
    EXPECT_EQ(fakekit::PathOf(BulletImages[0][0]), "dat/img/tama/tama0_0.bmp");
    EXPECT_EQ(fakekit::PathOf(SoundHandles[SoundOk]), "dat/se/ok.wav");
    EXPECT_EQ(Rank, 1);
    EXPECT_EQ(RankCursor, 1);
    EXPECT_EQ(CurrentBgm, 0);  // the title track, started with the title background
    // With no save files the stored volumes are the defaults: BGM 100, SE 80.
    EXPECT_EQ(fakekit::Volume(BgmHandle), 255);
    EXPECT_EQ(fakekit::Volume(SoundHandles[SoundOk]), 204);
}

TEST_F(MainLoopTest, PassAfterStateNinetyNineStartsTheRunAndTheNextPlaysItsFirstFrame) {
    GameState = 99;
    StageFrame = 500;  // left over from an earlier run
    EXPECT_EQ(RunPass(), 0);
    EXPECT_EQ(GameState, 100);
    EXPECT_EQ(StageFrame, 0);
    // Starting the run draws nothing of the play screen: only the caption.
    EXPECT_EQ(fakekit::Draws().size(), 1u);
    EXPECT_EQ(CaptionDraws(), 1);

    EXPECT_EQ(RunPass(), 0);
    EXPECT_EQ(StageFrame, 1);  // the first play frame saw 0 before its increment
    EXPECT_EQ(RunPass(), 0);
    EXPECT_EQ(StageFrame, 2);
}

TEST_F(MainLoopTest, PassDrawsTheCaptionLastThenWaitsThenFlips) {
    GameState = 100;
    struct Seen {
        int flips;
        size_t draws;
    };
    std::vector<Seen> atClockReads;
    // Each clock read records how many flips and draws have happened by then.
    fakekit::OnClockRead([&] {
        atClockReads.push_back({fakekit::FlipCount(), fakekit::Draws().size()});
    });
    EXPECT_EQ(RunPass(), 0);
    fakekit::OnClockRead(nullptr);

    ASSERT_FALSE(fakekit::Draws().empty());
    const fakekit::Draw& last = fakekit::Draws().back();
    EXPECT_EQ(last.args, (std::vector<double>{534, 2}));
    EXPECT_EQ(last.text, "朧谷二次創作");
    ASSERT_FALSE(atClockReads.empty());
    for (const Seen& s : atClockReads) {
        EXPECT_EQ(s.flips, 0);                          // the wait comes before the flip
        EXPECT_EQ(s.draws, fakekit::Draws().size());  // and after every draw
    }
    EXPECT_EQ(fakekit::FlipCount(), 1);
    EXPECT_EQ(FrameSlot, 1);
}

TEST_F(MainLoopTest, MenuPassesTakeTwoSlotsAndPlayPassesOne) {
    GameState = 11;
    RunPass();
    // Starting from 0, the menu pass at 11 gives 2, the play pass gives 3, and the title pass
    // gives 5.
    EXPECT_EQ(FrameSlot, 2);
    GameState = 100;
    RunPass();
    EXPECT_EQ(FrameSlot, 3);
    GameState = 10;
    RunPass();
    EXPECT_EQ(FrameSlot, 5);
}

TEST_F(MainLoopTest, TheWebAddressGoesTopLeftOnTheTitleAndBottomLeftOnItsSubMenus) {
    struct Case {
        int state;
        double y;
    } cases[] = {{10, 2}, {11, 463}, {12, 463}, {13, 463}, {14, 463}, {15, 463}, {16, 463},
                 {17, 463}};
    for (const Case& c : cases) {
        SetUp();
        GameState = c.state;
        EXPECT_EQ(RunPass(), 0) << c.state;
        int top = 0, bottom = 0;
        for (const auto& d : fakekit::DrawsOf("DrawFormattedString")) {
            if (d.args == std::vector<double>{2, 2}) top++;
            if (d.args == std::vector<double>{2, 463}) bottom++;
        }
        // State 10 puts the second caption at y 2, and states 11 to 17 put it at y 463, each
        // exactly once.
        EXPECT_EQ(top, c.y == 2 ? 1 : 0) << c.state;
        EXPECT_EQ(bottom, c.y == 463 ? 1 : 0) << c.state;
    }
}

TEST_F(MainLoopTest, UnknownStateRunsOnlyTheCommonSteps) {
    GameState = 55;
    StageFrame = 7;
    // State 55 has no step, so the pass only clears, draws the caption, waits and flips.
    EXPECT_EQ(RunPass(), 0);
    EXPECT_EQ(GameState, 55);
    EXPECT_EQ(StageFrame, 7);
    EXPECT_EQ(fakekit::Draws().size(), 1u);
    EXPECT_EQ(CaptionDraws(), 1);
    EXPECT_EQ(FrameSlot, 1);
    EXPECT_EQ(fakekit::FlipCount(), 1);
}

TEST_F(MainLoopTest, PressingPauseHandsTheFrameToThePauseMenu) {
    GameState = 100;
    StageFrame = 10;
    RunPass();
    EXPECT_EQ(StageFrame, 11);
    // Escape hands the frame to the pause menu, so StageFrame stays at 11. The test expects a
    // still-held Escape to keep the menu open.
    fakekit::QueueInput(fakekit::InputFrame{{KeyEscape}, 0});
    RunPass();
    EXPECT_EQ(PlayState, 1);
    EXPECT_EQ(StageFrame, 11);  // nothing of the field moved
    fakekit::QueueInput(fakekit::InputFrame{{KeyEscape}, 0});
    RunPass();  // still held: the menu stays open
    EXPECT_EQ(PlayState, 1);
    EXPECT_EQ(StageFrame, 11);
    EXPECT_EQ(fakekit::FlipCount(), 3);
}

}  // namespace
