// The key configuration: the cursor over the nine actions and Quit, the capture of a pad
// button (waiting for Shot to be let go, the lowest button winning, the keyboard giving up),
// Quit storing and saving the edits, Bomb dropping them.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_state.h"
#include "core/input.h"
#include "frontend/title_rooms.h"
#include "room_fixture.h"

namespace {

using namespace menutest;

// The default bindings: Left, Right, Up, Down, Shot, Bomb, Slow, Pause, Skip.
const std::vector<int> Defaults = {1, 2, 3, 0, 5, 4, 11, 13, 6};

std::vector<int> Bindings() { return std::vector<int>(KeyBinding, KeyBinding + 9); }
std::vector<int> Edits() { return std::vector<int>(KeyBindingEdit, KeyBindingEdit + 9); }

class KeyConfigTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        KeyConfigCursor = 0;
        EnterKeyConfig();
        Pass();
    }
    // Shot on the cursor's row, let go: the screen then waits for a button.
    void StartCapture(int row) {
        KeyConfigCursor = row;
        Pass({Shot});
        ASSERT_EQ(MenuSubState, 1);
        Pass();
        ASSERT_EQ(MenuSubState, 2);
    }
    void Capture(int row, int button) {
        StartCapture(row);
        PadPass(1 << button);
        PadPass(0);
        ASSERT_EQ(MenuSubState, 0);
    }
};

TEST_F(KeyConfigTest, EnteringCopiesTheBindingsAndKeepsTheCursor) {
    KeyConfigCursor = 7;
    KeyBinding[2] = 9;
    KeyBindingEdit[0] = 14;
    MenuSubState = 3;
    MenuTimer = 12;
    EnterKeyConfig();
    EXPECT_EQ(GameState, 15);
    EXPECT_EQ(MenuSubState, 0);
    EXPECT_EQ(MenuTimer, 0);
    EXPECT_EQ(KeyConfigCursor, 7);
    EXPECT_EQ(Edits(), (std::vector<int>{1, 2, 9, 0, 5, 4, 11, 13, 6}));
}

struct CursorCase {
    int from, key, to;
};

TEST_F(KeyConfigTest, CursorComesRoundOverTheActionsAndQuit) {
    const CursorCase cases[] = {{0, Up, 9}, {9, Down, 0}, {8, Down, 9}, {9, Up, 8}, {4, Down, 5}, {5, Up, 4}};
    for (const CursorCase& c : cases) {
        SetUp();
        KeyConfigCursor = c.from;
        Pass({c.key});
        EXPECT_EQ(KeyConfigCursor, c.to) << "from " << c.from << " key " << c.key;
        EXPECT_TRUE(Requested(SoundSelect));
    }
}

TEST_F(KeyConfigTest, RowsShowEachActionWithItsButton) {
    KeyConfigCursor = 3;
    Pass();
    const char* names[9] = {" Left", "Right", "   Up", " Down", " Shot", " Bomb", " Slow", "Pause", " Skip"};
    std::vector<fakekit::Draw> values;
    for (const auto& d : PlainTexts())
        if (d.args[0] == 335) values.push_back(d);
    ASSERT_EQ(values.size(), 9u);
    for (int i = 0; i < 9; i++) {
        const fakekit::Draw* name = FindPlain(names[i]);
        ASSERT_NE(name, nullptr) << i;
        EXPECT_EQ(name->args, (std::vector<double>{230, 90.0 + 38 * i}));
        EXPECT_EQ(name->colour, i == 3 ? Rgb(255, 255, 255) : Rgb(128, 128, 128));
        EXPECT_EQ(values[i].text, std::to_string(Defaults[i]));
        EXPECT_EQ(values[i].args[1], 90.0 + 38 * i);
        EXPECT_EQ(values[i].colour, i == 3 ? Rgb(255, 255, 128) : Rgb(128, 128, 64));
    }
    // "Quit" is 4 characters of 8 pixels in the fake, centred on x 320.
    EXPECT_EQ(PlainAt("Quit"), (std::vector<double>{304, 432}));
    EXPECT_EQ(FindPlain("Quit")->colour, Rgb(128, 128, 128));
    EXPECT_EQ(fakekit::Screen().defaultFontSize, 16);
    EXPECT_TRUE(HasText("変更する入力を選択"));
    EXPECT_TRUE(HasText("Key Config"));
}

TEST_F(KeyConfigTest, CaptureWaitsForShotToBeLetGoThenTakesTheLowestButton) {
    KeyConfigCursor = 5;
    Pass({Shot});
    EXPECT_EQ(MenuSubState, 1);
    EXPECT_TRUE(Requested(SoundOk));
    PadPass(1 << 8, {Shot});  // Shot still held: no capture yet
    EXPECT_EQ(MenuSubState, 1);
    EXPECT_EQ(KeyBindingEdit[5], 4);
    Pass();
    EXPECT_EQ(MenuSubState, 2);
    EXPECT_TRUE(HasText("パッドを入力"));
    Pass();
    EXPECT_EQ(MenuSubState, 2);  // no button yet
    PadPass(1 << 8 | 1 << 10);
    EXPECT_EQ(MenuSubState, 0);
    EXPECT_TRUE(Requested(SoundOk));
    EXPECT_EQ(KeyBindingEdit[5], 8);
    EXPECT_EQ(KeyBinding[5], 4);  // nothing is kept before Quit
    EXPECT_TRUE(HasText("変更する入力を選択"));
}

struct ButtonCase {
    int bits;
    int bound;  // -1: still waiting
};

TEST_F(KeyConfigTest, OnlyTheSixteenButtonBitsAreTaken) {
    const ButtonCase cases[] = {
        {1, 0}, {1 << 15, 15}, {1 << 3 | 1 << 12, 3}, {1 << 12 | 1 << 4, 4}, {0xFFFF, 0},
        {0, -1}, {1 << 16, -1}, {int(0xFFFF0000u), -1}, {1 << 16 | 1 << 9, 9},
    };
    for (const ButtonCase& c : cases) {
        SetUp();
        StartCapture(6);
        PadPass(c.bits);
        EXPECT_EQ(KeyBindingEdit[6], c.bound == -1 ? 11 : c.bound) << std::hex << c.bits;
        EXPECT_EQ(MenuSubState, c.bound == -1 ? 2 : 0) << std::hex << c.bits;
    }
}

TEST_F(KeyConfigTest, KeyboardBombOrEscGivesUpTheCaptureWithoutAJoypad) {
    for (int key : {Bomb, Pause}) {
        SetUp();
        StartCapture(2);
        Pass({key});
        EXPECT_EQ(MenuSubState, 0) << key;
        EXPECT_TRUE(Requested(SoundBack));
        EXPECT_EQ(Edits(), Defaults);
        Pass({key});  // still held: not a new press, the screen stays
        EXPECT_EQ(MenuSubState, 0);
        EXPECT_EQ(GameState, 15);
    }
}

TEST_F(KeyConfigTest, QuitKeepsTheEditsCollisionsIncludedAndSavesThem) {
    Capture(0, 15);
    Capture(4, 4);  // Shot on Bomb's button: both keep it
    Capture(3, 0);
    EXPECT_EQ(Edits(), (std::vector<int>{15, 2, 3, 0, 4, 4, 11, 13, 6}));
    KeyConfigCursor = 3;
    for (int i = 0; i < 4; i++) Pass({Up}), Pass();
    ASSERT_EQ(KeyConfigCursor, 9);
    Pass();
    EXPECT_TRUE(SavedProgress().empty());
    Pass({Shot});
    EXPECT_EQ(MenuSubState, 3);
    EXPECT_TRUE(Requested(SoundOk));
    EXPECT_EQ(Bindings(), (std::vector<int>{15, 2, 3, 0, 4, 4, 11, 13, 6}));
    std::vector<int> saved = SavedProgress();
    ASSERT_EQ(saved.size(), size_t(9 + 5 + 5 * 3 * 3 * 7));
    EXPECT_EQ(std::vector<int>(saved.begin(), saved.begin() + 9), Bindings());
    EXPECT_EQ(std::vector<int>(saved.begin() + 9, saved.begin() + 14), (std::vector<int>{0, 100, 80, 1, 0}));
    // Loaded again at the next start, a set with Shot and Bomb on one button gives way to the
    // defaults for that run, said once (every confirm would be a cancel too); the file keeps
    // the player's set (the test below shows it kept through saves).
    std::fill(KeyBinding, KeyBinding + 9, 7);
    testing::internal::CaptureStderr();
    LoadSaveData();
    LoadSaveData();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Bindings(), Defaults);
    EXPECT_NE(said.find("Shot and Bomb both on pad slot 4"), std::string::npos) << said;
    EXPECT_EQ(said.find("Shot and Bomb", said.find("Shot and Bomb") + 1), std::string::npos)
        << said;
    saved = SavedProgress();
    EXPECT_EQ(std::vector<int>(saved.begin(), saved.begin() + 9),
              (std::vector<int>{15, 2, 3, 0, 4, 4, 11, 13, 6}));
    Passes(19);
    EXPECT_EQ(GameState, 15);
    Pass();
    EXPECT_EQ(GameState, 10);
}

TEST_F(KeyConfigTest, BombDropsTheEditsAndSavesNothing) {
    Capture(1, 12);
    Pass({Bomb});
    EXPECT_EQ(MenuSubState, 3);
    EXPECT_TRUE(Requested(SoundBack));
    EXPECT_EQ(Bindings(), Defaults);
    EXPECT_TRUE(SavedProgress().empty());
    Passes(19);
    EXPECT_EQ(GameState, 15);
    Pass();
    EXPECT_EQ(GameState, 10);
    EnterKeyConfig();
    EXPECT_EQ(Edits(), Defaults);
}

// A start whose progress file puts Shot on Bomb's button (as Quit above may save) plays with
// the defaults. Nothing the player chose is lost to that: every save of the run writes the
// file's bindings back (an option change's, a game over's), and so do edits dropped with
// Bomb or left unchanged with Quit, until the player keeps other bindings in Key Config, which
// are then saved as chosen.
TEST_F(KeyConfigTest, ARunOnTheDefaultsSavesTheFilesBindingsUntilQuitKeepsNewOnes) {
    const std::vector<int> fromFile = {15, 2, 3, 0, 4, 4, 11, 13, 6};
    std::copy(fromFile.begin(), fromFile.end(), KeyBinding);
    SaveProgress();
    // The next start.
    ForgetSaveFileStates();
    testing::internal::CaptureStderr();
    LoadSaveData();
    LoadSaveData();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Shot and Bomb both on pad slot 4"), std::string::npos) << said;
    ASSERT_EQ(Bindings(), Defaults);
    auto savedBindings = [] {
        std::vector<int> saved = SavedProgress();
        EXPECT_EQ(saved.size(), size_t(9 + 5 + 5 * 3 * 3 * 7));
        saved.resize(9);
        return saved;
    };

    Config[1] = 40;  // the BGM volume, as the option menu keeps it
    SaveProgress();
    EXPECT_EQ(savedBindings(), fromFile);
    EXPECT_EQ(SavedProgress()[10], 40);
    EXPECT_EQ(Bindings(), Defaults);

    EnterKeyConfig();
    Capture(1, 12);
    Pass({Bomb});
    SaveProgress();  // a game over's
    EXPECT_EQ(savedBindings(), fromFile);
    EXPECT_EQ(Bindings(), Defaults);

    EnterKeyConfig();
    KeyConfigCursor = 9;
    Pass({Shot});  // Quit, nothing changed: Key Config's own save
    EXPECT_EQ(savedBindings(), fromFile);
    EXPECT_EQ(Bindings(), Defaults);

    EnterKeyConfig();
    Pass();  // Shot let go
    Capture(0, 12);
    KeyConfigCursor = 9;
    Pass({Shot});
    const std::vector<int> chosen = {12, 2, 3, 0, 5, 4, 11, 13, 6};
    EXPECT_EQ(Bindings(), chosen);
    EXPECT_EQ(savedBindings(), chosen);
    SaveProgress();
    EXPECT_EQ(savedBindings(), chosen);
}

TEST_F(KeyConfigTest, TheMenuReadsTheOldBindingsUntilQuit) {
    Capture(3, 9);  // Down edited to button 9
    KeyConfigCursor = 0;
    PadPass(1 << 9);
    EXPECT_EQ(KeyConfigCursor, 0);
    PadPass(0);
    PadPass(1 << 0);  // Down's button as saved
    EXPECT_EQ(KeyConfigCursor, 1);
}

TEST_F(KeyConfigTest, LabelTablesAnswerOutsideTheirRange) {
    EXPECT_STREQ(KeyName(0), " Left");
    EXPECT_STREQ(KeyName(8), " Skip");
    EXPECT_STREQ(KeyName(-1), "error");
    EXPECT_STREQ(KeyName(9), "error");
    KeyBindingEdit[8] = 14;
    EXPECT_EQ(KeyBindingValue(8), 14);
    EXPECT_EQ(KeyBindingValue(-1), 0);
    EXPECT_EQ(KeyBindingValue(9), 0);
}

}  // namespace
