/*
 * Tests UpdatePlayerState and LosePlayerLife. It covers the grace between a hit and the lost life,
 * the respawn rise and invincibility, the bomb refill, the game-over and Rank 5 endings, the final
 * boss gauge refill, the bomb countdown, the frame counters, and the end of a practice stage after
 * its clear banner. Each test starts a run of character 0, weapon 0, and HitPlayer puts the player
 * into State 1 as a bullet hit would. Random draws are counted through RandomIndex to fix how many
 * happen in each frame.
 */
#include <gtest/gtest.h>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/items.h"
#include "core/random.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "platform/kit.h"
#include "player_play.h"
#include "support/temp_dir.h"

namespace {

using namespace playtest;

class PlayerState : public testing::Test {
protected:
    void SetUp() override { StartRun(0, 0); }

    // Counts the items whose State is nonzero, adding each comparison's bool as 0 or 1.
    static int LiveItems() {
        int n = 0;
        for (const Item& item : Items) n += item.State != 0;
        return n;
    }
    // Puts nonzero values into the menu variables so a test can prove that the end of a run resets
    // them.
    static void DirtyMenu() {
        MenuSubState = 7;
        MenuTimer = 33;
        PauseCursor = 2;
    }
    static void ExpectMenuReset() {
        EXPECT_EQ(MenuSubState, 0);
        EXPECT_EQ(MenuTimer, 0);
        EXPECT_EQ(PauseCursor, 0);
    }
};

// The collision step of frame N sets State 1; frame N + j sees StateFrames j - 1, so the life
// goes at the start of frame N + L + 2, with one random draw per frame of the hit state and
// two on the frame of the loss.
TEST_F(PlayerState, AHitCostsALifeAfterTheCharactersGrace) {
    const struct {
        int character, grace;
    } cases[] = {{0, 16}, {1, 8}, {2, 8}};
    for (const auto& c : cases) {
        StartRun(c.character, 0);
        HitPlayer();
        int drawsBefore = RandomIndex;
        for (int j = 1; j <= c.grace + 1; ++j) {
            UpdatePlayerState();
            ASSERT_EQ(Player.State, 1) << "character " << c.character << " frame " << j;
            EXPECT_EQ(Brightness, 80);
            EXPECT_EQ(RandomIndex - drawsBefore, j);
        }
        UpdatePlayerState();
        EXPECT_EQ(Player.State, 2) << "character " << c.character;
        // One loss leaves 1 life, so a fresh run starts with 2.
        EXPECT_EQ(Player.Lives, 1);
        EXPECT_EQ(Brightness, 255);
        EXPECT_EQ(RandomIndex - drawsBefore, c.grace + 3);
    }
}

TEST_F(PlayerState, ALostLifeRespawnsBelowTheFieldAndRises) {
    Player.X = 100;
    Player.Y = 200;
    Player.Power = 300;
    Player.Bombs = 0;
    HitPlayer();
    // StateFrames 17 is past character 0's grace, so the very next update is the loss.
    Player.StateFrames = 17;
    UpdatePlayerState();

    EXPECT_EQ(Player.State, 2);
    EXPECT_EQ(Player.Lives, 1);
    // The loss empties power and raises bombs from 0 to 2.
    EXPECT_EQ(Player.Power, 0);
    EXPECT_EQ(Player.Bombs, 2);
    EXPECT_EQ(BossState.MissedInPhase, 1);
    EXPECT_DOUBLE_EQ(Player.X, 192.0);
    EXPECT_DOUBLE_EQ(Player.Y, 478.5);  // the rise starts on the frame of the loss
    // Invincibility starts at 309 and falls by one a frame.
    EXPECT_EQ(Player.Invincible, 309);
    EXPECT_EQ(Player.StateFrames, 1);
    // The loss leaves a white type-11 effect where the player was hit, and it drops items.
    EXPECT_EQ(Effects[0].State, 1);
    EXPECT_EQ(Effects[0].Type, 11);
    EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(255, 255, 255)));
    EXPECT_DOUBLE_EQ(Effects[0].X, 100.0);
    EXPECT_DOUBLE_EQ(Effects[0].Y, 200.0);
    EXPECT_GT(LiveItems(), 0);
    // The options of weapon code 0 fold back to a single offset.
    EXPECT_DOUBLE_EQ(Options[0].OffsetY, -32.0);

    // 40 frames of rising in all, 1.5 a frame: 420 without input.
    for (int k = 1; k < 40; ++k) UpdatePlayerState();
    EXPECT_DOUBLE_EQ(Player.Y, 420.0);
    UpdatePlayerState();
    // Once the 40 rising frames are over, Y no longer changes.
    EXPECT_DOUBLE_EQ(Player.Y, 420.0);
}

TEST_F(PlayerState, RespawnLastsTwoHundredEightyFramesWithInvincibilityBeyond) {
    HitPlayer();
    Player.StateFrames = 17;
    UpdatePlayerState();  // the loss
    int drawsBefore = RandomIndex;
    for (int k = 1; k < 280; ++k) {
        UpdatePlayerState();
        ASSERT_EQ(Player.State, 2) << k;
    }
    EXPECT_EQ(RandomIndex - drawsBefore, 279);  // one draw per respawning frame
    UpdatePlayerState();
    // On the 281st update, counting the loss, the player is back in State 0 with StateFrames at 1.
    // That leaves 309 - 280 = 29 frames of invincibility.
    EXPECT_EQ(Player.State, 0);
    EXPECT_EQ(Player.StateFrames, 1);
    EXPECT_EQ(Player.Invincible, 310 - 281);
    for (int k = 0; k < 29; ++k) UpdatePlayerState();
    EXPECT_EQ(Player.Invincible, 0);
}

TEST_F(PlayerState, BombsAfterALossAreRaisedToTwoOnly) {
    const struct {
        int before, after;
    } cases[] = {{0, 2}, {1, 2}, {2, 2}, {5, 5}};
    for (const auto& c : cases) {
        StartRun(0, 0);
        Player.Bombs = c.before;
        LosePlayerLife();
        EXPECT_EQ(Player.Bombs, c.after) << c.before;
    }
}

TEST_F(PlayerState, TheLastLifeEndsTheRunWithTheGameOverMusic) {
    const struct {
        int practice, playState;
    } cases[] = {{0, 2}, {1, 3}};
    for (const auto& c : cases) {
        // A normal run ends in PlayState 2 and practice in 3. Either way the menus reset, track 17
        // starts, the items are cleared, and power and position are left as they were.
        StartRun(0, 0, 1, c.practice);
        Player.Lives = 0;
        Player.X = 100;
        Player.Y = 200;
        Player.Power = 300;
        DirtyMenu();
        LosePlayerLife();
        EXPECT_EQ(Player.Lives, -1);
        EXPECT_EQ(PlayState, c.playState);
        ExpectMenuReset();
        EXPECT_EQ(CurrentBgm, 17);
        EXPECT_EQ(LiveItems(), 0);
        EXPECT_EQ(Player.Power, 300);
        EXPECT_DOUBLE_EQ(Player.X, 100.0);
        EXPECT_DOUBLE_EQ(Player.Y, 200.0);
        EXPECT_EQ(Player.State, 2);
    }
}

TEST_F(PlayerState, AtRankFiveTheFirstLostLifeEndsTheRun) {
    // At Rank 5 the first loss ends the run in PlayState 5 without taking a life or power, and the
    // game-over music does not start. StateFrames 9 is past character 1's grace of 8.
    StartRun(1, 2, 5);
    Player.Lives = 3;
    Player.X = 100;
    Player.Y = 200;
    DirtyMenu();
    HitPlayer();
    Player.StateFrames = 9;
    UpdatePlayerState();
    EXPECT_EQ(PlayState, 5);
    ExpectMenuReset();
    EXPECT_EQ(Player.Lives, 3);
    EXPECT_EQ(Player.Power, 400);
    EXPECT_DOUBLE_EQ(Player.X, 100.0);
    EXPECT_NE(CurrentBgm, 17);
}

TEST_F(PlayerState, ALostLifeRefillsTheFinalBossGauge) {
    // The gauge is refilled only in stage 5, part 3, boss phase 11 with PhaseKind 2. There the
    // zone's target radius jumps back to 50.
    Stage = 5;
    StagePart = 3;
    BossPhase = 11;
    BossState.PhaseKind = 2;
    Zones[0].TargetRadius = 12;
    LosePlayerLife();
    EXPECT_DOUBLE_EQ(Zones[0].TargetRadius, 50.0);

    BossState.PhaseKind = 1;  // not the spell card
    Zones[0].TargetRadius = 12;
    LosePlayerLife();
    EXPECT_DOUBLE_EQ(Zones[0].TargetRadius, 12.0);
}

TEST_F(PlayerState, TheBombCountsDownOnlyWhileInvincible) {
    // The reduced speed and dimmed brightness are set up so the end of the bomb can be seen
    // restoring both.
    SetPlayerSpeed(0.1);
    Brightness = 69;
    Player.BombFrames = 5;
    Player.Invincible = 0;
    // With Invincible at 0 the bomb timer holds.
    UpdatePlayerState();
    EXPECT_EQ(Player.BombFrames, 5);

    Player.Invincible = 3;
    UpdatePlayerState();
    EXPECT_EQ(Player.BombFrames, 4);
    EXPECT_EQ(Player.Invincible, 2);

    Player.BombFrames = 1;
    // When BombFrames reaches 0, brightness returns to 255 and speed to the full 4.5.
    UpdatePlayerState();
    EXPECT_EQ(Player.BombFrames, 0);
    EXPECT_EQ(Brightness, 255);
    EXPECT_DOUBLE_EQ(Player.Speed, 4.5);
}

TEST_F(PlayerState, FramesAndTheIdleSpriteCycle) {
    Player.StateFrames = 38;
    Player.Frame = 5;
    UpdatePlayerState();
    EXPECT_EQ(Player.StateFrames, 39);
    EXPECT_EQ(Player.Frame, 6);
    // The sprite frame is (int)(StateFrames × 0.1) mod 4, so 39 gives 3.
    EXPECT_EQ(Player.SpriteFrame, 3);
    UpdatePlayerState();
    EXPECT_EQ(Player.SpriteFrame, 0);  // (int)(40 x 0.1) mod 4
}

// The banner drawer takes one off the timer in every drawn frame as well.
void DrawnFrameOfTheBanner() {
    // The timer stops at 0 rather than going negative.
    if (Player.ClearBannerTimer != 0) Player.ClearBannerTimer -= 1;
}

TEST_F(PlayerState, APracticeStageEndsWhenItsBannerIsOver) {
    StartRun(0, 0, 1, 1);
    RecordStageClear();       // during the stage script of the clearing frame
    DrawnFrameOfTheBanner();  // that frame's drawing
    int frames = 0;
    while (PlayState == 0 && frames < 200) {
        UpdatePlayerState();
        DrawnFrameOfTheBanner();
        ++frames;
    }
    EXPECT_EQ(PlayState, 4);
    // With one update and one draw per frame, the banner runs out and the stage ends after 90
    // frames.
    EXPECT_EQ(frames, 90);
}

TEST_F(PlayerState, APracticeStageEndsEvenWhenAPausedFrameTookTheBannerToZero) {
    StartRun(0, 0, 1, 1);
    RecordStageClear();
    DirtyMenu();
    DrawnFrameOfTheBanner();
    // This extra draw takes the timer to 0 before an update sees it, yet the stage must still end
    // after the same 90 frames.
    DrawnFrameOfTheBanner();  // one paused frame: now the drawer reaches 0 first
    int frames = 0;
    while (PlayState == 0 && frames < 200) {
        UpdatePlayerState();
        DrawnFrameOfTheBanner();
        ++frames;
    }
    EXPECT_EQ(PlayState, 4);
    EXPECT_EQ(frames, 90);
    EXPECT_EQ(Player.ClearBannerTimer, 0);
    ExpectMenuReset();
    // The end comes once: the next frame changes nothing.
    PlayState = 0;
    UpdatePlayerState();
    EXPECT_EQ(PlayState, 0);
}

TEST_F(PlayerState, ANormalStageClearBannerEndsNothing) {
    // Clearing in a normal run writes progress, so the files go to a scoped working directory.
    testsupport::ScopedWorkingDir dir;  // a normal clear saves the progress
    RecordStageClear();
    for (int k = 0; k < 200; ++k) {
        UpdatePlayerState();
        DrawnFrameOfTheBanner();
    }
    // In a normal run the banner simply runs out, and PlayState never leaves 0.
    EXPECT_EQ(Player.ClearBannerTimer, 0);
    EXPECT_EQ(PlayState, 0);
}

}  // namespace
