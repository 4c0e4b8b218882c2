// The pause menu: opening and closing on presses, the music going on where it stopped, the
// way back to the title and the restart, and the attempt counted when leaving during a card.
#include <gtest/gtest.h>

#include <climits>

#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/loop/run.h"
#include "frontend/menus.h"
#include "menu_fixture.h"

namespace {

using namespace menutest;

// Fixture for pause tests: each test begins inside a run with music on and the banner cleared, so
// pausing is always checked from the state of play.
class PauseMenuTest : public MenuTest {
protected:
    // The base setup runs first, then a run starts at rank 1, stage 0.
    void SetUp() override {
        MenuTest::SetUp();
        StartRun(1, 0);
    }
    // Tests call this again to start over from a known state, as after leaving for the title. Rank
    // and Stage go in before StartGame(0), GameState is forced to 100, the music 3 starts, and one
    // empty pass lets play run a frame.
    void StartRun(int rank, int stage) {
        Rank = rank;
        Stage = stage;
        StartGame(0);
        GameState = 100;
        PlayBgm(3, 1);
        // Cleared here so a banner timer seen after resuming can only come from the resume itself.
        BgmBanner = BgmBannerRecord{};
        Pass();
    }
    // The empty pass after the press releases Pause, so the next press in a test counts as a new
    // one.
    void OpenPause() {
        Pass({Pause});
        ASSERT_EQ(PlayState, 1);
        Pass();
    }
};

TEST_F(PauseMenuTest, PauseOpensOnceAndClosesOnANewPress) {
    // Kept to show that no frame of play runs while the menu is up.
    int frame = StageFrame;
    MenuTimer = 33;
    Pass({Pause});
    EXPECT_EQ(PlayState, 1);
    EXPECT_EQ(MenuSubState, 0);
    EXPECT_EQ(PauseCursor, 0);
    EXPECT_EQ(MenuTimer, 33);  // the pause never reads its timer
    EXPECT_FALSE(fakekit::IsPlaying(BgmHandle));
    EXPECT_EQ(StageFrame, frame);
    Pass({Pause});  // held
    EXPECT_EQ(PlayState, 1);
    Pass();
    EXPECT_EQ(PlayState, 1);
    EXPECT_EQ(StageFrame, frame);

    // Cleared so the loop below sees only the sound calls of the resuming pass.
    fakekit::ClearSoundCalls();
    Pass({Pause});
    EXPECT_EQ(PlayState, 0);
    EXPECT_EQ(StageFrame, frame);  // the resuming pass is still the menu's
    EXPECT_TRUE(fakekit::IsPlaying(BgmHandle));
    EXPECT_EQ(CurrentBgm, 3);
    // Only the last Play of the music handle decides; its b argument of 0 is what the test takes
    // as going on from where it stopped.
    bool resumed = false;
    for (const auto& call : fakekit::SoundCalls())
        if (call.op == "Play" && call.sound == BgmHandle) resumed = call.b == 0;
    EXPECT_TRUE(resumed);             // from where it stopped
    EXPECT_EQ(BgmBanner.Timer, 0);    // and without the banner
    EXPECT_TRUE(HasText("一時停止"));  // the resuming pass draws the menu once more
    // Play runs its frame only on the pass after the resuming one.
    Pass();
    EXPECT_EQ(StageFrame, frame + 1);
}

// The title sits at (50, 260) in font 15; item i sits at x 100, y 300 + 40i (300, 340, 380),
// yellow on the cursor's item and grey elsewhere. No rectangle may use blend mode 3.
TEST_F(PauseMenuTest, MenuShowsItsTitleAndItemsWithoutDarkening) {
    OpenPause();
    const char* items[3] = {"一時停止を解除する", "タイトルへ戻る", "最初からやり直す"};
    const fakekit::Draw* title = FindText("一時停止");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->args, (std::vector<double>{50, 260}));
    EXPECT_EQ(title->colour, Rgb(255, 255, 255));
    EXPECT_EQ(title->image, FontHandles[15]);
    for (int i = 0; i < 3; i++) {
        const fakekit::Draw* item = FindText(items[i]);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->args, (std::vector<double>{100, 300.0 + 40 * i}));
        EXPECT_EQ(item->colour, i == 0 ? Rgb(255, 255, 140) : Rgb(130, 130, 130));
        EXPECT_EQ(item->edgeColour, 0u);
    }
    for (const auto& d : fakekit::DrawsOf("DrawRectShape")) EXPECT_NE(d.blendMode, 3);
}

// Up from 0 wraps to 2 and Down from 2 wraps to 0. The empty passes between presses release the
// key. Shot on item 1 starts leaving (sub state 1, timer 0) with no OK sound, and keys are ignored
// from then on.
TEST_F(PauseMenuTest, CursorWrapsAndOnlyItemZeroResumesOnShot) {
    OpenPause();
    Pass({Up});
    EXPECT_EQ(PauseCursor, 2);
    EXPECT_TRUE(Requested(SoundSelect));
    Pass();
    Pass({Down});
    EXPECT_EQ(PauseCursor, 0);
    Pass();
    Pass({Down});
    EXPECT_EQ(PauseCursor, 1);
    Pass();
    Pass({Shot});
    EXPECT_EQ(PlayState, 1);
    EXPECT_EQ(MenuSubState, 1);
    EXPECT_EQ(MenuTimer, 0);
    EXPECT_FALSE(Requested(SoundOk));
    Pass({Bomb});  // no input while leaving
    EXPECT_EQ(PlayState, 1);
}

TEST_F(PauseMenuTest, BombOrShotOnTheFirstItemResumes) {
    // Each round ends with an empty pass, so the next round's Pause press is new.
    for (int key : {Bomb, Shot}) {
        OpenPause();
        Pass({key});
        EXPECT_EQ(PlayState, 0) << key;
        EXPECT_FALSE(Requested(SoundOk));
        EXPECT_FALSE(Requested(SoundBack));
        Pass();
    }
}

// The state changes on the twentieth pass after the Shot, not before: 19 passes still find play
// (100).
TEST_F(PauseMenuTest, TitleAndRestartTakeTwentyPasses) {
    OpenPause();
    PauseCursor = 1;
    Pass({Shot});
    Passes(19);
    EXPECT_EQ(GameState, 100);
    Pass();
    EXPECT_EQ(GameState, 10);
    EXPECT_EQ(MenuSubState, 0);
    EXPECT_EQ(CurrentBgm, 0);  // title music from the top

    // Score, continues and frame are made non-zero so that the restart's reset to 0 shows.
    StartRun(1, 0);
    Player.Score = 5000;
    Player.ContinuesUsed = 2;
    StageFrame = 300;
    OpenPause();
    PauseCursor = 2;
    Pass({Shot});
    Passes(19);
    EXPECT_EQ(PlayState, 1);
    Pass();
    EXPECT_EQ(PlayState, 0);
    EXPECT_EQ(GameState, 100);
    EXPECT_EQ(StageFrame, 0);
    EXPECT_EQ(Player.Score, 0);
    EXPECT_EQ(Player.ContinuesUsed, 0);
}

struct AttemptCase {
    int rank;
    int phaseKind;
    int spellNumber;
    int pauseItem;  // 0 resume, 1 title, 2 restart
    int attempts;   // counted on that card afterwards
};

// Only phase kind 2 counts, and only when leaving for the title (1) or the restart (2), not when
// resuming. Rank 5 counts in CardModeSpellStats, with the spell number offset by 153 (160 gives
// index 7). Character 1 and weapon 2 pick the [1][2] tables.
TEST_F(PauseMenuTest, LeavingDuringASpellCardCountsAnAttempt) {
    const AttemptCase cases[] = {
        {2, 2, 42, 1, 1}, {2, 2, 42, 2, 1}, {2, 2, 42, 0, 0}, {2, 1, 42, 1, 0},
        {2, 0, 42, 2, 0}, {5, 2, 160, 1, 1}, {5, 2, 160, 2, 1},
    };
    for (const AttemptCase& c : cases) {
        // SetUp also starts a run; the case's own run follows once character and weapon are set.
        SetUp();
        PlayerCharacter = 1;
        Weapon = 2;
        StartRun(c.rank, 0);
        BossState.PhaseKind = c.phaseKind;
        BossState.SpellNumber = c.spellNumber;
        OpenPause();
        PauseCursor = c.pauseItem;
        Pass({Shot});
        Passes(20);
        int* stats = c.rank == 5 ? CardModeSpellStats[1][2][c.spellNumber - 153]
                                 : SpellStats[1][2][c.spellNumber];
        EXPECT_EQ(stats[0], c.attempts) << c.rank << " " << c.phaseKind << " " << c.pauseItem;
        // The second counter of the card stays untouched by leaving.
        EXPECT_EQ(stats[1], 0);
    }
}

TEST_F(PauseMenuTest, AnAttemptsCounterAtTheLargestIntStaysThere) {
    PlayerCharacter = 1;
    Weapon = 2;
    StartRun(2, 0);
    BossState.PhaseKind = 2;
    BossState.SpellNumber = 42;
    SpellStats[1][2][42][0] = INT_MAX;
    OpenPause();
    PauseCursor = 1;
    Pass({Shot});
    Passes(20);
    EXPECT_EQ(SpellStats[1][2][42][0], INT_MAX);
    // The counter goes back to 0 once checked.
    SpellStats[1][2][42][0] = 0;
}

// For play states 7 and -1, and for state 0 with no Pause press, the menu returns 0.
TEST_F(PauseMenuTest, StatesOutsideTheMenusLeaveTheFrameToPlay) {
    for (int state : {7, -1}) {
        PlayState = state;
        EXPECT_EQ(UpdatePauseMenu(), 0);
    }
    PlayState = 0;
    EXPECT_EQ(UpdatePauseMenu(), 0);  // no Pause press
}

}  // namespace
