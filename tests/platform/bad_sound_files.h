// Sound files as a player might bring them, good and bad: WAV files of any format their header
// can name, and MP3 files of silent frames with tags of every kind around them, some declaring
// sizes they do not hold. Plain functions over bytes and paths (no test framework, no kit), so
// that a small program can write the same files as the kit's tests.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>

#include "bad_file_bytes.h"

namespace badsound {

// Writes the bytes as the whole file (bad_file_bytes.h); the sound tests name it here.
using badfiles::WriteFileBytes;

// ---- MP3 ----

// MPEG-1 layer III frames of silence, 44100 Hz mono at 128 kbit/s: 417 bytes and 1152 samples
// each, as many as last `seconds` (at least one).
std::string Mp3Frames(double seconds);
// The same frames with their contents noise (their headers whole): frames no decoder can
// decode, in a stream whose every frame starts where the one before says.
std::string Mp3FramesOfNoise(double seconds, unsigned seed = 1);
// An ID3v2 tag of the given major version (3 or 4) around the frames' bytes, with a footer
// (flagged in the header) when asked.
std::string Id3v2Tag(int major, const std::string& frames, bool footer = false);
// An ID3v2.3 or 2.4 text frame ("TIT2", the title) holding the text as UTF-16 with its byte
// order mark; its header declares `declared` bytes of frame data, or its true size when -1.
std::string Id3v2TextFrame(const char* id, const std::string& text, int major, long declared = -1);
// An ID3v1 tag (128 bytes) with the title.
std::string Id3v1Tag(const std::string& title);
// An APEv2 tag with header and footer, holding one Title item; `declared` replaces the size
// its footer gives when not -1.
std::string ApeTag(const std::string& title, long declared = -1);
// A Lyrics3 v2 tag holding the lyrics; `declared` replaces the size before its end marker
// (six decimal digits) when not -1.
std::string Lyrics3v2Tag(const std::string& lyrics, long declared = -1);
// The 48-byte footer a MusicMatch tag ends with.
std::string MusicMatchFooter();
// The title music as it ended the game at its start: bgm00.mp3 with an ID3v2.4 tag whose
// title frame declares `declared` bytes of UTF-16 text (65,536) in a tag of a few bytes,
// before a few seconds of audio.
std::string Mp3WithOversizedTitle(long declared, double seconds = 2.0);

// ---- WAV ----

// WAV format tags.
constexpr int WavePcm = 0x0001, WaveMsAdpcm = 0x0002, WaveFloat = 0x0003, WaveALaw = 0x0006,
              WaveMuLaw = 0x0007, WaveImaAdpcm = 0x0011, WaveExtensible = 0xFFFE;

// What a WAV file's fmt chunk says, and how much data follows it.
struct WaveShape {
    int format = WavePcm;  // a format tag; WaveExtensible for an extensible header
    int subformat = 0;     // for an extensible header: the format its subformat GUID names
    int channels = 2;
    long rate = 44100;
    int bits = 16;       // for ADPCM the coded bits (4)
    double seconds = 1;  // how long the data lasts at the rate...
    long long dataBytes = -1;  // ...or, when not -1, how many bytes of data the file holds
    long long declaredDataBytes = -1;  // the data size its header claims, when not the true one
    bool noise = false;  // PCM and float data white noise instead of the square wave
    long long declaredFormatBytes = -1;  // the fmt chunk's size its header claims, when not its own
};
// The block size (bytes a frame, or an ADPCM block) a WAV of that shape has.
int WaveBlockBytes(const WaveShape& shape);
// The bytes of data a WAV of that shape holds.
long long WaveDataBytes(const WaveShape& shape);
// Writes a WAV file of that shape: PCM and float data a quiet square wave (or noise), coded
// data zero bytes (ADPCM blocks of silence) left as a hole, so that a large file takes no
// disk. False when the file cannot be written.
bool WriteWave(const std::string& path, const WaveShape& shape);

// The WAV files a hostile hand made of sound effects, samples coded otherwise than plain PCM
// or at rates far above any effect's, each of which the mixer once held, loaded, as hundreds
// of megabytes to gigabytes. Written for the kit's tests and the hostile sets script's sets
// alike (hostile-files writes each by its name). Each is within the size a sound effect's file
// may have (32 MiB), so that it is refused for what it holds, never for its size.
enum HostileWaveKind { Noise192kHz, ImaAdpcm3MHz, MsAdpcm3MHz, MuLaw1200kHz, HostileWaveKinds };
struct HostileWave {
    HostileWaveKind kind;  // its place in the table
    const char* name;      // hostile-files' name for it
    WaveShape shape;
};
inline constexpr HostileWave HostileWaves[] = {
    // 30 s of 16-bit mono noise at 192 kHz: 11.5 MB of file, 92 MB held.
    {Noise192kHz, "noise-192khz-wav", {WavePcm, 0, 1, 192000, 16, 30.0, -1, -1, true}},
    // 32 MiB in all, the most an effect's file may be: a 48-byte header and the data.
    {ImaAdpcm3MHz, "ima-adpcm-3mhz-wav", {WaveImaAdpcm, 0, 1, 3000000, 4, 0, (32LL << 20) - 48}},
    {MsAdpcm3MHz, "ms-adpcm-3mhz-wav", {WaveMsAdpcm, 0, 1, 3000000, 4, 0, 16LL << 20}},
    {MuLaw1200kHz, "u-law-1200khz-wav", {WaveMuLaw, 0, 1, 1200000, 8, 0, 8LL << 20}},
};
constexpr bool HostileWavesInPlace() {
    for (size_t i = 0; i < std::size(HostileWaves); i++)
        if (HostileWaves[i].kind != HostileWaveKind(i)) return false;
    return std::size(HostileWaves) == HostileWaveKinds;
}
static_assert(HostileWavesInPlace(), "each hostile WAV at the place its kind names");

}  // namespace badsound
