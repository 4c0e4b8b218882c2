// Shapes: exclusive rectangle and clip edges, every pixel painted once (checked by drawing
// additively and looking for doubled pixels), circles, lines, triangles and points.
#include <cmath>

#include "kit_fixture.h"

namespace kittest {
namespace {

// ShapeTest adds one helper to the kit fixture, used after SetBlendMode(2, 255) so that a pixel
// painted twice shows up as a doubled red level.
class ShapeTest : public KitTest {
protected:
    // Counts pixels whose red level is exactly v, and fails on any other non-zero level.
    int CountLevel(int v) {
        int n = 0;
        // Every pixel of the screen is scanned, so a stray pixel anywhere both fails and is left
        // out of the count: a 60 painted twice reads 120 and is reported.
        for (unsigned p : Screen()) {
            int r = Red(p);
            if (r == v) n++;
            else EXPECT_EQ(r, 0) << "a pixel painted more than once or partly";
        }
        return n;
    }
};

TEST_F(ShapeTest, FilledRectangleExcludesItsRightAndBottomEdges) {
    // The fill covers x 10..29 and y 20..24, 20 columns by 5 rows, so (29,24) is its last lit
    // pixel and 100 pixels are lit.
    DrawRectShape(10, 20, 30, 25, ColorFromRgb(255, 255, 255), 1);
    EXPECT_EQ(Pixel(10, 20), Rgb(255, 255, 255));
    EXPECT_EQ(Pixel(29, 24), Rgb(255, 255, 255));
    EXPECT_EQ(Pixel(30, 24), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(29, 25), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(9, 20), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(10, 19), Rgb(0, 0, 0));
    EXPECT_EQ(LitPixels(), 20 * 5);
}

TEST_F(ShapeTest, RectangleOutlinePaintsItsBorderOnce) {
    SetBlendMode(2, 255);
    // The last argument 0 asks for an outline of x 10..19 and y 10..15; (19,15) is its
    // bottom-right corner and (20,15) lies past the exclusive edge.
    DrawRectShape(10, 10, 20, 16, ColorFromRgb(60, 0, 0), 0);
    // 10 + 10 across, 4 + 4 down the sides.
    EXPECT_EQ(CountLevel(60), 28);
    EXPECT_EQ(Red(Pixel(19, 15)), 60);
    EXPECT_EQ(Red(Pixel(15, 12)), 0);
    EXPECT_EQ(Red(Pixel(20, 15)), 0);
}

TEST_F(ShapeTest, ClipRectangleExcludesItsRightAndBottomEdges) {
    // Only x 100..199 and y 50..79 pass, 100 by 30 pixels; the image drawn through the second clip
    // adds another 3000, hence 2 * 100 * 30 below.
    SetDrawClipRect(100, 50, 200, 80);
    DrawRectShape(0, 0, 640, 480, ColorFromRgb(255, 255, 255), 1);
    int picture = SolidPicture(640, 480, 0xFF00FF00u);
    SetDrawClipRect(300, 50, 400, 80);
    DrawImage(0, 0, picture, 1);
    EXPECT_EQ(Pixel(100, 50), Rgb(255, 255, 255));
    EXPECT_EQ(Pixel(199, 79), Rgb(255, 255, 255));
    EXPECT_EQ(Pixel(200, 79), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(199, 80), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(99, 60), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(300, 50), Rgb(0, 255, 0));
    EXPECT_EQ(Pixel(399, 79), Rgb(0, 255, 0));
    EXPECT_EQ(Pixel(400, 79), Rgb(0, 0, 0));
    EXPECT_EQ(LitPixels(), 2 * 100 * 30);
}

TEST_F(ShapeTest, TheClipRectangleOutlivesAFlip) {
    // After the flip and the clear, the 10 by 10 clip still limits a whole-screen fill to 100
    // pixels.
    SetDrawClipRect(0, 0, 10, 10);
    FlipScreen();
    ClearDrawTarget();
    DrawRectShape(0, 0, 640, 480, ColorFromRgb(255, 255, 255), 1);
    EXPECT_EQ(LitPixels(), 100);
}

TEST_F(ShapeTest, SixteenConcentricAdditiveOutlinesNeverDoubleAPixel) {
    // A 16-pixel band drawn as outlines of radius 40..55: one ring's worth of light everywhere
    // in the band, no bright seams and no dark gaps.
    SetBlendMode(2, 255);
    // Radii 40 through 55 give the 16 rings; each adds 50, so any doubled pixel would read 100.
    for (int r = 40; r < 56; r++) DrawCircleShape(320, 240, r, ColorFromRgb(50, 0, 0), 0);
    std::vector<unsigned> screen = Screen();
    for (size_t i = 0; i < screen.size(); i++) {
        int r = Red(screen[i]);
        ASSERT_TRUE(r == 0 || r == 50) << "pixel " << i % 640 << "," << i / 640 << " = " << r;
    }
    // Samples every 7 degrees at distances 41..54, clear of the band's rims, where rounding could
    // land on either side; each must read exactly one ring's level.
    for (int a = 0; a < 360; a += 7) {
        for (int d = 41; d <= 54; d++) {
            int x = 320 + int(std::lround(d * std::cos(a * 3.1415926535898 / 180)));
            int y = 240 + int(std::lround(d * std::sin(a * 3.1415926535898 / 180)));
            EXPECT_EQ(Red(screen[size_t(y) * 640 + x]), 50) << "gap at " << x << "," << y;
        }
    }
    // The centre, and the points 38 and 57 pixels to its right, lie outside the band.
    EXPECT_EQ(Red(screen[240 * 640 + 320]), 0);
    EXPECT_EQ(Red(screen[240 * 640 + 320 + 38]), 0);
    EXPECT_EQ(Red(screen[240 * 640 + 320 + 57]), 0);
}

TEST_F(ShapeTest, CircleOutlineHasItsRadiusAndFilledCircleItsArea) {
    DrawCircleShape(100, 100, 10, ColorFromRgb(255, 0, 0), 0);
    EXPECT_EQ(Red(Pixel(110, 100)), 255);
    EXPECT_EQ(Red(Pixel(90, 100)), 255);
    EXPECT_EQ(Red(Pixel(100, 90)), 255);
    EXPECT_EQ(Red(Pixel(100, 110)), 255);
    EXPECT_EQ(Red(Pixel(111, 100)), 0);
    EXPECT_EQ(Red(Pixel(109, 100)), 0);
    EXPECT_EQ(Red(Pixel(100, 100)), 0);
    ClearDrawTarget();
    DrawCircleShape(100, 100, 30, ColorFromRgb(255, 0, 0), 1);
    // The expected count lets the disc reach half a pixel past radius 30: pi * 30.5^2 ≈ 2922
    // pixels, with 2% (about 58) allowed either way.
    double area = 3.1415926535898 * 30.5 * 30.5;
    EXPECT_NEAR(LitPixels(), area, area * 0.02);
    EXPECT_EQ(Red(Pixel(100, 100)), 255);
    EXPECT_EQ(Red(Pixel(130, 100)), 255);
    EXPECT_EQ(Red(Pixel(131, 100)), 0);
    ClearDrawTarget();
    // A zero-radius outline paints only its centre; the negative-radius fill after it paints
    // nothing, so the count stays 1.
    DrawCircleShape(100, 100, 0, ColorFromRgb(255, 0, 0), 0);
    EXPECT_EQ(LitPixels(), 1);
    DrawCircleShape(100, 100, -3, ColorFromRgb(255, 0, 0), 1);
    EXPECT_EQ(LitPixels(), 1);
}

TEST_F(ShapeTest, ThinLinesLeaveOutTheirEndPointAndNeverDoubleAPixel) {
    SetBlendMode(2, 255);
    DrawLineShape(10, 50, 20, 50, ColorFromRgb(60, 0, 0), 1);
    EXPECT_EQ(CountLevel(60), 10);
    EXPECT_EQ(Red(Pixel(19, 50)), 60);
    EXPECT_EQ(Red(Pixel(20, 50)), 0);
    ClearDrawTarget();
    // dx 30 and dy 17: the longer axis sets the count, one pixel per column, with the end point
    // left out, so 30 pixels.
    DrawLineShape(10, 10, 40, 27, ColorFromRgb(60, 0, 0), 1);
    EXPECT_EQ(CountLevel(60), 30);
    ClearDrawTarget();
    // Drawn upward, the line starts at (5,100) and stops before (5,90), lighting y 91..100.
    DrawLineShape(5, 100, 5, 90, ColorFromRgb(60, 0, 0), 1);
    EXPECT_EQ(CountLevel(60), 10);
    EXPECT_EQ(Red(Pixel(5, 100)), 60);
    EXPECT_EQ(Red(Pixel(5, 90)), 0);
}

TEST_F(ShapeTest, ThickLinesCoverABandOnce) {
    SetBlendMode(2, 255);
    // A width of 4 covers rows 98..101 over x 100..199: 4 by 100 = 400 pixels.
    DrawLineShape(100, 100, 200, 100, ColorFromRgb(60, 0, 0), 4);
    int n = CountLevel(60);
    EXPECT_EQ(n, 400);
    EXPECT_EQ(Red(Pixel(150, 98)), 60);
    EXPECT_EQ(Red(Pixel(150, 101)), 60);
    EXPECT_EQ(Red(Pixel(150, 97)), 0);
}

TEST_F(ShapeTest, TrianglesSharingAnEdgePaintEachPixelOnce) {
    SetBlendMode(2, 255);
    // The two triangles split the 40 by 30 rectangle (10,10)-(50,40) along its diagonal; the
    // shared edge must be painted once, so exactly 1200 pixels.
    DrawTriangleShape(10, 10, 50, 10, 50, 40, ColorFromRgb(60, 0, 0), 1);
    DrawTriangleShape(10, 10, 50, 40, 10, 40, ColorFromRgb(60, 0, 0), 1);
    EXPECT_EQ(CountLevel(60), 40 * 30);
}

TEST_F(ShapeTest, TriangleOutlineJoinsItsCornersOnce) {
    SetBlendMode(2, 255);
    // Unlike a fill, the outline includes its end points: each leg runs 10..30 inclusive, 21
    // pixels.
    DrawTriangleShape(10, 10, 30, 10, 10, 30, ColorFromRgb(60, 0, 0), 0);
    int n = CountLevel(60);
    EXPECT_EQ(Red(Pixel(10, 10)), 60);
    EXPECT_EQ(Red(Pixel(30, 10)), 60);
    EXPECT_EQ(Red(Pixel(10, 30)), 60);
    EXPECT_EQ(Red(Pixel(15, 15)), 0);
    // Two legs of 21 pixels and a diagonal of 21, corners shared.
    EXPECT_EQ(n, 21 + 21 + 21 - 3);
}

TEST_F(ShapeTest, PointsAndShapesOffTheScreenAreSafe) {
    DrawPoint(3, 4, ColorFromRgb(255, 255, 0));
    EXPECT_EQ(Pixel(3, 4), Rgb(255, 255, 0));
    // The points at x -1 and 640 lie just past each side of the screen.
    DrawPoint(-1, 5, ColorFromRgb(255, 255, 0));
    DrawPoint(640, 5, ColorFromRgb(255, 255, 0));
    // Coordinates near the int limits must neither crash nor wrap around onto the screen; (3,4)
    // must keep its colour.
    DrawCircleShape(-100000, 5, 2000000000, ColorFromRgb(255, 255, 0), 0);
    DrawLineShape(-2000000000, -5, 2000000000, 900, ColorFromRgb(255, 255, 0), 1);
    DrawRectShape(-2000000000, -2000000000, 2000000000, 2000000000, 0, 0);
    DrawTriangleShape(-2000000000, 0, 2000000000, 0, 0, 2000000000, 0, 0);
    EXPECT_EQ(Pixel(3, 4), Rgb(255, 255, 0));
}

TEST_F(ShapeTest, ALineFromFarAwayIsStillDrawnAcrossTheScreen) {
    // The line's span of 4,000,000,000 is more than an int holds, yet its row must be lit across
    // all 640 columns and nowhere else.
    DrawLineShape(-2000000000, 100, 2000000000, 100, ColorFromRgb(255, 0, 0), 1);
    EXPECT_EQ(Red(Pixel(0, 100)), 255);
    EXPECT_EQ(Red(Pixel(639, 100)), 255);
    EXPECT_EQ(LitPixels(), 640);
}

}  // namespace
}  // namespace kittest
