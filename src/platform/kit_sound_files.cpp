// What a sound effect's file is before the mixer decodes it. An effect is held whole in
// memory as the mixer's samples, so what it will cost must be known first: only WAV files
// are decoded (their header says how many samples they hold; other formats tell that only
// once decoded), and only those holding the samples a sound effect has: plain PCM or 32-bit
// float, mono or stereo, sampled at 8000 to 96000 Hz. A WAV of any other kind (ADPCM, u-law,
// a-law, ...), one lasting longer than any sound effect, or one whose samples would take the
// asset set past its memory budget, is refused before it is read. The mixer is then given the
// file with its data chunk's size cut to what the file holds: SDL's WAV reader allocates what
// that size claims before it reads a byte of it.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/kit_internal.h"

namespace kit {
namespace {

// WAV format tags.
constexpr long long PcmTag = 0x0001, FloatTag = 0x0003, ExtensibleTag = 0xFFFE;

// The rest of the subformat GUID of a WAVE_FORMAT_EXTENSIBLE header, after the two bytes of
// the format tag it stands for.
constexpr Uint8 ExtensibleGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                          0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

struct WaveFormat {
    long long encoding = 0;  // the format tag, or for an extensible header its subformat's
    long long channels = 0, rate = 0, blockAlign = 0, bits = 0;
};

// The format chunk and where the sample data lies, walking the file's chunks; nullptr, or
// what is wrong.
const char* WalkWave(ForwardReader& in, Sint64 fileBytes, WaveFormat* format,
                     EffectSamples* samples) {
    constexpr const char* Damaged = "has a WAV header cut short or damaged";
    Uint8 head[12];
    if (!in.Bytes(head, 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return "is not a WAV file, by its first bytes";
    bool haveFormat = false;
    samples->bytes = -1;
    Uint8 chunk[8];
    while ((!haveFormat || samples->bytes < 0) && in.Bytes(chunk, 8)) {
        long long size = Le32(chunk + 4);
        long long padded = size + (size & 1);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && !haveFormat) {
            // The common fields, then for an extensible header its size, valid bits, channel
            // mask and subformat GUID.
            Uint8 fields[40];
            if (size < 16 || !in.Bytes(fields, 16)) return Damaged;
            format->encoding = Le16(fields);
            format->channels = Le16(fields + 2);
            format->rate = Le32(fields + 4);
            format->blockAlign = Le16(fields + 12);
            format->bits = Le16(fields + 14);
            padded -= 16;
            if (format->encoding == ExtensibleTag) {
                if (size < 40 || !in.Bytes(fields + 16, 24) || Le16(fields + 16) < 22)
                    return Damaged;
                padded -= 24;
                format->encoding = std::memcmp(fields + 26, ExtensibleGuidTail, 14) == 0
                                       ? Le16(fields + 24)
                                       : -1;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && samples->bytes < 0) {
            // A header may claim more than the file holds; the mixer is given what there is.
            samples->sizeAt = in.Position() - 4;
            samples->bytes = std::min<Sint64>(size, fileBytes - in.Position());
        }
        if (!in.Skip(padded)) break;
    }
    if (!haveFormat || samples->bytes < 0) return Damaged;
    return nullptr;
}

// Why the samples are none a sound effect has, or nullptr when they are.
const char* WrongSamples(const WaveFormat& f, char* reason, size_t size) {
    if (f.encoding == PcmTag || f.encoding == FloatTag) {
        bool pcm = f.encoding == PcmTag;
        if (pcm ? !(f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32) : f.bits != 32) {
            std::snprintf(reason, size, "holds %lld-bit %s samples", f.bits,
                          pcm ? "PCM" : "float");
        } else if (f.channels < 1 || f.channels > 2) {
            std::snprintf(reason, size, "has %lld channels", f.channels);
        } else if (f.rate < MinEffectRate || f.rate > MaxEffectRate) {
            std::snprintf(reason, size, "is sampled at %lld Hz", f.rate);
        } else {
            return nullptr;
        }
        return reason;
    }
    const struct {
        long long tag;
        const char* name;
    } kinds[] = {
        {0x0002, "MS ADPCM"}, {0x0011, "IMA ADPCM"}, {0x0006, "a-law"},
        {0x0007, "u-law"},    {0x0050, "MPEG"},      {0x0055, "MP3"},
    };
    const char* name = nullptr;
    for (const auto& k : kinds)
        if (k.tag == f.encoding) name = k.name;
    if (name)
        std::snprintf(reason, size, "holds %s samples", name);
    else if (f.encoding < 0)
        std::snprintf(reason, size, "holds samples of a kind its header does not name");
    else
        std::snprintf(reason, size, "holds samples of WAV format 0x%04llx", f.encoding);
    return reason;
}

// How long `frames` at `rate` last, as "30.001", "30.5" or "31": seconds rounded up to the
// millisecond (an effect refused for its length never reads as lasting the longest allowed).
void FormatSeconds(long long frames, long long rate, char* text, size_t size) {
    long long ms = (frames * 1000 + rate - 1) / rate;
    int length = std::snprintf(text, size, "%lld.%03lld", ms / 1000, ms % 1000);
    while (length > 0 && text[length - 1] == '0') text[--length] = '\0';
    if (length > 0 && text[length - 1] == '.') text[--length] = '\0';
}

}  // namespace

bool ExamineEffect(SDL_RWops* source, Sint64 fileBytes, const char* path, const MixerFormat& mixer,
                   Sint64* keptBytes, EffectSamples* samples) {
    ForwardReader in(source, fileBytes);
    WaveFormat format;
    const char* damage = WalkWave(in, fileBytes, &format, samples);
    SDL_RWseek(source, 0, RW_SEEK_SET);
    if (damage) {
        SayOnceFormatted("kit: sound \"%s\" %s; not loaded", path, damage);
        return false;
    }
    char reason[96];
    if (const char* wrong = WrongSamples(format, reason, sizeof reason)) {
        SayOnceFormatted("kit: sound \"%s\" %s; a sound effect is PCM of 8, 16, 24 or 32 bits or "
                         "32-bit float, mono or stereo, at %lld to %lld Hz; not loaded",
                         path, wrong, MinEffectRate, MaxEffectRate);
        return false;
    }
    if (format.blockAlign * 8 != format.channels * format.bits) {
        SayOnceFormatted("kit: sound \"%s\" has a WAV header cut short or damaged (its block size "
                         "is not its samples'); not loaded",
                         path);
        return false;
    }
    long long frames = samples->bytes / format.blockAlign;
    if (frames > MaxEffectSeconds * format.rate) {
        char seconds[32];
        FormatSeconds(frames, format.rate, seconds, sizeof seconds);
        SayOnceFormatted("kit: sound \"%s\" lasts %s s, longer than any sound effect (at most "
                         "%d s); not loaded",
                         path, seconds, MaxEffectSeconds);
        return false;
    }
    // The samples as SDL's WAV reader gives them: 24-bit ones widened to 32 bits.
    SDL_AudioFormat read = format.encoding == FloatTag ? AUDIO_F32LSB
                           : format.bits == 8          ? AUDIO_U8
                           : format.bits == 16         ? AUDIO_S16LSB
                                                       : AUDIO_S32LSB;
    Sint64 length = frames * format.channels * (SDL_AUDIO_BITSIZE(read) / 8);
    // Samples in another format than the mixer's are converted in a buffer of len_mult times
    // their length, built by the same call as the mixer's; the mixer keeps that buffer whole.
    if (read == mixer.format && format.channels == mixer.channels && format.rate == mixer.rate) {
        *keptBytes = length;
        return true;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, read, Uint8(format.channels), int(format.rate), mixer.format,
                          Uint8(mixer.channels), mixer.rate) < 0) {
        SayOnceFormatted("kit: sound \"%s\" cannot be converted to the mixer's format: %s; not "
                         "loaded",
                         path, SDL_GetError());
        return false;
    }
    *keptBytes = length * cvt.len_mult;
    return true;
}

bool ReadEffectForMixer(SDL_RWops* source, Sint64 fileBytes, const EffectSamples& samples,
                        std::vector<Uint8>* wave) {
    if (samples.sizeAt < 0 || samples.sizeAt > fileBytes - 4 || samples.bytes < 0 ||
        samples.bytes > 0xFFFFFFFF) {
        SDL_SetError("its data chunk is not where it was found");
        return false;
    }
    wave->resize(size_t(fileBytes));
    if (!ReadAt(source, 0, wave->data(), wave->size())) {
        SDL_SetError("the file could not be read whole");
        return false;
    }
    Uint8* size = wave->data() + samples.sizeAt;
    for (int i = 0; i < 4; i++) size[i] = Uint8(Uint64(samples.bytes) >> (8 * i));
    return true;
}

}  // namespace kit
