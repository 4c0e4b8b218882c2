// The Extra boss's familiar that clings to zone 0, and the rings of the three figures of its
// last card.
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/sound.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

class ExtraBossFigures : public ::testing::Test {
protected:
    void SetUp() override {
        // Puts the world at the Extra boss's last card (stage 6, part 3, boss phase 22) at rank 4,
        // with the player at (192, 400), before each test.
        StartAtRank(4, 192, 400);
        Stage = 6;
        StagePart = 3;
        BossPhase = 22;
    }
    // Resets the shared world so that bullets, zones and pattern arguments left by one test do not
    // leak into the next.
    void TearDown() override { ResetWorld(); }

    // Counts the live bullets in the half-open slot range [from, to).
    static int LiveIn(int from, int to) {
        int n = 0;
        for (int i = from; i < to; ++i) n += Bullets[i].State != 0;
        return n;
    }
};

}  // namespace

TEST_F(ExtraBossFigures, FigureRingsEvery120FramesInItsColourTurningEachWayInTurn) {
    BossState.PhaseSecondsLeft = 30;
    Enemy& e = PlaceEnemy(5, 137, 192, 70);
    e.IntArg[0] = 1;
    e.IntArg[1] = 0;
    e.IntArg[2] = 1;
    RunEnemyFrames();
    // The first ring's start angle is expected to come from TaggedReal(1, 6283) scaled by 0.001.
    // Live slots are walked in order, so each bullet's angle is the previous one plus a fixed
    // step.
    double a = TaggedReal(1, 6283) * 0.001;
    int k = 0;
    for (int slot = 1000; slot < 2000; ++slot) {
        const Bullet& b = Bullets[slot];
        if (b.State == 0) continue;
        EXPECT_EQ(b.Kind, 1);
        EXPECT_EQ(b.BlendMode, 2);
        EXPECT_EQ(b.Blue, 255);
        EXPECT_EQ(b.Red, 0);
        EXPECT_EQ(b.Pattern, 190);
        EXPECT_DOUBLE_EQ(b.X, 192);
        EXPECT_DOUBLE_EQ(b.RealArg[0], a);
        EXPECT_DOUBLE_EQ(b.RealArg[1], 2.1);
        EXPECT_DOUBLE_EQ(b.RealArg[2], 0.024);
        a += 0.14959965017094287;
        ++k;
    }
    EXPECT_EQ(k, 42);
    // Firing flips the turn direction in IntArg[2] from 1 to -1.
    EXPECT_EQ(e.IntArg[2], -1);
    // No ring fires in the 119 frames between the two, so the count stays at 42 until the frame
    // that reaches age 120 adds a second ring.
    RunEnemyFrames(119);
    EXPECT_EQ(LiveIn(1000, 2000), 42);
    RunEnemyFrames();  // Age 120
    EXPECT_EQ(LiveIn(1000, 2000), 84);
    EXPECT_EQ(e.IntArg[2], 1);
}

TEST_F(ExtraBossFigures, FigureRingsTurnBlackAndDenseBelow30SecondsAndStopWhenSilenced) {
    BossState.PhaseSecondsLeft = 29;
    Enemy& e = PlaceEnemy(5, 137, 100, 70);
    e.IntArg[0] = 2;
    e.IntArg[2] = -1;
    RunEnemyFrames();
    // With 29 seconds left, one frame lays a denser ring of 72 bullets. The ring turns at -0.024
    // because IntArg[2] starts at -1.
    EXPECT_EQ(LiveIn(1000, 2000), 72);
    const Bullet& first = Bullets[1000];
    EXPECT_EQ(first.Kind, 33);
    EXPECT_EQ(first.Green, 0);
    EXPECT_DOUBLE_EQ(first.RealArg[1], 3.5);
    EXPECT_DOUBLE_EQ(first.RealArg[2], -0.024);
    EXPECT_DOUBLE_EQ(Bullets[1001].RealArg[0] - first.RealArg[0], 0.08726646259971667);
    // With IntArg[1] set, even age 120 adds no ring, so the count stays at 72.
    e.IntArg[1] = 1;
    e.Age = 120;
    RunEnemyFrames();
    EXPECT_EQ(LiveIn(1000, 2000), 72);
}

TEST_F(ExtraBossFigures, FamiliarFiresItsFirstDoubleFanAtAge89) {
    Zones[0].State = 1;
    Zones[0].X = 192;
    Zones[0].Y = 200;
    Zones[0].Radius = 100;
    PatternArgReal[0] = 0.00001;
    Enemy& e = PlaceEnemy(6, 136, 192, 200);
    e.Kind = 105;
    e.Hp = e.HpMax = 99999999;
    e.IntArg[0] = e.IntArg[1] = 60;
    e.RealArg[0] = 0.2855993321445273;
    e.RealArg[1] = 0.392699081698725;
    // After 89 frames nothing has fired; the next frame fires 19 bullets, drops IntArg[1] from 60
    // to 56 and doubles RealArg[0].
    RunEnemyFrames(89);
    EXPECT_EQ(LiveIn(0, BulletPoolSize), 0);
    RunEnemyFrames();
    EXPECT_EQ(LiveIn(0, BulletPoolSize), 19);
    EXPECT_EQ(e.IntArg[0], 60);
    EXPECT_EQ(e.IntArg[1], 56);
    EXPECT_DOUBLE_EQ(e.RealArg[0], 2 * 0.2855993321445273);
}

TEST_F(ExtraBossFigures, FamiliarBurstsOnceMoreThan4PixelsOutsideTheZone) {
    Zones[0].State = 1;
    Zones[0].X = 100;
    Zones[0].Y = 100;
    Zones[0].Radius = 20;
    Zones[0].TargetRadius = 20;
    PatternArgReal[0] = 0;
    Enemy& e = PlaceEnemy(6, 136, 124, 100);  // exactly radius + 4 away
    e.Kind = 105;
    e.Hp = e.HpMax = 99999999;
    e.IntArg[0] = e.IntArg[1] = 60;
    // At exactly radius + 4 = 24 from the zone's centre the familiar survives; at 24.5 it bursts.
    // The burst adds 10 to the score, sets PatternArgInt[2] to 140, raises the shared pull from 0
    // to 0.005, and widens zone 0's target radius from 20 to 160.
    RunEnemyFrames();
    EXPECT_EQ(e.State, 1);
    e.X = 124.5;
    Player.Score = 0;
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
    EXPECT_EQ(Player.Score, 10);
    EXPECT_EQ(PatternArgInt[2], 140);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], 0.005);
    EXPECT_DOUBLE_EQ(Zones[0].TargetRadius, 160);
    EXPECT_EQ(SoundRequest[SoundBubble], 1);
}
