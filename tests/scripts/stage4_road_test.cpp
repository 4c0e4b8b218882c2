// Stage 4's road sections: the drift of the scene centre, the gate and its skip, the waves
// born on the centre, the stars' stagger, the large enemy's kill-skip and the hand-overs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "presentation/background.h"
#include "scripts/scripts.h"
#include "support/world.h"

namespace {

class Stage4RoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Stage = 4;
        SceneCentreX = 192;
        SceneCentreY = 224;
        Player.X = 192;
        Player.Y = 400;
    }
    void TearDown() override { ResetWorld(); }

    // The enemies one call made, in slot order.
    static std::vector<Enemy*> CallAt(void (*script)(), int t) {
        bool wasLive[EnemyPoolSize];
        for (int i = 0; i < EnemyPoolSize; ++i) wasLive[i] = Enemies[i].State == 1;
        StageFrame = t;
        script();
        std::vector<Enemy*> made;
        for (int i = 0; i < EnemyPoolSize; ++i)
            if (!wasLive[i] && Enemies[i].State == 1) made.push_back(&Enemies[i]);
        return made;
    }
    static void FillEnemyPool() {
        for (Enemy& e : Enemies) e.State = 1;
    }
};

// After n calls from the stage's start the angle is 0.004 n and the distance 60 sin(0.006 n).
TEST_F(Stage4RoadTest, TheSceneCentreCirclesTheFieldCentreAtASwingingDistance) {
    for (int n = 1; n <= 700; ++n) CallAt(Stage4RoadA, 0);
    double angle = BackgroundParams[0];
    double distance = 60 * std::sin(BackgroundParams[2]);
    EXPECT_NEAR(angle, 0.004 * 700, 1e-9);
    EXPECT_NEAR(BackgroundParams[2], 0.006 * 700, 1e-9);
    EXPECT_DOUBLE_EQ(BackgroundParams[4], distance);
    EXPECT_DOUBLE_EQ(SceneCentreX, std::cos(angle) * distance + 192);
    EXPECT_DOUBLE_EQ(SceneCentreY, std::sin(angle) * distance + 224);
    EXPECT_EQ(StageFrame, 0) << "frame 0 runs only the drift";
}

TEST_F(Stage4RoadTest, TheGateGuardiansTakeTheirPostsAndColoursOnTheCentre) {
    const int singles[4] = {90, 80, 70, 60};
    const int fans[4] = {180, 160, 140, 120};
    for (int rank = 0; rank < 4; ++rank) {
        SetUp();
        Rank = rank;
        std::vector<Enemy*> gate = CallAt(Stage4RoadA, 30);
        ASSERT_EQ(gate.size(), 3u);
        const double posts[3][2] = {{40, 150}, {344, 150}, {192, 70}};
        const int colours[3][3] = {{255, 0, 0}, {0, 0, 255}, {0, 255, 0}};
        for (int i = 0; i < 3; ++i) {
            const Enemy& e = *gate[i];
            EXPECT_EQ(e.Kind, 5);
            EXPECT_EQ(e.Hp, 5100);
            EXPECT_EQ(e.HpMax, 5100);
            EXPECT_EQ(e.Pattern, 79);
            EXPECT_DOUBLE_EQ(e.X, SceneCentreX);
            EXPECT_DOUBLE_EQ(e.Y, SceneCentreY);
            EXPECT_EQ(e.RealArg[0], posts[i][0]);
            EXPECT_EQ(e.RealArg[1], posts[i][1]);
            EXPECT_EQ(e.IntArg[0], colours[i][0]);
            EXPECT_EQ(e.IntArg[2], colours[i][2]);
            EXPECT_EQ(PatternArgInt[i], gate[i] - Enemies);
        }
        EXPECT_EQ(PatternArgInt[3], singles[rank]);
        EXPECT_EQ(PatternArgInt[4], fans[rank]);
        EXPECT_EQ(PatternArgReal[0], 2.0);
        EXPECT_EQ(PatternArgReal[1], 0.94);
    }
}

// With all three gone the next call sees 2001; with one left the clock runs on.
TEST_F(Stage4RoadTest, TheGateSkipsToFrame2000OnceAllThreeGuardiansAreGone) {
    std::vector<Enemy*> gate = CallAt(Stage4RoadA, 30);
    ASSERT_EQ(gate.size(), 3u);
    gate[0]->State = 0;
    gate[1]->State = 0;
    CallAt(Stage4RoadA, 1000);
    EXPECT_EQ(StageFrame, 1000);
    gate[2]->State = 0;
    CallAt(Stage4RoadA, 1000);
    EXPECT_EQ(StageFrame, 2000);
    CallAt(Stage4RoadA, 2000);
    EXPECT_EQ(StageFrame, 2000) << "no gate test from frame 2000 on";
}

TEST_F(Stage4RoadTest, AGateGuardianNeverMadeLeavesItsWordAndCountsAsGone) {
    FillEnemyPool();
    PatternArgInt[0] = 500;  // no enemy slot at all
    PatternArgInt[1] = -3;
    PatternArgInt[2] = 80;
    EXPECT_TRUE(CallAt(Stage4RoadA, 30).empty());
    EXPECT_EQ(PatternArgInt[0], 500);
    EXPECT_EQ(PatternArgInt[3], 90) << "the periods are written all the same";
    CallAt(Stage4RoadA, 31);
    EXPECT_EQ(StageFrame, 2000);
}

// Row 9: seven stars of five; the stagger counter runs 0, 11, 22 ... across the stars and
// each enemy fires at its count modulo the period.
TEST_F(Stage4RoadTest, StarsOfFiveAimedAtThePlayerFireStaggeredBy11Frames) {
    Rank = 0;
    std::vector<int> phases;
    for (int t = 4500; t <= 4800; t += 50) {
        std::vector<Enemy*> star = CallAt(Stage4RoadA, t);
        ASSERT_EQ(star.size(), 5u) << t;
        double a = std::atan2(Player.Y - SceneCentreY, Player.X - SceneCentreX);
        EXPECT_DOUBLE_EQ(star[0]->RealArg[0], 1.1 * std::cos(a));
        EXPECT_DOUBLE_EQ(star[2]->RealArg[1], 1.1 * std::sin(a + 2 * TwoPi / 5));
        for (Enemy* e : star) {
            EXPECT_EQ(e->IntArg[0], 66);
            EXPECT_EQ(e->Hp, 360);
            phases.push_back(e->IntArg[1]);
            e->State = 0;
        }
    }
    ASSERT_EQ(phases.size(), 35u);
    for (int k = 0; k < 35; ++k) EXPECT_EQ(phases[k], (11 * k) % 66) << k;
}

// The large enemy of frame 5000 faces away from the player; once it is gone (here at 5100)
// the next call sees 5101 + skip = 9001, and the section ends at 9500 after the erase at 9400.
TEST_F(Stage4RoadTest, TheLargeSpinnersKillSkipAndTheHandOverToTheMidBoss) {
    std::vector<Enemy*> large = CallAt(Stage4RoadA, 5000);
    ASSERT_EQ(large.size(), 1u);
    const Enemy& e = *large[0];
    EXPECT_EQ(e.Pattern, 84);
    EXPECT_EQ(e.Hp, 4000);
    EXPECT_DOUBLE_EQ(e.RealArg[0], std::atan2(Player.Y - e.Y, Player.X - e.X) + Pi);
    CallAt(Stage4RoadA, 5100);
    EXPECT_EQ(StageFrame, 5100);
    large[0]->State = 0;
    CallAt(Stage4RoadA, 5100);
    EXPECT_EQ(StageFrame, 9000);
    Bullets[5].State = 1;
    Bullets[5].CancelProof = 1;
    CallAt(Stage4RoadA, 9400);
    EXPECT_EQ(Bullets[5].State, 3);
    CallAt(Stage4RoadA, 9500);
    EXPECT_EQ(StagePart, 1);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(StageFrame, 0);
}

TEST_F(Stage4RoadTest, RoadAWavesOnTheirFrames) {
    Rank = 2;
    EXPECT_EQ(CallAt(Stage4RoadA, 2400).size(), 2u);
    int pairs = 0;
    for (int t = 2700; t <= 3100; ++t) pairs += static_cast<int>(CallAt(Stage4RoadA, t).size()) / 2;
    EXPECT_EQ(pairs, 10);
    std::vector<Enemy*> ring = CallAt(Stage4RoadA, 3500);
    ASSERT_EQ(ring.size(), 10u);
    EXPECT_EQ(ring[0]->Hp, 460);
    EXPECT_DOUBLE_EQ(ring[0]->RealArg[1], 0.4 * std::sin(-HalfPi));
    EXPECT_EQ(ring[0]->IntArg[0], 31);
    pairs = 0;
    for (int t = 3800; t <= 4100; ++t) pairs += static_cast<int>(CallAt(Stage4RoadA, t).size()) / 2;
    EXPECT_EQ(pairs, 8);
}

// Road B: trefoils at a turning angle (on by 0.5 even when the pool is full), then closers
// from the circle of 420 at -0.3, -0.8, ... with their Age the stage frame.
TEST_F(Stage4RoadTest, RoadBTrefoilsAndClosersAroundTheMovingCentre) {
    Rank = 1;
    CallAt(Stage4RoadB, 1);
    EXPECT_EQ(PatternArgInt[2], 45);
    EXPECT_DOUBLE_EQ(PatternArgReal[1], 2.3);
    std::vector<Enemy*> trefoil = CallAt(Stage4RoadB, 110);
    ASSERT_EQ(trefoil.size(), 3u);
    double a = -HalfPi + 2 * TwoPi / 3;
    EXPECT_DOUBLE_EQ(trefoil[2]->X, SceneCentreX + 32 * std::cos(a));
    EXPECT_DOUBLE_EQ(trefoil[2]->RealArg[1], 1.9 * std::sin(a));
    EXPECT_EQ(trefoil[2]->Hp, 120);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], -HalfPi + 0.5);
    FillEnemyPool();
    CallAt(Stage4RoadB, 132);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], -HalfPi + 1.0);
    for (Enemy& e : Enemies) e.State = 0;
    std::vector<Enemy*> closer = CallAt(Stage4RoadB, 2300);
    ASSERT_EQ(closer.size(), 1u);
    EXPECT_EQ(closer[0]->Age, 2300);
    EXPECT_EQ(closer[0]->Drops, 2);
    EXPECT_DOUBLE_EQ(closer[0]->RealArg[0], -0.3);
    EXPECT_DOUBLE_EQ(closer[0]->RealArg[1], 420);
    EXPECT_DOUBLE_EQ(closer[0]->X, SceneCentreX + 420 * std::cos(-0.3));
    CallAt(Stage4RoadB, 2320);
    EXPECT_DOUBLE_EQ(PatternArgReal[2], -1.3);
    CallAt(Stage4RoadB, 3750);
    EXPECT_EQ(StagePart, 1) << "StagePart + 1 from where the test left it";
    EXPECT_EQ(StageFrame, 0);
}

}  // namespace

namespace {

// Ranks 4 and 5 never play Stage 4; there the stars' period is 0: they take no firing phase
// from it (nothing divides by zero) and the stagger counter still runs on.
TEST_F(Stage4RoadTest, StarsAtAnUnplayedRankTakeNoPhaseFromAPeriodOfZero) {
    Rank = 4;
    std::vector<Enemy*> star = CallAt(Stage4RoadA, 4500);
    ASSERT_EQ(star.size(), 5u);
    for (Enemy* e : star) EXPECT_EQ(e->IntArg[1], 0);
    EXPECT_EQ(PatternArgInt[0], 55);
}

}  // namespace
