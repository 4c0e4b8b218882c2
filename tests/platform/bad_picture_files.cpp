#include "bad_picture_files.h"

#include <zlib.h>

#include <algorithm>

#include "bad_file_bytes.h"

namespace badpictures {

using badfiles::PutBe;
using badfiles::WriteFileBytes;

uint32_t Crc32(const std::string& bytes) {
    return uint32_t(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()),
                          uInt(bytes.size())));
}

std::string PngChunk(const char* type, const std::string& data) {
    std::string out;
    PutBe(out, uint32_t(data.size()), 4);
    std::string typed = type + data;
    out += typed;
    PutBe(out, Crc32(typed), 4);
    return out;
}

std::vector<PngChunkPlace> PngChunks(const std::string& file) {
    std::vector<PngChunkPlace> chunks;
    for (size_t at = 8; at + 12 <= file.size();) {
        PngChunkPlace chunk;
        chunk.type = file.substr(at + 4, 4);
        chunk.start = at;
        for (int i = 0; i < 4; i++) chunk.length = chunk.length << 8 | (unsigned char)file[at + i];
        if (chunk.length > file.size() - at - 12) break;
        chunks.push_back(chunk);
        at = chunk.CheckWord() + 4;
    }
    return chunks;
}

namespace {

constexpr uint32_t AdlerBase = 65521;

struct Adler {
    uint32_t a = 1, b = 0;
    void Add(const std::string& bytes) {
        for (unsigned char c : bytes) {
            a = (a + c) % AdlerBase;
            b = (b + a) % AdlerBase;
        }
    }
    // n zero bytes leave a as it is and add a to b n times.
    void AddZeros(long long n) { b = uint32_t((b + uint64_t(n % AdlerBase) * a) % AdlerBase); }
    uint32_t Word() const { return b << 16 | a; }
};

// The image's rows as the compressed stream holds them: each row a filter byte (none) and its
// samples packed at the bit depth, most significant first; an interlaced picture's seven
// passes one after another, each over the pixels it holds.
std::string RawRows(const PngImage& image) {
    const int channels = PngChannels(image.colourType);
    const int depth = image.bitDepth;
    struct Pass {
        int x0, y0, dx, dy;
    };
    const Pass whole[] = {{0, 0, 1, 1}};
    const Pass adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                          {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    const Pass* passes = image.interlaced ? adam7 : whole;
    int passCount = image.interlaced ? 7 : 1;
    std::string raw;
    for (int p = 0; p < passCount; p++) {
        const Pass& pass = passes[p];
        if (pass.x0 >= image.width || pass.y0 >= image.height) continue;  // an empty pass
        for (int y = pass.y0; y < image.height; y += pass.dy) {
            raw.push_back(0);
            unsigned bits = 0;
            int used = 0;
            for (int x = pass.x0; x < image.width; x += pass.dx) {
                for (int c = 0; c < channels; c++) {
                    unsigned v = image.samples[(size_t(y) * image.width + x) * channels + c];
                    if (depth == 16) {
                        raw.push_back(char(v >> 8));
                        raw.push_back(char(v & 0xFF));
                    } else if (depth == 8) {
                        raw.push_back(char(v));
                    } else {
                        bits = bits << depth | (v & ((1u << depth) - 1));
                        used += depth;
                        if (used == 8) {
                            raw.push_back(char(bits));
                            bits = 0;
                            used = 0;
                        }
                    }
                }
            }
            if (used > 0) raw.push_back(char(bits << (8 - used)));
        }
    }
    return raw;
}

// Stored (uncompressed) deflate blocks holding the bytes, the last one final when asked.
std::string StoredBlocks(const std::string& data, bool final) {
    std::string out;
    size_t at = 0;
    do {
        size_t length = std::min<size_t>(data.size() - at, 65535);
        bool last = at + length == data.size();
        out.push_back(char(final && last ? 1 : 0));
        out.push_back(char(length & 0xFF));
        out.push_back(char(length >> 8));
        out.push_back(char(~length & 0xFF));
        out.push_back(char((~length >> 8) & 0xFF));
        out.append(data, at, length);
        at += length;
    } while (at < data.size());
    return out;
}

// Bits of a deflate stream, least significant first within each byte.
struct BitWriter {
    std::string bytes;
    unsigned pending = 0;
    int count = 0;
    void Put(unsigned value, int n) {
        for (int i = 0; i < n; i++) {
            pending |= ((value >> i) & 1) << count;
            if (++count == 8) {
                bytes.push_back(char(pending));
                pending = 0;
                count = 0;
            }
        }
    }
    // A Huffman code goes out from its most significant bit.
    void PutCode(unsigned code, int length) {
        for (int i = length - 1; i >= 0; i--) Put(code >> i, 1);
    }
    void PutZeroBits(long long n) {
        for (; n > 0 && count != 0; n--) Put(0, 1);
        bytes.append(size_t(n / 8), '\0');
        Put(0, int(n % 8));
    }
    void Flush() {
        if (count > 0) Put(0, 8 - count);
    }
};

// One final deflate block of n zero bytes (n >= 1) with codes of its own: a literal zero, then
// copies of 258 bytes from one byte back, two bits each (the length code and the distance code
// are one bit each), then the last few as literals.
std::string ZerosBlock(long long n) {
    BitWriter out;
    out.Put(1, 1);  // final
    out.Put(2, 2);  // dynamic codes
    out.Put(286 - 257, 5);
    out.Put(2 - 1, 5);
    out.Put(18 - 4, 4);
    // The code-length code: 18 (a run of zeros) one bit (0), lengths 1 and 2 two bits (10, 11),
    // its lengths given in deflate's order.
    const int order[18] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1};
    for (int symbol : order) out.Put(symbol == 18 ? 1 : symbol == 1 || symbol == 2 ? 2 : 0, 3);
    auto length = [&](int bits) { out.PutCode(bits == 1 ? 2 : 3, 2); };
    auto zeros = [&](int run) {
        out.PutCode(0, 1);
        out.Put(unsigned(run - 11), 7);
    };
    // Literal/length code lengths: literal 0 and the end of the block two bits, length 258 one;
    // then the distance code's: distances 1 and 2 one bit each.
    length(2);
    zeros(138);
    zeros(117);
    length(2);
    zeros(28);
    length(1);
    length(1);
    length(1);
    // Codes: length 258 is 0, literal 0 is 10, the end of the block 11; distance 1 is 0.
    out.PutCode(2, 2);
    long long rest = n - 1;
    out.PutZeroBits(rest / 258 * 2);
    for (long long i = 0; i < rest % 258; i++) out.PutCode(2, 2);
    out.PutCode(3, 2);
    out.Flush();
    return out.bytes;
}

const char ZlibHeader[] = "\x78\x01";  // deflate, 32 KiB window, no preset dictionary

// The file around a compressed stream cut into image data chunks of at most chunkBytes, with
// `before` (whole chunks) ahead of them and `after` between them and the end chunk;
// *dataStart, when asked, says where the first image data chunk starts.
std::string PngAround(const PngImage& image, const std::string& stream, size_t chunkBytes,
                      const std::string& before = "", size_t* dataStart = nullptr,
                      const std::string& after = "") {
    std::string header;
    PutBe(header, uint32_t(image.width), 4);
    PutBe(header, uint32_t(image.height), 4);
    header.push_back(char(image.bitDepth));
    header.push_back(char(image.colourType));
    header += std::string("\0\0", 2);
    header.push_back(char(image.interlaced ? 1 : 0));
    std::string file = "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header);
    if (!image.palette.empty())
        file += PngChunk("PLTE", std::string(image.palette.begin(), image.palette.end()));
    if (!image.transparency.empty())
        file += PngChunk("tRNS", std::string(image.transparency.begin(), image.transparency.end()));
    file += before;
    if (dataStart) *dataStart = file.size();
    for (size_t at = 0; at < stream.size(); at += chunkBytes)
        file += PngChunk("IDAT", stream.substr(at, chunkBytes));
    return file + after + PngChunk("IEND", "");
}

std::string StoredStream(const std::string& raw) {
    Adler adler;
    adler.Add(raw);
    std::string stream = ZlibHeader + StoredBlocks(raw, true);
    PutBe(stream, adler.Word(), 4);
    return stream;
}

}  // namespace

PngImage GradientPicture(int side) {
    PngImage image;
    image.width = side;
    image.height = side;
    image.colourType = 6;
    for (int y = 0; y < side; y++)
        for (int x = 0; x < side; x++)
            for (int v : {x * 4, y * 4, (x + y) * 2, 255}) image.samples.push_back(uint16_t(v));
    return image;
}

int PngChannels(int colourType) {
    switch (colourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
    }
}

std::string PngFile(const PngImage& image, const std::string& before, size_t chunkBytes,
                    const std::string& after) {
    std::string stream = StoredStream(RawRows(image));
    return PngAround(image, stream, chunkBytes ? chunkBytes : stream.size(), before, nullptr,
                     after);
}

long long WritePngWithTrailingZeros(const std::string& path, const PngImage& image,
                                    long long zeroBytes, size_t chunkBytes) {
    std::string raw = RawRows(image);
    Adler adler;
    adler.Add(raw);
    adler.AddZeros(zeroBytes);
    std::string stream = ZlibHeader + StoredBlocks(raw, false);
    size_t rowsEnd = stream.size();  // within the stream
    stream += ZerosBlock(zeroBytes);
    PutBe(stream, adler.Word(), 4);
    size_t firstChunk = 0;
    std::string file = PngAround(image, stream, chunkBytes, "", &firstChunk);
    if (!WriteFileBytes(path, file)) return -1;
    // Where the stream's last byte of rows lies in the file: each chunk before it adds its
    // length, type and check word.
    size_t last = rowsEnd - 1;
    size_t chunksBefore = last / chunkBytes;
    return (long long)(firstChunk + chunksBefore * (chunkBytes + 12) + 8 + last % chunkBytes + 1);
}

bool WritePngWithDamagedComment(const std::string& path, const PngImage& image) {
    std::string comment = PngChunk("tEXt", std::string("Comment\0made by hand", 20));
    comment[comment.size() - 1] ^= 0x5A;
    std::string stream = StoredStream(RawRows(image));
    return WriteFileBytes(path, PngAround(image, stream, stream.size(), comment));
}

bool WritePngWithDamagedImageData(const std::string& path, const PngImage& image) {
    std::string stream = StoredStream(RawRows(image));
    stream[1] = char(stream[1] ^ 0x03);  // the header's check no longer divides by 31
    return WriteFileBytes(path, PngAround(image, stream, stream.size()));
}

bool WritePngEndingHalfWayThroughItsRows(const std::string& path, const PngImage& image) {
    std::string stream = StoredStream(RawRows(image));
    stream.resize(stream.size() / 2);
    return WriteFileBytes(path, PngAround(image, stream, stream.size()));
}

bool AddPngComment(const std::string& path, size_t textBytes, bool afterImageData) {
    std::string file;
    if (!badfiles::ReadFileBytes(path, &file)) return false;
    std::vector<PngChunkPlace> chunks = PngChunks(file);
    if (file.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || chunks.empty() || chunks[0].type != "IHDR")
        return false;
    // Built in place, a chunk of many megabytes copied as little as may be.
    const std::string words = "Made by hand, as long as a comment may be. ";
    std::string typed("tEXtComment\0", 12);
    typed.reserve(4 + textBytes);
    while (typed.size() < 4 + textBytes)
        typed.append(words, 0, std::min(words.size(), 4 + textBytes - typed.size()));
    // After the header, or after the last chunk of image data.
    size_t at = chunks[0].CheckWord() + 4;
    if (afterImageData) {
        at = 0;
        for (const PngChunkPlace& chunk : chunks)
            if (chunk.type == "IDAT") at = chunk.CheckWord() + 4;
        if (at == 0) return false;
    }
    std::string out = file.substr(0, at);
    out.reserve(file.size() + typed.size() + 8);
    PutBe(out, uint32_t(textBytes), 4);
    out += typed;
    PutBe(out, Crc32(typed), 4);
    out.append(file, at, std::string::npos);
    return WriteFileBytes(path, out);
}

}  // namespace badpictures
