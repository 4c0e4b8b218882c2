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

class PngTest : public KitTest {
protected:
    // Loads the file, which must load without a word, and draws it with transparency off at
    // (8, 8) and with it on beside, over grey: every pixel as the image states it.
    void ExpectDrawnAsStated(const std::string& path, const PngImage& image);
    // Loads the file while none of the stretch of it that WatchPictureFileBytes set is read,
    // holding exactly `held` bytes more of the budget; then, deleted, draws it as stated (read
    // again for its opaque copy), still without a byte of that stretch.
    void ExpectLoadedWithoutReadingTheWatched(const std::string& path, const PngImage& image,
                                              long long held);
};

void PngTest::ExpectLoadedWithoutReadingTheWatched(const std::string& path,
                                                   const PngImage& image, long long held) {
    long long readBefore = PictureFileWatchedBytesRead(), heldBefore = AssetBytesHeld();
    int picture = LoadImageFile(path.c_str(), 0);
    ASSERT_GT(picture, 0);
    EXPECT_EQ(PictureFileWatchedBytesRead() - readBefore, 0);
    EXPECT_EQ(AssetBytesHeld() - heldBefore, held);
    DeleteImage(picture, 0);
    ExpectDrawnAsStated(path, image);
    EXPECT_EQ(PictureFileWatchedBytesRead() - readBefore, 0);
}

void PngTest::ExpectDrawnAsStated(const std::string& path, const PngImage& image) {
    ::testing::internal::CaptureStderr();
    int picture = LoadImageFile(path.c_str(), 0);
    std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_GT(picture, 0) << said;
    EXPECT_EQ(said, "");
    const int opaqueX = 8, clearX = 16 + image.width, top = 8;
    DrawRectShape(0, 0, 640, 480, ColorFromRgb(GreyLevel, GreyLevel, GreyLevel), 1);
    DrawImage(opaqueX, top, picture, 0);
    DrawImage(clearX, top, picture, 1);
    std::vector<unsigned> screen = Screen();
    bool alpha = HasAlpha(image);
    int wrong = 0;
    std::string first;
    for (int y = 0; y < image.height; y++) {
        for (int x = 0; x < image.width; x++) {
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
        ExpectDrawnAsStated(path, image);
    }
}

// A true picture the decoder warns about (a transparency chunk too short for an RGB picture,
// which it drops) loads without a word on stderr, as does one with a comment chunk whose check
// word is wrong (passed over unread); one it cannot decode fails in one line of the kit's,
// naming the file, and nothing of the decoder's own.
TEST_F(PngTest, TheDecodersOwnWarningsAndErrorsNeverReachStderr) {
    PngImage image;
    image.width = 4;
    image.height = 2;
    image.colourType = 2;
    for (int i = 0; i < 8 * 3; i++) image.samples.push_back(uint16_t(40 + i * 9));
    std::string commented = ScratchPath("damaged-comment.png");
    ASSERT_TRUE(badpictures::WritePngWithDamagedComment(commented, image));
    PngImage shortKey = image;
    shortKey.transparency = {0, 40};  // an RGB key takes 6 bytes
    std::string keyed = ScratchPath("short-transparency.png");
    WriteBytes(keyed, badpictures::PngFile(shortKey));
    for (const std::string& path : {commented, keyed}) {
        SCOPED_TRACE(path);
        ::testing::internal::CaptureStderr();
        int picture = LoadImageFile(path.c_str(), 0);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        ASSERT_GT(picture, 0);
        DrawImage(0, 0, picture, 0);
        EXPECT_EQ(Pixel(3, 1), Rgb(40 + 21 * 9, 40 + 22 * 9, 40 + 23 * 9));
    }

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

// Which chunk of a file: the first of a type, or the one holding the byte at `holding`.
const badpictures::PngChunkPlace* FindChunk(const std::vector<badpictures::PngChunkPlace>& chunks,
                                            const char* type, size_t holding = 0) {
    for (const auto& chunk : chunks)
        if (chunk.type == type && (holding == 0 || holding < chunk.CheckWord())) return &chunk;
    return nullptr;
}

// Every chunk the decoder reads has its check word checked, the one it was reading when the
// last row came too: a bit flipped in any of them (a sample of the last row, that chunk's
// check word, an earlier chunk of image data, the palette, the transparency chunk) is refused
// by name, as any damaged picture is, never drawn wrong without a word. The picture's
// compressed data goes on after its last row (as a real encoder's may, with the end of its
// stream), so the stream's own check is never reached. The picture as written, and cut short
// before the check word of the chunk holding its last row (a file cut short is read as far as
// it goes), decode to its own pixels.
TEST_F(PngTest, ABitFlippedInAChunkTheDecoderReadsIsRefused) {
    // A 16 x 16 palette picture whose transparency chunk makes some entries clear or
    // translucent, its image data in chunks of 100 bytes.
    PngImage image = ImageOf({"palette-8-translucent", 3, 8, false, 16, 16, Clear::Translucent});
    std::string written = ScratchPath("flipped-source.png");
    long long rowsEnd = badpictures::WritePngWithTrailingZeros(written, image, 1 << 16, 100);
    std::string file;
    ASSERT_GT(rowsEnd, 0);
    ASSERT_TRUE(badfiles::ReadFileBytes(written, &file));
    std::vector<badpictures::PngChunkPlace> chunks = badpictures::PngChunks(file);
    const size_t lastSample = size_t(rowsEnd - 1);
    const badpictures::PngChunkPlace* lastRows = FindChunk(chunks, "IDAT", lastSample);
    ASSERT_NE(lastRows, nullptr);
    ASSERT_NE(lastRows, FindChunk(chunks, "IDAT"));
    ASSERT_LT(lastRows->CheckWord() + 4, file.size() - 12) << "more image data must follow";
    const struct {
        const char* name;
        size_t at;
        int bit;
    } flips[] = {
        {"last-row-sample.png", lastSample, 0},
        {"last-row-chunk-check-word.png", lastRows->CheckWord() + 1, 3},
        {"earlier-data.png", FindChunk(chunks, "IDAT")->Data() + 50, 0},
        {"earlier-data-check-word.png", FindChunk(chunks, "IDAT")->CheckWord(), 7},
        {"palette.png", FindChunk(chunks, "PLTE")->Data() + 4, 1},
        {"transparency.png", FindChunk(chunks, "tRNS")->Data() + 1, 0},
        {"transparency-check-word.png", FindChunk(chunks, "tRNS")->CheckWord() + 3, 5},
    };
    for (const auto& f : flips) {
        SCOPED_TRACE(f.name);
        std::string flipped = file;
        flipped[f.at] = char(flipped[f.at] ^ (1 << f.bit));
        std::string path = ScratchPath(f.name);
        WriteBytes(path, flipped);
        ExpectRefused(path, "CRC error", [&] { return LoadImageFile(path.c_str(), 0); });
    }
    const struct {
        const char* name;
        size_t bytes;
    } whole[] = {
        {"as-written.png", file.size()},
        {"cut-before-last-rows-check-word.png", lastRows->CheckWord()},
    };
    for (const auto& w : whole) {
        SCOPED_TRACE(w.name);
        std::string path = ScratchPath(w.name);
        WriteBytes(path, file.substr(0, w.bytes));
        ExpectDrawnAsStated(path, image);
    }
}

// Chunks the game has no use for (a comment of megabytes, a colour profile, gamma, chromaticity,
// significant bits, a background colour, the physical pixel size) are passed over unread: the
// picture decodes to its own pixels while its decoder is fed none of them. A chunk the decoder
// must know and does not (one whose type marks it critical) is still refused after the
// decoder is fed its first bytes only, and so is a chunk whose type is no chunk type; of
// either, wherever it stands before the image data, nothing past its header is read from the
// file.
TEST_F(PngTest, ChunksThePicturesDoNotUseAreNeverFedToTheDecoder) {
    PngImage image = ImageOf({"palette-8-translucent", 3, 8, false, 16, 16, Clear::Translucent});
    const std::string comment = "Comment" + std::string(1, '\0') + std::string(4 << 20, 'w');
    std::string unused = badpictures::PngChunk("tEXt", comment) +
                         badpictures::PngChunk("iCCP", std::string("icc\0\0\x78\x01junk", 12)) +
                         badpictures::PngChunk("gAMA", badfiles::BeBytes(45455 / 2, 4)) +
                         badpictures::PngChunk("cHRM", std::string(32, '\x10')) +
                         badpictures::PngChunk("sBIT", "\x02\x03\x04") +
                         badpictures::PngChunk("bKGD", "\x05") +
                         badpictures::PngChunk("pHYs", std::string("\0\0\x0b\x13\0\0\x0b\x13\x01", 9));
    std::string file = badpictures::PngFile(image, unused);
    std::string path = ScratchPath("unused-chunks.png");
    WriteBytes(path, file);
    long long fedBefore = PictureBytesDecoded();
    ExpectDrawnAsStated(path, image);
    EXPECT_LE(PictureBytesDecoded() - fedBefore, (long long)(file.size() - unused.size()));

    const std::string megabytes(4 << 20, 'c');
    const struct {
        const char* name;
        const char* type;
        const char* says;
    } refused[] = {
        {"unknown-critical", "CRIT", "unhandled critical chunk"},
        {"no-chunk-type", "c1t!", "invalid chunk type"},
    };
    // Straight after the palette and transparency chunks, or between a comment and a gamma
    // chunk just before the image data.
    const std::string around[][2] = {
        {"", ""},
        {badpictures::PngChunk("tEXt", "Comment" + std::string(1, '\0') + "a few words"),
         badpictures::PngChunk("gAMA", badfiles::BeBytes(45455, 4))},
    };
    for (const auto& r : refused) {
        for (const auto& [ahead, behind] : around) {
            std::string refusedPath = ScratchPath(r.name + std::to_string(ahead.size()) + ".png");
            SCOPED_TRACE(refusedPath);
            std::string refusedFile = badpictures::PngFile(
                image, ahead + badpictures::PngChunk(r.type, megabytes) + behind);
            WriteBytes(refusedPath, refusedFile);
            std::vector<badpictures::PngChunkPlace> chunks = badpictures::PngChunks(refusedFile);
            const badpictures::PngChunkPlace* chunk = FindChunk(chunks, r.type);
            ASSERT_NE(chunk, nullptr);
            WatchPictureFileBytes((long long)chunk->Data(), (long long)chunk->CheckWord() + 4);
            long long before = PictureBytesDecoded(), readBefore = PictureFileWatchedBytesRead();
            ExpectRefused(refusedPath, r.says,
                          [&] { return LoadImageFile(refusedPath.c_str(), 0); });
            EXPECT_LE(PictureBytesDecoded() - before, 64 << 10);
            EXPECT_EQ(PictureFileWatchedBytesRead() - readBefore, 0);
        }
    }
    WatchPictureFileBytes(0, 0);
}

// What a picture's decoder is never fed is never read from its file either, nor held: comments
// of megabytes on either side of the transparency chunk cost no read of their data or check
// words, while the chunks that make the pixels (the image data in chunks of 100 bytes) are
// read in their places and order. A picture with a sheet of its own holds, and the budget
// counts, its pixels and those chunks' bytes alone until it is first drawn (not a gamma chunk
// beside the comments either). It decodes to its own pixels, read again for its opaque copy,
// still without a byte of the comments.
TEST_F(PngTest, TheBytesOfAChunkPassedOverAreNeverReadFromTheFile) {
    // Wider than a page of small pictures takes: a sheet of its own, which keeps its bytes.
    PngImage image = ImageOf({"palette-8-translucent", 3, 8, false, 160, 9, Clear::Translucent});
    PngImage written = image;
    written.transparency.clear();  // written by hand between the comments
    const std::string words = "Comment" + std::string(1, '\0') + std::string(4 << 20, 'w');
    const std::string passedOver[] = {
        badpictures::PngChunk("tEXt", words),
        badpictures::PngChunk("zTXt", "Comment" + std::string(2, '\0') + std::string(1 << 20, 'z')),
        badpictures::PngChunk("gAMA", badfiles::BeBytes(45455, 4)),
    };
    std::string before = passedOver[0] + badpictures::PngChunk(
        "tRNS", std::string(image.transparency.begin(), image.transparency.end())) +
        passedOver[1] + passedOver[2];
    std::string file = badpictures::PngFile(written, before, 100);
    std::string path = ScratchPath("passed-over-unread.png");
    WriteBytes(path, file);
    long long passedOverBytes = 0;
    for (const std::string& chunk : passedOver) passedOverBytes += (long long)chunk.size();
    std::vector<badpictures::PngChunkPlace> chunks = badpictures::PngChunks(file);
    for (const char* type : {"tEXt", "zTXt"}) {
        SCOPED_TRACE(type);
        const badpictures::PngChunkPlace* comment = FindChunk(chunks, type);
        ASSERT_NE(comment, nullptr);
        WatchPictureFileBytes((long long)comment->Data(), (long long)comment->CheckWord() + 4);
        // Nor the end chunk, after the image data.
        ASSERT_NO_FATAL_FAILURE(ExpectLoadedWithoutReadingTheWatched(
            path, image, 160LL * 9 * 4 + (long long)file.size() - passedOverBytes - 12));
    }
    WatchPictureFileBytes(0, 0);
}

// Nothing after a picture's run of image data chunks is read from its file, held or fed to
// its decoder, whatever stands there: a comment of megabytes (where many encoders write their
// text), a million small chunks, a chunk whose type is no chunk type, bytes after the end
// chunk. The header of the chunk after the run is read, to know that the run has ended, and no
// byte past it. A picture with a sheet of its own holds, and the budget counts, its pixels and
// its file up to the end of the run alone; it decodes to its own pixels, read again for its
// opaque copy, still without a byte past that header.
TEST_F(PngTest, NothingAfterTheImageDataIsReadFromTheFile) {
    // Wider than a page of small pictures takes: a sheet of its own, which keeps its bytes.
    PngImage image = ImageOf({"palette-8-translucent", 3, 8, false, 160, 9, Clear::Translucent});
    const std::string words = "Comment" + std::string(1, '\0') + std::string(4 << 20, 'w');
    std::string smallOnes;
    const std::string empty = badpictures::PngChunk("tEXt", "");
    smallOnes.reserve(empty.size() * 1000000);
    for (int i = 0; i < 1000000; i++) smallOnes += empty;
    const struct {
        const char* name;
        std::string after;  // between the image data and the end chunk
        std::string past;   // after the end chunk
    } tails[] = {
        {"comment-after-data.png",
         badpictures::PngChunk("tEXt", words) +
             badpictures::PngChunk("zTXt", "Comment" + std::string(2, '\0') + std::string(1 << 20, 'z')),
         ""},
        {"small-chunks-after-data.png", smallOnes, ""},
        {"no-chunk-type-after-data.png", badpictures::PngChunk("c1t!", std::string(1 << 20, 'c')), ""},
        {"bytes-after-end.png", "", std::string(1 << 20, 'j')},
    };
    for (const auto& t : tails) {
        SCOPED_TRACE(t.name);
        std::string file = badpictures::PngFile(image, "", 100, t.after) + t.past;
        std::string path = ScratchPath(t.name);
        WriteBytes(path, file);
        size_t runEnd = 0;
        for (const auto& chunk : badpictures::PngChunks(file))
            if (chunk.type == "IDAT") runEnd = chunk.CheckWord() + 4;
        ASSERT_GT(runEnd, 0u);
        WatchPictureFileBytes((long long)runEnd + 8, (long long)file.size());
        ASSERT_NO_FATAL_FAILURE(
            ExpectLoadedWithoutReadingTheWatched(path, image, 160LL * 9 * 4 + (long long)runEnd));
    }
    WatchPictureFileBytes(0, 0);
}

// A picture whose rows run out within its image data is refused in its decoder's words, as it
// always was, though nothing after the run of image data chunks is fed: "Not enough compressed
// data" when a chunk follows the run, an end chunk or a comment of megabytes (never read); the
// kit's own words when the file ends with the run, as a file cut short there has always been.
TEST_F(PngTest, APictureWhoseRowsRunOutIsRefusedInItsDecodersWords) {
    PngImage image = ImageOf({"rgb-8", 2, 8, false, 40, 30, Clear::None});
    std::string halfWay = ScratchPath("half-way-source.png"), file;
    ASSERT_TRUE(badpictures::WritePngEndingHalfWayThroughItsRows(halfWay, image));
    ASSERT_TRUE(badfiles::ReadFileBytes(halfWay, &file));
    std::string commented = ScratchPath("half-way-commented.png");
    WriteBytes(commented, file);
    ASSERT_TRUE(badpictures::AddPngComment(commented, size_t(4) << 20, true));
    std::string commentedFile;
    ASSERT_TRUE(badfiles::ReadFileBytes(commented, &commentedFile));
    std::vector<badpictures::PngChunkPlace> chunks = badpictures::PngChunks(commentedFile);
    const badpictures::PngChunkPlace* comment = FindChunk(chunks, "tEXt");
    ASSERT_NE(comment, nullptr);
    ASSERT_GT(comment->start, FindChunk(chunks, "IDAT")->start);
    std::string cut = ScratchPath("half-way-cut-after-data.png");
    WriteBytes(cut, file.substr(0, file.size() - 12));
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {halfWay, "Not enough compressed data"},
        {commented, "Not enough compressed data"},
        {cut, "its image data is damaged or ends before its last row"},
    };
    WatchPictureFileBytes((long long)comment->Data(), (long long)comment->CheckWord() + 4);
    long long readBefore = PictureFileWatchedBytesRead();
    for (const auto& c : cases)
        ExpectRefused(c.path, c.says, [&] { return LoadImageFile(c.path.c_str(), 0); });
    EXPECT_EQ(PictureFileWatchedBytesRead() - readBefore, 0);
    WatchPictureFileBytes(0, 0);
}

// A PNG may have at most 1000 chunks between its header and its image data, far more than any
// encoder writes: the palette and the transparency chunk count with the rest, wherever they
// stand. One at the limit loads; one with a chunk more, or a million, is refused by name from
// its walk, which reads no more of the file there than the chunk headers up to one past the
// limit (the chunks each hold a few words, so a walk that read them would show).
TEST_F(PngTest, APictureWithMoreChunksBeforeItsImageDataThanAnyRealOneIsRefused) {
    PngImage image = ImageOf({"palette-8-translucent", 3, 8, false, 16, 16, Clear::Translucent});
    PngImage written = image;
    written.transparency.clear();  // written by hand among the others
    const std::string transparency =
        badpictures::PngChunk("tRNS", std::string(image.transparency.begin(), image.transparency.end()));
    const std::string kinds[] = {
        badpictures::PngChunk("tEXt", "Comment" + std::string(1, '\0') + "a few words"),
        badpictures::PngChunk("gAMA", badfiles::BeBytes(45455, 4)),
        badpictures::PngChunk("pHYs", std::string("\0\0\x0b\x13\0\0\x0b\x13\x01", 9)),
    };
    // `others` chunks besides the palette and the transparency chunk, the latter among them at
    // `place`.
    auto fileWith = [&](int others, int place) {
        std::string before;
        for (int i = 0; i < others; i++) {
            if (i == place) before += transparency;
            before += kinds[i % 3];
        }
        if (place >= others) before += transparency;
        return badpictures::PngFile(written, before);
    };
    const struct {
        const char* name;
        int others, place;
        bool loads;
    } rows[] = {
        {"at-the-limit.png", 998, 0, true},
        {"at-the-limit-transparency-last.png", 998, 998, true},
        {"one-more.png", 999, 500, false},
        {"one-more-transparency-last.png", 999, 999, false},
        {"a-million.png", 1000000, 3, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::string file = fileWith(r.others, r.place);
        std::string path = ScratchPath(r.name);
        WriteBytes(path, file);
        if (r.loads) {
            ExpectDrawnAsStated(path, image);
            continue;
        }
        std::vector<badpictures::PngChunkPlace> chunks = badpictures::PngChunks(file);
        WatchPictureFileBytes((long long)chunks[0].CheckWord() + 4,
                              (long long)FindChunk(chunks, "IDAT")->start);
        long long readBefore = PictureFileWatchedBytesRead();
        ExpectRefused(path, "is a PNG of more than 1000 chunks before its image data",
                      [&] { return LoadImageFile(path.c_str(), 0); }, PicturesDecoded);
        EXPECT_EQ(PictureFileWatchedBytesRead() - readBefore, 1001 * 8);
    }
    WatchPictureFileBytes(0, 0);
}

}  // namespace
}  // namespace kittest
