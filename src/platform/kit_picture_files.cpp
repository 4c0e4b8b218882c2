// What a picture file is before any of it is decoded: its format by its first bytes, the size
// its header declares, which of its bytes a decoder reads, and for a JPEG how many scans it
// holds. Each format's structure is walked from the file in order, reading little more than
// its headers, so that a file is refused before a decoder spends time or memory on it: a
// picture beyond the largest the kit decodes, a JPEG with more scans than any real picture
// (each scan is a pass over the whole picture), a PNG with more chunks before its image data
// than any real picture, or a structure damaged or cut short.
#include <cstring>

#include "platform/kit_internal.h"

namespace kit {
namespace {

constexpr const char* FormatNames[] = {"unknown", "PNG", "BMP", "JPEG"};

// Adds a stretch of the file that the decoder is fed, joined to the one before when it follows
// on from it.
void AddSpan(PictureHeader* out, Sint64 start, Sint64 bytes) {
    if (bytes <= 0) return;
    out->dataBytes += bytes;
    if (!out->spans.empty() && out->spans.back().start + out->spans.back().bytes == start)
        out->spans.back().bytes += bytes;
    else
        out->spans.push_back({start, bytes});
}

// A PNG: the image header first, then chunks up to the end of its run of image data chunks
// (a file cut short is left to the decoder, which reads what there is). Read exactly, chunk
// header by chunk header: the stretches its decoder is fed are what is read of the file later.
// Before the image data, every chunk is seeked past unread, so that of a chunk the decoder
// passes over, and of one it refuses from its header (after which nothing more is fed), no
// more than the header is ever read; and only so many of them are walked. From the first image
// data on, a chunk of a few kilobytes at most is read through with the next header, as the
// reader reads through any short skip, since all of it is read again for the decoder. The
// header of the chunk after the run is the last thing read: nothing after the image data is
// fed, nor read.
const char* WalkPng(ForwardReader& in, Sint64 fileBytes, PictureHeader* out) {
    Uint8 head[24];
    if (!in.Bytes(head, 24) || std::memcmp(head + 12, "IHDR", 4) != 0)
        return "has a PNG header cut short or damaged";
    out->width = Be32(head + 16);
    out->height = Be32(head + 20);
    // The header's rest and its check word.
    if (Be32(head + 8) < 8 || !in.Skip(Be32(head + 8) - 8 + 4, 8))
        return "has a PNG header cut short or damaged";
    AddSpan(out, 0, in.Position());  // the signature and the header
    bool inImageData = false, refused = false;
    Uint8 chunk[8];
    for (;;) {
        Sint64 start = in.Position();
        if (!in.Bytes(chunk, 8)) {  // the file ends within a chunk's header
            if (!refused && !inImageData) AddSpan(out, start, fileBytes - start);
            break;
        }
        long long length = Be32(chunk);
        if (length > 0x7FFFFFFF) return "has a damaged PNG chunk";
        PngChunkFeed feed = PngFeedOf(chunk + 4, size_t(length));
        if (inImageData && feed != PngChunkFeed::ImageData) {
            out->imageDataEnded = true;
            break;
        }
        inImageData = feed == PngChunkFeed::ImageData;
        if (!inImageData && ++out->chunksBeforeImageData > MaxPngChunksBeforeImageData)
            return nullptr;  // said by the caller, with the limit
        Sint64 end = std::min<Sint64>(fileBytes, start + 12 + length);
        if (!refused && feed == PngChunkFeed::HeaderOnly) AddSpan(out, start, 8);
        else if (!refused && feed != PngChunkFeed::PassedOver) AddSpan(out, start, end - start);
        refused = refused || feed == PngChunkFeed::HeaderOnly;
        if (std::memcmp(chunk + 4, "IEND", 4) == 0 || !in.Skip(length + 4, inImageData ? 8 : 0))
            break;
    }
    return nullptr;
}

// A BMP: the file header and the bitmap header; uncompressed rows end where the header says
// (*end: where the decoder's reading ends).
const char* WalkBmp(ForwardReader& in, Sint64 fileBytes, Sint64* end, PictureHeader* out) {
    Uint8 head[34];
    if (!in.Bytes(head, 18)) return "has a BMP header cut short or damaged";
    long long offset = Le32(head + 10), infoSize = Le32(head + 14);
    long long bits = 0, compression = 0;
    if (infoSize == 12) {  // the old header: 16-bit sides
        if (!in.Bytes(head + 18, 8)) return "has a BMP header cut short or damaged";
        out->width = Le16(head + 18);
        out->height = Le16(head + 20);
        bits = Le16(head + 24);
    } else {  // 32-bit sides; a negative height is a picture stored top row first
        if (!in.Bytes(head + 18, 16)) return "has a BMP header cut short or damaged";
        out->width = Le32(head + 18);
        out->height = Le32(head + 22);
        if (out->width >= 0x80000000LL) out->width = 0x100000000LL - out->width;
        if (out->height >= 0x80000000LL) out->height = 0x100000000LL - out->height;
        bits = Le16(head + 28);
        compression = Le32(head + 30);
    }
    bool plainRows = compression == 0 || compression == 3 || compression == 6;
    // Rows are measured only for sides the kit decodes (a larger picture is refused from its
    // header anyway): sides of billions of pixels multiplied out would overflow.
    bool decodable = out->width <= MaxPictureSide && out->height <= MaxPictureSide;
    if (plainRows && bits > 0 && bits <= 32 && decodable) {
        long long stride = (out->width * bits + 31) / 32 * 4;
        long long rowsEnd = offset + stride * out->height;
        if (rowsEnd > 0 && rowsEnd < fileBytes) *end = rowsEnd;
    }
    return nullptr;
}

// A JPEG: markers in order, the frame header giving the size, each scan's coded data passed
// over up to the marker after it, and the image's end marker (*end: where the decoder's
// reading ends). Fill bytes may stand before a marker, but never thousands of them.
constexpr int MaxFillBytes = 1024;

// The marker after a 0xFF just read, past any fill bytes; false at the file's end or after
// thousands of fill bytes (*fill says which).
bool MarkerAfterFill(ForwardReader& in, Uint8* kind, bool* fill) {
    int count = 0;
    *fill = false;
    while (in.Byte(kind)) {
        if (*kind != 0xFF) return true;
        if (++count > MaxFillBytes) {
            *fill = true;
            return false;
        }
    }
    return false;
}

const char* WalkJpeg(ForwardReader& in, Sint64* end, PictureHeader* out) {
    constexpr const char* CutShort = "has a JPEG header cut short or damaged";
    constexpr const char* TooMuchFill = "has thousands of fill bytes where a JPEG marker should be";
    if (!in.Skip(2)) return CutShort;
    bool framed = false, fill = false, known = false;
    Uint8 b = 0, kind = 0;
    for (;;) {
        if (!known) {
            if (!in.Byte(&b)) break;  // cut short: the decoder reads what there is
            if (b != 0xFF) return framed ? "has a damaged JPEG marker" : CutShort;
            if (!MarkerAfterFill(in, &kind, &fill)) return fill ? TooMuchFill : framed ? nullptr : CutShort;
        }
        known = false;
        if (kind == 0x01 || (kind >= 0xD0 && kind <= 0xD8)) continue;  // markers without a length
        if (kind == 0xD9) {
            *end = in.Position();
            break;
        }
        Uint8 length[2];
        if (!in.Bytes(length, 2) || Be16(length) < 2) return framed ? "has a damaged JPEG segment" : CutShort;
        long long rest = Be16(length) - 2;
        bool frame = kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
        if (frame && !framed) {
            Uint8 sizes[5];
            if (rest < 5 || !in.Bytes(sizes, 5)) return CutShort;
            out->height = Be16(sizes + 1);
            out->width = Be16(sizes + 3);
            framed = true;
            rest -= 5;
        }
        if (!in.Skip(rest)) break;
        if (kind != 0xDA) continue;
        if (!framed) return CutShort;  // no frame before the image data
        if (++out->scans > MaxJpegScans) return nullptr;  // said by the caller, with the count
        // The scan's coded data runs to the next marker: 0xFF followed by neither a stuffed
        // zero nor a restart marker.
        for (;;) {
            if (!in.Byte(&b)) return nullptr;
            if (b != 0xFF) continue;
            if (!MarkerAfterFill(in, &kind, &fill)) return fill ? TooMuchFill : nullptr;
            if (kind == 0x00 || (kind >= 0xD0 && kind <= 0xD7)) continue;
            known = true;
            break;
        }
    }
    if (!framed) return CutShort;
    return nullptr;
}

}  // namespace

const char* PictureFormatName(PictureFormat format) { return FormatNames[int(format)]; }

PictureFormat PictureFormatOf(const Uint8* head, size_t count) {
    if (count >= 2 && head[0] == 'B' && head[1] == 'M') return PictureFormat::Bmp;
    if (count >= 2 && head[0] == 0xFF && head[1] == 0xD8) return PictureFormat::Jpeg;
    if (count >= 8 && std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) == 0) return PictureFormat::Png;
    return PictureFormat::Unknown;
}

bool ExaminePicture(SDL_RWops* source, Sint64 fileBytes, const char* path, PictureHeader* out) {
    *out = PictureHeader{};
    Uint8 head[8] = {};
    size_t got = SDL_RWseek(source, 0, RW_SEEK_SET) == 0 ? SDL_RWread(source, head, 1, 8) : 0;
    out->format = PictureFormatOf(head, got);
    if (out->format == PictureFormat::Unknown) {
        SayOnceFormatted(
            "kit: picture \"%s\" is not a PNG, BMP or JPEG file, by its first bytes; not loaded",
            path);
        return false;
    }
    SDL_RWseek(source, 0, RW_SEEK_SET);
    bool png = out->format == PictureFormat::Png;
    ForwardReader in(source, fileBytes,
                     png ? ForwardReader::Ahead::Exactly : ForwardReader::Ahead::Buffered);
    const char* damage = nullptr;
    Sint64 end = fileBytes;  // a BMP's or JPEG's end
    switch (out->format) {
    case PictureFormat::Png: damage = WalkPng(in, fileBytes, out); break;
    case PictureFormat::Bmp: damage = WalkBmp(in, fileBytes, &end, out); break;
    case PictureFormat::Jpeg: damage = WalkJpeg(in, &end, out); break;
    case PictureFormat::Unknown: break;
    }
    if (!png) AddSpan(out, 0, end);
    SDL_RWseek(source, 0, RW_SEEK_SET);
    if (damage) {
        SayOnceFormatted("kit: picture \"%s\" %s; not loaded", path, damage);
        return false;
    }
    long long w = out->width, h = out->height;
    if (w > MaxPictureSide || h > MaxPictureSide || w * h > MaxPicturePixels) {
        SayOnceFormatted("kit: picture \"%s\" claims %lldx%lld pixels, beyond the largest a "
                         "picture may be (%lld pixels a side, %lld in all); not loaded",
                         path, w, h, MaxPictureSide, MaxPicturePixels);
        return false;
    }
    if (out->chunksBeforeImageData > MaxPngChunksBeforeImageData) {
        SayOnceFormatted("kit: picture \"%s\" is a PNG of more than %d chunks before its image "
                         "data, more than any real picture has; not loaded",
                         path, MaxPngChunksBeforeImageData);
        return false;
    }
    if (out->scans > MaxJpegScans) {
        SayOnceFormatted("kit: picture \"%s\" is a JPEG of more than %d scans, more than any "
                         "real picture has (each is a pass over the whole picture); not loaded",
                         path, MaxJpegScans);
        return false;
    }
    return true;
}

}  // namespace kit
