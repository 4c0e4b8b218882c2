/*
 * These tests drive a boss phase frame by frame: each `UpdateSpellTimer` call is one played frame
 * on a phase begun by `StartPhase`. They check how the seconds count down and how a phase ends on
 * time, then the spell bonus decay, the cut-in's motion and fade, and the card name's rise. The
 * banner timer keeps counting down even when no phase is running. Each test runs in a scoped
 * working directory because ending a card writes statistics files.
 */
#include <gtest/gtest.h>

#include "core/enemies.h"
#include "core/game_state.h"
#include "presentation/spell_timer.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace {

// Every phase starts from a reset world with the boss in enemy slot 0.
void StartPhase(int isSpell, int seconds, int hp) {
    ResetWorld();
    ASSERT_EQ(SpawnBoss(0), 0);
    BeginBossPhase(isSpell, seconds, hp, 1);
}

}  // namespace

// Ending a card saves the statistics: each test writes into a directory of its own.
class SpellTimer : public ::testing::Test {
    // Holds the scoped working directory for the test's whole lifetime.
    testsupport::ScopedWorkingDir dir_;
};

TEST_F(SpellTimer, APhaseEndsByTimeExactlyItsLengthInFramesLater) {
    for (int isSpell : {0, 1}) {
        StartPhase(isSpell, 30, 500);
        // Beginning a 30-second phase shows 29 seconds at frame 0 of the second. That gives 30 ×
        // 60 = 1800 frames: after 1799 updates the count reads 0 seconds and 59 frames, and the
        // 1800th update ends the phase.
        EXPECT_EQ(BossState.PhaseSecondsLeft, 29);
        for (int frame = 1; frame < 30 * 60; ++frame) {
            UpdateSpellTimer();
            ASSERT_EQ(BossPhase, 0) << frame;
        }
        EXPECT_EQ(BossState.PhaseSecondsLeft, 0);
        EXPECT_EQ(BossState.PhaseSecondFrames, 59);
        UpdateSpellTimer();
        EXPECT_EQ(BossPhase, 1);
        EXPECT_EQ(BossState.PhaseSecondsLeft, -1);
        EXPECT_EQ(BossState.PhaseKind, 0);
        if (isSpell) {
            EXPECT_EQ(BossState.SpellCaptured, 0);  // a card with hit points failed
            EXPECT_EQ(BossState.SpellBannerTimer, 160);
        }
    }
}

// The frame count runs from 0 to 59. On the 60th update it wraps to 0 and one second is taken off.
TEST_F(SpellTimer, SecondsTickEverySixtyFrames) {
    StartPhase(0, 10, 500);
    for (int frame = 0; frame < 59; ++frame) UpdateSpellTimer();
    EXPECT_EQ(BossState.PhaseSecondsLeft, 9);
    EXPECT_EQ(BossState.PhaseSecondFrames, 59);
    UpdateSpellTimer();
    EXPECT_EQ(BossState.PhaseSecondsLeft, 8);
    EXPECT_EQ(BossState.PhaseSecondFrames, 0);
}

// For the first 300 frames of a card the bonus holds. Every update after that subtracts
// `SpellBonusDecay` once.
TEST_F(SpellTimer, TheBonusDecaysFromThe301stFrameOfACard) {
    StartPhase(1, 60, 500);
    int bonus = BossState.SpellBonus;
    int decay = BossState.SpellBonusDecay;
    ASSERT_GT(decay, 0);
    for (int frame = 0; frame < 300; ++frame) UpdateSpellTimer();
    EXPECT_EQ(BossState.SpellBonus, bonus);
    UpdateSpellTimer();
    EXPECT_EQ(BossState.SpellBonus, bonus - decay);
    UpdateSpellTimer();
    EXPECT_EQ(BossState.SpellBonus, bonus - 2 * decay);
}

TEST_F(SpellTimer, AnOrdinaryAttackKeepsTheBonus) {
    StartPhase(0, 60, 500);
    BossState.SpellBonus = 1000;
    BossState.SpellBonusDecay = 10;
    for (int frame = 0; frame < 400; ++frame) UpdateSpellTimer();
    EXPECT_EQ(BossState.SpellBonus, 1000);
}

// After 25 frames the cut-in sits at x 212 at full alpha. From then on each frame moves it 0.6 to
// the left and lowers alpha by 1.5. This continues until `SpellStartFlag` clears; the loop stops
// at 1000 frames in case it never does.
TEST_F(SpellTimer, TheCutInCrossesLingersAndFades) {
    StartPhase(1, 60, 500);
    for (int frame = 0; frame < 25; ++frame) UpdateSpellTimer();
    EXPECT_EQ(BossState.CutInX, 212);
    EXPECT_EQ(BossState.CutInAlpha, 255);
    UpdateSpellTimer();  // lingering: slow and fading
    EXPECT_DOUBLE_EQ(BossState.CutInX, 211.4);
    EXPECT_DOUBLE_EQ(BossState.CutInAlpha, 253.5);
    int frames = 26;
    while (BossState.SpellStartFlag != 0 && frames < 1000) {
        UpdateSpellTimer();
        ++frames;
    }
    EXPECT_LE(BossState.CutInAlpha, 0);
    EXPECT_LT(BossState.CutInX, 0);
    EXPECT_LT(frames, 1000);
    double x = BossState.CutInX;
    UpdateSpellTimer();
    EXPECT_EQ(BossState.CutInX, x);  // no longer moves once its flag is cleared
}

TEST_F(SpellTimer, TheCardNameRisesToTheTop) {
    StartPhase(1, 60, 500);
    UpdateSpellTimer();
    // Each update moves the name a twelfth of the way from its place toward y 19. One step from
    // 424 gives 424 − 405 / 12 = 390.25. After 401 steps it is within 0.01 above 19.
    EXPECT_DOUBLE_EQ(BossState.SpellNameY, 424 + (19 - 424) / 12.0);
    for (int frame = 0; frame < 400; ++frame) UpdateSpellTimer();
    EXPECT_GT(BossState.SpellNameY, 19);
    EXPECT_LT(BossState.SpellNameY, 19.01);
}

TEST_F(SpellTimer, TheBannerCountsDownEvenBetweenPhases) {
    ResetWorld();
    BossState.SpellBannerTimer = 3;
    UpdateSpellTimer();
    EXPECT_EQ(BossState.SpellBannerTimer, 2);
    // Without a phase only the banner counts down, and the frame count stays at 0.
    EXPECT_EQ(BossState.PhaseSecondFrames, 0);  // no phase: no countdown
}
