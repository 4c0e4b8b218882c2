// The conversation table against the game's line lists: every id and character, line by
// line, and every text against its line and its row.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frontend/conversation_lists.h"
#include "frontend/conversation_table.h"

namespace {

// Maps each TalkKind to a one-letter string so that EXPECT_STREQ prints readable kinds when a line
// differs; any value outside the four cases prints "?".
const char* KindName(TalkKind kind) {
    switch (kind) {
        case TalkKind::Player: return "P";
        case TalkKind::Boss: return "B";
        case TalkKind::Entrance: return "E";
        case TalkKind::Exit: return "X";
    }
    return "?";
}

// For each ListCase, splits its token list and checks the count against both c.lines and the
// script's LineCount. It then compares each line's kind with its parsed token. Face and row count
// are checked only on Player and Boss lines; portrait, name card and music are checked on every
// line.
TEST(ConversationTable, EveryLineListMatchesTheScriptSheet) {
    for (const ListCase& c : LineLists) {
        SCOPED_TRACE("conversation " + std::to_string(c.id) + " character " +
                     std::to_string(c.character));
        std::vector<std::string> tokens = SplitTokens(c.list);
        // ASSERT rather than EXPECT, because tokens[i] below is indexed up to c.lines.
        ASSERT_EQ((int)tokens.size(), c.lines);
        const ConversationScript* script = FindConversationScript(c.id, c.character);
        ASSERT_NE(script, nullptr);
        // Stops this case before Lines[i] could be read past the script's LineCount.
        ASSERT_EQ(script->LineCount, c.lines);
        for (int i = 0; i < c.lines; ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1) + " " + tokens[i]);
            ExpectedLine want = ParseToken(tokens[i]);
            const TalkLine& got = script->Lines[i];
            EXPECT_STREQ(KindName(got.Kind), KindName(want.kind));
            bool talks = want.kind == TalkKind::Player || want.kind == TalkKind::Boss;
            if (talks) {
                EXPECT_EQ(got.Face, want.face);
                // The TalkTwoRows flag stands for two rows and its absence for one; a token that
                // asks for 2 rows fails unless the flag is set.
                EXPECT_EQ((got.Flags & TalkTwoRows) ? 2 : 1, want.rows);
            }
            EXPECT_EQ((got.Flags & TalkPortraitOn) != 0, want.portraitOn);
            EXPECT_EQ((got.Flags & TalkNameCard) != 0, want.card);
            EXPECT_EQ(got.Music, want.music);
        }
        // Every story conversation ends with its exit and has no other.
        EXPECT_EQ(script->Lines[c.lines - 1].Kind, TalkKind::Exit);
    }
}

// Every id listed has no script for any of characters 0 to 2. For id 0, which has scripts,
// characters -1 and 3 also return null, so only 0 to 2 are valid characters.
TEST(ConversationTable, IdsWithoutLinesHaveNoScript) {
    // 14 is the Extra boss's scene, set up by its own code.
    for (int id : {-1, 14, 16, 17, 18, 19, 20, 23, 24, 99}) {
        for (int character = 0; character < 3; ++character) {
            EXPECT_EQ(FindConversationScript(id, character), nullptr) << id;
        }
    }
    EXPECT_EQ(FindConversationScript(0, -1), nullptr);
    EXPECT_EQ(FindConversationScript(0, 3), nullptr);
}

TEST(ConversationTable, BossPortraitRowByConversation) {
    // Row -1 marks conversations 1, 3 and 6, which the next test checks hold no Boss line. Several
    // conversations share a row: 7 and 8 both use row 4, 9 to 11 use row 5, and 13 to 15 use row
    // 7.
    const int rows[16] = {0, -1, 1, -1, 2, 3, -1, 4, 4, 5, 5, 5, 6, 7, 7, 7};
    for (int id = 0; id < 16; ++id) EXPECT_EQ(ConversationBossRow(id), rows[id]) << id;
    // Ids on either side of 0..15 give -1, not a row.
    EXPECT_EQ(ConversationBossRow(-1), -1);
    EXPECT_EQ(ConversationBossRow(16), -1);
    EXPECT_EQ(ConversationBossRow(20), -1);
}

TEST(ConversationTable, ClosingsOfStagesZeroToTwoShowOnlyThePlayer) {
    for (int id : {1, 3, 6}) {
        for (int character = 0; character < 3; ++character) {
            const ConversationScript* script = FindConversationScript(id, character);
            ASSERT_NE(script, nullptr);
            for (int i = 0; i < script->LineCount; ++i) {
                EXPECT_NE(script->Lines[i].Kind, TalkKind::Boss) << id;
            }
        }
    }
}

// One expected BossEntrance. realArg has a variable length that must equal RealArgCount, and the
// three int fields are compared as plain numbers.
struct EntranceCase {
    int id, bossIndex, pattern;
    double x, y;
    std::vector<double> realArg;
    int setsIntArg0, hidesBoss, hold;
};

// Only conversations 0, 2, 7, 12 and 13 bring a boss in here. Conversation 7 differs from the
// rest: positive y 488, four real arguments, and HidesBoss set.
TEST(ConversationTable, BossEntrances) {
    const EntranceCase cases[] = {
        {0, 0, 14, 172, -40, {192, 80}, 0, 0, 85},
        {2, 1, 36, 172, -40, {192, 80}, 1, 0, 64},
        {7, 4, 73, 192, 488, {0, 100, 160, 40}, 0, 1, 128},
        {12, 6, 14, 192, -30, {192, 120}, 0, 0, 128},
        {13, 7, 14, 192, -30, {192, 80}, 0, 0, 128},
    };
    for (const EntranceCase& c : cases) {
        SCOPED_TRACE(c.id);
        const BossEntrance* entrance = FindBossEntrance(c.id);
        ASSERT_NE(entrance, nullptr);
        EXPECT_EQ(entrance->BossIndex, c.bossIndex);
        EXPECT_EQ(entrance->Pattern, c.pattern);
        EXPECT_EQ(entrance->X, c.x);
        EXPECT_EQ(entrance->Y, c.y);
        // ASSERT so the loop below never reads RealArg past the count it declares.
        ASSERT_EQ(entrance->RealArgCount, (int)c.realArg.size());
        for (size_t k = 0; k < c.realArg.size(); ++k) EXPECT_EQ(entrance->RealArg[k], c.realArg[k]);
        EXPECT_EQ(entrance->SetsIntArg0, c.setsIntArg0);
        EXPECT_EQ(entrance->HidesBoss, c.hidesBoss);
        EXPECT_EQ(entrance->Hold, c.hold);
    }
    // Conversations 4, 5, 9 and 10 bring no boss in: their scripts spawn them.
    for (int id : {1, 3, 4, 5, 6, 8, 9, 10, 11, 14, 15, 20}) EXPECT_EQ(FindBossEntrance(id), nullptr) << id;
}

// ---- texts ----

// Bytes of one UTF-8 character starting at s; 0 when the sequence is broken.
int Utf8Length(const unsigned char* s) {
    // Classifies the lead byte by its top bits: below 0x80 gives 1 byte, 110xxxxx gives 2,
    // 1110xxxx gives 3 and 11110xxx gives 4. A stray continuation byte or 0xF8 and above gives 0.
    // For example, 0xE3 >> 4 is 14, so it gives 3.
    int length = s[0] < 0x80 ? 1 : (s[0] >> 5) == 6 ? 2 : (s[0] >> 4) == 14 ? 3 : (s[0] >> 3) == 30 ? 4 : 0;
    // Each following byte must be 10xxxxxx. A sequence cut short meets the string's NUL, whose top
    // bits are 00, so it returns 0 there and never reads past the terminator.
    for (int k = 1; k < length; ++k) {
        if ((s[k] >> 6) != 2) return 0;
    }
    return length;
}

// The text is drawn with a 16-pixel gothic face: a conservative width counts every
// character beyond ASCII as a full 16-pixel square and ASCII as half of it.
int EstimatedWidth(const char* text) {
    int width = 0;
    const unsigned char* s = (const unsigned char*)text;
    while (*s) {
        int length = Utf8Length(s);
        // 1 << 20 is 1048576, far past any row, so a text with a broken sequence always fails the
        // fit check.
        if (length == 0) return 1 << 20;
        // Any multi-byte character counts as 16 pixels, whether it is 2, 3 or 4 bytes long.
        width += length == 1 ? 8 : 16;
        s += length;
    }
    return width;
}

// The rows start at screen x 57 (their outline one pixel either side) inside the text box,
// which is centred on field x 192, that is screen x 224: a row that stays as far from the
// box's right edge as from its left ends at 224 + (224 - 57) = 391.
constexpr int RowLeft = 57;
// 224 + 167 = 391, so a text fits when 57 + width + 1 <= 391, that is a width of at most 333
// pixels.
constexpr int RowRight = 224 + (224 - RowLeft);
constexpr int OutlineReach = 1;

// Checks two separate limits: the byte length against TalkRowBytes, where a text of exactly
// TalkRowBytes bytes already fails, and the estimated pixel width against the row.
void ExpectFitsRow(const char* text) {
    ASSERT_NE(text, nullptr);
    EXPECT_LT((int)std::strlen(text), TalkRowBytes) << text;
    EXPECT_LE(RowLeft + EstimatedWidth(text) + OutlineReach, RowRight) << text;
}

// For every line list, a line that does not talk must have no text. A talking line must have text
// in the matching voice, a non-empty upper row, and a lower row that is non-empty exactly when the
// token asks for two rows. The number of talking lines must equal the table's Count, and the rows
// added up over all lists must pass a floor.
TEST(ConversationTexts, EveryTalkingLineHasItsTextOnItsRows) {
    int rows = 0;
    for (const ListCase& c : LineLists) {
        SCOPED_TRACE("conversation " + std::to_string(c.id) + " character " +
                     std::to_string(c.character));
        std::vector<std::string> tokens = SplitTokens(c.list);
        const ConversationScript* script = FindConversationScript(c.id, c.character);
        ASSERT_NE(script, nullptr);
        int talking = 0;
        for (int i = 0; i < script->LineCount; ++i) {
            ExpectedLine want = ParseToken(tokens[i]);
            const ConversationText* text = TextOfLine(*script, i);
            if (want.kind != TalkKind::Player && want.kind != TalkKind::Boss) {
                EXPECT_EQ(text, nullptr) << "line " << i + 1;
                continue;
            }
            ++talking;
            ASSERT_NE(text, nullptr) << "line " << i + 1;
            EXPECT_EQ(text->By == Voice::Player, want.kind == TalkKind::Player)
                << "line " << i + 1 << ": " << text->Upper;
            ASSERT_NE(text->Upper, nullptr);
            ASSERT_NE(text->Lower, nullptr);
            EXPECT_GT(std::strlen(text->Upper), 0u) << "line " << i + 1;
            // A one-row line is kept as an empty Lower string, not a null pointer, which the
            // assertion above already rules out.
            EXPECT_EQ(std::strlen(text->Lower) > 0, want.rows == 2)
                << "line " << i + 1 << ": " << text->Upper;
            rows += want.rows;
        }
        // No text is left over at the end.
        ASSERT_NE(script->Texts, nullptr);
        EXPECT_EQ(script->Texts->Count, talking);
    }
    // The floor is counted over every list together, so an empty or heavily cut table fails even
    // if each list on its own agrees.
    EXPECT_GT(rows, 750);
}

// Walks the text tables themselves, not the lines, so a text no line reaches still has to fit.
// Missing scripts are skipped. Every air warning text must be in the boss voice, with two
// non-empty rows.
TEST(ConversationTexts, EveryTextFitsItsRow) {
    for (int id = 0; id < StoryConversationCount; ++id) {
        for (int character = 0; character < 3; ++character) {
            const ConversationScript* script = FindConversationScript(id, character);
            if (!script) continue;
            for (int k = 0; k < script->Texts->Count; ++k) {
                ExpectFitsRow(script->Texts->Texts[k].Upper);
                ExpectFitsRow(script->Texts->Texts[k].Lower);
            }
        }
    }
    for (const auto& warning : AirWarningTexts) {
        for (const ConversationText& text : warning) {
            EXPECT_EQ(text.By, Voice::Boss);
            EXPECT_GT(std::strlen(text.Upper), 0u);
            EXPECT_GT(std::strlen(text.Lower), 0u);
            ExpectFitsRow(text.Upper);
            ExpectFitsRow(text.Lower);
        }
    }
}

TEST(ConversationTexts, TheWidthEstimateCountsFullAndHalfWidthCharacters) {
    // Worked sums: "ab" is 8 + 8 = 16, and "泡" is three bytes but one full-width character, so 16.
    // "泡a……" is 16 + 8 + 16 + 16 = 56.
    EXPECT_EQ(EstimatedWidth(""), 0);
    EXPECT_EQ(EstimatedWidth("ab"), 16);
    EXPECT_EQ(EstimatedWidth("泡"), 16);
    EXPECT_EQ(EstimatedWidth("泡a……"), 56);
    EXPECT_GT(EstimatedWidth("\xe3\x81"), 1000);  // a broken sequence never fits
    // Twenty full-width characters fit a row, twenty-one do not.
    std::string twenty, twentyOne;
    // Twenty characters make 320 pixels, and 57 + 320 + 1 = 378 <= 391. Twenty-one make 336, and
    // 57 + 336 + 1 = 394 > 391.
    for (int i = 0; i < 20; ++i) twenty += "泡";
    twentyOne = twenty + "泡";
    EXPECT_LE(RowLeft + EstimatedWidth(twenty.c_str()) + OutlineReach, RowRight);
    EXPECT_GT(RowLeft + EstimatedWidth(twentyOne.c_str()) + OutlineReach, RowRight);
}

TEST(ConversationTexts, SharedLinesAreTheSameForEveryCharacter) {
    // Conversation 4 is one script; in conversation 9 only the player's answer differs.
    const ConversationScript* first = FindConversationScript(4, 0);
    for (int character = 1; character < 3; ++character) {
        // Pointer equality: the three characters use one text table, not equal copies.
        EXPECT_EQ(FindConversationScript(4, character)->Texts, first->Texts);
    }
    for (int line : {0, 2}) {
        const ConversationText* base = TextOfLine(*FindConversationScript(9, 0), line);
        for (int character = 1; character < 3; ++character) {
            const ConversationText* other = TextOfLine(*FindConversationScript(9, character), line);
            EXPECT_STREQ(other->Upper, base->Upper);
            EXPECT_STREQ(other->Lower, base->Lower);
        }
    }
    EXPECT_STRNE(TextOfLine(*FindConversationScript(9, 0), 1)->Upper,
                 TextOfLine(*FindConversationScript(9, 1), 1)->Upper);
}

TEST(ConversationTexts, TextOfLineRejectsLinesOutsideTheScript) {
    const ConversationScript* script = FindConversationScript(0, 0);
    EXPECT_EQ(TextOfLine(*script, -1), nullptr);
    EXPECT_EQ(TextOfLine(*script, script->LineCount), nullptr);
    EXPECT_EQ(TextOfLine(*script, 1), nullptr);  // the entrance
    EXPECT_NE(TextOfLine(*script, 2), nullptr);
}

}  // namespace
