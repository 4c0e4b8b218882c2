// The six ending scripts against their sheets: every line's rows, colours, emptied rows,
// picture advances and fade; and every text against the way the endings are written.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ending_sheets.h"
#include "frontend/ending.h"

namespace {

using namespace endingtest;

// Turns the row writes actually used, the ones whose Row is not -1, into SheetWrites; only how
// many there are is compared with the sheet.
std::vector<SheetWrite> WritesOf(const EndingEntry& entry) {
    std::vector<SheetWrite> writes;
    for (const EndingRowWrite* w : {&entry.First, &entry.Second}) {
        if (w->Row != -1) writes.push_back({w->Row, 0});
    }
    return writes;
}

// Sets bit r for each emptied row; for example, rows {0, 3} give 1 | 8 = 9.
int EmptiedMask(const std::vector<int>& rows) {
    int mask = 0;
    for (int r : rows) mask |= 1 << r;
    return mask;
}

// For each sheet, checks the entry count and then each entry's writes in order. A sheet colour of
// '\0' means the write keeps the row's colour, KeepColour. It also checks the emptied rows, the
// fade flag and the picture flag. The indices of picture advances are collected and compared as
// one list.
TEST(EndingScripts, EveryScriptFollowsItsSheet) {
    for (const SheetCase& c : SheetCases) {
        SCOPED_TRACE("ending " + std::to_string(c.ending));
        std::vector<SheetLine> sheet = ParseSheet(c.sheet);
        ASSERT_EQ((int)sheet.size(), c.entries);
        const EndingScript* script = FindEndingScript(c.ending);
        ASSERT_NE(script, nullptr);
        ASSERT_EQ(script->Count, c.entries);
        std::vector<int> advances;
        for (int i = 0; i < c.entries; ++i) {
            SCOPED_TRACE("line " + std::to_string(i));
            const EndingEntry& got = script->Entries[i];
            const SheetLine& want = sheet[i];
            std::vector<SheetWrite> writes = WritesOf(got);
            ASSERT_EQ(writes.size(), want.writes.size());
            const EndingRowWrite* gotWrites[2] = {&got.First, &got.Second};
            for (size_t k = 0; k < want.writes.size(); ++k) {
                EXPECT_EQ(gotWrites[k]->Row, want.writes[k].row);
                // Any other letter goes through SheetColour and is compared with the colour the
                // entry's colour code resolves to.
                if (want.writes[k].colour == '\0') {
                    EXPECT_EQ(gotWrites[k]->Colour, KeepColour);
                } else {
                    EXPECT_EQ(EndingColourValue(gotWrites[k]->Colour),
                              SheetColour(want.writes[k].colour));
                }
                ASSERT_NE(gotWrites[k]->Text, nullptr);
                EXPECT_GT(std::strlen(gotWrites[k]->Text), 0u);
            }
            EXPECT_EQ(got.EmptiedRows, EmptiedMask(want.emptied));
            EXPECT_EQ(got.NextPicture != 0, want.picture);
            EXPECT_EQ(got.StartsFade != 0, want.fade);
            if (got.NextPicture) advances.push_back(i);
        }
        EXPECT_EQ(advances, c.pictureAdvances);
        // The last text line writes the caption rows 2 and 3; the line after it only fades.
        const EndingEntry& caption = script->Entries[c.entries - 2];
        EXPECT_EQ(caption.First.Row, 2);
        EXPECT_EQ(caption.Second.Row, 3);
        EXPECT_EQ(EndingColourValue(caption.First.Colour), ColorFromRgb(40, 160, 10));
        EXPECT_EQ(EndingColourValue(caption.Second.Colour), ColorFromRgb(40, 160, 10));
        const EndingEntry& fade = script->Entries[c.entries - 1];
        EXPECT_EQ(fade.First.Row, -1);
        EXPECT_EQ(fade.Second.Row, -1);
        EXPECT_EQ(fade.StartsFade, 1);
        EXPECT_EQ(fade.NextPicture, 0);
        EXPECT_EQ(fade.EmptiedRows, 0);
    }
}

TEST(EndingScripts, NumbersOutsideTheSixHaveNoScript) {
    for (int ending : {-1, 6, 7, 100}) EXPECT_EQ(FindEndingScript(ending), nullptr) << ending;
}

// Who speaks in each colour: each character's ending has its own cast.
const char* SpeakerOf(int ending, KitColor colour) {
    // Casts are indexed by ending / 2, so endings 0 and 1 share the first cast, 2 and 3 the
    // second, and 4 and 5 the third. A colour that is in no cast gives null, which the test treats
    // as a failure.
    struct Voice {
        KitColor colour;
        const char* name;
    };
    static const std::vector<Voice> casts[3] = {
        {{ColorFromRgb(230, 50, 50), "凪"}, {ColorFromRgb(240, 120, 10), "かがり"}},
        {{ColorFromRgb(50, 50, 240), "澄"}, {ColorFromRgb(200, 60, 220), "かがり"}},
        {{ColorFromRgb(50, 220, 50), "ふう"},
         {ColorFromRgb(30, 140, 220), "そら"},
         {ColorFromRgb(160, 190, 30), "うつろ"},
         {ColorFromRgb(30, 40, 255), "かがり"}},
    };
    for (const Voice& v : casts[ending / 2]) {
        if (v.colour == colour) return v.name;
    }
    return nullptr;
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

const std::string Indent = "　　　　";  // four full-width spaces

// Replays each ending row by row, keeping the text and colour each row holds. A write with
// KeepColour takes the colour that row last had. Caption rows must be rows 2 or 3, with row 2
// naming a good ending for even numbers and a bad one for odd. Narration never starts indented. A
// speaker's text either opens with the name and 「, or is indented under a non-empty row above it
// in the same colour.
TEST(EndingScripts, EveryTextIsWrittenAsTheEndingsAre) {
    const KitColor narration = ColorFromRgb(8, 8, 8);
    const KitColor caption = ColorFromRgb(40, 160, 10);
    for (int ending = 0; ending < EndingCount; ++ending) {
        const EndingScript* script = FindEndingScript(ending);
        ASSERT_NE(script, nullptr);
        std::string rows[EndingRows];
        KitColor colours[EndingRows] = {};
        for (int i = 0; i < script->Count; ++i) {
            const EndingEntry& entry = script->Entries[i];
            for (const EndingRowWrite* w : {&entry.First, &entry.Second}) {
                if (w->Row == -1) continue;
                SCOPED_TRACE("ending " + std::to_string(ending) + " line " + std::to_string(i) +
                             ": " + w->Text);
                // This must come before the checks, because the rules below judge the text by the
                // colour its row has after this write.
                if (w->Colour != KeepColour) colours[w->Row] = EndingColourValue(w->Colour);
                std::string text = w->Text;
                // The whole text fits its row's buffer: nothing is ever cut.
                EXPECT_LT(text.size(), size_t(EndingRowSize));
                KitColor colour = colours[w->Row];
                if (colour == caption) {
                    EXPECT_TRUE(w->Row == 2 || w->Row == 3);
                    if (w->Row == 2) {
                        EXPECT_TRUE(StartsWith(text, ending % 2 == 0 ? "グッドエンディング"
                                                                     : "バッドエンディング"));
                    }
                } else if (colour == narration) {
                    EXPECT_FALSE(StartsWith(text, Indent));
                } else {
                    const char* speaker = SpeakerOf(ending, colour);
                    ASSERT_NE(speaker, nullptr);
                    if (StartsWith(text, Indent)) {
                        // A speech runs on under its own first row.
                        ASSERT_GT(w->Row, 0);
                        EXPECT_EQ(colours[w->Row - 1], colour);
                        EXPECT_FALSE(rows[w->Row - 1].empty());
                    } else {
                        EXPECT_TRUE(StartsWith(text, std::string(speaker) + "「"));
                    }
                }
                // The text is kept so that an indented write in the row below can check it.
                rows[w->Row] = text;
            }
            // Rows are emptied only after both of the entry's writes, so those writes still see
            // what the rows held before this entry.
            for (int r = 0; r < EndingRows; ++r) {
                if (entry.EmptiedRows & (1 << r)) rows[r].clear();
            }
        }
    }
}

}  // namespace
