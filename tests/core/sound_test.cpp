/*
 * Tests the sound request flags. RequestSound sets one flag per effect number, and
 * FlushSoundEffects turns each flag equal to 1 into one play on the fake kit, walking the table by
 * number. SetSeVolume pushes one scaled volume to the loaded effects. The fixture resets the
 * world, loads assets, and clears both the flags and the fake kit's call log, so each test sees
 * only its own calls.
 */
#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "support/fake_kit.h"
#include "support/world.h"

namespace {

class SoundRequests : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        LoadAssets(1);
        ClearSoundRequests();
        fakekit::ClearSoundCalls();
    }
    // Counts only Play entries in the log, so a Stop issued before a restart is not counted.
    static int Plays() {
        int n = 0;
        for (const auto& call : fakekit::SoundCalls()) n += call.op == "Play";
        return n;
    }
};

// Requests set a flag rather than queue an entry, so fifty repeats collapse into one play.
TEST_F(SoundRequests, FiftyRequestsOfOneEffectPlayItOnce) {
    for (int i = 0; i < 50; i++) RequestSound(SoundGraze);
    FlushSoundEffects();
    ASSERT_EQ(fakekit::SoundCalls().size(), 1u);
    const auto& call = fakekit::SoundCalls()[0];
    EXPECT_EQ(call.op, "Play");
    EXPECT_EQ(fakekit::PathOf(call.sound), "dat/se/graze.wav");
    EXPECT_EQ(call.a, 1);  // once
    EXPECT_EQ(call.b, 1);  // from the start
}

// The flush walks effect numbers upward, not request order, and the second SoundOk request adds
// nothing. The asserted order therefore implies SoundOk < SoundEnemyHit < SoundSwitch.
TEST_F(SoundRequests, EachRequestedEffectPlaysOnceInIncreasingNumber) {
    RequestSound(SoundSwitch);
    RequestSound(SoundOk);
    RequestSound(SoundEnemyHit);
    RequestSound(SoundOk);
    FlushSoundEffects();
    ASSERT_EQ(fakekit::SoundCalls().size(), 3u);
    EXPECT_EQ(fakekit::PathOf(fakekit::SoundCalls()[0].sound), "dat/se/ok.wav");
    EXPECT_EQ(fakekit::PathOf(fakekit::SoundCalls()[1].sound), "dat/se/qHit.wav");
    EXPECT_EQ(fakekit::PathOf(fakekit::SoundCalls()[2].sound), "dat/se/maborosiKirikae.wav");
}

TEST_F(SoundRequests, NumbersWithoutASoundAreSilent) {
    // These numbers fit in the table but have no sound behind them, so requesting them plays
    // nothing.
    for (int number : {int(SoundShot), int(SoundExtraBullet), int(SoundBullet), 3, 99}) RequestSound(number);
    FlushSoundEffects();
    EXPECT_TRUE(fakekit::SoundCalls().empty());
}

TEST_F(SoundRequests, AMissingEffectFileIsSilent) {
    ResetWorld();
    // Any load whose path contains graze fails, leaving that handle at -1, and the flush skips a
    // -1 handle.
    fakekit::FailLoadsContaining("graze");
    LoadAssets(1);
    EXPECT_EQ(SoundHandles[SoundGraze], -1);
    RequestSound(SoundGraze);
    FlushSoundEffects();
    EXPECT_TRUE(fakekit::SoundCalls().empty());
}

TEST_F(SoundRequests, NumbersOutsideTheTableAreIgnored) {
    // -1, SoundCount and 1 << 20 all fall outside the table, so no flag is set.
    RequestSound(-1);
    RequestSound(SoundCount);
    RequestSound(1 << 20);
    for (int flag : SoundRequest) EXPECT_EQ(flag, 0);
    FlushSoundEffects();
    EXPECT_TRUE(fakekit::SoundCalls().empty());
}

TEST_F(SoundRequests, ClearedRequestsPlayNothing) {
    RequestSound(SoundOk);
    RequestSound(SoundGraze);
    ClearSoundRequests();
    FlushSoundEffects();
    EXPECT_TRUE(fakekit::SoundCalls().empty());
}

TEST_F(SoundRequests, AnEffectStillSoundingIsCutOffAndRestarted) {
    RequestSound(SoundEnemyDeath);
    FlushSoundEffects();
    int handle = SoundHandles[SoundEnemyDeath];
    ASSERT_TRUE(fakekit::IsPlaying(handle));
    fakekit::ClearSoundCalls();
    FlushSoundEffects();  // the flag was never cleared: requested again
    // The flag stays 1 after a flush. With the handle still playing, the next flush stops it and
    // then plays it again on the same handle.
    ASSERT_EQ(fakekit::SoundCalls().size(), 2u);
    EXPECT_EQ(fakekit::SoundCalls()[0].op, "Stop");
    EXPECT_EQ(fakekit::SoundCalls()[0].sound, handle);
    EXPECT_EQ(fakekit::SoundCalls()[1].op, "Play");
    EXPECT_EQ(fakekit::SoundCalls()[1].sound, handle);
}

TEST_F(SoundRequests, OnlyAFlagOfExactlyOneCounts) {
    // A flag of 2 is not played, because the flush compares the flag with 1 rather than testing
    // for nonzero.
    SoundRequest[SoundOk] = 2;
    FlushSoundEffects();
    EXPECT_EQ(Plays(), 0);
}

TEST_F(SoundRequests, EffectVolumeReachesEveryLoadedEffect) {
    // The fake kit records each handle's volume, and the percentage is scaled to 0..255 and
    // truncated.
    SetSeVolume(80);
    for (int number : {int(SoundOk), int(SoundGraze), int(SoundSwitch)})
        EXPECT_EQ(fakekit::Volume(SoundHandles[number]), 204) << number;  // 0.8 x 255
    SetSeVolume(0);
    EXPECT_EQ(fakekit::Volume(SoundHandles[SoundGraze]), 0);
    SetSeVolume(33);
    EXPECT_EQ(fakekit::Volume(SoundHandles[SoundGraze]), 84);  // 84.15 truncated
}

}  // namespace
