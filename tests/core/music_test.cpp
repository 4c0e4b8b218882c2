/*
 * Checks the background music layer. It tests BgmFileName's mapping from track number to file
 * path, and how PlayBgm, StopBgm and SetBgmVolume drive the fake kit's sound calls. A new track is
 * loaded streamed, the previous handle is freed, the volume comes from Config[1], and the track is
 * played looping. A track that is already loaded is only played again. The title banner appears
 * only for a new track started from the beginning during a frame of play. A failed load leaves
 * BgmHandle at -1, and later calls never hand that handle to the kit.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "support/fake_kit.h"
#include "support/world.h"

namespace {

// Sixty-four bytes is more than any path in the table needs. The returned std::string is built
// from the filled buffer.
std::string FileOf(int track) {
    char name[64];
    BgmFileName(track, name, sizeof name);
    return name;
}

// Track 0 maps to bgm00, and tracks 2k-1 and 2k map to bgmk0 and bgmk1. For example, track 3 gives
// bgm20 and track 4 gives bgm21.
TEST(MusicFiles, EachTrackHasItsFile) {
    const struct {
        int track;
        const char* file;
    } cases[] = {
        {0, "bgm/bgm00.mp3"},  {1, "bgm/bgm10.mp3"},  {2, "bgm/bgm11.mp3"},
        {3, "bgm/bgm20.mp3"},  {4, "bgm/bgm21.mp3"},  {5, "bgm/bgm30.mp3"},
        {6, "bgm/bgm31.mp3"},  {7, "bgm/bgm40.mp3"},  {8, "bgm/bgm41.mp3"},
        {9, "bgm/bgm50.mp3"},  {10, "bgm/bgm51.mp3"}, {11, "bgm/bgm60.mp3"},
        {12, "bgm/bgm61.mp3"}, {13, "bgm/bgm70.mp3"}, {14, "bgm/bgm71.mp3"},
        {15, "bgm/bgm80.mp3"}, {16, "bgm/bgm81.mp3"}, {17, "bgm/bgm90.mp3"},
    };
    // The track number is streamed into the failure message so that a mismatch names its case.
    for (const auto& c : cases) EXPECT_EQ(FileOf(c.track), c.file) << c.track;
}

TEST(MusicFiles, TheNameNeverOverrunsItsBuffer) {
    // The seven x's and the terminator fill all 8 bytes. The expected "bgm/bgm" is seven
    // characters, so the path is cut off with its terminator in the last byte.
    char name[8] = "xxxxxxx";
    BgmFileName(16, name, 8);
    EXPECT_STREQ(name, "bgm/bgm");
}

class Music : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        // Config[1] works as a percentage of the full volume 255. It is set to 100 here unless a
        // test changes it.
        Config[1] = 100;
        GameState = 100;  // a frame of play
    }
    // Keeps only the loads whose name starts with "sound:". The rfind call at position 0 is a
    // prefix test, so other kit loads do not count.
    static std::vector<std::string> SoundLoads() {
        std::vector<std::string> v;
        for (const auto& l : fakekit::Loads())
            if (l.rfind("sound:", 0) == 0) v.push_back(l);
        return v;
    }
};

TEST_F(Music, ANewTrackDuringPlayLoadsStreamedLoopsAndShowsTheBanner) {
    Config[1] = 60;
    PlayBgm(3, 1);
    EXPECT_EQ(SoundLoads(), std::vector<std::string>{"sound:bgm/bgm20.mp3"});
    EXPECT_EQ(fakekit::PathOf(BgmHandle), "bgm/bgm20.mp3");
    EXPECT_EQ(CurrentBgm, 3);
    // 60 percent of 255 is 153.
    EXPECT_EQ(fakekit::Volume(BgmHandle), 153);  // 0.6 x 255
    ASSERT_FALSE(fakekit::SoundCalls().empty());
    const auto& last = fakekit::SoundCalls().back();
    EXPECT_EQ(last.op, "Play");
    EXPECT_EQ(last.sound, BgmHandle);
    EXPECT_EQ(last.a, 3);  // loop
    EXPECT_EQ(last.b, 1);  // from the start
    EXPECT_EQ(BgmBanner.Timer, 420);
    EXPECT_DOUBLE_EQ(BgmBanner.X, 800);
    EXPECT_EQ(std::string(BgmBanner.Text), std::string("BGM ") + MusicTitle(3));
}

TEST_F(Music, TracksAreLoadedStreamed) {
    PlayBgm(1, 1);
    PlayBgm(2, 1);
    // The kit records one mode per load, and both loads use mode 2.
    EXPECT_EQ(fakekit::SoundLoadModes(), (std::vector<int>{2, 2}));
}

TEST_F(Music, ANewTrackFreesThePreviousOne) {
    PlayBgm(1, 1);
    int first = BgmHandle;
    PlayBgm(2, 1);
    EXPECT_FALSE(fakekit::IsLive(first));
    EXPECT_TRUE(fakekit::IsLive(BgmHandle));
    EXPECT_EQ(CurrentBgm, 2);
}

TEST_F(Music, NoBannerOutsideAFrameOfPlay) {
    const struct {
        int gameState, playState;
    } cases[] = {{10, 0}, {0, 0}, {101, 0}, {100, 1}, {100, 2}, {100, 5}};
    int track = 1;
    for (const auto& c : cases) {
        GameState = c.gameState;
        PlayState = c.playState;
        PlayBgm(track++, 1);
        EXPECT_EQ(BgmBanner.Timer, 0) << c.gameState << " " << c.playState;
        EXPECT_STREQ(BgmBanner.Text, "");
    }
}

TEST_F(Music, ANewTrackStartedWithoutRestartShowsNoBanner) {
    // A restart flag of 0 still loads a new track, but it shows no banner and plays with b set to
    // 0.
    PlayBgm(4, 0);
    EXPECT_EQ(fakekit::PathOf(BgmHandle), "bgm/bgm21.mp3");
    EXPECT_EQ(BgmBanner.Timer, 0);
    EXPECT_EQ(fakekit::SoundCalls().back().b, 0);
}

TEST_F(Music, PausingAndResumingContinuesTheTrackWithoutABanner) {
    PlayBgm(5, 1);
    int handle = BgmHandle;
    // The banner is cleared so that any banner seen afterwards could only come from the resume.
    BgmBanner = BgmBannerRecord{};
    fakekit::ClearSoundCalls();
    StopBgm();
    EXPECT_FALSE(fakekit::IsPlaying(handle));
    PlayState = 1;
    // Resuming the current track while paused, without restart, reuses the stopped handle.
    PlayBgm(CurrentBgm, 0);
    PlayState = 0;
    EXPECT_EQ(BgmHandle, handle);
    EXPECT_EQ(SoundLoads().size(), 1u);  // not loaded again
    const auto& last = fakekit::SoundCalls().back();
    EXPECT_EQ(last.op, "Play");
    EXPECT_EQ(last.b, 0);  // carries on where it stopped
    EXPECT_EQ(BgmBanner.Timer, 0);
    EXPECT_TRUE(fakekit::IsPlaying(handle));
}

TEST_F(Music, TheLoadedTrackAskedForAgainRestartsWithoutReloadOrBanner) {
    PlayBgm(7, 1);
    int handle = BgmHandle;
    BgmBanner = BgmBannerRecord{};
    // The same track with restart 1 plays again from the start on the old handle, with no new load
    // and no banner.
    PlayBgm(7, 1);
    EXPECT_EQ(BgmHandle, handle);
    EXPECT_EQ(SoundLoads().size(), 1u);
    EXPECT_EQ(BgmBanner.Timer, 0);
    EXPECT_EQ(fakekit::SoundCalls().back().b, 1);
}

TEST_F(Music, AMissingTrackGoesOnSilently) {
    // Every load whose path contains bgm90 fails, which here means track 17.
    fakekit::FailLoadsContaining("bgm90");
    PlayBgm(17, 1);
    EXPECT_EQ(BgmHandle, -1);
    // The request is still recorded as the current track even though nothing was loaded.
    EXPECT_EQ(CurrentBgm, 17);
    StopBgm();
    PlayBgm(17, 0);
    SetBgmVolume(50);
    // The stop, the replay and the volume change all ran, yet none of them reached the kit with
    // handle -1.
    for (const auto& call : fakekit::SoundCalls()) EXPECT_NE(call.sound, -1);
}

}  // namespace
