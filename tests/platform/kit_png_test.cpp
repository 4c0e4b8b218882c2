// PNG pictures: every colour type and bit depth decodes to the pixels its file states, with
// transparency as the kit has always taken it; the decoder's own messages never reach stderr.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bad_file_bytes.h"
#include "bad_picture_files.h"
#include "kit_fixture.h"

namespace kittest {
namespace {

using badpictures::PngChannels;
using badpictures::PngImage;

constexpr int GreyLevel = 100;  // the background transparent pixels show

// How a row's picture makes some of its pixels transparent.
enum class Clear {
    None,            // no transparency chunk
    KeyColour,       // grey or RGB: the colour of pixel 1 (every seventh pixel from it has it)
    OneClearEntry,   // palette: entry 1 clear, the others opaque
    Translucent,     // palette: entries of several levels of transparency
    AllOpaque,       // palette: a transparency chunk whose entries are all opaque
};

struct PngRow {
    const char* name;
    int colourType, bitDepth;
    bool interlaced;
    int width, height;
    Clear clear;
};

// A sample of pixel i's channel c: every level of a small depth is met, and 16-bit samples
// differ in their low bytes from their high ones. An alpha channel runs through clear,
// opaque, half, nearly clear (a 16-bit 0x00FF keeps only its high byte: clear) and nearly
// opaque.
unsigned Sample(const PngRow& row, int i, int c) {
    int channels = PngChannels(row.colourType);
    bool alpha = (row.colourType & 4) && c == channels - 1;
    unsigned max = (1u << row.bitDepth) - 1;
    if (alpha) {
        const unsigned levels[5] = {0, max, max / 2, row.bitDepth == 16 ? 0xFFu : 1u, max - 1};
        return levels[i % 5];
    }
    unsigned high = unsigned(i * 5 * (c + 1)) & max;
    if (row.bitDepth < 16) return high;
    unsigned low = unsigned(i * 29 + c * 71 + 3) & 255;
    return (unsigned(i * 5 * (c + 1)) & 255) << 8 | low;
}

// The palette's entries: entry 0 pure black, the others spread over the colours.
std::vector<uint8_t> Palette(int entries) {
    std::vector<uint8_t> palette;
    for (int e = 0; e < entries; e++) {
        palette.push_back(e ? uint8_t(e * 37 + 11) : 0);
        palette.push_back(e ? uint8_t(e * 91 + 5) : 0);
        palette.push_back(e ? uint8_t(e * 13 + 200) : 0);
    }
    return palette;
}

PngImage ImageOf(const PngRow& row) {
    PngImage image;
    image.width = row.width;
    image.height = row.height;
    image.bitDepth = row.bitDepth;
    image.colourType = row.colourType;
    image.interlaced = row.interlaced;
    int channels = PngChannels(row.colourType);
    int count = row.width * row.height;
    int entries = 1 << row.bitDepth;
    for (int i = 0; i < count; i++) {
        for (int c = 0; c < channels; c++) {
            // Every seventh pixel from pixel 1 has pixel 1's colour, the key of a keyed row.
            int from = row.clear == Clear::KeyColour && i % 7 == 1 ? 1 : i;
            unsigned v = row.colourType == 3 ? unsigned(i % entries) : Sample(row, from, c);
            image.samples.push_back(uint16_t(v));
        }
    }
    if (row.colourType == 3) image.palette = Palette(entries);
    switch (row.clear) {
    case Clear::None: break;
    case Clear::KeyColour:
        for (int c = 0; c < channels; c++) {
            image.transparency.push_back(uint8_t(Sample(row, 1, c) >> 8));
            image.transparency.push_back(uint8_t(Sample(row, 1, c) & 255));
        }
        // A 16-bit pixel whose high bytes are the key's but not its low bytes is not the key.
        if (row.bitDepth == 16 && count > 2)
            for (int c = 0; c < channels; c++)
                image.samples[size_t(2) * channels + c] = uint16_t(Sample(row, 1, c) ^ 0x0001);
        break;
    case Clear::OneClearEntry: image.transparency = {255, 0, 255}; break;
    case Clear::Translucent: image.transparency = {255, 0, 128, 7}; break;
    case Clear::AllOpaque: image.transparency = {255, 255}; break;
    }
    if (image.transparency.size() > size_t(entries) && row.colourType == 3)
        image.transparency.resize(size_t(entries));
    return image;
}

// A sample at its bit depth as eight bits: a small depth's levels spread over 0..255, a
// 16-bit sample's high byte.
unsigned To8(unsigned v, int depth) {
    if (depth == 16) return v >> 8;
    return v * 255 / ((1u << depth) - 1);
}

struct Expected {
    unsigned rgb;   // 0xRRGGBB
    unsigned alpha;
};

// A pixel as the file states it.
Expected PixelOf(const PngImage& image, int x, int y) {
    int channels = PngChannels(image.colourType);
    size_t at = (size_t(y) * image.width + x) * channels;
    auto s = [&](int c) { return unsigned(image.samples[at + c]); };
    auto e = [&](int c) { return To8(s(c), image.bitDepth); };
    Expected p{0, 255};
    switch (image.colourType) {
    case 0: p.rgb = e(0) * 0x010101u; break;
    case 2: p.rgb = e(0) << 16 | e(1) << 8 | e(2); break;
    case 3: {
        unsigned i = s(0);
        p.rgb = unsigned(image.palette[3 * i]) << 16 | unsigned(image.palette[3 * i + 1]) << 8 |
                image.palette[3 * i + 2];
        if (i < image.transparency.size()) p.alpha = image.transparency[i];
        break;
    }
    case 4: p = {e(0) * 0x010101u, e(1)}; break;
    case 6: p = {e(0) << 16 | e(1) << 8 | e(2), e(3)}; break;
    }
    if ((image.colourType == 0 || image.colourType == 2) && !image.transparency.empty()) {
        bool key = true;  // every channel equals the key at the file's own depth
        for (int c = 0; c < channels; c++) {
            unsigned k = unsigned(image.transparency[2 * c]) << 8 | image.transparency[2 * c + 1];
            key = key && s(c) == k;
        }
        p.alpha = key ? 0 : 255;
    }
    return p;
}

// Whether the picture is drawn with an alpha channel: one of its own, or a transparency chunk
// that makes some colour less than opaque. A picture without keys out pure black.
bool HasAlpha(const PngImage& image) {
    if (image.colourType & 4) return true;
    if (image.transparency.empty()) return false;
    if (image.colourType != 3) return true;
    for (uint8_t a : image.transparency)
        if (a != 255) return true;
    return false;
}

class PngTest : public KitTest {};

TEST_F(PngTest, EveryColourTypeAndBitDepthDecodesToThePixelsItsFileStates) {
    const PngRow rows[] = {
        {"grey-1", 0, 1, false, 16, 4, Clear::None},
        {"grey-2", 0, 2, false, 16, 4, Clear::None},
        {"grey-4", 0, 4, false, 16, 4, Clear::None},
        {"grey-8", 0, 8, false, 16, 16, Clear::None},
        {"grey-16", 0, 16, false, 16, 16, Clear::None},
        {"grey-1-key", 0, 1, false, 16, 4, Clear::KeyColour},
        {"grey-2-key", 0, 2, false, 16, 4, Clear::KeyColour},
        {"grey-4-key", 0, 4, false, 16, 4, Clear::KeyColour},
        {"grey-8-key", 0, 8, false, 16, 16, Clear::KeyColour},
        {"grey-16-key", 0, 16, false, 16, 16, Clear::KeyColour},
        {"rgb-8", 2, 8, false, 16, 16, Clear::None},
        {"rgb-16", 2, 16, false, 16, 16, Clear::None},
        {"rgb-8-key", 2, 8, false, 16, 16, Clear::KeyColour},
        {"rgb-16-key", 2, 16, false, 16, 16, Clear::KeyColour},
        {"palette-1", 3, 1, false, 16, 4, Clear::None},
        {"palette-2", 3, 2, false, 16, 4, Clear::None},
        {"palette-4", 3, 4, false, 16, 4, Clear::None},
        {"palette-8", 3, 8, false, 16, 16, Clear::None},
        {"palette-1-one-clear", 3, 1, false, 16, 4, Clear::OneClearEntry},
        {"palette-8-one-clear", 3, 8, false, 16, 16, Clear::OneClearEntry},
        {"palette-4-translucent", 3, 4, false, 16, 4, Clear::Translucent},
        {"palette-8-all-opaque", 3, 8, false, 16, 16, Clear::AllOpaque},
        {"grey-alpha-8", 4, 8, false, 16, 16, Clear::None},
        {"grey-alpha-16", 4, 16, false, 16, 16, Clear::None},
        {"rgba-8", 6, 8, false, 16, 16, Clear::None},
        {"rgba-16", 6, 16, false, 16, 16, Clear::None},
        // Interlaced, at sizes whose passes are partly or wholly empty.
        {"interlaced-grey-2", 0, 2, true, 13, 7, Clear::None},
        {"interlaced-grey-8-key", 0, 8, true, 3, 2, Clear::KeyColour},
        {"interlaced-rgb-16-key", 2, 16, true, 5, 3, Clear::KeyColour},
        {"interlaced-palette-4-translucent", 3, 4, true, 9, 11, Clear::Translucent},
        {"interlaced-grey-alpha-8", 4, 8, true, 1, 1, Clear::None},
        {"interlaced-rgba-8", 6, 8, true, 2, 9, Clear::None},
        {"interlaced-rgba-8-square", 6, 8, true, 8, 8, Clear::None},
        // Wider than a page of small pictures takes: a sheet of its own.
        {"interlaced-rgba-16-large", 6, 16, true, 160, 9, Clear::None},
    };
    for (const PngRow& row : rows) {
        SCOPED_TRACE(row.name);
        PngImage image = ImageOf(row);
        std::string path = ScratchPath(std::string(row.name) + ".png");
        ASSERT_TRUE(badfiles::WriteFileBytes(path, badpictures::PngFile(image)));
        ::testing::internal::CaptureStderr();
        int picture = LoadImageFile(path.c_str(), 0);
        std::string said = ::testing::internal::GetCapturedStderr();
        ASSERT_GT(picture, 0) << said;
        EXPECT_EQ(said, "");
        // Drawn with transparency off at (8, 8) and with it on beside, over grey.
        const int opaqueX = 8, clearX = 16 + row.width, top = 8;
        DrawRectShape(0, 0, 640, 480, ColorFromRgb(GreyLevel, GreyLevel, GreyLevel), 1);
        DrawImage(opaqueX, top, picture, 0);
        DrawImage(clearX, top, picture, 1);
        std::vector<unsigned> screen = Screen();
        bool alpha = HasAlpha(image);
        int wrong = 0;
        std::string first;
        for (int y = 0; y < row.height; y++) {
            for (int x = 0; x < row.width; x++) {
                Expected p = PixelOf(image, x, y);
                unsigned opaque = screen[size_t(top + y) * 640 + opaqueX + x];
                unsigned drawn = screen[size_t(top + y) * 640 + clearX + x];
                // With transparency: the alpha over grey, or without an alpha channel pure
                // black keyed out.
                unsigned a = alpha ? p.alpha : p.rgb == 0 ? 0 : 255;
                bool ok = opaque == (0xFF000000u | p.rgb);
                for (int shift : {16, 8, 0}) {
                    int c = int((p.rgb >> shift) & 255);
                    int want = int((c * a + GreyLevel * (255 - a) + 127) / 255);
                    int got = int((drawn >> shift) & 255);
                    int slack = a == 0 || a == 255 ? 0 : 2;
                    ok = ok && got >= want - slack && got <= want + slack;
                }
                if (ok) continue;
                if (wrong++ < 4) {
                    char line[160];
                    std::snprintf(line, sizeof line,
                                  "(%d, %d): file %06X alpha %u, drawn opaque %08X, with "
                                  "transparency %08X\n",
                                  x, y, p.rgb, a, opaque, drawn);
                    first += line;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << first;
        DeleteImage(picture, 0);
    }
}

// A true picture the decoder warns about (a comment chunk whose check word is wrong) loads
// without a word on stderr; one it cannot decode fails in one line of the kit's, naming the
// file, and nothing of the decoder's own.
TEST_F(PngTest, TheDecodersOwnWarningsAndErrorsNeverReachStderr) {
    PngImage image;
    image.width = 4;
    image.height = 2;
    image.colourType = 2;
    for (int i = 0; i < 8 * 3; i++) image.samples.push_back(uint16_t(40 + i * 9));
    std::string commented = ScratchPath("damaged-comment.png");
    ASSERT_TRUE(badpictures::WritePngWithDamagedComment(commented, image));
    ::testing::internal::CaptureStderr();
    int picture = LoadImageFile(commented.c_str(), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_GT(picture, 0);
    DrawImage(0, 0, picture, 0);
    EXPECT_EQ(Pixel(3, 1), Rgb(40 + 21 * 9, 40 + 22 * 9, 40 + 23 * 9));

    const struct {
        const char* file;
        bool (*write)(const std::string&, const PngImage&);
    } failing[] = {
        {"damaged-data.png", badpictures::WritePngWithDamagedImageData},
        {"half-way.png", badpictures::WritePngEndingHalfWayThroughItsRows},
    };
    for (const auto& f : failing) {
        std::string path = ScratchPath(f.file);
        ASSERT_TRUE(f.write(path, image));
        ExpectRefused(path, "kit: cannot load picture",
                      [&] { return LoadImageFile(path.c_str(), 0); });
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(LoadImageFile(path.c_str(), 0), -1);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "said twice";
    }
}

}  // namespace
}  // namespace kittest
