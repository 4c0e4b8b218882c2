// Fonts and text: faces by name, edges in the edge colour, measuring, the default font.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "kit_fixture.h"

namespace kittest {
namespace {

class TextTest : public KitTest {
protected:
    struct Count {
        int white = 0, red = 0, other = 0;
        int redNextToWhite = 0;
    };
    // Pure white, pure red and other lit pixels; red pixels with a white 8-neighbour.
    Count Colours() {
        std::vector<unsigned> s = Screen();
        Count c;
        auto at = [&](int x, int y) { return s[size_t(y) * 640 + x] & 0xFFFFFF; };
        for (int y = 1; y < 479; y++)
            for (int x = 1; x < 639; x++) {
                unsigned p = at(x, y);
                if (p == 0xFFFFFF) c.white++;
                else if (p == 0xFF0000) {
                    c.red++;
                    bool near = false;
                    for (int dy = -1; dy <= 1; dy++)
                        for (int dx = -1; dx <= 1; dx++) near |= at(x + dx, y + dy) == 0xFFFFFF;
                    if (near) c.redNextToWhite++;
                } else if (p) c.other++;
            }
        return c;
    }
};

TEST_F(TextTest, AnEdgedFontOutlinesItsGlyphsInTheEdgeColour) {
    // Edged, not anti-aliased: white glyphs, red edges around them.
    int font = CreateFontToHandle("ＭＳ ゴシック", 24, 3, 1, -1, -1, 0, -1);
    ASSERT_GT(font, 0);
    ASSERT_EQ(0, DrawStringWithFont(20, 20, "HI", ColorFromRgb(255, 255, 255), font,
                                    ColorFromRgb(255, 0, 0), 0));
    Count c = Colours();
    EXPECT_GT(c.white, 40);
    EXPECT_GT(c.red, c.white / 2);
    EXPECT_GT(c.redNextToWhite, c.red * 9 / 10);
    EXPECT_EQ(c.other, 0);
    // Every white pixel of "I" has red on its left or right within the edge (one pixel).
    std::vector<unsigned> s = Screen();
    for (int y = 0; y < 480; y++)
        for (int x = 1; x < 639; x++) {
            bool white = (s[size_t(y) * 640 + x] & 0xFFFFFF) == 0xFFFFFF;
            bool leftDark = (s[size_t(y) * 640 + x - 1] & 0xFFFFFF) == 0;
            EXPECT_FALSE(white && leftDark) << "a glyph pixel with no edge at " << x << "," << y;
        }
}

TEST_F(TextTest, AFontWithoutAnEdgeIgnoresTheEdgeColour) {
    int font = CreateFontToHandle("ＭＳ ゴシック", 24, 3, 0, -1, -1, 0, -1);
    ASSERT_GT(font, 0);
    DrawStringWithFont(20, 20, "HI", ColorFromRgb(255, 255, 255), font, ColorFromRgb(255, 0, 0), 0);
    Count c = Colours();
    EXPECT_GT(c.white, 40);
    EXPECT_EQ(c.red, 0);
}

TEST_F(TextTest, TextTakesTheColourTintAndBlendOfThePictures) {
    int font = CreateFontToHandle("ＭＳ ゴシック", 24, 3, 0, -1, -1, 0, -1);
    DrawRectShape(0, 0, 640, 480, ColorFromRgb(0, 0, 100), 1);
    SetDrawTint(255, 0, 255);
    SetBlendMode(2, 255);
    DrawStringWithFont(20, 20, "HHHH", ColorFromRgb(200, 200, 100), font, 0, 0);
    bool found = false;
    for (unsigned p : Screen())
        if (p != Rgb(0, 0, 100)) {
            found = true;
            EXPECT_EQ(p, Rgb(200, 0, 200));
        }
    EXPECT_TRUE(found);
}

TEST_F(TextTest, MeasuringAddsTheAdvancesOfTheCharacters) {
    int font = CreateFontToHandle("ＭＳ ゴシック", 20, 3, 2, -1, -1, 0, -1);
    int one = MeasureFormattedStringWithFont(font, "%s", "A");
    EXPECT_GT(one, 5);
    EXPECT_EQ(MeasureFormattedStringWithFont(font, "%s%d", "AA", 7),
              2 * one + MeasureFormattedStringWithFont(font, "7"));
    EXPECT_EQ(MeasureFormattedStringWithFont(font, "%s", ""), 0);
    // Drawn text stays inside its measured width (give or take a pixel of overhang).
    DrawStringWithFont(100, 100, "WAVE", ColorFromRgb(255, 255, 255), font, 0, 0);
    int width = MeasureFormattedStringWithFont(font, "%s", "WAVE");
    std::vector<unsigned> s = Screen();
    int left = 640, right = -1;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++)
            if (s[size_t(y) * 640 + x] & 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GE(left, 99);
    EXPECT_LE(right, 100 + width);
    EXPECT_GT(right - left, width * 3 / 4);
}

TEST_F(TextTest, JapaneseFacesDrawJapaneseText) {
    const char* faces[] = {"ＭＳ ゴシック", "ＭＳ 明朝", "HGP行書体", "HG教科書体", "GungsuhChe"};
    for (const char* face : faces) {
        SCOPED_TRACE(face);
        int font = CreateFontToHandle(face, 22, 6, 2, -1, -1, 0, -1);
        ASSERT_GT(font, 0);
        ClearDrawTarget();
        DrawStringWithFont(10, 10, "朧谷", ColorFromRgb(255, 255, 255), font, 0, 0);
        EXPECT_GT(LitPixels(), 30);
        EXPECT_GT(MeasureFormattedStringWithFont(font, "%s", "朧谷"), 30);
    }
}

TEST_F(TextTest, CourierNewIsAMonospacedFace) {
    int font = CreateFontToHandle("Courier New", 10, 1, 0, -1, -1, 0, -1);
    ASSERT_GT(font, 0);
    EXPECT_EQ(MeasureFormattedStringWithFont(font, "iiii"), MeasureFormattedStringWithFont(font, "WWWW"));
    DrawStringWithFont(10, 10, "Score 0123", ColorFromRgb(255, 255, 255), font, 0, 0);
    EXPECT_GT(LitPixels(), 30);
}

TEST_F(TextTest, TheDefaultFontIsSixteenPixelsUntilChanged) {
    int narrow = MeasureString("0123456789", 10, 0);
    EXPECT_GT(narrow, 40);
    EXPECT_LT(narrow, 120);
    EXPECT_EQ(MeasureString("0123456789", 3, 0), MeasureString("012", 3, 0));
    EXPECT_EQ(MeasureString("01", 99, 0), MeasureString("01", 2, 0));
    EXPECT_EQ(MeasureString("0123", 0, 0), 0);
    SetDefaultFontSize(32);
    int wide = MeasureString("0123456789", 10, 0);
    EXPECT_NEAR(wide, 2 * narrow, narrow / 5);
    SetDefaultFontSize(16);
    EXPECT_EQ(MeasureString("0123456789", 10, 0), narrow);
}

TEST_F(TextTest, FormattedStringsFormatAndDrawInTheDefaultFont) {
    EXPECT_EQ(0, DrawFormattedString(10, 10, ColorFromRgb(255, 255, 255), "%.1fFPS", 59.94));
    EXPECT_GT(LitPixels(), 50);
    char expanded[32];
    std::snprintf(expanded, sizeof expanded, "%.1fFPS", 59.94);
    EXPECT_EQ(MeasureString(expanded, int(std::strlen(expanded)), 0), MeasureString("59.9FPS", 7, 0));
}

// The option screens set the default size to 30 for a heading and back to 16 for the
// rest, every frame: each size's font is made once, and its glyphs go on the pages once.
TEST_F(TextTest, SwitchingTheDefaultSizeEveryFrameReusesEachSizesFont) {
    auto frame = [] {
        SetDefaultFontSize(30);
        EXPECT_EQ(0, DrawFormattedString(10, 10, ColorFromRgb(255, 255, 255), "Option"));
        SetDefaultFontSize(16);
        EXPECT_EQ(0, DrawFormattedString(10, 60, ColorFromRgb(255, 255, 255), "Key Config %d", 3));
        SetDefaultFontSize(30);
        EXPECT_EQ(0, DrawFormattedString(10, 100, ColorFromRgb(255, 255, 255), "Music"));
        SetDefaultFontSize(16);
    };
    frame();
    long faces = FontFacesOpened(), textures = PictureTexturesMade();
    for (int i = 0; i < 60; i++) frame();
    EXPECT_EQ(FontFacesOpened(), faces);
    EXPECT_EQ(PictureTexturesMade(), textures);
    // Still drawn in both sizes: the heading's letters are taller than the line under it.
    SetDefaultFontSize(30);
    int wide = MeasureString("Music", 5, 0);
    SetDefaultFontSize(16);
    EXPECT_NEAR(wide, 30 * MeasureString("Music", 5, 0) / 16, wide / 8);
}

// A font's face is opened by PrepareFont, once, and not again at its first draw.
TEST_F(TextTest, APreparedFontHasItsFaceOpenBeforeItsFirstDraw) {
    int font = CreateFontToHandle("ＭＳ ゴシック", 20, 3, 2, -1, -1, 0, -1);
    ASSERT_GT(font, 0);
    long before = FontFacesOpened();
    EXPECT_EQ(0, PrepareFont(font));
    EXPECT_EQ(FontFacesOpened(), before + 1);
    EXPECT_EQ(0, PrepareFont(font));
    EXPECT_EQ(0, DrawStringWithFont(10, 10, "Ready", ColorFromRgb(255, 255, 255), font, 0, 0));
    EXPECT_GT(LitPixels(), 0);
    EXPECT_EQ(FontFacesOpened(), before + 1);
    for (int bad : {0, -1, font + 1000}) EXPECT_EQ(-1, PrepareFont(bad)) << bad;
    EXPECT_EQ(FontFacesOpened(), before + 1);
}

// Fonts share their glyph pages: a font first drawn with after another puts its glyphs on
// the page already made.
TEST_F(TextTest, ASecondFontsFirstTextMakesNoPageOfItsOwn) {
    int first = CreateFontToHandle("ＭＳ 明朝", 24, 3, 3, -1, -1, 0, -1);
    int second = CreateFontToHandle("Courier New", 10, 1, 0, -1, -1, 0, -1);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_EQ(0, DrawStringWithFont(10, 10, "Page", ColorFromRgb(255, 255, 255), first, 0, 0));
    long before = PictureTexturesMade();
    EXPECT_EQ(0, DrawStringWithFont(10, 60, "Shared 0123", ColorFromRgb(255, 255, 255), second, 0, 0));
    EXPECT_EQ(PictureTexturesMade(), before);
    // Each drew its own text.
    int lit = 0;
    for (int y = 60; y < 80; y++)
        for (int x = 10; x < 80; x++) lit += Pixel(x, y) != Rgb(0, 0, 0);
    EXPECT_GT(lit, 0);
}

TEST_F(TextTest, BadFontHandlesAndBrokenTextAreSafe) {
    EXPECT_EQ(-1, DrawStringWithFont(0, 0, "A", 0xFFFFFF, 0, 0, 0));
    EXPECT_EQ(-1, DrawStringWithFont(0, 0, "A", 0xFFFFFF, -1, 0, 0));
    EXPECT_EQ(-1, MeasureFormattedStringWithFont(12345, "%s", "A"));
    int font = CreateFontToHandle("ＭＳ ゴシック", 16, 3, 2, -1, -1, 0, -1);
    EXPECT_EQ(-1, DrawStringWithFont(0, 0, nullptr, 0xFFFFFF, font, 0, 0));
    // A stray continuation byte and a cut-off three-byte character.
    EXPECT_EQ(0, DrawStringWithFont(0, 0, "A\x80" "B\xE6\x9C", 0xFFFFFF, font, 0, 0));
    EXPECT_GE(MeasureString("\xE6\x9C\xA7", 2, 0), 0);
}

}  // namespace
}  // namespace kittest
