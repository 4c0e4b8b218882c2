// Sound with the dummy audio driver: effects and streamed music stop, resume from where they
// stopped, rewind, loop and end; volumes; bad handles.
#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "kit_fixture.h"

namespace kittest {
namespace {

class SoundTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        WriteWav(ScratchPath("long.wav"), 4.0);
        WriteWav(ScratchPath("short.wav"), 0.15);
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
    StopResumeAndRewind(Load("long.wav", true));
}

TEST_F(SoundTest, MusicKeepsItsPlaceWhileAnotherTrackPlays) {
    int first = Load("long.wav", true), second = Load("long.wav", true);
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
    // SDL_mixer seeks a streamed WAV to whole seconds (MP3 music exactly), so the first
    // track is back at its stop position or at the second before it, never at its start.
    EXPECT_GE(SoundPositionSeconds(first), 1.0);
    EXPECT_LE(SoundPositionSeconds(first), stopped + 0.05);
    StopSoundHandle(first);
}

TEST_F(SoundTest, PlayingOnceEndsAndLoopingGoesOn) {
    int once = Load("short.wav", false), looped = Load("short.wav", false);
    int music = Load("short.wav", true);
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
    int music = Load("short.wav", true);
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
    int music = Load("long.wav", true);
    PlaySoundHandle(music, 3, 1);
    EXPECT_EQ(0, DeleteSound(music));
    int next = Load("long.wav", true);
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
// longer than any effect, a file that is no WAV (only a WAV header tells the length), a WAV
// header cut short. Music is streamed, but a track file far larger than any track is refused
// too.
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

}  // namespace
}  // namespace kittest
