// 16-bit mono PCM WAV files.
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "sound.h"

namespace {
void Put16(std::FILE* f, int v) {
    std::fputc(v & 0xFF, f);
    std::fputc((v >> 8) & 0xFF, f);
}
void Put32(std::FILE* f, unsigned v) {
    Put16(f, (int)(v & 0xFFFF));
    Put16(f, (int)(v >> 16));
}
}  // namespace

// Returns false if the file cannot be opened or closed, and reports both cases on stderr.
bool WriteWav(const std::string& path, const Samples& s) {
    std::error_code ec;
    // Directory errors are ignored here, because a failed fopen reports them.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "standin-assets: cannot write %s\n", path.c_str());
        return false;
    }
    // Two bytes per 16-bit sample.
    unsigned data = (unsigned)s.size() * 2;
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size counts everything after this field: 36 header bytes plus the data.
    Put32(f, 36 + data);
    std::fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, 1);  // mono
    Put32(f, SampleRate);
    // Byte rate of 44100 × 2, then a block align of 2 bytes and 16 bits per sample.
    Put32(f, SampleRate * 2);
    Put16(f, 2);
    Put16(f, 16);
    std::fwrite("data", 1, 4, f);
    Put32(f, data);
    for (float v : s) {
        double c = std::fmax(-1.0, std::fmin(1.0, v));
        // Samples are clamped to ±1 and scaled to ±32767. Put16 writes the low byte first, and
        // masking gives negative values in two's complement.
        Put16(f, (int)std::lround(c * 32767));
    }
    bool ok = std::fclose(f) == 0;
    if (!ok) std::fprintf(stderr, "standin-assets: cannot finish %s\n", path.c_str());
    return ok;
}
