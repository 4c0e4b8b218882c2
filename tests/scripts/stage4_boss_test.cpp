// Stage 4's mid-boss and boss scripts: the fades, the cards' numbers and hit points, the
// figure attack's rings, the air-bubble interludes (closing in, waiting for the player,
// the warning, the frozen bubbles), the last card's stages and the hand-over to Stage 5.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "frontend/conversation.h"
#include "presentation/background.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "support/world.h"

namespace {

class Stage4BossTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 4;
        StagePart = 3;
        Player.X = 192;
        Player.Y = 400;
    }
    void TearDown() override { ResetWorld(); }

    // Script calls of frames first..last, each followed by the bullet and zone runner; stops
    // early when the phase changes.
    static int RunFrames(void (*script)(), int first, int last) {
        int phase = BossPhase;
        for (int t = first; t <= last; ++t) {
            StageFrame = t;
            script();
            if (BossPhase != phase) return t;
            UpdateBullets();
        }
        return -1;
    }
    static Enemy* Boss() {
        Enemy* boss = EnemyAt(SpawnBoss(5));
        boss->X = 192;
        boss->Y = 90;
        return boss;
    }
};

// ---- the mid-boss ---------------------------------------------------------------------------

TEST_F(Stage4BossTest, TheMidBossFadesInOnTheCentreAndTalksAtFrame200) {
    StagePart = 1;
    RunFrames(Stage4MidBoss, 1, 200);
    Enemy* boss = BossEnemy();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Kind, 15);
    EXPECT_EQ(boss->Pattern, 85);
    EXPECT_EQ(BossState.BossAlpha, 200);
    EXPECT_EQ(Conversation.Id, 9);
}

// The card is 67 + Rank with 16000 / 18000 hit points whatever HpMultiplier holds.
TEST_F(Stage4BossTest, TheMidBossCardByRankIsNotMultiplied) {
    const int hp[4] = {16000, 18000, 18000, 18000};
    for (int rank = 0; rank < 4; ++rank) {
        SetUp();
        StagePart = 1;
        Rank = rank;
        HpMultiplier = 2;
        Enemy* boss = Boss();
        BossPhase = 2;
        RunFrames(Stage4MidBoss, 41, 41);
        EXPECT_EQ(BossState.SpellNumber, 67 + rank);
        EXPECT_EQ(boss->Hp, hp[rank]);
        EXPECT_STREQ(BossState.SpellCardName, SpellCardNameOf(67 + rank));
        EXPECT_EQ(boss->Pattern, 86);
        EXPECT_EQ(PatternArgInt[0], rank == 3 ? 3 : 1);
        EXPECT_DOUBLE_EQ(PatternArgReal[1], TwoPi / PatternArgInt[0]);
    }
    EXPECT_STREQ(SpellCardNameOf(67), SpellCardNameOf(68));
    EXPECT_STREQ(SpellCardNameOf(69), SpellCardNameOf(70));
    EXPECT_STRNE(SpellCardNameOf(67), SpellCardNameOf(69));
}

TEST_F(Stage4BossTest, TheMidBossFadesAwayAndHandsOverToRoadB) {
    StagePart = 1;
    Boss();
    BossState.BossAlpha = 255;
    BossPhase = 3;
    RunFrames(Stage4MidBoss, 1, 128);
    EXPECT_EQ(BossState.BossAlpha, 1);
    RunFrames(Stage4MidBoss, 129, 160);
    EXPECT_EQ(BossState.BossPresent, 0);
    RunFrames(Stage4MidBoss, 161, 220);
    EXPECT_EQ(StagePart, 2);
    EXPECT_EQ(StageFrame, 0);
}

// ---- the figure attacks ---------------------------------------------------------------------

// Row A: twelve cancel-proof satellites at frame 120; the first ring at 120 at Rank 1 (a
// multiple of 40), at 144 at Rank 0; from Rank 1 one more bullet at the boss.
TEST_F(Stage4BossTest, TheFirstFiguresSatellitesAndRingsByRank) {
    for (int rank : {0, 1}) {
        SetUp();
        Rank = rank;
        Enemy* boss = Boss();
        BossPhase = 1;
        RunFrames(Stage4Boss, 120, 120);
        int satellites = 0, rings = 0, singles = 0;
        for (const Bullet& b : Bullets) {
            if (b.State == 0) continue;
            if (b.Pattern == 73) {
                ++satellites;
                EXPECT_EQ(b.CancelProof, 1);
            }
            if (b.Pattern == 74) (b.Kind == 0 ? rings : singles) += 1;
        }
        EXPECT_EQ(satellites, 12);
        EXPECT_EQ(rings, rank == 1 ? 7 : 0);
        EXPECT_EQ(singles, rank == 1 ? 1 : 0);
        EXPECT_DOUBLE_EQ(PatternArgReal[1], 1.6);
        double aim = std::atan2(Player.Y - boss->Y, Player.X - boss->X);
        EXPECT_DOUBLE_EQ(PatternArgReal[2], -Pi + (0 - -Pi) / 40);
        EXPECT_DOUBLE_EQ(PatternArgReal[0], aim - Pi);
        if (rank == 0) {
            RunFrames(Stage4Boss, 121, 144);
            rings = 0;
            for (const Bullet& b : Bullets) rings += b.State != 0 && b.Pattern == 74;
            EXPECT_EQ(rings, 6);
        }
    }
}

// ---- the interludes ---------------------------------------------------------------------------

// A player waiting at (192, 284) passes interlude 1 at frame 187 at Ranks 0 and 1 (size 128)
// and 188 at Ranks 2 and 3 (size 96), without a warning; the card's tint is set and the
// bubble frozen at its size, following the player.
TEST_F(Stage4BossTest, TheFirstInterludeLetsAWaitingPlayerThroughOnceTheBubbleHasClosedIn) {
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        SetUp();
        Rank = rank;
        Boss();
        BossPhase = 2;
        Player.Y = 284;
        int passed = RunFrames(Stage4Boss, 1, 600);
        EXPECT_EQ(passed, rank < 2 ? 187 : 188);
        EXPECT_EQ(BossPhase, 3);
        EXPECT_EQ(StageFrame, 0);
        EXPECT_EQ(BossState.BossDamageMode, 2);
        EXPECT_EQ(ConversationLine, 0) << "no warning";
        const Zone& z = Zones[0];
        EXPECT_EQ(z.Phase, 1);
        EXPECT_EQ(z.Pattern, 75);
        EXPECT_DOUBLE_EQ(z.Radius, rank < 2 ? 128 : 96);
        EXPECT_DOUBLE_EQ(SpellBackgroundTint[1], 0.4);
    }
}

// Outside until frame 400: warning 20; entering at 430 ends the interlude in that call. One
// entering at 120 is held until the bubble has closed in.
TEST_F(Stage4BossTest, ASlowPlayerIsWarnedAtFrame400AndLetThroughOnEntering) {
    Boss();
    BossPhase = 2;
    Player.X = 20;
    Player.Y = 440;
    EXPECT_EQ(RunFrames(Stage4Boss, 1, 399), -1);
    EXPECT_EQ(ConversationLine, 0);
    EXPECT_EQ(RunFrames(Stage4Boss, 400, 400), -1);
    EXPECT_EQ(Conversation.Id, 20);
    EXPECT_EQ(RunFrames(Stage4Boss, 401, 429), -1);
    Player.X = Zones[0].X;
    Player.Y = Zones[0].Y;
    EXPECT_EQ(RunFrames(Stage4Boss, 430, 430), 430);

    SetUp();
    Boss();
    BossPhase = 2;
    Player.Y = 284;
    EXPECT_EQ(RunFrames(Stage4Boss, 1, 186), -1) << "inside from the start, but not let through";
}

// Interlude 3 lays the grid: three bubbles on even rows, four on odd, slot 4r + c, with
// their heights; all sixteen slots are frozen when the card starts.
TEST_F(Stage4BossTest, TheThirdInterludeLaysTheGridOfShelves) {
    Rank = 3;
    Boss();
    BossPhase = 8;
    RunFrames(Stage4Boss, 1, 60);
    const int laid[16] = {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1};
    for (int slot = 0; slot < 16; ++slot) {
        EXPECT_EQ(Zones[slot].State, laid[slot]) << slot;
        if (!laid[slot]) continue;
        int r = slot / 4, c = slot % 4;
        EXPECT_DOUBLE_EQ(Zones[slot].X, r % 2 == 0 ? 96 + 96 * c : 48 + 96 * c) << slot;
        EXPECT_DOUBLE_EQ(Zones[slot].RealArg[0], 64 + 82 * r);
        EXPECT_DOUBLE_EQ(Zones[slot].TargetRadius, 52);
        EXPECT_EQ(Zones[slot].Pattern, 83);
        EXPECT_DOUBLE_EQ(Zones[slot].Blue, r % 2 == 0 ? 0.5 : 1.0);
    }
    Player.X = 96;
    Player.Y = 64;
    EXPECT_EQ(RunFrames(Stage4Boss, 61, 400), 190);
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(Zones[slot].Phase, 1) << slot;
}

// ---- the last card ----------------------------------------------------------------------------

// Rank 0: 14000 or less switches the ring to stage 1 (green) at the end of the call, 7000 or
// less to stage 2 (red) only in a call made in stage 1.
TEST_F(Stage4BossTest, TheLastCardAtRank0SwitchesStageByTheBossesHitPoints) {
    Enemy* boss = Boss();
    BossPhase = 11;
    RunFrames(Stage4Boss, 1, 181);
    EXPECT_EQ(boss->Hp, 20000);
    EXPECT_EQ(BossState.SpellNumber, 83);
    EXPECT_EQ(Zones[10].State, 1);
    EXPECT_EQ(PatternArgInt[0], 0);
    boss->Hp = 6000;
    RunFrames(Stage4Boss, 182, 182);
    EXPECT_EQ(PatternArgInt[0], 1);
    EXPECT_DOUBLE_EQ(SpellBackgroundTint[1], 1);
    RunFrames(Stage4Boss, 183, 183);
    EXPECT_EQ(PatternArgInt[0], 2);
    EXPECT_DOUBLE_EQ(SpellBackgroundTint[0], 1);
    EXPECT_DOUBLE_EQ(SpellBackgroundTint[1], 0);
}

// Ranks 1..3: a survival card; the boss stands out of reach from frame 360 and the centre
// bubble is gone.
TEST_F(Stage4BossTest, TheLastCardAtRanks1To3IsASurvivalCard) {
    Rank = 2;
    Enemy* boss = Boss();
    BossPhase = 11;
    RunFrames(Stage4Boss, 1, 360);
    EXPECT_EQ(boss->HpMax, 0);
    EXPECT_EQ(BossState.PhaseSeconds, 57);
    EXPECT_DOUBLE_EQ(boss->X, 90000);
    EXPECT_EQ(Zones[10].State, 0);
    EXPECT_DOUBLE_EQ(PatternArgReal[2], 4 * Pi);
}

// ---- the end of the stage ---------------------------------------------------------------------

TEST_F(Stage4BossTest, Frame200OfTheLastPhaseBeginsStage5) {
    BossPhase = 13;
    RunFrames(Stage4Boss, 1, 199);
    EXPECT_EQ(Stage, 4);
    RunFrames(Stage4Boss, 200, 200);
    EXPECT_EQ(Stage, 5);
    EXPECT_EQ(StagePart, 0);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

}  // namespace
