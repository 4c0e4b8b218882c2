// Pictures: transparency on and off, black-keyed pictures, rotation, mirroring, quads, grids
// and handles.
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "kit_fixture.h"

namespace kittest {
namespace {

constexpr unsigned Clear = 0x000000FFu;  // blue, fully transparent
constexpr unsigned HalfRed = 0x80FF0000u;

class ImageTest : public KitTest {
protected:
    // A grey screen to see transparency against.
    void Grey() { DrawRectShape(0, 0, 640, 480, ColorFromRgb(100, 100, 100), 1); }
};

TEST_F(ImageTest, TransparencyOnUsesThePicturesAlpha) {
    // Row: opaque green, clear, half red.
    WritePng(ScratchPath("alpha.png"), 3, 1, {0xFF00FF00u, Clear, HalfRed});
    int picture = LoadImageFile(ScratchPath("alpha.png").c_str(), 0);
    ASSERT_GT(picture, 0);
    Grey();
    DrawImage(10, 10, picture, 1);
    EXPECT_EQ(Pixel(10, 10), Rgb(0, 255, 0));
    EXPECT_EQ(Pixel(11, 10), Rgb(100, 100, 100));
    unsigned half = Pixel(12, 10);
    EXPECT_NEAR(Red(half), (255 * 128 + 100 * 127) / 255, 2);
    EXPECT_NEAR(Green(half), 100 * 127 / 255, 2);
}

TEST_F(ImageTest, TransparencyOffDrawsEveryPixelOpaqueInItsOwnColour) {
    WritePng(ScratchPath("alpha_off.png"), 3, 1, {0xFF00FF00u, Clear, HalfRed});
    int picture = LoadImageFile(ScratchPath("alpha_off.png").c_str(), 0);
    Grey();
    DrawImage(10, 10, picture, 0);
    EXPECT_EQ(Pixel(10, 10), Rgb(0, 255, 0));
    EXPECT_EQ(Pixel(11, 10), Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(12, 10), Rgb(255, 0, 0));
    // The same picture still draws with its transparency when asked.
    DrawImage(10, 20, picture, 1);
    EXPECT_EQ(Pixel(11, 20), Rgb(100, 100, 100));
}

TEST_F(ImageTest, PicturesWithoutAlphaTakePureBlackAsTransparent) {
    // Black, near-black and white pixels in a 24-bit BMP.
    WriteBmp(ScratchPath("keyed.bmp"), 3, 1, {0xFF000000u, 0xFF010000u, 0xFFFFFFFFu});
    int picture = LoadImageFile(ScratchPath("keyed.bmp").c_str(), 0);
    ASSERT_GT(picture, 0);
    Grey();
    DrawImage(10, 10, picture, 1);
    DrawImage(10, 20, picture, 0);
    EXPECT_EQ(Pixel(10, 10), Rgb(100, 100, 100));
    EXPECT_EQ(Pixel(11, 10), Rgb(1, 0, 0));
    EXPECT_EQ(Pixel(12, 10), Rgb(255, 255, 255));
    EXPECT_EQ(Pixel(10, 20), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(12, 20), Rgb(255, 255, 255));
}

// An 8x4 picture: left half red, right half green, with a blue top-left pixel.
int MarkedPicture() {
    std::vector<unsigned> pixels(8 * 4);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 8; x++) pixels[y * 8 + x] = x < 4 ? 0xFFFF0000u : 0xFF00FF00u;
    pixels[0] = 0xFF0000FFu;
    WritePng(ScratchPath("marked.png"), 8, 4, pixels);
    return LoadImageFile(ScratchPath("marked.png").c_str(), 0);
}

TEST_F(ImageTest, RotatedDrawPutsThePicturesCentreOnThePoint) {
    int picture = MarkedPicture();
    DrawImageRotated(100, 100, 1.0, 0.0, picture, 1, 0);
    // Covers x 96..103, y 98..101.
    EXPECT_EQ(Pixel(96, 98), Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(97, 101), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(103, 101), Rgb(0, 255, 0));
    EXPECT_EQ(Pixel(95, 100), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(104, 100), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(100, 97), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(100, 102), Rgb(0, 0, 0));
    ClearDrawTarget();
    DrawImageRotatedF(100.0f, 100.0f, 2.0, 0.0, picture, 1, 0);  // 16x8 about the same centre
    EXPECT_EQ(Pixel(92, 96), Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(93, 97), Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(107, 103), Rgb(0, 255, 0));
    EXPECT_EQ(Pixel(108, 100), Rgb(0, 0, 0));
}

TEST_F(ImageTest, APositiveAngleTurnsThePictureClockwiseOnScreen) {
    int picture = MarkedPicture();
    // A quarter turn: the picture's left (red) goes up, its top edge faces right, so the
    // blue top-left pixel lands at the top right.
    DrawImageRotated(100, 100, 1.0, 3.1415926535898 / 2, picture, 1, 0);
    EXPECT_EQ(Pixel(100, 97), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(100, 102), Rgb(0, 255, 0));
    EXPECT_EQ(Pixel(101, 96), Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(97, 100), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(102, 100), Rgb(0, 0, 0));
}

TEST_F(ImageTest, TurnMirrorsLeftToRight) {
    int picture = MarkedPicture();
    DrawImageRotated(100, 100, 1.0, 0.0, picture, 1, 1);
    EXPECT_EQ(Pixel(103, 98), Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(97, 100), Rgb(0, 255, 0));
    EXPECT_EQ(Pixel(102, 100), Rgb(255, 0, 0));
}

TEST_F(ImageTest, QuadMapsThePictureOntoItsFourCorners) {
    int picture = MarkedPicture();
    // Stretched to 16x8 from (20, 30).
    DrawImageQuad(20, 30, 36, 30, 36, 38, 20, 38, picture, 1);
    EXPECT_EQ(Pixel(20, 30), Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(21, 31), Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(27, 37), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(28, 37), Rgb(0, 255, 0));
    EXPECT_EQ(Pixel(35, 37), Rgb(0, 255, 0));
    EXPECT_EQ(Pixel(36, 37), Rgb(0, 0, 0));
    EXPECT_EQ(Pixel(20, 38), Rgb(0, 0, 0));
}

TEST_F(ImageTest, BilinearFilteringLeavesUnscaledDrawsSharp) {
    SetTextureFilter(1);
    int picture = MarkedPicture();
    DrawImage(50, 50, picture, 1);
    EXPECT_EQ(Pixel(50, 50), Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(51, 50), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(53, 51), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(54, 51), Rgb(0, 255, 0));
}

TEST_F(ImageTest, GridCellsAreNumberedRowByRowAndShareTheFile) {
    // A 3x2 grid of 4x4 cells, each a different grey level 10, 20, ... 60.
    std::vector<unsigned> pixels(12 * 8);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 12; x++) {
            int cell = (y / 4) * 3 + x / 4;
            unsigned v = unsigned(10 * (cell + 1));
            pixels[y * 12 + x] = 0xFF000000u | v << 16 | v << 8 | v;
        }
    WritePng(ScratchPath("grid.png"), 12, 8, pixels);
    int table[6];
    ASSERT_EQ(0, LoadImageGrid(ScratchPath("grid.png").c_str(), 6, 3, 2, 4, 4, table, 0));
    for (int i = 0; i < 6; i++) {
        ASSERT_GT(table[i], 0);
        int w = 0, h = 0;
        ASSERT_EQ(0, GetImageSize(table[i], &w, &h));
        EXPECT_EQ(w, 4);
        EXPECT_EQ(h, 4);
        DrawImage(i * 10, 0, table[i], 1);
    }
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(Red(Pixel(i * 10, 0)), 10 * (i + 1)) << "cell " << i;
        EXPECT_EQ(Red(Pixel(i * 10 + 3, 3)), 10 * (i + 1)) << "cell " << i;
        EXPECT_EQ(Pixel(i * 10 + 4, 0), Rgb(0, 0, 0));
    }
    // Deleting one cell leaves the others drawable.
    EXPECT_EQ(0, DeleteImage(table[0], 0));
    ClearDrawTarget();
    DrawImage(0, 0, table[5], 1);
    EXPECT_EQ(Red(Pixel(0, 0)), 60);
}

TEST_F(ImageTest, AGridTooSmallForItsCellsFailsWholly) {
    WritePng(ScratchPath("small.png"), 8, 8, std::vector<unsigned>(64, 0xFFFFFFFFu));
    int table[5] = {7, 7, 7, 7, 7};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(-1, LoadImageGrid(ScratchPath("small.png").c_str(), 5, 2, 3, 4, 4, table, 0));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("small.png"), std::string::npos);
    for (int h : table) EXPECT_EQ(h, -1);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(-1, LoadImageGrid(ScratchPath("missing.png").c_str(), 5, 2, 3, 4, 4, table, 0));
    ::testing::internal::GetCapturedStderr();
    for (int h : table) EXPECT_EQ(h, -1);
}

// A 200x160 picture, larger than a page of small pictures takes, so it has a sheet of its
// own: its left half clear, its right half opaque red, with a green pixel at (150, 100).
// Loaded, then its file removed.
int LargeHalfClearPicture(const std::string& path) {
    std::vector<unsigned> pixels(200 * 160, 0xFFFF0000u);
    for (int y = 0; y < 160; y++)
        for (int x = 0; x < 100; x++) pixels[y * 200 + x] = Clear;
    pixels[100 * 200 + 150] = 0xFF00FF00u;
    WritePng(path, 200, 160, pixels);
    int picture = LoadImageFile(path.c_str(), 0);
    std::remove(path.c_str());
    return picture;
}

TEST_F(ImageTest, ALargePictureDrawsFromWhatWasLoadedEvenIfItsFileIsGone) {
    int picture = LargeHalfClearPicture(ScratchPath("large.png"));
    ASSERT_GT(picture, 0);
    Grey();
    DrawImage(20, 10, picture, 1);
    EXPECT_EQ(Pixel(20 + 50, 10 + 50), Rgb(100, 100, 100));
    EXPECT_EQ(Pixel(20 + 120, 10 + 50), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(20 + 150, 10 + 100), Rgb(0, 255, 0));
}

// A large picture's texture is made by PrepareImage, from what was loaded, and not again at
// its first draw; cells of one grid share theirs.
TEST_F(ImageTest, APreparedLargePictureHasItsTextureBeforeItsFirstDraw) {
    int picture = LargeHalfClearPicture(ScratchPath("prepared.png"));
    ASSERT_GT(picture, 0);
    long before = PictureTexturesMade();
    EXPECT_EQ(0, PrepareImage(picture));
    EXPECT_EQ(PictureTexturesMade(), before + 1);
    EXPECT_EQ(0, PrepareImage(picture));  // made once
    Grey();
    DrawImage(20, 10, picture, 1);
    EXPECT_EQ(Pixel(20 + 50, 10 + 50), Rgb(100, 100, 100));
    EXPECT_EQ(Pixel(20 + 120, 10 + 50), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(20 + 150, 10 + 100), Rgb(0, 255, 0));
    EXPECT_EQ(PictureTexturesMade(), before + 1);

    // A 2x2 grid of 100x80 cells: the first cell prepared readies them all.
    WritePng(ScratchPath("prepared-grid.png"), 200, 160, std::vector<unsigned>(200 * 160, 0xFF0000FFu));
    int table[4];
    ASSERT_EQ(0, LoadImageGrid(ScratchPath("prepared-grid.png").c_str(), 4, 2, 2, 100, 80, table, 0));
    before = PictureTexturesMade();
    EXPECT_EQ(0, PrepareImage(table[0]));
    EXPECT_EQ(0, PrepareImage(table[3]));
    DrawImage(300, 300, table[3], 1);
    EXPECT_EQ(Pixel(300, 300), Rgb(0, 0, 255));
    EXPECT_EQ(PictureTexturesMade(), before + 1);
}

TEST_F(ImageTest, PreparingASmallPictureOrABadHandle) {
    int small = SolidPicture(8, 8, 0xFFFFFFFFu);  // on a shared page, made as it loads
    int gone = SolidPicture(8, 8, 0xFFFFFFFFu);
    ASSERT_EQ(0, DeleteImage(gone, 0));
    long before = PictureTexturesMade();
    const struct {
        int handle;
        int result;
    } cases[] = {{small, 0}, {0, -1}, {-1, -1}, {gone, -1}, {small + 1000, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handle);
        EXPECT_EQ(PrepareImage(c.handle), c.result);
    }
    EXPECT_EQ(PictureTexturesMade(), before);
}

TEST_F(ImageTest, ALargeFileThatIsNotAPictureFailsWhenLoaded) {
    std::string path = ScratchPath("large-broken.png");
    WritePng(path, 200, 160, std::vector<unsigned>(200 * 160, 0xFFFFFFFFu));
    {
        // Cut short in the middle of its pixels.
        std::FILE* file = std::fopen(path.c_str(), "r+b");
        ASSERT_NE(file, nullptr);
        std::fseek(file, 0, SEEK_END);
        long size = std::ftell(file);
        std::fclose(file);
        ASSERT_EQ(truncate(path.c_str(), size / 2), 0);
    }
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(-1, LoadImageFile(path.c_str(), 0));
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("large-broken.png"), std::string::npos);
}

TEST_F(ImageTest, AMissingFileGivesMinusOneAndSaysWhy) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(-1, LoadImageFile(ScratchPath("nothing-here.png").c_str(), 0));
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("nothing-here.png"), std::string::npos);
}

TEST_F(ImageTest, SizeOfAPicture) {
    int picture = MarkedPicture();
    int w = 0, h = 0;
    EXPECT_EQ(0, GetImageSize(picture, &w, &h));
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(-1, GetImageSize(-1, &w, &h));
}

TEST_F(ImageTest, NoHandleDeletedHandleAndMinusOneDrawNothing) {
    int picture = SolidPicture(8, 8, 0xFFFFFFFFu);
    ASSERT_GT(picture, 0);
    ASSERT_EQ(0, DeleteImage(picture, 0));
    for (int handle : {0, -1, picture, picture + 1000}) {
        SCOPED_TRACE(handle);
        EXPECT_EQ(-1, DrawImage(0, 0, handle, 1));
        EXPECT_EQ(-1, DrawImageRotated(100, 100, 1.0, 0.5, handle, 1, 0));
        EXPECT_EQ(-1, DrawImageRotatedF(100, 100, 1.0, 0.5, handle, 1, 1));
        EXPECT_EQ(-1, DrawImageQuad(0, 0, 9, 0, 9, 9, 0, 9, handle, 0));
        EXPECT_EQ(-1, DeleteImage(handle, 0));
        int w = 0, h = 0;
        EXPECT_EQ(-1, GetImageSize(handle, &w, &h));
    }
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(ImageTest, ANewPictureNeverReusesAnOldHandle) {
    int first = SolidPicture(4, 4, 0xFFFFFFFFu);
    ASSERT_EQ(0, DeleteImage(first, 0));
    int second = SolidPicture(4, 4, 0xFF00FF00u);
    EXPECT_GT(second, first);
    EXPECT_EQ(-1, DrawImage(0, 0, first, 1));
    EXPECT_EQ(LitPixels(), 0);
}

}  // namespace
}  // namespace kittest
