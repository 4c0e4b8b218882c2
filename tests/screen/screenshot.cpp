/*
 * Writes pixel buffers as PNG files without a compression library and picks the folder they go to.
 * WritePngFile turns each row into an RGB scan line with filter byte 0 and wraps the rows in a
 * zlib stream of stored deflate blocks. PutChunk then frames the IHDR, IDAT and IEND chunks, each
 * with a big-endian length and a CRC-32 from Crc32.
 */
#include "screenshot.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// The table is built on the first call. The complement on entry and on exit lets a returned value
// be passed back as crc to carry on over more bytes.
std::uint32_t Crc32(const std::uint8_t* data, size_t size, std::uint32_t crc = 0) {
    static std::uint32_t table[256];
    static bool filled = false;
    if (!filled) {
        for (std::uint32_t n = 0; n < 256; n++) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; k++) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        filled = true;
    }
    crc = ~crc;
    for (size_t i = 0; i < size; i++) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The CRC covers the four type bytes and the data but not the length, as PNG requires, so the two
// are joined in body first.
void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    PutBig32(out, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBig32(out, Crc32(body.data(), body.size()));
}

}  // namespace

bool WritePngFile(const std::string& path, int w, int h, const std::vector<unsigned>& argb) {
    // Returns false and writes nothing when a side is zero or negative or there are fewer than w
    // times h words; the top, alpha byte of each word is dropped.
    if (w <= 0 || h <= 0 || argb.size() < static_cast<size_t>(w) * h) return false;
    // Raw scan lines: a filter byte of 0, then RGB.
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<size_t>(h) * (1 + 3 * w));
    for (int y = 0; y < h; y++) {
        raw.push_back(0);
        for (int x = 0; x < w; x++) {
            unsigned p = argb[static_cast<size_t>(y) * w + x];
            raw.push_back(static_cast<std::uint8_t>(p >> 16));
            raw.push_back(static_cast<std::uint8_t>(p >> 8));
            raw.push_back(static_cast<std::uint8_t>(p));
        }
    }
    // A zlib stream of stored blocks.
    std::vector<std::uint8_t> z = {0x78, 0x01};
    // A stored block holds at most 65535 bytes, the limit of its 16-bit length: 640 x 480 gives
    // 480 x 1921 = 922080 raw bytes, so 14 full blocks and a last one of 4590.
    for (size_t at = 0; at < raw.size() || at == 0;) {
        size_t n = raw.size() - at < 65535 ? raw.size() - at : 65535;
        bool last = at + n == raw.size();
        // The header byte is 1 only on the last block; the length and its complement follow, low
        // byte first.
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
        at += n;
        if (last) break;
    }
    // Adler-32 of the raw bytes, which closes the zlib stream big-endian.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(z, (b << 16) | a);

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutBig32(header, static_cast<std::uint32_t>(w));
    PutBig32(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", z);
    PutChunk(png, "IEND", {});
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    return std::fclose(f) == 0 && ok;
}

// Uses GAME_BUILD_DIR, or the working directory when it is unset; a failure to make the folder is
// ignored and the path is returned all the same.
std::string ScreenshotFolder() {
    const char* build = std::getenv("GAME_BUILD_DIR");
    std::filesystem::path folder = std::filesystem::path(build ? build : ".") / "screens";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder.string();
}
