// Stage 1's mid-boss: the entrance, the trains' set-up by Rank, the card's volleys with their
// colours, pulls and draws, her moves and the departure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "platform/kit.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "support/world.h"

namespace {

// Each test starts at Stage 1, part 1 (the mid-boss), with a random table whose entries equal
// their indices, so every drawn value can be worked out by hand.
class Stage1MidBossTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 1;
        StagePart = 1;
        for (int i = 0; i < RandomTableSize; ++i) RandomTable[i] = i;  // draw n reads entry n
    }
    void TearDown() override { ResetWorld(); }

    // Runs one frame of the mid-boss script at the given phase and frame.
    static void CallAt(int phase, int t) {
        BossPhase = phase;
        StageFrame = t;
        Stage1MidBoss();
    }
    // Frame 1 of phase 0 spawns her, and the test returns the slot that the script recorded in
    // BossState.BossSlot.
    static Enemy& BringIn() {
        CallAt(0, 1);
        return Enemies[BossState.BossSlot];
    }
    // Collects live bullets in array order. The volley test relies on this order, with the side
    // bullets first and then the top ones.
    static std::vector<const Bullet*> Live() {
        std::vector<const Bullet*> live;
        for (const Bullet& b : Bullets)
            if (b.State != 0) live.push_back(&b);
        return live;
    }
    static void ClearBullets() {
        for (Bullet& b : Bullets) b.State = 0;
    }
    // The value the tests expect from draw n over a range m, n / 10000 × (m + 1). For example,
    // Draw(1, 160) = 161 / 10000 = 0.0161.
    static double Draw(int n, double m) { return n / 10000.0 * (m + 1); }
};

TEST_F(Stage1MidBossTest, SwaysInWithoutFiringThenTheFirstAttackAtFrame60) {
    // With slot 0 busy she must land in slot 1, and the stale 2.5 in that slot must be cleared to
    // 0 by the spawn.
    Enemies[0].State = 1;
    Enemies[1].RealArg[0] = 2.5;  // what the slot held before
    Enemy& boss = BringIn();
    ASSERT_EQ(BossState.BossSlot, 1);
    EXPECT_EQ(boss.Kind, 11);
    EXPECT_EQ(boss.X, 192);
    EXPECT_EQ(boss.Y, -30);
    EXPECT_EQ(boss.Pattern, 29);
    EXPECT_EQ(boss.IntArg[0], 0);
    EXPECT_EQ(boss.RealArg[0], 0);
    CallAt(0, 10);
    EXPECT_EQ(BossState.BossCircleState, 1);
    // Moving her before frame 20 shows that the cyan charge is placed at her current position,
    // (200, 120).
    boss.X = 200;
    boss.Y = 120;
    CallAt(0, 20);
    EXPECT_EQ(Effects[0].Type, 12);
    EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(0, 255, 255)));
    EXPECT_EQ(Effects[0].X, 200);
    EXPECT_EQ(Effects[0].Y, 120);
    EXPECT_EQ(boss.Pose, 0) << "her poses are her behaviours' own";
    CallAt(0, 59);
    EXPECT_EQ(BossPhase, 0);
    // At frame 60 the script itself advances to phase 1 and resets StageFrame to 0.
    CallAt(0, 60);
    EXPECT_EQ(BossPhase, 1);
    EXPECT_EQ(StageFrame, 0);
}

TEST_F(Stage1MidBossTest, AFailedSpawnWritesIntoNoSlot) {
    // With every slot busy the spawn fails: no enemy is overwritten and the previously recorded
    // BossSlot 7 is kept.
    for (Enemy& e : Enemies) {
        e.State = 1;
        e.Pattern = 5;
        e.X = 33;
    }
    BossState.BossSlot = 7;
    CallAt(0, 1);
    for (const Enemy& e : Enemies) {
        EXPECT_EQ(e.Pattern, 5);
        EXPECT_EQ(e.X, 33);
    }
    EXPECT_EQ(BossState.BossSlot, 7);
}

TEST_F(Stage1MidBossTest, TheTrainsBeginWithTheirValuesByRank) {
    const struct {
        int rank, interval;
        double turn, speed;
    } cases[] = {{0, 50, 16, 2.1}, {1, 30, 14, 2.4}, {2, 25, 4, 2.7}, {3, 20, 2.7, 3.0}};
    for (const auto& c : cases) {
        SetUp();
        Rank = c.rank;
        Enemy& boss = BringIn();
        CallAt(1, 1);
        EXPECT_EQ(BossState.PhaseKind, 1);
        EXPECT_EQ(BossState.PhaseSeconds, 30);
        EXPECT_EQ(boss.Hp, 9000) << "not multiplied";
        EXPECT_EQ(boss.Age, 0);
        EXPECT_EQ(boss.IntArg[0], 1);
        EXPECT_EQ(boss.IntArg[1], 0);
        EXPECT_EQ(boss.IntArg[2], 0);
        EXPECT_DOUBLE_EQ(boss.RealArg[1], -HalfPi);
        EXPECT_EQ(PatternArgInt[1], c.interval);
        EXPECT_DOUBLE_EQ(PatternArgReal[2], c.turn / c.interval + Pi / 3);
        EXPECT_DOUBLE_EQ(PatternArgReal[3], c.speed);
    }
}

TEST_F(Stage1MidBossTest, RanksFourAndFiveGiveAnIntervalOfZeroAndAPlainTurn) {
    for (int rank : {4, 5}) {
        SetUp();
        Rank = rank;
        BringIn();
        CallAt(1, 1);
        EXPECT_EQ(PatternArgInt[1], 0);
        EXPECT_DOUBLE_EQ(PatternArgReal[2], Pi / 3) << "no division by the interval of 0";
    }
}

TEST_F(Stage1MidBossTest, TheCardBeginsAtFrame32ByRank) {
    const struct {
        int rank, hp, interval, side, top;
        double spacing, drift, pull, topSpacing;
    } cases[] = {
        {0, 12000, 100, 9, 8, 75, 1.3, 0.0013, 80},
        {1, 12000, 80, 10, 8, 65, 1.5, 0.0018, 80},
        {2, 11500, 60, 11, 8, 60, 1.8, 0.00185, 80},
        {3, 11500, 50, 12, 10, 55, 2.0, 0.0022, 60},
    };
    for (const auto& c : cases) {
        SetUp();
        Rank = c.rank;
        Enemy& boss = BringIn();
        // Set to 1 beforehand so the check below shows that the card's start resets it to 0.
        PatternArgInt[0] = 1;
        // Frame 31 is still in the pause before the card, and frame 32 declares spell 11 + Rank
        // and sets a move to (192, 92).
        CallAt(2, 31);
        EXPECT_EQ(BossState.PhaseKind, 0);
        CallAt(2, 32);
        EXPECT_EQ(BossState.PhaseKind, 2);
        EXPECT_EQ(BossState.PhaseSeconds, 40);
        EXPECT_EQ(BossState.SpellNumber, 11 + c.rank);
        EXPECT_STREQ(BossState.SpellCardName, SpellCardNameOf(11 + c.rank));
        EXPECT_EQ(boss.Hp, c.hp);
        EXPECT_EQ(boss.Pattern, 14);
        EXPECT_EQ(boss.RealArg[0], 192);
        EXPECT_EQ(boss.RealArg[1], 92);
        EXPECT_EQ(PatternArgInt[0], 0);
        EXPECT_EQ(PatternArgInt[1], c.interval);
        EXPECT_EQ(PatternArgInt[2], c.side);
        EXPECT_EQ(PatternArgInt[3], c.top);
        EXPECT_EQ(PatternArgReal[0], c.spacing);
        EXPECT_EQ(PatternArgReal[1], c.drift);
        EXPECT_EQ(PatternArgReal[2], c.pull);
        EXPECT_EQ(PatternArgReal[3], c.topSpacing);
    }
    // Ranks 0 and 1 share a name, and so do Ranks 2 and 3.
    EXPECT_STREQ(SpellCardNameOf(11), SpellCardNameOf(12));
    EXPECT_STREQ(SpellCardNameOf(13), SpellCardNameOf(14));
    EXPECT_STRNE(SpellCardNameOf(11), SpellCardNameOf(13));
}

TEST_F(Stage1MidBossTest, TheFirstVolleyComesAt60_80Or100ByRank) {
    const struct {
        int rank, first;
    } cases[] = {{0, 100}, {1, 80}, {2, 60}, {3, 100}};
    for (const auto& c : cases) {
        SetUp();
        Rank = c.rank;
        BringIn();
        CallAt(2, 32);
        // Calling every frame from 33 proves that nothing fires before the expected frame.
        for (int t = 33; t < c.first; ++t) CallAt(2, t);
        EXPECT_TRUE(Live().empty()) << c.rank;
        CallAt(2, c.first);
        EXPECT_FALSE(Live().empty()) << c.rank;
    }
}

TEST_F(Stage1MidBossTest, SideAndTopVolleysTakeOppositeColoursThatAlternate) {
    Rank = 2;
    BringIn();
    CallAt(2, 32);
    struct Volley {
        int draws;  // draws taken before this firing
        bool sideBlue;
    } volleys[] = {{0, true}, {2, false}, {4, true}};
    for (int v = 0; v < 3; ++v) {
        ClearBullets();
        CallAt(2, 60 * (v + 1));
        EXPECT_EQ(RandomIndex, volleys[v].draws + 2);
        // These are the two offsets drawn for the volley. For the first volley d = 0.0601 / 10 −
        // 50 = −49.99399, so side bullet k = 0 sits at y = −109.99399.
        double d = Draw(volleys[v].draws + 1, 600) / 10 - 50;
        double e = Draw(volleys[v].draws + 2, 420) / 10 - 21;
        std::vector<const Bullet*> live = Live();
        // This is 13 + 10: the table's side count of 11 and top count of 8 for Rank 2, each plus
        // two, since k runs from one spacing before the first line position to one after.
        ASSERT_EQ(live.size(), 13u + 10u);
        double pull = 0.00185;
        for (int k = 0; k < 13; ++k) {
            const Bullet& b = *live[k];
            EXPECT_EQ(b.Kind, 0);
            EXPECT_EQ(b.Pattern, 22);
            EXPECT_EQ(b.State, 2) << "appearing";
            // Blue here means (0, 16, 255) and red means (235, 0, 0). The pull on a blue bullet is
            // negative, the pull on a red bullet is positive, and the top row always takes the
            // side row's opposite.
            EXPECT_EQ(b.Red, volleys[v].sideBlue ? 0 : 235);
            EXPECT_EQ(b.Green, volleys[v].sideBlue ? 16 : 0);
            EXPECT_EQ(b.Blue, volleys[v].sideBlue ? 255 : 0);
            EXPECT_EQ(b.X, -6);
            EXPECT_DOUBLE_EQ(b.Y, d + (k - 1) * 60.0);
            EXPECT_EQ(b.RealArg[0], volleys[v].sideBlue ? -pull : pull);
        }
        for (int k = 0; k < 10; ++k) {
            const Bullet& b = *live[13 + k];
            EXPECT_EQ(b.Pattern, 23);
            EXPECT_EQ(b.Red, volleys[v].sideBlue ? 235 : 0) << "the opposite colour";
            EXPECT_DOUBLE_EQ(b.X, e + (k - 1) * 80.0);
            EXPECT_EQ(b.Y, -6);
            EXPECT_EQ(b.RealArg[0], volleys[v].sideBlue ? pull : -pull);
        }
    }
}

TEST_F(Stage1MidBossTest, AtRanksZeroAndOneOnlyTheSideVolleyWithOneDraw) {
    Rank = 0;
    BringIn();
    CallAt(2, 32);
    // Rank 0's first volley at frame 100 fires only the side row: 9 + 2 = 11 bullets from a single
    // draw.
    CallAt(2, 100);
    EXPECT_EQ(RandomIndex, 1);
    EXPECT_EQ(Live().size(), 11u);
}

TEST_F(Stage1MidBossTest, SheMovesEvery220FramesWithTwoDraws) {
    Rank = 1;
    Enemy& boss = BringIn();
    CallAt(2, 32);
    // The frames between 32 and 209 are skipped, so no Rank 1 volley fires, and the random index
    // counts only the two draws for her move.
    CallAt(2, 209);
    EXPECT_EQ(boss.RealArg[0], 192);
    CallAt(2, 210);
    EXPECT_EQ(RandomIndex, 2);
    // The first move target is 112 + 0.0161 = 112.0161 for x and 110 + 2 × 61 / 10000 = 110.0122
    // for y.
    EXPECT_DOUBLE_EQ(boss.RealArg[0], 112 + Draw(1, 160));
    EXPECT_DOUBLE_EQ(boss.RealArg[1], 110 + Draw(2, 60));
    CallAt(2, 430);
    EXPECT_EQ(RandomIndex, 4);
}

TEST_F(Stage1MidBossTest, SheLeavesTowardTheNearerCornerAndThePartEnds) {
    for (double x : {150.0, 192.0}) {
        SetUp();
        Enemy& boss = BringIn();
        boss.X = x;
        boss.Age = 77;
        CallAt(3, 32);
        EXPECT_EQ(boss.Pattern, 17);
        // The x test is strict, so x = 192 itself goes to the right corner, 484.
        EXPECT_EQ(boss.RealArg[0], x < 192 ? -100 : 484);
        EXPECT_EQ(boss.RealArg[1], -160);
        EXPECT_EQ(boss.RealArg[2], 45);
        EXPECT_EQ(boss.RealArg[3], 35);
        EXPECT_EQ(boss.Age, 0);
        // She is expected to be gone by frame 114, while part 2 begins only at frame 128.
        CallAt(3, 114);
        EXPECT_EQ(boss.State, 0);
        CallAt(3, 127);
        EXPECT_EQ(StagePart, 1);
        CallAt(3, 128);
        EXPECT_EQ(StagePart, 2);
        EXPECT_EQ(BossPhase, 0);
        EXPECT_EQ(StageFrame, 0);
    }
}

}  // namespace
