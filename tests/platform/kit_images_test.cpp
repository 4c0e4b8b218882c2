// Pictures: transparency on and off, black-keyed pictures, rotation, mirroring, quads, grids
// and handles.
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bad_file_bytes.h"
#include "bad_picture_files.h"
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

// The first bytes of picture files that claim a size, with nothing after them.
using badfiles::PutBe;
using badfiles::PutLe;

// The signature and a true IHDR chunk: 8-bit RGBA.
std::string PngHeader(uint32_t w, uint32_t h) {
    std::string chunk = "IHDR";
    PutBe(chunk, w, 4);
    PutBe(chunk, h, 4);
    chunk += std::string("\x08\x06\x00\x00\x00", 5);
    std::string s = "\x89PNG\r\n\x1a\n";
    PutBe(s, 13, 4);
    s += chunk;
    PutBe(s, badpictures::Crc32(chunk), 4);
    return s;
}

// The file header and a 40-byte information header: 24 bits, uncompressed. A negative
// height is a picture stored top row first.
std::string BmpHeader(int32_t w, int32_t h) {
    std::string s = "BM";
    PutLe(s, 54, 4);
    PutLe(s, 0, 4);
    PutLe(s, 54, 4);
    PutLe(s, 40, 4);
    PutLe(s, uint32_t(w), 4);
    PutLe(s, uint32_t(h), 4);
    PutLe(s, 1, 2);
    PutLe(s, 24, 2);
    for (int i = 0; i < 6; i++) PutLe(s, 0, 4);
    return s;
}

// The old 12-byte information header, whose sides are 16-bit.
std::string OldBmpHeader(uint16_t w, uint16_t h) {
    std::string s = "BM";
    PutLe(s, 26, 4);
    PutLe(s, 0, 4);
    PutLe(s, 26, 4);
    PutLe(s, 12, 4);
    PutLe(s, w, 2);
    PutLe(s, h, 2);
    PutLe(s, 1, 2);
    PutLe(s, 24, 2);
    return s;
}

// Start of image, a JFIF segment, `padding` bytes of an APP1 segment (as a camera's
// metadata would be), a baseline frame header with three components, the start of a scan
// without its data, and end of image.
std::string JpegHeader(uint16_t w, uint16_t h, int padding) {
    std::string s("\xFF\xD8\xFF\xE0", 4);
    PutBe(s, 16, 2);
    s += std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    if (padding > 0) {
        s += "\xFF\xE1";
        PutBe(s, uint32_t(padding + 2), 2);
        s += std::string(size_t(padding), '\xFF');
    }
    s += "\xFF\xC0";
    PutBe(s, 17, 2);
    s.push_back(8);
    PutBe(s, h, 2);
    PutBe(s, w, 2);
    s += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    s += std::string("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 14);
    s += "\xFF\xD9";
    return s;
}

// A picture whose header claims more than 8192 pixels a side or more than 4096 x 4096
// pixels is refused from its header, with one line naming it, before any of it is
// decoded: a 154-byte file must not cost gigabytes. The game goes on without it, as
// without any broken picture. Up to those limits the file goes to the decoder (these,
// being headers only, then fail there, and the decoder may say more).
TEST_F(ImageTest, APictureClaimingAnAbsurdSizeIsRefusedFromItsHeader) {
    const struct {
        const char* file;
        std::string bytes;
        const char* size;  // as the refusal says it; nullptr when the decoder is reached
    } cases[] = {
        {"huge.bmp", BmpHeader(30000, 30000), "30000x30000"},
        {"huge.png", PngHeader(20000, 20000), "20000x20000"},
        {"huge.jpg", JpegHeader(30000, 30000, 0), "30000x30000"},
        {"huge-after-metadata.jpg", JpegHeader(30000, 20000, 60000), "30000x20000"},
        {"huge-top-row-first.bmp", BmpHeader(100, -9000), "100x9000"},
        {"huge-old-header.bmp", OldBmpHeader(30000, 30000), "30000x30000"},
        {"huge-png-named.bmp", PngHeader(20000, 20000), "20000x20000"},
        {"too-wide.png", PngHeader(8193, 1), "8193x1"},
        {"too-tall.jpg", JpegHeader(1, 8193, 0), "1x8193"},
        {"too-many-pixels.png", PngHeader(8192, 2049), "8192x2049"},
        {"widest.png", PngHeader(8192, 1), nullptr},
        {"most-pixels.bmp", BmpHeader(8192, 2048), nullptr},
        {"tallest.jpg", JpegHeader(1, 8192, 0), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = ScratchPath(c.file);
        WriteBytes(path, c.bytes);
        long decodedBefore = PicturesDecoded();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(-1, LoadImageFile(path.c_str(), 0));
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.file), std::string::npos) << said;
        if (c.size) {
            EXPECT_EQ(Lines(said), 1u) << said;
            EXPECT_EQ(PicturesDecoded(), decodedBefore) << said;
            EXPECT_NE(said.find(c.size), std::string::npos) << said;
        } else {
            EXPECT_EQ(PicturesDecoded(), decodedBefore + 1) << said;
        }
    }

    // A grid cut from such a picture has no cells.
    int table[4] = {7, 7, 7, 7};
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(-1, LoadImageGrid(ScratchPath("huge.bmp").c_str(), 4, 2, 2, 10, 10, table, 0));
    ::testing::internal::GetCapturedStderr();
    for (int cell : table) EXPECT_EQ(cell, -1);

    // A true picture at the limit of a side loads and draws.
    std::string widest = ScratchPath("widest-true.png");
    std::vector<unsigned> row(8192, 0xFF00FF00u);
    WritePng(widest, 8192, 1, row);
    int picture = LoadImageFile(widest.c_str(), 0);
    ASSERT_GT(picture, 0);
    int w = 0, h = 0;
    EXPECT_EQ(0, GetImageSize(picture, &w, &h));
    EXPECT_EQ(w, 8192);
    EXPECT_EQ(h, 1);
    DrawImage(-4000, 5, picture, 1);
    EXPECT_EQ(Pixel(100, 5), Rgb(0, 255, 0));
}

// Sides at the extremes of what each kind of header can hold (0, 1, 65535, 2^31 - 1, 2^31,
// 2^32 - 1; a BMP's 32-bit sides negative for a picture stored top row first) are met without
// harm: nothing worked out from them overflows (the sanitizer pass runs this row too), a
// picture beyond the largest is refused by name from its header, one with no pixels or a
// negative BMP width by name from its decoder, and a true 1 x 1 picture loads.
TEST_F(ImageTest, SidesAtTheExtremesOfEveryHeaderAreRefusedByNameOrDecoded) {
    enum class Outcome { Claims, RefusedByDecoder, Decoded };
    badpictures::PngImage dot;
    dot.width = dot.height = 1;
    dot.colourType = 2;
    dot.samples = {0xC0, 0x80, 0x40};
    const std::string bmpDot("\x40\x80\xC0\x00", 4);  // one row: blue, green, red, padding
    const struct {
        const char* file;
        std::string bytes;
        Outcome outcome;
        const char* size;  // as a refusal from the header says it
    } cases[] = {
        {"png-0x1.png", PngHeader(0, 1), Outcome::RefusedByDecoder, nullptr},
        {"png-1x0.png", PngHeader(1, 0), Outcome::RefusedByDecoder, nullptr},
        {"png-1x1.png", badpictures::PngFile(dot), Outcome::Decoded, nullptr},
        {"png-65535.png", PngHeader(65535, 65535), Outcome::Claims, "65535x65535"},
        {"png-2g-1.png", PngHeader(0x7FFFFFFF, 0x7FFFFFFF), Outcome::Claims, "2147483647x2147483647"},
        {"png-2g.png", PngHeader(0x80000000u, 1), Outcome::Claims, "2147483648x1"},
        {"png-4g-1.png", PngHeader(0xFFFFFFFFu, 0xFFFFFFFFu), Outcome::Claims, "4294967295x4294967295"},
        {"bmp-0x1.bmp", BmpHeader(0, 1), Outcome::RefusedByDecoder, nullptr},
        {"bmp-1x0.bmp", BmpHeader(1, 0), Outcome::RefusedByDecoder, nullptr},
        {"bmp-1x1.bmp", BmpHeader(1, 1) + bmpDot, Outcome::Decoded, nullptr},
        {"bmp-1x1-top-row-first.bmp", BmpHeader(1, -1) + bmpDot, Outcome::Decoded, nullptr},
        {"bmp-negative-width.bmp", BmpHeader(-1, 1) + bmpDot, Outcome::RefusedByDecoder, nullptr},
        {"bmp-65535.bmp", BmpHeader(65535, 65535), Outcome::Claims, "65535x65535"},
        {"bmp-2g-1.bmp", BmpHeader(0x7FFFFFFF, 0x7FFFFFFF), Outcome::Claims, "2147483647x2147483647"},
        {"bmp-2g.bmp", BmpHeader(INT32_MIN, INT32_MIN), Outcome::Claims, "2147483648x2147483648"},
        {"bmp-2g-1-top-row-first.bmp", BmpHeader(0x7FFFFFFF, -0x7FFFFFFF), Outcome::Claims,
         "2147483647x2147483647"},
        {"old-bmp-0x1.bmp", OldBmpHeader(0, 1), Outcome::RefusedByDecoder, nullptr},
        {"old-bmp-1x0.bmp", OldBmpHeader(1, 0), Outcome::RefusedByDecoder, nullptr},
        {"old-bmp-1x1.bmp", OldBmpHeader(1, 1) + bmpDot, Outcome::Decoded, nullptr},
        {"old-bmp-65535.bmp", OldBmpHeader(65535, 65535), Outcome::Claims, "65535x65535"},
        {"jpeg-0x1.jpg", JpegHeader(0, 1, 0), Outcome::RefusedByDecoder, nullptr},
        {"jpeg-1x0.jpg", JpegHeader(1, 0, 0), Outcome::RefusedByDecoder, nullptr},
        {"jpeg-1x1.jpg", JpegBytes(1, 1, 0xC08040, false), Outcome::Decoded, nullptr},
        {"jpeg-65535.jpg", JpegHeader(65535, 65535, 0), Outcome::Claims, "65535x65535"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = ScratchPath(c.file);
        WriteBytes(path, c.bytes);
        auto load = [&] { return LoadImageFile(path.c_str(), 0); };
        long decodedBefore = PicturesDecoded();
        switch (c.outcome) {
        case Outcome::Claims: ExpectRefused(path, c.size, load, PicturesDecoded); break;
        case Outcome::RefusedByDecoder:
            ExpectRefused(path, "cannot load picture", load);
            EXPECT_EQ(PicturesDecoded(), decodedBefore + 1);
            break;
        case Outcome::Decoded: {
            ::testing::internal::CaptureStderr();
            int picture = load();
            std::string said = ::testing::internal::GetCapturedStderr();
            ASSERT_GT(picture, 0) << said;
            EXPECT_EQ(said, "");
            int w = 0, h = 0;
            EXPECT_EQ(0, GetImageSize(picture, &w, &h));
            EXPECT_EQ(w, 1);
            EXPECT_EQ(h, 1);
            ClearDrawTarget();
            DrawImage(0, 0, picture, 0);
            unsigned p = Pixel(0, 0);
            EXPECT_NEAR(Red(p), 0xC0, 4);
            EXPECT_NEAR(Green(p), 0x80, 4);
            EXPECT_NEAR(Blue(p), 0x40, 4);
            DeleteImage(picture, 0);
            break;
        }
        }
    }
}

// The first bytes of files of other formats the image library knows, each claiming
// 20000 x 20000 pixels where it has a size at all.
std::string GifHeader() {
    std::string s = "GIF89a";
    PutLe(s, 20000, 2);
    PutLe(s, 20000, 2);
    s += std::string("\x00\x00\x00\x2C\x00\x00\x00\x00", 8);
    PutLe(s, 20000, 2);
    PutLe(s, 20000, 2);
    s += std::string("\x00\x08\x06\x00\x01\x02\x03\x04\x05\x06\x00\x3B", 12);
    return s;  // 34 bytes
}
std::string TiffHeader() {
    std::string s("II*\0", 4);
    PutLe(s, 8, 4);
    PutLe(s, 2, 2);
    for (uint32_t tag : {256u, 257u}) {  // width, height: one long each
        PutLe(s, tag, 2);
        PutLe(s, 4, 2);
        PutLe(s, 1, 4);
        PutLe(s, 20000, 4);
    }
    PutLe(s, 0, 4);
    return s;
}
std::string XcfHeader() {
    std::string s("gimp xcf file\0", 14);
    PutBe(s, 20000, 4);
    PutBe(s, 20000, 4);
    PutBe(s, 0, 4);
    return s;
}
std::string LbmHeader() {
    std::string s = "FORM";
    PutBe(s, 32, 4);
    s += "ILBMBMHD";
    PutBe(s, 20, 4);
    PutBe(s, 20000, 2);
    PutBe(s, 20000, 2);
    s += std::string(16, '\0');
    return s;
}
std::string PcxHeader() {
    std::string s("\x0A\x05\x01\x08", 4);
    PutLe(s, 0, 4);
    PutLe(s, 19999, 2);
    PutLe(s, 19999, 2);
    s += std::string(128 - s.size(), '\0');
    return s;
}

// The game's pictures are PNG, BMP and JPEG: only those are decoded, each known by its first
// bytes whatever its name says. Anything else the image library would have decoded (and
// whose sizes it trusts before the kit can check them) is refused, in one line naming the
// file, without reaching a decoder; the game goes on without it. A true picture under
// another format's name loads as what it is.
TEST_F(ImageTest, OnlyPngBmpAndJpegContentIsDecodedWhateverTheName) {
    const struct {
        const char* file;
        std::string bytes;
    } refused[] = {
        {"gif-named.png", GifHeader()},
        {"svg-named.png", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000\" "
                          "height=\"20000\"></svg>"},
        {"tiff-named.png", TiffHeader()},
        {"pnm-named.png", "P6\n20000 20000\n255\n"},
        {"xcf-named.png", XcfHeader()},
        {"ico-named.png", std::string("\0\0\1\0\1\0\0\0\0\0\1\0\x20\0", 14)},
        {"xpm-named.bmp",
         "/* XPM */\nstatic char *p[] = {\n\"20000 20000 1 1\",\n\". c #000\",\n};\n"},
        {"pcx-named.jpg", PcxHeader()},
        {"lbm-named.png", LbmHeader()},
        {"gif-named.gif", GifHeader()},
        {"png-cut-short.png", PngHeader(16, 16).substr(0, 20)},
        {"jpeg-without-frame.jpg", std::string("\xFF\xD8\xFF\xDA\x00\x02\xFF\xD9", 8)},
    };
    for (const auto& c : refused) {
        std::string path = ScratchPath(c.file);
        WriteBytes(path, c.bytes);
        ExpectRefused(path, "picture", [&] { return LoadImageFile(path.c_str(), 0); },
                      PicturesDecoded);
    }

    // A BMP named .png and a PNG named .jpg.
    WriteBmp(ScratchPath("bmp-named.png"), 2, 1, {0xFFFF0000u, 0xFF00FF00u});
    WritePng(ScratchPath("png-named.jpg"), 2, 1, {0xFF0000FFu, 0xFF00FF00u});
    int bmp = LoadImageFile(ScratchPath("bmp-named.png").c_str(), 0);
    int png = LoadImageFile(ScratchPath("png-named.jpg").c_str(), 0);
    ASSERT_GT(bmp, 0);
    ASSERT_GT(png, 0);
    DrawImage(10, 10, bmp, 0);
    DrawImage(10, 20, png, 0);
    EXPECT_EQ(Pixel(10, 10), Rgb(255, 0, 0));
    EXPECT_EQ(Pixel(10, 20), Rgb(0, 0, 255));
}

// A picture file far larger than any picture can be (a true PNG padded out to about 1 GB,
// or a pipe, a folder or a device in a picture's place) is refused before anything of it
// is read, in one line naming it; the load never waits on a pipe. A grid of it has no cells.
TEST_F(ImageTest, APictureFileThatIsNoPlainFileOfASaneSizeIsRefusedUnread) {
    std::string padded = ScratchPath("padded.png");
    WritePng(padded, 4, 4, std::vector<unsigned>(16, 0xFFFFFFFFu));
    ASSERT_EQ(truncate(padded.c_str(), 1000LL << 20), 0);  // sparse: no disk taken
    // Named as the game's own pictures are: the word a row expects can come only from the
    // reason the kit gives.
    std::string pipe = ScratchPath("lineO_Now.png");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    std::string folder = ScratchPath("talkBack.png");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {padded, "1048576000 bytes"},
        {pipe, "pipe"},
        {folder, "folder"},
        {"/dev/zero", "device"},
    };
    for (const auto& c : cases) {
        ExpectRefused(c.path, c.says, [&] { return LoadImageFile(c.path.c_str(), 0); },
                      PicturesDecoded);
        int table[4] = {7, 7, 7, 7};
        WatchedLoad grid = LoadWatched(c.path, [&] {
            return LoadImageGrid(c.path.c_str(), 4, 2, 2, 2, 2, table, 0);
        });
        EXPECT_FALSE(grid.stuck) << "the grid's load waited on the pipe";
        EXPECT_EQ(grid.result, -1);
        for (int cell : table) EXPECT_EQ(cell, -1);
    }
}

// Scans of a progressive JPEG as they stand in its file: the marker, the scan header's length
// and its fields (the first component, its first pass over the whole band of AC
// coefficients), without any coded data.
std::string EmptyScans(int count) {
    std::string scan("\xFF\xDA\x00\x08\x01\x01\x00\x01\x3F\x00", 10);
    std::string all;
    for (int i = 0; i < count; i++) all += scan;
    return all;
}

// Each scan of a progressive JPEG is a pass over the whole picture, so a file of thousands of
// them (its end marker replaced by empty scans) would hold the game for minutes: the scans are
// counted from the file before anything is decoded, and past 64, more than any real picture
// has, it is refused by name; so is a file whose marker is lost among a run of fill bytes,
// after reading little of it. A true progressive JPEG (ten scans), and one with bytes after
// its end, still load.
TEST_F(ImageTest, AJpegWhoseDecodingWouldOutrunItsStructureIsRefusedBeforeDecoding) {
    std::string progressive = JpegBytes(16, 16, 0x20C040, true);
    std::string withoutEnd = progressive.substr(0, progressive.size() - 2);
    const struct {
        const char* file;
        std::string bytes;
        const char* says;
    } refused[] = {
        {"twenty-thousand.jpg", withoutEnd + EmptyScans(20000) + "\xFF\xD9", "more than 64 scans"},
        {"sixty-five.jpg", withoutEnd + EmptyScans(55) + "\xFF\xD9", "more than 64 scans"},
        {"after-start.jpg", "\xFF\xD8" + std::string(2 << 20, '\xFF'), "fill bytes"},
    };
    for (const auto& c : refused) {
        std::string path = ScratchPath(c.file);
        WriteBytes(path, c.bytes);
        ExpectRefused(path, c.says, [&] { return LoadImageFile(path.c_str(), 0); },
                      PicturesDecoded);
    }
    const struct {
        const char* file;
        std::string bytes;
    } loaded[] = {
        {"progressive.jpg", progressive},
        {"sixty-four.jpg", withoutEnd + EmptyScans(54) + "\xFF\xD9"},
        {"trailing.jpg", JpegBytes(16, 16, 0x20C040, false) + std::string(1 << 20, '\x55')},
    };
    for (const auto& c : loaded) {
        SCOPED_TRACE(c.file);
        std::string path = ScratchPath(c.file);
        WriteBytes(path, c.bytes);
        int picture = LoadImageFile(path.c_str(), 0);
        ASSERT_GT(picture, 0);
        DrawImage(0, 0, picture, 0);
        unsigned p = Pixel(8, 8);
        EXPECT_NEAR(Red(p), 0x20, 3);
        EXPECT_NEAR(Green(p), 0xC0, 3);
        EXPECT_NEAR(Blue(p), 0x40, 3);
    }
}

// A PNG whose compressed image data goes on after its last row with a GiB of zeros (about
// 1 MB of file), in one chunk of image data or in many, interlaced or not, decodes to its own
// pixels, and its decoder is fed the file only up to the piece (at most 64 KiB) holding the
// last of its rows: the zeros after them are never inflated.
TEST_F(ImageTest, APngIsDecodedOnlyUpToItsLastRow) {
    const struct {
        const char* file;
        bool interlaced;
        size_t chunkBytes;
    } cases[] = {
        {"zeros-after-rows.png", false, size_t(1) << 30},
        {"zeros-after-rows-many-chunks.png", false, 8192},
        {"zeros-after-interlaced-rows.png", true, size_t(1) << 30},
    };
    badpictures::PngImage image = badpictures::GradientPicture(64);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = ScratchPath(c.file);
        image.interlaced = c.interlaced;
        long long rowsEnd =
            badpictures::WritePngWithTrailingZeros(path, image, 1LL << 30, c.chunkBytes);
        ASSERT_GT(rowsEnd, 0);
        long long fedBefore = PictureBytesDecoded();
        ::testing::internal::CaptureStderr();
        int picture = LoadImageFile(path.c_str(), 0);
        std::string said = ::testing::internal::GetCapturedStderr();
        ASSERT_GT(picture, 0) << said;
        EXPECT_EQ(said, "");
        EXPECT_LT(PictureBytesDecoded() - fedBefore, rowsEnd + (64 << 10));
        ClearDrawTarget();
        DrawImage(0, 0, picture, 0);
        std::vector<unsigned> screen = Screen();
        int wrong = 0;
        for (int y = 0; y < 64; y++)
            for (int x = 0; x < 64; x++)
                wrong += screen[size_t(y) * 640 + x] != Rgb(x * 4, y * 4, (x + y) * 2);
        EXPECT_EQ(wrong, 0);
        DeleteImage(picture, 0);
    }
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
