/*
 * Runs RunGame against the fake kit and checks startup and shutdown: which screen settings reach
 * the kit before it starts, the config file left behind, how many loop passes run, and whether the
 * kit is ended. Each test first arranges failures or scripted input on the fake kit, then calls
 * RunGame once and reads back the kit's recorded settings and counters. The fixture resets the
 * world and the key bindings before each test and holds a scoped working directory, so files
 * written by the run stay out of the real one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/loop/main_loop.h"
#include "core/save_data.h"
#include "support/fake_kit.h"
#include "support/world.h"
#include "support/temp_dir.h"

namespace {

using testsupport::ReadFile;

// Copied into KeyBinding before every test so the title's Esc handling always sees the same
// mapping, whatever an earlier test left in the bindings.
constexpr int DefaultBinding[9] = {1, 2, 3, 0, 5, 4, 11, 13, 6};

class StartupTest : public testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        // The copy size comes from KeyBinding, so KeyBinding must not be larger than the nine ints
        // of this table.
        std::memcpy(KeyBinding, DefaultBinding, sizeof KeyBinding);
    }
    // GameState is cleared so the next test does not begin in the state this run ended in.
    void TearDown() override { GameState = 0; }

    // On the title, Esc moves to Quit and, pressed again, chooses it: three passes.
    static void ChooseQuitOnTitle() {
        fakekit::QueueInput(fakekit::InputFrame{{KeyEscape}, 0});
        fakekit::QueueInput(fakekit::InputFrame{});
        fakekit::QueueInput(fakekit::InputFrame{{KeyEscape}, 0});
    }

    // A fixture member is built before SetUp and destroyed after TearDown, so it covers the whole
    // run.
    testsupport::ScopedWorkingDir dir_;
};

TEST_F(StartupTest, StartsTheKitFromTheConfigAndEndsItWhenTheWindowCloses) {
    // Closing on the third window-message call ends the loop after two full passes.
    fakekit::CloseWindowAtCall(3);
    EXPECT_EQ(RunGame(), 0);

    const fakekit::ScreenSettings& s = fakekit::Screen();
    EXPECT_EQ(s.width, 640);
    EXPECT_EQ(s.windowed, 1);
    EXPECT_EQ(s.runWhenInactive, 1);
    EXPECT_EQ(s.title, "朧谷澪仙閣　～ Lattice Embers.");
    EXPECT_EQ(s.textureFilter, 1);
    // RunGame leaves config.txt in the working directory with exactly this content.
    EXPECT_EQ(ReadFile("config.txt"), "00100");
    // Two whole passes ran (loading, then the title); the third saw the window closed.
    EXPECT_EQ(fakekit::WindowMessageCalls(), 3);
    EXPECT_EQ(fakekit::FlipCount(), 2);
    EXPECT_EQ(GameState, 10);
    EXPECT_FALSE(fakekit::KitStarted());
    EXPECT_EQ(fakekit::EndKitCalls(), 1);
}

TEST_F(StartupTest, KitThatCannotStartEndsWithMinusOneAndSaysWhy) {
    fakekit::SetInitResult(-1);
    testing::internal::CaptureStderr();
    // A failed init makes RunGame return -1 and print something to stderr.
    EXPECT_EQ(RunGame(), -1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(said.empty());
    // Configured before the start, nothing after it; the kit never ran, so nothing to end.
    EXPECT_EQ(fakekit::Screen().width, 640);
    EXPECT_EQ(fakekit::Screen().title, "朧谷澪仙閣　～ Lattice Embers.");
    EXPECT_EQ(fakekit::Screen().runWhenInactive, 1);
    // Still -1 because the texture filter is only set after the kit has started, so a failed start
    // never reaches it.
    EXPECT_EQ(fakekit::Screen().textureFilter, -1);
    EXPECT_EQ(fakekit::WindowMessageCalls(), 0);
    EXPECT_EQ(fakekit::EndKitCalls(), 0);
}

TEST_F(StartupTest, BackScreenThatCannotBeTargetedEndsWithMinusOneAndShutsTheKitDown) {
    // Here the kit starts but the back screen cannot become the draw target, so the kit has to be
    // ended once even though no pass ran.
    fakekit::SetDrawTargetResult(-1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunGame(), -1);
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    // The filter stays unset here too, which places the draw-target step before it.
    EXPECT_EQ(fakekit::Screen().textureFilter, -1);
    EXPECT_EQ(fakekit::WindowMessageCalls(), 0);
    EXPECT_EQ(fakekit::EndKitCalls(), 1);
    EXPECT_FALSE(fakekit::KitStarted());
}

TEST_F(StartupTest, QuitOnTheTitleEndsTheProgramWithZero) {
    fakekit::QueueInput(fakekit::InputFrame{});  // the loading pass
    ChooseQuitOnTitle();
    EXPECT_EQ(RunGame(), 0);
    // Four passes consume the four queued frames: loading, Esc to move to Quit, an empty frame,
    // then Esc to choose it.
    EXPECT_EQ(fakekit::WindowMessageCalls(), 4);
    EXPECT_EQ(fakekit::FlipCount(), 3);  // the pass that quits is not shown
    EXPECT_EQ(fakekit::EndKitCalls(), 1);
    EXPECT_FALSE(fakekit::KitStarted());
}

}  // namespace
