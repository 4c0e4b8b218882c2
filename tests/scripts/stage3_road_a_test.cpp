// Stage 3, road section A: the waves by their frames, the values left for the enemies, the
// random x of the drifters, the two kill-skips and the hand-over to the mid-boss.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

namespace {

class Stage3RoadATest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 3;
    }
    void TearDown() override { ResetWorld(); }

    static std::vector<Enemy*> CallAt(int t) {
        // CallAt records which enemy slots were live (State 1) before running Stage3RoadA at frame
        // t. It returns, in slot order, only the slots that became live during the call.
        bool wasLive[EnemyPoolSize];
        for (int i = 0; i < EnemyPoolSize; ++i) wasLive[i] = Enemies[i].State == 1;
        StageFrame = t;
        Stage3RoadA();
        std::vector<Enemy*> made;
        for (int i = 0; i < EnemyPoolSize; ++i)
            if (!wasLive[i] && Enemies[i].State == 1) made.push_back(&Enemies[i]);
        return made;
    }
    static void ClearEnemies() {
        // Freeing every slot lets the next wave find room and keeps CallAt's list to newly made
        // enemies.
        for (Enemy& e : Enemies) e.State = 0;
    }
};

TEST_F(Stage3RoadATest, TheRoadMusicOnItsFirstFrame) {
    CallAt(1);
    EXPECT_EQ(CurrentBgm, 7);
}

TEST_F(Stage3RoadATest, TwoCrossingLinesOfTwelveAndTheirSharedValuesByRank) {
    // Per-rank values expected in PatternArgInt[0] and PatternArgReal[2] after frame 30.
    const int intervals[4] = {38, 30, 25, 20};
    const double speeds[4] = {1.4, 2.0, 2.2, 2.4};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        SetUp();
        Rank = rank;
        std::vector<Enemy*> left = CallAt(30);
        ASSERT_EQ(left.size(), 12u);
        for (int i = 0; i < 12; ++i) {
            const Enemy& e = *left[i];
            EXPECT_EQ(e.Kind, i % 3);
            EXPECT_EQ(e.Hp, 80);
            EXPECT_EQ(e.HpMax, 80);
            EXPECT_EQ(e.Drops, 1);
            EXPECT_EQ(e.Pattern, 60);
            EXPECT_EQ(e.X, -30);
            EXPECT_EQ(e.Y, 80);
            // The line's values grow linearly with i; e.g. the twelfth enemy (i = 11) gets 2.73,
            // 0.37 and 2.2.
            EXPECT_DOUBLE_EQ(e.RealArg[0], 1.3 + 0.13 * i);
            EXPECT_DOUBLE_EQ(e.RealArg[1], -0.07 + 0.04 * i);
            EXPECT_DOUBLE_EQ(e.RealArg[2], 0.2 * i);
        }
        EXPECT_EQ(PatternArgInt[0], intervals[rank]);
        EXPECT_EQ(PatternArgReal[0], 5.0);
        EXPECT_EQ(PatternArgReal[1], 0.9);
        EXPECT_EQ(PatternArgReal[2], speeds[rank]);
        // Frame 200 mirrors the line: it starts from (414, 150) with RealArg[0] and [2] negated.
        std::vector<Enemy*> right = CallAt(200);
        ASSERT_EQ(right.size(), 12u);
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(right[i]->X, 414);
            EXPECT_EQ(right[i]->Y, 150);
            EXPECT_DOUBLE_EQ(right[i]->RealArg[0], -1.3 - 0.13 * i);
            EXPECT_DOUBLE_EQ(right[i]->RealArg[2], -0.2 * i);
        }
    }
}

TEST_F(Stage3RoadATest, TheTrioStartsOnTopOfEachOtherAtTheLoopCentre) {
    Rank = 2;
    // The three trio enemies are made at one point, and only their phases differ, by 2π/3 each.
    std::vector<Enemy*> trio = CallAt(550);
    ASSERT_EQ(trio.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Enemy& e = *trio[i];
        EXPECT_EQ(e.Kind, 5);
        EXPECT_EQ(e.Hp, 10000);
        EXPECT_EQ(e.Pattern, 61);
        EXPECT_EQ(e.X, 192);
        EXPECT_EQ(e.Y, -160);
        EXPECT_EQ(e.RealArg[1], -160);
        EXPECT_DOUBLE_EQ(e.RealArg[2], 2.0943951023932 * i);
        EXPECT_EQ(e.RealArg[3], 0);
        EXPECT_EQ(e.IntArg[0], 80);
    }
}

TEST_F(Stage3RoadATest, TheStaircaseClimbsByNineAlsoPastAFullPool) {
    Rank = 1;
    // Frame 800 stores the staircase values; the enemies then come every 15 frames from 810.
    CallAt(800);
    EXPECT_EQ(PatternArgInt[0], 25);
    EXPECT_EQ(PatternArgInt[1], 30);
    EXPECT_DOUBLE_EQ(PatternArgReal[2], 2.0);
    std::vector<int> frames, heights;
    for (int t = 801; t <= 1100; ++t) {
        for (Enemy* e : CallAt(t)) {
            frames.push_back(t);
            heights.push_back(static_cast<int>(e->Y));
            // x swings about -30 by 9·sin(0.3t), and both phases derive from the frame itself.
            EXPECT_DOUBLE_EQ(e->X, -30 + 9 * std::sin(0.3 * t));
            EXPECT_DOUBLE_EQ(e->RealArg[1], 0.3 * t);
            EXPECT_DOUBLE_EQ(e->RealArg[2], 0.1 * t);
            EXPECT_EQ(e->Drops, 2);
            EXPECT_EQ(e->Pattern, 62);
        }
        if (t == 900) {
            // A full pool for two steps: nobody made, the height still climbs.
            for (Enemy& e : Enemies) e.State = 1;
            CallAt(915);
            CallAt(930);
            ClearEnemies();
            // t is set to 930 so the loop resumes at 931 and does not repeat the two lost frames.
            t = 930;
        }
    }
    // From 810 to 1095 there are 20 steps of 15, and two were lost to the full pool. The height is
    // 30 + 9·step: step 6 (900) gives 84, step 9 (945) gives 111, and step 19 (1095) gives 201.
    ASSERT_EQ(frames.size(), 18u);
    EXPECT_EQ(frames.front(), 810);
    EXPECT_EQ(frames.back(), 1095);
    EXPECT_EQ(heights.front(), 30);
    EXPECT_EQ(heights[6], 30 + 9 * 6);
    EXPECT_EQ(heights[7], 30 + 9 * 9) << "945, after two lost steps";
    EXPECT_EQ(heights.back(), 201);
}

TEST_F(Stage3RoadATest, PairsDescendSagAndDriftOnTheirFrames) {
    struct Case {
        int first, last, pattern, pairs;
    } cases[] = {{1400, 1600, 63, 6}, {1900, 2100, 63, 6}, {2300, 2500, 64, 7}};
    // For each window, every frame's new enemies are counted and then cleared, so the pool never
    // limits a wave.
    for (const Case& c : cases) {
        SetUp();
        Rank = 3;
        int made = 0;
        for (int t = c.first; t <= c.last; ++t) {
            for (Enemy* e : CallAt(t)) {
                EXPECT_EQ(e->Pattern, c.pattern);
                if (c.pattern == 64) { EXPECT_EQ(e->Age, t % 19); }
                ++made;
            }
            ClearEnemies();
        }
        EXPECT_EQ(made, 2 * c.pairs) << c.first;
    }
    SetUp();
    // Rank 0 values are checked separately at the first pair frame and at the drifting-pair frame.
    Rank = 0;
    CallAt(1400);
    EXPECT_EQ(PatternArgInt[0], 120);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], 1.3);
    CallAt(2300);
    EXPECT_EQ(PatternArgInt[0], 4);
    EXPECT_EQ(PatternArgInt[1], 26);
    EXPECT_EQ(PatternArgInt[2], 60);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], 1.8);
}

TEST_F(Stage3RoadATest, DriftersDrawTheirXOnlyWhenMadeInFrameOrder) {
    // The random table is tagged so each draw's result is known to the test, letting the expected
    // x be tied to how many draws came before.
    behaviourtest::TagRandomTable();
    struct Case {
        int t;
        int kind;
        double base, sign;
        double vx, vy;
        int red, green, blue;
    } cases[] = {
        {2808, 0, 30, 1, -0.5, 0, 255, 32, 32},
        {2834, 1, 354, -1, 0.5, 0, 32, 32, 255},
        {2860, 2, 142, 1, 0, -0.5, 32, 255, 32},
    };
    int draw = 0;
    for (const Case& c : cases) {
        std::vector<Enemy*> made = CallAt(c.t);
        ASSERT_EQ(made.size(), 1u);
        const Enemy& e = *made[0];
        ++draw;
        EXPECT_EQ(e.Kind, c.kind);
        EXPECT_EQ(e.Hp, 99999999);
        EXPECT_EQ(e.Pattern, 65);
        // The x is base plus sign times the tagged value for the running draw count, so the three
        // drifters must use draws 1, 2 and 3 in frame order. RealArg[2..4] carry the colour.
        EXPECT_DOUBLE_EQ(e.X, c.base + c.sign * behaviourtest::TaggedReal(draw, 100));
        EXPECT_EQ(e.Y, -30);
        EXPECT_EQ(e.RealArg[0], c.vx);
        EXPECT_EQ(e.RealArg[1], c.vy);
        EXPECT_EQ(e.RealArg[2], c.red);
        EXPECT_EQ(e.RealArg[3], c.green);
        EXPECT_EQ(e.RealArg[4], c.blue);
    }
    for (Enemy& e : Enemies) e.State = 1;
    // With the pool full no drifter is made at 2886, and RandomIndex must stay at 3.
    CallAt(2886);
    EXPECT_EQ(RandomIndex, 3) << "no draw for an enemy that was not made";
    ClearEnemies();
    int made = 0;
    // The whole drifter window yields 23 enemies; they are not cleared, so the pool must hold them
    // all.
    for (int t = 2800; t <= 3400; ++t) made += static_cast<int>(CallAt(t).size());
    EXPECT_EQ(made, 8 + 8 + 7);
}

TEST_F(Stage3RoadATest, DestroyingTheFirstLargeEnemyJumpsTo5900) {
    Rank = 1;
    std::vector<Enemy*> made = CallAt(3700);
    ASSERT_EQ(made.size(), 1u);
    Enemy& e = *made[0];
    EXPECT_EQ(e.Pattern, 66);
    EXPECT_EQ(e.Hp, 9000);
    EXPECT_EQ(e.IntArg[0], 18);
    EXPECT_EQ(e.IntArg[1], 40);
    // PatternArgInt[0] holds the large enemy's slot, which the kill-skip watches.
    EXPECT_EQ(PatternArgInt[0], static_cast<int>(&e - Enemies));
    // While the enemy lives the frame is left alone; once its slot is freed, the call at 4000
    // jumps StageFrame to 5900.
    CallAt(3999);
    EXPECT_EQ(StageFrame, 3999);
    e.State = 0;
    CallAt(4000);
    EXPECT_EQ(StageFrame, 5900);
    // Outside its window the test no longer runs.
    CallAt(5501);
    EXPECT_EQ(StageFrame, 5501);
}

TEST_F(Stage3RoadATest, TheSecondLargeEnemyAndItsWindowTo8800) {
    Rank = 3;
    std::vector<Enemy*> made = CallAt(6000);
    ASSERT_EQ(made.size(), 1u);
    Enemy& e = *made[0];
    EXPECT_EQ(e.Pattern, 67);
    EXPECT_EQ(e.X, -30);
    EXPECT_EQ(e.Y, 50);
    EXPECT_EQ(e.IntArg[0], 10);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], 0.23);
    CallAt(8500);
    EXPECT_EQ(StageFrame, 8500);
    // The second large enemy's skip jumps to 8800 as soon as its slot is free, even on a repeat of
    // the same frame.
    e.State = 0;
    CallAt(8500);
    EXPECT_EQ(StageFrame, 8800);
}

TEST_F(Stage3RoadATest, AFullPoolAtALargeEnemyLeavesTheOlderSlotWatched) {
    // The full pool stops the large enemy at 3700 from being made, so slot 4 stays the one
    // watched.
    PatternArgInt[0] = 4;  // what frame 2300 left there
    for (Enemy& e : Enemies) e.State = 1;
    CallAt(3700);
    EXPECT_EQ(PatternArgInt[0], 4);
    Enemies[4].State = 0;
    CallAt(3701);
    EXPECT_EQ(StageFrame, 5900) << "the slot watched instead is free: the window ends";
    // A remembered value that names no enemy slot counts as gone.
    ClearEnemies();
    PatternArgInt[0] = 500;
    for (Enemy& e : Enemies) e.State = 1;
    // Frame 6001 is inside the second window; with every slot live the jump still happens, because
    // 500 is not treated as a live enemy.
    CallAt(6001);
    EXPECT_EQ(StageFrame, 8800);
}

TEST_F(Stage3RoadATest, ErasesAtFrame9000AndHandsOverAt9040) {
    // The bullet is marked CancelProof, yet frame 9000 still moves it to State 3.
    Bullet& b = Bullets[5];
    b.State = 1;
    b.CancelProof = 1;
    CallAt(9000);
    EXPECT_EQ(b.State, 3);
    EXPECT_EQ(StagePart, 0);
    // At 9040 control passes to StagePart 1, with BossPhase and StageFrame reset to 0.
    CallAt(9040);
    EXPECT_EQ(StagePart, 1);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

}  // namespace
