// Picture files made byte by byte, true ones of every kind and damaged or hostile ones, written
// to a path. Plain C++ without any library, so that a small program can make the same files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace badpictures {

// A PNG as its file states it.
struct PngImage {
    int width = 0, height = 0;
    int bitDepth = 8;    // 1, 2, 4, 8 or 16
    int colourType = 6;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGB and alpha
    bool interlaced = false;
    // Row by row, pixel by pixel, channel by channel, each at bitDepth; a palette index for
    // colour type 3.
    std::vector<uint16_t> samples;
    std::vector<uint8_t> palette;       // red, green, blue of each entry (colour type 3)
    std::vector<uint8_t> transparency;  // the transparency chunk's bytes; none when empty
};

// The samples of one pixel: 1 (grey, palette), 2 (grey and alpha), 3 (RGB) or 4 (RGBA).
int PngChannels(int colourType);

// An opaque side x side RGBA picture, 8 bits a sample: red across (4 levels a pixel), green
// down (4 a pixel), blue along the diagonal (2 a pixel); for sides up to 64.
PngImage GradientPicture(int side);

// The whole file: signature, header, palette and transparency chunks, `before` (whole chunks,
// as PngChunk makes them), the image data (its rows stored uncompressed in one zlib stream) in
// chunks of at most `chunkBytes` (all in one when 0), `after` (whole chunks), and the end
// chunk.
std::string PngFile(const PngImage& image, const std::string& before = "", size_t chunkBytes = 0,
                    const std::string& after = "");

// The check word of a PNG chunk (CRC-32 over its type and data).
uint32_t Crc32(const std::string& bytes);

// A chunk: its length, type, data and check word.
std::string PngChunk(const char* type, const std::string& data);

// Where a chunk lies in a PNG file: its type, the offset of its length field, and the length
// of its data (its check word follows the data).
struct PngChunkPlace {
    std::string type;
    size_t start = 0, length = 0;
    size_t Data() const { return start + 8; }
    size_t CheckWord() const { return start + 8 + length; }
};
// The file's chunks in order, as far as they are whole.
std::vector<PngChunkPlace> PngChunks(const std::string& file);

// The PNG at `path` given a comment chunk whose data (a keyword and plain words) is
// `textBytes` long: still a true picture. The comment goes after its header, where its decoder
// meets it first, or after its image data, where many encoders write their text.
bool AddPngComment(const std::string& path, size_t textBytes, bool afterImageData = false);

// A true PNG whose compressed image data goes on after the picture's last row with
// `zeroBytes` zero bytes, compressed about a thousand to one (a GiB of them in about 1 MB),
// the stream's check word counting them; the image data is cut into chunks of at most
// `chunkBytes`. A decoder that inflates the whole stream before it ends the picture works
// through all of them. Returns the file's bytes up to the last byte of the picture's own rows,
// or -1 when the file could not be written.
long long WritePngWithTrailingZeros(const std::string& path, const PngImage& image,
                                    long long zeroBytes, size_t chunkBytes);

// A true PNG with a comment chunk whose check word is wrong, before its image data: a decoder
// warns of it and goes on.
bool WritePngWithDamagedComment(const std::string& path, const PngImage& image);

// A PNG whose image data does not start as a zlib stream does.
bool WritePngWithDamagedImageData(const std::string& path, const PngImage& image);

// A PNG whose image data ends, whole chunks and end chunk included, half way through its rows.
bool WritePngEndingHalfWayThroughItsRows(const std::string& path, const PngImage& image);

}  // namespace badpictures
