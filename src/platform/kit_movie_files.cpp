// What a movie's file is before FFmpeg reads a byte of it. The game's movies are Windows
// Media files: an ASF container whose top-level objects are a header (the streams and what
// they hold), the data (the packets of the streams, one after another) and, after it, indexes
// of key frames. The kit walks those objects itself and hands FFmpeg only a file of that
// shape, and of it only the part walked: a header no larger than a movie's header is, and
// indexes no longer than a movie's are. FFmpeg's ASF reader keeps every entry the first index
// holds, whatever it is told to keep, so the index is bounded here, by the bytes FFmpeg can
// read as entries. It reads the index only after data it takes to have an end: so data that
// would go on to the file's end as FFmpeg reads it (a live broadcast's) is refused.
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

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
constexpr Uint8 FilePropertiesObject[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                            0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};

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
// The file properties' flags, from the object's start, and the flag of a live broadcast.
constexpr Sint64 FileFlagsAt = 88;
constexpr Uint32 BroadcastFlag = 0x01;
// FFmpeg takes data declaring fewer bytes than this, or more than a signed 64-bit size holds
// (it reads the size as one), as data without an end.
constexpr Uint64 LeastDataBytesWithAnEnd = 100;
constexpr Uint64 MostDataBytesWithAnEnd = Uint64(std::numeric_limits<Sint64>::max());

// A size the file declares is used only once it is clamped to the file's own size, at most the
// largest movie file's (1 GB, as the kit opens it), so the walk's sums of places and sizes stay
// far within 64 bits.
struct ObjectHead {
    Uint8 guid[16];
    Uint64 declared;  // the size as the file gives it
    Sint64 size;      // the same, or for one running past the file's end, one byte past it
};

// The head of the object at `at`; false when the file ends before it does.
bool ReadObjectHead(SDL_RWops* source, Sint64 fileBytes, Sint64 at, ObjectHead* out) {
    Uint8 bytes[ObjectHeadBytes];
    if (at + ObjectHeadBytes > fileBytes || !ReadAt(source, at, bytes, sizeof bytes)) return false;
    std::memcpy(out->guid, bytes, 16);
    out->declared = Le64(bytes + 16);
    out->size = out->declared > Uint64(fileBytes) ? fileBytes + 1 : Sint64(out->declared);
    return true;
}

bool Is(const ObjectHead& head, const Uint8 (&guid)[16]) {
    return std::memcmp(head.guid, guid, 16) == 0;
}

// nullptr, or why FFmpeg would take the movie's data to have no end: a file properties object
// in the header marks it a live broadcast, or the data's size is one FFmpeg reads as none.
// FFmpeg takes the flags of every file properties object its own walk of the header meets, a
// walk that goes into objects nested in the header's (its extension, a stream's extended
// properties); so every place in the header where one could start is looked at, its flags read
// as FFmpeg reads them, from the bytes it can read while it reads the header (zeros past them).
const char* DataWithoutEnd(SDL_RWops* source, Sint64 headerBytes, const ObjectHead& data,
                           char* reason, size_t reasonBytes) {
    Sint64 readable = headerBytes + MovieDataHeadBytes;
    std::vector<Uint8> bytes(size_t(readable + FileFlagsAt + 4), 0);
    if (!ReadAt(source, 0, bytes.data(), size_t(readable)))
        return "is damaged: its header cannot be read";
    for (Sint64 at = HeaderObjectHeadBytes; at + 16 <= headerBytes; at++)
        if (std::memcmp(&bytes[size_t(at)], FilePropertiesObject, 16) == 0 &&
            (Le32(&bytes[size_t(at + FileFlagsAt)]) & BroadcastFlag))
            return "is marked as a live broadcast, whose data has no end";
    if (data.declared < LeastDataBytesWithAnEnd || data.declared > MostDataBytesWithAnEnd) {
        std::snprintf(reason, reasonBytes,
                      "has its data declared %llu bytes long, which is taken as data without "
                      "an end",
                      (unsigned long long)data.declared);
        return reason;
    }
    return nullptr;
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
    // Of data without an end FFmpeg looks for the index among the data's own bytes, read as
    // objects, and reads one found there to the file's end.
    if (const char* endless = DataWithoutEnd(source, head.size, data, reason, reasonBytes))
        return endless;
    out->headerBytes = head.size;
    out->readableBytes = fileBytes;
    out->indexEntries = 0;
    // A data object whose size runs past the file's end holds what there is; FFmpeg then
    // looks for no index.
    Sint64 dataEnd = head.size + data.size;
    if (dataEnd > fileBytes) return nullptr;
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
