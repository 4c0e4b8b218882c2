// The stand-in generator: its table names every file the game reads, and a generated set
// holds each of them in its format at its size. Files are checked by their headers, without
// the kit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "standin_set.h"

namespace {

// Formats that use only one number ignore the second argument; a result longer than 127 characters
// is cut short by the buffer.
std::string Name(const char* format, int a, int b) {
    char buf[128];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

// Every file the game loads, by the names its loaders build.
std::set<std::string> FilesTheGameReads() {
    std::set<std::string> f;
    for (const char* p : {"board/frame00.png", "board/frame01.png", "board/frame02.png", "board/frame03.png",
                          "char/atari.png", "board/getSpell0.png", "board/getSpell1.png", "board/talkBack.png",
                          "enemy/enemy.png", "back/back610.jpg", "board/starLife.png", "board/starBomb.png",
                          "board/lineO_Now.png", "board/lineO_Max.png", "board/lineH_Now.png",
                          "board/lineH_Max.png"})
        f.insert(std::string("dat/img/") + p);
    // Bullets: row r is shape r for r 0..17 and shape 31 for row 18, with these variants.
    const std::map<int, int> variants = {{0, 2}, {1, 3}, {2, 2},  {3, 2},  {4, 2},  {5, 1},  {9, 2},
                                         {10, 2}, {11, 2}, {12, 2}, {16, 2}, {17, 2}, {31, 1}};
    // Each shape gives count files numbered from 0: shape 1 with 3 gives tama1_0 to tama1_2, and
    // the map gives 25 bullet files in all.
    for (auto [shape, count] : variants)
        for (int v = 0; v < count; ++v) f.insert(Name("dat/img/tama/tama%d_%d.bmp", shape, v));
    // Each of the three characters adds a sheet, a main shot and eight player files, 30 files in
    // all; the player names join both digits, as player17.png.
    for (int c = 0; c < 3; ++c) {
        f.insert(Name("dat/img/char/p%d.png", c, 0));
        f.insert(Name("dat/img/shot/main%d.png", c, 0));
        for (int e = 0; e < 8; ++e) f.insert(Name("dat/img/char/player%d%d.png", c, e));
    }
    for (const char* p : {"shot00.png", "shot01.bmp", "shot02.png", "shot10.png", "shot11.png", "shot12.png",
                          "shot22_1.png", "shot22_0.png", "option00.png", "option01.png", "option02.png",
                          "option10.png", "option11.png", "option12.png", "option22.png", "bomb00.png",
                          "bomb01.png", "bomb02.png", "bomb10.png", "bomb11.png", "bomb12.png", "bomb20.png",
                          "bomb22.png"})
        f.insert(std::string("dat/img/shot/") + p);
    // Twenty-four files, q00.png through q53.png.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 4; ++j) f.insert(Name("dat/img/enemy/q%d%d.png", i, j));
    for (int b : {0, 1, 2, 3, 4, 5, 6, 7, 10}) f.insert(Name("dat/img/enemy/b%d.png", b, 0));
    // How many boss files each boss index has, 31 in all: boss 2 has only boss20.png.
    const int expressions[8] = {3, 4, 1, 4, 5, 5, 4, 5};
    for (int b = 0; b < 8; ++b)
        for (int e = 0; e < expressions[b]; ++e) f.insert(Name("dat/img/enemy/boss%d%d.png", b, e));
    f.insert("dat/img/enemy/red.png");
    f.insert("dat/img/enemy/blue.png");
    for (int s = 0; s < 7; ++s) f.insert(Name("dat/img/enemy/name%d.png", s, 0));
    for (const char* p : {"item00", "item01", "item02", "item10", "item20", "item21", "item30", "item31"})
        f.insert(std::string("dat/img/item/") + p + ".png");
    for (const char* who : {"kesta", "pelune", "tovil"}) {
        // The format is built for each name, so these paths hold spaces, as dat/img/ending/kesta
        // good 1.png.
        for (int k = 1; k <= 3; ++k) f.insert(Name((std::string("dat/img/ending/") + who + " good %d.png").c_str(), k, 0));
        for (int k = 1; k <= 2; ++k) f.insert(Name((std::string("dat/img/ending/") + who + " bad %d.png").c_str(), k, 0));
    }
    // %02d pads to two digits, staff00.png to staff09.png, and the menu titles likewise.
    for (int k = 0; k < 10; ++k) f.insert(Name("dat/img/ending/staff%02d.png", k, 0));
    for (int k = 0; k < 5; ++k) f.insert(Name("dat/img/menu/title%02d.png", k, 0));
    for (int k = 0; k < 6; ++k) f.insert(Name("dat/img/menu/level%d.png", k, 0));
    // Stage title cards.
    for (int s : {0, 1, 3, 4, 5, 6}) f.insert(Name("dat/img/board/title%d.png", s, 0));
    for (int k = 0; k < 6; ++k) f.insert(Name("dat/img/board/title2_%d.png", k, 0));
    // Background sets, layer textures and movies.
    for (const char* p : {"back000.jpg", "back001.png", "back002.png", "back100.wmv", "back110.jpg", "back111.png",
                          "back112.png", "back210.jpg", "back211.png", "back200.wmv", "back201.wmv", "back300.wmv",
                          "back310.jpg", "back311.png", "back400.jpg", "back410.jpg", "back411.jpg", "back510.jpg",
                          "back520.bmp", "back700.png", "back710.png", "back711.png", "back712.png", "back500.jpg",
                          "back501.jpg", "back502.jpg", "back503.jpg", "back600.png", "back601.png",
                          "back701.bmp"})
        f.insert(std::string("dat/img/back/") + p);
    for (const char* p : {"ok", "back", "select", "pDeath", "graze", "powerUp", "oUp", "hUp", "awa00", "qDeath",
                          "qHit", "tame", "bDeath", "qShot02", "maborosiKirikae"})
        f.insert(std::string("dat/se/") + p + ".wav");
    // Music: track 0, then track n as "bgm%d%d" of (n + 1) / 2 and 1 - n mod 2.
    f.insert("bgm/bgm00.mp3");
    // n = 1 gives bgm10, n = 2 bgm11, n = 3 bgm20 and n = 17 bgm90, so with bgm00 there are 18
    // tracks, the count the tempo test expects.
    for (int n = 1; n <= 17; ++n) f.insert(Name("bgm/bgm%d%d.mp3", (n + 1) / 2, 1 - n % 2));
    return f;
}

// Each char is cast to uint8_t first, so bytes of 0x80 and up do not sign-extend into the high
// bits.
uint32_t Be32(const std::string& s, size_t at) {
    return (uint32_t)(uint8_t)s[at] << 24 | (uint32_t)(uint8_t)s[at + 1] << 16 | (uint32_t)(uint8_t)s[at + 2] << 8 |
           (uint8_t)s[at + 3];
}
uint32_t Be16(const std::string& s, size_t at) { return (uint32_t)(uint8_t)s[at] << 8 | (uint8_t)s[at + 1]; }
uint32_t Le16(const std::string& s, size_t at) { return (uint32_t)(uint8_t)s[at] | (uint32_t)(uint8_t)s[at + 1] << 8; }
// Signed, because a BMP height below zero marks rows stored top to bottom.
int32_t Le32(const std::string& s, size_t at) { return (int32_t)(Le16(s, at) | Le16(s, at + 2) << 16); }

// Width and height from a picture file's header; false when it is not that format.
bool PictureSize(const std::string& data, FileKind kind, int* w, int* h) {
    switch (kind) {
    case FileKind::Png:
        // The first signature byte is skipped. IHDR must be the first chunk, at offset 12, with
        // width and height as big-endian words at 16 and 20.
        if (data.size() < 24 || data.compare(1, 3, "PNG") != 0 || data.compare(12, 4, "IHDR") != 0) return false;
        *w = (int)Be32(data, 16), *h = (int)Be32(data, 20);
        return true;
    case FileKind::Bmp:
        // 54 bytes cover the file header and the common info header. Width and height are
        // little-endian at 18 and 22, and the height's sign is dropped.
        if (data.size() < 54 || data.compare(0, 2, "BM") != 0) return false;
        *w = Le32(data, 18), *h = std::abs(Le32(data, 22));
        return true;
    case FileKind::Jpg: {
        // Walks the segments after the start marker to the first start-of-frame marker C0 to C3.
        // Its height and width sit 5 and 7 bytes past the marker, after the two-byte length and a
        // precision byte.
        if (data.size() < 4 || (uint8_t)data[0] != 0xFF || (uint8_t)data[1] != 0xD8) return false;
        size_t at = 2;
        // The bytes up to at + 8 must be there. The walk returns false at a byte that is not 0xFF
        // where a marker should be, or at the end of the data.
        while (at + 9 < data.size() && (uint8_t)data[at] == 0xFF) {
            uint8_t marker = (uint8_t)data[at + 1];
            if (marker >= 0xC0 && marker <= 0xC3) {
                *h = (int)Be16(data, at + 5), *w = (int)Be16(data, at + 7);
                return true;
            }
            // A segment length counts its own two bytes but not the marker, hence the extra 2.
            at += 2 + Be16(data, at + 2);
        }
        return false;
    }
    // Sound and movie kinds have no picture size.
    default: return false;
    }
}

// Each path may appear once, and the table and the expected set must match both ways, so a name
// missing on either side fails.
TEST(StandinAssets, TableNamesExactlyTheFilesTheGameReads) {
    std::set<std::string> table;
    for (const AssetRow& row : AssetTable) EXPECT_TRUE(table.insert(row.Path).second) << "twice: " << row.Path;
    std::set<std::string> expected = FilesTheGameReads();
    for (const std::string& p : expected) EXPECT_TRUE(table.count(p)) << "missing from the table: " << p;
    for (const std::string& p : table) EXPECT_TRUE(expected.count(p)) << "not read by the game: " << p;
}

// The sheet size must be the cell size times the grid: b0.png must be 4 x 119 = 476 by 4 x 83 =
// 332 pixels.
TEST(StandinAssets, GridsHaveTheCellLayoutsTheLoaderCuts) {
    struct GridCase {
        const char* path;
        int columns, rows, cellW, cellH;
    };
    const GridCase grids[] = {
        {"dat/img/char/p0.png", 4, 3, 48, 48},      {"dat/img/char/p1.png", 4, 3, 48, 48},
        {"dat/img/char/p2.png", 4, 3, 48, 48},      {"dat/img/enemy/b0.png", 4, 4, 119, 83},
        {"dat/img/enemy/b1.png", 4, 4, 110, 91},    {"dat/img/enemy/b2.png", 4, 1, 100, 67},
        {"dat/img/enemy/b3.png", 4, 4, 100, 86},    {"dat/img/enemy/b4.png", 4, 4, 107, 84},
        {"dat/img/enemy/b5.png", 4, 4, 111, 93},    {"dat/img/enemy/b6.png", 4, 4, 125, 114},
        {"dat/img/enemy/b7.png", 4, 4, 96, 126},    {"dat/img/enemy/b10.png", 4, 3, 115, 63},
    };
    for (const GridCase& g : grids) {
        const AssetRow* found = nullptr;
        for (const AssetRow& row : AssetTable)
            if (std::string(row.Path) == g.path) found = &row;
        ASSERT_NE(found, nullptr) << g.path;
        EXPECT_EQ(found->Columns, g.columns) << g.path;
        EXPECT_EQ(found->Rows, g.rows) << g.path;
        EXPECT_EQ(found->Width, g.columns * g.cellW) << g.path;
        EXPECT_EQ(found->Height, g.rows * g.cellH) << g.path;
    }
}

// No two tracks share a key (root and mode) or a tempo.
TEST(StandinAssets, EveryTrackHasItsOwnKeyAndTempo) {
    std::set<std::pair<int, int>> keys;
    std::set<int> tempos;
    int tracks = 0;
    for (const AssetRow& row : AssetTable) {
        if (row.Kind != FileKind::Mp3) continue;
        ++tracks;
        // C is taken modulo 12, so two rows with the same D whose C differs by 12 count as the
        // same key.
        EXPECT_TRUE(keys.insert({row.C % 12, row.D}).second) << "key used twice: " << row.Path;
        EXPECT_TRUE(tempos.insert(row.B).second) << "tempo used twice: " << row.Path;
    }
    // Eighteen music rows: bgm00 plus the 17 built from n.
    EXPECT_EQ(tracks, 18);
}

TEST(StandinAssets, GeneratorWritesEveryFileInItsFormatAtItsSize) {
    const std::string& folder = StandinSetFolder();
    // An empty folder name fails the test before any file is read.
    ASSERT_FALSE(folder.empty()) << "the generator did not run";
    for (const AssetRow& row : AssetTable) {
        SCOPED_TRACE(row.Path);
        std::string data = ReadWholeFile(folder + "/" + row.Path);
        // An empty read fails the row before any header offset is looked at.
        ASSERT_FALSE(data.empty());
        switch (row.Kind) {
        case FileKind::Png:
        case FileKind::Jpg:
        case FileKind::Bmp: {
            int w = 0, h = 0;
            ASSERT_TRUE(PictureSize(data, row.Kind, &w, &h));
            EXPECT_EQ(w, row.Width);
            EXPECT_EQ(h, row.Height);
            break;
        }
        case FileKind::Wav: {
            // 44 bytes is a RIFF header, a 16-byte fmt chunk and a data chunk header, and the
            // offsets below assume that layout.
            ASSERT_GE(data.size(), 44u);
            EXPECT_EQ(data.compare(0, 4, "RIFF"), 0);
            EXPECT_EQ(data.compare(8, 8, "WAVEfmt "), 0);
            EXPECT_EQ(Le16(data, 20), 1u);   // PCM
            EXPECT_EQ(Le16(data, 34), 16u);  // 16-bit
            // The data size at 40 divided by the bytes per second at 28: 16-bit mono at 44100 Hz
            // is 88200 bytes a second, so 8820 data bytes last 0.1 s.
            double seconds = (double)Le32(data, 40) / (Le32(data, 28));
            EXPECT_GT(seconds, 0.02);
            EXPECT_LT(seconds, 2.5);  // effects stay short
            break;
        }
        case FileKind::Mp3: {
            ASSERT_GE(data.size(), 4u);
            // The first byte and the top three bits of the second are the eleven set bits of an
            // MPEG audio frame sync.
            EXPECT_EQ((uint8_t)data[0], 0xFF);  // a frame at the start: no tag in front
            EXPECT_EQ((uint8_t)data[1] & 0xE0, 0xE0);
            // 96 kbit/s: a loop of roughly 8 to 16 seconds.
            double seconds = data.size() * 8.0 / 96000.0;
            EXPECT_GT(seconds, 7.0);
            EXPECT_LT(seconds, 18.0);
            break;
        }
        case FileKind::Wmv: {
            static const unsigned char asf[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                                  0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
            ASSERT_GE(data.size(), 16u);
            // The file must open with the 16 bytes of the table and name one of the two video
            // codecs somewhere in it.
            EXPECT_EQ(data.compare(0, 16, std::string((const char*)asf, 16)), 0);
            EXPECT_TRUE(data.find("WMV2") != std::string::npos || data.find("MP43") != std::string::npos);
            break;
        }
        }
    }
}

// Bullets are tinted by the game: grey shapes on black, brightest in the middle.
TEST(StandinAssets, BulletsAreGreyShapesOnBlack) {
    const std::string& folder = StandinSetFolder();
    ASSERT_FALSE(folder.empty());
    for (const AssetRow& row : AssetTable) {
        if (row.Style != Family::Bullet) continue;
        SCOPED_TRACE(row.Path);
        std::string data = ReadWholeFile(folder + "/" + row.Path);
        ASSERT_GE(data.size(), 54u);
        // Offset 28 holds the bits per pixel, and only 24-bit files are read here.
        ASSERT_EQ(Le16(data, 28), 24u);
        int w = Le32(data, 18), h = std::abs(Le32(data, 22));
        // Offset 10 gives where the pixels start. Rows are padded to a multiple of four bytes: a
        // width of 13 needs 39 bytes and takes 40.
        size_t offset = (size_t)Le32(data, 10), stride = ((size_t)w * 3 + 3) / 4 * 4;
        auto pixel = [&](int x, int y, int ch) {
            // A positive height means the rows are stored bottom up, so picture row y is stored
            // row h - 1 - y.
            int row = Le32(data, 22) > 0 ? h - 1 - y : y;
            return (uint8_t)data[offset + row * stride + x * 3 + ch];
        };
        // Every pixel must have equal channels. The corner and centre checks then read only the
        // first channel, which is enough since all three match.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_TRUE(pixel(x, y, 0) == pixel(x, y, 1) && pixel(x, y, 1) == pixel(x, y, 2)) << x << "," << y;
        EXPECT_EQ(pixel(0, 0, 0), 0);
        EXPECT_EQ(pixel(w - 1, h - 1, 0), 0);
        EXPECT_GE(pixel(w / 2, h / 2, 0), 128);
    }
}

}  // namespace
