// What a sound effect's file is before the mixer decodes it. An effect is held whole in
// memory as the mixer's samples, so its length must be known first: only WAV files are
// decoded (their header says how many samples they hold; other formats tell that only once
// decoded), and one lasting longer than any sound effect, or whose samples would take the
// asset set past its memory budget, is refused before it is read.
#include <algorithm>
#include <cstring>

#include "platform/kit_internal.h"

namespace kit {
namespace {

long long Le16(const Uint8* p) { return (long long)p[1] << 8 | p[0]; }
long long Le32(const Uint8* p) { return Le16(p + 2) << 16 | Le16(p); }

struct WaveFormat {
    long long channels = 0, rate = 0, bits = 0;
};

// The format chunk and the size of the sample data, walking the file's chunks; nullptr, or
// what is wrong.
const char* WalkWave(ForwardReader& in, Sint64 fileBytes, WaveFormat* format, Sint64* dataBytes) {
    constexpr const char* Damaged = "has a WAV header cut short or damaged";
    Uint8 head[12];
    if (!in.Bytes(head, 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return "is not a WAV file, by its first bytes";
    bool haveFormat = false;
    *dataBytes = -1;
    Uint8 chunk[8];
    while ((!haveFormat || *dataBytes < 0) && in.Bytes(chunk, 8)) {
        long long size = Le32(chunk + 4);
        long long padded = size + (size & 1);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && !haveFormat) {
            Uint8 fields[16];
            if (size < 16 || !in.Bytes(fields, 16)) return Damaged;
            format->channels = Le16(fields + 2);
            format->rate = Le32(fields + 4);
            format->bits = Le16(fields + 14);
            haveFormat = true;
            padded -= 16;
        } else if (std::memcmp(chunk, "data", 4) == 0 && *dataBytes < 0) {
            // A header may claim more than the file holds; the mixer reads what there is.
            *dataBytes = std::min<Sint64>(size, fileBytes - in.Position());
        }
        if (!in.Skip(padded)) break;
    }
    if (!haveFormat || *dataBytes < 0 || format->channels <= 0 || format->rate <= 0 ||
        format->bits <= 0)
        return Damaged;
    return nullptr;
}

}  // namespace

bool ExamineEffect(SDL_RWops* source, Sint64 fileBytes, const char* path, int mixerRate,
                   int mixerFrameBytes, Sint64* samplesBytes) {
    ForwardReader in(source, fileBytes);
    WaveFormat format;
    Sint64 dataBytes = 0;
    const char* damage = WalkWave(in, fileBytes, &format, &dataBytes);
    SDL_RWseek(source, 0, RW_SEEK_SET);
    if (damage) {
        SayOnceFormatted("kit: sound \"%s\" %s; not loaded", path, damage);
        return false;
    }
    // Every format the mixer decodes holds at least `bits` bits a sample (compressed ones
    // say their coded bits), so this is the most frames the data can give.
    long long frames = dataBytes * 8 / (format.bits * format.channels);
    if (frames > MaxEffectSeconds * format.rate) {
        SayOnceFormatted("kit: sound \"%s\" lasts %lld s, longer than any sound effect (at most "
                         "%d s); not loaded",
                         path, frames / format.rate, MaxEffectSeconds);
        return false;
    }
    // The mixer holds the samples at its own rate and frame size.
    *samplesBytes = (frames * mixerRate / format.rate + 1) * mixerFrameBytes;
    return true;
}

}  // namespace kit
