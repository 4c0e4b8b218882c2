/*
 * Tests RecordStageClear. It adds a bonus of (Stage + Lives + 1) million to the score and starts a
 * 180-frame banner. Outside practice it also raises the clear flag and high score for the current
 * rank, character, weapon and stage, then writes the progress and high score files. The fixture
 * seeds every high score with 10,000,000, zeroes all flags, selects rank 1, character 2, weapon 1
 * and stage 2, and works in a scoped directory so written files stay with one test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/game_state.h"
#include "core/player.h"
#include "core/save_data.h"
#include "support/fake_kit.h"
#include "support/world.h"
#include "support/temp_dir.h"

namespace {

using testsupport::FileExists;
using testsupport::ReadFile;

class StageClear : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        std::memset(ClearFlags, 0, sizeof ClearFlags);
        for (auto& r : HiScore)
            for (auto& c : r)
                for (int& w : c) w = 10000000;
        Rank = 1, PlayerCharacter = 2, Weapon = 1, Stage = 2, PracticeMode = 0;
    }
    // Files written by RecordStageClear land in this directory for the test only.
    testsupport::ScopedWorkingDir dir;
};

TEST_F(StageClear, PaysStagePlusLivesPlusOneMillionsAndShowsTheBanner) {
    Player.Lives = 3;
    Player.Score = 4000000;
    RecordStageClear();
    EXPECT_EQ(Player.ClearBonus, 6000000);  // (2 + 3 + 1) x 1,000,000
    EXPECT_EQ(Player.Score, 10000000);
    EXPECT_EQ(Player.ClearBannerTimer, 180);
}

TEST_F(StageClear, ClearFlagFollowsTheContinuesUsed) {
    const struct {
        int before, continues, after;
    } cases[] = {{0, 0, 2}, {0, 1, 1}, {1, 0, 2}, {1, 3, 1}, {2, 1, 2}, {2, 0, 2}};
    for (const auto& c : cases) {
        // Indexed rank 1, character 2, weapon 1, stage 2.
        ClearFlags[1][2][1][2] = c.before;
        Player.ContinuesUsed = c.continues;
        RecordStageClear();
        EXPECT_EQ(ClearFlags[1][2][1][2], c.after) << c.before << " " << c.continues;
    }
    // The neighbours at stage 1 and at weapon 0 stay 0, so only the run's own flag changes.
    EXPECT_EQ(ClearFlags[1][2][1][1], 0);
    EXPECT_EQ(ClearFlags[1][2][0][2], 0);
}

TEST_F(StageClear, AHigherScoreIsStoredAndBothFilesAreSaved) {
    Player.Lives = 0;
    Player.Score = 20000000;
    RecordStageClear();
    // 20,000,000 plus (2 + 0 + 1) million gives 23,000,000, which beats the seeded 10,000,000. The
    // weapon 0 score is untouched.
    EXPECT_EQ(HiScore[1][2][1], 23000000);
    EXPECT_EQ(HiScore[1][2][0], 10000000);
    EXPECT_EQ(ReadFile(ProgressFileName).size(), 1316u);
    EXPECT_EQ(ReadFile(HiScoreFileName).size(), 180u);
}

TEST_F(StageClear, ALowerScoreLeavesTheHighScoreButStillSaves) {
    HiScore[1][2][1] = 50000000;
    Player.Score = 1000000;
    RecordStageClear();
    EXPECT_EQ(HiScore[1][2][1], 50000000);
    EXPECT_TRUE(FileExists(ProgressFileName));
    std::string scores = ReadFile(HiScoreFileName);
    ASSERT_EQ(scores.size(), 180u);
    // The file holds one 4-byte value per score at index (rank x 3 + character) x 3 + weapon. That
    // makes 45 values in 180 bytes, and index 16 here.
    int index = (1 * 3 + 2) * 3 + 1;
    EXPECT_EQ(scores.substr(index * 4, 4), std::string("\x80\xF0\xFA\x02", 4));  // 50,000,000
}

TEST_F(StageClear, PracticePaysTheBonusButRecordsAndSavesNothing) {
    PracticeMode = 1;
    Player.Lives = 2;
    Player.Score = 90000000;
    RecordStageClear();
    EXPECT_EQ(Player.ClearBonus, 5000000);
    EXPECT_EQ(Player.Score, 95000000);
    EXPECT_EQ(Player.ClearBannerTimer, 180);
    EXPECT_EQ(ClearFlags[1][2][1][2], 0);
    EXPECT_EQ(HiScore[1][2][1], 10000000);
    EXPECT_FALSE(FileExists(ProgressFileName));
    EXPECT_FALSE(FileExists(HiScoreFileName));
}

TEST_F(StageClear, RunSettingsOutsideTheSaveArraysTouchNoFlagOrScore) {
    const struct {
        int rank, character, weapon, stage;
    } cases[] = {{5, 0, 0, 0}, {-1, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, -1, 0}};
    for (const auto& c : cases) {
        Rank = c.rank, PlayerCharacter = c.character, Weapon = c.weapon, Stage = c.stage;
        Player.Lives = 0;
        Player.Score = 999000000;
        RecordStageClear();
        EXPECT_EQ(Player.ClearBannerTimer, 180);
    }
    for (auto& r : HiScore)
        for (auto& c : r)
            for (int w : c) EXPECT_EQ(w, 10000000);
    EXPECT_TRUE(FileExists(ProgressFileName));

    // A stage number outside 0..6 has no clear flag; the high score has no stage index.
    Rank = 0, PlayerCharacter = 0, Weapon = 0, Stage = 7;
    Player.Score = 5000000;
    RecordStageClear();
    // The bonus (7 + 0 + 1) million plus 5,000,000 makes 13,000,000, which beats the seeded
    // 10,000,000.
    EXPECT_EQ(HiScore[0][0][0], 5000000 + 8000000);
    const int* flags = &ClearFlags[0][0][0][0];
    // 315 flags is 5 ranks x 3 characters x 3 weapons x 7 stages, and none may be set.
    for (int i = 0; i < 315; i++) EXPECT_EQ(flags[i], 0) << i;
}

}  // namespace
