// PNG pictures, decoded by the kit over libpng's progressive reader, row by row as their bytes
// are fed to it. The decoding ends with the picture's last row (of the last pass, for an
// interlaced picture): compressed data after it is never inflated, however much of it the
// file holds, and past the piece holding that row none of the file is fed at all. (libpng's
// reader for whole files inflates the rest of the stream after the last row, to its end: a
// small file can hold a gigabyte of compressed zeros there.) The check word of every chunk
// fed is checked, that of the chunk holding the last row too, so that a damaged picture is
// refused rather than drawn wrong.
//
// Only the chunks that make the pixels are fed: the header, the palette, the transparency
// chunk and the run of image data chunks, nothing after it (the last row comes within it, or
// the picture is refused). Any other chunk before the image data (comments, colour profiles,
// gamma and the like, which change nothing under the transforms set here) is passed over
// unread, so that a comment of many megabytes is never held by the decoder (nor read from the
// file at all: the walk of a picture file, kit_picture_files.cpp, leaves such chunks out of
// what is read, by the same rule, PngFeedOf); one whose type says a decoder must know it, or
// that is no chunk type, is refused from its header, as libpng refuses it.
//
// Every colour type and bit depth comes out as 8-bit ARGB: a palette's colours, grey levels
// spread over 0..255, 16-bit samples by their high byte, a transparency chunk as alpha. A
// picture has an alpha channel when its colour type has one, or when a transparency chunk
// makes some colour less than opaque (a palette whose entries it leaves all opaque has none);
// one without keys out pure black, as BMP and JPEG pictures do. libpng's own warnings (about
// things it reads past, as a transparency chunk of the wrong length) are dropped; its errors
// become the reason the kit gives, in its one line about the file.
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/kit_internal.h"

namespace kit {
namespace {

// The check word of a chunk: CRC-32 over its type and data.
Uint32 Crc32(const Uint8* bytes, size_t count) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most 4 GiB a call; a chunk holds less than 2 GiB.
    return Uint32(crc32(crc, bytes, uInt(count)));
}

// Image data is fed in pieces of at most this many bytes; every other chunk fed is fed whole
// after its header, since the reader holds a chunk whole before reading it and would copy it
// again for every piece.
constexpr size_t PngPieceBytes = size_t(64) << 10;

// Everything the callbacks share. Lives in DecodePng's frame, outside the function that
// calls setjmp, so that libpng's jump back leaves it as the callbacks left it.
struct PngDecoding {
    png_structp png = nullptr;
    png_infop info = nullptr;
    SDL_Surface* argb = nullptr;
    png_uint_32 height = 0;
    int lastPass = 0;       // the pass whose last row is the picture's last (6 when interlaced)
    bool hasAlpha = false;
    bool complete = false;  // the last row has come
    Sint64 fed = 0;
    size_t chunk = 0;       // where the chunk being fed starts in the file's bytes
    char why[200] = "";
};

PngDecoding& DecodingOf(png_structp png) {
    return *static_cast<PngDecoding*>(png_get_progressive_ptr(png));
}

// An error ends the decoding: libpng's message is kept, the first one only.
[[noreturn]] void PngFailed(png_structp png, png_const_charp message) {
    auto* d = static_cast<PngDecoding*>(png_get_error_ptr(png));
    if (d && !d->why[0]) std::snprintf(d->why, sizeof d->why, "%s", message);
    png_longjmp(png, 1);
}

void PngWarned(png_structp, png_const_charp) {}

// A palette's transparency entries make some colour less than opaque.
bool AnyEntryTranslucent(png_structp png, png_infop info) {
    png_bytep alphas = nullptr;
    int count = 0;
    png_get_tRNS(png, info, &alphas, &count, nullptr);
    for (int i = 0; alphas && i < count; i++)
        if (alphas[i] != 255) return true;
    return false;
}

// The header has been read: every row is to come as 8-bit ARGB words.
void PngHeaderRead(png_structp png, png_infop info) {
    PngDecoding& d = DecodingOf(png);
    png_uint_32 w = 0, h = 0;
    int depth = 0, type = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &type, &interlace, nullptr, nullptr);
    bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    bool palette = type == PNG_COLOR_TYPE_PALETTE;
    d.hasAlpha = (type & PNG_COLOR_MASK_ALPHA) != 0 ||
                 (transparency && (!palette || AnyEntryTranslucent(png, info)));
    png_set_expand(png);  // palette to RGB, small depths to 8 bits, transparency to alpha
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (SDL_BYTEORDER == SDL_LIL_ENDIAN) {  // an ARGB word's bytes: B, G, R, A
        png_set_bgr(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    } else {  // A, R, G, B
        png_set_swap_alpha(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_BEFORE);
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(w) * 4) png_error(png, "unexpected row layout");
    // Its size was allowed from the same header (ExaminePicture).
    d.argb = SDL_CreateRGBSurfaceWithFormat(0, int(w), int(h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!d.argb) png_error(png, SDL_GetError());
    d.height = h;
    d.lastPass = interlace == PNG_INTERLACE_NONE ? 0 : 6;
}

// A row has come: into its place. An interlaced picture's passes each come row by row over
// the whole picture, filling in their pixels (a null row is one a pass does not reach), so the
// last call of all is the last pass's last row. After it, libpng's jump ends the decoding
// before anything more is inflated.
void PngRowRead(png_structp png, png_bytep row, png_uint_32 number, int pass) {
    PngDecoding& d = DecodingOf(png);
    if (!d.argb || number >= d.height) return;
    Uint8* place = static_cast<Uint8*>(d.argb->pixels) + size_t(number) * size_t(d.argb->pitch);
    png_progressive_combine_row(png, place, row);
    if (pass == d.lastPass && number + 1 == d.height) {
        d.complete = true;
        png_longjmp(png, 1);
    }
}

}  // namespace

// The chunks the decoder needs are fed: the header, the palette, the transparency chunk (the
// one ancillary chunk that changes the pixels, as alpha), the image data, and an end chunk
// out of place (which the decoder refuses). Another chunk is passed over when its type marks it
// ancillary (a lowercase first letter) and refused as the decoder refuses it when its type
// marks it critical; one whose type is of other than letters is fed its header, which the
// decoder refuses.
PngChunkFeed PngFeedOf(const Uint8* type, size_t length) {
    if (std::memcmp(type, "IDAT", 4) == 0) return PngChunkFeed::ImageData;
    auto letter = [](Uint8 c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    for (int i = 0; i < 4; i++)
        if (!letter(type[i])) return PngChunkFeed::HeaderOnly;
    for (const char* needed : {"IHDR", "PLTE", "tRNS", "IEND"})
        if (std::memcmp(type, needed, 4) == 0) return PngChunkFeed::Whole;
    if (length > 0x7FFFFFFF) return PngChunkFeed::Whole;  // refused from its header
    return type[0] >= 'a' ? PngChunkFeed::PassedOver : PngChunkFeed::HeaderOnly;
}

namespace {

// Feeds the bytes to the decoder until they run out or it stops (libpng's jump lands here).
// The signature goes first, then chunk by chunk: image data in pieces of at most
// PngPieceBytes, every other chunk fed its header first (so that the decoder refuses a bad
// one before holding it), then its data and check word at once. Nothing after the run of
// image data chunks is fed. When the run has ended with the bytes, or at a chunk of another
// type in them, and the last row has not come, the decoder is fed the header of an end chunk,
// as it would read the next chunk's header, so that it says whether its compressed data ran
// out before its rows did.
void RunPngDecoder(PngDecoding& d, const Uint8* bytes, size_t count, bool imageDataEnded) {
    static const Uint8 EndHeader[8] = {0, 0, 0, 0, 'I', 'E', 'N', 'D'};
    if (setjmp(png_jmpbuf(d.png))) return;
    png_set_progressive_read_fn(d.png, &d, PngHeaderRead, PngRowRead, nullptr);
    // A damaged transparency chunk is refused as a damaged palette is, not dropped in silence.
    png_set_crc_action(d.png, PNG_CRC_DEFAULT, PNG_CRC_ERROR_QUIT);
    size_t at = 0, chunkEnd = std::min<size_t>(count, 8);
    PngChunkFeed feed = PngChunkFeed::Whole;
    bool inImageData = false;
    while (at < count) {
        if (at == chunkEnd) {  // a chunk starts: its length and type, data and check word
            size_t left = count - at;
            size_t length = left >= 4 ? size_t(Be32(bytes + at)) : 0;
            feed = left >= 8 ? PngFeedOf(bytes + at + 4, length) : PngChunkFeed::Whole;
            if (inImageData && feed != PngChunkFeed::ImageData) {
                imageDataEnded = left >= 8;
                break;
            }
            inImageData = feed == PngChunkFeed::ImageData;
            chunkEnd = at + std::min(left, length + 12);
            d.chunk = at;
            if (feed == PngChunkFeed::PassedOver) {
                at = chunkEnd;
                continue;
            }
        }
        size_t piece = chunkEnd - at;
        if (feed == PngChunkFeed::ImageData) piece = std::min(piece, PngPieceBytes);
        else if (at == d.chunk && at > 0) piece = std::min<size_t>(piece, 8);
        d.fed += Sint64(piece);
        png_process_data(d.png, d.info, const_cast<Uint8*>(bytes + at), piece);
        at += piece;
        if (feed == PngChunkFeed::HeaderOnly) {  // in libpng's words
            std::snprintf(d.why, sizeof d.why, "%.4s: unhandled critical chunk",
                          reinterpret_cast<const char*>(bytes + d.chunk + 4));
            return;
        }
    }
    if (inImageData && imageDataEnded && at == chunkEnd)
        png_process_data(d.png, d.info, const_cast<Uint8*>(EndHeader), sizeof EndHeader);
}

// The check word of every chunk libpng finishes is checked by libpng; the chunk it was fed
// when the last row came it never finishes, so its word is checked here over the file's
// bytes, without inflating any more of it. A file that ends before the word (a file cut
// short) is read as far as it goes.
bool LastChunkHolds(const PngDecoding& d, const Uint8* bytes, size_t count) {
    if (count - d.chunk < 8) return true;
    size_t end = d.chunk + 8 + size_t(Be32(bytes + d.chunk));
    if (end > count || count - end < 4) return true;
    return Crc32(bytes + d.chunk + 4, end - d.chunk - 4) == Uint32(Be32(bytes + end));
}

}  // namespace

PngPicture DecodePng(const Uint8* bytes, size_t count, bool imageDataEnded) {
    PngDecoding d;
    PngPicture out;
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, PngFailed, PngWarned);
    if (d.png) d.info = png_create_info_struct(d.png);
    if (d.info) RunPngDecoder(d, bytes, count, imageDataEnded);
    else std::snprintf(d.why, sizeof d.why, "the PNG decoder could not be made");
    if (d.png) png_destroy_read_struct(&d.png, d.info ? &d.info : nullptr, nullptr);
    out.bytesFed = d.fed;
    if (d.complete && !LastChunkHolds(d, bytes, count)) {
        d.complete = false;
        std::snprintf(d.why, sizeof d.why, "%.4s: CRC error",
                      reinterpret_cast<const char*>(bytes + d.chunk + 4));
    }
    if (d.complete) {
        out.argb = d.argb;
        out.hasAlpha = d.hasAlpha;
        return out;
    }
    if (d.argb) SDL_FreeSurface(d.argb);
    std::snprintf(out.why, sizeof out.why, "%s",
                  d.why[0] ? d.why : "its image data is damaged or ends before its last row");
    return out;
}

}  // namespace kit
