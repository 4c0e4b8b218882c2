// Each mode played through the menus as a player would, key by key from the title: the run
// settings the screens leave, and the run that starts from them.
#include <gtest/gtest.h>

#include <functional>

#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "frontend/menus.h"
#include "menu_fixture.h"

namespace {

using namespace menutest;

struct FlowCase {
    const char* name;
    std::function<void()> flags;
    std::vector<int> titleMoves;   // keys tapped on the title before Shot
    std::vector<int> rankMoves;    // on the rank screen
    std::vector<int> characterMoves;
    std::vector<int> weaponMoves;
    std::vector<int> listMoves;    // on the practice or opponent list; empty: no list
    int rank, character, weapon, stage, practiceMode;
};

class ModeFlowTest : public MenuTest {
protected:
    void Tap(int key) {
        Pass({key});
        Pass();
    }
    void Taps(const std::vector<int>& keys) {
        for (int key : keys) Tap(key);
    }
    // Shot, then the passes until the screen has moved on.
    void ChooseAndWait(int passes) {
        Pass({Shot});
        Passes(passes);
    }
};

TEST_F(ModeFlowTest, EveryModeLeavesItsSettingsAndStartsItsRun) {
    const FlowCase cases[] = {
        {"game start", [] {}, {}, {Down}, {Right}, {Down}, {}, 2, 1, 1, 0, 0},
        {"extra start", [] { ClearMainGame(1, 2); }, {Down}, {}, {Right}, {Up}, {}, 4, 1, 2, 6, 0},
        {"omniverse start", [] { ClearMainGame(0, 0); ClearExtra(0, 0); }, {Down, Down}, {},
         {}, {Up}, {Up, Up}, 5, 0, 2, 7, 0},
        {"practice start", [] { ClearFlags[0][2][0][3] = 1; }, {Down}, {Up}, {Left}, {}, {Down, Down, Down},
         0, 2, 0, 3, 1},
    };
    for (const FlowCase& c : cases) {
        SetUp();
        GoToTitle();
        c.flags();
        Taps(c.titleMoves);
        ChooseAndWait(20);
        Taps(c.rankMoves);
        ChooseAndWait(40);
        ASSERT_EQ(GameState, 12) << c.name;
        Taps(c.characterMoves);
        Tap(Shot);
        Taps(c.weaponMoves);
        if (!c.listMoves.empty()) {
            Tap(Shot);
            Taps(c.listMoves);
        }
        ChooseAndWait(19);
        EXPECT_EQ(GameState, 12) << c.name;
        Pass();
        EXPECT_EQ(GameState, 99) << c.name;
        EXPECT_EQ(Rank, c.rank) << c.name;
        EXPECT_EQ(PlayerCharacter, c.character) << c.name;
        EXPECT_EQ(Weapon, c.weapon) << c.name;
        EXPECT_EQ(Stage, c.stage) << c.name;
        EXPECT_EQ(PracticeMode, c.practiceMode) << c.name;

        Pass();  // the main loop starts the run
        EXPECT_EQ(GameState, 100) << c.name;
        EXPECT_EQ(Stage, c.stage) << c.name;
        EXPECT_EQ(PlayState, 0);
    }
}

TEST_F(ModeFlowTest, OmniverseRunFacesTheChosenOpponent) {
    ClearMainGame(0, 0);
    ClearExtra(0, 0);
    GoToTitle();
    Taps({Down, Down});
    ChooseAndWait(20);
    ChooseAndWait(40);
    Tap(Shot);
    Tap(Shot);
    Taps({Down, Down, Down, Down, Down});  // opponent 5
    ChooseAndWait(20);
    ASSERT_EQ(GameState, 99);
    EXPECT_EQ(StageCursor, 5);
    Pass();
    EXPECT_EQ(Stage, 7);
    EXPECT_EQ(StagePart, 5);
    EXPECT_EQ(BossState.SpellNumber, 3 * 5 + 0 + 143);
    EXPECT_EQ(Player.Lives, 0);
}

TEST_F(ModeFlowTest, CancellingEveryScreenComesBackToTheTitle) {
    GoToTitle();
    ChooseAndWait(20);
    ChooseAndWait(40);
    ASSERT_EQ(GameState, 12);
    Pass({Bomb});
    Passes(20);
    EXPECT_EQ(GameState, 11);
    Pass({Bomb});
    Passes(20);
    EXPECT_EQ(GameState, 10);
    EXPECT_EQ(MenuSubState, 0);
    EXPECT_EQ(TitleCursor, 0);
}

}  // namespace
