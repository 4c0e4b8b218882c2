// What a movie's file is before FFmpeg reads a byte of it. The game's movies are Windows
// Media files: an ASF container whose top-level objects are a header (the streams and what
// they hold), the data (the packets of the streams, one after another) and, after it, indexes
// of key frames. The kit walks those objects itself and hands FFmpeg only a file of that
// shape, and of it only the part walked: a header no larger than a movie's header is, and
// indexes no longer than a movie's are. FFmpeg's ASF reader keeps every entry the first index
// holds, whatever it is told to keep, so the index is bounded here, by the bytes FFmpeg can
// read as entries.
#include <cstdio>
#include <cstring>

#include "platform/kit_internal.h"

namespace kit {
namespace {

// GUIDs as the file holds them.
constexpr Uint8 HeaderObject[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                    0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
constexpr Uint8 DataObject[16] = {0x36, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                  0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
constexpr Uint8 SimpleIndexObject[16] = {0x90, 0x08, 0x00, 0x33, 0xB1, 0xE5, 0xCF, 0x11,
                                         0x89, 0xF4, 0x00, 0xA0, 0xC9, 0x03, 0x49, 0xCB};

// Every object starts with its GUID and its size in bytes, itself included.
constexpr Sint64 ObjectHeadBytes = 24;
// The header object's own fields before the objects it holds.
constexpr Sint64 HeaderObjectHeadBytes = 30;
// A simple index: its head, then six bytes an entry.
constexpr Sint64 SimpleIndexHeadBytes = 56;
constexpr Sint64 SimpleIndexEntryBytes = 6;
// The objects after the data a movie has: a simple index per picture stream, an index, a
// media object index, a timecode index.
constexpr int MaxObjectsAfterData = 8;

struct ObjectHead {
    Uint8 guid[16];
    Sint64 size;
};

// The head of the object at `at`; false when the file ends before it does.
bool ReadObjectHead(SDL_RWops* source, Sint64 fileBytes, Sint64 at, ObjectHead* out) {
    Uint8 bytes[ObjectHeadBytes];
    if (at + ObjectHeadBytes > fileBytes || !ReadAt(source, at, bytes, sizeof bytes)) return false;
    std::memcpy(out->guid, bytes, 16);
    Uint64 size = Le64(bytes + 16);
    out->size = size > Uint64(fileBytes) ? fileBytes + 1 : Sint64(size);
    return true;
}

bool Is(const ObjectHead& head, const Uint8 (&guid)[16]) {
    return std::memcmp(head.guid, guid, 16) == 0;
}

// nullptr, or what is wrong with the file, with the layout filled in.
const char* WalkMovie(SDL_RWops* source, Sint64 fileBytes, MovieLayout* out, char* reason,
                      size_t reasonBytes) {
    ObjectHead head;
    if (!ReadObjectHead(source, fileBytes, 0, &head) || !Is(head, HeaderObject))
        return "is not a Windows Media movie (an ASF file), by its first bytes";
    if (head.size > MaxMovieHeaderBytes) {
        std::snprintf(reason, reasonBytes,
                      "has a header of %lld bytes, beyond the %lld a movie's header takes",
                      (long long)head.size, (long long)MaxMovieHeaderBytes);
        return reason;
    }
    ObjectHead data;
    if (head.size < HeaderObjectHeadBytes ||
        !ReadObjectHead(source, fileBytes, head.size, &data) || !Is(data, DataObject) ||
        head.size + MovieDataHeadBytes > fileBytes)
        return "is damaged: no data follows its header";
    out->headerBytes = head.size;
    out->readableBytes = fileBytes;
    out->indexEntries = 0;
    // A data object whose size runs past the file's end holds what there is; FFmpeg then
    // looks for no index.
    Sint64 dataEnd = head.size + data.size;
    if (data.size < MovieDataHeadBytes || dataEnd > fileBytes) return nullptr;
    // What follows the data, object by object; FFmpeg reads up to the last whole one.
    Sint64 at = dataEnd, firstIndex = -1;
    ObjectHead next;
    for (int i = 0; i < MaxObjectsAfterData && ReadObjectHead(source, fileBytes, at, &next);
         i++) {
        if (next.size < ObjectHeadBytes || at + next.size > fileBytes) break;
        if (firstIndex < 0 && Is(next, SimpleIndexObject)) firstIndex = at;
        at += next.size;
    }
    out->readableBytes = at;
    // FFmpeg takes entries from the first simple index for as long as the file goes on.
    if (firstIndex >= 0 && at > firstIndex + SimpleIndexHeadBytes)
        out->indexEntries = (at - firstIndex - SimpleIndexHeadBytes) / SimpleIndexEntryBytes;
    if (out->indexEntries > MaxMovieIndexEntries) {
        std::snprintf(reason, reasonBytes,
                      "has an index of %lld entries, beyond the %lld a movie's index holds",
                      (long long)out->indexEntries, (long long)MaxMovieIndexEntries);
        return reason;
    }
    return nullptr;
}

}  // namespace

bool ExamineMovie(SDL_RWops* source, Sint64 fileBytes, const char* path, MovieLayout* out) {
    *out = MovieLayout{};
    char reason[160];
    const char* wrong = WalkMovie(source, fileBytes, out, reason, sizeof reason);
    SDL_RWseek(source, 0, RW_SEEK_SET);
    if (wrong) {
        SayOnceFormatted("kit: movie \"%s\" %s; not played", path, wrong);
        return false;
    }
    return true;
}

}  // namespace kit
