#include "bad_sound_files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "bad_file_bytes.h"

namespace badsound {
namespace {

using badfiles::PutBe;
using badfiles::PutLe;

// A 28-bit number as ID3v2 writes its sizes: seven bits a byte.
void PutSynchsafe(std::string& out, uint32_t v) {
    for (int shift = 21; shift >= 0; shift -= 7) out += char((v >> shift) & 0x7F);
}
std::string Padded(const std::string& text, size_t size) {
    std::string field = text.substr(0, size);
    field.resize(size, '\0');
    return field;
}

// ADPCM blocks of 512 bytes a channel.
constexpr int AdpcmBlockBytes = 512;

bool IsAdpcm(int format) { return format == WaveMsAdpcm || format == WaveImaAdpcm; }
int CodedFormat(const WaveShape& s) { return s.format == WaveExtensible ? s.subformat : s.format; }

// The fmt chunk's data.
std::string FormatChunk(const WaveShape& s) {
    int coded = CodedFormat(s), block = WaveBlockBytes(s);
    std::string fmt;
    PutLe(fmt, unsigned(s.format), 2);
    PutLe(fmt, unsigned(s.channels), 2);
    PutLe(fmt, uint32_t(s.rate), 4);
    PutLe(fmt, uint32_t(s.rate * block), 4);
    PutLe(fmt, unsigned(block), 2);
    PutLe(fmt, unsigned(s.bits), 2);
    if (s.format == WaveExtensible) {
        PutLe(fmt, 22, 2);
        PutLe(fmt, unsigned(s.bits), 2);             // valid bits
        PutLe(fmt, s.channels == 1 ? 0x4 : 0x3, 4);  // the speakers: centre, or left and right
        PutLe(fmt, unsigned(s.subformat), 2);
        fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    } else if (coded == WaveImaAdpcm) {
        PutLe(fmt, 2, 2);
        PutLe(fmt, unsigned((block - 4 * s.channels) * 8 / (4 * s.channels) + 1), 2);
    } else if (coded == WaveMsAdpcm) {
        // Samples a block, and the seven standard coefficient pairs.
        static const int coefficients[14] = {256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232};
        PutLe(fmt, 32, 2);
        PutLe(fmt, unsigned((block - 7 * s.channels) * 2 / s.channels + 2), 2);
        PutLe(fmt, 7, 2);
        for (int c : coefficients) PutLe(fmt, uint32_t(c), 2);
    }
    return fmt;
}

// One sample at frame i, in the file's sample format: of the square wave, or of noise from
// the generator's state.
void PutSample(std::string& out, const WaveShape& s, long long i, uint32_t& noiseState) {
    // A level between -1 and 1.
    double level = (i / 50) % 2 ? 1 : -1;
    if (s.noise) {
        noiseState = noiseState * 1664525u + 1013904223u;
        level = double(noiseState >> 8) / double(1u << 23) - 1;
    }
    if (CodedFormat(s) == WaveFloat) {
        float v = float(0.06 * level);
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        PutLe(out, bits, 4);
        return;
    }
    int32_t v = int32_t(std::lround(2000 * level));  // of 16 bits
    switch (s.bits) {
    case 8: out += char(128 + v / 128); break;
    case 16: PutLe(out, uint32_t(v), 2); break;
    case 24: PutLe(out, uint32_t(v) << 8, 3); break;
    default: PutLe(out, uint32_t(v) << 16, 4); break;
    }
}

}  // namespace

std::string Mp3Frames(double seconds) {
    // Sync, MPEG-1, layer III, no CRC; 128 kbit/s, 44100 Hz, no padding; mono. The side
    // information and main data all zero: every granule is silence.
    const std::string header("\xFF\xFB\x90\xC0", 4);
    long frames = std::max(1L, long(std::ceil(seconds * 44100 / 1152)));
    std::string out;
    out.reserve(size_t(frames) * 417);
    for (long i = 0; i < frames; i++) out += header + std::string(417 - 4, '\0');
    return out;
}

std::string Mp3FramesOfNoise(double seconds, unsigned seed) {
    std::string frames = Mp3Frames(seconds);
    uint32_t state = seed;
    for (size_t at = 0; at < frames.size(); at++) {
        if (at % 417 < 4) continue;
        state = state * 1664525u + 1013904223u;
        frames[at] = char(state >> 24);
    }
    return frames;
}

std::string Id3v2Tag(int major, const std::string& frames, bool footer) {
    std::string tag = "ID3";
    tag += char(major);
    tag += '\0';
    tag += char(footer ? 0x10 : 0);
    PutSynchsafe(tag, uint32_t(frames.size()));
    std::string after = tag.substr(3);
    tag += frames;
    if (footer) tag += "3DI" + after;
    return tag;
}

std::string Id3v2TextFrame(const char* id, const std::string& text, int major, long declared) {
    std::string data = "\x01\xFF\xFE";  // UTF-16, little-endian by its byte order mark
    for (char c : text) {
        data += c;
        data += '\0';
    }
    uint32_t size = declared < 0 ? uint32_t(data.size()) : uint32_t(declared);
    std::string frame(id, 4);
    if (major >= 4)
        PutSynchsafe(frame, size);
    else
        PutBe(frame, size, 4);
    frame += std::string(2, '\0');  // flags
    return frame + data;
}

std::string Id3v1Tag(const std::string& title) {
    return "TAG" + Padded(title, 30) + Padded("", 30) + Padded("", 30) + "2024" + Padded("", 30) +
           char(0xFF);
}

std::string ApeTag(const std::string& title, long declared) {
    std::string item;
    PutLe(item, uint32_t(title.size()), 4);
    PutLe(item, 0, 4);
    item += std::string("Title", 6) + title;
    auto headerOrFooter = [&](bool header) {
        std::string h = "APETAGEX";
        PutLe(h, 2000, 4);
        PutLe(h, declared < 0 ? uint32_t(item.size() + 32) : uint32_t(declared), 4);
        PutLe(h, 1, 4);  // items
        PutLe(h, 0x80000000u | (header ? 0x20000000u : 0), 4);  // has a header; is the header
        return h + std::string(8, '\0');
    };
    return headerOrFooter(true) + item + headerOrFooter(false);
}

std::string Lyrics3v2Tag(const std::string& lyrics, long declared) {
    char length[8];
    std::snprintf(length, sizeof length, "%05zu", lyrics.size());
    std::string tag = "LYRICSBEGIN" + std::string("LYR") + length + lyrics;
    char size[8];
    std::snprintf(size, sizeof size, "%06ld", declared < 0 ? long(tag.size()) : declared);
    return tag + size + "LYRICS200";
}

std::string MusicMatchFooter() {
    return Padded("Brava Software Inc.", 19) + std::string(13, ' ') + "1.00" + std::string(12, ' ');
}

std::string Mp3WithOversizedTitle(long declared, double seconds) {
    return Id3v2Tag(4, Id3v2TextFrame("TIT2", "A", 4, declared)) + Mp3Frames(seconds);
}

int WaveBlockBytes(const WaveShape& s) {
    return IsAdpcm(CodedFormat(s)) ? AdpcmBlockBytes * s.channels : s.channels * s.bits / 8;
}

long long WaveDataBytes(const WaveShape& s) {
    if (s.dataBytes >= 0) return s.dataBytes;
    long long block = WaveBlockBytes(s);
    long long frames = (long long)std::llround(s.seconds * double(s.rate));
    // An ADPCM block holds about two samples a byte a channel.
    if (IsAdpcm(CodedFormat(s))) return (frames * s.channels / 2 + block - 1) / block * block;
    return frames * block;
}

bool WriteWave(const std::string& path, const WaveShape& s) {
    std::string fmt = FormatChunk(s);
    long long data = WaveDataBytes(s);
    long long declared = s.declaredDataBytes >= 0 ? s.declaredDataBytes : data;
    // A claim near 4 GiB keeps the RIFF size at the largest there is rather than wrapping round
    // to a small one, which would end the chunks before the data.
    uint64_t riff = std::min<uint64_t>(4 + 8 + fmt.size() + 8 + uint64_t(declared), 0xFFFFFFFF);
    long long fmtSize = s.declaredFormatBytes >= 0 ? s.declaredFormatBytes : (long long)fmt.size();
    std::string head = "RIFF";
    PutLe(head, uint32_t(riff), 4);
    head += "WAVEfmt ";
    PutLe(head, uint32_t(fmtSize), 4);
    head += fmt;
    head += "data";
    PutLe(head, uint32_t(declared), 4);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool ok = std::fwrite(head.data(), 1, head.size(), file) == head.size();
    int coded = CodedFormat(s);
    bool samples = coded == WavePcm || coded == WaveFloat;
    uint32_t noiseState = 1;
    std::string buffer;
    for (long long written = 0, frame = 0; samples && ok && written < data;) {
        buffer.clear();
        while (buffer.size() < (1u << 16) && written + (long long)buffer.size() < data) {
            for (int c = 0; c < s.channels; c++) PutSample(buffer, s, frame, noiseState);
            frame++;
        }
        size_t count = size_t(std::min<long long>((long long)buffer.size(), data - written));
        ok = std::fwrite(buffer.data(), 1, count, file) == count;
        written += (long long)count;
    }
    ok = std::fclose(file) == 0 && ok;
    // Coded data of zero bytes is a hole at the file's end: a large file takes no disk.
    std::error_code failed;
    if (ok && !samples) std::filesystem::resize_file(path, head.size() + uint64_t(data), failed);
    return ok && !failed;
}
}  // namespace badsound
