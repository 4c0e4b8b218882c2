// Stage 5's mid-bosses: the guardian only at Rank 3 with her card by character, the keeper's
// entrance, the closing circle that waits for the player, the bubble card and the hand-over
// straight to the final boss.
#include <gtest/gtest.h>

#include <cstring>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

namespace {

class Stage5MidBossesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        behaviourtest::TagRandomTable();
        Stage = 5;
        StagePart = 1;
    }
    void TearDown() override { ResetWorld(); }

    static void CallAt(int phase, int t) {
        BossPhase = phase;
        StageFrame = t;
        Stage5MidBosses();
    }
};

// Rank is set after SetUp on each pass, so each of Ranks 0 to 2 starts from a fresh world.
TEST_F(Stage5MidBossesTest, BelowRank3TheGuardianNeverComesAndTheKeeperEntersOnTheNextFrame) {
    for (int rank = 0; rank < 3; ++rank) {
        SetUp();
        Rank = rank;
        CallAt(0, 1);
        // At phase 0 below Rank 3, the first frame jumps straight to phase 3 and resets StageFrame
        // to 0. The boss check counts a missing boss as state 0, so both "no boss" and "dead boss"
        // pass.
        EXPECT_EQ(BossPhase, 3);
        EXPECT_EQ(StageFrame, 0);
        EXPECT_EQ(BossEnemy() ? BossEnemy()->State : 0, 0);
        // Phase 3, frame 1 brings in the keeper as kind 15 with pattern 17.
        CallAt(3, 1);
        Enemy* boss = BossEnemy();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->Kind, 15);
        EXPECT_EQ(boss->Pattern, 17);
        EXPECT_EQ(boss->X, 40);
        EXPECT_EQ(boss->RealArg[0], 344);
        // The keeper's RealArg[2] and RealArg[3] start at 40 and, within the same frame, move part
        // of the way toward their targets. For example, 40 + (20 − 40) / 16 = 38.75, and 40 + (15
        // − 40) / 14 ≈ 38.214.
        EXPECT_DOUBLE_EQ(boss->RealArg[2], 40 + (20 - 40) / 16.0);  // eased after the events
        EXPECT_DOUBLE_EQ(boss->RealArg[3], 40 + (15 - 40) / 14.0);
        // By frame 180, phase 3 has handed over to the closing circle's phase 4.
        CallAt(3, 180);
        EXPECT_EQ(BossPhase, 4);
    }
}

TEST_F(Stage5MidBossesTest, AtRank3TheGuardiansCardByCharacter) {
    // There is one row per player character: the card number, the boss's Hp once the card is
    // declared, and the pattern it switches to.
    struct Case {
        int character;
        int card;
        int hp;
        int pattern;  // at frame 140 (the third character's at 180)
    } cases[] = {{0, 87, 4000, 106}, {1, 88, 5500, 107}, {2, 89, 5700, 108}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        SetUp();
        Rank = 3;
        PlayerCharacter = c.character;
        CallAt(0, 1);
        Enemy* boss = BossEnemy();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->Kind, 14);
        EXPECT_EQ(BossState.BossAlpha, 0);
        // Phase 0 is over by frame 80; BossAlpha 0 at frame 1 shows the guardian starting fully
        // transparent.
        CallAt(0, 80);
        EXPECT_EQ(BossPhase, 1);
        CallAt(1, 1);
        // RealArg[1] is the only per-character difference before the card: 224 for the third
        // character and 70 for the others.
        EXPECT_EQ(boss->RealArg[1], c.character == 2 ? 224 : 70);
        CallAt(1, 61);
        // The card is declared at frame 61 of phase 1. Its name is checked against SpellCardNameOf
        // and must not be empty.
        EXPECT_EQ(BossState.SpellNumber, c.card);
        EXPECT_EQ(boss->Hp, c.hp);
        EXPECT_STREQ(BossState.SpellCardName, SpellCardNameOf(c.card));
        EXPECT_STRNE(BossState.SpellCardName, "");
        // Both the frame 140 call and the frame 180 call are made, so every character's pattern
        // switch has happened before Pattern is read.
        CallAt(1, 140);
        CallAt(1, 180);
        EXPECT_EQ(boss->Pattern, c.pattern);
        if (c.character == 2) {
            bool marker = false;
            // Only the third character leaves a marker: a live, cancel-proof kind 18 bullet with
            // pattern 25, sitting exactly at (192, 224).
            for (const Bullet& b : Bullets) {
                if (b.State != 0 && b.Kind == 18 && b.Pattern == 25 && b.CancelProof == 1 &&
                    b.X == 192 && b.Y == 224)
                    marker = true;
            }
            EXPECT_TRUE(marker);
            EXPECT_EQ(PatternArgReal[0], 3.6415926535898);
        }
    }
}

TEST_F(Stage5MidBossesTest, TheClosingCircleEndsOnlyWithThePlayerInsideOnceItHasClosed) {
    Rank = 1;
    // The keeper is spawned first through phase 3, frame 1, so phase 4 has a boss to work with.
    CallAt(3, 1);
    Player.X = 10;
    Player.Y = 10;
    CallAt(4, 1);
    // z is a reference into Zones, so later checks see what the script writes in later frames.
    const Zone& z = Zones[0];
    EXPECT_EQ(z.State, 1);
    EXPECT_EQ(z.Radius, 800);
    EXPECT_EQ(z.TargetRadius, 96);
    EXPECT_EQ(z.Pattern, 87);
    EXPECT_EQ(BossState.BossDamageMode, 2);
    // The radius is set by hand instead of waiting for the circle to shrink. 96.9 is within 1 of
    // the target of 96, so the circle counts as closed.
    Zones[0].Radius = 96.9;
    CallAt(4, 2);
    EXPECT_EQ(BossPhase, 4);  // closed, but the player is outside
    Player.X = 192;
    Player.Y = 180;
    // 97.1 is 1.1 above the target, so the circle is not yet closed even though the player now
    // stands inside it.
    Zones[0].Radius = 97.1;
    CallAt(4, 3);
    EXPECT_EQ(BossPhase, 4);  // inside, not yet closed to within 1
    Zones[0].Radius = 96.9;
    CallAt(4, 4);
    // The circle ends only when it is closed and the player is inside. The zone then moves to its
    // phase 1 and its radius snaps to the target.
    EXPECT_EQ(BossPhase, 5);
    EXPECT_EQ(z.Phase, 1);
    EXPECT_EQ(z.Radius, 96);
}

TEST_F(Stage5MidBossesTest, TheBubbleCardByRankAndCharacter) {
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        SetUp();
        Rank = rank;
        PlayerCharacter = 1;
        CallAt(3, 1);
        CallAt(5, 1);
        Enemy* boss = BossEnemy();
        ASSERT_NE(boss, nullptr);
        // The bubble card's number is 90 plus the rank, from 90 to 93.
        EXPECT_EQ(BossState.SpellNumber, 90 + rank);
        EXPECT_EQ(boss->Hp, 9000);
        EXPECT_EQ(boss->Intangible, 1);
        // Only Rank 3 sets PatternArgInt[0], to 5; PatternArgInt[1] is the bubble interval for the
        // rank.
        EXPECT_EQ(PatternArgInt[0], rank == 3 ? 5 : 0);
        const int intervals[4] = {22, 16, 16, 15};
        EXPECT_EQ(PatternArgInt[1], intervals[rank]);
        EXPECT_EQ(PatternArgReal[2], 1);  // bluish for the second character
        EXPECT_DOUBLE_EQ(boss->RealArg[0], 193.9);
        EXPECT_DOUBLE_EQ(boss->RealArg[1], rank < 2 ? 181.4 : 178.6);
        // Frame 1 blows the first bubble at the moving point.
        int bubbles = 0;
        // Every live zone with pattern 88 is counted as a bubble.
        for (const Zone& z : Zones) {
            if (z.State == 1 && z.Pattern == 88) {
                ++bubbles;
                EXPECT_DOUBLE_EQ(z.X, 193.9);
                EXPECT_EQ(z.TargetRadius, 64);
            }
        }
        EXPECT_EQ(bubbles, 1);
        // The drifting bullets: one rising, and a falling one from Rank 2.
        int before = static_cast<int>(behaviourtest::UsedBulletSlots().size());
        // The frame is three intervals in (for example, 66 at Rank 0), which is when the drifting
        // bullets are due. Comparing counts of used bullet slots isolates what this one frame
        // adds.
        CallAt(5, PatternArgInt[1] * 3);
        int made = static_cast<int>(behaviourtest::UsedBulletSlots().size()) - before;
        EXPECT_EQ(made, rank >= 2 ? 2 : 1);
    }
    // This runs on the Rank 3 world left by the last loop pass. Phase 6 needs the frame 32 step
    // before frame 64 hands over to StagePart 3, with phase and frame reset.
    CallAt(6, 32);
    CallAt(6, 64);
    EXPECT_EQ(StagePart, 3);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

}  // namespace
