// The asset set's memory budget: everything the kit keeps of the pictures, sounds and movies a
// player brings counts against one budget of 256 MB, taken from what each file's header
// declares before it is decoded; a file that would take the set past it is refused by name,
// once, and the game goes on without it.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bad_file_bytes.h"
#include "bad_sound_files.h"
#include "kit_fixture.h"
#include "movies.h"

namespace kittest {
namespace {

long long FileBytes(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

// What a PNG written by WritePng keeps of its file: all of it up to the end of its image data,
// which is all but its end chunk (12 bytes).
long long PngBytesKept(const std::string& path) { return FileBytes(path) - 12; }

// The resident memory of this program now, in bytes.
long long ResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long long kb = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> kb) return kb * 1024;
        status.ignore(1 << 10, '\n');
    }
    return -1;
}

class BudgetTest : public KitTest {
protected:
    void TearDown() override {
        for (int handle : loaded) DeleteImage(handle, 0);
        SetAssetBudget(-1);
    }
    int Keep(int handle) {
        if (handle > 0) loaded.push_back(handle);
        return handle;
    }
    std::vector<int> loaded;
};

// Every picture of a set replaced by one large picture (a few kilobytes of PNG, all clear),
// each within the caps of a picture: as many load as the budget holds, counted from their
// headers (the pixels of the texture each will make, and the file bytes it keeps until then);
// the next is refused before it is decoded, naming the file; a picture deleted gives its part
// back. (The budget is set to room for two and a half of them, so that the test decodes
// little; the game's own is 256 MB.)
TEST_F(BudgetTest, PicturesEachWithinTheCapsAreRefusedOnceTheSetWouldPassTheBudget) {
    std::string first = ScratchPath("large0.png");
    WritePng(first, 1024, 1024, std::vector<unsigned>(1024u * 1024u, 0u));
    long long each = 1024LL * 1024 * 4 + PngBytesKept(first);
    SetAssetBudget(AssetBytesHeld() + each * 5 / 2);
    std::vector<std::string> set = {first};
    for (int i = 1; i < 8; i++) {
        set.push_back(ScratchPath("large" + std::to_string(i) + ".png"));
        ASSERT_EQ(link(first.c_str(), set.back().c_str()), 0);
    }
    for (int i = 0; i < 2; i++) ASSERT_GT(Keep(LoadImageFile(set[i].c_str(), 0)), 0) << set[i];
    for (int i = 2; i < 8; i++)
        ExpectRefused(set[i], "memory budget", [&] { return Keep(LoadImageFile(set[i].c_str(), 0)); },
                      PicturesDecoded);
    // The largest picture of all, refused the same way before its 64 MB are decoded: its
    // header claims 4096 x 4096.
    std::string huge = ScratchPath("huge.png");
    WritePng(huge, 1, 1, {0u});
    {
        std::fstream file(huge, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(16);
        file.write("\0\0\x10\0\0\0\x10\0", 8);
    }
    SetAssetBudget(AssetBytesHeld() + 4096LL * 4096 * 4);
    ExpectRefused(huge, "memory budget", [&] { return Keep(LoadImageFile(huge.c_str(), 0)); },
                  PicturesDecoded);

    SetAssetBudget(AssetBytesHeld() + each * 1 / 2);
    ASSERT_EQ(DeleteImage(loaded.front(), 0), 0);
    loaded.erase(loaded.begin());
    EXPECT_GT(Keep(LoadImageFile(set[3].c_str(), 0)), 0);
}

// The game's own budget is 256 MB: with it in force, pictures of 2048 x 2048 (16 MB of texture
// each, and their file's few kilobytes kept until first drawn, from their headers) load while
// the set stays within 256 MB, and the one that would take it past is refused, naming the
// budget; those before it stay loaded.
TEST_F(BudgetTest, TheGamesOwnBudgetIs256MB) {
    SetAssetBudget(-1);
    constexpr long long Budget = 256LL << 20;
    constexpr int Edge = 2048;
    std::string first = ScratchPath("own0.png");
    WritePng(first, Edge, Edge, std::vector<unsigned>(size_t(Edge) * Edge, 0xFF406080u));
    long long each = 4LL * Edge * Edge + PngBytesKept(first);
    long long heldBefore = AssetBytesHeld();
    long long fit = (Budget - heldBefore) / each;
    ASSERT_GE(fit, 1);
    ASSERT_LT(fit, 30);
    std::vector<std::string> set = {first};
    for (long long i = 1; i <= fit; i++) {
        set.push_back(ScratchPath("own" + std::to_string(i) + ".png"));
        ASSERT_EQ(link(first.c_str(), set.back().c_str()), 0);
    }
    for (long long i = 0; i < fit; i++)
        ASSERT_GT(Keep(LoadImageFile(set[size_t(i)].c_str(), 0)), 0) << set[size_t(i)];
    EXPECT_EQ(AssetBytesHeld(), heldBefore + fit * each);
    ExpectRefused(set.back(), "memory budget of 256 MB",
                  [&] { return Keep(LoadImageFile(set.back().c_str(), 0)); }, PicturesDecoded);
    EXPECT_EQ(AssetBytesHeld(), heldBefore + fit * each);
    EXPECT_EQ(loaded.size(), size_t(fit));
}

// A picture with a sheet of its own (larger than an atlas page takes) holds its pixels and its
// file's bytes from its load; once it is first drawn, its texture is made and the bytes, and
// their part of the budget, go.
TEST_F(BudgetTest, ALargePictureGivesItsFileBytesBackOnceFirstDrawn) {
    std::vector<unsigned> pattern(256 * 256);
    for (size_t i = 0; i < pattern.size(); i++) pattern[i] = 0xFF000000u | unsigned(i * 2654435761u);
    std::string path = ScratchPath("drawn.png");
    WritePng(path, 256, 256, pattern);
    long long heldBefore = AssetBytesHeld();
    int picture = Keep(LoadImageFile(path.c_str(), 0));
    ASSERT_GT(picture, 0);
    EXPECT_EQ(AssetBytesHeld() - heldBefore, 256LL * 256 * 4 + PngBytesKept(path));
    DrawImage(0, 0, picture, 1);
    EXPECT_EQ(Pixel(1, 0), pattern[1]);
    EXPECT_EQ(AssetBytesHeld() - heldBefore, 256LL * 256 * 4);
}

// A true picture padded out to 95 MB (as eight of the pictures loaded at the start were) keeps
// only its own bytes, up to the end of its image data: eight of them load, and hold their
// pixels and those bytes, not the padding.
TEST_F(BudgetTest, APaddedPictureKeepsOnlyThePicturesOwnBytes) {
    std::vector<unsigned> pattern(256 * 256);
    for (size_t i = 0; i < pattern.size(); i++) pattern[i] = 0xFF000000u | unsigned(i * 2654435761u);
    long long heldBefore = AssetBytesHeld(), residentBefore = ResidentBytes();
    long long own = 0;
    for (int i = 0; i < 8; i++) {
        std::string path = ScratchPath("padded" + std::to_string(i) + ".png");
        WritePng(path, 256, 256, pattern);
        own = PngBytesKept(path);
        ASSERT_EQ(truncate(path.c_str(), 95LL << 20), 0);  // sparse: no disk taken
        ASSERT_GT(Keep(LoadImageFile(path.c_str(), 0)), 0) << path;
    }
    EXPECT_EQ(AssetBytesHeld() - heldBefore, 8 * (256LL * 256 * 4 + own));
    EXPECT_LT(ResidentBytes() - residentBefore, 64LL << 20);
    // And each still draws.
    DrawImage(0, 0, loaded.front(), 0);
    EXPECT_EQ(Pixel(1, 0), pattern[1]);
}

// What FFmpeg keeps as it opens a Windows Media movie, as the kit counts it: what it makes
// of the file's header (the header's bytes), its index (24 bytes an entry: as many six-byte
// entries as the file holds from the first index's entries to its end, for FFmpeg reads on
// to the end), the megabyte it reads ahead to learn the picture stream, and its buffer of 32
// KB. A movie as the movie writer writes it: a header, the data, one index.
long long MovieOpeningBytes(const std::string& path) {
    std::string bytes;
    if (!badfiles::ReadFileBytes(path, &bytes)) return -1;
    auto le64 = [&](size_t at) { return (long long)badfiles::ReadLe(bytes, at, 8); };
    long long header = le64(16), index = header + le64(size_t(header) + 16);
    long long entries = (FileBytes(path) - index - 56) / 6;
    return header + entries * 24 + (1 << 20) + 32768;
}

// Past the budget, a sound effect's samples (as the mixer keeps them) and a movie's frames are
// refused as a picture is.
TEST_F(BudgetTest, SoundsAndMoviesCountAgainstTheSameBudget) {
    std::string wav = ScratchPath("second.wav");
    WriteWav(wav, 1.0);  // 176,400 bytes of samples at the mixer's 44100 Hz stereo
    SetAssetBudget(AssetBytesHeld() + 100000);
    ExpectRefused(wav, "memory budget", [&] { return LoadSoundFile(wav.c_str(), 1, 0); });
    SetAssetBudget(AssetBytesHeld() + 200000);
    int sound = LoadSoundFile(wav.c_str(), 1, 0);
    EXPECT_GT(sound, 0);
    DeleteSound(sound);

    // A second of 16-bit mono at 22050 Hz: 44,100 bytes of samples, which the mixer converts in
    // a buffer it keeps whole, 16 times their size (2 to float, 2 to stereo, 2 up to 44100 Hz
    // and 2 for the resampler's scratch space).
    std::string mono = ScratchPath("half-rate.wav");
    ASSERT_TRUE(badsound::WriteWave(mono, {badsound::WavePcm, 0, 1, 22050, 16, 1.0}));
    SetAssetBudget(AssetBytesHeld() + 44100 * 16 - 1);
    ExpectRefused(mono, "memory budget", [&] { return LoadSoundFile(mono.c_str(), 1, 0); });
    SetAssetBudget(AssetBytesHeld() + 44100 * 16);
    sound = LoadSoundFile(mono.c_str(), 1, 0);
    EXPECT_GT(sound, 0);
    DeleteSound(sound);

    // A movie holds what FFmpeg keeps as it opens it, taken before FFmpeg reads the file
    // (so a movie refused for it is refused before anything is decoded), and its 64 x 48
    // frames: 32 bytes a pixel as the kit and the decoder keep them.
    std::string movie = ScratchPath("budget.wmv");
    ASSERT_TRUE(WriteMovie(movie, 64, 48, 10, 5, 64, 48, [](int, uint8_t* rgb, int w, int h) {
        std::fill(rgb, rgb + size_t(w) * h * 3, 128);
    }));
    long long opening = MovieOpeningBytes(movie), frames = 64 * 48 * 32;
    SetAssetBudget(AssetBytesHeld() + opening - 1);
    ExpectRefused(movie, "read ahead", [&] { return Keep(LoadImageFile(movie.c_str(), 0)); },
                  DecodedMovieFrames);
    SetAssetBudget(AssetBytesHeld() + opening + frames - 1);
    ExpectRefused(movie, "memory budget", [&] { return Keep(LoadImageFile(movie.c_str(), 0)); });
    SetAssetBudget(AssetBytesHeld() + opening + frames);
    long long before = AssetBytesHeld();
    EXPECT_GT(Keep(LoadImageFile(movie.c_str(), 0)), 0);
    EXPECT_EQ(AssetBytesHeld() - before, opening + frames);
}

}  // namespace
}  // namespace kittest
