/*
 * Checks that InitDefaults resets menu cursors, selections and the current music track, fills the
 * bullet radius table, and rereads the saved settings. Each test starts from a reset world inside
 * a scoped working directory, so save files written here stay in that directory.
 */
#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/bullets.h"
#include "core/collision.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "support/fake_kit.h"
#include "support/world.h"
#include "support/temp_dir.h"

namespace {

class StartUpDefaults : public ::testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
    testsupport::ScopedWorkingDir dir;
};

TEST_F(StartUpDefaults, SelectionsCursorsAndMusicStartFresh) {
    // Every field starts at a value other than its default, so each check below proves
    // InitDefaults wrote it.
    TitleCursor = 3, RankCursor = 4, Rank = 5, CharacterCursor = 2, PlayerCharacter = 2;
    WeaponCursor = 1, Weapon = 2, StageCursor = 6, Stage = 7, PracticeMode = 1;
    MusicCursor = 9, KeyConfigCursor = 4, OptionCursor = 2, CurrentBgm = 12;
    InitDefaults();
    EXPECT_EQ(TitleCursor, 0);
    EXPECT_EQ(RankCursor, 1);
    EXPECT_EQ(Rank, 1);
    EXPECT_EQ(CharacterCursor, 0);
    EXPECT_EQ(PlayerCharacter, 0);
    EXPECT_EQ(WeaponCursor, 0);
    EXPECT_EQ(Weapon, 0);
    EXPECT_EQ(StageCursor, 0);
    EXPECT_EQ(Stage, 0);
    EXPECT_EQ(PracticeMode, 0);
    EXPECT_EQ(MusicCursor, 0);
    EXPECT_EQ(KeyConfigCursor, 0);
    EXPECT_EQ(OptionCursor, 0);
    EXPECT_EQ(CurrentBgm, -1);
}

TEST_F(StartUpDefaults, BulletRadiiAreTheHitRadiusAndThirtyTwoMoreForGraze) {
    // The -9 fill makes any entry that InitDefaults skips fail the checks.
    for (auto& entry : BulletRadius) entry = {-9, -9};
    InitDefaults();
    const double hit[BulletKindCount] = {
        5, 7.5, 16, 5, 3.5, 14, 5, 30, 5, 5, 4, 6,   4, 5,  4,  6,  6, 0,   40,
        108, 5, 5, 6, 5, 5, 10, 78, 26, 0, 0, 53, 0, 0, 7.5, 5, 5, 3.5, 0,
    };
    for (int kind = 0; kind < BulletKindCount; kind++) {
        EXPECT_DOUBLE_EQ(BulletRadius[kind].Hit, hit[kind]) << kind;
        // Kind 17 is the one exception: it keeps a graze radius of 0. Kinds 28 and 29 also have a
        // hit radius of 0 but still get 0 + 32 = 32.
        if (kind == 17)
            EXPECT_DOUBLE_EQ(BulletRadius[kind].Graze, 0);  // kind 17 has no entry
        else
            EXPECT_DOUBLE_EQ(BulletRadius[kind].Graze, hit[kind] + 32) << kind;
    }
    // Worked values: 78 + 32 = 110 for kind 26, and 0 + 32 = 32 for kind 28.
    EXPECT_DOUBLE_EQ(BulletRadius[26].Graze, 110);
    EXPECT_DOUBLE_EQ(BulletRadius[28].Graze, 32);
}

// A kind-26 bullet grazes within 110 + the player's hit radius and hits within 78 + it.
TEST_F(StartUpDefaults, AKindTwentySixBulletGrazesWithinOneHundredTenAndHitsWithinSeventyEight) {
    InitDefaults();
    struct Case {
        double distance;
        int graze, hit;
    } cases[] = {{110.3, 0, 0}, {110.1, 1, 0}, {78.3, 1, 0}, {78.1, 1, 1}};
    for (const Case& c : cases) {
        ResetWorld();
        Player.X = 100;
        Player.Y = 200;
        Player.HitRadius = 0.2;
        Bullet& b = Bullets[0];
        b.State = 1;
        b.Kind = 26;
        b.X = Player.X;
        // The bullet sits straight above the player, so the distance between them is only the Y
        // gap.
        b.Y = Player.Y - c.distance;
        CollidePlayer();
        EXPECT_EQ(Player.Graze, c.graze) << c.distance;
        EXPECT_EQ(Player.State, c.hit) << c.distance;
    }
}

TEST_F(StartUpDefaults, SetRadiusPairStoresGrazeAndHit) {
    RadiusPair entry{};
    SetRadiusPair(&entry, 12.5);
    // 12.5 + 32 = 44.5.
    EXPECT_DOUBLE_EQ(entry.Graze, 44.5);
    EXPECT_DOUBLE_EQ(entry.Hit, 12.5);
}

TEST_F(StartUpDefaults, ReadsTheSaveFilesAgainSoTheStoredEffectVolumeReachesLoadedSounds) {
    Config[2] = 80;
    SaveProgress();  // SE volume 40 on disk
    std::string bytes = testsupport::ReadFile(ProgressFileName);
    // Patching the file after saving makes the disk disagree with Config[2], so a 40 can only come
    // from rereading the file.
    bytes[4 * 11] = 40;
    testsupport::WriteFile(ProgressFileName, bytes);
    // Sounds are loaded first, so the volume read by InitDefaults has handles to reach.
    LoadAssets(1);
    InitDefaults();
    EXPECT_EQ(Config[2], 40);
    // 0.4 × 255 = 102 after truncation.
    EXPECT_EQ(fakekit::Volume(SoundHandles[SoundOk]), 102);  // 0.4 x 255
}

}  // namespace
