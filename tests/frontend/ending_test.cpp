// The ending played through the main loop: the first line before any press, one line per
// press, the pictures, every script page by page, the fade that ignores presses and hands
// over to the staff roll, and endings, lines and pictures that do not exist.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ending_fixture.h"
#include "ending_sheets.h"

namespace {

using namespace endingtest;
using menutest::Shot;

struct DrawnRow {
    std::string text;
    KitColor colour;
};

// The four rows as drawn in this pass: each in white at (58, 375 + 20 r), then in its
// colour one pixel up and left, in font 14 without an edge colour.
std::vector<DrawnRow> DrawnRows() {
    std::vector<fakekit::Draw> texts = fakekit::DrawsOf("DrawStringWithFont");
    EXPECT_EQ(texts.size(), 8u);
    std::vector<DrawnRow> rows;
    for (size_t r = 0; r < 4 && 2 * r + 1 < texts.size(); ++r) {
        const fakekit::Draw& shadow = texts[2 * r];
        const fakekit::Draw& face = texts[2 * r + 1];
        EXPECT_EQ(shadow.args, (std::vector<double>{58, 375.0 + 20 * r}));
        EXPECT_EQ(face.args, (std::vector<double>{57, 374.0 + 20 * r}));
        EXPECT_EQ(shadow.colour, ColorFromRgb(255, 255, 255));
        EXPECT_EQ(shadow.text, face.text);
        EXPECT_EQ(face.image, FontHandles[14]);
        EXPECT_EQ(shadow.image, FontHandles[14]);
        EXPECT_EQ(face.edgeColour, 0u);
        rows.push_back({face.text, face.colour});
    }
    return rows;
}

// The one picture drawn in this pass, centred on the screen; -1 when none is drawn.
int DrawnPicture() {
    std::vector<fakekit::Draw> images = fakekit::DrawsOf("DrawImageRotatedF");
    if (images.empty()) return -1;
    EXPECT_EQ(images.size(), 1u);
    const fakekit::Draw& d = images[0];
    EXPECT_EQ(d.args, (std::vector<double>{320, 240, 1.0, 0.0}));
    EXPECT_EQ(d.transparent, 1);
    return d.image;
}

// The subtractive white box of the fade in this pass: its parameter, or -1 without one.
int FadeLevelDrawn() {
    for (const fakekit::Draw& d : fakekit::DrawsOf("DrawRectShape")) {
        if (d.blendMode == 3 && d.fill == 1 && d.colour == ColorFromRgb(255, 255, 255) &&
            d.args == std::vector<double>{0, 0, 640, 480})
            return d.blendParam;
    }
    return -1;
}

using EndingRun = EndingTest;

TEST_F(EndingRun, TheFirstPassShowsLineZeroBeforeAnyPress) {
    struct Case {
        int character, continues, ending, picture;
    };
    for (Case c : {Case{0, 0, 0, 0}, Case{0, 2, 1, 3}, Case{1, 0, 2, 0}, Case{1, 1, 3, 3},
                   Case{2, 0, 4, 0}, Case{2, 1, 5, 3}}) {
        SCOPED_TRACE("character " + std::to_string(c.character));
        StartEnding(c.character, c.continues);
        EXPECT_EQ(EndingBlock.EndingNumber, c.ending);
        Pass();
        EXPECT_EQ(EndingBlock.EndingLine, 0);
        EXPECT_EQ(DrawnPicture(), EndingImages[c.character][c.picture]);
        std::vector<DrawnRow> rows = DrawnRows();
        ASSERT_EQ(rows.size(), 4u);
        // Every script opens with narration in row 0.
        EXPECT_EQ(rows[0].text, FindEndingScript(c.ending)->Entries[0].First.Text);
        EXPECT_EQ(rows[0].colour, ColorFromRgb(8, 8, 8));
        for (int r = 1; r < 4; ++r) EXPECT_EQ(rows[r].text, "");
        // No line runs again while no key is pressed.
        Pass();
        EXPECT_EQ(EndingBlock.EndingLine, 0);
        EXPECT_EQ(DrawnRows()[0].text, rows[0].text);
        EXPECT_EQ(FadeLevelDrawn(), -1);
        EXPECT_EQ(FadeOut, 300);
    }
}

TEST_F(EndingRun, AHeldShotAdvancesOneLine) {
    StartEnding(0, 0);
    Pass();
    for (int i = 0; i < 30; ++i) Pass({Shot});
    EXPECT_EQ(EndingBlock.EndingLine, 1);
    Pass();
    Pass({Shot});
    EXPECT_EQ(EndingBlock.EndingLine, 2);
    // Other keys move nothing.
    for (int key : {menutest::Bomb, menutest::Pause, Skip, menutest::Down}) {
        Pass();
        Pass({key});
    }
    EXPECT_EQ(EndingBlock.EndingLine, 2);
}

TEST_F(EndingRun, CharacterOneWithAContinueChangesPictureOnlyAtLineEight) {
    StartEnding(1, 1);
    EXPECT_EQ(EndingBlock.EndingNumber, 3);
    EXPECT_EQ(EndingBlock.EndingPicture, 3);
    Pass();
    for (int line = 0; line < 13; ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        if (line > 0) PressShot();
        EXPECT_EQ(EndingBlock.EndingLine, line);
        EXPECT_EQ(DrawnPicture(), EndingImages[1][line < 8 ? 3 : 4]);
    }
}

// Every ending from its first line to its caption, page by page as its sheet writes it.
TEST_F(EndingRun, EveryEndingShowsItsSheetPageByPage) {
    for (const SheetCase& c : SheetCases) {
        SCOPED_TRACE("ending " + std::to_string(c.ending));
        StartEnding(c.ending / 2, c.ending % 2);
        std::vector<SheetLine> sheet = ParseSheet(c.sheet);
        const EndingScript* script = FindEndingScript(c.ending);
        ASSERT_NE(script, nullptr);
        std::string texts[4];
        KitColor colours[4] = {};
        int picture = c.ending % 2 == 0 ? 0 : 3;
        Pass();
        for (int line = 0; line + 1 < c.entries; ++line) {
            SCOPED_TRACE("line " + std::to_string(line));
            if (line > 0) PressShot();
            const SheetLine& want = sheet[line];
            const EndingRowWrite* writes[2] = {&script->Entries[line].First,
                                               &script->Entries[line].Second};
            for (size_t k = 0; k < want.writes.size(); ++k) {
                int row = want.writes[k].row;
                texts[row] = writes[k]->Text;
                if (want.writes[k].colour) colours[row] = SheetColour(want.writes[k].colour);
            }
            for (int row : want.emptied) texts[row].clear();
            if (want.picture) picture += 1;
            std::vector<DrawnRow> rows = DrawnRows();
            ASSERT_EQ(rows.size(), 4u);
            for (int r = 0; r < 4; ++r) {
                EXPECT_EQ(rows[r].text, texts[r]) << "row " << r;
                if (!texts[r].empty()) {
                    EXPECT_EQ(rows[r].colour, colours[r]) << "row " << r;
                }
            }
            EXPECT_EQ(DrawnPicture(), EndingImages[c.ending / 2][picture]);
            EXPECT_EQ(FadeLevelDrawn(), -1);
        }
        EXPECT_EQ(picture, c.ending % 2 == 0 ? 2 : 4);
    }
}

// From the press that reaches the fade line: 127 passes at levels 1, 3, .., 253 whatever is
// pressed, the page and picture unchanged; on the last the staff roll takes over.
TEST_F(EndingRun, TheFadeIgnoresPressesAndHandsOverToTheStaffRoll) {
    StartEnding(0, 1);  // ending 1: eleven lines, the fade on line 10
    int before[8];
    for (int k = 0; k < 8; ++k) before[k] = BackgroundImages[k];
    Pass();
    for (int line = 1; line < 10; ++line) PressShot();
    std::vector<DrawnRow> page = DrawnRows();
    int picture = DrawnPicture();
    Pass();
    for (int i = 0; i < 127; ++i) {
        SCOPED_TRACE("fade pass " + std::to_string(i));
        ASSERT_EQ(GameState, 101);
        fakekit::ClearSoundCalls();
        if (i % 2 == 0)
            Pass({Shot});
        else
            Pass();
        EXPECT_EQ(FadeLevelDrawn(), 1 + 2 * i);
        std::vector<DrawnRow> rows = DrawnRows();
        ASSERT_EQ(rows.size(), 4u);
        for (int r = 0; r < 4; ++r) EXPECT_EQ(rows[r].text, page[r].text);
        EXPECT_EQ(DrawnPicture(), picture);
        if (i < 126) {
            EXPECT_EQ(CurrentBgm, 15);
        }
    }
    // The pass the fade reached 255: the staff-roll music from the top, the first eight
    // staff pictures in the background slots in place of what they held.
    EXPECT_EQ(GameState, 102);
    EXPECT_EQ(FadeOut, 255);
    EXPECT_EQ(CurrentBgm, 16);
    EXPECT_EQ(EndingBlock.EndingTimer, 0);
    bool playedFromTop = false;
    for (const fakekit::SoundCall& call : fakekit::SoundCalls()) {
        if (call.op == "Play" && call.sound == BgmHandle && call.b == 1) playedFromTop = true;
    }
    EXPECT_TRUE(playedFromTop);
    EXPECT_EQ(fakekit::PathOf(BgmHandle), "bgm/bgm81.mp3");
    const std::vector<int>& deleted = fakekit::DeleteCalls();
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(fakekit::PathOf(BackgroundImages[k]), StaffPath(k));
        if (before[k] > 0) {
            EXPECT_NE(std::find(deleted.begin(), deleted.end(), before[k]), deleted.end()) << k;
        }
    }
    // The next pass is the staff roll: its backdrop, no ending text.
    Pass({Shot});
    EXPECT_EQ(GameState, 102);
    std::vector<fakekit::Draw> images = fakekit::DrawsOf("DrawImageRotatedF");
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(images[0].image, StaffRollBackImage);
    EXPECT_TRUE(fakekit::DrawsOf("DrawStringWithFont").empty());
}

// Nothing outside the tables is run or drawn: an ending number outside 0..5 and a line
// past the script run no line; a character or picture outside the pictures draws none.
TEST_F(EndingRun, NumbersOutsideTheTablesRunAndDrawNothing) {
    struct Case {
        const char* what;
        int ending, line, character, picture;
        bool runsLine, drawsPicture;
    };
    const Case cases[] = {
        {"ending -1", -1, 0, 0, 0, false, true},  {"ending 6", 6, 0, 0, 0, false, true},
        {"line 32 of 32", 0, 32, 0, 0, false, true}, {"line -1", 0, -1, 0, 0, false, true},
        {"character 3", 0, 0, 3, 0, true, false},  {"character -1", 0, 0, -1, 0, true, false},
        {"picture 5", 0, 0, 0, 5, true, false},    {"picture -1", 0, 0, 0, -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartEnding(0, 0);
        EndingBlock.EndingNumber = c.ending;
        EndingBlock.EndingLine = c.line;
        EndingBlock.EndingPicture = c.picture;
        PlayerCharacter = c.character;
        Pass();
        EXPECT_EQ(DrawnPicture() != -1, c.drawsPicture);
        std::vector<DrawnRow> rows = DrawnRows();
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(!rows[0].text.empty(), c.runsLine);
        for (int r = 1; r < 4; ++r) EXPECT_EQ(rows[r].text, "");
        EXPECT_EQ(FadeOut, 300);
        EXPECT_EQ(EndingBlock.EndingPicture, c.picture);
        // Presses go on counting lines.
        for (int i = 0; i < 3; ++i) PressShot();
        EXPECT_EQ(EndingBlock.EndingLine, c.line + 3);
        EXPECT_EQ(GameState, 101);
    }
}

}  // namespace
