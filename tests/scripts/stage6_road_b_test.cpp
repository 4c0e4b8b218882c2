// The Extra stage, road section B: the star thrower, the low flyers and the lurking gunner,
// the edge runners, the streams of plain movers, the divers, the two gate enemies with their
// kill-skips and the hand-over to the boss.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using behaviourtest::TaggedReal;

namespace {

// Each test starts from a reset world and the tagged random table, with Stage 6, part 2 and Rank 4
// set for road B.
class Stage6RoadBTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        behaviourtest::TagRandomTable();
        Stage = 6;
        StagePart = 2;
        Rank = 4;
    }
    void TearDown() override { ResetWorld(); }

    // Returns the enemies that became live during one call at frame t, in pool order; the script
    // may rewrite StageFrame, which the tests read afterwards.
    static std::vector<Enemy*> CallAt(int t) {
        bool wasLive[EnemyPoolSize];
        for (int i = 0; i < EnemyPoolSize; ++i) wasLive[i] = Enemies[i].State == 1;
        StageFrame = t;
        Stage6RoadB();
        std::vector<Enemy*> made;
        for (int i = 0; i < EnemyPoolSize; ++i)
            if (!wasLive[i] && Enemies[i].State == 1) made.push_back(&Enemies[i]);
        return made;
    }

    // Gathers the spawns of every frame from first to last inclusive, frame by frame.
    static std::vector<Enemy*> CallOver(int first, int last) {
        std::vector<Enemy*> all;
        for (int t = first; t <= last; ++t) {
            std::vector<Enemy*> made = CallAt(t);
            all.insert(all.end(), made.begin(), made.end());
        }
        return all;
    }
};

}  // namespace

// The star thrower's spawn at 100 also zeroes PatternArgReal[0], the flyers' phase, so the preset
// 7 is gone. From 660 to 1200 the i-th of the 28 flyers stands at 434 + 30 * cos(0.5 * i), with
// IntArg[0] of 127 + 127 * sin(0.5 * i) truncated: the first at x 464 with 127. The one pattern
// 127 enemy, the gunner, comes only at 790.
TEST_F(Stage6RoadBTest, TheStarThrowerThenTheLowFlyersStepping) {
    PatternArgReal[0] = 7;
    std::vector<Enemy*> made = CallAt(100);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->Kind, 5);
    EXPECT_EQ(made[0]->Hp, 3000);
    EXPECT_EQ(made[0]->Drops, 8);
    EXPECT_EQ(made[0]->Pattern, 125);
    EXPECT_EQ(made[0]->X, -30);
    EXPECT_EQ(made[0]->Y, 100);
    EXPECT_EQ(made[0]->IntArg[0], 0);
    EXPECT_EQ(made[0]->RealArg[0], 1.0);
    EXPECT_EQ(PatternArgReal[0], 0);
    std::vector<Enemy*> flyers;
    Enemy* gunner = nullptr;
    for (int t = 660; t <= 1200; ++t) {
        for (Enemy* e : CallAt(t)) {
            if (e->Pattern == 127) {
                EXPECT_EQ(t, 790);
                gunner = e;
            } else {
                flyers.push_back(e);
            }
        }
    }
    ASSERT_EQ(flyers.size(), 28u);
    for (size_t i = 0; i < flyers.size(); ++i) {
        double w = 0.5 * static_cast<double>(i);
        EXPECT_EQ(flyers[i]->Pattern, 126);
        EXPECT_EQ(flyers[i]->Hp, 10);
        EXPECT_DOUBLE_EQ(flyers[i]->X, 434 + 30 * std::cos(w));
        EXPECT_EQ(flyers[i]->Y, 432);
        EXPECT_EQ(flyers[i]->IntArg[0], static_cast<int>(127 + 127 * std::sin(w)));
    }
    ASSERT_NE(gunner, nullptr);
    EXPECT_EQ(gunner->Kind, 4);
    EXPECT_EQ(gunner->Hp, 2300);
    EXPECT_EQ(gunner->Drops, 2);
    EXPECT_EQ(gunner->X, -30);
    EXPECT_EQ(gunner->Y, 20);
}

// Four runners come between 1300 and 1800, all at (414, 10); IntArg[0] to [2] hold each one's
// colour triple in spawn order, and IntArg[3] is zero.
TEST_F(Stage6RoadBTest, FourEdgeRunnersInTheirColours) {
    std::vector<Enemy*> made = CallOver(1300, 1800);
    ASSERT_EQ(made.size(), 4u);
    const int colours[4][3] = {{0, 0, 255}, {0, 255, 0}, {255, 255, 0}, {255, 0, 0}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(made[k]->Pattern, 128);
        EXPECT_EQ(made[k]->Hp, 4000);
        EXPECT_EQ(made[k]->X, 414);
        EXPECT_EQ(made[k]->Y, 10);
        EXPECT_EQ(made[k]->IntArg[3], 0);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(made[k]->IntArg[c], colours[k][c]);
    }
}

// Side movers take two draws each, for the x and y offsets, so after a reset the first uses draws
// 1 and 2. Centre fallers take three, for x, speed and the speed's sign, so 50 of them leave
// RandomIndex at 150; the first two come at 2904 and 2912, kind 1 then kind 0, since 2904 % 16 is
// 8 and 2912 % 16 is 0.
TEST_F(Stage6RoadBTest, StreamsOfPlainMoversAtDrawnPlaces) {
    std::vector<Enemy*> left = CallOver(1900, 2300);
    ASSERT_EQ(left.size(), 50u);
    EXPECT_EQ(left[0]->Pattern, 129);
    EXPECT_DOUBLE_EQ(left[0]->X, -30 + 0.1 * TaggedReal(1, 100));
    EXPECT_DOUBLE_EQ(left[0]->Y, -20 + 0.1 * TaggedReal(2, 300));
    EXPECT_EQ(left[0]->RealArg[0], 1.3);
    for (Enemy& e : Enemies) e.State = 0;  // the pool holds 80: make room
    // RandomIndex restarts at 0 so the right stream's first mover again uses draws 1 and 2.
    RandomIndex = 0;
    std::vector<Enemy*> right = CallOver(2400, 2800);
    ASSERT_EQ(right.size(), 51u);
    EXPECT_EQ(right[0]->Kind, 1);
    EXPECT_DOUBLE_EQ(right[0]->X, 414 - 0.1 * TaggedReal(1, 100));
    EXPECT_DOUBLE_EQ(right[0]->Y, 70 + 0.1 * TaggedReal(2, 300));
    EXPECT_EQ(right[0]->RealArg[0], -1.6);
    for (Enemy& e : Enemies) e.State = 0;
    RandomIndex = 0;
    std::vector<Enemy*> centre = CallOver(2900, 3300);
    ASSERT_EQ(centre.size(), 50u);
    for (int i = 0; i < 2; ++i) {
        const Enemy& e = *centre[i];
        int t = 2904 + 8 * i;
        EXPECT_EQ(e.Kind, t % 16 == 0 ? 0 : 1);
        EXPECT_EQ(e.Pattern, 131);
        EXPECT_EQ(e.Hp, 100);
        EXPECT_DOUBLE_EQ(e.X, 167 + 0.1 * TaggedReal(3 * i + 1, 500));
        EXPECT_EQ(e.Y, -20);
        double s = 0.3 + 0.01 * TaggedReal(3 * i + 2, 30);
        bool negated = static_cast<int>((3 * i + 3) / 10000.0 * 2) != 0;
        EXPECT_DOUBLE_EQ(e.RealArg[0], negated ? -s : s);
    }
    EXPECT_EQ(RandomIndex, 150);
}

// With the pool full, neither the mover at 1904 nor the faller at 2904 takes a draw, while the
// flyer frame 660 still steps the phase by 0.5.
TEST_F(Stage6RoadBTest, AFullPoolTakesNoDrawsForTheMoverItCouldNotMake) {
    for (int i = 0; i < EnemyPoolSize; ++i) behaviourtest::PlaceEnemy(i, 0, -500, -500);
    CallAt(1904);
    CallAt(2904);
    EXPECT_EQ(RandomIndex, 0);
    PatternArgReal[0] = 0;
    CallAt(660);
    EXPECT_EQ(PatternArgReal[0], 0.5) << "the flyers' phase steps all the same";
}

// There are 22 divers between 3500 and 3900, all from (192, -20) at speed 3.4 either way, with
// RealArg[1] at 0.03 against the speed's sign; the first, at 3510, goes negative.
TEST_F(Stage6RoadBTest, WeavingDiversFromBothSides) {
    std::vector<Enemy*> made = CallOver(3500, 3900);
    ASSERT_EQ(made.size(), 22u);
    for (Enemy* e : made) {
        EXPECT_EQ(e->Pattern, 132);
        EXPECT_EQ(e->Drops, 2);
        EXPECT_EQ(e->X, 192);
        EXPECT_EQ(e->Y, -20);
        EXPECT_EQ(std::fabs(e->RealArg[0]), 3.4);
        EXPECT_EQ(e->RealArg[1], e->RealArg[0] > 0 ? -0.03 : 0.03);
    }
    EXPECT_EQ(made[0]->RealArg[0], -3.4) << "3510 is the first, from the t % 36 == 18 row";
}

// Each gate enemy's slot goes in PatternArgInt[0]. While it lives, the frame is left alone; once
// it is gone, the first skip sets StageFrame to 4999 so the next call lands on the second spawn at
// 5000, and the second skip jumps to 7000. The erase at 7050 moves a live bullet to State 3, and
// 7300 hands over to part 3.
TEST_F(Stage6RoadBTest, TheGateEnemiesAndTheirKillSkips) {
    std::vector<Enemy*> first = CallAt(4000);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->Pattern, 133);
    EXPECT_EQ(first[0]->Hp, 5000);
    EXPECT_EQ(first[0]->RealArg[0], 5.0);
    EXPECT_EQ(PatternArgInt[0], static_cast<int>(first[0] - Enemies));
    CallAt(4500);
    EXPECT_EQ(StageFrame, 4500);
    first[0]->State = 0;
    CallAt(4001);
    EXPECT_EQ(StageFrame, 4999) << "the next call is 5000";
    std::vector<Enemy*> second = CallAt(5000);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]->Pattern, 134);
    EXPECT_EQ(second[0]->Hp, 10000);
    EXPECT_EQ(PatternArgInt[0], static_cast<int>(second[0] - Enemies));
    CallAt(6000);
    EXPECT_EQ(StageFrame, 6000);
    second[0]->State = 0;
    CallAt(6001);
    EXPECT_EQ(StageFrame, 7000);
    behaviourtest::PlaceBullet(9, 0, 100, 100);
    CallAt(7050);
    EXPECT_EQ(Bullets[9].State, 3);
    CallAt(7300);
    EXPECT_EQ(StagePart, 3);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

// With the pool full, the spawn fails and the negative slot index stays, and the next call treats
// it as a fallen gate enemy and skips to 4999.
TEST_F(Stage6RoadBTest, AGateEnemyThatWasNeverMadeSkipsAtOnce) {
    for (int i = 0; i < EnemyPoolSize; ++i) behaviourtest::PlaceEnemy(i, 0, -500, -500);
    PatternArgInt[0] = -7;
    CallAt(4000);
    EXPECT_EQ(PatternArgInt[0], -7) << "a failed spawn writes nothing";
    CallAt(4001);
    EXPECT_EQ(StageFrame, 4999);
}

// Every enemy of the road takes its hit points times HpMultiplier: one row per spawn, at
// multiplier 3.
TEST_F(Stage6RoadBTest, HitPointsAreMultiplied) {
    // Each row's frame makes exactly one enemy with that base hit points; a mover at 1904 then
    // expects 80 * 3 = 240.
    struct Row {
        int t, hp;
    } rows[] = {
        {100, 3000},                // the star thrower
        {660, 10},                  // a low flyer
        {790, 2300},                // the lurking gunner
        {1400, 4000}, {1760, 4000},  // edge runners
        {1904, 80},                 // a mover from the left
        {2400, 80},                 // one from the right
        {2904, 100}, {2912, 100},   // centre fallers, both kinds
        {3510, 100}, {3528, 100},   // divers from both sides
        {4000, 5000},               // the first gate enemy
        {5000, 10000},              // the second
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "frame " << r.t);
        SetUp();
        // Set after SetUp so the world reset comes before the multiplier.
        HpMultiplier = 3;
        std::vector<Enemy*> made = CallAt(r.t);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->Hp, r.hp * 3);
        EXPECT_EQ(made[0]->HpMax, r.hp * 3);
    }
}
