// MP3 through libmp3lame: mono, 44.1 kHz, constant bit rate, no ID3 tag (and so no date).
#include <lame/lame.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "sound.h"

// Encodes the whole clip in one call and opens the file only after encoding has succeeded, so a
// failed encode writes no file.
bool WriteMp3(const std::string& path, const Samples& s) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    lame_global_flags* gf = lame_init();
    if (!gf) return false;
    lame_set_num_channels(gf, 1);
    lame_set_in_samplerate(gf, SampleRate);
    lame_set_out_samplerate(gf, SampleRate);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, 96);
    lame_set_quality(gf, 7);
    lame_set_write_id3tag_automatic(gf, 0);
    lame_set_bWriteVbrTag(gf, 0);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        std::fprintf(stderr, "standin-assets: libmp3lame refused the settings\n");
        return false;
    }
    std::vector<short> pcm(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        pcm[i] = (short)std::lround(std::fmax(-1.0, std::fmin(1.0, s[i])) * 32767);
    // One buffer holds the encoded clip and the flushed tail, which is written right after the
    // first n bytes.
    std::vector<unsigned char> out(pcm.size() * 5 / 4 + 7200 + 16384);
    // Mono, so the same samples serve as both channels.
    int n = lame_encode_buffer(gf, pcm.data(), pcm.data(), (int)pcm.size(), out.data(), (int)out.size());
    int tail = n >= 0 ? lame_encode_flush(gf, out.data() + n, (int)out.size() - n) : -1;
    lame_close(gf);
    if (n < 0 || tail < 0) {
        std::fprintf(stderr, "standin-assets: libmp3lame failed on %s\n", path.c_str());
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "standin-assets: cannot write %s\n", path.c_str());
        return false;
    }
    size_t total = (size_t)(n + tail);
    bool ok = std::fwrite(out.data(), 1, total, f) == total;
    // fclose is checked as well, because buffered bytes may fail to reach the disk only at that
    // point.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}
