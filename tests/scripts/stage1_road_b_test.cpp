// Stage 1, road section B: the crossing pairs with their draws, the sinking streams, the
// three large fairies by Rank and the end.
#include <gtest/gtest.h>

#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/random.h"
#include "scripts/scripts.h"
#include "support/world.h"

namespace {

// Each test starts at Stage 1, part 2, from a reset world.
class Stage1RoadBTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 1;
        StagePart = 2;
        // RandomTable[i] = i: draw n reads entry n.
        for (int i = 0; i < RandomTableSize; ++i) RandomTable[i] = i;
    }
    void TearDown() override { ResetWorld(); }

    // Runs one frame of road section B and returns the live enemies in slot order.
    static std::vector<Enemy*> CallAt(int t) {
        StageFrame = t;
        Stage1RoadB();
        std::vector<Enemy*> live;
        for (Enemy& e : Enemies)
            if (e.State == 1) live.push_back(&e);
        return live;
    }
    // The turn the tests expect from draw n: 0.001 × n / 10000 × 6284. For example, draw 1 gives
    // 0.0006284 and draw 2 gives 0.0012568.
    static double TurnOfDraw(int n) { return 0.001 * (n / 10000.0 * 6284); }
};

TEST_F(Stage1RoadBTest, CrossingPairsAtMultiplesOf11WithOneDrawEach) {
    const struct {
        int frame;
        double y;
    } cases[] = {{66, 94}, {77, 10}, {88, 122}, {99, 38}, {110, 150}, {121, 66}};
    int draws = 0;
    for (const auto& c : cases) {
        ResetWorld();
        // Each frame runs from a fresh table and world, so in every pair the right fairy takes
        // draw 1 and the left one draw 2.
        for (int i = 0; i < RandomTableSize; ++i) RandomTable[i] = i;
        StagePart = 2;
        std::vector<Enemy*> live = CallAt(c.frame);
        ASSERT_EQ(live.size(), 2u) << c.frame;
        const Enemy& right = *live[0];
        const Enemy& left = *live[1];
        EXPECT_EQ(right.Kind, 0);
        EXPECT_EQ(right.Pattern, 30);
        EXPECT_EQ(right.X, 404);
        EXPECT_EQ(right.RealArg[0], -4);
        EXPECT_EQ(left.Kind, 1);
        EXPECT_EQ(left.Pattern, 31);
        EXPECT_EQ(left.X, -20);
        EXPECT_EQ(left.RealArg[0], 4);
        for (const Enemy* e : {&right, &left}) {
            EXPECT_EQ(e->Hp, 60);
            EXPECT_EQ(e->Drops, 1);
            EXPECT_EQ(e->Y, c.y);
        }
        EXPECT_DOUBLE_EQ(right.RealArg[1], TurnOfDraw(1));
        EXPECT_DOUBLE_EQ(left.RealArg[1], TurnOfDraw(2));
        EXPECT_EQ(RandomIndex, 2);
        draws += 2;
    }
    EXPECT_EQ(draws, 12);
    for (int t : {60, 65, 67, 132}) {
        ResetWorld();
        EXPECT_TRUE(CallAt(t).empty()) << t;
    }
}

TEST_F(Stage1RoadBTest, TheStreamsAlternateOuterAndInnerColumns) {
    const struct {
        int frame;
        double left, right;
    } cases[] = {{380, 40, 344}, {400, 90, 294}, {420, 40, 344}, {540, 40, 344}};
    for (const auto& c : cases) {
        ResetWorld();
        for (int i = 0; i < RandomTableSize; ++i) RandomTable[i] = i;
        std::vector<Enemy*> live = CallAt(c.frame);
        ASSERT_EQ(live.size(), 2u) << c.frame;
        EXPECT_EQ(live[0]->X, c.left);
        EXPECT_EQ(live[1]->X, c.right);
        for (const Enemy* e : live) {
            EXPECT_EQ(e->Kind, 2);
            EXPECT_EQ(e->Hp, 90);
            EXPECT_EQ(e->Pattern, 32);
            EXPECT_EQ(e->Y, -20);
            EXPECT_EQ(e->RealArg[0], 8);
        }
        // The right-hand fairy of each stream pair reads the second draw.
        EXPECT_DOUBLE_EQ(live[1]->RealArg[1], TurnOfDraw(2));
    }
    ResetWorld();
    EXPECT_TRUE(CallAt(560).empty());
    EXPECT_TRUE(CallAt(390).empty());
}

TEST_F(Stage1RoadBTest, AFailedSpawnTakesNoDraw) {
    // With every slot busy, neither the crossing pair nor the stream spawns, and no draw is taken.
    for (Enemy& e : Enemies) e.State = 1;
    CallAt(66);
    CallAt(380);
    EXPECT_EQ(RandomIndex, 0);
}

TEST_F(Stage1RoadBTest, TheLargeFairiesByRank) {
    for (int rank = 0; rank < 6; ++rank) {
        SCOPED_TRACE(rank);
        ResetWorld();
        Rank = rank;
        std::vector<Enemy*> a = CallAt(800);
        ASSERT_EQ(a.size(), 1u);
        EXPECT_EQ(a[0]->Kind, 3);
        EXPECT_EQ(a[0]->Hp, 170000);
        EXPECT_EQ(a[0]->HpMax, 170000);
        EXPECT_EQ(a[0]->Pattern, 33);
        EXPECT_EQ(a[0]->Drops, 3);
        EXPECT_EQ(a[0]->RealArg[0], 10);
        ResetWorld();
        Rank = rank;
        std::vector<Enemy*> b = CallAt(1200);
        ASSERT_EQ(b.size(), 1u);
        // Ranks 4 and 5 are expected to give 0 for these rank-indexed speeds and intervals.
        const double speeds[6] = {1.7, 1.9, 2.1, 2.3, 0, 0};
        EXPECT_EQ(b[0]->Kind, 4);
        EXPECT_EQ(b[0]->Hp, 250000);
        EXPECT_EQ(b[0]->Pattern, 34);
        EXPECT_EQ(b[0]->Drops, 2);
        EXPECT_EQ(b[0]->IntArg[0], 0);
        EXPECT_EQ(b[0]->RealArg[0], 25);
        EXPECT_EQ(b[0]->RealArg[2], speeds[rank]);
        ResetWorld();
        Rank = rank;
        std::vector<Enemy*> c = CallAt(1700);
        ASSERT_EQ(c.size(), 1u);
        const int intervals[6] = {50, 30, 25, 20, 0, 0};
        const double ringSpeeds[6] = {1.5, 1.7, 1.9, 2.1, 0, 0};
        EXPECT_EQ(c[0]->Kind, 5);
        EXPECT_EQ(c[0]->Hp, 250000);
        EXPECT_EQ(c[0]->Pattern, 35);
        EXPECT_EQ(c[0]->Drops, 1);
        EXPECT_EQ(c[0]->X, 192);
        EXPECT_EQ(c[0]->Y, -20);
        EXPECT_EQ(c[0]->IntArg[0], intervals[rank]);
        EXPECT_EQ(c[0]->IntArg[1], 0);
        EXPECT_EQ(c[0]->RealArg[0], 12);
        EXPECT_EQ(c[0]->RealArg[1], ringSpeeds[rank]);
    }
}

TEST_F(Stage1RoadBTest, ErasesAt2200AndHandsOverToTheBossAt2240) {
    Bullets[9].State = 1;
    Bullets[9].CancelProof = 1;
    // Frame 2200 changes the CancelProof bullet's state but stays in part 2; the move to part 3
    // comes only at frame 2240, with phase and frame reset to 0.
    CallAt(2200);
    EXPECT_NE(Bullets[9].State, 1);
    EXPECT_EQ(StagePart, 2);
    CallAt(2239);
    EXPECT_EQ(StagePart, 2);
    CallAt(2240);
    EXPECT_EQ(StagePart, 3);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

}  // namespace
