// Blend modes, their parameter and the tint, read back from the real back screen.
#include <algorithm>
#include <cmath>

#include "kit_fixture.h"

namespace kittest {
namespace {

struct BlendCase {
    int mode, param;
    unsigned source;  // 0xAARRGGBB of the picture (shapes use its colour, opaque)
    unsigned screen;  // what is under it
};

// The screen after drawing, channel by channel, by the formula of each mode. a is the
// source's own alpha, p the parameter; both as fractions.
double Expected(int mode, double p, double a, double s, double d) {
    double k = a * p;
    switch (mode) {
        case 0: return s * a + d * (1 - a);                 // none: own transparency only
        case 1: return s * k + d * (1 - k);                 // alpha
        case 2: return std::min(255.0, d + s * k);          // additive
        case 3: return std::max(0.0, d - s * k);            // subtractive: screen minus source
        case 4: return d * (s / 255) * k + d * (1 - k);     // multiply
    }
    return -1;
}

void ExpectBlend(unsigned got, const BlendCase& c, double alpha) {
    double p = c.mode == 0 ? 1.0 : c.param / 255.0;
    int channels[3][2] = {{Red(c.source), Red(got)}, {Green(c.source), Green(got)},
                          {Blue(c.source), Blue(got)}};
    int under[3] = {Red(c.screen), Green(c.screen), Blue(c.screen)};
    for (int i = 0; i < 3; i++) {
        double want = Expected(c.mode, p, alpha, channels[i][0], under[i]);
        EXPECT_NEAR(channels[i][1], want, 2.0) << "channel " << i;
    }
}

const BlendCase Cases[] = {
    {0, 255, 0xFF40C0FF, Rgb(200, 100, 50)}, {0, 17, 0xFF40C0FF, Rgb(200, 100, 50)},
    {1, 255, 0xFF40C0FF, Rgb(200, 100, 50)}, {1, 128, 0xFF40C0FF, Rgb(200, 100, 50)},
    {1, 40, 0xFFFFFFFF, Rgb(10, 100, 250)},  {2, 255, 0xFF40C0FF, Rgb(200, 100, 50)},
    {2, 100, 0xFF808080, Rgb(20, 200, 250)}, {3, 255, 0xFF40C0FF, Rgb(200, 100, 50)},
    {3, 128, 0xFFFFFFFF, Rgb(200, 100, 50)}, {3, 60, 0xFF102030, Rgb(0, 255, 128)},
    {4, 255, 0xFF40C0FF, Rgb(200, 100, 50)}, {4, 128, 0xFF808080, Rgb(200, 100, 250)},
    {4, 0, 0xFF000000, Rgb(200, 100, 50)},
};

class BlendTest : public KitTest {
protected:
    // Paints the screen colour under (0,0)-(64,64), then the case's source as a picture at
    // (8,8) and as a rectangle at (40,8); returns the two results.
    std::pair<unsigned, unsigned> Draw(const BlendCase& c, unsigned sourceArgb) {
        ClearDrawTarget();
        SetBlendMode(0, 255);
        DrawRectShape(0, 0, 64, 64, c.screen & 0xFFFFFF, 1);
        int picture = SolidPicture(16, 16, sourceArgb);
        EXPECT_GT(picture, 0);
        SetBlendMode(c.mode, c.param);
        DrawImage(8, 8, picture, 1);
        DrawRectShape(40, 8, 56, 24, c.source & 0xFFFFFF, 1);
        SetBlendMode(0, 255);
        std::pair<unsigned, unsigned> result = {Pixel(12, 12), Pixel(44, 12)};
        DeleteImage(picture, 0);
        return result;
    }
};

TEST_F(BlendTest, EveryModeFollowsItsFormulaForPicturesAndShapes) {
    for (const BlendCase& c : Cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " param " << c.param);
        auto [picture, shape] = Draw(c, c.source);
        ExpectBlend(picture, c, 1.0);
        ExpectBlend(shape, c, 1.0);
    }
}

TEST_F(BlendTest, APicturesOwnAlphaScalesEveryMode) {
    for (BlendCase c : Cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " param " << c.param);
        unsigned halfAlpha = (c.source & 0xFFFFFF) | 0x80000000u;
        auto [picture, shape] = Draw(c, halfAlpha);
        ExpectBlend(picture, c, 128 / 255.0);
    }
}

TEST_F(BlendTest, SubtractiveTakesTheSourceFromTheScreen) {
    // Screen 200 minus source 50 leaves 150; a source brighter than the screen leaves 0
    // (the other way round it would read 0 and 150).
    DrawRectShape(0, 0, 20, 20, ColorFromRgb(200, 100, 0), 1);
    SetBlendMode(3, 255);
    DrawRectShape(0, 0, 20, 20, ColorFromRgb(50, 250, 0), 1);
    unsigned p = Pixel(5, 5);
    EXPECT_NEAR(Red(p), 150, 1);
    EXPECT_EQ(Green(p), 0);
}

TEST_F(BlendTest, TheParameterIsClampedTo0Through255) {
    // Above 255 acts as 255; below 0 as 0.
    DrawRectShape(0, 0, 100, 20, ColorFromRgb(100, 100, 100), 1);
    SetBlendMode(2, 1000);
    DrawRectShape(0, 0, 20, 20, ColorFromRgb(100, 0, 0), 1);
    SetBlendMode(1, -50);
    DrawRectShape(40, 0, 60, 20, ColorFromRgb(255, 0, 0), 1);
    SetBlendMode(3, 256);
    DrawRectShape(80, 0, 100, 20, ColorFromRgb(100, 0, 0), 1);
    EXPECT_NEAR(Red(Pixel(5, 5)), 200, 1);
    EXPECT_EQ(Pixel(45, 5), Rgb(100, 100, 100));
    EXPECT_NEAR(Red(Pixel(85, 5)), 0, 1);
}

TEST_F(BlendTest, TintMultipliesPicturesAndShapesAndStaysUntilChanged) {
    int white = SolidPicture(8, 8, 0xFFFFFFFF);
    SetDrawTint(255, 128, 0);
    DrawImage(0, 0, white, 1);
    DrawRectShape(20, 0, 28, 8, ColorFromRgb(200, 200, 200), 1);
    SetBlendMode(2, 255);
    DrawImage(40, 0, white, 1);
    SetDrawTint(255, 255, 255);
    DrawImage(60, 0, white, 1);
    unsigned picture = Pixel(2, 2), shape = Pixel(22, 2), additive = Pixel(42, 2);
    EXPECT_NEAR(Red(picture), 255, 1);
    EXPECT_NEAR(Green(picture), 128, 1);
    EXPECT_NEAR(Blue(picture), 0, 1);
    EXPECT_NEAR(Red(shape), 200, 1);
    EXPECT_NEAR(Green(shape), 100, 1);
    EXPECT_NEAR(Blue(shape), 0, 1);
    EXPECT_NEAR(Green(additive), 128, 1);
    EXPECT_EQ(Pixel(62, 2), Rgb(255, 255, 255));
}

TEST_F(BlendTest, TintOutOfRangeIsClamped) {
    int white = SolidPicture(8, 8, 0xFFFFFFFF);
    SetDrawTint(300, -20, 255);
    DrawImage(0, 0, white, 1);
    EXPECT_EQ(Pixel(2, 2), Rgb(255, 0, 255));
}

TEST_F(BlendTest, ConsecutiveDrawsWithOneTextureAndBlendShareOneRendererCall) {
    int table[4];
    std::vector<unsigned> sheet(32 * 32, 0xFFFFFFFF);
    WritePng(ScratchPath("batch.png"), 32, 32, sheet);
    ASSERT_EQ(0, LoadImageGrid(ScratchPath("batch.png").c_str(), 4, 2, 2, 16, 16, table, 0));
    ClearDrawTarget();
    int before = RendererCallCount();
    SetBlendMode(2, 255);
    for (int i = 0; i < 3000; i++) DrawImageRotatedF(float(i % 640), float(i % 480), 1.0, i * 0.01, table[i % 4], 1, 0);
    Pixel(0, 0);
    EXPECT_EQ(RendererCallCount() - before, 1);
    before = RendererCallCount();
    for (int i = 0; i < 10; i++) {
        SetBlendMode(i % 2 ? 1 : 2, 255);
        DrawImage(0, 0, table[0], 1);
    }
    Pixel(0, 0);
    EXPECT_EQ(RendererCallCount() - before, 10);
}

TEST_F(BlendTest, SmallPicturesFromDifferentFilesShareOneRendererCall) {
    // A bullet's body and core come from two files; drawn in turn they still batch.
    int body = SolidPicture(16, 16, 0xC0FF0000);
    int core = SolidPicture(8, 8, 0x80FFFFFF);
    ClearDrawTarget();
    int before = RendererCallCount();
    SetBlendMode(0, 255);
    for (int i = 0; i < 500; i++) {
        DrawImageRotatedF(float(i % 600) + 20, 100, 1.0, i * 0.1, body, 1, 0);
        DrawImageRotatedF(float(i % 600) + 20, 100, 1.0, 0.0, core, 1, 0);
    }
    Pixel(0, 0);
    EXPECT_EQ(RendererCallCount() - before, 1);
}

TEST_F(BlendTest, ShapesBetweenSmallPicturesShareTheirCallAndDrawTheSame) {
    // An enemy sprite, then its life bar as two opaque lines, eighty times over; a faded
    // rectangle and a fully opaque one among them.
    int sprite = SolidPicture(24, 24, 0xC040A0FF);
    SetTextureFilter(1);
    auto drawScene = [&](bool oneCallEach) {
        ClearDrawTarget();
        for (int i = 0; i < 80; i++) {
            int x = 20 + (i % 10) * 60, y = 30 + (i / 10) * 55;
            SetBlendMode(1, 255);
            DrawImageRotatedF(float(x) + 0.3f, float(y) + 0.6f, 1.2, i * 0.2, sprite, 1, 0);
            if (oneCallEach) Pixel(0, 0);
            DrawLineShape(x - 12, y - 9, x + 12, y - 9, ColorFromRgb(32, 32, 32), 1);
            DrawLineShape(x - 12, y - 10, x + i % 24, y - 10, ColorFromRgb(255, 64, 64), 1);
            if (oneCallEach) Pixel(0, 0);
            SetBlendMode(1, 128);
            DrawRectShape(x - 5, y + 14, x + 5, y + 18, ColorFromRgb(0, 255, 0), 1);
            if (oneCallEach) Pixel(0, 0);
        }
        SetBlendMode(0, 255);
        DrawRectShape(0, 0, 8, 8, ColorFromRgb(255, 255, 255), 1);
        return Screen();
    };
    std::vector<unsigned> apart = drawScene(true);
    int before = RendererCallCount();
    std::vector<unsigned> together = drawScene(false);
    EXPECT_EQ(RendererCallCount() - before, 1);
    int differing = 0;
    for (size_t i = 0; i < apart.size(); i++) differing += apart[i] != together[i];
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(Pixel(4, 4), Rgb(255, 255, 255));
}

TEST_F(BlendTest, LargeOpaqueAreasAreNotDrawnWithBlending) {
    // A screen-sized opaque panel keeps its own call with blending off.
    int sprite = SolidPicture(16, 16, 0x80FFFFFF);
    ClearDrawTarget();
    int before = RendererCallCount();
    DrawImage(10, 10, sprite, 1);
    DrawRectShape(0, 0, 640, 480, ColorFromRgb(0, 0, 255), 1);
    DrawImage(20, 20, sprite, 1);
    Pixel(0, 0);
    EXPECT_EQ(RendererCallCount() - before, 3);
    EXPECT_EQ(Pixel(12, 12), Rgb(0, 0, 255));
}

TEST_F(BlendTest, DroppedDrawsLeaveTheScreenAndReachNoRenderer) {
    ClearDrawTarget();
    SetBlendMode(0, 255);
    DropDraws(1);
    int before = RendererCallCount();
    DrawRectShape(10, 10, 60, 60, 0xFF0000, 1);
    Pixel(0, 0);
    EXPECT_EQ(RendererCallCount() - before, 0);
    EXPECT_EQ(Red(Pixel(30, 30)), 0);
    DropDraws(0);
    DrawRectShape(10, 10, 60, 60, 0xFF0000, 1);
    EXPECT_EQ(Red(Pixel(30, 30)), 255);
    EXPECT_EQ(RendererCallCount() - before, 1);
}

TEST_F(BlendTest, FilteredSmallPictureKeepsToItsOwnPixelsAtItsRim) {
    // Pictures loaded one after another lie side by side in the kit; a filtered, enlarged
    // draw of the first must not pick up its neighbour's colour at its edges.
    int red = SolidPicture(8, 8, 0xFFFF0000);
    int green = SolidPicture(8, 8, 0xFF00FF00);
    ASSERT_GT(green, 0);
    SetTextureFilter(1);
    DrawImageRotatedF(100.5f, 100.5f, 5.0, 0.3, red, 1, 0);
    for (int y = 75; y <= 126; y++)
        for (int x = 75; x <= 126; x++) EXPECT_EQ(Green(Pixel(x, y)), 0) << x << "," << y;
}

}  // namespace
}  // namespace kittest
