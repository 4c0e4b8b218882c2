// Stage 2, road section A: its waves at their frames with their fields, the risers' and the
// sliders' counters, the formation, and the end of the section.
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
#include "support/world.h"

namespace {

// Each test begins from ResetWorld() with Stage set to 2. RandomTable holds its own indices, so
// the values drawn follow from the count of draws taken, which the tests read back through
// RandomIndex.
class Stage2RoadATest : public ::testing::Test {
protected:
    // Tests call SetUp() again inside their loops so that each rank or frame starts from a fresh
    // world; Rank is set only after that call.
    void SetUp() override {
        ResetWorld();
        Stage = 2;
        for (int i = 0; i < RandomTableSize; ++i) RandomTable[i] = i;
    }
    void TearDown() override { ResetWorld(); }

    // Collects the enemies whose State is 1, in pool order, so live[i] is the i-th occupied slot;
    // the tests take that order to be the order in which the script spawned them.
    static std::vector<Enemy*> Live() {
        std::vector<Enemy*> live;
        for (Enemy& e : Enemies)
            if (e.State == 1) live.push_back(&e);
        return live;
    }
    // Runs the script once at frame t without running any enemy behaviour, so the enemies still
    // hold the values they were given at spawn.
    static std::vector<Enemy*> CallAt(int t) {
        StageFrame = t;
        Stage2RoadA();
        return Live();
    }
};

// At frame 20 a line of ten spawns at (192,-20) with 80 hit points and pattern 43. The first pair
// is kind 2, the next pair kind 1, and the other six kind 0.
TEST_F(Stage2RoadATest, TheMiddleLineOfTenSwervesApartInPairs) {
    std::vector<Enemy*> live = CallAt(20);
    ASSERT_EQ(live.size(), 10u);
    const int kinds[10] = {2, 2, 1, 1, 0, 0, 0, 0, 0, 0};
    // Pair by pair the spreads mirror each other: enemies 0 and 1 get -9 and 9, and enemies 8 and
    // 9 get -1 and 1, in both RealArg[0] and RealArg[1].
    const double spreads[10] = {-9, 9, -7, 7, -5, 5, -3, 3, -1, 1};
    for (int i = 0; i < 10; ++i) {
        const Enemy& e = *live[i];
        EXPECT_EQ(e.Kind, kinds[i]) << i;
        EXPECT_EQ(e.Hp, 80);
        EXPECT_EQ(e.HpMax, 80);
        EXPECT_EQ(e.Drops, 1);
        EXPECT_EQ(e.Pattern, 43);
        EXPECT_EQ(e.X, 192);
        EXPECT_EQ(e.Y, -20);
        EXPECT_EQ(e.RealArg[0], spreads[i]) << i;
        EXPECT_EQ(e.RealArg[1], spreads[i]) << i;
    }
}

// Frame 400 lays a line at X 32 with positive spreads and frame 520 lays one at X 352 with
// negative spreads. At frame 400, enemy 0 gets RealArg[0] = 18 and RealArg[1] = 0.3·18 = 5.4, and
// enemy 9 gets 0 for both.
TEST_F(Stage2RoadATest, TheEdgeLinesMirrorEachOtherWithTheirIntervalByRank) {
    // Only Rank 0 differs, firing every 5 frames instead of 4.
    const int intervals[4] = {5, 4, 4, 4};
    for (int rank = 0; rank < 4; ++rank) {
        for (int frame : {400, 520}) {
            SetUp();
            Rank = rank;
            std::vector<Enemy*> live = CallAt(frame);
            ASSERT_EQ(live.size(), 10u);
            double side = frame == 400 ? 1 : -1;
            for (int i = 0; i < 10; ++i) {
                const Enemy& e = *live[i];
                EXPECT_EQ(e.Pattern, 44);
                EXPECT_EQ(e.X, frame == 400 ? 32 : 352);
                EXPECT_EQ(e.RealArg[0], side * 2 * (9 - i));
                EXPECT_DOUBLE_EQ(e.RealArg[1], 0.3 * side * 2 * (9 - i));
                EXPECT_EQ(e.IntArg[0], intervals[rank]);
            }
        }
    }
}

// Each ring sits on a circle of radius 100 around (-256,128), with enemy i at angle 2πi/count. For
// a four-ring, enemy 1 has a = π/2, which puts it at about (-256,228).
TEST_F(Stage2RoadATest, RingsStartOnTheirCircleLeftOfTheField) {
    const struct {
        int frame, count, kind;
        // Frames 640 and 1200 make kind-2 rings and frames 720 and 1320 make kind-0 rings. The
        // eight-rings have longer intervals than the four-rings at every Rank.
        int intervals[4];
    } cases[] = {{640, 4, 2, {25, 14, 10, 8}}, {720, 4, 0, {25, 14, 10, 8}},
                 {1200, 8, 2, {35, 25, 16, 12}}, {1320, 8, 0, {35, 25, 16, 12}}};
    for (const auto& c : cases) {
        for (int rank = 0; rank < 4; ++rank) {
            SetUp();
            Rank = rank;
            std::vector<Enemy*> live = CallAt(c.frame);
            ASSERT_EQ(live.size(), static_cast<size_t>(c.count));
            for (int i = 0; i < c.count; ++i) {
                const Enemy& e = *live[i];
                double a = 6.2831853071796 * i / c.count;
                EXPECT_EQ(e.Kind, c.kind);
                EXPECT_EQ(e.Hp, 50);
                EXPECT_EQ(e.Pattern, 45);
                EXPECT_DOUBLE_EQ(e.RealArg[2], a);
                EXPECT_DOUBLE_EQ(e.X, -256 + 100 * std::cos(a));
                EXPECT_DOUBLE_EQ(e.Y, 128 + 100 * std::sin(a));
                EXPECT_EQ(e.IntArg[0], c.intervals[rank]);
            }
        }
    }
}

// Frame 900 spawns a single kind-5 enemy with 2800 hit points and Vy 12. As Rank rises, its spread
// narrows, its speed and count grow, and its interval and first frame shrink.
TEST_F(Stage2RoadATest, TheSprayerAtFrame900ByRank) {
    const struct {
        double spread, speed;
        int interval, count, first;
    } ranks[4] = {{0.32, 1.3, 6, 6, 60}, {0.288, 1.6, 5, 7, 50}, {0.26, 2.4, 4, 8, 40}, {0.23, 2.8, 3, 9, 30}};
    for (int rank = 0; rank < 4; ++rank) {
        SetUp();
        Rank = rank;
        std::vector<Enemy*> live = CallAt(900);
        ASSERT_EQ(live.size(), 1u);
        const Enemy& e = *live[0];
        EXPECT_EQ(e.Kind, 5);
        EXPECT_EQ(e.Hp, 2800);
        EXPECT_EQ(e.Pattern, 46);
        EXPECT_EQ(e.Vy, 12);
        EXPECT_EQ(e.RealArg[1], ranks[rank].spread);
        EXPECT_EQ(e.RealArg[2], ranks[rank].speed);
        EXPECT_EQ(e.IntArg[0], ranks[rank].interval);
        EXPECT_EQ(e.IntArg[1], 0);
        EXPECT_EQ(e.IntArg[2], ranks[rank].count);
        EXPECT_EQ(e.IntArg[3], ranks[rank].first);
    }
}

// At Rank 2 the script runs every frame from 1470 to 1630. By frame 1480 it has written 120 and
// 200 into PatternArgInt[0] and PatternArgInt[1].
TEST_F(Stage2RoadATest, RisersAlternateSidesAndLeaveTheToggleAt0) {
    Rank = 2;
    int made = 0;
    for (int t = 1470; t <= 1630; ++t) {
        StageFrame = t;
        Stage2RoadA();
        if (t == 1480) {
            EXPECT_EQ(PatternArgInt[0], 120);
            EXPECT_EQ(PatternArgInt[1], 200);
        }
    }
    std::vector<Enemy*> live = Live();
    ASSERT_EQ(live.size(), 8u);
    // Risers alternate sides with PatternArgInt[2] as the toggle. Even ones start at X 42 with Vx
    // 2 and odd ones at X 342 with Vx -2, all at Y 468. After eight flips the toggle is back at 0,
    // and the eight draws leave RandomIndex at 8.
    for (int i = 0; i < 8; ++i) {
        const Enemy& e = *live[i];
        int s = i % 2;
        EXPECT_EQ(e.X, 42 + 300 * s) << i;
        EXPECT_EQ(e.Y, 468);
        EXPECT_EQ(e.Vx, 2 - 4 * s) << i;
        EXPECT_EQ(e.Pattern, 47);
        EXPECT_EQ(e.IntArg[0], 40);
        // (i+1)/10000·40 stays below 1 for the first eight draws, so every riser here expects
        // IntArg[1] of 0.
        EXPECT_EQ(e.IntArg[1], static_cast<int>((i + 1) / 10000.0 * 40)) << "RandInt(39) of draw " << i + 1;
        ++made;
    }
    EXPECT_EQ(made, 8);
    EXPECT_EQ(PatternArgInt[2], 0);
    EXPECT_EQ(RandomIndex, 8);
}

// With every slot taken, the riser at frame 1480 spawns nothing, flips nothing and draws nothing.
// Once slot 5 is freed, the riser at frame 1500 lands there on the same side (X 42), and only then
// does the toggle become 1.
TEST_F(Stage2RoadATest, ARiserThatFindsNoSlotLeavesTheSideAndTheDrawsAsTheyWere) {
    for (int i = 0; i < EnemyPoolSize; ++i) Enemies[i].State = 1;
    CallAt(1480);
    EXPECT_EQ(PatternArgInt[2], 0);
    EXPECT_EQ(RandomIndex, 0);
    Enemies[5].State = 0;
    CallAt(1500);
    EXPECT_EQ(Enemies[5].X, 42) << "the same side as the lost one";
    EXPECT_EQ(PatternArgInt[2], 1);
}

// Frames 1990 to 2310 are run, and each frame on which the live count grows is recorded. That
// count can only grow, since nothing but the script runs.
TEST_F(Stage2RoadATest, SlidersComeFromTheWindowsFirstFrameEvery15Frames21Times) {
    std::vector<int> frames;
    for (int t = 1990; t <= 2310; ++t) {
        size_t before = Live().size();
        StageFrame = t;
        Stage2RoadA();
        if (Live().size() > before) frames.push_back(t);
    }
    ASSERT_EQ(frames.size(), 21u);
    EXPECT_EQ(frames.front(), 2000);
    EXPECT_EQ(frames.back(), 2300);
    std::vector<Enemy*> live = Live();
    for (int i = 0; i < 21; ++i) {
        const Enemy& e = *live[i];
        int t = frames[i];
        // Kinds cycle 0 to 4. Kinds 0 to 2 get 150 hit points and 2 drops, kinds 3 and 4 get 300
        // hit points and 1 drop.
        int kind = i % 5;
        EXPECT_EQ(e.Kind, kind) << i;
        EXPECT_EQ(e.Hp, kind < 3 ? 150 : 300) << i;
        EXPECT_EQ(e.Drops, kind < 3 ? 2 : 1) << i;
        EXPECT_EQ(e.Pattern, 48);
        EXPECT_EQ(e.X, 384);
        // Velocities come from the spawn frame. For t = 2000, t % 17 = 11 gives Vx = -0.8 - 1.21 =
        // -2.01, and t % 6 = 2 gives Vy = 4.2.
        EXPECT_DOUBLE_EQ(e.Vx, -0.8 - 0.11 * (t % 17));
        EXPECT_DOUBLE_EQ(e.Vy, 1.2 + 1.5 * (t % 6));
    }
    // The 21st slider wraps back to kind 0 because 20 % 5 = 0.
    EXPECT_EQ(live[20]->Kind, 0) << "the 21st";
}

// Frame 2500 spawns 31 enemies at once: a kind-5 leader in live[0] with 2000 hit points, followed
// by 30 followers in five colour rows. PatternArgInt[0] holds the period by Rank.
TEST_F(Stage2RoadATest, TheFormationOf31BehindItsLeader) {
    const int periods[4] = {80, 45, 28, 20};
    for (int rank = 0; rank < 4; ++rank) {
        SetUp();
        Rank = rank;
        std::vector<Enemy*> live = CallAt(2500);
        ASSERT_EQ(live.size(), 31u);
        EXPECT_EQ(PatternArgInt[0], periods[rank]);
        const Enemy& leader = *live[0];
        EXPECT_EQ(leader.Kind, 5);
        EXPECT_EQ(leader.Hp, 2000);
        EXPECT_EQ(leader.Y, -20);
        EXPECT_EQ(leader.RealArg[0], 0);
        const struct {
            int last, kind, hp, drops, red, green, blue;
        } rows[] = {{4, 4, 200, 1, 255, 255, 0}, {8, 3, 200, 1, 0, 255, 255}, {12, 2, 100, 3, 0, 255, 0},
                    {22, 1, 100, 3, 0, 0, 255}, {30, 0, 100, 3, 255, 0, 0}};
        for (int i = 1; i <= 30; ++i) {
            const Enemy& e = *live[i];
            SCOPED_TRACE(i);
            int r = 0;
            while (i > rows[r].last) ++r;
            EXPECT_EQ(e.Kind, rows[r].kind);
            EXPECT_EQ(e.Hp, rows[r].hp);
            EXPECT_EQ(e.Drops, rows[r].drops);
            EXPECT_EQ(e.IntArg[3], rows[r].red);
            EXPECT_EQ(e.IntArg[4], rows[r].green);
            EXPECT_EQ(e.IntArg[5], rows[r].blue);
            EXPECT_EQ(e.Pattern, 49);
            EXPECT_EQ(e.X, 192);
            // Integer division pairs the followers in depth. Followers 1 and 2 get Y -36, and
            // followers 29 and 30 get Y -50.
            EXPECT_EQ(e.Y, -35 - (i + 1) / 2);
            EXPECT_EQ(e.Vy, 7);
            // Odd followers go left and even ones go right. Follower 1 gets -0.5, follower 2 gets
            // 0.5, follower 29 gets -(14+1)/2 = -7.5, and follower 30 gets 7.5.
            double spread = i % 2 != 0 ? -(i / 2 + 1) / 2.0 : (i / 2) / 2.0;
            EXPECT_EQ(e.RealArg[0], spread);
            EXPECT_EQ(e.RealArg[1], spread);
            EXPECT_DOUBLE_EQ(e.RealArg[2], spread - 1.5707963267949);
            // Odd followers start their timer at 0 and even ones at half the period, so at Rank 0
            // the even ones start at 40.
            EXPECT_EQ(e.IntArg[0], i % 2 != 0 ? 0 : periods[rank] / 2);
        }
        EXPECT_EQ(live[30]->Y, -50);
        EXPECT_EQ(live[30]->RealArg[0], 7.5);
        EXPECT_EQ(live[29]->Y, -50);
        EXPECT_EQ(live[29]->RealArg[0], -7.5);
    }
}

// Frame 3000 spawns one enemy with 11000 hit points at (232,-30). RealArg[0] is the angle step of
// its ring: at Rank 0, count 4 gives 2π/4 ≈ 1.5708.
TEST_F(Stage2RoadATest, TheRingThrowerAtFrame3000ByRank) {
    const int intervals[4] = {11, 9, 7, 5};
    const int counts[4] = {4, 7, 11, 15};
    const double speeds[4] = {1.5, 2.0, 2.5, 2.8};
    for (int rank = 0; rank < 4; ++rank) {
        SetUp();
        Rank = rank;
        std::vector<Enemy*> live = CallAt(3000);
        ASSERT_EQ(live.size(), 1u);
        const Enemy& e = *live[0];
        EXPECT_EQ(e.Hp, 11000);
        EXPECT_EQ(e.Pattern, 50);
        EXPECT_EQ(e.X, 232);
        EXPECT_EQ(e.Y, -30);
        EXPECT_EQ(e.IntArg[0], intervals[rank]);
        EXPECT_EQ(e.IntArg[1], 255);
        EXPECT_EQ(e.IntArg[2], counts[rank]);
        EXPECT_DOUBLE_EQ(e.RealArg[0], 6.2831853071796 / counts[rank]);
        EXPECT_EQ(e.RealArg[1], speeds[rank]);
        EXPECT_EQ(e.RealArg[2], 0);
        EXPECT_EQ(e.RealArg[3], 0.1);
    }
}

// Frame 1 selects music 5. Frame 3800 erases bullets, including those with CancelProof set, then
// moves to StagePart 1 with BossPhase and StageFrame reset to 0 while the enemies stay.
TEST_F(Stage2RoadATest, MusicFirstAndTheEndAtFrame3800WithItsErase) {
    CallAt(1);
    EXPECT_EQ(CurrentBgm, 5);
    Bullets[7].State = 1;
    Bullets[7].CancelProof = 1;
    Enemy& left = Enemies[3];
    left.State = 1;
    CallAt(3800);
    EXPECT_NE(Bullets[7].State, 1) << "every bullet, cancel-proof ones too";
    EXPECT_EQ(StagePart, 1);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
    EXPECT_EQ(left.State, 1) << "enemies fly on into the mid-boss part";
}

}  // namespace
