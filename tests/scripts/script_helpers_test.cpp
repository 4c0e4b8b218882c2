// The shared steps of the stage scripts: frame tests, part ends, kill-skips and gates over
// remembered enemies, the boss-phase set-up steps and the held-key random draws.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/items.h"
#include "core/player.h"
#include "core/random.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "frontend/conversation.h"
#include "platform/kit.h"
#include "scripts/script_helpers.h"
#include "support/world.h"

namespace {

// Every test starts and ends from a reset world, since the helpers read and write globals.
class ScriptHelpers : public ::testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { ResetWorld(); }
};

// Shared by both frame tests; step is the interval for FramesEvery and the period for FramesAt.
struct FrameCase {
    int first, last, step, frame;
    bool fires;
};

// Fires when the frame lies in [first, last] and (frame − first) is a multiple of step: 10, 30 and
// 130 fire for 10..130 every 20; 20, 9 and 150 do not.
TEST_F(ScriptHelpers, FramesEveryCountsFromTheWindowStart) {
    const FrameCase cases[] = {
        {10, 130, 20, 10, true},   {10, 130, 20, 30, true},  {10, 130, 20, 130, true},
        {10, 130, 20, 20, false},  {10, 130, 20, 150, false}, {10, 130, 20, 9, false},
        {10, 125, 20, 130, false},  // not above the last frame
        {10, 130, 0, 10, false},    // an interval of 0 fires nothing
        {10, 130, -20, 30, false},
    };
    for (const FrameCase& c : cases) {
        StageFrame = c.frame;
        EXPECT_EQ(FramesEvery(c.first, c.last, c.step), c.fires)
            << c.first << ".." << c.last << " every " << c.step << " at " << c.frame;
    }
}

// Here the remainder is taken of the frame itself: with period 60 and phase 30, frames 630, 690
// and 750 fire (each leaves 30), while 660 and 780 leave 0.
TEST_F(ScriptHelpers, FramesAtTakesTheRemainderOfTheFrameItself) {
    const FrameCase cases[] = {
        // {first, last, period, frame, fires}; the phase is 30 throughout
        {630, 780, 60, 630, true},  {630, 780, 60, 690, true},  {630, 780, 60, 750, true},
        {630, 780, 60, 660, false}, {630, 780, 60, 780, false}, {630, 780, 60, 570, false},
        {630, 780, 60, 810, false}, {630, 780, 0, 690, false},
    };
    for (const FrameCase& c : cases) {
        StageFrame = c.frame;
        EXPECT_EQ(FramesAt(c.first, c.last, c.step, 30), c.fires) << c.frame;
    }
    StageFrame = 780;
    // With phase 0, frame 780 leaves 0 and fires, so the last frame is inside the window.
    EXPECT_TRUE(FramesAt(630, 780, 60, 0));  // both ends belong to the window
    EXPECT_TRUE(InFrames(630, 780));
    StageFrame = 781;
    EXPECT_FALSE(InFrames(630, 780));
}

TEST_F(ScriptHelpers, EndStagePartClearsPhaseAndFrame) {
    StagePart = 1;
    BossPhase = 3;
    StageFrame = 128;
    // The part goes up by the argument (1 + 1 = 2, then 2 + 2 = 4), and phase and frame return to
    // 0.
    EndStagePart(1);
    EXPECT_EQ(StagePart, 2);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
    EndStagePart(2);
    EXPECT_EQ(StagePart, 4);
}

TEST_F(ScriptHelpers, RoadSectionEndErasesThenHandsOver) {
    // The bullet is made cancel-proof to show the erase ignores that flag.
    int live = SpawnBullet(0, 0, 255, 255, 255, 0, 255, 0, 0);
    ASSERT_GE(live, 0);
    Bullets[live].CancelProof = 1;

    StageFrame = 2559;
    // First argument is the erase frame, second the hand-over frame; frame 2559 does neither.
    RunRoadSectionEnd(2560, 2600);
    EXPECT_EQ(Bullets[live].State, 1);
    StageFrame = 2560;
    RunRoadSectionEnd(2560, 2600);
    EXPECT_EQ(Bullets[live].State, 3);  // cancel-proof bullets go too
    // The erase alone does not advance the part.
    EXPECT_EQ(StagePart, 0);

    StageFrame = 2600;
    RunRoadSectionEnd(2560, 2600);
    EXPECT_EQ(StagePart, 1);
    EXPECT_EQ(StageFrame, 0);

    // One frame for both: the erase comes first, then the hand-over.
    ResetWorld();
    live = SpawnBullet(0, 0, 255, 255, 255, 0, 255, 0, 0);
    StageFrame = 3300;
    // With both frames equal, one call erases the bullet and hands over.
    RunRoadSectionEnd(3300, 3300);
    EXPECT_EQ(Bullets[live].State, 3);
    EXPECT_EQ(StagePart, 1);
    EXPECT_EQ(StageFrame, 0);
}

TEST_F(ScriptHelpers, RoadMusicIsTheStagesOddTrack) {
    for (int stage = 0; stage <= 6; ++stage) {
        Stage = stage;
        PlayRoadMusic();
        // Stage 0 plays track 1, stage 6 track 13.
        EXPECT_EQ(CurrentBgm, 2 * stage + 1);
    }
}

TEST_F(ScriptHelpers, AdvanceBossPhase) {
    BossPhase = 0;
    StageFrame = 60;
    // The phase goes up by one and the frame returns to 0.
    AdvanceBossPhase();
    EXPECT_EQ(BossPhase, 1);
    EXPECT_EQ(StageFrame, 0);
}

TEST_F(ScriptHelpers, SpawnScriptEnemyWritesTheRowFieldsOnly) {
    // Values planted in slot 0 to show that the spawn leaves the fields it is not given untouched.
    Enemies[0].Vx = 7;
    Enemies[0].RealArg[3] = 9;
    // Arguments in order: kind, Hp (also HpMax), pattern, drops, x, y; the first free slot, 0
    // here, is taken.
    Enemy* e = SpawnScriptEnemy(3, 300, 5, 2, 304, -20);
    ASSERT_EQ(e, &Enemies[0]);
    EXPECT_EQ(e->State, 1);
    EXPECT_EQ(e->Kind, 3);
    EXPECT_EQ(e->Hp, 300);
    EXPECT_EQ(e->HpMax, 300);
    EXPECT_EQ(e->Pattern, 5);
    EXPECT_EQ(e->Drops, 2);
    EXPECT_EQ(e->X, 304);
    EXPECT_EQ(e->Y, -20);
    EXPECT_EQ(e->Vx, 7);  // left as the slot held it
    EXPECT_EQ(e->RealArg[3], 9);

    for (Enemy& other : Enemies) other.State = 1;
    // With every slot live the spawn returns nullptr.
    EXPECT_EQ(SpawnScriptEnemy(3, 300, 5, 2, 304, -20), nullptr);
}

TEST_F(ScriptHelpers, ARememberedSlotOutsideThePoolCountsAsGone) {
    Enemies[5].State = 1;
    const struct {
        int remembered;
        bool gone;
    } cases[] = {{5, false}, {6, true}, {-1, true}, {80, true}, {123456, true}, {0, true}};
    for (const auto& c : cases) {
        PatternArgInt[1] = c.remembered;
        EXPECT_EQ(RememberedEnemyGone(1), c.gone) << c.remembered;
        // RememberedEnemy returns nullptr exactly when RememberedEnemyGone is true.
        EXPECT_EQ(RememberedEnemy(1) == nullptr, c.gone) << c.remembered;
    }
    PatternArgInt[1] = 5;
    EXPECT_EQ(RememberedEnemy(1), &Enemies[5]);
    // An argument slot outside the blackboard is no enemy either.
    EXPECT_TRUE(RememberedEnemyGone(-1));
    EXPECT_TRUE(RememberedEnemyGone(PatternArgCount));
}

TEST_F(ScriptHelpers, KillSkipJumpsOnlyInsideItsWindow) {
    Enemies[3].State = 1;
    PatternArgInt[1] = 3;
    StageFrame = 1500;
    // Arguments: the word holding the slot, the window 1200..2300, and the frame to jump to, 2400;
    // a live enemy gives no jump.
    RunKillSkip(1, 1200, 2300, 2400);
    EXPECT_EQ(StageFrame, 1500);  // still there

    Enemies[3].State = 0;
    StageFrame = 1199;
    RunKillSkip(1, 1200, 2300, 2400);
    // Frames 1199 and 2301 lie outside the window, so no jump is made even though the enemy is
    // gone.
    EXPECT_EQ(StageFrame, 1199);
    StageFrame = 2301;
    RunKillSkip(1, 1200, 2300, 2400);
    EXPECT_EQ(StageFrame, 2301);
    StageFrame = 1500;
    RunKillSkip(1, 1200, 2300, 2400);
    EXPECT_EQ(StageFrame, 2400);

    // A spawn that failed left an old value: the window is passed over, nothing is read
    // outside the pool.
    PatternArgInt[1] = -7;
    StageFrame = 1200;
    RunKillSkip(1, 1200, 2300, 2400);
    // −7 counts as gone, so the jump is made at 1200, the window's first frame.
    EXPECT_EQ(StageFrame, 2400);
}

TEST_F(ScriptHelpers, GatesOverAGroup) {
    Enemies[10].State = 1;
    Enemies[11].State = 1;
    Enemies[12].State = 1;
    PatternArgInt[5] = 10;
    PatternArgInt[6] = 11;
    PatternArgInt[7] = 12;
    // Both gates read the slots in words 5, 6 and 7 (first word, count).
    EXPECT_FALSE(AllRememberedGone(5, 3));
    EXPECT_FALSE(AnyRememberedGone(5, 3));
    Enemies[11].State = 0;
    EXPECT_FALSE(AllRememberedGone(5, 3));
    EXPECT_TRUE(AnyRememberedGone(5, 3));
    Enemies[10].State = 0;
    PatternArgInt[7] = 999;  // never spawned
    // Slot 999 counts as gone, like a killed enemy.
    EXPECT_TRUE(AllRememberedGone(5, 3));
    // With count 0 the all-gone gate holds and the any-gone gate does not.
    EXPECT_TRUE(AllRememberedGone(5, 0));
    EXPECT_FALSE(AnyRememberedGone(5, 0));
}

TEST_F(ScriptHelpers, ChargeShowsTheEffectAndTheCastingPose) {
    Enemy& boss = Enemies[SpawnBoss(0)];
    boss.Pose = 1;
    boss.PoseTick = 7;
    boss.PoseFrame = 2;
    // The boss pointer, the colour, then the effect's position.
    ShowCharge(&boss, 0, 255, 0, 192, 80);
    EXPECT_EQ(Effects[0].State, 1);
    EXPECT_EQ(Effects[0].Type, 12);
    EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(0, 255, 0)));
    EXPECT_EQ(Effects[0].X, 192);
    EXPECT_EQ(Effects[0].Y, 80);
    EXPECT_EQ(SoundRequest[SoundCharge], 1);
    // The casting pose is 3, with its tick and frame restarted at 0.
    EXPECT_EQ(boss.Pose, 3);
    EXPECT_EQ(boss.PoseTick, 0);
    EXPECT_EQ(boss.PoseFrame, 0);
    EndCastingPose(&boss);
    EXPECT_EQ(boss.Pose, 0);

    // Without a boss only the effect.
    ShowCharge(nullptr, 255, 0, 0, 10, 20);
    EXPECT_EQ(Effects[1].Type, 12);
    EndCastingPose(nullptr);
}

TEST_F(ScriptHelpers, MoveBossToSetsTheEasingTarget) {
    Enemy& boss = Enemies[SpawnBoss(0)];
    boss.Pattern = 22;
    MoveBossTo(&boss, 192, 140);
    // Pattern 14 with its target in RealArg[0] and [1], the same form the card 164 boss is checked
    // for after its entrance.
    EXPECT_EQ(boss.Pattern, 14);
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(boss.RealArg[1], 140);
    MoveBossTo(nullptr, 1, 2);
}

TEST_F(ScriptHelpers, NonSpellTakesNoCardNumber) {
    SpawnBoss(0);
    BossState.SpellNumber = 42;
    // The second argument becomes the boss's Hp; the kind is 1 and the stored card number is left
    // as it was.
    BeginNonSpell(30, 11000);
    EXPECT_EQ(BossState.PhaseKind, 1);
    EXPECT_EQ(BossState.SpellNumber, 42);
    EXPECT_EQ(Enemies[BossState.BossSlot].Hp, 11000);
}

TEST_F(ScriptHelpers, SpellCardNumberAndNameFollowTheRank) {
    SpawnBoss(0);
    for (int rank = 0; rank < 4; ++rank) {
        Rank = rank;
        // The card number is the third argument plus the Rank, 7 to 10 over Ranks 0 to 3, and the
        // name is the one for that number.
        BeginSpellCard(41, 20000, 7);
        EXPECT_EQ(BossState.PhaseKind, 2);
        EXPECT_EQ(BossState.SpellNumber, 7 + rank);
        EXPECT_STREQ(BossState.SpellCardName, SpellCardNameOf(7 + rank)) << rank;
        EXPECT_STRNE(BossState.SpellCardName, "");
    }
    // Outside Ranks 0..3 the name is left as it is.
    std::strcpy(BossState.SpellCardName, "kept");
    Rank = 4;
    // Ranks 4 and 5 leave the name alone.
    CopySpellCardName(7);
    EXPECT_STREQ(BossState.SpellCardName, "kept");
    Rank = 5;
    CopySpellCardName(7);
    EXPECT_STREQ(BossState.SpellCardName, "kept");
    // A number without a name clears it.
    Rank = 0;
    // −50 has no name, so the name is cleared.
    CopySpellCardName(-50);
    EXPECT_STREQ(BossState.SpellCardName, "");
}

TEST_F(ScriptHelpers, BossClosingLeavesThenTalks) {
    int slot = SpawnBoss(0);
    Items[0].State = 1;
    Items[0].Mode = 0;
    StageFrame = 31;
    // Frame 31 leaves the boss in place; frame 32 removes it, clears BossPresent, switches live
    // items to mode 1 and makes a type 1 effect.
    RunBossClosing(1);
    EXPECT_EQ(Enemies[slot].State, 1);
    StageFrame = 32;
    RunBossClosing(1);
    EXPECT_EQ(Enemies[slot].State, 0);
    EXPECT_EQ(BossState.BossPresent, 0);
    EXPECT_EQ(Items[0].Mode, 1);
    EXPECT_EQ(Effects[0].Type, 1);  // the explosion
    EXPECT_EQ(ConversationLine, 0);
    // Frame 196 starts conversation 1.
    StageFrame = 196;
    RunBossClosing(1);
    EXPECT_EQ(Conversation.Id, 1);
    EXPECT_NE(ConversationLine, 0);
}

TEST_F(ScriptHelpers, StageClearThenTheNextStage) {
    PracticeMode = 1;  // nothing is written to the save files
    Stage = 0;
    StagePart = 3;
    BossPhase = 6;
    Player.Lives = 3;
    StageFrame = 1;
    RunStageClear(1);
    // The bonus at frame 1 is (0 + 3 + 1) million, with a 180-frame banner.
    EXPECT_EQ(Player.Score, 4000000);  // (Stage + Lives + 1) million
    EXPECT_EQ(Player.ClearBannerTimer, 180);
    StageFrame = 199;
    RunStageClear(1);
    // Frame 199 leaves the stage alone; at 200 the stage advances and part, phase and frame return
    // to 0.
    EXPECT_EQ(Stage, 0);
    StageFrame = 200;
    RunStageClear(1);
    EXPECT_EQ(Stage, 1);
    EXPECT_EQ(StagePart, 0);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

TEST_F(ScriptHelpers, HeldKeysStirTheRandomCursor) {
    // Default bindings are copied in so PadFrames can be indexed through KeyBinding.
    std::memcpy(KeyBinding, DefaultKeyBinding, sizeof KeyBinding);
    // draws[0] is taken every call; each of the other six is taken only while its key is held.
    const HeldKeyDraws draws = {1, 2, 3, 4, 5, 6, 7};
    const struct {
        int input;
        int draws;
    } keys[] = {{InputLeft, 2},  {InputRight, 3}, {InputUp, 4},
                {InputDown, 5},  {InputSlow, 6},  {InputShot, 7}};
    // No key: only the unconditional draw.
    StirRandomByHeldKeys(draws);
    EXPECT_EQ(RandomIndex, 1);
    for (const auto& key : keys) {
        RandomIndex = 0;
        PadFrames[KeyBinding[key.input]] = 4;
        StirRandomByHeldKeys(draws);
        // One held key gives the unconditional draw plus that key's count, 1 + key.draws.
        EXPECT_EQ(RandomIndex, 1 + key.draws) << key.input;
        PadFrames[KeyBinding[key.input]] = 0;
    }
    // Every key at once; Bomb is not one of them.
    RandomIndex = 0;
    for (const auto& key : keys) PadFrames[KeyBinding[key.input]] = 1;
    PadFrames[KeyBinding[InputBomb]] = 1;
    StirRandomByHeldKeys(draws);
    // Bomb is held too but adds nothing: 1 + 2 + … + 7 = 28.
    EXPECT_EQ(RandomIndex, 1 + 2 + 3 + 4 + 5 + 6 + 7);
}

TEST(SpellCardNames, StageZeroCardsAreNamedInTheGamesStyle) {
    for (int number = 1; number <= 10; ++number) {
        std::string name = SpellCardNameOf(number);
        // Each name must contain the opening marker and end with the closing bracket.
        EXPECT_NE(name.find("符「"), std::string::npos) << number;
        EXPECT_EQ(name.rfind("」"), name.size() - std::string("」").size()) << number;
        // Shorter than the buffer, so the name and its terminator fit.
        EXPECT_LT(name.size(), sizeof BossState.SpellCardName);
    }
    // Ranks 0 and 1 share the rain card's name, Ranks 2 and 3 another; every other card
    // has a name per number.
    EXPECT_STREQ(SpellCardNameOf(3), SpellCardNameOf(4));
    EXPECT_STREQ(SpellCardNameOf(5), SpellCardNameOf(6));
    EXPECT_STRNE(SpellCardNameOf(3), SpellCardNameOf(5));
    EXPECT_STRNE(SpellCardNameOf(1), SpellCardNameOf(2));
    for (int a = 7; a <= 10; ++a)
        for (int b = a + 1; b <= 10; ++b) EXPECT_STRNE(SpellCardNameOf(a), SpellCardNameOf(b));
    // Number 0 and number 167 both give an empty name.
    EXPECT_STREQ(SpellCardNameOf(0), "");
    EXPECT_STREQ(SpellCardNameOf(167), "");
}

}  // namespace
