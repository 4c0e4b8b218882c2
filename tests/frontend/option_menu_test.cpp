// The option screen: the cursor over four options and Quit, each option's range and step,
// volumes heard as they change, Quit storing and saving, Bomb putting everything back.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "frontend/title_rooms.h"
#include "room_fixture.h"

namespace {

using namespace menutest;

// Drives the option screen, where ConfigEdit holds a working copy of the first five Config
// entries. Entry 1 is the music volume, 2 the effects volume, 0 Matchless and 3 Background; entry
// 4 is not on screen. Left and Right change the entry under OptionCursor, and volumes are applied
// to the kit at once. Shot on Quit copies the edits into Config and saves them, while Bomb
// reapplies Config's volumes and drops the edits; both then lead back to the title. Options()
// reads Config itself, so a test can see when edits are kept.
std::vector<int> Options() { return std::vector<int>(Config, Config + 5); }

class OptionMenuTest : public RoomTest {
protected:
    // The cursor is reset before entering because EnterOptionMenu keeps it. One pass follows so
    // the screen has drawn and no key is held.
    void SetUp() override {
        RoomTest::SetUp();
        OptionCursor = 0;
        EnterOptionMenu();
        Pass();
    }
    // A key tapped: pressed on one pass, let go on the next.
    void Tap(int key) {
        Pass({key});
        Pass();
    }
    // Checks on the effects volume read the select sound's handle.
    static int SeHandle() { return SoundHandles[SoundSelect]; }
};

TEST_F(OptionMenuTest, EnteringCopiesTheOptionsAndKeepsTheCursor) {
    // Values are set away from the defaults. Cursor 3 survives, Config is copied, and the old
    // ConfigEdit[2] of 5 is replaced by 80.
    OptionCursor = 3;
    Config[1] = 35;
    Config[4] = 6;
    ConfigEdit[2] = 5;
    MenuSubState = 1;
    EnterOptionMenu();
    EXPECT_EQ(GameState, 16);
    EXPECT_EQ(MenuSubState, 0);
    EXPECT_EQ(MenuTimer, 0);
    EXPECT_EQ(OptionCursor, 3);
    EXPECT_EQ(std::vector<int>(ConfigEdit, ConfigEdit + 5), (std::vector<int>{0, 35, 80, 1, 6}));
}

struct CursorCase {
    int from, key, to;
};

TEST_F(OptionMenuTest, CursorComesRoundOverTheOptionsAndQuit) {
    // Five rows, four options plus Quit at 4, wrap at both ends.
    const CursorCase cases[] = {{0, Up, 4}, {4, Down, 0}, {3, Down, 4}, {4, Up, 3}, {1, Down, 2}, {2, Up, 1}};
    for (const CursorCase& c : cases) {
        SetUp();
        OptionCursor = c.from;
        Pass({c.key});
        EXPECT_EQ(OptionCursor, c.to) << "from " << c.from << " key " << c.key;
        EXPECT_TRUE(Requested(SoundSelect));
    }
}

struct VolumeCase {
    int start, key, after;
    int kitVolume;  // heard at once; -1: no change, nothing applied
};

TEST_F(OptionMenuTest, VolumesStepByFiveWithinZeroToAHundredAndAreHeardAtOnce) {
    // Volumes move in steps of 5. A step that would leave 0 to 100 is refused, not clamped, so 3
    // Left and 98 Right stay put while 95 Right and 5 Left reach the ends. The kit hears 255 × v /
    // 100 cut to a whole number: 95 gives 242.25 → 242, 8 gives 20.4 → 20, and 45 gives 114.75 →
    // 114.
    const VolumeCase cases[] = {
        {100, Right, 100, -1}, {100, Left, 95, 242}, {0, Left, 0, -1},  {0, Right, 5, 12},
        {3, Right, 8, 20},     {3, Left, 3, -1},     {98, Right, 98, -1}, {98, Left, 93, 237},
        {50, Left, 45, 114},   {95, Right, 100, 255}, {5, Left, 0, 0},
    };
    // Row 0 edits entry 1 on the music handle; row 1 edits entry 2 on the effect handle.
    for (int row : {0, 1}) {
        for (const VolumeCase& c : cases) {
            SetUp();
            ConfigEdit[1 + row] = c.start;
            OptionCursor = row;
            int handle = row == 0 ? BgmHandle : SeHandle();
            ASSERT_GT(handle, 0);
            // Volume 7 is set first, so a refused step shows up as a volume still at 7.
            SetSoundVolume(7, handle);
            Pass({c.key});
            EXPECT_EQ(ConfigEdit[1 + row], c.after) << "row " << row << " from " << c.start;
            EXPECT_EQ(fakekit::Volume(handle), c.kitVolume == -1 ? 7 : c.kitVolume)
                << "row " << row << " from " << c.start;
            // The select sound is asked for only when a step is taken.
            EXPECT_EQ(Requested(SoundSelect), c.kitVolume != -1);
            EXPECT_EQ(Options(), (std::vector<int>{0, 100, 80, 1, 0}));  // kept only on Quit
        }
    }
}

TEST_F(OptionMenuTest, EffectVolumeLeavesTheMusicAloneAndTheOtherWayRound) {
    OptionCursor = 1;
    SetSoundVolume(7, BgmHandle);
    Pass({Left});
    EXPECT_EQ(fakekit::Volume(BgmHandle), 7);
    // Effects go from 80 to 75 on every effect handle, the OK sound's included: 255 × 75 / 100 =
    // 191.25 → 191.
    EXPECT_EQ(fakekit::Volume(SoundHandles[SoundOk]), 191);  // 75 per cent
    OptionCursor = 0;
    SetSoundVolume(7, SeHandle());
    Pass({Right});  // at 100 already
    Pass();
    Pass({Left});
    // 95 per cent of 255 is 242.25 → 242, while the effect handle keeps 7.
    EXPECT_EQ(fakekit::Volume(BgmHandle), 242);
    EXPECT_EQ(fakekit::Volume(SeHandle()), 7);
}

struct SwitchCase {
    int row, entry, start, key, after;
    const char* shown;
};

TEST_F(OptionMenuTest, SwitchesTurnOverWithEitherKey) {
    // Entry 0 is on row 2 and entry 3 on row 3. Either key flips the value, whatever its
    // direction.
    const SwitchCase cases[] = {
        {2, 0, 0, Left, 1, "ON"},  {2, 0, 1, Right, 0, "OFF"},
        {3, 3, 1, Left, 0, "OFF"}, {3, 3, 0, Right, 1, "ON"},
    };
    for (const SwitchCase& c : cases) {
        SetUp();
        OptionCursor = c.row;
        ConfigEdit[c.entry] = c.start;
        Pass({c.key});
        EXPECT_EQ(ConfigEdit[c.entry], c.after) << "row " << c.row;
        EXPECT_TRUE(Requested(SoundSelect));
        Pass();
        // The value is drawn at x 335 in its row's slot; rows are 38 pixels apart from y 90.
        EXPECT_TRUE(PlainDrawnAt(c.shown, 335, 90 + 38 * c.row)) << "row " << c.row;
    }
}

TEST_F(OptionMenuTest, RowsSitUnderTheCaption) {
    OptionCursor = 1;
    ConfigEdit[1] = 45;
    ConfigEdit[3] = 0;
    Pass();
    // All four labels are 11 characters long, padded on the left so they end in the same column.
    struct Shown {
        const char* label;
        const char* value;
    } const rows[4] = {{" BGM Volume", "45"}, {"  SE Volume", "80"}, {"  Matchless", "OFF"}, {" Background", "OFF"}};
    std::vector<fakekit::Draw> labels, values;
    for (const auto& d : PlainTexts()) {
        // Labels are drawn at x 140 and values at x 335; other texts are ignored.
        if (d.args[0] == 140) labels.push_back(d);
        if (d.args[0] == 335) values.push_back(d);
    }
    ASSERT_EQ(labels.size(), 4u);
    ASSERT_EQ(values.size(), 4u);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(labels[i].text, rows[i].label);
        EXPECT_EQ(values[i].text, rows[i].value);
        EXPECT_EQ(labels[i].args[1], 90.0 + 38 * i);
        EXPECT_EQ(values[i].args[1], 90.0 + 38 * i);
        // The chosen row has a white label and a yellow value; the others have a grey label and a
        // darker yellow value.
        EXPECT_EQ(labels[i].colour, i == 1 ? Rgb(255, 255, 255) : Rgb(128, 128, 128));
        EXPECT_EQ(values[i].colour, i == 1 ? Rgb(255, 255, 128) : Rgb(128, 128, 64));
    }
    // Quit sits below the four rows at (304, 242).
    EXPECT_EQ(PlainAt("Quit"), (std::vector<double>{304, 242}));
    EXPECT_EQ(fakekit::Screen().defaultFontSize, 16);
    // The caption is drawn first, under the rows.
    const auto& draws = fakekit::Draws();
    size_t caption = draws.size(), firstRow = draws.size();
    for (size_t i = 0; i < draws.size(); i++) {
        // Only the first draw of each text is taken.
        if (draws[i].text == "左右移動キーで変更" && caption == draws.size()) caption = i;
        if (draws[i].text == " BGM Volume" && firstRow == draws.size()) firstRow = i;
    }
    EXPECT_LT(caption, firstRow);
    EXPECT_TRUE(HasText("Option"));
}

TEST_F(OptionMenuTest, QuitKeepsTheEditsAndSavesThem) {
    for (int i = 0; i < 3; i++) Tap(Left);  // music 85
    Tap(Down);
    for (int i = 0; i < 2; i++) Tap(Left);  // effects 70
    Tap(Down);
    Tap(Right);  // Matchless on
    Tap(Down);
    Tap(Left);   // Background off
    Tap(Down);
    ASSERT_EQ(OptionCursor, 4);
    ConfigEdit[4] = 9;  // the reserved entry is never written back
    // Nothing is saved before Quit.
    EXPECT_TRUE(SavedProgress().empty());
    Pass({Shot});
    EXPECT_EQ(MenuSubState, 1);
    EXPECT_TRUE(Requested(SoundOk));
    EXPECT_EQ(Options(), (std::vector<int>{1, 85, 70, 0, 0}));
    std::vector<int> saved = SavedProgress();
    // The save holds 9 + 5 + 5·3·3·7 = 329 values, and the five options follow the first nine.
    ASSERT_EQ(saved.size(), size_t(9 + 5 + 5 * 3 * 3 * 7));
    // The first nine values are those the defaults left.
    EXPECT_EQ(std::vector<int>(saved.begin(), saved.begin() + 9), (std::vector<int>{1, 2, 3, 0, 5, 4, 11, 13, 6}));
    EXPECT_EQ(std::vector<int>(saved.begin() + 9, saved.begin() + 14), (std::vector<int>{1, 85, 70, 0, 0}));
    // After Shot and 19 more passes the screen is still shown; the following pass returns to the
    // title.
    Passes(19);
    EXPECT_EQ(GameState, 16);
    Pass();
    EXPECT_EQ(GameState, 10);
    // Read back as they were saved, and heard.
    std::fill(Config, Config + 5, 50);
    LoadSaveData();
    EXPECT_EQ(Options(), (std::vector<int>{1, 85, 70, 0, 0}));
    // Loading applies the volumes: 85 gives 216.75 → 216, and 70 gives 178.5 → 178.
    EXPECT_EQ(fakekit::Volume(BgmHandle), 216);
    EXPECT_EQ(fakekit::Volume(SeHandle()), 178);
}

TEST_F(OptionMenuTest, ExtremeVolumesSaveAsTheLoaderTakesThem) {
    for (int i = 0; i < 25; i++) Tap(Left);  // music down to 0 and held there
    Tap(Down);
    for (int i = 0; i < 25; i++) Tap(Right);  // effects up to 100 and held there
    EXPECT_EQ(ConfigEdit[1], 0);
    EXPECT_EQ(ConfigEdit[2], 100);
    // The cursor is set straight onto Quit.
    OptionCursor = 4;
    Pass({Shot});
    std::fill(Config, Config + 5, 50);
    LoadSaveData();
    // 0 and 100 come back unchanged after the round trip.
    EXPECT_EQ(Options(), (std::vector<int>{0, 0, 100, 1, 0}));
}

TEST_F(OptionMenuTest, ShotOnAnOptionDoesNothing) {
    // Rows 0 to 3 ignore Shot: no leaving, no sound and no save.
    for (int row = 0; row < 4; row++) {
        SetUp();
        OptionCursor = row;
        Pass({Shot});
        EXPECT_EQ(MenuSubState, 0) << row;
        EXPECT_FALSE(Requested(SoundOk));
        EXPECT_FALSE(Requested(SoundBack));
        EXPECT_TRUE(SavedProgress().empty());
    }
}

TEST_F(OptionMenuTest, BombPutsTheVolumesBackAndDropsTheEdits) {
    Tap(Left);
    Tap(Left);  // music 90
    Tap(Down);
    Tap(Left);  // effects 75
    Tap(Down);
    Tap(Left);
    Tap(Down);
    Tap(Left);
    // Music at 90 gives 229.5 → 229; effects at 75 give 191.
    EXPECT_EQ(fakekit::Volume(BgmHandle), 229);
    EXPECT_EQ(fakekit::Volume(SeHandle()), 191);
    Pass({Bomb});
    EXPECT_EQ(MenuSubState, 1);
    EXPECT_TRUE(Requested(SoundBack));
    // Bomb reapplies the stored volumes: 100 gives 255, and 80 gives 204.
    EXPECT_EQ(fakekit::Volume(BgmHandle), 255);
    EXPECT_EQ(fakekit::Volume(SeHandle()), 204);
    // The Matchless and Background edits are dropped as well.
    EXPECT_EQ(Options(), (std::vector<int>{0, 100, 80, 1, 0}));
    EXPECT_TRUE(SavedProgress().empty());
    Passes(19);
    EXPECT_EQ(GameState, 16);
    Pass();
    EXPECT_EQ(GameState, 10);
    // Entering again recopies Config, so no dropped edit survives.
    EnterOptionMenu();
    EXPECT_EQ(std::vector<int>(ConfigEdit, ConfigEdit + 5), (std::vector<int>{0, 100, 80, 1, 0}));
}

}  // namespace
