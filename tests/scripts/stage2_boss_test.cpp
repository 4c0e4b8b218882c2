// Stage 2's mid-boss and boss scripts: the entrances, the phase set-ups with their hit
// points and shared values by Rank, the lattice and the column cards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "frontend/conversation.h"
#include "platform/kit.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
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
    // The Rank's lattice card in a fresh world: the boss made (phase 0, frame 1) and the
    // card's colours set (frame 21).
    void StartLatticeCard(int rank) {
        SetUp();
        Rank = rank;
        CallBoss(0, 1);
        CallBoss(5, 21);
    }
    // The Rank's column card in a fresh world: the boss made, the columns' spacing set
    // (frame 90) and the card begun (frame 101).
    void StartColumnCard(int rank) {
        SetUp();
        Rank = rank;
        CallBoss(0, 1);
        CallBoss(7, 90);
        CallBoss(7, 101);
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
        StartLatticeCard(rank);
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
    StartColumnCard(0);  // the ring's one-time effect comes only after frame 200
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

// ---- the lattice card's motion and shape ----

// The lattice's figure by Rank: the offset between the two lattices, the rotation (set from
// its phase at Ranks 0 and 1, turned on by base + amplitude x sin at Ranks 2 and 3) and the
// radial breathing about its base plus the shrinking spread.
struct LatticeRank {
    double offset;
    bool rotationTurns;
    double rotationBase, rotationAmplitude, rotationStep;
    double breathAmplitude, breathBase, breathStep;
};
constexpr LatticeRank LatticeRanks[4] = {
    {200, false, 0, 0.13, 0.0088, 20, 55, 0.0007},
    {310, false, 0, 0.31, 0.0088, 25, 45, 0.011},
    {100, true, 0.007, 0.003, 0.0095, 20, 50, 0.013},
    {100, true, 0.015, 0.004, 0.0095, 25, 40, 0.013},
};

// The shared values the lattice card drives, from frame 60's start, stepped as one frame of
// the card steps them: each value from its phase before the phase's own step.
struct LatticeFigure {
    double v[21] = {};
    LatticeFigure() {
        v[0] = 1.5707963267949;
        v[14] = 300;
        v[20] = 1.5707963267949;
    }
    void Step(const LatticeRank& m) {
        v[0] += 0.01;
        v[2] = 200 * std::sin(v[6]);
        v[6] += 0.0069;
        v[3] = 80 * std::sin(v[7]);
        v[7] += 0.0028;
        v[14] *= 0.996;
        v[1] = m.offset * std::sin(v[5]);
        v[5] += 0.001;
        if (m.rotationTurns) {
            v[10] += m.rotationBase + m.rotationAmplitude * std::sin(v[11]);
        } else {
            v[10] = m.rotationAmplitude * std::sin(v[11]);
        }
        v[11] += m.rotationStep;
        v[12] = m.breathAmplitude * std::sin(v[13]) + m.breathBase + v[14];
        v[13] += m.breathStep;
    }
};

// Every frame from 61 the figure sways (200 sideways, 80 up and down), turns its offset,
// pulls the lattices apart by the Rank's amplitude, rotates and breathes; at Rank 3 the fan
// heading turns back 0.3 on every frame of a fan (90, 180 ...). Played to frame 1000, every
// frame's values as the rules give them.
TEST_F(Stage2BossTest, TheLatticeSwaysTurnsAndBreathesByRankEveryFrameFrom61) {
    const int driven[] = {0, 1, 2, 3, 5, 6, 7, 10, 11, 12, 13, 14, 20};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(testing::Message() << "Rank " << rank);
        StartLatticeCard(rank);
        LatticeFigure figure;
        for (int t = 60; t <= 1000; ++t) {
            CallBoss(5, t);
            if (t >= 61) figure.Step(LatticeRanks[rank]);
            if (rank == 3 && t % 90 == 0) figure.v[20] -= 0.3;
            for (int k : driven) {
                EXPECT_EQ(PatternArgReal[k], figure.v[k]) << "PatternArgReal[" << k << "] at frame " << t;
            }
            if (HasFailure()) return;
        }
        // Anchors: at frame 1000 the phases have taken 940 steps.
        EXPECT_NEAR(PatternArgReal[5], 0.94, 1e-9);
        EXPECT_NEAR(PatternArgReal[6], 940 * 0.0069, 1e-9);
        EXPECT_NEAR(PatternArgReal[1], LatticeRanks[rank].offset * std::sin(0.939), 1e-6);
    }
}

// Frame 61 lays the whole figure: for i = 0..4, j = 0..6, k = 0..5 a hexagon corner of the
// grid (240 (3 - j) + 120 cos(-k pi/6), 50 i + 150 sin(-k pi/6)), measured from the centre
// offset by the lattices' spacing, and two bullets for it, the second turned half round, each
// placed by the figure's values after that frame's step.
TEST_F(Stage2BossTest, TheLatticeLaysEveryPairOfItsTwoMirroredGridsOnFrame61) {
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(testing::Message() << "Rank " << rank);
        StartLatticeCard(rank);
        CallBoss(5, 60);
        CallBoss(5, 61);
        LatticeFigure figure;
        figure.Step(LatticeRanks[rank]);
        const double* v = figure.v;
        std::vector<int> slots;
        for (int s = 0; s < BulletPoolSize; ++s)
            if (Bullets[s].State != 0 && Bullets[s].Pattern == 48) slots.push_back(s);
        ASSERT_EQ(slots.size(), 420u);
        const int red = rank == 3 ? 220 : 20, green = rank == 3 ? 50 : 80, blue = rank == 3 ? 10 : 200;
        for (int n = 0; n < 210; ++n) {
            int i = n / 42, j = n / 6 % 7, k = n % 6;
            SCOPED_TRACE(testing::Message() << "i " << i << " j " << j << " k " << k);
            double gx = 240 * (3 - j) + 120 * std::cos(-k * 0.5235987755983);
            double gy = 50 * i + 150 * std::sin(-k * 0.5235987755983);
            double dx = gx - (192 + v[1] * std::cos(v[0]));
            double dy = gy - (224 + v[1] * std::sin(v[0]));
            double a = std::atan2(dy, dx);
            double r = std::sqrt(dx * dx + dy * dy);
            for (int side : {1, -1}) {
                const Bullet& b = Bullets[slots[2 * n + (side == 1 ? 0 : 1)]];
                double angle = side == 1 ? a : a + 3.1415926535898;
                EXPECT_EQ(b.IntArg[0], side);
                EXPECT_DOUBLE_EQ(b.RealArg[0], angle);
                EXPECT_DOUBLE_EQ(b.RealArg[1], r);
                EXPECT_DOUBLE_EQ(b.X, 192 + v[2] + side * v[1] * std::cos(v[0]) +
                                          (r + v[12]) * std::cos(angle + v[10]));
                EXPECT_DOUBLE_EQ(b.Y, 224 + v[3] + side * v[1] * std::sin(v[0]) +
                                          (r + v[12]) * std::sin(angle + v[10]));
                EXPECT_EQ(b.Kind, 18);
                EXPECT_EQ(b.State, 2) << "appearing";
                EXPECT_EQ(b.Red, red);
                EXPECT_EQ(b.Green, green);
                EXPECT_EQ(b.Blue, blue);
                EXPECT_EQ(b.BlendMode, 2);
                EXPECT_EQ(b.BlendParam, 255);
                EXPECT_EQ(b.CancelProof, 1);
            }
            if (HasFailure()) return;
        }
    }
}

// ---- the column card: columns, bobbers and rings ----

// Column spacing P and ring period T by Rank.
struct ColumnRank {
    double spacing;
    int period, ringCount;
    int effectFrame;        // the one-time effect: the first frame above T + 40 with t % T == 0
    int firstRing, secondRing;  // then the frames with t % T == 40
    double bobCentre, bobAmplitude;
};
constexpr ColumnRank ColumnRanks[4] = {
    {160, 160, 8, 320, 360, 520, 144, 80},
    {150, 100, 10, 200, 240, 340, 184, 90},
    {140, 80, 13, 160, 200, 280, 224, 100},
    {130, 65, 13, 130, 170, 235, 224, 100},
};

// Every fifth frame from 130: six white bullets from y -8 straight down at 5.5, in two
// columns three wide (30 apart) at P either side of the centre, in group 2, not appearing.
TEST_F(Stage2BossTest, TheColumnsFallStraightDownAtFiveAndAHalfThreeWideEitherSideOfTheCentre) {
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(testing::Message() << "Rank " << rank);
        StartColumnCard(rank);
        ASSERT_TRUE(behaviourtest::UsedBulletSlots().empty());
        CallBoss(7, 130);
        std::vector<int> slots = behaviourtest::UsedBulletSlots();
        ASSERT_EQ(slots.size(), 6u);
        const double p = ColumnRanks[rank].spacing;
        const double xs[6] = {192 - p - 30, 192 - p, 192 - p + 30, 192 + p - 30, 192 + p, 192 + p + 30};
        for (int i = 0; i < 6; ++i) {
            behaviourtest::ExpectFanAt(
                slots, i, {14, 2, 255, 255, 255, 0, 255, 1, 0, 5.5, 1.5707963267949, false, 0, xs[i], -8});
        }
        for (int t = 131; t <= 134; ++t) CallBoss(7, t);
        EXPECT_EQ(behaviourtest::UsedBulletSlots().size(), 6u) << "none between";
        CallBoss(7, 135);
        EXPECT_EQ(behaviourtest::UsedBulletSlots().size(), 12u);
    }
}

// Frame 200 lays the two orange bobbers on the columns: the left one on phases (-pi/2,
// 0.01) and (-pi/2, 0.022), the right one on (0, 0.0143) and (-pi/2, 0.019), both about the
// Rank's centre height with its amplitude, 260 above their path; the script's pull-back
// shrinks by 0.995 a frame, so played on with the bullets they settle onto the path.
TEST_F(Stage2BossTest, TheBobbersStartOnTheirPhasesAndSettleOntoTheirPath) {
    const struct {
        double side, phase, step, secondPhase, secondStep;
    } bobbers[2] = {{-1, -1.5707963267949, 0.01, -1.5707963267949, 0.022},
                    {1, 0, 0.0143, -1.5707963267949, 0.019}};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(testing::Message() << "Rank " << rank);
        StartColumnCard(rank);
        const ColumnRank& row = ColumnRanks[rank];
        for (int t = 130; t <= 200; ++t) CallBoss(7, t);
        std::vector<int> slots;
        for (int s = 0; s < BulletGroupSize; ++s)
            if (Bullets[s].State != 0 && Bullets[s].Pattern == 49) slots.push_back(s);
        ASSERT_EQ(slots.size(), 2u) << "both in group 1";
        double pull = -260 * 0.995;
        EXPECT_EQ(PatternArgReal[0], pull);
        double phase[2], second[2];
        for (int i = 0; i < 2; ++i) {
            const Bullet& b = Bullets[slots[i]];
            EXPECT_EQ(b.X, 192 + bobbers[i].side * row.spacing);
            EXPECT_EQ(b.RealArg[0], bobbers[i].phase);
            EXPECT_EQ(b.RealArg[1], bobbers[i].step);
            EXPECT_EQ(b.RealArg[2], bobbers[i].secondPhase);
            EXPECT_EQ(b.RealArg[3], bobbers[i].secondStep);
            EXPECT_EQ(b.RealArg[4], row.bobCentre);
            EXPECT_EQ(b.RealArg[5], row.bobAmplitude);
            EXPECT_DOUBLE_EQ(b.Y, std::sin(bobbers[i].phase) * row.bobAmplitude + row.bobCentre +
                                      std::sin(bobbers[i].secondPhase) * row.bobAmplitude - 260);
            EXPECT_EQ(b.Kind, 19);
            EXPECT_EQ(b.State, 1) << "not appearing";
            EXPECT_EQ(b.Red, 255);
            EXPECT_EQ(b.Green, 100);
            EXPECT_EQ(b.Blue, 0);
            EXPECT_EQ(b.BlendMode, 2);
            EXPECT_EQ(b.CancelProof, 1);
            phase[i] = bobbers[i].phase;
            second[i] = bobbers[i].secondPhase;
        }
        // Played on: the bullets after each script call.
        for (int t = 200; t <= 1000; ++t) {
            if (t > 200) {
                CallBoss(7, t);
                pull *= 0.995;
            }
            UpdateBullets();
            for (int i = 0; i < 2; ++i) {
                const Bullet& b = Bullets[slots[i]];
                EXPECT_DOUBLE_EQ(b.Y, row.bobCentre + row.bobAmplitude * std::sin(phase[i]) +
                                          row.bobAmplitude * std::sin(second[i]) + pull)
                    << "frame " << t;
                EXPECT_EQ(b.X, 192 + bobbers[i].side * row.spacing);
                phase[i] += bobbers[i].step;
                second[i] += bobbers[i].secondStep;
            }
            if (HasFailure()) return;
        }
        EXPECT_GT(pull, -5) << "settled to within a few pixels";
    }
}

// Above T + 40 the card first shows its white charge at the boss once (on a multiple of T),
// then on every frame with t % T == 40 a black ring of the Rank's count, aimed at the player
// from the boss at 1.5, appearing, in group 3, each bullet drawing for motion 50. The only
// other draw is the one every 20 frames.
TEST_F(Stage2BossTest, TheColumnCardsRingsComeAfterItsOneTimeChargeByRank) {
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(testing::Message() << "Rank " << rank);
        StartColumnCard(rank);
        const ColumnRank& row = ColumnRanks[rank];
        Player.X = 100;
        Player.Y = 400;
        const Enemy* boss = BossEnemy();
        ASSERT_NE(boss, nullptr);
        ASSERT_EQ(boss->X, 192);
        ASSERT_EQ(boss->Y, 140);
        int charges = 0;
        for (int t = 130; t <= row.secondRing; ++t) {
            std::vector<int> before = behaviourtest::UsedBulletSlots();
            int draws = RandomIndex;
            CallBoss(7, t);
            std::vector<int> rings;
            for (int s : behaviourtest::UsedBulletSlots())
                if (s >= 2 * BulletGroupSize && Bullets[s].Kind == 12) rings.push_back(s);
            for (int s : before) std::erase(rings, s);
            int charged = 0;
            for (const Effect& e : Effects) charged += e.State != 0 && e.Type == 12;
            charged -= charges;
            charges += charged;
            bool ring = t == row.firstRing || t == row.secondRing;
            EXPECT_EQ(charged, t == row.effectFrame ? 1 : 0) << "frame " << t;
            EXPECT_EQ(rings.size(), ring ? static_cast<size_t>(row.ringCount) : 0u) << "frame " << t;
            EXPECT_EQ(RandomIndex - draws, (t % 20 == 0 ? 1 : 0) + (ring ? row.ringCount : 0)) << "frame " << t;
            if (ring) {
                double aim = std::atan2(400.0 - 140, 100.0 - 192);
                behaviourtest::ExpectFanAt(rings, 0, {12, 3, 0, 0, 0, 0, 255, row.ringCount,
                                                      6.2831853071796 / row.ringCount, 1.5, aim, true, 50, 192, 140});
            }
            if (HasFailure()) return;
        }
        for (const Effect& e : Effects) {
            if (e.State == 0 || e.Type != 12) continue;
            EXPECT_EQ(e.Value, static_cast<int>(ColorFromRgb(255, 255, 255)));
            EXPECT_EQ(e.X, 192);
            EXPECT_EQ(e.Y, 140);
        }
        EXPECT_EQ(PatternArgInt[3], 1);
    }
}

}  // namespace
