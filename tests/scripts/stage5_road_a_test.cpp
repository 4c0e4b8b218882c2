// Stage 5's road: the guard and its gate, the side entrants' cursor and edges (from frame
// 2300 itself, 41 of them), the bursters, the crossing sprinklers and their draws, the end.
#include <gtest/gtest.h>

#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using behaviourtest::TagRandomTable;
using behaviourtest::TaggedReal;

namespace {

class Stage5RoadATest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 5;
        TagRandomTable();
    }
    void TearDown() override { ResetWorld(); }

    // Records which pool slots were live, runs one frame, and returns only the slots that became
    // live during it. Enemies already alive, or removed this frame, are left out.
    static std::vector<Enemy*> CallAt(int t) {
        bool wasLive[EnemyPoolSize];
        for (int i = 0; i < EnemyPoolSize; ++i) wasLive[i] = Enemies[i].State == 1;
        StageFrame = t;
        Stage5RoadA();
        std::vector<Enemy*> made;
        for (int i = 0; i < EnemyPoolSize; ++i)
            if (!wasLive[i] && Enemies[i].State == 1) made.push_back(&Enemies[i]);
        return made;
    }
    // Frees every slot so that the next frame's spawns are neither blocked nor mixed with older
    // enemies.
    static void ClearEnemies() {
        for (Enemy& e : Enemies) e.State = 0;
    }
    // Marks every slot live to test how the script behaves when the pool is full.
    static void FillEnemyPool() {
        for (Enemy& e : Enemies) e.State = 1;
    }
};

TEST_F(Stage5RoadATest, TheRoadMusicOnItsFirstFrame) {
    CallAt(1);
    EXPECT_EQ(CurrentBgm, 11);
}

TEST_F(Stage5RoadATest, TheGuardByRankAndTheGateThatOpensOnceItIsGone) {
    const int rings[4] = {10, 12, 14, 16};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        SetUp();
        Rank = rank;
        std::vector<Enemy*> made = CallAt(30);
        ASSERT_EQ(made.size(), 1u);
        const Enemy& e = *made[0];
        EXPECT_EQ(e.Kind, 1);
        EXPECT_EQ(e.Hp, 9000);
        EXPECT_EQ(e.HpMax, 9000);
        EXPECT_EQ(e.Drops, 16);
        EXPECT_EQ(e.Pattern, 99);
        EXPECT_EQ(e.X, 112);
        EXPECT_EQ(e.Y, -20);
        EXPECT_EQ(e.IntArg[0], rings[rank]);
        EXPECT_EQ(e.RealArg[1], 0.02);
        // The script stores the guard's pool index, found here by pointer difference from the
        // start of Enemies.
        EXPECT_EQ(PatternArgInt[0], static_cast<int>(&e - Enemies));
        // While the guard lives, frame 500 holds StageFrame in place.
        CallAt(500);
        EXPECT_EQ(StageFrame, 500);  // still there: the gate holds
        // Setting the guard's State to 0 removes it. The same frame 500 call then jumps StageFrame
        // to 2000.
        made[0]->State = 0;
        CallAt(500);
        EXPECT_EQ(StageFrame, 2000);  // the next call sees 2001
    }
    // A full pool makes no guard and remembers nothing.
    SetUp();
    FillEnemyPool();
    // 7 is a sentinel: it must survive a frame where the full pool blocks the guard.
    PatternArgInt[0] = 7;
    CallAt(30);
    EXPECT_EQ(PatternArgInt[0], 7);
}

TEST_F(Stage5RoadATest, FortyOneSideEntrantsFrom2300OnEveryThirtyFramesDownAndBackUpTheField) {
    Rank = 2;
    // Frame 2100 sets up the entrants' state: the Y cursor at 20, the values 1.45 and 0.35, the
    // counter values in PatternArgInt, and the starting edge at 1.
    CallAt(2100);
    EXPECT_EQ(PatternArgReal[0], 20);
    EXPECT_EQ(PatternArgReal[1], 1.45);
    EXPECT_EQ(PatternArgReal[2], 0.35);
    EXPECT_EQ(PatternArgInt[0], 0);
    EXPECT_EQ(PatternArgInt[1], 50);
    EXPECT_EQ(PatternArgInt[2], 6);
    EXPECT_EQ(PatternArgInt[3], 5);
    EXPECT_EQ(PatternArgInt[4], 1);
    std::vector<double> ys;
    std::vector<double> xs;
    for (int t = 2101; t <= 3600; ++t) {
        std::vector<Enemy*> made = CallAt(t);
        // Spawns are due only on frames 2300, 2330, and so on up to 3500, which is (3500 − 2300) /
        // 30 + 1 = 41 entrants.
        if (t < 2300 || t > 3500 || (t - 2300) % 30 != 0) {
            EXPECT_TRUE(made.empty()) << t;
            continue;
        }
        ASSERT_EQ(made.size(), 1u) << t;
        const Enemy& e = *made[0];
        EXPECT_EQ(e.Kind, 1);
        EXPECT_EQ(e.Hp, 70);
        EXPECT_EQ(e.Drops, 1);
        EXPECT_EQ(e.Pattern, 100);
        // An entrant placed on the right of the field has speed −5.5, and one on the left has
        // +5.5.
        EXPECT_EQ(e.RealArg[0], e.X > 192 ? -5.5 : 5.5);
        ys.push_back(e.Y);
        xs.push_back(e.X);
        ClearEnemies();
        if (t == 2900) {
            // Entrant 20 sits at Y = 420. After it, the cursor wraps and PatternArgReal[1] goes
            // from 1.45 to 2.45.
            EXPECT_EQ(PatternArgReal[1], 2.45);  // wrapped right after it
        }
    }
    ASSERT_EQ(ys.size(), 41u);
    for (int i = 0; i < 41; ++i) {
        // The first 21 entrants step down from Y = 20 to 420 by 20 each. The rest restart at 32,
        // so entrant 21 is at 32 and entrant 40 is at 412. The X side alternates, starting on the
        // right at 407.
        EXPECT_EQ(ys[i], i <= 20 ? 20 + 20 * i : 32 + 20 * (i - 21)) << i;
        EXPECT_EQ(xs[i], i % 2 == 0 ? 407 : -23) << i;
    }
    EXPECT_EQ(PatternArgReal[1], 3.45);
    // A full pool skips the entrant but moves the cursor and the edge on.
    SetUp();
    // With the pool full at 2300, no enemy is made, but the cursor still moves from 20 to 40 and
    // the edge flips from 1 to −1.
    CallAt(2100);
    FillEnemyPool();
    CallAt(2300);
    EXPECT_EQ(PatternArgReal[0], 40);
    EXPECT_EQ(PatternArgInt[4], -1);
}

TEST_F(Stage5RoadATest, BurstersFallEveryFourFramesWithARandomXAndALesseningBrake) {
    struct Wave {
        int first, last, flag;
    } waves[] = {{3700, 4000, 0}, {4300, 4600, 1}};
    for (const Wave& w : waves) {
        SCOPED_TRACE(w.first);
        SetUp();
        int count = 0;
        for (int t = w.first - 10; t <= w.last + 10; ++t) {
            // Each spawn makes exactly one draw, at the slot after the current RandomIndex.
            int draw = RandomIndex + 1;
            std::vector<Enemy*> made = CallAt(t);
            bool due = t >= w.first && t <= w.last && t % 4 == 0;
            ASSERT_EQ(made.size(), due ? 1u : 0u) << t;
            if (!due) continue;
            ++count;
            const Enemy& e = *made[0];
            EXPECT_EQ(e.Pattern, 101);
            EXPECT_EQ(e.Hp, 1);
            EXPECT_EQ(e.Drops, 2);
            EXPECT_DOUBLE_EQ(e.X, TaggedReal(draw, 38400) / 100);
            EXPECT_EQ(e.Y, -20);
            EXPECT_EQ(e.IntArg[1], w.flag);
            EXPECT_EQ(e.RealArg[0], 3.0);
            // The brake starts at 0.1 and drops by 0.00028 per frame. On the last frame, t − first
            // = 300, which gives 0.1 − 0.084 = 0.016.
            EXPECT_DOUBLE_EQ(e.RealArg[1], 0.1 - 0.00028 * (t - w.first));
            ClearEnemies();
        }
        // Frames divisible by 4 from 3700 to 4000 number (4000 − 3700) / 4 + 1 = 76.
        EXPECT_EQ(count, 76);
        // A full pool: no enemy and no draw.
        FillEnemyPool();
        int before = RandomIndex;
        CallAt(w.first);
        EXPECT_EQ(RandomIndex, before);
    }
}

TEST_F(Stage5RoadATest, CrossingSprinklersEveryOtherFrameFromBothEdgesWithTheirDrawsInOrder) {
    const double speeds[4] = {2.5, 2.8, 3.1, 3.4};
    const int intervals[4] = {22, 20, 18, 16};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        SetUp();
        Rank = rank;
        struct Wave {
            int first, last, kind, pattern;
            bool right;
        } waves[] = {{4900, 5300, 1, 102, true}, {5500, 5900, 0, 103, false}};
        for (const Wave& w : waves) {
            int count = 0;
            for (int t = w.first - 1; t <= w.last + 1; ++t) {
                int draw = RandomIndex + 1;
                std::vector<Enemy*> made = CallAt(t);
                bool due = t >= w.first && t <= w.last && t % 2 == 0;
                ASSERT_EQ(made.size(), due ? 1u : 0u) << t;
                if (!due) continue;
                ++count;
                const Enemy& e = *made[0];
                EXPECT_EQ(e.Kind, w.kind);
                EXPECT_EQ(e.Pattern, w.pattern);
                EXPECT_EQ(e.Hp, 30);
                // Each sprinkler makes four draws in order: the X offset past the edge, the Y, the
                // speed, then the starting age. The indices wrap modulo 1024.
                double dx = TaggedReal(draw % 1024, 2000) / 100;
                EXPECT_DOUBLE_EQ(e.X, w.right ? 404 + dx : -20 - dx);
                EXPECT_DOUBLE_EQ(e.Y, 15 + TaggedReal((draw + 1) % 1024, 18000) / 100);
                EXPECT_EQ(e.IntArg[0], intervals[rank]);
                EXPECT_DOUBLE_EQ(e.RealArg[0], 5 + TaggedReal((draw + 2) % 1024, 500) / 100);
                // The fourth draw sets Age as a share of the rank's interval, truncated to an int.
                // RandomIndex is left on that fourth draw.
                EXPECT_EQ(e.Age, static_cast<int>((draw + 3) % 1024 / 10000.0 * intervals[rank]));
                EXPECT_EQ(RandomIndex, (draw + 3) % 1024);
                ClearEnemies();
            }
            // Even frames from 4900 to 5300, or from 5500 to 5900, number 201 in each wave.
            EXPECT_EQ(count, 201);
        }
        EXPECT_EQ(PatternArgReal[0], speeds[rank]);
    }
}

TEST_F(Stage5RoadATest, EveryBulletErasedAt6200AndTheMidBossesFrom6250) {
    Bullet& b = Bullets[5];
    b.State = 1;
    b.CancelProof = 1;
    // Frame 6200 moves every live bullet to state 3, including one marked cancel-proof.
    CallAt(6200);
    EXPECT_EQ(b.State, 3);
    // Frame 6250 hands the stage to the mid-bosses: StagePart 1, with phase and frame reset to 0.
    CallAt(6250);
    EXPECT_EQ(StagePart, 1);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

}  // namespace
