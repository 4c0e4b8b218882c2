// Fewer pixels per sprite: a transparent draw sends only the picture's visible box (its
// non-transparent pixels and one pixel around them) to the renderer, whatever the draw's
// scale and angle; and a layer drawn straight over another of the same size at the same
// place goes out as one combined picture when that gives the same screen, from the frame
// after the pair is first seen.
#include <cmath>

#include "kit_fixture.h"

namespace kittest {
namespace {

constexpr unsigned Clear = 0x00000000u;

// A w x h picture, clear but for a square of `colour` of side `side` with its top-left
// corner at (x0, y0).
std::vector<unsigned> SquareIn(int w, int h, int x0, int y0, int side, unsigned colour) {
    std::vector<unsigned> pixels(size_t(w) * size_t(h), Clear);
    for (int y = y0; y < y0 + side; y++)
        for (int x = x0; x < x0 + side; x++) pixels[size_t(y) * size_t(w) + size_t(x)] = colour;
    return pixels;
}

int LoadPng(const std::string& name, int w, int h, const std::vector<unsigned>& pixels) {
    WritePng(ScratchPath(name), w, h, pixels);
    return LoadImageFile(ScratchPath(name).c_str(), 0);
}

class FillTest : public KitTest {
protected:
    // The screen area the draw sent to the renderer.
    template <typename Draw>
    double AreaOf(Draw draw) {
        double before = DrawnQuadPixels();
        draw();
        return DrawnQuadPixels() - before;
    }
    void Grey() { DrawRectShape(0, 0, 640, 480, ColorFromRgb(100, 100, 100), 1); }
};

// A 64x64 picture whose only visible pixels are a 10x10 square at (20, 30): its box with
// the margin is 12x12.
TEST_F(FillTest, PlainScaledAndTurnedDrawsSendOnlyTheVisibleBox) {
    int picture = LoadPng("box.png", 64, 64, SquareIn(64, 64, 20, 30, 10, 0xFF20C040u));
    ASSERT_GT(picture, 0);
    EXPECT_NEAR(AreaOf([&] { DrawImage(100, 100, picture, 1); }), 12 * 12, 0.01);
    EXPECT_NEAR(AreaOf([&] { DrawImageRotatedF(300, 200, 2.0, 0.0, picture, 1, 0); }), 24 * 24, 0.05);
    EXPECT_NEAR(AreaOf([&] { DrawImageRotatedF(300, 200, 3.0, 0.7, picture, 1, 1); }), 36 * 36, 0.5);
    // Drawn opaque, every pixel of the picture shows.
    EXPECT_NEAR(AreaOf([&] { DrawImage(100, 100, picture, 0); }), 64 * 64, 0.01);
}

TEST_F(FillTest, TheTrimmedDrawLandsWhereTheWholePictureWould) {
    int picture = LoadPng("land.png", 64, 64, SquareIn(64, 64, 20, 30, 10, 0xFF20C040u));
    Grey();
    // Plain: the square's pixels at (100 + 20, 200 + 30) to (129, 239).
    DrawImage(100, 200, picture, 1);
    EXPECT_EQ(Pixel(120, 230), Rgb(0x20, 0xC0, 0x40));
    EXPECT_EQ(Pixel(129, 239), Rgb(0x20, 0xC0, 0x40));
    EXPECT_EQ(Pixel(119, 230), Rgb(100, 100, 100));
    EXPECT_EQ(Pixel(130, 239), Rgb(100, 100, 100));
    // Mirrored about its centre (400, 100): the square spans picture x 20..29, so on screen
    // 400 - 32 + (63 - 29) = 402 to 411, rows 100 - 32 + 30 = 98 to 107.
    DrawImageRotated(400, 100, 1.0, 0.0, picture, 1, 1);
    EXPECT_EQ(Pixel(402, 98), Rgb(0x20, 0xC0, 0x40));
    EXPECT_EQ(Pixel(411, 107), Rgb(0x20, 0xC0, 0x40));
    EXPECT_EQ(Pixel(401, 98), Rgb(100, 100, 100));
    EXPECT_EQ(Pixel(412, 107), Rgb(100, 100, 100));
    // Turned a quarter clockwise about (300, 300): picture offset (dx, dy) lands at
    // (-dy, dx); the square's centre (25 - 32, 35 - 32) = (-7, 3) lands at (297, 293).
    DrawImageRotated(300, 300, 1.0, 1.5707963267949, picture, 1, 0);
    EXPECT_EQ(Pixel(296, 292), Rgb(0x20, 0xC0, 0x40));
    EXPECT_EQ(Pixel(297, 284), Rgb(100, 100, 100));
}

TEST_F(FillTest, AWhollyTransparentPictureSendsNothing) {
    int picture = LoadPng("empty.png", 32, 32, SquareIn(32, 32, 0, 0, 0, 0));
    EXPECT_EQ(AreaOf([&] { DrawImageRotated(100, 100, 2.0, 0.3, picture, 1, 0); }), 0.0);
    EXPECT_EQ(LitPixels(), 0);
}

// A body (an opaque colour square 12x12 in a 16x16 cell) under a core (a white 4x4 square in
// its middle): the core's rim lies inside the flat body, so the two combine.
struct BodyAndCore {
    int body, core;
};
BodyAndCore LoadBodyAndCore(const std::string& name) {
    return {LoadPng(name + "_body.png", 16, 16, SquareIn(16, 16, 2, 2, 12, 0xFFFFFFFFu)),
            LoadPng(name + "_core.png", 16, 16, SquareIn(16, 16, 6, 6, 4, 0xFFFFFFFFu))};
}

TEST_F(FillTest, ACoreOverItsBodyGoesOutAsOnePictureWithTheSameColours) {
    BodyAndCore b = LoadBodyAndCore("pair");
    SetBlendMode(0, 255);
    auto drawPair = [&](float x, float y) {
        return AreaOf([&] {
            SetDrawTint(200, 40, 40);
            DrawImageRotatedF(x, y, 2.0, 0.0, b.body, 1, 0);
            SetDrawTint(254, 254, 254);
            DrawImageRotatedF(x, y, 2.0, 0.0, b.core, 1, 0);
        });
    };
    // The first time, layer by layer: the body's box (14x14 at twice the size), then the
    // core's (6x6).
    EXPECT_NEAR(drawPair(200, 200), 28 * 28 + 12 * 12, 0.05);
    // From the next frame on, one quad of the body's box.
    ClearDrawTarget();
    Grey();
    EXPECT_NEAR(drawPair(200, 200), 28 * 28, 0.05);
    // Body at (200 - 16 + 2 x 2, ...) = 188 to 211; core 200 - 4 to 199 + 4.
    EXPECT_EQ(Pixel(190, 190), Rgb(200, 40, 40));
    EXPECT_EQ(Pixel(200, 200), Rgb(254, 254, 254));
    EXPECT_EQ(Pixel(186, 200), Rgb(100, 100, 100));
    // Anywhere else too.
    EXPECT_NEAR(drawPair(300, 300), 28 * 28, 0.05);
    EXPECT_EQ(Pixel(290, 290), Rgb(200, 40, 40));
    EXPECT_EQ(Pixel(300, 300), Rgb(254, 254, 254));
}

TEST_F(FillTest, LayersThatWouldNotGiveTheSameScreenAreDrawnOneByOne) {
    BodyAndCore b = LoadBodyAndCore("apart");
    // Every pair below has been seen once already.
    SetBlendMode(1, 128);
    DrawImage(0, 0, b.body, 1);
    DrawImage(0, 0, b.core, 1);
    SetBlendMode(2, 255);
    DrawImage(0, 0, b.body, 1);
    DrawImage(0, 0, b.core, 1);
    ClearDrawTarget();
    const double two = 14 * 14 + 6 * 6;  // the body's box, then the core's (6x6) on its own
    // Alpha at part strength: (b over a) faded is not b faded over a faded.
    SetBlendMode(1, 128);
    EXPECT_NEAR(AreaOf([&] {
                    DrawImage(100, 100, b.body, 1);
                    DrawImage(100, 100, b.core, 1);
                }),
                two, 0.01);
    // Additive white over white: the sum passes full brightness.
    SetBlendMode(2, 255);
    EXPECT_NEAR(AreaOf([&] {
                    DrawImage(200, 100, b.body, 1);
                    DrawImage(200, 100, b.core, 1);
                }),
                two, 0.01);
    // Not at the same place, or something else drawn between.
    SetBlendMode(0, 255);
    EXPECT_NEAR(AreaOf([&] {
                    DrawImage(300, 100, b.body, 1);
                    DrawImage(301, 100, b.core, 1);
                }),
                two, 0.01);
    EXPECT_NEAR(AreaOf([&] {
                    DrawImage(400, 100, b.body, 1);
                    DrawRectShape(0, 0, 1, 1, ColorFromRgb(1, 1, 1), 1);
                    DrawImage(400, 100, b.core, 1);
                }),
                two + 1, 0.01);
}

TEST_F(FillTest, ACoreWhoseRimMeetsTheBodysRimIsNotCombined) {
    // The core covers the whole body: under filtering, the two rims blend differently
    // together than one after the other.
    int body = LoadPng("rim_body.png", 16, 16, SquareIn(16, 16, 2, 2, 12, 0xFFFFFFFFu));
    int core = LoadPng("rim_core.png", 16, 16, SquareIn(16, 16, 2, 2, 12, 0xFFFFFFFFu));
    SetBlendMode(0, 255);
    auto drawPair = [&] {
        return AreaOf([&] {
            SetDrawTint(0, 0, 200);
            DrawImage(100, 100, body, 1);
            SetDrawTint(254, 254, 254);
            DrawImage(100, 100, core, 1);
        });
    };
    drawPair();
    ClearDrawTarget();
    EXPECT_NEAR(drawPair(), 2 * 14 * 14, 0.01);
}

TEST_F(FillTest, AdditiveLayersWithinRangeCombineAndAddUp) {
    int body = LoadPng("add_body.png", 16, 16, SquareIn(16, 16, 2, 2, 12, 0xFF400000u));
    int core = LoadPng("add_core.png", 16, 16, SquareIn(16, 16, 2, 2, 12, 0xFF004000u));
    SetBlendMode(2, 255);
    auto drawPair = [&] {
        return AreaOf([&] {
            DrawImage(100, 100, body, 1);
            DrawImage(100, 100, core, 1);
        });
    };
    EXPECT_NEAR(drawPair(), 2 * 14 * 14, 0.01);
    ClearDrawTarget();
    EXPECT_NEAR(drawPair(), 14 * 14, 0.01);
    EXPECT_EQ(Pixel(108, 108), Rgb(0x40, 0x40, 0));
}

}  // namespace
}  // namespace kittest
