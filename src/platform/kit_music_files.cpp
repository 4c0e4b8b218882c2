// What a music file is before the mixer streams it. The game's music is MP3; the mixer hands
// an MP3 file's tags to a tag reader of its own before decoding, and that reader trusts the
// sizes a tag declares (a title frame declaring 64 KB of text in a tag of a few bytes ends
// the game). So the kit reads the file first: it steps over the ID3v2 tags at its start by
// their headers' sizes, checks that MPEG layer III frames follow, leaves off the tags at its
// end (ID3v1, APE, Lyrics3: every kind the mixer's reader looks for there), and gives the
// mixer only the audio between, through a source over that range of the file. A file that is
// not MP3 audio by its bytes, whatever its name, whose tags are damaged, or that has more tags
// than a track is given, is refused by name.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "platform/kit_internal.h"
#include "platform/kit_testing.h"

namespace kit {
namespace {

// True when the file holds the marker (at most 32 bytes) at `at`.
bool BytesAt(SDL_RWops* source, Sint64 at, const char* expected) {
    char seen[32];
    size_t count = std::min(std::strlen(expected), sizeof seen);
    return ReadAt(source, at, seen, count) && std::memcmp(seen, expected, count) == 0;
}

// ---- the start: ID3v2 tags ----

constexpr Sint64 Id3HeaderBytes = 10;
// The mixer's reader looks for one ID3v2 tag at a track's start, and a track has one, or a few
// where taggers have each added their own. Stacked by the million, each stepped over in turn,
// they would hold the loading for minutes.
constexpr int MaxLeadingTags = 4;
constexpr const char* TooManyLeadingTags =
    "has more than 4 ID3 tags at its start, where a track has one";

// The whole size of an ID3v2 tag from its header (the header, the declared size and a
// footer when flagged); 0 when the bytes are no ID3v2 header.
Sint64 Id3v2TagBytes(const Uint8* h) {
    if (std::memcmp(h, "ID3", 3) != 0 || h[3] == 0xFF || h[4] == 0xFF) return 0;
    if ((h[6] | h[7] | h[8] | h[9]) & 0x80) return 0;  // a size is synchsafe: 7 bits a byte
    Sint64 size = Sint64(h[6]) << 21 | Sint64(h[7]) << 14 | Sint64(h[8]) << 7 | h[9];
    bool footer = h[5] & 0x10;
    return Id3HeaderBytes + size + (footer ? Id3HeaderBytes : 0);
}

// The first byte from `from` on that is not zero.
Sint64 AfterZeros(SDL_RWops* source, Sint64 from, Sint64 fileBytes) {
    SDL_RWseek(source, from, RW_SEEK_SET);
    ForwardReader in(source, fileBytes - from);
    Uint8 b = 0;
    while (in.Byte(&b) && b == 0) from++;
    return from;
}

// Where the audio starts after the ID3v2 tags at the file's start (and the zero bytes some
// taggers leave after a tag, as padding outside it); -1, with *damage saying why, when a tag
// runs past the file's end.
Sint64 AfterLeadingTags(SDL_RWops* source, Sint64 fileBytes, const char** damage) {
    Sint64 start = 0;
    Uint8 head[Id3HeaderBytes];
    for (int tags = 0; ReadAt(source, start, head, sizeof head); tags++) {
        Sint64 tag = Id3v2TagBytes(head);
        if (tag == 0) break;
        if (tags == MaxLeadingTags) {
            *damage = TooManyLeadingTags;
            return -1;
        }
        if (tag > fileBytes - start) {
            *damage = "is not an MP3 file: its ID3 tag runs past its end";
            return -1;
        }
        start = AfterZeros(source, start + tag, fileBytes);
    }
    return start;
}

// ---- MPEG audio frames ----

struct FrameHeader {
    int version = 0;  // 1, 2, or 25 for MPEG 2.5
    int rateIndex = 0;
    Sint64 bytes = 0;  // the whole frame
};

// A layer III frame header's fields; false when the four bytes are none (free-format frames,
// whose length only the next frame's start tells, included).
bool ReadFrameHeader(const Uint8* h, FrameHeader* frame) {
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) return false;
    int versionBits = (h[1] >> 3) & 3, layerBits = (h[1] >> 1) & 3;
    int bitrateIndex = h[2] >> 4, rateIndex = (h[2] >> 2) & 3, padding = (h[2] >> 1) & 1;
    if (versionBits == 1 || layerBits != 1 || bitrateIndex == 0 || bitrateIndex == 15 ||
        rateIndex == 3)
        return false;
    static const int mpeg1Kbps[15] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int mpeg2Kbps[15] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int mpeg1Rates[3] = {44100, 48000, 32000};
    frame->version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
    frame->rateIndex = rateIndex;
    int rate = mpeg1Rates[rateIndex] / (frame->version == 1 ? 1 : frame->version == 2 ? 2 : 4);
    // 1152 samples a frame in MPEG 1, 576 in MPEG 2 and 2.5: 144 or 72 bytes a kbit/s.
    long long kbps = frame->version == 1 ? mpeg1Kbps[bitrateIndex] : mpeg2Kbps[bitrateIndex];
    frame->bytes = (frame->version == 1 ? 144000 : 72000) * kbps / rate + padding;
    return true;
}

// ---- the end: ID3v1, APE and Lyrics3 tags ----

// The mixer's reader looks for one tag of each kind at a track's end, and a track has at most
// one of each. Stacked by the million, each stepped over in turn, they would hold the loading
// for half a minute.
constexpr int MaxTrailingTags = 8;
constexpr const char* TooManyTrailingTags =
    "has more than 8 tags at its end, where a track has one of each kind";

// How many bytes at the end of the range [start, end) a tag takes: 0 when none ends there;
// -1, with *damage saying why, when one does and its own sizes make no sense. Looked for as
// the mixer's tag reader looks for them, so that none is left for it to read.
Sint64 TrailingTagBytes(SDL_RWops* source, Sint64 start, Sint64 end, const char** damage) {
    Sint64 length = end - start;
    if (length >= 128 && BytesAt(source, end - 128, "TAG")) return 128;  // ID3v1: fixed size
    Uint8 footer[32];
    if (length >= 32 && ReadAt(source, end - 32, footer, sizeof footer) &&
        std::memcmp(footer, "APETAGEX", 8) == 0) {
        // The footer's size counts the items and the footer; a header is flagged apart.
        Sint64 bytes = Le32(footer + 12) + ((Le32(footer + 20) & 0x80000000) ? 32 : 0);
        if (Le32(footer + 12) >= 32 && bytes <= length) return bytes;
        *damage = "has a damaged APE tag at its end";
        return -1;
    }
    if (length >= 15 && BytesAt(source, end - 9, "LYRICS200")) {
        // Six decimal digits before the end marker count the tag but for the digits and marker.
        char digits[7] = {};
        if (ReadAt(source, end - 15, digits, 6) &&
            std::all_of(digits, digits + 6, [](char c) { return c >= '0' && c <= '9'; })) {
            Sint64 bytes = std::atoll(digits) + 15;
            if (bytes <= length && BytesAt(source, end - bytes, "LYRICSBEGIN")) return bytes;
        }
        *damage = "has a damaged Lyrics3 tag at its end";
        return -1;
    }
    if (length >= 15 && BytesAt(source, end - 9, "LYRICSEND")) {
        // Lyrics3 v1 has no size: its start is found within the most it may hold (5100 bytes
        // of lyrics and the start marker).
        char window[5120];
        Sint64 span = std::min<Sint64>(length, sizeof window);
        if (ReadAt(source, end - span, window, size_t(span)))
            for (Sint64 at = span - 9 - 11; at >= 0; at--)
                if (std::memcmp(window + at, "LYRICSBEGIN", 11) == 0) return span - at;
        *damage = "has a damaged Lyrics3 tag at its end";
        return -1;
    }
    if (length >= 48 && BytesAt(source, end - 48, "Brava Software Inc.")) {
        *damage = "has a MusicMatch tag at its end, a kind the game does not step over";
        return -1;
    }
    return 0;
}

// ---- a source over part of a file ----

struct FileRange {
    SDL_RWops* file;
    Sint64 start, length;
    Sint64 at = 0;       // where the next read begins, within the range
    Sint64 fileAt = -1;  // where the file stands, when known
};

FileRange& RangeOf(SDL_RWops* source) {
    return *static_cast<FileRange*>(source->hidden.unknown.data1);
}

Sint64 RangeSize(SDL_RWops* source) { return RangeOf(source).length; }

Sint64 RangeSeek(SDL_RWops* source, Sint64 offset, int whence) {
    FileRange& r = RangeOf(source);
    Sint64 from = 0;  // never negative: the range's length, or a place within or after it
    switch (whence) {
    case RW_SEEK_SET: from = 0; break;
    case RW_SEEK_CUR: from = r.at; break;
    case RW_SEEK_END: from = r.length; break;
    default: return SDL_SetError("kit: seek in a music file's audio from no known place");
    }
    if (offset < -from) return SDL_SetError("kit: seek before the start of a music file's audio");
    if (offset > std::numeric_limits<Sint64>::max() - from)
        return SDL_SetError("kit: seek beyond any place in a music file's audio");
    r.at = from + offset;
    return r.at;
}

size_t RangeRead(SDL_RWops* source, void* into, size_t size, size_t count) {
    FileRange& r = RangeOf(source);
    if (size == 0 || r.at >= r.length) return 0;
    size_t objects = std::min(count, size_t(r.length - r.at) / size);
    if (r.fileAt != r.start + r.at) {
        r.fileAt = SDL_RWseek(r.file, r.start + r.at, RW_SEEK_SET);
        if (r.fileAt != r.start + r.at) return 0;
    }
    size_t got = SDL_RWread(r.file, into, size, objects);
    r.at += Sint64(got * size);
    // A read cut short may have taken part of an object: the file's place is then unknown.
    r.fileAt = got == objects ? r.fileAt + Sint64(got * size) : -1;
    return got;
}

size_t RangeWrite(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("kit: a music file is read only");
    return 0;
}

int RangeClose(SDL_RWops* source) {
    FileRange* r = &RangeOf(source);
    int closed = SDL_RWclose(r->file);
    delete r;
    SDL_FreeRW(source);
    return closed;
}

}  // namespace

bool ExamineMusic(SDL_RWops* source, Sint64 fileBytes, const char* path, AudioRange* audio) {
    const char* damage = nullptr;
    Sint64 start = AfterLeadingTags(source, fileBytes, &damage);
    FrameHeader first;
    Uint8 header[4];
    if (!damage && !(ReadAt(source, start, header, 4) && ReadFrameHeader(header, &first)))
        damage = start > 0 ? "is not an MP3 file: no MPEG layer III frame follows its tags"
                           : "is not an MP3 file: it does not start with an MPEG layer III frame";
    Sint64 end = fileBytes;
    for (int tags = 0; !damage; tags++) {
        Sint64 tag = TrailingTagBytes(source, start, end, &damage);
        if (tag <= 0) break;
        if (tags == MaxTrailingTags) {
            damage = TooManyTrailingTags;
            break;
        }
        end -= tag;
    }
    if (!damage && end - start < first.bytes)
        damage = "is not an MP3 file: it holds no whole MPEG audio frame";
    // The frame after the first, if there is one, is another of the same stream.
    FrameHeader next;
    Sint64 second = start + first.bytes;
    if (!damage && second + 4 <= end &&
        !(ReadAt(source, second, header, 4) && ReadFrameHeader(header, &next) &&
          next.version == first.version && next.rateIndex == first.rateIndex))
        damage = "is not an MP3 file: its first MPEG frame is not followed by another";
    SDL_RWseek(source, 0, RW_SEEK_SET);
    if (damage) {
        SayOnceFormatted("kit: music \"%s\" %s; not played", path, damage);
        return false;
    }
    audio->start = start;
    audio->end = end;
    return true;
}

SDL_RWops* OpenFileRange(SDL_RWops* file, const AudioRange& range) {
    SDL_RWops* source = SDL_AllocRW();
    FileRange* r = source ? new (std::nothrow) FileRange{file, range.start, range.end - range.start}
                          : nullptr;
    if (!r) {
        if (source) SDL_FreeRW(source);
        SDL_OutOfMemory();
        SDL_RWclose(file);
        return nullptr;
    }
    source->type = SDL_RWOPS_UNKNOWN;
    source->hidden.unknown.data1 = r;
    source->size = RangeSize;
    source->seek = RangeSeek;
    source->read = RangeRead;
    source->write = RangeWrite;
    source->close = RangeClose;
    return source;
}

}  // namespace kit

SDL_RWops* OpenMusicAudioRange(const char* path, long long start, long long end) {
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    return file ? kit::OpenFileRange(file, {start, end}) : nullptr;
}
