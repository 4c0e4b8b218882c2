// Stage 2's mid-boss and boss scripts: the entrances, the phase set-ups with their hit
// points and shared values by Rank, the lattice and the column cards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "frontend/conversation.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "support/world.h"

namespace {

// The value of a/b/c/d for the Rank.
template <typename T>
T ByRank(int rank, T a, T b, T c, T d) {
    const T v[4] = {a, b, c, d};
    return v[rank];
}

class Stage2BossTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 2;
        for (int i = 0; i < RandomTableSize; ++i) RandomTable[i] = i;
    }
    void TearDown() override { ResetWorld(); }

    static void CallMid(int phase, int t) {
        StagePart = 1;
        BossPhase = phase;
        StageFrame = t;
        Stage2MidBoss();
    }
    static void CallBoss(int phase, int t) {
        StagePart = 3;
        BossPhase = phase;
        StageFrame = t;
        Stage2Boss();
    }
    static int CountPattern(int pattern) {
        int n = 0;
        for (const Bullet& b : Bullets) n += b.State != 0 && b.Pattern == pattern;
        return n;
    }
};

TEST_F(Stage2BossTest, TheMidBossEntersFromTheRightAndTalksAtFrame60) {
    CallMid(0, 1);
    Enemy* boss = BossEnemy();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Pattern, 14);
    EXPECT_EQ(boss->X, 414);
    EXPECT_EQ(boss->Y, 83);
    EXPECT_EQ(boss->RealArg[0], 192);
    EXPECT_EQ(boss->RealArg[1], 140);
    CallMid(0, 60);
    EXPECT_NE(ConversationLine, 0) << "conversation 4 runs";
    CallMid(1, 40);
    EXPECT_EQ(BossPhase, 2);
    EXPECT_EQ(StageFrame, 0);
}

TEST_F(Stage2BossTest, AFullPoolWritesNoBossAnywhere) {
    for (int i = 0; i < EnemyPoolSize; ++i) {
        Enemies[i].State = 1;
        Enemies[i].X = 7;
    }
    BossState.BossSlot = 5;
    CallMid(0, 1);
    CallBoss(0, 1);
    for (const Enemy& e : Enemies) EXPECT_EQ(e.X, 7);
}

TEST_F(Stage2BossTest, TheMidBossPhasesByRank) {
    const struct {
        int pieces, pieces2, period, crossing;
    } ranks[4] = {{3, 3, 160, 230}, {4, 3, 140, 220}, {5, 4, 120, 210}, {6, 5, 120, 210}};
    for (int rank = 0; rank < 4; ++rank) {
        SetUp();
        Rank = rank;
        CallMid(0, 1);
        Enemy* boss = BossEnemy();
        ASSERT_NE(boss, nullptr);
        CallMid(2, 1);
        EXPECT_EQ(boss->Pattern, 51);
        EXPECT_EQ(boss->Hp, 13000);
        EXPECT_EQ(BossState.PhaseSeconds, 30);
        EXPECT_EQ(boss->IntArg[0], 0);
        EXPECT_EQ(PatternArgInt[0], ranks[rank].pieces);
        EXPECT_EQ(PatternArgInt[1], ranks[rank].pieces2);
        EXPECT_EQ(PatternArgInt[2], ranks[rank].period);
        CallMid(3, 1);
        EXPECT_EQ(boss->Pattern, 14);
        EXPECT_EQ(boss->RealArg[0], 312);
        EXPECT_EQ(boss->RealArg[1], 120);
        HpMultiplier = 3;  // the card does not multiply
        CallMid(3, 140);
        EXPECT_EQ(boss->Hp, 11000);
        EXPECT_EQ(BossState.SpellNumber, 27 + rank);
        EXPECT_EQ(std::string(BossState.SpellCardName), SpellCardNameOf(27 + rank));
        EXPECT_EQ(boss->Pattern, 52);
        EXPECT_EQ(boss->X, 312);
        EXPECT_EQ(boss->Y, 120);
        EXPECT_EQ(boss->IntArg[0], 1);
        EXPECT_EQ(boss->IntArg[1], ranks[rank].crossing);
    }
    EXPECT_STREQ(SpellCardNameOf(27), SpellCardNameOf(28)) << "Ranks 0 and 1 share a name";
}

TEST_F(Stage2BossTest, TheMidBossLeavesWithAnExplosion) {
    CallMid(0, 1);
    Enemy* boss = BossEnemy();
    ASSERT_NE(boss, nullptr);
    CallMid(4, 32);
    EXPECT_EQ(BossState.BossPresent, 0);
    EXPECT_EQ(boss->State, 0);
    CallMid(4, 64);
    EXPECT_EQ(StagePart, 2);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

TEST_F(Stage2BossTest, TheBossFliesInAndStopsOffCentre) {
    CallBoss(0, 1);
    Enemy* boss = BossEnemy();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Pattern, 55);
    EXPECT_EQ(boss->RealArg[0], -2.775);
    CallBoss(0, 80);
    EXPECT_EQ(boss->Pattern, 0);
    CallBoss(0, 130);
    EXPECT_EQ(BossPhase, 1);
}

TEST_F(Stage2BossTest, GlidesAreStraightLinesOfAFixedNumberOfFrames) {
    const struct {
        int phase;
        double x, y;
        int frames;
    } glides[] = {{3, 192, 140, 50}, {4, 192, 90, 50}, {5, 192, 50, 50}, {6, 192, 90, 50}, {7, 192, 140, 100}};
    for (const auto& g : glides) {
        SetUp();
        CallBoss(0, 1);
        Enemy* boss = BossEnemy();
        boss->X = 150;
        boss->Y = 100;
        CallBoss(g.phase, 1);
        EXPECT_EQ(boss->Pattern, 55) << g.phase;
        EXPECT_DOUBLE_EQ(boss->RealArg[0], (g.x - 150) / g.frames);
        EXPECT_DOUBLE_EQ(boss->RealArg[1], (g.y - 100) / g.frames);
    }
}

TEST_F(Stage2BossTest, TheBossPhasesSetTheirAttacksByRank) {
    for (int rank = 0; rank < 4; ++rank) {
        SetUp();
        Rank = rank;
        HpMultiplier = 2;
        CallBoss(0, 1);
        Enemy* boss = BossEnemy();
        ASSERT_NE(boss, nullptr);
        // Phase 1.
        CallBoss(1, 10);
        EXPECT_EQ(boss->Pattern, 56);
        EXPECT_EQ(boss->Hp, 24000);
        EXPECT_EQ(boss->IntArg[0], ByRank<int>(rank, 200, 170, 200, 180));
        EXPECT_EQ(boss->RealArg[2], ByRank<double>(rank, 0.009, 0.009, 0.018, 0.018));
        EXPECT_EQ(PatternArgInt[0], 10);
        EXPECT_EQ(PatternArgInt[1], 60);
        EXPECT_EQ(PatternArgInt[2], ByRank<int>(rank, 20, 16, 12, 10));
        EXPECT_EQ(PatternArgReal[0], ByRank<double>(rank, 1.5, 1.6, 1.7, 1.7));
        // Phase 3.
        CallBoss(3, 51);
        EXPECT_EQ(boss->Pattern, 59);
        EXPECT_EQ(boss->Age, 70);
        EXPECT_EQ(boss->Hp, 24000);
        EXPECT_EQ(BossState.SpellNumber, 31 + rank);
        EXPECT_EQ(boss->IntArg[0], ByRank<int>(rank, 300, 280, 250, 250));
        EXPECT_EQ(boss->IntArg[1], ByRank<int>(rank, 14, 11, 7, 5));
        EXPECT_EQ(PatternArgReal[1], 384);
        EXPECT_EQ(PatternArgReal[2], ByRank<double>(rank, 1.1, 1.4, 1.5, 1.6));
        EXPECT_EQ(PatternArgInt[0], 0);
        // Phase 4: IntArg[0] keeps phase 1's cycle.
        CallBoss(4, 20);
        EXPECT_EQ(boss->Pose, 3);
        CallBoss(4, 51);
        EXPECT_EQ(boss->Pattern, 57);
        EXPECT_EQ(boss->Age, 40);
        EXPECT_EQ(boss->IntArg[0], ByRank<int>(rank, 300, 280, 250, 250)) << "as the last phase left it";
        EXPECT_EQ(PatternArgInt[2], ByRank<int>(rank, 60, 38, 14, 10));
        EXPECT_EQ(PatternArgReal[0], ByRank<double>(rank, 1.1, 1.2, 1.3, 1.4));
        // Phase 5.
        CallBoss(5, 21);
        EXPECT_EQ(PatternArgInt[10], rank == 3 ? 220 : 20);
        EXPECT_EQ(PatternArgInt[11], rank == 3 ? 50 : 80);
        EXPECT_EQ(PatternArgInt[12], rank == 3 ? 10 : 200);
        CallBoss(5, 51);
        EXPECT_EQ(boss->Hp, 2 * ByRank<int>(rank, 23000, 23000, 17000, 17000));
        EXPECT_EQ(BossState.SpellNumber, 35 + rank);
        EXPECT_EQ(BossState.PhaseSeconds, 50);
        EXPECT_EQ(boss->Pattern, 0);
        // Phase 6.
        CallBoss(6, 51);
        EXPECT_EQ(boss->Pattern, 58);
        EXPECT_EQ(PatternArgInt[2], ByRank<int>(rank, 17, 15, 13, 12));
        EXPECT_EQ(PatternArgReal[0], 1.1);
        // Phase 7: no multiplier.
        CallBoss(7, 90);
        EXPECT_EQ(PatternArgReal[1], ByRank<double>(rank, 160, 150, 140, 130));
        CallBoss(7, 101);
        EXPECT_EQ(boss->Hp, 26000);
        EXPECT_EQ(BossState.SpellNumber, 39 + rank);
        EXPECT_EQ(boss->X, 192);
        EXPECT_EQ(boss->Y, 140);
        EXPECT_EQ(PatternArgInt[0], ByRank<int>(rank, 160, 100, 80, 65));
        EXPECT_EQ(PatternArgInt[1], ByRank<int>(rank, 8, 10, 13, 13));
        EXPECT_EQ(PatternArgInt[3], 0);
    }
    EXPECT_STREQ(SpellCardNameOf(31), SpellCardNameOf(32));
    EXPECT_STREQ(SpellCardNameOf(35), SpellCardNameOf(36));
    for (int n = 40; n <= 42; ++n) EXPECT_STREQ(SpellCardNameOf(39), SpellCardNameOf(n));
    for (int n = 27; n <= 42; ++n) EXPECT_STRNE(SpellCardNameOf(n), "") << n;
}

TEST_F(Stage2BossTest, TheLatticeCardLays420BulletsOnItsFrame61) {
    for (int rank = 0; rank < 4; ++rank) {
        SetUp();
        Rank = rank;
        CallBoss(0, 1);
        CallBoss(5, 21);
        CallBoss(5, 60);
        EXPECT_EQ(PatternArgReal[0], 1.5707963267949);
        EXPECT_EQ(PatternArgReal[14], 300);
        EXPECT_EQ(PatternArgReal[20], 1.5707963267949);
        CallBoss(5, 61);
        EXPECT_EQ(CountPattern(48), 420);
        EXPECT_DOUBLE_EQ(PatternArgReal[0], 1.5707963267949 + 0.01);
        EXPECT_DOUBLE_EQ(PatternArgReal[14], 300 * 0.996);
        const double breathBase[4] = {55, 45, 50, 40};
        EXPECT_DOUBLE_EQ(PatternArgReal[12], breathBase[rank] + 300 * 0.996);
        // The first pair: i = j = k = 0.
        int first = -1;
        for (int s = 0; s < BulletPoolSize && first < 0; ++s)
            if (Bullets[s].Pattern == 48) first = s;
        const Bullet& a = Bullets[first];
        const Bullet& b = Bullets[first + 1];
        double dx = 720 + 120 - 192, dy = 0 - 224;
        EXPECT_EQ(a.IntArg[0], 1);
        EXPECT_EQ(b.IntArg[0], -1);
        EXPECT_DOUBLE_EQ(a.RealArg[0], std::atan2(dy, dx));
        EXPECT_DOUBLE_EQ(b.RealArg[0], std::atan2(dy, dx) + 3.1415926535898);
        EXPECT_DOUBLE_EQ(a.RealArg[1], std::sqrt(dx * dx + dy * dy));
        EXPECT_EQ(a.CancelProof, 1);
        EXPECT_EQ(a.Kind, 18);
        EXPECT_EQ(a.Red, rank == 3 ? 220 : 20);
        CallBoss(5, 62);
        EXPECT_EQ(CountPattern(48), 420) << "only once";
    }
}

TEST_F(Stage2BossTest, TheLatticeFansAtRank3Every90Frames) {
    Rank = 3;
    CallBoss(0, 1);
    CallBoss(5, 60);
    for (int t = 61; t <= 179; ++t) CallBoss(5, t);
    int fans = 0;
    for (const Bullet& b : Bullets) fans += b.State != 0 && b.Kind == 10;
    EXPECT_EQ(fans, 7) << "frame 90 only (180 is the next)";
    EXPECT_DOUBLE_EQ(PatternArgReal[20], 1.5707963267949 - 0.3);
}

TEST_F(Stage2BossTest, TheColumnCardDropsColumnsDrawsAndLaysItsBobbers) {
    Rank = 0;  // the ring's one-time effect comes only after frame 200
    CallBoss(0, 1);
    CallBoss(7, 90);
    CallBoss(7, 101);
    int columns = 0;
    int drawsBefore = RandomIndex;
    for (int t = 130; t <= 200; ++t) CallBoss(7, t);
    for (const Bullet& b : Bullets) columns += b.State != 0 && b.Kind == 14;
    EXPECT_EQ(columns, 6 * 15) << "six every 5 frames from 130 to 200";
    EXPECT_EQ(RandomIndex - drawsBefore, 4) << "one draw at 140, 160, 180, 200";
    EXPECT_EQ(CountPattern(49), 2);
    for (const Bullet& b : Bullets) {
        if (b.State == 0 || b.Pattern != 49) continue;
        EXPECT_TRUE(b.X == 192 - 160 || b.X == 192 + 160);
        EXPECT_EQ(b.RealArg[4], 144);
        EXPECT_EQ(b.RealArg[5], 80);
        EXPECT_EQ(b.CancelProof, 1);
        double y = std::sin(b.RealArg[0]) * 80 + 144 + std::sin(b.RealArg[2]) * 80 - 260;
        EXPECT_DOUBLE_EQ(b.Y, y);
    }
    EXPECT_DOUBLE_EQ(PatternArgReal[0], -260 * 0.995);
}

}  // namespace
