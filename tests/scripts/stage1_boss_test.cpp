// Stage 1's boss: the opening with the background's cross-fade, each phase's set-up by Rank,
// the closing and the hand-over to Stage 2.
#include <gtest/gtest.h>

#include <cmath>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "frontend/conversation.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "support/fake_kit.h"
#include "support/world.h"

namespace {

// Each test starts from a reset world at Stage 1, part 3 (the boss part), and TearDown resets it
// again so globals set here do not carry into later tests.
class Stage1BossTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 1;
        StagePart = 3;
    }
    void TearDown() override { ResetWorld(); }

    // Runs exactly one frame of the boss script by writing the global phase and frame first, so a
    // test can jump straight to any frame of any phase without playing the frames before it.
    static void CallAt(int phase, int t) {
        BossPhase = phase;
        StageFrame = t;
        Stage1Boss();
    }
    // The boss as the opening conversation leaves her.
    static Enemy& Present(double x = 192, double y = 80) {
        // Pattern 36 and the target pair (192, 80) are the values the later phase checks compare
        // against, and IntArg[0] is zeroed so a phase that sets it to 1 shows up.
        Enemy& boss = Enemies[SpawnBoss(1)];
        boss.Pattern = 36;
        boss.X = x;
        boss.Y = y;
        boss.RealArg[0] = 192;
        boss.RealArg[1] = 80;
        boss.IntArg[0] = 0;
        return boss;
    }
    // Checks that an effect slot holds a charge, which is effect type 12 with its colour packed by
    // ColorFromRgb, placed at the boss's position at the moment of the call rather than at her
    // move target.
    static void ExpectCharge(int effect, int red, int green, int blue, const Enemy& boss) {
        EXPECT_EQ(Effects[effect].Type, 12);
        EXPECT_EQ(Effects[effect].Value, static_cast<int>(ColorFromRgb(red, green, blue)));
        EXPECT_EQ(Effects[effect].X, boss.X);
        EXPECT_EQ(Effects[effect].Y, boss.Y);
    }
};

TEST_F(Stage1BossTest, OpensWithConversationTwoAndTheMoviesCrossFade) {
    int movie = LoadImageFile("dat/img/stage1_second.wmv", 0);
    // The fake kit must hand back a valid handle, or the movie-state check below would read a slot
    // that was never loaded.
    ASSERT_GE(movie, 0);
    BackgroundImages[3] = movie;
    // Frame 1 of phase 0 is expected to open conversation 2, set the background to state 1 at full
    // level 255, and start the movie in slot 3, while staying in phase 0.
    CallAt(0, 1);
    EXPECT_EQ(Conversation.Id, 2);
    EXPECT_NE(ConversationLine, 0);
    EXPECT_EQ(BackgroundState[0], 1);
    EXPECT_EQ(BackgroundState[1], 255);
    EXPECT_EQ(fakekit::MovieState(movie), 1);
    EXPECT_EQ(BossPhase, 0);
}

TEST_F(Stage1BossTest, TheFirstAttackSwitchesHerEntranceOnAtFrame50) {
    // The fields are interval, ring count, a step s and a bullet speed for each Rank. The turn
    // checked below is s × 1.3 / interval + π/6. For Rank 0 that is 3.4 × 1.3 / 100 + 0.5236 =
    // 0.5678, and for Rank 2 it is 3.38 / 48 + 0.5236 = 0.5940.
    const struct {
        int rank, interval, rings;
        double s, speed;
    } cases[] = {{0, 100, 3, 3.4, 3.6}, {1, 80, 4, 3.0, 4.1}, {2, 48, 5, 2.6, 4.6}, {3, 42, 5, 2.2, 5.1}};
    for (const auto& c : cases) {
        // Calling SetUp again resets the world, so each Rank case starts from a fresh boss and
        // fresh pattern arguments.
        SetUp();
        Rank = c.rank;
        Enemy& boss = Present(180, 70);
        // Frame 1 turns the boss circle on, frame 10 charges in cyan at (180, 70), frame 49 still
        // has no attack, and frame 50 starts a 30-second non-card phase.
        CallAt(1, 1);
        EXPECT_EQ(BossState.BossCircleState, 1);
        CallAt(1, 10);
        ExpectCharge(0, 0, 255, 255, boss);
        EXPECT_EQ(boss.Pose, 0);
        CallAt(1, 49);
        EXPECT_EQ(BossState.PhaseKind, 0);
        CallAt(1, 50);
        EXPECT_EQ(BossState.PhaseKind, 1);
        EXPECT_EQ(BossState.PhaseSeconds, 30);
        // This is the unmultiplied 8500; the multiplier test later expects 17000 when HpMultiplier
        // is 2.
        EXPECT_EQ(boss.Hp, 8500);
        EXPECT_EQ(boss.Pattern, 36) << "she keeps her entrance behaviour";
        EXPECT_EQ(boss.IntArg[0], 1);
        EXPECT_DOUBLE_EQ(boss.RealArg[1], -HalfPi);
        EXPECT_EQ(PatternArgInt[1], c.interval);
        EXPECT_EQ(PatternArgInt[2], c.rings);
        EXPECT_DOUBLE_EQ(PatternArgReal[2], c.s * 1.3 / c.interval + Pi / 6);
        EXPECT_DOUBLE_EQ(PatternArgReal[3], c.speed);
    }
}

// Ranks 4 and 5 fall outside the four-entry table, and the expected result is an interval of 0
// with the turn reduced to π/6, with no s / interval term.
TEST_F(Stage1BossTest, RanksFourAndFiveGiveAnIntervalOfZeroAndAPlainTurn) {
    for (int rank : {4, 5}) {
        SetUp();
        Rank = rank;
        Present();
        CallAt(1, 50);
        EXPECT_EQ(PatternArgInt[1], 0);
        EXPECT_DOUBLE_EQ(PatternArgReal[2], Pi / 6) << "no division by the interval of 0";
    }
}

TEST_F(Stage1BossTest, TheArcsCardByRank) {
    const struct {
        int rank, hp;
        double y;
        int red, green;
    } cases[] = {{0, 18000, 160, 255, 96}, {1, 18000, 160, 255, 96}, {2, 12000, 100, 255, 0}, {3, 12000, 100, 255, 0}};
    for (const auto& c : cases) {
        SetUp();
        Rank = c.rank;
        Enemy& boss = Present();
        // Prefilling with 9 shows which arguments the card clears: indices 0 to 2 always, and
        // index 3 only at Rank 2 and above.
        for (int k = 0; k < 4; ++k) PatternArgReal[k] = 9;
        CallAt(2, 1);
        EXPECT_EQ(boss.Pattern, 14);
        EXPECT_EQ(boss.RealArg[0], 192);
        EXPECT_EQ(boss.RealArg[1], c.y);
        // Frame 60 declares the card. The spell number is 15 + Rank, so Rank 2 gives 17, and the
        // boss is given an Age of −40.
        CallAt(2, 60);
        EXPECT_EQ(BossState.PhaseKind, 2);
        EXPECT_EQ(BossState.PhaseSeconds, 40);
        EXPECT_EQ(BossState.SpellNumber, 15 + c.rank);
        EXPECT_STREQ(BossState.SpellCardName, SpellCardNameOf(15 + c.rank));
        EXPECT_EQ(boss.Hp, c.hp);
        EXPECT_EQ(boss.Age, -40);
        EXPECT_EQ(boss.Pattern, 37);
        EXPECT_EQ(boss.IntArg[0], 0);
        EXPECT_EQ(boss.IntArg[1], 0);
        EXPECT_EQ(boss.RealArg[0], 192);
        EXPECT_EQ(boss.RealArg[1], c.y);
        EXPECT_EQ(PatternArgReal[0], 0);
        EXPECT_EQ(PatternArgReal[1], 0);
        EXPECT_EQ(PatternArgReal[2], 0);
        EXPECT_EQ(PatternArgReal[3], c.rank >= 2 ? 0 : 9);
        // The charge comes at frame 100, after the card has already been declared at frame 60.
        CallAt(2, 100);
        ExpectCharge(0, c.red, c.green, 0, boss);
    }
    // Each pair of Ranks shares one card name.
    EXPECT_STREQ(SpellCardNameOf(15), SpellCardNameOf(16));
    EXPECT_STREQ(SpellCardNameOf(17), SpellCardNameOf(18));
}

TEST_F(Stage1BossTest, TheSecondAttackFromTheLeftOfTheMiddle) {
    const struct {
        int rank, aimed, perRing, interval;
        double pulse, speed, turn;
    } cases[] = {
        {0, 294, 7, 98, 0.165, 4.1, 0},
        {1, 258, 9, 86, 0.172, 4.6, 0.008},
        {2, 186, 11, 62, 0.179, 5.1, 0.013},
        {3, 171, 12, 57, 0.186, 5.1, 0.015},
    };
    for (const auto& c : cases) {
        SetUp();
        Rank = c.rank;
        Enemy& boss = Present();
        // Frame 20 only sets a move toward (142, 140). The charge comes at 120, and the attack
        // starts at 160.
        CallAt(3, 20);
        EXPECT_EQ(boss.Pattern, 14);
        EXPECT_EQ(boss.RealArg[0], 142);
        EXPECT_EQ(boss.RealArg[1], 140);
        CallAt(3, 120);
        ExpectCharge(0, 0, 255, 255, boss);
        // Moving her off the target shows that frame 160 snaps her back to (142, 140) rather than
        // leaving her where the move left her.
        boss.X = 150;
        CallAt(3, 160);
        EXPECT_EQ(BossState.PhaseKind, 1);
        EXPECT_EQ(BossState.PhaseSeconds, 30);
        EXPECT_EQ(boss.Hp, 9000);
        EXPECT_EQ(boss.X, 142);
        EXPECT_EQ(boss.Y, 140);
        EXPECT_EQ(boss.Pattern, 38);
        EXPECT_DOUBLE_EQ(boss.RealArg[0], Pi);
        EXPECT_EQ(boss.IntArg[3], 0);
        // IntArg[4] and IntArg[6] grow with Rank, from 294 and 7 at Rank 0 to 171 and 12 at Rank
        // 3, while PatternArgInt[2] stays 1.
        EXPECT_EQ(boss.IntArg[4], c.aimed);
        EXPECT_EQ(boss.IntArg[5], 0);
        EXPECT_EQ(boss.IntArg[6], c.perRing);
        EXPECT_EQ(PatternArgInt[1], c.interval);
        EXPECT_EQ(PatternArgInt[2], 1);
        EXPECT_EQ(PatternArgReal[2], c.pulse);
        EXPECT_EQ(PatternArgReal[3], c.speed);
        EXPECT_EQ(PatternArgReal[4], c.turn);
    }
}

TEST_F(Stage1BossTest, TheSecondCardIsADifferentAttackAtRanks0To1_2And3) {
    const struct {
        int rank, seconds, hp, pattern;
        double x, y;
    } cases[] = {
        {0, 40, 10000, 39, 242, 140},
        {1, 40, 10000, 39, 242, 140},
        {2, 48, 8500, 40, 192, 35},
        {3, 48, 9000, 41, 192, 428},
    };
    for (const auto& c : cases) {
        SetUp();
        Rank = c.rank;
        Enemy& boss = Present();
        // Priming these with 5 shows that the card's set-up overwrites them rather than keeping
        // the values from the previous phase.
        boss.IntArg[0] = 5;
        boss.RealArg[0] = 5;
        boss.RealArg[1] = 5;
        CallAt(4, 1);
        EXPECT_EQ(boss.Pattern, 14);
        EXPECT_EQ(boss.RealArg[0], c.x);
        EXPECT_EQ(boss.RealArg[1], c.y);
        CallAt(4, 60);
        EXPECT_EQ(BossState.PhaseKind, 2);
        EXPECT_EQ(BossState.PhaseSeconds, c.seconds);
        EXPECT_EQ(BossState.SpellNumber, 19 + c.rank);
        EXPECT_STREQ(BossState.SpellCardName, SpellCardNameOf(19 + c.rank));
        EXPECT_EQ(boss.Hp, c.hp);
        EXPECT_EQ(boss.Pattern, c.pattern);
        EXPECT_EQ(boss.IntArg[0], 0);
        if (c.pattern == 39) {
            // Only the pattern-39 card stores a count in IntArg[1], 40 at Rank 0 and 90 at Rank 1,
            // and copies its position into RealArg[10] and RealArg[11].
            EXPECT_EQ(boss.IntArg[1], c.rank == 0 ? 40 : 90);
            EXPECT_DOUBLE_EQ(boss.RealArg[0], -HalfPi);
            EXPECT_EQ(boss.RealArg[10], 242);
            EXPECT_EQ(boss.RealArg[11], 140);
        } else {
            EXPECT_EQ(boss.RealArg[0], 0);
        }
        if (c.pattern == 40) {
            EXPECT_EQ(boss.RealArg[1], 0);
        }
    }
    // Ranks 0 and 1 share a name here, but Ranks 2 and 3 each have their own.
    EXPECT_STREQ(SpellCardNameOf(19), SpellCardNameOf(20));
    EXPECT_STRNE(SpellCardNameOf(20), SpellCardNameOf(21));
    EXPECT_STRNE(SpellCardNameOf(21), SpellCardNameOf(22));
}

TEST_F(Stage1BossTest, TheLastCardFromTheMiddleOfTheField) {
    const struct {
        int rank, ring, interval;
        double spin;
    } cases[] = {{0, 8, 80, 0.00004}, {1, 8, 65, 0.00007}, {2, 10, 55, 0.00007}, {3, 15, 50, 0.00009}};
    for (const auto& c : cases) {
        SetUp();
        Rank = c.rank;
        // With HpMultiplier at 3, the expected 24000 below is the same at every Rank, so the
        // multiplier leaves this card unchanged.
        HpMultiplier = 3;  // this card's hit points are not multiplied
        Enemy& boss = Present(190, 220);
        CallAt(5, 1);
        EXPECT_EQ(boss.Pattern, 14);
        EXPECT_EQ(boss.RealArg[0], 192);
        EXPECT_EQ(boss.RealArg[1], 224);
        // Frame 200 charges at (190, 220), where she stood, and on the same frame places her at
        // (192, 224) with pattern 42.
        CallAt(5, 200);
        EXPECT_EQ(Effects[0].Type, 12);
        EXPECT_EQ(Effects[0].X, 190) << "charged where she stood";
        EXPECT_EQ(Effects[0].Y, 220);
        EXPECT_EQ(BossState.PhaseKind, 2);
        EXPECT_EQ(BossState.PhaseSeconds, 40);
        EXPECT_EQ(BossState.SpellNumber, 23 + c.rank);
        EXPECT_STREQ(BossState.SpellCardName, SpellCardNameOf(23 + c.rank));
        EXPECT_EQ(boss.Hp, 24000);
        EXPECT_EQ(boss.X, 192);
        EXPECT_EQ(boss.Y, 224);
        EXPECT_EQ(boss.Pattern, 42);
        EXPECT_EQ(boss.IntArg[0], c.ring);
        EXPECT_EQ(PatternArgInt[0], c.interval);
        EXPECT_EQ(PatternArgReal[0], -0.034);
        EXPECT_EQ(PatternArgReal[1], c.spin);
    }
}

TEST_F(Stage1BossTest, TheOtherAttacksMultiplyTheirHitPoints) {
    // With a multiplier of 2 at Rank 1, each phase doubles the base value seen in the earlier
    // tests: 8500 to 17000, 18000 to 36000, 9000 to 18000, and 10000 to 20000.
    HpMultiplier = 2;
    Rank = 1;
    Enemy& boss = Present();
    CallAt(1, 50);
    EXPECT_EQ(boss.Hp, 17000);
    CallAt(2, 60);
    EXPECT_EQ(boss.Hp, 36000);
    CallAt(3, 160);
    EXPECT_EQ(boss.Hp, 18000);
    CallAt(4, 60);
    EXPECT_EQ(boss.Hp, 20000);
    EXPECT_EQ(RandomIndex, 0) << "the boss script draws nothing of its own";
}

TEST_F(Stage1BossTest, ClosingAndStageTwo) {
    PracticeMode = 1;
    Enemy& boss = Present();
    // Frame 32 of phase 6 is expected to have cleared the boss, and frame 196 opens conversation
    // 3.
    CallAt(6, 32);
    EXPECT_EQ(boss.State, 0);
    CallAt(6, 196);
    EXPECT_EQ(Conversation.Id, 3);
    EXPECT_NE(ConversationLine, 0);
    // Clearing the line stands for the player finishing the conversation, which the closing phase
    // 7 runs after.
    ConversationLine = 0;
    CallAt(7, 1);
    EXPECT_EQ(Player.ClearBannerTimer, 180);
    // The stage is still 1 at frame 199 and switches to Stage 2 at frame 200, with part, phase and
    // frame all back at 0.
    CallAt(7, 199);
    EXPECT_EQ(Stage, 1);
    CallAt(7, 200);
    EXPECT_EQ(Stage, 2);
    EXPECT_EQ(StagePart, 0);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

}  // namespace
