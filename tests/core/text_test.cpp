/*
 * Tests FormatText, a printf-style formatter into a sized buffer. It returns the full formatted
 * length in bytes but only keeps whole UTF-8 characters that fit before the terminator. A size of
 * zero leaves the buffer untouched and returns 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/text.h"

namespace {

TEST(FormatText, FormatsWhatFits) {
    char out[16];
    // "BGM " is 4 bytes and the character 3 more, so 7 is returned and all of it fits in 16.
    EXPECT_EQ(FormatText(out, sizeof out, "BGM %s", "夜"), 7);
    EXPECT_STREQ(out, "BGM 夜");
}

TEST(FormatText, CutsBeforeACharacterThatWouldBeSplit) {
    // "BGM " then three 3-byte characters: 13 bytes.
    const struct {
        int size;
        const char* kept;
    } cases[] = {
        {14, "BGM 夜の海"}, {13, "BGM 夜の"}, {12, "BGM 夜の"}, {11, "BGM 夜の"},
        {10, "BGM 夜"},     {8, "BGM 夜"},    {7, "BGM "},      {5, "BGM "},
        {4, "BGM"},         {1, ""},
    };
    // A size of n leaves n - 1 bytes for text, cut back to a character boundary. Size 11 leaves
    // 10, which holds "BGM " plus two characters exactly, while size 10 leaves 9 and only "BGM 夜"
    // (7) fits whole.
    for (const auto& c : cases) {
        char out[32];
        // Filled with x so that a terminator left unwritten would show up in the string check.
        std::memset(out, 'x', sizeof out);
        // The return stays 13 however much is cut.
        EXPECT_EQ(FormatText(out, c.size, "BGM %s", "夜の海"), 13) << c.size;
        EXPECT_STREQ(out, c.kept) << c.size;
        EXPECT_LT(std::strlen(out), size_t(c.size));
    }
}

TEST(FormatText, KeepsWholeTwoAndFourByteCharacters) {
    char out[4];
    // Size 4 leaves 3 bytes, so "a" and the 2-byte é fit but the 3-byte character does not.
    FormatText(out, sizeof out, "%s", "aé€");  // 1 + 2 + 3 bytes
    EXPECT_STREQ(out, "aé");
    char four[6];
    // Size 6 leaves 5 bytes, which holds "ab" but not the 4-byte character after it.
    FormatText(four, sizeof four, "%s", "ab😀");  // 2 + 4 bytes
    EXPECT_STREQ(four, "ab");
}

TEST(FormatText, ASizeOfZeroWritesNothing) {
    char out[2] = {'q', 'q'};
    EXPECT_EQ(FormatText(out, 0, "%s", "abc"), 0);
    EXPECT_EQ(out[0], 'q');
}

}  // namespace
