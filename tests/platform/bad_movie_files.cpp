// The makers of movie files the game must refuse or must not be held by (bad_movie_files.h).
#include "bad_movie_files.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "bad_file_bytes.h"
#include "movies.h"

namespace badmovies {
namespace {

using badfiles::BeBytes;
using badfiles::LeBytes;
using badfiles::ReadFileBytes;
using badfiles::ReadLe;
using badfiles::SetLe;
using badfiles::WriteFileBytes;

bool Say(const std::string& path, const char* what) {
    std::fprintf(stderr, "bad movie files: %s: %s\n", path.c_str(), what);
    return false;
}

// ---- QuickTime: atoms of a 32-bit big-endian size, a type and a payload ----
std::string Atom(const char* type, const std::string& payload) {
    return BeBytes(8 + payload.size(), 4) + type + payload;
}

// The identity matrix of a movie or track header.
std::string Matrix() {
    return BeBytes(0x10000, 4) + BeBytes(0, 4) + BeBytes(0, 4) + BeBytes(0, 4) +
           BeBytes(0x10000, 4) + BeBytes(0, 4) + BeBytes(0, 4) + BeBytes(0, 4) +
           BeBytes(0x40000000, 4);
}

// ---- ASF: objects of a GUID and a 64-bit little-endian size ----
using Guid = unsigned char[16];
const Guid HeaderObject = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                           0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
const Guid FilePropertiesObject = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                   0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const Guid StreamPropertiesObject = {0x91, 0x07, 0xDC, 0xB7, 0xB7, 0xA9, 0xCF, 0x11,
                                     0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const Guid VideoMedia = {0xC0, 0xEF, 0x19, 0xBC, 0x4D, 0x5B, 0xCF, 0x11,
                         0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B};
const Guid PaddingObject = {0x74, 0xD4, 0x06, 0x18, 0xDF, 0xCA, 0x09, 0x45,
                            0xA4, 0xBA, 0x9A, 0xAB, 0xCB, 0x96, 0xAA, 0xE8};
const Guid SimpleIndexObject = {0x90, 0x08, 0x00, 0x33, 0xB1, 0xE5, 0xCF, 0x11,
                                0x89, 0xF4, 0x00, 0xA0, 0xC9, 0x03, 0x49, 0xCB};

bool IsGuid(const std::string& s, size_t at, const Guid& guid) {
    return at + 16 <= s.size() && std::memcmp(s.data() + at, guid, 16) == 0;
}

// A Windows Media movie's parts: the objects inside its header, and the data after it.
struct AsfFile {
    std::string bytes;
    size_t headerEnd = 0;  // where the header object ends and the data object starts
    size_t dataEnd = 0;
};

bool ReadAsf(const std::string& path, AsfFile* asf) {
    if (!ReadFileBytes(path, &asf->bytes)) return false;
    const std::string& s = asf->bytes;
    if (!IsGuid(s, 0, HeaderObject)) return Say(path, "is not an ASF file");
    asf->headerEnd = size_t(ReadLe(s, 16, 8));
    if (asf->headerEnd + 50 > s.size()) return Say(path, "has no data after its header");
    asf->dataEnd = asf->headerEnd + size_t(ReadLe(s, asf->headerEnd + 16, 8));
    if (asf->dataEnd > s.size()) return Say(path, "has its data cut short");
    return true;
}

// Where the object of this GUID inside the header starts; 0 when there is none.
size_t FindInHeader(const AsfFile& asf, const Guid& guid) {
    for (size_t at = 30; at + 24 <= asf.headerEnd;) {
        if (IsGuid(asf.bytes, at, guid)) return at;
        uint64_t size = ReadLe(asf.bytes, at + 16, 8);
        if (size < 24) break;
        at += size_t(size);
    }
    return 0;
}

// A small grey frame with a mark at a place that moves with the frame.
FramePainter MovingMark() {
    return [](int f, uint8_t* rgb, int w, int h) {
        std::memset(rgb, 96, size_t(w) * h * 3);
        int x0 = (f * 2) % (w > 8 ? w - 8 : 1), y0 = (f / 4) % (h > 8 ? h - 8 : 1);
        for (int y = y0; y < y0 + 8 && y < h; y++)
            for (int x = x0; x < x0 + 8 && x < w; x++)
                std::memset(rgb + (size_t(y) * w + x) * 3, 230, 3);
    };
}

}  // namespace

bool WriteHlsPlaylist(const std::string& path, int port) {
    return WriteFileBytes(path, "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:10\n"
                                "#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:10.0,\nhttp://127.0.0.1:" +
                                    std::to_string(port) + "/seg.ts\n#EXT-X-ENDLIST\n");
}

bool WriteConcatList(const std::string& path, const std::string& named) {
    return WriteFileBytes(path, "ffconcat version 1.0\nfile '" + named + "'\n");
}

bool WriteQuickTimeSampleFlood(const std::string& path, uint32_t samples) {
    const int side = 64;
    std::string ftyp = Atom("ftyp", std::string("qt  ") + BeBytes(0x200, 4) + "qt  ");
    std::string mvhd = Atom("mvhd", BeBytes(0, 4) + BeBytes(0, 4) + BeBytes(0, 4) +
                                        BeBytes(1000, 4) + BeBytes(samples, 4) +
                                        BeBytes(0x10000, 4) + BeBytes(0x100, 2) +
                                        std::string(10, '\0') + Matrix() + std::string(24, '\0') +
                                        BeBytes(2, 4));
    std::string tkhd = Atom("tkhd", BeBytes(3, 4) + BeBytes(0, 4) + BeBytes(0, 4) + BeBytes(1, 4) +
                                        BeBytes(0, 4) + BeBytes(samples, 4) +
                                        std::string(8, '\0') + BeBytes(0, 2) + BeBytes(0, 2) +
                                        BeBytes(0, 2) + BeBytes(0, 2) + Matrix() +
                                        BeBytes(uint32_t(side) << 16, 4) +
                                        BeBytes(uint32_t(side) << 16, 4));
    std::string mdhd = Atom("mdhd", BeBytes(0, 4) + BeBytes(0, 4) + BeBytes(0, 4) +
                                        BeBytes(1000, 4) + BeBytes(samples, 4) + BeBytes(0, 2) +
                                        BeBytes(0, 2));
    std::string hdlr = Atom("hdlr", BeBytes(0, 4) + "mhlr" + "vide" + std::string(12, '\0') +
                                        std::string(1, '\0'));
    std::string vmhd = Atom("vmhd", BeBytes(1, 4) + BeBytes(0x40, 2) + std::string(6, '\0'));
    // One JPEG sample description: a 64 x 64 picture, 24 bits, no colour table.
    std::string jpeg = std::string("jpeg") + std::string(6, '\0') + BeBytes(1, 2) +
                       BeBytes(0, 2) + BeBytes(0, 2) + "appl" + BeBytes(0, 4) + BeBytes(512, 4) +
                       BeBytes(side, 2) + BeBytes(side, 2) + BeBytes(0x480000, 4) +
                       BeBytes(0x480000, 4) + BeBytes(0, 4) + BeBytes(1, 2) +
                       std::string(32, '\0') + BeBytes(24, 2) + BeBytes(0xFFFF, 2);
    std::string stsd =
        Atom("stsd", BeBytes(0, 4) + BeBytes(1, 4) + BeBytes(4 + jpeg.size(), 4) + jpeg);
    std::string stts =
        Atom("stts", BeBytes(0, 4) + BeBytes(1, 4) + BeBytes(samples, 4) + BeBytes(1, 4));
    std::string stsc = Atom("stsc", BeBytes(0, 4) + BeBytes(1, 4) + BeBytes(1, 4) +
                                        BeBytes(samples, 4) + BeBytes(1, 4));
    std::string stsz = Atom("stsz", BeBytes(0, 4) + BeBytes(1, 4) + BeBytes(samples, 4));
    // The one chunk's offset is set below.
    std::string stco = Atom("stco", BeBytes(0, 4) + BeBytes(1, 4) + BeBytes(0, 4));
    std::string stbl = Atom("stbl", stsd + stts + stsc + stsz + stco);
    std::string minf = Atom("minf", vmhd + stbl);
    std::string trak = Atom("trak", tkhd + Atom("mdia", mdhd + hdlr + minf));
    std::string moov = Atom("moov", mvhd + trak);
    std::string file = ftyp + moov + Atom("mdat", std::string(16, '\0'));
    // The one chunk starts at the media data.
    size_t chunk = ftyp.size() + moov.size() + 8;
    size_t offsetAt = ftyp.size() + moov.size() - 4;
    file.replace(offsetAt, 4, BeBytes(chunk, 4));
    return WriteFileBytes(path, file);
}

bool WriteSparseMjpeg(const std::string& path, int w, int h, long long bytes) {
    MovieEncoding mjpeg;
    mjpeg.codec = "mjpeg";
    mjpeg.container = "mjpeg";
    if (!WriteMovie(path, w, h, 10, 1, w, h, MovingMark(), mjpeg)) return false;
    return truncate(path.c_str(), bytes) == 0 || Say(path, "cannot be lengthened");
}

bool WriteDenseMovie(const std::string& path, int w, int h, int fps, int frames,
                     int keyFrameEvery) {
    MovieEncoding spacing;
    spacing.keyFrameEvery = keyFrameEvery;
    // Frame 1 << DenseMovieBits shows what frame 0 shows: the frames after it are the coded
    // frames of the first cycle again.
    spacing.cycle = 1 << DenseMovieBits;
    return WriteMovie(path, w, h, fps, frames, w, h, [](int f, uint8_t* rgb, int w, int h) {
        // Each row painted once per band of blocks, the rest of the band copied from it.
        const size_t row = size_t(w) * 3;
        for (int y = 0; y < h; y++) {
            uint8_t* at = rgb + size_t(y) * row;
            if (y > 0 && (y * 3 / h) == ((y - 1) * 3 / h)) {
                std::memcpy(at, at - row, row);
                continue;
            }
            for (int x = 0; x < w; x++) {
                int bit = (y * 3 / h) * 4 + x * 4 / w;
                std::memset(at + size_t(x) * 3, (f >> bit) & 1 ? 255 : 0, 3);
            }
        }
    }, spacing);
}

bool WriteAsfMjpegMovie(const std::string& path, int w, int h, int fps, int frames) {
    MovieEncoding mjpeg;
    mjpeg.codec = "mjpeg";
    return WriteMovie(path, w, h, fps, frames, w, h, MovingMark(), mjpeg);
}

bool ClaimAsfPictureSize(const std::string& path, uint32_t w, uint32_t h) {
    AsfFile asf;
    if (!ReadAsf(path, &asf)) return false;
    size_t stream = FindInHeader(asf, StreamPropertiesObject);
    if (!stream || !IsGuid(asf.bytes, stream + 24, VideoMedia))
        return Say(path, "has no picture stream first");
    // After the stream properties' own 78 bytes: the encoded size, a flag byte, the format's
    // length, then the picture's BITMAPINFOHEADER (its own size, then width and height).
    size_t encoded = stream + 78, bitmap = encoded + 11;
    SetLe(asf.bytes, encoded, w, 4);
    SetLe(asf.bytes, encoded + 4, h, 4);
    SetLe(asf.bytes, bitmap + 4, w, 4);
    SetLe(asf.bytes, bitmap + 8, h, 4);
    return WriteFileBytes(path, asf.bytes);
}

bool PadAsfHeader(const std::string& path, uint32_t bytes) {
    AsfFile asf;
    if (!ReadAsf(path, &asf)) return false;
    if (bytes < 24) return Say(path, "needs padding of at least 24 bytes");
    std::string padding = std::string(reinterpret_cast<const char*>(PaddingObject), 16) +
                          LeBytes(bytes, 8) + std::string(bytes - 24, '\0');
    asf.bytes.insert(asf.headerEnd, padding);
    SetLe(asf.bytes, 16, asf.headerEnd + bytes, 8);  // the header's size
    SetLe(asf.bytes, 24, ReadLe(asf.bytes, 24, 4) + 1, 4);  // and the objects it holds
    // The file's size as its file properties give it.
    asf.headerEnd += bytes;
    if (size_t properties = FindInHeader(asf, FilePropertiesObject))
        SetLe(asf.bytes, properties + 40, asf.bytes.size(), 8);
    return WriteFileBytes(path, asf.bytes);
}

bool HideAsfDataInHeader(const std::string& path) {
    AsfFile asf;
    if (!ReadAsf(path, &asf)) return false;
    // The data object's head: its GUID, its size (its head alone), the file's id, no packets.
    std::string head = asf.bytes.substr(asf.headerEnd, 16) + LeBytes(50, 8) +
                       asf.bytes.substr(asf.headerEnd + 24, 16) + LeBytes(0, 8) + LeBytes(0x101, 2);
    asf.bytes.insert(asf.headerEnd, head);
    SetLe(asf.bytes, 16, asf.headerEnd + head.size(), 8);
    SetLe(asf.bytes, 24, ReadLe(asf.bytes, 24, 4) + 1, 4);
    return WriteFileBytes(path, asf.bytes);
}

bool OverrunAsfHeader(const std::string& path) {
    AsfFile asf;
    if (!ReadAsf(path, &asf)) return false;
    // A padding object whose bytes start with a data object's head (its GUID, its size: up
    // to the file's end, the file's id, no packets), then 4 KB of nothing; the header is said
    // to end at those bytes.
    uint64_t fakeDataBytes = asf.bytes.size() - asf.headerEnd + 50 + 4096;
    std::string fakeData = asf.bytes.substr(asf.headerEnd, 16) + LeBytes(fakeDataBytes, 8) +
                           asf.bytes.substr(asf.headerEnd + 24, 16) + LeBytes(0, 8) +
                           LeBytes(0x101, 2) + std::string(4096, '\0');
    std::string padding = std::string(reinterpret_cast<const char*>(PaddingObject), 16) +
                          LeBytes(24 + fakeData.size(), 8) + fakeData;
    asf.bytes.insert(asf.headerEnd, padding);
    SetLe(asf.bytes, 16, asf.headerEnd + 24, 8);
    SetLe(asf.bytes, 24, ReadLe(asf.bytes, 24, 4) + 1, 4);
    return WriteFileBytes(path, asf.bytes);
}

bool LengthenAsfIndex(const std::string& path, uint32_t entries) {
    AsfFile asf;
    if (!ReadAsf(path, &asf)) return false;
    if (!IsGuid(asf.bytes, asf.dataEnd, SimpleIndexObject))
        return Say(path, "has no simple index after its data");
    std::string index = asf.bytes.substr(asf.dataEnd, 56);
    SetLe(index, 16, 56 + uint64_t(entries) * 6, 8);
    SetLe(index, 52, entries, 4);
    std::string rows(size_t(entries) * 6, '\0');
    for (uint32_t i = 0; i < entries; i++) {
        SetLe(rows, size_t(i) * 6, i, 4);
        SetLe(rows, size_t(i) * 6 + 4, 1, 2);
    }
    asf.bytes.resize(asf.dataEnd);
    asf.bytes += index + rows;
    return WriteFileBytes(path, asf.bytes);
}

bool DamageAsfData(const std::string& path, long long* damagedFrom, long long* packetBytes) {
    AsfFile asf;
    if (!ReadAsf(path, &asf)) return false;
    size_t properties = FindInHeader(asf, FilePropertiesObject);
    if (!properties) return Say(path, "has no file properties");
    // Packets are all of the size the file properties give, from the data object's head on.
    size_t packet = size_t(ReadLe(asf.bytes, properties + 96, 4));
    size_t first = asf.headerEnd + 50;
    size_t packets = packet ? (asf.dataEnd - first) / packet : 0;
    if (packets < 2) return Say(path, "has too few packets to damage half of them");
    if (damagedFrom) *damagedFrom = (long long)(first + packets / 2 * packet);
    if (packetBytes) *packetBytes = (long long)packet;
    // Each damaged packet starts as a packet does (its error correction mark), so the reader
    // takes it for one, and goes on with bytes no packet holds.
    for (size_t p = packets / 2; p < packets; p++) {
        size_t at = first + p * packet;
        std::memset(&asf.bytes[at], 0xA5, packet);
        asf.bytes.replace(at, 3, "\x82\x00\x00", 3);
    }
    return WriteFileBytes(path, asf.bytes);
}

bool TrailAsfIndex(const std::string& path, int objects, uint32_t objectBytes, size_t junkBytes) {
    AsfFile asf;
    if (!ReadAsf(path, &asf)) return false;
    if (!IsGuid(asf.bytes, asf.dataEnd, SimpleIndexObject) ||
        asf.dataEnd + ReadLe(asf.bytes, asf.dataEnd + 16, 8) != asf.bytes.size())
        return Say(path, "does not end with its index");
    if (objectBytes < 24) return Say(path, "needs objects of at least 24 bytes");
    std::string padding = std::string(reinterpret_cast<const char*>(PaddingObject), 16) +
                          LeBytes(objectBytes, 8) + std::string(objectBytes - 24, '\0');
    for (int i = 0; i < objects; i++) asf.bytes += padding;
    asf.bytes += std::string(junkBytes, '\xA5');
    return WriteFileBytes(path, asf.bytes);
}

bool DeclareAsfDataBytes(const std::string& path, uint64_t bytes) {
    AsfFile asf;
    if (!ReadAsf(path, &asf)) return false;
    SetLe(asf.bytes, asf.headerEnd + 16, bytes, 8);
    return WriteFileBytes(path, asf.bytes);
}

bool MarkAsfBroadcast(const std::string& path, bool nested) {
    // The header extension: its head, a reserved GUID and word, the size of the objects in it.
    const Guid HeaderExtensionObject = {0xB5, 0x03, 0xBF, 0x5F, 0x2E, 0xA9, 0xCF, 0x11,
                                        0x8E, 0xE3, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
    AsfFile asf;
    if (!ReadAsf(path, &asf)) return false;
    size_t properties = FindInHeader(asf, FilePropertiesObject);
    if (!properties) return Say(path, "has no file properties");
    const size_t flags = 88;  // from the object's start
    if (!nested) {
        SetLe(asf.bytes, properties + flags, ReadLe(asf.bytes, properties + flags, 4) | 1, 4);
        return WriteFileBytes(path, asf.bytes);
    }
    size_t extension = FindInHeader(asf, HeaderExtensionObject);
    if (!extension) return Say(path, "has no header extension");
    std::string marked = asf.bytes.substr(properties, size_t(ReadLe(asf.bytes, properties + 16, 8)));
    SetLe(marked, flags, ReadLe(marked, flags, 4) | 1, 4);
    size_t extensionBytes = size_t(ReadLe(asf.bytes, extension + 16, 8));
    asf.bytes.insert(extension + extensionBytes, marked);
    SetLe(asf.bytes, extension + 16, extensionBytes + marked.size(), 8);
    SetLe(asf.bytes, extension + 42, ReadLe(asf.bytes, extension + 42, 4) + marked.size(), 4);
    SetLe(asf.bytes, 16, asf.headerEnd + marked.size(), 8);  // the header's size
    return WriteFileBytes(path, asf.bytes);
}

}  // namespace badmovies
