/*
 * Calls StartGame after setting the rank, character, weapon, stage and mode globals, then checks
 * the run it sets up. The checks cover every pool and play block being cleared, the player's
 * position and gauges, the stage and part, the Omniverse card number, the random index, the
 * weapon's options and bomb name, and the pictures and fonts readied through the fake kit.
 * StartGame(0) is a restart and StartGame(1) a continue, which keeps the stage. Each test calls
 * ResetWorld first, so the globals it sets are its only inputs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>
#include <set>
#include <string>

#include "core/assets.h"
#include "core/bomb.h"
#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/player.h"
#include "core/random.h"
#include "core/loop/run.h"
#include "core/sound.h"
#include "core/weapons.h"
#include "frontend/conversation.h"
#include "frontend/ending.h"
#include "frontend/frontend.h"
#include "presentation/background.h"
#include "presentation/stage_title.h"
#include "support/fake_kit.h"
#include "support/world.h"

namespace {

// Everything a run start must clear, left dirty as a previous run would leave it.
void Dirty() {
    // Each value differs from what StartGame sets, so any field it skips fails the matching check
    // in ClearsEveryPool.
    Player.Score = 123456;
    Player.ContinuesUsed = 2;
    Player.Graze = 50;
    Enemies[3].State = 1;
    Bullets[2999].State = 1;
    MainShots[1].State = 1;
    OptionShots[70].State = 1;
    Options[3].XHistory[19] = 5;
    Effects[49].State = 1;
    Zones[31].State = 1;
    BombParts[29].State = 1;
    Conversation.Id = 4;
    ConversationLine = 3;
    EndingBlock.EndingTimer = 77;
    FadeOut = 40;
    Brightness = 80;
    Shake.Active = 1;
    BossState.BossPresent = 1;
    BossState.PhaseKind = 2;
    StageTitleCard.Shown = 1;
    Items[99].State = 1;
    BgmBanner.Timer = 200;
    BossTitleTimer = 300;
    PatternArgInt[39] = 8;
    PatternArgReal[39] = 8.5;
    BackgroundState[9] = 1;
    BackgroundParams[19] = 1.5;
    RandomIndex = 500;
    PlayState = 2;
    EnemySerialCounter = 400;
    BulletCursor[0] = 17;
    BulletCursor[1] = 17;
    BulletCursor[2] = 1017;
    BulletCursor[3] = 2017;
    StagePart = 2;
    BossPhase = 9;
    StageFrame = 1234;
    HpMultiplier = 3;
}

}  // namespace

// The textures of the run's pictures and of its stage's background are made, and its fonts'
// faces opened, while the run is set up, not in the frames that first show them.
TEST(StartGame, ReadiesTheRunsPicturesAndFontsBeforeItsFirstFrame) {
    ResetWorld();
    // LoadAssets gives the handles; StartGame must then prepare the ones this run will show.
    LoadAssets(0);
    PlayerCharacter = 1;
    Stage = 0;
    StartGame(0);
    const std::vector<int>& prepared = fakekit::PrepareCalls();
    auto readied = [&](int handle) {
        // A handle of 0 or below counts as not readied, so an unloaded handle cannot pass by
        // chance.
        return handle > 0 && std::find(prepared.begin(), prepared.end(), handle) != prepared.end();
    };
    for (int handle : {BoardFrameImages[3], PlayerSpriteImages[1][0], PlayerPortraitImages[1][7],
                       BossSheetImages[0][0], BossPortraitImages[0][2], BossCircleImages[1],
                       TalkBoxImage, BackgroundImages[1], BackgroundImages[3], FontHandles[0],
                       FontHandles[15]})
        EXPECT_TRUE(readied(handle)) << fakekit::PathOf(handle);
    // Character 0's portrait and an ending picture are not used by this run, and the test expects
    // them left unprepared.
    EXPECT_FALSE(readied(PlayerPortraitImages[0][0]));
    EXPECT_FALSE(readied(EndingImages[1][0]));
}

TEST(StartGame, ClearsEveryPoolAndPlayBlock) {
    ResetWorld();
    Stage = 3;
    Dirty();
    StartGame(0);
    EXPECT_EQ(Player.Score, 0);
    EXPECT_EQ(Player.ContinuesUsed, 0);
    EXPECT_EQ(Player.Graze, 0);
    EXPECT_EQ(Enemies[3].State, 0);
    EXPECT_EQ(Bullets[2999].State, 0);
    EXPECT_EQ(MainShots[1].State, 0);
    EXPECT_EQ(OptionShots[70].State, 0);
    EXPECT_EQ(Options[3].XHistory[19], 0);
    EXPECT_EQ(Effects[49].State, 0);
    EXPECT_EQ(Zones[31].State, 0);
    EXPECT_EQ(BombParts[29].State, 0);
    EXPECT_EQ(Conversation.Id, 0);
    EXPECT_EQ(ConversationLine, 0);
    EXPECT_EQ(EndingBlock.EndingTimer, 0);
    EXPECT_EQ(FadeOut, 0);
    // Brightness goes back to 255, not 0.
    EXPECT_EQ(Brightness, 255);
    EXPECT_EQ(Shake.Active, 0);
    EXPECT_EQ(BossState.BossPresent, 0);
    EXPECT_EQ(BossState.PhaseKind, 0);
    EXPECT_EQ(StageTitleCard.Shown, 0);
    EXPECT_EQ(Items[99].State, 0);
    EXPECT_EQ(BgmBanner.Timer, 0);
    EXPECT_EQ(BossTitleTimer, 0);
    EXPECT_EQ(PatternArgInt[39], 0);
    EXPECT_EQ(PatternArgReal[39], 0);
    EXPECT_EQ(BackgroundState[9], 0);
    EXPECT_EQ(BackgroundParams[19], 0);
    EXPECT_EQ(RandomIndex, 0);
    EXPECT_EQ(PlayState, 0);
    EXPECT_EQ(EnemySerialCounter, 0);
    EXPECT_EQ(BulletCursor[0], 0);
    EXPECT_EQ(BulletCursor[1], 0);
    // Cursors 2 and 3 start at 1000 and 2000 rather than 0.
    EXPECT_EQ(BulletCursor[2], 1000);
    EXPECT_EQ(BulletCursor[3], 2000);
    // Stage 3 with StartGame(0) is a restart, so the stage goes back to 0.
    EXPECT_EQ(Stage, 0);
    EXPECT_EQ(StagePart, 0);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
    EXPECT_EQ(HpMultiplier, 1);
}

TEST(StartGame, NormalRunOnRank1) {
    ResetWorld();
    Rank = 1;
    StartGame(0);
    EXPECT_EQ(Player.X, 192);
    EXPECT_EQ(Player.Y, 384);
    EXPECT_EQ(Player.Lives, 2);
    EXPECT_EQ(Player.Bombs, 2);
    EXPECT_EQ(Player.Power, 200);
    EXPECT_EQ(Player.Hydrogen, 128);
    EXPECT_EQ(Player.HydrogenBase, 128);
    EXPECT_EQ(Player.GrazePerOxygen, 8);
}

TEST(StartGame, GaugesAndRadiiByRankAndCharacter) {
    struct Case {
        int rank, character;
        int graze, hydrogen;
        double itemRadius, hitRadius;
    };
    // Rank sets graze per oxygen and hydrogen. Ranks 0 to 3 give 6/160, 8/128 (the rank-1 test),
    // 10/96 and 12/64, and ranks 4 and 5 repeat ranks 2 and 3. Character sets the radii: character
    // 1 has item radius 96, 0 and 2 have 48, and hit radius is 0.1 for character 0 against 0.2 for
    // the others.
    const Case cases[] = {
        {0, 0, 6, 160, 48, 0.1},  {2, 1, 10, 96, 96, 0.2}, {3, 2, 12, 64, 48, 0.2},
        {4, 0, 10, 96, 48, 0.1},  {5, 1, 12, 64, 96, 0.2},
    };
    for (Case c : cases) {
        ResetWorld();
        Rank = c.rank;
        PlayerCharacter = c.character;
        StartGame(0);
        EXPECT_EQ(Player.GrazePerOxygen, c.graze) << c.rank;
        EXPECT_EQ(Player.HydrogenBase, c.hydrogen) << c.rank;
        EXPECT_EQ(Player.Hydrogen, c.hydrogen);
        EXPECT_EQ(Player.ItemRadius, c.itemRadius) << c.character;
        EXPECT_EQ(Player.HitRadius, c.hitRadius) << c.character;
    }
}

TEST(StartGame, OmniverseAgainstOpponent6WithCharacter2) {
    ResetWorld();
    Rank = 5;
    Stage = 7;
    // StageCursor picks the opponent on stage 7 and becomes StagePart.
    StageCursor = 6;
    PlayerCharacter = 2;
    StartGame(0);
    EXPECT_EQ(Stage, 7);
    EXPECT_EQ(StagePart, 6);
    EXPECT_EQ(BossState.SpellNumber, 163);
    EXPECT_EQ(Player.Lives, 0);
    EXPECT_EQ(Player.Bombs, 0);
    EXPECT_EQ(Player.Power, 400);
}

TEST(StartGame, OmniverseCardNumbers) {
    struct Case {
        int opponent, character, card;
    };
    // The expected numbers fit 153 + opponent for opponents 0 to 4, with the character ignored
    // (4/2 gives 157). Opponents 5 to 7 have three cards each, 158 + 3 x (opponent - 5) +
    // character, so 7/1 gives 164 + 1 = 165.
    const Case cases[] = {{0, 0, 153}, {4, 2, 157}, {5, 0, 158}, {5, 2, 160}, {7, 1, 165},
                          {7, 2, 166}};
    for (Case c : cases) {
        ResetWorld();
        Rank = 5;
        Stage = 7;
        StageCursor = c.opponent;
        PlayerCharacter = c.character;
        StartGame(0);
        EXPECT_EQ(BossState.SpellNumber, c.card) << c.opponent << "/" << c.character;
    }
}

TEST(StartGame, PracticeKeepsItsStage) {
    ResetWorld();
    PracticeMode = 1;
    Stage = 3;
    Rank = 2;
    StartGame(0);
    EXPECT_EQ(Stage, 3);
    EXPECT_EQ(StagePart, 0);
    // Practice here starts with 8 lives and 8 bombs, against 2 and 2 on a normal rank-1 run.
    EXPECT_EQ(Player.Lives, 8);
    EXPECT_EQ(Player.Bombs, 8);
    EXPECT_EQ(Player.Power, 200);
}

TEST(StartGame, RestartGoesBackToStage0AndContinueStays) {
    ResetWorld();
    Stage = 4;
    StartGame(0);
    EXPECT_EQ(Stage, 0);
    Stage = 4;
    StartGame(1);
    EXPECT_EQ(Stage, 4);
    // The Extra stage is kept either way.
    Stage = 6;
    Rank = 4;
    StartGame(0);
    EXPECT_EQ(Stage, 6);
    // Rank 4 on stage 6 gets the same 2 lives as the rank-1 run.
    EXPECT_EQ(Player.Lives, 2);
}

TEST(StartGame, TheFirstDrawReadsEntry1) {
    ResetWorld();
    RandomTable[1] = 2500;  // RandInt(99) = (int)(0.25 x 100)
    RandomIndex = 300;
    StartGame(0);
    // StartGame resets RandomIndex to 0 and the first draw advances it before reading. So it reads
    // entry 1 and leaves the index at 1.
    EXPECT_EQ(RandInt(99), 25);
    EXPECT_EQ(RandomIndex, 1);
}

TEST(StartGame, WeaponSetUp) {
    ResetWorld();
    PlayerCharacter = 2;
    Weapon = 0;
    Options[0].AngleHistory[1] = 9;
    StartGame(0);
    EXPECT_EQ(Options[0].AngleHistory[OptionRingAngleIndex], 0);
    // EXPECT_EQ compares exactly, so the stored phase must be this very literal, which is close to
    // but not the double nearest pi/2.
    EXPECT_EQ(Options[0].AngleHistory[OptionRingPhaseIndex], 1.5707963267949);
    EXPECT_EQ(Options[0].AngleHistory[OptionRingWobbleIndex], 0);

    ResetWorld();
    PlayerCharacter = 2;
    Weapon = 2;
    StartGame(0);
    const double radii[4] = {32, 48, 64, 80};
    const double speeds[4] = {0.08, 0.05, 0.03, 0.02};
    for (int i = 0; i < 4; ++i) {
        // Weapon 2 gives four options with radii 32 to 80 in OffsetX, and the speeds listed above
        // in SlowOffsetX, with wider rings turning slower.
        EXPECT_EQ(Options[i].OffsetX, radii[i]);
        EXPECT_EQ(Options[i].SlowOffsetX, speeds[i]);
    }
}

TEST(StartGame, EveryWeaponHasItsOwnBombName) {
    std::set<std::string> names;
    for (int character = 0; character < 3; ++character) {
        for (int weapon = 0; weapon < 3; ++weapon) {
            ResetWorld();
            PlayerCharacter = character;
            Weapon = weapon;
            StartGame(0);
            std::string name = Player.BombName;
            EXPECT_FALSE(name.empty());
            // The name must fit the buffer with room for its terminator. The set then shows that
            // all 9 character and weapon pairs have different names.
            EXPECT_LT(name.size(), sizeof Player.BombName);
            names.insert(name);
        }
    }
    EXPECT_EQ(names.size(), 9u);
}
