// The Extra stage, road section A: the gate and its guardians, the key-stirred draws, the
// title card, the dropper pairs, the gunners, the arc groups, the turret, the crossing
// stream, the timetable's jumps and the hand-over to the mid-boss.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/random.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "presentation/stage_title.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

namespace {

// Each test starts from a reset world and the tagged random table, so the road script's draws can
// be traced by index, with Stage 6, part 0 and Rank 4 set.
class Stage6RoadATest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        behaviourtest::TagRandomTable();
        // The key-stirring test presses inputs through KeyBinding, so the default bindings are
        // copied in first.
        std::memcpy(KeyBinding, DefaultKeyBinding, sizeof KeyBinding);
        Stage = 6;
        StagePart = 0;
        Rank = 4;
    }
    void TearDown() override { ResetWorld(); }

    // Runs the road script once at frame t and returns the enemies that went live during that
    // call, in pool order, leaving out any that were already live; the script may rewrite
    // StageFrame, which the tests read afterwards to see its jumps.
    static std::vector<Enemy*> CallAt(int t) {
        bool wasLive[EnemyPoolSize];
        for (int i = 0; i < EnemyPoolSize; ++i) wasLive[i] = Enemies[i].State == 1;
        StageFrame = t;
        Stage6RoadA();
        std::vector<Enemy*> made;
        for (int i = 0; i < EnemyPoolSize; ++i)
            if (!wasLive[i] && Enemies[i].State == 1) made.push_back(&Enemies[i]);
        return made;
    }

    // Takes every enemy slot off screen so any spawn in the next call fails.
    static void FillEnemyPool() {
        for (int i = 0; i < EnemyPoolSize; ++i) behaviourtest::PlaceEnemy(i, 0, -500, -500);
    }
};

}  // namespace

// Frame 30 makes the three guardians, and each stores its slot index in PatternArgInt[2], [3] or
// [4] in spawn order; these are the slots the gate check later reads.
TEST_F(Stage6RoadATest, MusicOnTheFirstFrameThenTheThreeGuardians) {
    CallAt(1);
    EXPECT_EQ(CurrentBgm, 13);
    std::vector<Enemy*> made = CallAt(30);
    ASSERT_EQ(made.size(), 3u);
    const struct {
        int kind;
        double x, y, toX, toY;
    } expected[3] = {{4, 192, -20, 192, 100}, {3, 404, 60, 252, 140}, {3, -20, 60, 132, 140}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Enemy& e = *made[k];
        EXPECT_EQ(e.Kind, expected[k].kind);
        EXPECT_EQ(e.Hp, 8500);
        EXPECT_EQ(e.HpMax, 8500);
        EXPECT_EQ(e.Drops, 1);
        EXPECT_EQ(e.Pattern, 118);
        EXPECT_EQ(e.X, expected[k].x);
        EXPECT_EQ(e.Y, expected[k].y);
        EXPECT_EQ(e.Vx, expected[k].toX);
        EXPECT_EQ(e.Vy, expected[k].toY);
        EXPECT_EQ(PatternArgInt[2 + k], static_cast<int>(made[k] - Enemies));
    }
}

// While all three guardians are live the call leaves StageFrame alone; once any one is gone, the
// next call jumps to 2000 and sets the other two to State 0 and Hp 0, with one death effect each.
TEST_F(Stage6RoadATest, AGuardianGoneOpensTheGateAndTheOtherTwoDie) {
    std::vector<Enemy*> made = CallAt(30);
    ASSERT_EQ(made.size(), 3u);
    CallAt(500);
    EXPECT_EQ(StageFrame, 500) << "all three stand: the gate holds";
    made[1]->State = 0;  // shot down
    CallAt(501);
    EXPECT_EQ(StageFrame, 2000);
    EXPECT_EQ(made[0]->State, 0);
    EXPECT_EQ(made[2]->State, 0);
    EXPECT_EQ(made[0]->Hp, 0);
    int effects = 0;
    for (const Effect& fx : Effects) effects += fx.State != 0;
    EXPECT_EQ(effects, 2) << "a death effect for each of the two";
}

// With the pool full, the spawn at 30 fails and leaves the preset indices in place; the
// out-of-range third counts as a fallen guardian, so frame 31 already opens the gate and kills the
// enemies in slots 5 and 6.
TEST_F(Stage6RoadATest, AGuardianThatWasNeverMadeCountsAsGone) {
    FillEnemyPool();
    PatternArgInt[2] = 5;
    PatternArgInt[3] = 6;
    PatternArgInt[4] = EnemyPoolSize + 3;  // no enemy slot at all
    Enemies[5].Hp = 100;
    CallAt(30);
    EXPECT_EQ(PatternArgInt[4], EnemyPoolSize + 3) << "a failed spawn writes nothing";
    CallAt(31);
    EXPECT_EQ(StageFrame, 2000);
    EXPECT_EQ(Enemies[5].State, 0);
    EXPECT_EQ(Enemies[6].State, 0);
}

// Each case gives the inputs held and the draws taken at the gate frame 1000 and at frame 2301,
// written as one base draw at the gate plus a share per held key: Left and Slow make 1 + 1 + 5 = 7
// at the gate and 3 at 2301.
TEST_F(Stage6RoadATest, TheGateStirsTheRandomTableByTheHeldKeys) {
    struct Case {
        std::vector<int> held;
        int gate, pairs;
    } cases[] = {
        {{}, 1, 0},
        {{InputLeft, InputSlow}, 1 + 1 + 5, 2 + 1},
        {{InputRight}, 1 + 2, 5},
        {{InputUp, InputDown}, 1 + 3 + 4, 4 + 3},
    };
    for (const Case& c : cases) {
        SetUp();
        for (int input : c.held) PadFrames[KeyBinding[input]] = 3;
        CallAt(30);
        // Zeroing RandomIndex makes its value after the call equal to the number of draws that
        // call took.
        RandomIndex = 0;
        CallAt(1000);
        EXPECT_EQ(RandomIndex, c.gate);
        RandomIndex = 0;
        CallAt(2301);  // a pair-less frame of the second stretch
        EXPECT_EQ(RandomIndex, c.pairs);
    }
}

// Frame 2070 shows the title card and sets the pair phase to HalfPi. Pairs fall on each multiple
// of 40 from 2320 to 2680, ten in all, with kind 3 at 272 and kind 4 at 112, each plus 80 *
// cos(phase), so the first pair stands at 272 and 112; each pair adds 0.98 to the phase.
TEST_F(Stage6RoadATest, TheTitleCardAndThePairsSwayingSideToSide) {
    CallAt(2070);
    EXPECT_EQ(StageTitleCard.Shown, 1);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], HalfPi);
    int pairs = 0;
    double phase = HalfPi;
    for (int t = 2300; t <= 2700; ++t) {
        int before = RandomIndex;
        std::vector<Enemy*> made = CallAt(t);
        if (made.empty()) continue;
        SCOPED_TRACE(t);
        ASSERT_EQ(made.size(), 2u);
        EXPECT_EQ(t % 40, 0);
        ++pairs;
        for (int k = 0; k < 2; ++k) {
            const Enemy& e = *made[k];
            EXPECT_EQ(e.Kind, k == 0 ? 3 : 4);
            EXPECT_EQ(e.Hp, 300);
            EXPECT_EQ(e.Drops, 2);
            EXPECT_EQ(e.Pattern, 119);
            EXPECT_DOUBLE_EQ(e.X, (k == 0 ? 272 : 112) + 80 * std::cos(phase));
            EXPECT_EQ(e.Y, -20);
            EXPECT_EQ(e.RealArg[0], 40);
            // Each enemy takes two draws in a row, one scaling RealArg[1] and one picking the sign
            // of RealArg[2], so the first enemy uses draws before + 1 and + 2 and the second uses
            // + 3 and + 4.
            int draw = before + 1 + 2 * k;
            EXPECT_DOUBLE_EQ(e.RealArg[1], 0.001 * behaviourtest::TaggedReal(draw, 6283));
            int sign = static_cast<int>((draw + 1) / 10000.0 * 2);
            EXPECT_EQ(e.RealArg[2], sign != 0 ? -0.4 : 0.4);
        }
        phase += 0.98;
    }
    EXPECT_EQ(pairs, 10);
    EXPECT_EQ(StageFrame, 3000) << "2700 jumps to 3000";
}

// One gunner per case: kind 0 enters at x 414 with pattern 120, and kind 1 at x -30 with pattern
// 121, which alone carries RealArg[4] and [5]. Afterwards the frames 4100 to 4400 yield five
// spawns, and the call at 4400 jumps to 4600.
TEST_F(Stage6RoadATest, TheGunnersWithTheirSpeedChange) {
    struct Case {
        int t, kind, hp, drops, pattern, interval;
        double x;
    } cases[] = {{3300, 0, 2400, 8, 120, 24, 414}, {3660, 1, 2400, 8, 121, 4, -30},
                 {4200, 0, 400, 4, 120, 90, 414},  {4140, 1, 400, 4, 121, 10, -30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        SetUp();
        std::vector<Enemy*> made = CallAt(c.t);
        ASSERT_EQ(made.size(), 1u);
        const Enemy& e = *made[0];
        EXPECT_EQ(e.Kind, c.kind);
        EXPECT_EQ(e.Hp, c.hp);
        EXPECT_EQ(e.Drops, c.drops);
        EXPECT_EQ(e.Pattern, c.pattern);
        EXPECT_EQ(e.X, c.x);
        EXPECT_EQ(e.Y, 10);
        EXPECT_EQ(e.RealArg[0], 1.9);
        EXPECT_EQ(e.RealArg[1], -2.2);
        EXPECT_EQ(e.RealArg[2], -0.07);
        EXPECT_EQ(e.IntArg[0], c.interval);
        if (c.pattern == 121) {
            EXPECT_EQ(e.RealArg[4], 0.05);
            EXPECT_EQ(e.RealArg[5], 4.084070449666741);
        }
        EXPECT_EQ(PatternArgReal[0], 3.0);
        EXPECT_EQ(PatternArgReal[1], 0.92);
    }
    SetUp();
    int count = 0;
    for (int t = 4100; t <= 4400; ++t) count += static_cast<int>(CallAt(t).size());
    EXPECT_EQ(count, 5);
    EXPECT_EQ(StageFrame, 4600) << "4400 jumps to 4600";
}

// Spawns on multiples of 50 are outer, kind 0, and the frames between are inner, kind 2; each
// stands at the centre plus radius times (cos, sin) of the starting angle, so group 5000's outer
// enemies start at x 192 - 290 = -98. The group's call at first + 200 jumps to first + 300.
TEST_F(Stage6RoadATest, FourArcGroupsSweepInFromEachSide) {
    const struct {
        int first;
        double a0, cx, cy, outer, inner;
    } groups[] = {{5000, Pi, 192, -30, 290, 250},
                  {5500, 4.7123889803847, 414, 224, 260, 220},
                  {6000, 0, 192, 478, 290, 250},
                  {6500, HalfPi, -30, 224, 260, 220}};
    for (const auto& g : groups) {
        SCOPED_TRACE(g.first);
        SetUp();
        int outer = 0, inner = 0;
        for (int t = g.first; t <= g.first + 200; ++t) {
            std::vector<Enemy*> made = CallAt(t);
            for (Enemy* e : made) {
                // Sorting by t % 50 works because each group's first frame is a multiple of 50.
                bool isOuter = t % 50 == 0;
                double r = isOuter ? g.outer : g.inner;
                EXPECT_EQ(e->Kind, isOuter ? 0 : 2);
                EXPECT_EQ(e->Hp, 150);
                EXPECT_EQ(e->Drops, 2);
                EXPECT_EQ(e->Pattern, 122);
                EXPECT_DOUBLE_EQ(e->X, g.cx + r * std::cos(g.a0));
                EXPECT_DOUBLE_EQ(e->Y, g.cy + r * std::sin(g.a0));
                EXPECT_EQ(e->RealArg[0], g.a0);
                EXPECT_EQ(e->RealArg[1], -0.015);
                EXPECT_EQ(e->RealArg[2], r);
                EXPECT_EQ(e->RealArg[3], g.cx);
                EXPECT_EQ(e->RealArg[4], g.cy);
                EXPECT_EQ(e->IntArg[0], 209);
                (isOuter ? outer : inner) += 1;
            }
        }
        EXPECT_EQ(outer, 5);
        EXPECT_EQ(inner, 4);
        EXPECT_EQ(StageFrame, g.first + 300);
    }
}

// The turret comes at 7050; from 7200 to 7800, kind 0 enemies enter from the right moving left and
// the others from the left moving right, 16 and 15 of them. The erase at 8000 moves a live bullet
// to State 3, and 8100 hands over to part 1 with BossPhase and StageFrame at 0.
TEST_F(Stage6RoadATest, TheTurretTheCrossingStreamTheEraseAndTheEnd) {
    std::vector<Enemy*> turret = CallAt(7050);
    ASSERT_EQ(turret.size(), 1u);
    EXPECT_EQ(turret[0]->Kind, 5);
    EXPECT_EQ(turret[0]->Hp, 5000);
    EXPECT_EQ(turret[0]->Pattern, 123);
    EXPECT_EQ(turret[0]->X, 224);
    EXPECT_EQ(turret[0]->Y, -40);
    int fromRight = 0, fromLeft = 0;
    for (int t = 7200; t <= 7800; ++t) {
        for (Enemy* e : CallAt(t)) {
            EXPECT_EQ(e->Pattern, 124);
            EXPECT_EQ(e->Hp, 100);
            EXPECT_EQ(e->Y, 0);
            if (e->Kind == 0) {
                ++fromRight;
                EXPECT_EQ(e->X, 404);
                EXPECT_EQ(e->RealArg[0], -1);
                EXPECT_EQ(e->RealArg[1], -0.06);
            } else {
                ++fromLeft;
                EXPECT_EQ(e->X, -20);
                EXPECT_EQ(e->RealArg[0], 1);
                EXPECT_EQ(e->RealArg[1], 0.06);
            }
        }
    }
    EXPECT_EQ(fromRight, 16);
    EXPECT_EQ(fromLeft, 15);
    behaviourtest::PlaceBullet(5, 0, 100, 100);
    CallAt(8000);
    EXPECT_EQ(Bullets[5].State, 3);
    CallAt(8100);
    EXPECT_EQ(StagePart, 1);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

// With the pool full, the pair at 2320 is not made and takes none of its four draws, yet the phase
// still steps by 0.98 from the HalfPi set at 2070.
TEST_F(Stage6RoadATest, AFullPoolSkipsTheEnemyAndItsDrawsButThePhaseGoesOn) {
    CallAt(2070);
    FillEnemyPool();
    RandomIndex = 0;
    CallAt(2320);
    EXPECT_EQ(RandomIndex, 0);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], HalfPi + 0.98);
}

// Every enemy of the road takes its hit points times HpMultiplier, but for the three
// guardians, whose 8500 stand as written: one row per spawn, at multiplier 3.
TEST_F(Stage6RoadATest, HitPointsAreMultipliedButTheGuardians) {
    struct Row {
        int t, count, hp;
        bool multiplied;
    } rows[] = {
        {30, 3, 8500, false},  // the guardians
        {2320, 2, 300, true},  // a dropper pair
        {3300, 1, 2400, true},  {3660, 1, 2400, true},  // the gunners
        {4140, 1, 400, true},   {4200, 1, 400, true},   // their smaller kin
        {5000, 1, 150, true},   {5525, 1, 150, true},   // the arc groups, outer and inner
        {6000, 1, 150, true},   {6525, 1, 150, true},
        {7050, 1, 5000, true},  // the turret
        {7200, 1, 100, true},   {7220, 1, 100, true},  // the crossing stream
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "frame " << r.t);
        SetUp();
        // Set after SetUp so the reset comes first: a dropper at 2320 then expects 300 * 3 = 900,
        // while a guardian stays at 8500.
        HpMultiplier = 3;
        std::vector<Enemy*> made = CallAt(r.t);
        ASSERT_EQ(made.size(), static_cast<size_t>(r.count));
        int hp = r.multiplied ? r.hp * 3 : r.hp;
        for (const Enemy* e : made) {
            EXPECT_EQ(e->Hp, hp);
            EXPECT_EQ(e->HpMax, hp);
        }
    }
}
