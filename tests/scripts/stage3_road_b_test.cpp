// Stage 3, road section B: the side turrets, the stop-and-shoot lines, the fallers stepping
// across the field, the emitter carriers and the hand-over to the boss.
#include <gtest/gtest.h>

#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "scripts/scripts.h"
#include "support/world.h"

namespace {

// Fixture for the road-B script: each test runs script calls at chosen frames on a freshly reset
// world and inspects the enemies those calls create.
class Stage3RoadBTest : public ::testing::Test {
protected:
    // Tests that loop over ranks call SetUp again on each pass, so enemies from the previous rank
    // never count as new.
    void SetUp() override {
        ResetWorld();
        Stage = 3;
        StagePart = 2;
    }
    void TearDown() override { ResetWorld(); }

    // Returns only the enemies whose State became 1 during this one call, in pool-slot order;
    // tests rely on that order, e.g. made[0] is the lower slot.
    static std::vector<Enemy*> CallAt(int t) {
        bool wasLive[EnemyPoolSize];
        for (int i = 0; i < EnemyPoolSize; ++i) wasLive[i] = Enemies[i].State == 1;
        StageFrame = t;
        Stage3RoadB();
        std::vector<Enemy*> made;
        for (int i = 0; i < EnemyPoolSize; ++i)
            if (!wasLive[i] && Enemies[i].State == 1) made.push_back(&Enemies[i]);
        return made;
    }
};

TEST_F(Stage3RoadBTest, TwoSideTurretsWithAlternatingVolleys) {
    const int intervals[4] = {150, 130, 110, 90};
    // Each right turret starts half an interval into its cycle (150 / 2 = 75 at Rank 0), so its
    // volleys fall between the left turret's.
    const int rightAges[4] = {75, 65, 55, 45};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        SetUp();
        Rank = rank;
        std::vector<Enemy*> made = CallAt(50);
        ASSERT_EQ(made.size(), 2u);
        const Enemy& left = *made[0];
        const Enemy& right = *made[1];
        EXPECT_EQ(left.X, 7);
        EXPECT_EQ(right.X, 377);
        EXPECT_EQ(left.Y, -30);
        EXPECT_EQ(left.Kind, 5);
        EXPECT_EQ(left.Hp, 8000);
        EXPECT_EQ(left.Pattern, 69);
        EXPECT_DOUBLE_EQ(left.RealArg[0], 0);
        // The left turret faces angle 0 and the right one faces half a turn, so they aim at each
        // other across the field.
        EXPECT_DOUBLE_EQ(right.RealArg[0], 3.1415926535898);
        EXPECT_EQ(left.IntArg[0], intervals[rank]);
        EXPECT_EQ(left.Age, 0);
        EXPECT_EQ(right.Age, rightAges[rank]);
    }
}

TEST_F(Stage3RoadBTest, AtRankZeroOnlyTheEvenEnemiesOfALineFire) {
    struct Case {
        int t;
        int drops;
        double x, y;
        double side, speedStep;
    } cases[] = {{200, 1, -30, 0, 1, 0.2}, {400, 2, 414, 30, -1, 0.11}};
    for (int rank = 0; rank < 4; ++rank) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << rank << " at " << c.t);
            SetUp();
            Rank = rank;
            std::vector<Enemy*> made = CallAt(c.t);
            ASSERT_EQ(made.size(), 12u);
            for (int i = 0; i < 12; ++i) {
                const Enemy& e = *made[i];
                EXPECT_EQ(e.Kind, 1);
                EXPECT_EQ(e.Hp, 160);
                EXPECT_EQ(e.Drops, c.drops);
                EXPECT_EQ(e.Pattern, 70);
                EXPECT_EQ(e.X, c.x);
                EXPECT_EQ(e.Y, c.y);
                EXPECT_DOUBLE_EQ(e.RealArg[0], c.side * (0.8 + 0.13 * i));
                EXPECT_DOUBLE_EQ(e.RealArg[1], 0.07 + 0.06 * i);
                EXPECT_DOUBLE_EQ(e.RealArg[2], 0.5 + c.speedStep * i);
                // At Rank 0 the even members get 1 and the odd ones 0 (i = 3 gives 1 - 1 = 0); at
                // every other rank all twelve get 1.
                EXPECT_EQ(e.IntArg[1], rank == 0 ? 1 - i % 2 : 1);
            }
        }
    }
}

TEST_F(Stage3RoadBTest, FallersStepAcrossTheFieldAlsoPastAFullPool) {
    Rank = 2;
    std::vector<double> xs;
    for (int t = 1000; t <= 1600; ++t) {
        if (t == 1080) {
            // With every slot marked live, no faller can be placed, and CallAt reports nothing
            // new; clearing the states afterwards frees the pool again.
            for (Enemy& e : Enemies) e.State = 1;
            CallAt(t);
            for (Enemy& e : Enemies) e.State = 0;
            xs.push_back(-1);
            continue;
        }
        for (Enemy* e : CallAt(t)) {
            xs.push_back(e->X);
            EXPECT_EQ(e->Pattern, 71);
            EXPECT_EQ(e->Y, -20);
            EXPECT_EQ(e->RealArg[0], 5.0);
            EXPECT_EQ(e->IntArg[0], 70);
        }
    }
    EXPECT_DOUBLE_EQ(PatternArgReal[0], 0.12);
    // The call at 1080 would have placed a faller at 320, yet the next one lands at 64, so the x
    // step moves on even when the pool is full.
    const std::vector<double> expected = {192, 256, -1, 64, 128, 192, 256, 320, 64, 128, 192, 256, 320, 64, 128, 192};
    EXPECT_EQ(xs, expected);
}

TEST_F(Stage3RoadBTest, TwinEmitterCarriersAndTheirDelayedShots) {
    Rank = 3;
    std::vector<Enemy*> made = CallAt(1800);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(PatternArgInt[3], 60);
    EXPECT_EQ(PatternArgInt[4], 90);
    const int kinds[2] = {3, 4};
    for (int k = 0; k < 2; ++k) {
        const Enemy& e = *made[k];
        // The first carrier made gets kind 3 and sign -1, the second kind 4 and sign +1, so their
        // turn rates mirror each other.
        int s = k == 0 ? -1 : 1;
        EXPECT_EQ(e.Kind, kinds[k]);
        EXPECT_EQ(e.Hp, 6000);
        EXPECT_EQ(e.Drops, 3);
        EXPECT_EQ(e.Pattern, 72);
        EXPECT_EQ(e.X, 192);
        EXPECT_EQ(e.Y, -30);
        EXPECT_DOUBLE_EQ(e.RealArg[0], -1.5707963267949);
        EXPECT_DOUBLE_EQ(e.RealArg[1], 0.02 * s);
        EXPECT_EQ(e.IntArg[0], 24);
        EXPECT_EQ(e.IntArg[1], s);
    }
}

TEST_F(Stage3RoadBTest, ErasesAt3500AndHandsOverToTheBossAt3540) {
    // A live bullet is planted to show that the erase at frame 3500 sets it to state 3.
    Bullets[7].State = 1;
    CallAt(3500);
    EXPECT_EQ(Bullets[7].State, 3);
    // At frame 3540 the script moves on to part 3 and clears the boss phase and the frame counter.
    CallAt(3540);
    EXPECT_EQ(StagePart, 3);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

}  // namespace
