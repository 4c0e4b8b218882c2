/*
 * Tests the play screen's drawing helpers against the recording kit. Each test calls one helper,
 * reads back the recorded draw (operation, handle, arguments, tint, blend) and compares exact
 * values. The fixture resets the world before every test, so the shake, brightness and draw log
 * start empty. The kit records draws in call order, so `.at(0)` is the first draw of that
 * operation. The numbers pin down how the helpers round and shift: field helpers add the (32, 16)
 * field origin plus the shake, screen helpers add nothing, and text placers align on the measured
 * width.
 */
#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/effects.h"
#include "platform/kit.h"
#include "presentation/draw_fixture.h"
#include "presentation/play_screen.h"

namespace {

class DrawHelpers : public drawtest::DrawTest {};

TEST_F(DrawHelpers, FieldPositionsAreRoundedToSinglePrecisionThenMoved) {
    // The position goes to single precision, then 32 and 16 are added in double, and the sum goes
    // back to single precision. The expectations below rebuild that exact chain, so a helper that
    // adds in float or skips the rounding fails the exact comparison.
    DrawFieldRota(0.1, 0.1, 1.5, 0.25, HitboxImage, 1, 1);
    auto d = fakekit::DrawsOf("DrawImageRotatedF").at(0);
    EXPECT_EQ(d.image, HitboxImage);
    // 0.1 in single precision is 0.100000001490116...; the sum is taken in double.
    EXPECT_EQ(d.args[0], static_cast<double>(static_cast<float>(static_cast<double>(0.1f) + 32)));
    EXPECT_EQ(d.args[1], static_cast<double>(static_cast<float>(static_cast<double>(0.1f) + 16)));
    EXPECT_NEAR(d.args[0], 32.1, 1e-5);
    EXPECT_NEAR(d.args[1], 16.1, 1e-5);
    EXPECT_EQ(d.args[2], 1.5);
    EXPECT_EQ(d.args[3], 0.25);
    EXPECT_EQ(d.transparent, 1);
    EXPECT_EQ(d.turn, 1);
}

// With a shake of (2.75, -1.5), the point (10, 20) lands at 10 + 32 + 2.75 = 44.75 and 20 + 16 -
// 1.5 = 34.5. Each quad corner moves by the same amounts.
TEST_F(DrawHelpers, FieldHelpersAddTheShake) {
    Shake.OffsetX = 2.75;
    Shake.OffsetY = -1.5;
    DrawFieldRota(10, 20, 1.0, 0.0, HitboxImage, 1, 0);
    DrawFieldQuad(0, 120, 384, 120, 384, 136, 0, 136, HitboxImage, 1);
    DrawFieldGraph(10, 20, HitboxImage, 0);
    auto rota = fakekit::DrawsOf("DrawImageRotatedF").at(0);
    EXPECT_EQ(rota.args[0], 44.75);
    EXPECT_EQ(rota.args[1], 34.5);
    auto quad = fakekit::DrawsOf("DrawImageQuad").at(0);
    std::vector<double> corners = {34.75, 134.5, 418.75, 134.5, 418.75, 150.5, 34.75, 150.5};
    EXPECT_EQ(quad.args, corners);
    // The plain picture truncates each offset toward zero.
    auto graph = fakekit::DrawsOf("DrawImage").at(0);
    // 10 + 32 + (int)2.75 = 44, and 20 + 16 + (int)-1.5 = 35.
    EXPECT_EQ(graph.args, (std::vector<double>{44, 35}));
    EXPECT_EQ(graph.transparent, 0);
}

// Screen helpers add no field origin. The expected values are just the literals rounded to float,
// for example 100.3f rather than 100.3.
TEST_F(DrawHelpers, ScreenHelpersPassPositionsInSinglePrecision) {
    DrawScreenRota(100.3, 50.7, 2.0, 1.0, HitboxImage, 0, 0);
    DrawScreenQuad(1.1, 2.2, 3.3, 4.4, 5.5, 6.6, 7.7, 8.8, HitboxImage, 0);
    auto rota = fakekit::DrawsOf("DrawImageRotatedF").at(0);
    EXPECT_EQ(rota.args[0], static_cast<double>(100.3f));
    EXPECT_EQ(rota.args[1], static_cast<double>(50.7f));
    auto quad = fakekit::DrawsOf("DrawImageQuad").at(0);
    EXPECT_EQ(quad.args[6], static_cast<double>(7.7f));
    EXPECT_EQ(quad.args[7], static_cast<double>(8.8f));
}

// Each scale multiplies the brightness of 200: 1.0 gives 200, 0.5 gives 100, and 0.333 gives 66.6.
TEST_F(DrawHelpers, BrightScaledTintTruncatesEachChannel) {
    Brightness = 200;
    SetBrightScaled(1.0, 0.5, 0.333);
    int tint[3];
    fakekit::CurrentTint(tint);
    EXPECT_EQ(tint[0], 200);
    EXPECT_EQ(tint[1], 100);
    EXPECT_EQ(tint[2], 66);  // 66.6 truncated
}

TEST_F(DrawHelpers, TextPlacersAlignOnTheMeasuredWidth) {
    // The recording kit measures 8 pixels a byte: "ABCDE" is 40 wide, 13 bytes are 104.
    DrawTextRight(370, 4.5, "ABCDE", ColorFromRgb(1, 2, 3), FontHandles[9]);
    DrawTextCentred(224, 112.9, "Stage Clear..", ColorFromRgb(4, 5, 6), FontHandles[1]);
    DrawTextCentred(-10.5, 0, "ABC", 0, FontHandles[1]);
    auto texts = fakekit::DrawsOf("DrawStringWithFont");
    ASSERT_EQ(texts.size(), 3u);
    // The right-aligned text adds the field origin: 370 - 40 + 32 = 362. Its y of 4.5 becomes 4,
    // plus 16.
    EXPECT_EQ(texts[0].args, (std::vector<double>{370 - 40 + 32, 4 + 16}));
    EXPECT_EQ(texts[0].image, FontHandles[9]);
    EXPECT_EQ(texts[0].colour, ColorFromRgb(1, 2, 3));
    // Centred text is placed in screen coordinates without the origin: 224 - 104 / 2 = 172, and
    // 112.9 is truncated to 112.
    EXPECT_EQ(texts[1].args, (std::vector<double>{224 - 52, 112}));
    // (int)-10.5 is -10; 24 / 2 is 12.
    EXPECT_EQ(texts[2].args, (std::vector<double>{-22, 0}));
}

// Each text holds percent signs and conversions. The recorded text must match the input byte for
// byte, which shows that none was expanded as a format.
TEST_F(DrawHelpers, TextsAreNeverUsedAsFormats) {
    DrawTextCentredFormat(224, 100, ColorFromRgb(255, 255, 255), "100% %d %s");
    DrawTextRight(300, 0, "50% off %n", 0, FontHandles[11]);
    DrawTextCentred(300, 0, "%s%s%s", 0, FontHandles[11]);
    auto formatted = fakekit::DrawsOf("DrawFormattedString").at(0);
    EXPECT_EQ(formatted.text, "100% %d %s");
    // "100% %d %s" is 10 bytes, so 80 wide, and it is centred at 224 - 40.
    EXPECT_EQ(formatted.args, (std::vector<double>{224 - 40, 100}));
    EXPECT_EQ(drawtest::Texts(), (std::vector<std::string>{"50% off %n", "%s%s%s"}));
    // Widths are of the text as it stands.
    EXPECT_EQ(fakekit::DrawsOf("DrawStringWithFont")[0].args[0], 300 - 80 + 32);
}

// Each case is (number, digit position, expected digit), with position 0 the units. A negative
// number gives negative digits. A position past the last digit, or a negative position, gives 0.
TEST_F(DrawHelpers, DigitAtCountsFromTheUnits) {
    struct {
        int n, k, digit;
    } cases[] = {
        {123456789, 8, 1}, {123456789, 0, 9}, {123456789, 4, 5}, {42, 5, 0}, {42, 1, 4},
        {-42, 0, -2},      {-42, 1, -4},      {2147483647, 9, 2}, {2147483647, 10, 0}, {7, -1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(DigitAt(c.n, c.k), c.digit) << c.n << " " << c.k;
}

}  // namespace
