// Stage 2, road section B: divers, fallers with their draws and side toggle, the three
// rings, and the end of the section.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/random.h"
#include "scripts/scripts.h"
#include "support/world.h"

namespace {

// The fixture starts in StagePart 2, and RandomTable is again filled with its own indices.
class Stage2RoadBTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 2;
        StagePart = 2;
        for (int i = 0; i < RandomTableSize; ++i) RandomTable[i] = i;
    }
    void TearDown() override { ResetWorld(); }

    static std::vector<Enemy*> Live() {
        std::vector<Enemy*> live;
        for (Enemy& e : Enemies)
            if (e.State == 1) live.push_back(&e);
        return live;
    }
    // Calls the script at every frame in the range, so spawns that follow a frame cycle or a
    // toggle are seen as they happen.
    static void RunFrames(int first, int last) {
        for (int t = first; t <= last; ++t) {
            StageFrame = t;
            Stage2RoadB();
        }
    }
    // Gives the expected angle from the n-th draw: 0.001·(n/10000·6284). For example, Draw(1) =
    // 0.001·0.6284 = 0.0006284.
    static double Draw(int n) { return 0.001 * (n / 10000.0 * 6284); }
};

// Over frames 1 to 300, seven divers spawn at t = 60, 90, …, 240, each at X = 192 + 170·cos(1.2t).
// Those right of 192 get 1.3 and -0.08, those on the left get -1.3 and 0.08, and no draws are
// taken.
TEST_F(Stage2RoadBTest, SevenDiversCurvingBackTowardTheCentre) {
    RunFrames(1, 300);
    std::vector<Enemy*> live = Live();
    ASSERT_EQ(live.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const Enemy& e = *live[i];
        int t = 60 + 30 * i;
        double x = 192 + 170 * std::cos(1.2 * t);
        EXPECT_DOUBLE_EQ(e.X, x) << t;
        EXPECT_EQ(e.Y, -20);
        EXPECT_EQ(e.Kind, 1);
        EXPECT_EQ(e.Hp, 80);
        EXPECT_EQ(e.Drops, 2);
        EXPECT_EQ(e.Pattern, 53);
        EXPECT_EQ(e.RealArg[0], x > 192 ? 1.3 : -1.3);
        EXPECT_EQ(e.RealArg[1], x > 192 ? -0.08 : 0.08);
    }
    EXPECT_EQ(RandomIndex, 0);
}

// From frame 400, a faller spawns every 12 frames up to frame 700, 26 in all, each taking four
// draws (104 in total). Faller i uses draws 4i+1 and 4i+2 for X and draws 4i+3 and 4i+4 for
// RealArg[0], so faller 1 uses draws 5 to 8.
TEST_F(Stage2RoadBTest, TwentySixFallersFromFrame400Every12WithFourDrawsEach) {
    RunFrames(390, 710);
    std::vector<Enemy*> live = Live();
    ASSERT_EQ(live.size(), 26u);
    EXPECT_EQ(RandomIndex, 4 * 26);
    for (int i = 0; i < 26; ++i) {
        const Enemy& e = *live[i];
        SCOPED_TRACE(i);
        // Kind and RealArg[1] alternate: kind 1 with 2.8 on even fallers, kind 0 with -2.8 on odd
        // ones.
        int s = i % 2 == 0 ? 1 : 0;  // frame 400 begins on the right
        EXPECT_EQ(e.Kind, s);
        EXPECT_EQ(e.Hp, 120);
        EXPECT_EQ(e.Pattern, 54);
        EXPECT_EQ(e.Y, -20);
        int d = 4 * i;
        EXPECT_DOUBLE_EQ(e.X, 192 + 100 * std::sin(Draw(d + 1)) + 60 * std::cos(Draw(d + 2)));
        EXPECT_DOUBLE_EQ(e.RealArg[0], 3.0 + 1.1 * std::sin(Draw(d + 3)) + std::sin(Draw(d + 4)));
        EXPECT_EQ(e.RealArg[1], s != 0 ? 2.8 : -2.8);
    }
}

// With every slot taken at frame 400, no draw is taken and PatternArgInt[2] reads 0. After slot 9
// is freed, the faller at frame 412 lands there as kind 0 with -2.8, and PatternArgInt[2] becomes
// 1.
TEST_F(Stage2RoadBTest, AFallerThatFindsNoSlotTakesNoDrawsButTheSideStillTurns) {
    for (int i = 0; i < EnemyPoolSize; ++i) Enemies[i].State = 1;
    RunFrames(400, 400);
    EXPECT_EQ(RandomIndex, 0);
    EXPECT_EQ(PatternArgInt[2], 0);
    Enemies[9].State = 0;
    RunFrames(412, 412);
    EXPECT_EQ(Enemies[9].Kind, 0);
    EXPECT_EQ(Enemies[9].RealArg[1], -2.8);
    EXPECT_EQ(PatternArgInt[2], 1);
}

// Three rings use the same circle and pattern 45 as road A, with RealArg[3] of 1.8. Frame 900
// gives 16 enemies with 500 hit points, and frames 1650 and 1840 give 18 enemies with 130 hit
// points.
TEST_F(Stage2RoadBTest, ThreeRingsCrossTheField) {
    const struct {
        int frame, count, hp, drops;
        int intervals[4];
    } cases[] = {{900, 16, 500, 1, {52, 39, 30, 25}}, {1650, 18, 130, 2, {64, 47, 36, 25}},
                 {1840, 18, 130, 2, {64, 47, 36, 25}}};
    for (const auto& c : cases) {
        for (int rank = 0; rank < 4; ++rank) {
            SetUp();
            Rank = rank;
            RunFrames(c.frame, c.frame);
            std::vector<Enemy*> live = Live();
            ASSERT_EQ(live.size(), static_cast<size_t>(c.count));
            for (int i = 0; i < c.count; ++i) {
                const Enemy& e = *live[i];
                // In the 16-ring, every fourth enemy (0, 4, 8, 12) is kind 4 and the rest are kind
                // 3. In the 18-rings, every third enemy is kind 0 and the rest are kind 1.
                int kind = c.count == 16 ? (i % 4 == 0 ? 4 : 3) : (i % 3 == 0 ? 0 : 1);
                double a = 6.2831853071796 * i / c.count;
                EXPECT_EQ(e.Kind, kind);
                EXPECT_EQ(e.Hp, c.hp);
                EXPECT_EQ(e.Drops, c.drops);
                EXPECT_EQ(e.Pattern, 45);
                EXPECT_DOUBLE_EQ(e.X, -256 + 100 * std::cos(a));
                EXPECT_EQ(e.RealArg[3], 1.8);
                EXPECT_EQ(e.IntArg[0], c.intervals[rank]);
            }
        }
    }
}

// Frame 2400 erases even cancel-proof bullets but stays in part 2. Frame 2440 hands over to part 3
// with BossPhase and StageFrame reset to 0.
TEST_F(Stage2RoadBTest, ErasesAt2400AndHandsOverToTheBossAt2440) {
    Bullets[3].State = 1;
    Bullets[3].CancelProof = 1;
    RunFrames(2400, 2400);
    EXPECT_NE(Bullets[3].State, 1);
    EXPECT_EQ(StagePart, 2);
    RunFrames(2440, 2440);
    EXPECT_EQ(StagePart, 3);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

}  // namespace
