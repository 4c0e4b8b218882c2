// Sound with the dummy audio driver: effects and streamed music stop, resume from where they
// stopped, rewind, loop and end; volumes; bad handles; sound files of every kind a player may
// bring, and what the kit lets the mixer see of them.
#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <limits>

#include "bad_sound_files.h"
#include "kit_fixture.h"

namespace kittest {
namespace {

// Every request made of SDL's allocator while one lives, passed on to SDL's own functions, the
// largest remembered; SDL's own functions are put back when it goes.
class LargestSdlRequest {
public:
    LargestSdlRequest() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        largest_ = 0;
        SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, free_);
    }
    ~LargestSdlRequest() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    size_t Bytes() const { return largest_; }

private:
    static void Note(size_t bytes) {
        size_t seen = largest_;
        while (bytes > seen && !largest_.compare_exchange_weak(seen, bytes)) {
        }
    }
    static void* Malloc(size_t bytes) {
        Note(bytes);
        return malloc_(bytes);
    }
    static void* Calloc(size_t count, size_t bytes) {
        Note(count * bytes);
        return calloc_(count, bytes);
    }
    static void* Realloc(void* block, size_t bytes) {
        Note(bytes);
        return realloc_(block, bytes);
    }
    static inline SDL_malloc_func malloc_ = nullptr;
    static inline SDL_calloc_func calloc_ = nullptr;
    static inline SDL_realloc_func realloc_ = nullptr;
    static inline SDL_free_func free_ = nullptr;
    static inline std::atomic<size_t> largest_{0};
};

class SoundTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        WriteWav(ScratchPath("long.wav"), 4.0);
        WriteWav(ScratchPath("short.wav"), 0.15);
        ASSERT_TRUE(badsound::WriteFileBytes(ScratchPath("long.mp3"), badsound::Mp3Frames(4.0)));
        ASSERT_TRUE(badsound::WriteFileBytes(ScratchPath("short.mp3"), badsound::Mp3Frames(0.15)));
    }
    // Waits (up to two seconds of real time) until the condition holds.
    static bool WaitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); i++) SDL_Delay(10);
        return done();
    }
    int Load(const char* name, bool streamed) {
        if (streamed) SetSoundLoadMode(2);
        int handle = LoadSoundFile(ScratchPath(name).c_str(), 3, -1);
        EXPECT_GT(handle, 0);
        return handle;
    }
    // Plays, stops part-way, resumes and rewinds; the same for effects and music.
    void StopResumeAndRewind(int sound) {
        ASSERT_EQ(0, PlaySoundHandle(sound, 3, 1));
        EXPECT_EQ(1, IsSoundPlaying(sound));
        ASSERT_TRUE(WaitFor([&] { return SoundPositionSeconds(sound) >= 0.3; }));
        ASSERT_EQ(0, StopSoundHandle(sound));
        EXPECT_EQ(0, IsSoundPlaying(sound));
        double stopped = SoundPositionSeconds(sound);
        EXPECT_GE(stopped, 0.3);
        EXPECT_LT(stopped, 2.0);
        SDL_Delay(150);
        EXPECT_DOUBLE_EQ(SoundPositionSeconds(sound), stopped);  // stopped means stopped

        ASSERT_EQ(0, PlaySoundHandle(sound, 3, 0));  // from where it stopped
        EXPECT_EQ(1, IsSoundPlaying(sound));
        EXPECT_GE(SoundPositionSeconds(sound), stopped - 0.05);
        ASSERT_TRUE(WaitFor([&] { return SoundPositionSeconds(sound) >= stopped + 0.1; }));

        ASSERT_EQ(0, PlaySoundHandle(sound, 3, 1));  // from the start
        EXPECT_LT(SoundPositionSeconds(sound), 0.1);
        EXPECT_EQ(1, IsSoundPlaying(sound));
        StopSoundHandle(sound);
    }
};

TEST_F(SoundTest, AnEffectResumesFromWhereItStoppedAndRewindsFromTheStart) {
    StopResumeAndRewind(Load("long.wav", false));
}

TEST_F(SoundTest, MusicResumesFromWhereItStoppedAndRewindsFromTheStart) {
    StopResumeAndRewind(Load("long.mp3", true));
}

TEST_F(SoundTest, MusicKeepsItsPlaceWhileAnotherTrackPlays) {
    int first = Load("long.mp3", true), second = Load("long.mp3", true);
    PlaySoundHandle(first, 3, 1);
    ASSERT_TRUE(WaitFor([&] { return SoundPositionSeconds(first) >= 1.1; }));
    StopSoundHandle(first);
    double stopped = SoundPositionSeconds(first);
    PlaySoundHandle(second, 3, 1);
    EXPECT_EQ(0, IsSoundPlaying(first));
    EXPECT_EQ(1, IsSoundPlaying(second));
    PlaySoundHandle(first, 3, 0);
    EXPECT_EQ(0, IsSoundPlaying(second));
    EXPECT_EQ(1, IsSoundPlaying(first));
    // MP3 music is seeked to the sample: the first track is back at its stop position.
    EXPECT_GE(SoundPositionSeconds(first), stopped - 0.05);
    EXPECT_LE(SoundPositionSeconds(first), stopped + 0.05);
    StopSoundHandle(first);
}

TEST_F(SoundTest, PlayingOnceEndsAndLoopingGoesOn) {
    int once = Load("short.wav", false), looped = Load("short.wav", false);
    int music = Load("short.mp3", true);
    PlaySoundHandle(once, 1, 1);
    PlaySoundHandle(looped, 3, 1);
    PlaySoundHandle(music, 1, 1);
    EXPECT_TRUE(WaitFor([&] { return IsSoundPlaying(once) == 0 && IsSoundPlaying(music) == 0; }));
    EXPECT_EQ(1, IsSoundPlaying(looped));
    // An ended sound played "from where it stopped" starts again.
    PlaySoundHandle(once, 1, 0);
    EXPECT_EQ(1, IsSoundPlaying(once));
    EXPECT_LT(SoundPositionSeconds(once), 0.1);
    StopSoundHandle(looped);
    EXPECT_EQ(0, IsSoundPlaying(looped));
}

TEST_F(SoundTest, ALoopResumedPartWayGoesBackToLoopingTheWholeSound) {
    int sound = Load("short.wav", false);
    PlaySoundHandle(sound, 3, 1);
    ASSERT_TRUE(WaitFor([&] { return SoundPositionSeconds(sound) >= 0.05; }));
    StopSoundHandle(sound);
    PlaySoundHandle(sound, 3, 0);
    // Well past the rest of the sound, it still plays.
    SDL_Delay(400);
    ProcessWindowMessages();
    SDL_Delay(100);
    ProcessWindowMessages();
    EXPECT_EQ(1, IsSoundPlaying(sound));
    StopSoundHandle(sound);
}

TEST_F(SoundTest, VolumeIsClampedTo0Through255) {
    int sound = Load("short.wav", false);
    EXPECT_EQ(0, SetSoundVolume(300, sound));
    EXPECT_EQ(SoundVolume(sound), 255);
    EXPECT_EQ(0, SetSoundVolume(-4, sound));
    EXPECT_EQ(SoundVolume(sound), 0);
    EXPECT_EQ(0, SetSoundVolume(128, sound));
    EXPECT_EQ(SoundVolume(sound), 128);
}

TEST_F(SoundTest, TheStreamingModeHoldsForTheNextLoadOnly) {
    int music = Load("short.mp3", true);
    int effect = LoadSoundFile(ScratchPath("short.wav").c_str(), 3, -1);
    EXPECT_EQ(IsSoundStreamed(music), 1);
    EXPECT_EQ(IsSoundStreamed(effect), 0);
}

TEST_F(SoundTest, BadHandlesAndMissingFilesDoNothing) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(-1, LoadSoundFile(ScratchPath("none.wav").c_str(), 3, -1));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("none.wav"), std::string::npos);
    int sound = Load("short.wav", false);
    ASSERT_EQ(0, DeleteSound(sound));
    for (int handle : {0, -1, sound, 99999}) {
        SCOPED_TRACE(handle);
        EXPECT_EQ(-1, PlaySoundHandle(handle, 1, 1));
        EXPECT_EQ(-1, StopSoundHandle(handle));
        EXPECT_EQ(-1, IsSoundPlaying(handle));
        EXPECT_EQ(-1, SetSoundVolume(100, handle));
        EXPECT_EQ(-1, DeleteSound(handle));
    }
    // A deleted playing track stops with it.
    int music = Load("long.mp3", true);
    PlaySoundHandle(music, 3, 1);
    EXPECT_EQ(0, DeleteSound(music));
    int next = Load("long.mp3", true);
    EXPECT_GT(next, music);
}

// A pipe, a folder or a device in a sound's or a track's place is refused before it is
// opened for reading, in one line naming it; the load never waits on a pipe, and the game
// plays on without that sound.
TEST_F(SoundTest, ASoundOrTrackThatIsNoPlainFileIsRefusedWithoutWaiting) {
    // Named as the game's own sounds are: the word a row expects can come only from the
    // reason the kit gives.
    std::string pipe = ScratchPath("ok.wav"), track = ScratchPath("bgm00.mp3");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    ASSERT_EQ(mkfifo(track.c_str(), 0644), 0);
    std::string folder = ScratchPath("select.wav");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const struct {
        std::string path;
        bool streamed;
        const char* says;
    } cases[] = {
        {pipe, false, "pipe"},
        {track, true, "pipe"},
        {folder, false, "folder"},
        {"/dev/zero", true, "device"},
    };
    for (const auto& c : cases) {
        ExpectRefused(c.path, c.says, [&] {
            if (c.streamed) SetSoundLoadMode(2);
            return LoadSoundFile(c.path.c_str(), 3, -1);
        });
    }
    // The next load is an effect again, and plays.
    int sound = LoadSoundFile(ScratchPath("short.wav").c_str(), 3, -1);
    EXPECT_EQ(IsSoundStreamed(sound), 0);
    EXPECT_EQ(0, PlaySoundHandle(sound, 1, 1));
}

// A sound effect lasts seconds and is held whole, so what its file would cost is known before
// it is read, and refused there in one line naming it: a file far larger than any effect (a
// 44-byte header claiming 2 GiB of samples, the file then extended to 2 GiB), a WAV lasting
// longer than any effect (its length told in seconds rounded up to the millisecond, so that
// one only just too long never reads as 30 s), a file that is no WAV (only a WAV header tells
// the length), a WAV header cut short. Music is streamed, but a track file far larger than any
// track is refused too.
TEST_F(SoundTest, AFileThatCouldBeNoSoundEffectIsRefusedBeforeItIsRead) {
    std::string claims = ScratchPath("claims-two-gigabytes.wav");
    {
        // 16-bit stereo at 44100 Hz; the RIFF and data sizes claim 2 GiB of samples.
        std::string header("RIFF\x24\0\0\x80WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xAC\0\0"
                           "\x10\xB1\x02\0\x04\0\x10\0data\0\0\0\x80", 44);
        WriteBytes(claims, header);
        ASSERT_EQ(truncate(claims.c_str(), 2LL << 30), 0);  // sparse: no disk taken
    }
    std::string minute = ScratchPath("thirty-one-seconds.wav");
    WriteWav(minute, 31.0);
    // 8-bit mono at 8000 Hz: a byte is an eighth of a millisecond.
    std::string eighth = ScratchPath("an-eighth-of-a-millisecond-too-long.wav");
    ASSERT_TRUE(badsound::WriteWave(eighth, {badsound::WavePcm, 0, 1, 8000, 8, 0, 30 * 8000 + 1}));
    std::string half = ScratchPath("half-a-second-too-long.wav");
    ASSERT_TRUE(badsound::WriteWave(half, {badsound::WavePcm, 0, 1, 8000, 8, 30.5}));
    std::string vorbis = ScratchPath("vorbis-inside.wav");
    WriteBytes(vorbis, "OggS" + std::string(60, '\0'));
    std::string cut = ScratchPath("header-cut.wav");
    WriteBytes(cut, std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
    std::string hours = ScratchPath("hours.mp3");
    WriteBytes(hours, "ID3");
    ASSERT_EQ(truncate(hours.c_str(), 129LL << 20), 0);
    const struct {
        std::string path;
        bool streamed;
        const char* says;
    } cases[] = {
        {claims, false, "2147483648 bytes"},
        {minute, false, "lasts 31 s"},
        {eighth, false, "lasts 30.001 s"},
        {half, false, "lasts 30.5 s"},
        {vorbis, false, "is not a WAV file"},
        {cut, false, "cut short"},
        {hours, true, "135266304 bytes"},
    };
    for (const auto& c : cases)
        ExpectRefused(c.path, c.says, [&] {
            if (c.streamed) SetSoundLoadMode(2);
            return LoadSoundFile(c.path.c_str(), 3, -1);
        });
    // Thirty seconds is still an effect.
    WriteWav(minute, 30.0);
    int sound = LoadSoundFile(minute.c_str(), 3, -1);
    EXPECT_GT(sound, 0);
    DeleteSound(sound);
}

// A WAV of another kind than a sound effect's is refused by its header, before the mixer reads
// it, in one line naming the file and what it holds: samples coded otherwise than plain PCM or
// float (each of these, loaded by the mixer, once held hundreds of megabytes to gigabytes as
// a set's effects: ADPCM and u-law at rates of millions of hertz), a rate above any effect's
// (30 s at 192 kHz: 11.5 MB of file, 92 MB held), more channels than stereo, sample sizes no
// WAV reader takes. The hostile hand's files are the ones the hostile sets script's sets hold
// (badsound::HostileWaves).
TEST_F(SoundTest, AWavOfAnotherKindThanASoundEffectsIsRefusedByWhatItHolds) {
    using badsound::HostileWaves;
    using badsound::WaveShape;
    const struct {
        const char* name;
        WaveShape shape;
        const char* says;
    } cases[] = {
        {"noise.wav", HostileWaves[badsound::Noise192kHz].shape, "sampled at 192000 Hz"},
        {"ok.wav", HostileWaves[badsound::ImaAdpcm3MHz].shape, "IMA ADPCM"},
        {"select.wav", HostileWaves[badsound::MsAdpcm3MHz].shape, "MS ADPCM"},
        {"cancel.wav", HostileWaves[badsound::MuLaw1200kHz].shape, "u-law"},
        {"alaw.wav", {badsound::WaveALaw, 0, 1, 8000, 8, 1.0}, "a-law"},
        {"extensible.wav", {badsound::WaveExtensible, badsound::WaveImaAdpcm, 2, 44100, 4, 1.0},
         "IMA ADPCM"},
        {"low.wav", {badsound::WavePcm, 0, 1, 4000, 16, 1.0}, "sampled at 4000 Hz"},
        {"surround.wav", {badsound::WavePcm, 0, 6, 44100, 16, 1.0}, "has 6 channels"},
        {"twelve.wav", {badsound::WavePcm, 0, 1, 44100, 12, 1.0}, "12-bit PCM"},
        {"double.wav", {badsound::WaveFloat, 0, 1, 44100, 64, 1.0}, "64-bit float"},
    };
    for (const auto& c : cases) {
        std::string path = ScratchPath(c.name);
        std::remove(path.c_str());  // an earlier test may have left a pipe there
        ASSERT_TRUE(badsound::WriteWave(path, c.shape)) << path;
        long long held = AssetBytesHeld();
        ExpectRefused(path, c.says, [&] { return LoadSoundFile(path.c_str(), 3, -1); });
        EXPECT_EQ(AssetBytesHeld(), held) << path;
        std::remove(path.c_str());
    }
}

// An effect holds in the asset set's budget exactly what the mixer keeps of it, from when it
// loads until it is deleted. The mixer converts samples of another format than its own (16-bit
// stereo at 44100 Hz) into a buffer it keeps whole: the samples as the WAV reader gives them
// (24-bit ones widened to 32 bits) times SDL's len_mult, which is the product of 32 / sample
// bits going to float (none for float), 2 going from mono to stereo, and for another rate
// ceil(44100 / rate) going up and 2 for the resampler's scratch space. Samples already in the
// mixer's format are kept as read.
TEST_F(SoundTest, AnEffectHoldsInTheBudgetExactlyWhatTheMixerKeeps) {
    using badsound::WaveShape;
    const struct {
        const char* name;
        WaveShape shape;
        long long sampleBytes;  // a sample as the reader gives it
        long long lenMult;
    } cases[] = {
        {"mixers.wav", {badsound::WavePcm, 0, 2, 44100, 16, 0.5}, 2, 1},
        {"mono.wav", {badsound::WavePcm, 0, 1, 44100, 16, 0.5}, 2, 2 * 2},
        {"eight.wav", {badsound::WavePcm, 0, 1, 22050, 8, 0.5}, 1, 4 * 2 * 2 * 2},
        {"deep.wav", {badsound::WavePcm, 0, 2, 48000, 24, 0.5}, 4, 1 * 2},
        {"wide.wav", {badsound::WavePcm, 0, 2, 96000, 32, 0.5}, 4, 1 * 2},
        {"float.wav", {badsound::WaveFloat, 0, 1, 11025, 32, 0.5}, 4, 2 * 4 * 2},
        {"float-stereo.wav", {badsound::WaveFloat, 0, 2, 44100, 32, 0.5}, 4, 1},
        {"extensible.wav", {badsound::WaveExtensible, badsound::WavePcm, 2, 32000, 16, 0.5}, 2,
         2 * 2 * 2},
        // A data chunk claiming twice what the file holds: what it holds is what is kept.
        {"cut.wav", {badsound::WavePcm, 0, 1, 44100, 16, 0.5, -1, 88200}, 2, 2 * 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = ScratchPath(c.name);
        ASSERT_TRUE(badsound::WriteWave(path, c.shape));
        long long frames = badsound::WaveDataBytes(c.shape) / badsound::WaveBlockBytes(c.shape);
        long long kept = frames * c.shape.channels * c.sampleBytes * c.lenMult;
        long long held = AssetBytesHeld();
        ::testing::internal::CaptureStderr();
        int sound = LoadSoundFile(path.c_str(), 3, -1);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        ASSERT_GT(sound, 0);
        EXPECT_EQ(AssetBytesHeld() - held, kept);
        EXPECT_EQ(0, PlaySoundHandle(sound, 1, 1));
        EXPECT_EQ(1, IsSoundPlaying(sound));
        ASSERT_EQ(0, DeleteSound(sound));
        EXPECT_EQ(AssetBytesHeld(), held);
    }
}

// A WAV's chunks may claim more than its file holds. SDL's WAV reader allocates what the data
// chunk claims before it reads it (a 44-byte effect claiming 4 GiB took 4 GiB, and was lost to
// "Out of memory" where memory is not overcommitted), so the mixer is given the file with that
// claim cut to what it holds: nothing asked of SDL's allocator while such an effect loads is
// larger than its file, but for a few kilobytes of the reader's own (at most 1046 bytes of the
// format chunk, whatever that claims), and the effect loads as what it holds. A format chunk
// claiming more than the file holds leaves no data after it, and is refused.
TEST_F(SoundTest, NoMoreThanAWavsFileIsAllocatedForWhatItsChunksClaim) {
    using badsound::WaveShape;
    constexpr long long Claim = 0xFFFFFFF0;
    constexpr size_t ReadersOwn = 4096;
    const struct {
        const char* name;
        WaveShape shape;
        bool loads;
    } cases[] = {
        {"empty-claims-4-gib.wav", {badsound::WavePcm, 0, 2, 44100, 16, 0, 0, Claim}, true},
        {"half-second-claims-4-gib.wav", {badsound::WavePcm, 0, 2, 44100, 16, 0.5, -1, Claim},
         true},
        {"odd-claims-4-gib.wav", {badsound::WavePcm, 0, 2, 44100, 16, 0, 4001, Claim}, true},
        {"format-claims-4-gib.wav",
         {badsound::WavePcm, 0, 2, 44100, 16, 0.5, -1, -1, false, Claim}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = ScratchPath(c.name);
        ASSERT_TRUE(badsound::WriteWave(path, c.shape));
        struct stat file;
        ASSERT_EQ(stat(path.c_str(), &file), 0);
        long long held = AssetBytesHeld();
        size_t largest = 0;
        int sound = 0;
        {
            LargestSdlRequest requests;
            if (c.loads) {
                ::testing::internal::CaptureStderr();
                sound = LoadSoundFile(path.c_str(), 3, -1);
                EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
            } else {
                ExpectRefused(path, "cut short",
                              [&] { return LoadSoundFile(path.c_str(), 3, -1); });
            }
            largest = requests.Bytes();
        }
        EXPECT_LE(largest, size_t(file.st_size) + ReadersOwn);
        if (!c.loads) continue;
        ASSERT_GT(sound, 0);
        // What it holds is what is kept, in whole frames: samples in the mixer's own format are
        // kept as read.
        EXPECT_EQ(AssetBytesHeld() - held, badsound::WaveDataBytes(c.shape) / 4 * 4);
        ASSERT_EQ(0, DeleteSound(sound));
    }
}

// The title music as a hostile hand made it: bgm00.mp3 with an ID3v2.4 tag whose title frame
// declares 64 KB of UTF-16 text in a tag a few bytes long. The mixer's own tag reader took the
// declared size and ended the game at its start, every time; the kit steps over the tag by its
// header's size and gives the mixer the audio after it, which loads without a word. (Loaded in
// a process of its own, the test program started again for this test alone, as gtest's
// thread-safe death tests run: should the mixer read the tag again, it ends that process, not
// the tests; and a child forked from this program, whose audio and driver threads it would not
// have, could wait for ever on a lock one of them held.)
TEST_F(SoundTest, TheTitleMusicWithATitleFrameDeclaringMoreThanItsTagLoads) {
    std::string path = ScratchPath("bgm00.mp3");
    std::remove(path.c_str());  // an earlier test may have left a pipe there
    ASSERT_TRUE(badsound::WriteFileBytes(path, badsound::Mp3WithOversizedTitle(65536)));
    // The style is this death test's alone: the one before is put back after it (as gtest puts
    // every flag back when a test ends).
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SetSoundLoadMode(2);
            int music = LoadSoundFile(path.c_str(), 3, -1);
            const char* title = MusicTagTitle(music);
            std::fflush(nullptr);
            _exit(music > 0 && title && *title == '\0' ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "^$");
    GTEST_FLAG_SET(death_test_style, style);
}

// A track's tags, at its start (ID3v2, up to four, with a footer or zero bytes after) or at
// its end (ID3v1, APE, Lyrics3, up to eight), never reach the mixer: the kit gives it only the
// MPEG audio between, so the mixer reads no title of its own (the game's music banner names a
// track from the game's own table), and the track plays.
TEST_F(SoundTest, TheMixerIsGivenOnlyATracksAudioNeverItsTags) {
    using namespace badsound;
    const std::string audio = Mp3Frames(1.0);
    const std::string title3 = Id3v2Tag(3, Id3v2TextFrame("TIT2", "Tagged", 3));
    const std::string title4 = Id3v2Tag(4, Id3v2TextFrame("TIT2", "Tagged", 4), true);
    const std::string lyrics1 = "LYRICSBEGIN" + std::string("la la la") + "LYRICSEND";
    // As many tags as a track may have, one after another: four at its start, eight at its end.
    std::string fourTitles, eightLyrics;
    for (int i = 0; i < 4; i++) fourTitles += title3;
    for (int i = 0; i < 8; i++) eightLyrics += Lyrics3v2Tag("la la la");
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"bgm01.mp3", title3 + audio},
        {"bgm11.mp3", title4 + std::string(64, '\0') + audio},
        {"bgm21.mp3", title4 + title3 + audio + Id3v1Tag("Tagged")},
        {"bgm31.mp3", audio + Id3v1Tag("Tagged")},
        {"bgm41.mp3", audio + ApeTag("Tagged") + Id3v1Tag("Tagged")},
        {"bgm51.mp3", audio + Lyrics3v2Tag("la la la") + Id3v1Tag("Tagged")},
        {"bgm61.mp3", audio + lyrics1 + ApeTag("Tagged")},
        {"bgm71.mp3", fourTitles + audio + eightLyrics},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = ScratchPath(c.name);
        ASSERT_TRUE(WriteFileBytes(path, c.bytes));
        ::testing::internal::CaptureStderr();
        SetSoundLoadMode(2);
        int music = LoadSoundFile(path.c_str(), 3, -1);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        ASSERT_GT(music, 0);
        ASSERT_NE(MusicTagTitle(music), nullptr);
        EXPECT_STREQ(MusicTagTitle(music), "");
        EXPECT_EQ(0, PlaySoundHandle(music, 1, 1));
        EXPECT_TRUE(WaitFor([&] { return SoundPositionSeconds(music) >= 0.1; }));
        DeleteSound(music);
    }
}

// Music is MP3 audio by its bytes, whatever its name says, with sound tags, no more of them
// than a track is given (millions stacked would hold the loading for minutes), its first frame
// straight after its tags: anything else is refused in one line naming the file and why, and
// the game plays on without that track.
TEST_F(SoundTest, AMusicFileThatIsNoMp3AudioOrHasDamagedTagsIsRefusedByName) {
    using namespace badsound;
    const std::string audio = Mp3Frames(1.0);
    const std::string title = Id3v2Tag(4, Id3v2TextFrame("TIT2", "Tagged", 4));
    std::string wav;
    {
        std::string path = ScratchPath("wave.wav");
        ASSERT_TRUE(WriteWave(path, {WavePcm, 0, 2, 44100, 16, 0.5}));
        ASSERT_TRUE(badfiles::ReadFileBytes(path, &wav));
    }
    std::string layer2 = audio;
    for (size_t at = 0; at < layer2.size(); at += 417) layer2[at + 1] = '\xFD';
    // Tags stacked one after another: empty ID3v2 tags of ten bytes, Lyrics3 tags of a word.
    std::string fiveTitles, nineLyrics;
    for (int i = 0; i < 5; i++) fiveTitles += Id3v2Tag(3, "");
    for (int i = 0; i < 9; i++) nineLyrics += Lyrics3v2Tag("la");
    const struct {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"bgm02.mp3", wav, "is not an MP3 file"},
        {"bgm12.mp3", layer2, "does not start with an MPEG layer III frame"},
        {"bgm22.mp3", title.substr(0, title.size() - 4), "ID3 tag runs past its end"},
        {"bgm32.mp3", title + std::string(3000, 'x'), "no MPEG layer III frame follows its tags"},
        // Junk before the first frame, much or little, is no MP3 audio even when frames follow.
        {"bgm03.mp3", title + std::string(3000, 'x') + audio,
         "no MPEG layer III frame follows its tags"},
        {"bgm23.mp3", title + "xyz" + audio, "no MPEG layer III frame follows its tags"},
        {"bgm33.mp3", std::string(3000, 'x') + audio,
         "does not start with an MPEG layer III frame"},
        {"bgm43.mp3", "xyz" + audio, "does not start with an MPEG layer III frame"},
        {"bgm42.mp3", title + Id3v1Tag("Tagged"), "no MPEG layer III frame follows its tags"},
        {"bgm52.mp3", audio.substr(0, 4) + std::string(3000, 'x'), "is not followed by another"},
        {"bgm62.mp3", audio + ApeTag("Tagged", 1L << 30), "damaged APE tag"},
        {"bgm72.mp3", audio + Lyrics3v2Tag("la la la", 999999), "damaged Lyrics3 tag"},
        {"bgm82.mp3", audio + "LYRICSEND", "damaged Lyrics3 tag"},
        {"bgm92.mp3", audio + MusicMatchFooter(), "MusicMatch tag"},
        {"bgm04.mp3", fiveTitles + audio, "more than 4 ID3 tags at its start"},
        {"bgm14.mp3", audio + nineLyrics, "more than 8 tags at its end"},
    };
    for (const auto& c : cases) {
        std::string path = ScratchPath(c.name);
        ASSERT_TRUE(WriteFileBytes(path, c.bytes)) << path;
        ExpectRefused(path, c.says, [&] {
            SetSoundLoadMode(2);
            return LoadSoundFile(path.c_str(), 3, -1);
        });
    }
}

// The source the mixer reads a track's audio through seeks from the start, from where it
// stands or from the end, to any place from the audio's start up to the largest a 64-bit
// position holds (a read past the end reads nothing). A seek from any other place, before the
// start or past that largest place is refused, and the source stays where it stood.
TEST_F(SoundTest, TheSourceOverATracksAudioRefusesASeekFromNoKnownPlaceOrPastTheLargest) {
    std::string path = ScratchPath("range.bin");
    std::string bytes;
    for (int i = 0; i < 100; i++) bytes += char(i);
    WriteBytes(path, bytes);
    constexpr long long Start = 10, End = 60, Length = End - Start, Stands = 5;
    constexpr long long Largest = std::numeric_limits<long long>::max();
    SDL_RWops* range = OpenMusicAudioRange(path.c_str(), Start, End);
    ASSERT_NE(range, nullptr);
    const struct {
        long long offset;
        int whence;
        long long at;  // where it then stands, -1 when refused
    } cases[] = {
        {0, 3, -1},
        {0, -1, -1},
        {Length, 1000, -1},
        {Largest, RW_SEEK_CUR, -1},
        {Largest - Stands + 1, RW_SEEK_CUR, -1},
        {Largest - Stands, RW_SEEK_CUR, Largest},
        {Largest - Length + 1, RW_SEEK_END, -1},
        {Largest - Length, RW_SEEK_END, Largest},
        {Largest, RW_SEEK_SET, Largest},
        {-Stands - 1, RW_SEEK_CUR, -1},
        {-Length - 1, RW_SEEK_END, -1},
        {-1, RW_SEEK_SET, -1},
        {-Length, RW_SEEK_END, 0},
        {2, RW_SEEK_CUR, Stands + 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.offset << " from " << c.whence);
        ASSERT_EQ(SDL_RWseek(range, Stands, RW_SEEK_SET), Stands);
        EXPECT_EQ(SDL_RWseek(range, c.offset, c.whence), c.at);
        long long at = c.at < 0 ? Stands : c.at;
        EXPECT_EQ(SDL_RWtell(range), at);
        // A read goes on from there: the file's bytes are their places in it.
        unsigned char got = 0;
        if (at < Length) {
            EXPECT_EQ(SDL_RWread(range, &got, 1, 1), 1u);
            EXPECT_EQ(got, Start + at);
        } else {
            EXPECT_EQ(SDL_RWread(range, &got, 1, 1), 0u);
        }
    }
    SDL_RWclose(range);
}

// A track whose frames cannot be decoded (their headers whole, their contents noise) plays as
// silence without a word: the mixer's MP3 decoder (libmpg123) would otherwise write a line to
// stderr for every bad frame, for as long as the track plays.
TEST_F(SoundTest, ATrackOfFramesThatCannotBeDecodedPlaysWithoutAWord) {
    std::string path = ScratchPath("bgm13.mp3");
    ASSERT_TRUE(badsound::WriteFileBytes(path, badsound::Mp3FramesOfNoise(2.0)));
    ::testing::internal::CaptureStderr();
    SetSoundLoadMode(2);
    int music = LoadSoundFile(path.c_str(), 3, -1);
    EXPECT_GT(music, 0);
    EXPECT_EQ(0, PlaySoundHandle(music, 1, 1));
    // The mixer's thread decodes the track ahead of what is heard: stderr is read once it has
    // decoded a quarter of a second (ten frames), or the whole track, however long a busy
    // machine keeps it waiting (up to ten seconds).
    auto decodedSome = [&] {
        return SoundPositionSeconds(music) >= 0.25 || !IsSoundPlaying(music);
    };
    for (int i = 0; i < 1000 && !decodedSome(); i++) SDL_Delay(10);
    EXPECT_TRUE(decodedSome()) << "the mixer decoded less than a quarter second in ten seconds";
    DeleteSound(music);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace kittest
