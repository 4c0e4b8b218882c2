// The menus after a run ends (PlayState 2..6): the 90-pass fade, each state's title and
// items, the wrap, the way each item leaves, the continue, and the high score at a game over.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/loop/run.h"
#include "core/weapons.h"
#include "frontend/menus.h"
#include "menu_fixture.h"

namespace {

using namespace menutest;

// state is the PlayState that opens the menu, and shade is the RGB of the full-screen box; only
// state 4 uses 255, 0, 255. items are listed in cursor order.
struct EndMenuCase {
    int state;
    const char* title;
    std::vector<const char*> items;
    int shade[3];
};

const EndMenuCase EndMenuCases[] = {
    {2, "満身創痍", {"続けて再挑戦する", "タイトルへ戻る", "最初からやり直す"}, {0, 255, 255}},
    {3, "満身創痍", {"タイトルへ戻る", "最初からやり直す"}, {0, 255, 255}},
    {4, "練習終了", {"タイトルへ戻る", "最初からやり直す"}, {255, 0, 255}},
    {5, "満身創痍", {"再挑戦する", "タイトルへ戻る"}, {0, 255, 255}},
    {6, "終了", {"再挑戦する", "タイトルへ戻る"}, {0, 255, 255}},
};

class EndMenuTest : public MenuTest {
protected:
    // A run of the mode that has reached the stage.
    void StartRun(int rank, int stage, int practice = 0) {
        // Stage is set again after StartGame(0), so the run stands at the requested stage whatever
        // StartGame left there. GameState 100 and one Pass then put it into play.
        Rank = rank;
        Stage = stage;
        PracticeMode = practice;
        StartGame(0);
        Stage = stage;
        GameState = 100;
        Pass();
    }
    // As the code that ends a run does.
    static void EndRun(int state) {
        // MenuSubState 0 is the fade that every end menu begins with, and MenuTimer 0 starts it
        // from its first pass.
        PlayState = state;
        MenuSubState = 0;
        MenuTimer = 0;
        PauseCursor = 0;
    }
    // After exactly 90 passes the fade must have given way to the menu, substate 1.
    void EndRunAndFade(int state) {
        EndRun(state);
        Passes(90);
        ASSERT_EQ(MenuSubState, 1);
    }
    // The box that shades the screen in this pass.
    static const fakekit::Draw* ShadeBox() {
        // Returns the first rectangle drawn with blend mode 3 in this pass, or null when the pass
        // drew none.
        for (const auto& d : fakekit::Draws())
            if (d.op == "DrawRectShape" && d.blendMode == 3) return &d;
        return nullptr;
    }
};

// On pass p the shade's blend value is min(2p, 255): 0 on the first pass and 178 on the 90th, so
// the cap at 255 is never reached. The title stays hidden throughout. Afterwards the blend mode is
// back to 0 and StageFrame has not moved.
TEST_F(EndMenuTest, ScreenSinksForNinetyPassesWithoutText) {
    for (const EndMenuCase& c : EndMenuCases) {
        SetUp();
        StartRun(1, 2);
        int frame = StageFrame;
        EndRun(c.state);
        for (int pass = 0; pass < 90; pass++) {
            EXPECT_EQ(MenuSubState, 0);
            Pass();
            const fakekit::Draw* box = ShadeBox();
            ASSERT_NE(box, nullptr) << c.state << " pass " << pass;
            // Pass p is counted from 0.
            EXPECT_EQ(box->blendParam, std::min(2 * pass, 255));
            EXPECT_EQ(box->args, (std::vector<double>{0, 0, 640, 480}));
            EXPECT_EQ(box->colour, Rgb(c.shade[0], c.shade[1], c.shade[2]));
            EXPECT_EQ(box->fill, 1);
            EXPECT_FALSE(HasText(c.title));
        }
        EXPECT_EQ(MenuSubState, 1);
        EXPECT_EQ(MenuTimer, 0);
        EXPECT_EQ(StageFrame, frame);  // nothing of the field moved
        EXPECT_EQ(fakekit::CurrentBlendMode(), 0);
    }
}

TEST_F(EndMenuTest, EachStateShowsItsTitleAndItemsAndWraps) {
    for (const EndMenuCase& c : EndMenuCases) {
        SetUp();
        StartRun(1, 2);
        EndRunAndFade(c.state);
        Pass();
        const fakekit::Draw* title = FindText(c.title);
        ASSERT_NE(title, nullptr) << c.state;
        EXPECT_EQ(title->args, (std::vector<double>{50, 260}));
        EXPECT_EQ(title->image, FontHandles[15]);
        int count = static_cast<int>(c.items.size());
        int menuTexts = 0;  // the play screen under the menu has texts of its own
        // Counts only texts drawn in font 15, so the play screen's own texts are left out; this
        // leaves one title plus one text per item.
        for (const auto& d : FontTexts()) menuTexts += d.image == FontHandles[15];
        EXPECT_EQ(menuTexts, 1 + count) << c.state;
        for (int i = 0; i < count; i++) {
            const fakekit::Draw* item = FindText(c.items[i]);
            ASSERT_NE(item, nullptr) << c.state << " " << i;
            // Items stand 40 apart from y 300, so three items sit at 300, 340 and 380. Only the
            // cursor's item, 0 after the fade, is yellow.
            EXPECT_EQ(item->args, (std::vector<double>{100, 300.0 + 40 * i}));
            EXPECT_EQ(item->colour, i == 0 ? Rgb(255, 255, 140) : Rgb(130, 130, 130));
        }
        ASSERT_NE(ShadeBox(), nullptr);
        EXPECT_EQ(ShadeBox()->blendParam, 180);

        // Up from item 0 wraps to the last item. Down from there wraps back to 0. An empty pass
        // between presses lets the key go before the next press.
        Pass({Up});
        EXPECT_EQ(PauseCursor, count - 1) << c.state;
        EXPECT_TRUE(Requested(SoundSelect));
        Pass();
        Pass({Down});
        EXPECT_EQ(PauseCursor, 0) << c.state;
        Pass();
        // Bomb and Pause neither close the menu nor move the cursor.
        for (int key : {Bomb, Pause}) {
            Pass({key});
            EXPECT_EQ(PlayState, c.state);
            EXPECT_EQ(MenuSubState, 1);
            EXPECT_EQ(PauseCursor, 0);
            Pass();
        }
    }
}

enum class Outcome { Title, Restart, Retry, Continue };

struct ExitCase {
    int state;
    int item;
    Outcome outcome;
};

// States 5 and 6 run at rank 5 on stage 7; the others run at rank 1 on stage 2, with practice mode
// for states 3 and 4. Character 2, weapon 1 and a spell phase are set so that leaving can be seen
// in the matching spell attempt counter. Every outcome except Continue takes 20 passes to act.
TEST_F(EndMenuTest, EveryItemLeavesItsWay) {
    const ExitCase cases[] = {
        {2, 0, Outcome::Continue}, {2, 1, Outcome::Title},   {2, 2, Outcome::Restart},
        {3, 0, Outcome::Title},    {3, 1, Outcome::Restart}, {4, 0, Outcome::Title},
        {4, 1, Outcome::Restart},  {5, 0, Outcome::Retry},   {5, 1, Outcome::Title},
        {6, 0, Outcome::Retry},    {6, 1, Outcome::Title},
    };
    for (const ExitCase& c : cases) {
        SetUp();
        PlayerCharacter = 2;
        Weapon = 1;
        bool omniverse = c.state == 5 || c.state == 6;
        StartRun(omniverse ? 5 : 1, omniverse ? 7 : 2, c.state == 3 || c.state == 4);
        BossState.PhaseKind = 2;
        BossState.SpellNumber = Rank == 5 ? 155 : 30;
        Player.Score = 777;
        StageFrame = 99;
        EndRunAndFade(c.state);
        for (int i = 0; i < c.item; i++) {
            Pass({Down});
            Pass();
        }
        Pass({Shot});
        EXPECT_TRUE(Requested(SoundOk));
        // Rank 5 runs count attempts in CardModeSpellStats and other runs in SpellStats; the test
        // reads only the counter of this character and weapon.
        int* attempts = Rank == 5 ? &CardModeSpellStats[2][1][2][0] : &SpellStats[2][1][30][0];
        if (c.outcome == Outcome::Continue) {
            EXPECT_EQ(PlayState, 0);  // at once
            EXPECT_EQ(Player.ContinuesUsed, 1);
            EXPECT_EQ(*attempts, 0);
            continue;
        }
        // The substate chosen is the item plus 1 in state 2 and plus 2 elsewhere. For example,
        // Title is item 1 in state 2 and item 0 in state 3, and both give substate 2.
        EXPECT_EQ(MenuSubState, c.item + (c.state == 2 ? 1 : 2));
        // For 19 passes nothing leaves; the 20th pass after Shot counts the attempt and acts.
        Passes(19);
        EXPECT_EQ(PlayState, c.state) << c.state << " " << c.item;
        EXPECT_EQ(GameState, 100);
        Pass();
        EXPECT_EQ(*attempts, 1) << c.state << " " << c.item;
        switch (c.outcome) {
        case Outcome::Title:
            EXPECT_EQ(GameState, 10) << c.state << " " << c.item;
            EXPECT_EQ(CurrentBgm, 0);
            break;
        case Outcome::Restart:
        case Outcome::Retry:
            EXPECT_EQ(GameState, 100);
            EXPECT_EQ(PlayState, 0);
            EXPECT_EQ(StageFrame, 0);
            EXPECT_EQ(Player.Score, 0);
            // Practice runs restart at the stage they were on, 2. Rank 5 runs go back to stage 7,
            // and the rest to stage 0. Only Retry counts a continue.
            EXPECT_EQ(Stage, c.state == 3 || c.state == 4 ? 2 : Rank == 5 ? 7 : 0);
            EXPECT_EQ(Player.ContinuesUsed, c.outcome == Outcome::Retry ? 1 : 0);
            break;
        case Outcome::Continue:
            break;
        }
    }
}

struct ContinueCase {
    int stage;
    int power, lives, bombs;
};

// Continuing keeps the stage but zeroes the frame and score. Power is 200 on stage 0 and 400 on
// stages 3 and 6. Lives and bombs are 4 each, except the stage 6 run, played at rank 4, which gets
// 2.
TEST_F(EndMenuTest, ContinueRestartsTheStageWithFreshStock) {
    const ContinueCase cases[] = {{0, 200, 4, 4}, {3, 400, 4, 4}, {6, 400, 2, 2}};
    for (const ContinueCase& c : cases) {
        SetUp();
        StartRun(c.stage == 6 ? 4 : 1, c.stage);
        Player.Score = 123456;
        Player.ContinuesUsed = 2;
        StageFrame = 1234;
        EndRunAndFade(2);
        Pass({Shot});
        EXPECT_EQ(PlayState, 0);
        EXPECT_EQ(GameState, 100);
        EXPECT_EQ(Stage, c.stage);
        EXPECT_EQ(StageFrame, 0);
        EXPECT_EQ(Player.Score, 0);
        EXPECT_EQ(Player.ContinuesUsed, 3 - 2);  // the record starts over, then counts one
        EXPECT_EQ(Player.Power, c.power) << c.stage;
        EXPECT_EQ(Player.Lives, c.lives) << c.stage;
        EXPECT_EQ(Player.Bombs, c.bombs) << c.stage;
    }
}

TEST_F(EndMenuTest, ContinueArrangesTheOptionsOfTheExtraPower) {
    PlayerCharacter = 0;
    Weapon = 0;
    StartRun(1, 3);
    EndRunAndFade(2);
    Pass({Shot});
    ASSERT_EQ(Player.Power, 400);
    // Weapon code 0 with four options: the new options 2 and 3 stand at the player and take
    // the offsets of a count of four.
    const double offsets[4][4] = {
        {-16, -20, -32, 0}, {16, -20, 32, 0}, {-8, -32, -16, -32}, {8, -32, 16, -32}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(Options[i].SlowOffsetX, offsets[i][0]) << i;
        EXPECT_EQ(Options[i].SlowOffsetY, offsets[i][1]) << i;
        EXPECT_EQ(Options[i].OffsetX, offsets[i][2]) << i;
        EXPECT_EQ(Options[i].OffsetY, offsets[i][3]) << i;
    }
    for (int i : {2, 3}) {
        EXPECT_EQ(Options[i].X, Player.X);
        EXPECT_EQ(Options[i].Y, Player.Y);
    }
}

// The stored high score of (rank, character, weapon) in the high-score file: HiScore[5][3][3]
// as little-endian 32-bit values.
int StoredHiScore(int rank, int character, int weapon) {
    // The index is ((rank * 3 + character) * 3 + weapon), four bytes each; for example, (2, 1, 0)
    // gives (7 * 3 + 0) * 4 = byte 84.
    std::string bytes = testsupport::ReadFile(HiScoreFileName);
    size_t at = 4 * static_cast<size_t>((rank * 3 + character) * 3 + weapon);
    // A file too short to hold this entry gives -1.
    if (bytes.size() < at + 4) return -1;
    uint32_t v = 0;
    // Builds the value from byte at + 3 down to byte at, so the first byte ends up least
    // significant.
    for (int k = 3; k >= 0; k--) v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
    return static_cast<int>(v);
}

struct HiScoreCase {
    int state;
    int score;
    int stored;   // HiScore before
    int after;    // HiScore after the fade
    bool saved;
};

// In state 2 the high score is replaced only by a strictly greater score (5000 over 3000), yet the
// file is written in every case. States 3 to 6 neither change the score nor write the file, even
// with 9000. Both happen only on the 90th pass: after 89, nothing has changed and the removed file
// is still absent.
TEST_F(EndMenuTest, HighScoreOnlyWhenGreaterWhileAGameOverAlwaysSaves) {
    const HiScoreCase cases[] = {
        {2, 5000, 3000, 5000, true}, {2, 1000, 3000, 3000, true}, {2, 3000, 3000, 3000, true},
        {3, 9000, 3000, 3000, false}, {4, 9000, 3000, 3000, false}, {5, 9000, 3000, 3000, false},
        {6, 9000, 3000, 3000, false},
    };
    for (const HiScoreCase& c : cases) {
        SetUp();
        PlayerCharacter = 1;
        Weapon = 0;
        StartRun(2, 1, c.state == 3 || c.state == 4);
        HiScore[2][1][0] = c.stored;
        Player.Score = c.score;
        std::remove(HiScoreFileName);
        EndRun(c.state);
        Passes(89);
        EXPECT_EQ(HiScore[2][1][0], c.stored);
        EXPECT_FALSE(testsupport::FileExists(HiScoreFileName));
        Pass();
        EXPECT_EQ(HiScore[2][1][0], c.after) << c.state << " " << c.score;
        EXPECT_EQ(testsupport::FileExists(HiScoreFileName), c.saved) << c.state;
        if (c.saved) {
            EXPECT_EQ(StoredHiScore(2, 1, 0), c.after);
        }
        Pass();
        EXPECT_EQ(HiScore[2][1][0], c.after);  // only at the end of the fade
    }
}

}  // namespace
