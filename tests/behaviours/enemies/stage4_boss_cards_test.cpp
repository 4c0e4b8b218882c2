/*
 * Checks the stage 4 boss patterns 93 to 97, with the player at (192, 400). PlaceBoss puts the
 * boss in enemy slot 2 as kind 15 and records that slot in BossState.BossSlot. Pattern 93 eases
 * between leg points and launches an emitter bullet as each leg ends. Patterns 94 to 96 move the
 * boss along sine and cosine paths while seeding bullets. Pattern 97 cycles through a rise, two
 * sweeps and a drop, with its stage held in IntArg[0]. Cases set Age, IntArg[0] and RealArg values
 * to reach a moment, run a frame and compare with the same formulas and TaggedReal draws.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

constexpr double PlayerX = 192;
constexpr double PlayerY = 400;

// Puts the boss in enemy slot 2 with kind 15 and records that same slot in BossState.BossSlot,
// keeping the two in step.
Enemy& PlaceBoss(int pattern, double x, double y, int age) {
    Enemy& e = PlaceEnemy(2, pattern, x, y, age);
    e.Kind = 15;
    BossState.BossSlot = 2;
    return e;
}

// Angle in radians from (x, y) toward the player at (192, 400).
double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

}  // namespace

// ---- 093 -------------------------------------------------------------------------------

// Each frame the boss eases to its leg's point by the divisors RealArg[2] and [3], which ease
// toward their own targets.
TEST(EnemyPattern093, EasesTowardItsLegsPointWithEasingDivisors) {
    StartAtRank(0, PlayerX, PlayerY);
    Enemy& e = PlaceBoss(93, 30, 30, 0);
    e.RealArg[2] = e.RealArg[3] = 40;
    RunEnemyFrames();
    // From (30, 30) the first leg's point is level in X and 110 lower: Y moves 110 / 40 = 2.75 and
    // X not at all.
    EXPECT_DOUBLE_EQ(e.X, 30);
    EXPECT_DOUBLE_EQ(e.Y, 30 + 110 / 40.0);
    // Each divisor moves toward 20, by 1/30 of the gap for X and 1/20 for Y: 40 - 20 / 30 and 40 -
    // 1 = 39.
    EXPECT_DOUBLE_EQ(e.RealArg[2], 40 + (20 - 40) / 30.0);
    EXPECT_DOUBLE_EQ(e.RealArg[3], 40 + (20 - 40) / 20.0);
    EXPECT_TRUE(UsedBulletSlots().empty());
}

// The first emitter leaves as sub-state 0 ends (Age 60, at Rank 3 Age 30), black and
// cancel-proof just outside the field, its position drawn after it was made.
TEST(EnemyPattern093, LaunchesItsEmitterAsALegEnds) {
    struct Case {
        int rank, endAge, pattern;
        double x, y;       // before the drawn push
        double sign;
        int axis;          // 0 x, 1 y
        double range, speed;
        int interval, orange, edge;
        bool drawsSide;
        double nextX, nextY;
    } cases[] = {
        {0, 60, 76, -8, -30, -1, 0, 320, 1.9, 0, 0, 0, false, 120, 40},
        {1, 60, 76, -8, -30, -1, 0, 320, 1.9, 0, 0, 0, false, 120, 40},
        {2, 60, 77, -8, -30, -1, 0, 80, 8.4, 3, 3, 0, true, 20, 40},
        {3, 30, 78, -8, -20, -1, 0, 320, 0, 0, 0, 0, true, 120, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        StartAtRank(c.rank, PlayerX, PlayerY);
        // Starting RandomIndex at 7 makes the push come from draw 8 and, where a rank draws a
        // side, the side from draw 9.
        RandomIndex = 7;
        // The boss sits on the first leg's point (30, 140) with Age at the leg's end.
        Enemy& e = PlaceBoss(93, 30, 140, c.endAge);
        e.RealArg[2] = e.RealArg[3] = 40;
        RunEnemyFrames();
        // The leg ends: sub-state 1 begins and Age restarts, reading 1 after the frame.
        EXPECT_EQ(e.IntArg[0], 1);
        EXPECT_EQ(e.Age, 1);
        EXPECT_DOUBLE_EQ(e.RealArg[2], c.nextX);
        EXPECT_DOUBLE_EQ(e.RealArg[3], c.nextY);
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), 1u);
        const Bullet& b = Bullets[slots[0]];
        EXPECT_EQ(b.State, 1);
        EXPECT_EQ(b.Kind, 0);
        EXPECT_EQ(b.Red + b.Green + b.Blue, 0);
        EXPECT_EQ(b.CancelProof, 1);
        EXPECT_EQ(b.Pattern, c.pattern);
        // The push is the sign times TaggedReal(8, range) times 0.05, along the case's axis.
        double push = c.sign * TaggedReal(8, c.range) * 0.05;
        EXPECT_DOUBLE_EQ(b.X, c.x + (c.axis == 0 ? push : 0));
        EXPECT_DOUBLE_EQ(b.Y, c.y + (c.axis == 1 ? push : 0));
        EXPECT_DOUBLE_EQ(b.RealArg[0], c.speed);
        EXPECT_DOUBLE_EQ(b.RealArg[1], 0.2);
        EXPECT_EQ(b.IntArg[0], c.interval);
        EXPECT_EQ(b.IntArg[2], c.orange);
        EXPECT_EQ(b.IntArg[3], c.edge);
        EXPECT_EQ(RandomIndex, c.drawsSide ? 9 : 8);
    }
}

// Rank 3's third leg sends its runner down the right edge from above the field; the legs
// run round and after the last comes the first again.
TEST(EnemyPattern093, Rank3RunsItsRunnersRoundTheFourEdgesAndWrapsItsLegs) {
    StartAtRank(3, PlayerX, PlayerY);
    // The boss is on the third leg, sub-state 2, with Age at rank 3's leg end of 30.
    Enemy& e = PlaceBoss(93, 244, 30, 30);
    e.IntArg[0] = 2;
    e.RealArg[2] = e.RealArg[3] = 40;
    RunEnemyFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 1u);
    // The runner starts at x 404, above the field by a push from draw 1, and IntArg[3] = 1 marks
    // the right edge.
    EXPECT_DOUBLE_EQ(Bullets[slots[0]].X, 404);
    EXPECT_DOUBLE_EQ(Bullets[slots[0]].Y, -8 - TaggedReal(1, 320) * 0.05);
    EXPECT_EQ(Bullets[slots[0]].IntArg[3], 1);
    EXPECT_DOUBLE_EQ(e.RealArg[2], 40);
    EXPECT_DOUBLE_EQ(e.RealArg[3], 120);
    // Ending the last leg, sub-state 7, wraps back to 0.
    e.IntArg[0] = 7;
    e.Age = 140;
    RunEnemyFrames();
    EXPECT_EQ(e.IntArg[0], 0);
}

TEST(EnemyPattern093, ASubStateOutsideItsVariantDoesNothing) {
    for (int rank : {0, 2}) {
        StartAtRank(rank, PlayerX, PlayerY);
        Enemy& e = PlaceBoss(93, 100, 100, 60);
        // Rank 0 has no sub-state 4 and rank 2 none of 8; in them the boss neither moves, eases,
        // advances nor fires.
        e.IntArg[0] = rank == 0 ? 4 : 8;
        e.RealArg[2] = e.RealArg[3] = 40;
        RunEnemyFrames();
        EXPECT_DOUBLE_EQ(e.X, 100);
        EXPECT_DOUBLE_EQ(e.RealArg[2], 40);
        EXPECT_EQ(e.IntArg[0], rank == 0 ? 4 : 8);
        EXPECT_TRUE(UsedBulletSlots().empty());
    }
}

// ---- 094 to 097 -------------------------------------------------------------------------

TEST(EnemyPattern094, SwaysAndEvery24FramesStartsTwoFallingStreamsHalfATurnApart) {
    StartAtRank(0, PlayerX, PlayerY);
    // Age 24 is a multiple of 24, so this frame starts the streams.
    Enemy& e = PlaceBoss(94, 0, 0, 24);
    e.RealArg[1] = 0.3;
    e.RealArg[2] = 0.2;
    RunEnemyFrames();
    // The position uses the phases before they step: X from RealArg[2] = 0.2 with amplitude 170
    // about 192, Y from RealArg[1] = 0.3 with 80 about 100.
    EXPECT_DOUBLE_EQ(e.X, 192 + std::sin(0.2) * 170);
    EXPECT_DOUBLE_EQ(e.Y, 100 + std::sin(0.3) * 80);
    // RealArg[0] steps 0.002; RealArg[2] steps 0.007 plus 0.0045 times the sine of the new
    // RealArg[0]; RealArg[1] steps 0.008.
    EXPECT_DOUBLE_EQ(e.RealArg[0], 0.002);
    EXPECT_DOUBLE_EQ(e.RealArg[2], 0.2 + 0.007 + std::sin(0.002) * 0.0045);
    EXPECT_DOUBLE_EQ(e.RealArg[1], 0.308);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 2u);
    // One drawn angle d feeds both streams, the second at d + Pi. Each stream then takes its own
    // draw, 2 or 3, for RealArg[1].
    double d = TaggedReal(1, 6283) * 0.001;
    for (int k = 0; k < 2; ++k) {
        const Bullet& b = Bullets[slots[k]];
        EXPECT_EQ(b.State, 1);
        EXPECT_EQ(b.Pattern, 79);
        EXPECT_EQ(b.Green, 255);
        EXPECT_DOUBLE_EQ(b.RealArg[0], k == 0 ? d : d + Pi);
        EXPECT_DOUBLE_EQ(b.RealArg[1], TaggedReal(1 + k + 1, 512) - 64);
        // Each stream starts at y -8, its X the sine of its angle times 64.
        EXPECT_DOUBLE_EQ(b.X, std::sin(b.RealArg[0]) * 64);
        EXPECT_DOUBLE_EQ(b.Y, -8);
    }
    // Age 25 is not a multiple of 24, so no new streams.
    RunEnemyFrames();
    EXPECT_EQ(UsedBulletSlots().size(), 2u);
}

TEST(EnemyPattern095, SwingsOnItsCircleAndSendsYellowBulletsTowardTheCentre) {
    StartAtRank(1, PlayerX, PlayerY);
    Enemy& e = PlaceBoss(95, 0, 0, 3);
    e.RealArg[0] = 0.1;
    RunEnemyFrames();
    // The swing angle is TwoPi times the sine of phase 0.1. The boss sits on a radius-180 circle
    // about (192, 224), with angle 0 at the top.
    double phi = TwoPi * std::sin(0.1);
    double x = 192 + std::sin(phi) * 180, y = 224 - std::cos(phi) * 180;
    EXPECT_DOUBLE_EQ(e.X, x);
    EXPECT_DOUBLE_EQ(e.Y, y);
    // The phase steps by 0.01512.
    EXPECT_DOUBLE_EQ(e.RealArg[0], 0.1 + 0.01512);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 1u);
    const Bullet& b = Bullets[slots[0]];
    EXPECT_GE(slots[0], 1000);
    EXPECT_LT(slots[0], 2000);
    // The bullet heads for the circle's centre at speed 1.2.
    double psi = std::atan2(224 - y, 192 - x);
    EXPECT_EQ(b.Kind, 3);
    EXPECT_EQ(b.Pattern, 81);
    EXPECT_DOUBLE_EQ(b.Vx, std::cos(psi) * 1.2);
    EXPECT_DOUBLE_EQ(b.Vy, std::sin(psi) * 1.2);
    EXPECT_EQ(b.IntArg[0], 120);
    EXPECT_EQ(b.IntArg[1], 180);
    RunEnemyFrames(2);
    EXPECT_EQ(UsedBulletSlots().size(), 1u);
}

TEST(EnemyPattern096, TracesItsRollingFigureAndFromAge300AddsTheAimedFan) {
    StartAtRank(2, PlayerX, PlayerY);
    // PatternArgReal[0] and [1] appear in the figure as the radius 32 and the divisor in 56 / 24.
    // The bullet takes [3] as its angle, and [3] then turns by -0.06.
    PatternArgReal[0] = 32;
    PatternArgReal[1] = 24;
    PatternArgReal[2] = -32;
    PatternArgReal[3] = -HalfPi;
    Enemy& e = PlaceBoss(96, 0, 0, 0);
    e.RealArg[0] = e.RealArg[1] = -HalfPi;
    RunEnemyFrames();
    // The figure adds a radius-56 circle at angle RealArg[0] and a radius-32 circle at k times
    // that angle, around (192, 112).
    double k = 56.0 / 24;
    EXPECT_DOUBLE_EQ(e.X, 192 + std::cos(-HalfPi) * 56 + std::cos(k * -HalfPi) * 32);
    EXPECT_DOUBLE_EQ(e.Y, 112 + std::sin(-HalfPi) * 56 + std::sin(k * -HalfPi) * 32);
    // RealArg[2] steps by 0.0015.
    EXPECT_DOUBLE_EQ(e.RealArg[2], 0.0015);
    EXPECT_DOUBLE_EQ(e.RealArg[0], -HalfPi);
    EXPECT_DOUBLE_EQ(PatternArgReal[3], -HalfPi - 0.06);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 1u);
    const Bullet& b = Bullets[slots[0]];
    EXPECT_EQ(b.Kind, 12);
    EXPECT_EQ(b.Pattern, 81);
    EXPECT_DOUBLE_EQ(b.Angle, -HalfPi);
    // Speed 2.2 along -HalfPi, straight up.
    EXPECT_DOUBLE_EQ(b.Vy, -2.2);
    EXPECT_EQ(b.IntArg[0], 500);
    EXPECT_EQ(b.IntArg[1], 540);
    // Age 280 is a multiple of 40 but before 300 (and no third frame); 360 is both.
    for (int age : {280, 360}) {
        StartAtRank(2, PlayerX, PlayerY);
        PatternArgReal[1] = 24;
        PlaceBoss(96, 0, 0, age);
        RunEnemyFrames();
        slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), age == 360 ? 6u : 0u) << age;
        if (age == 360) {
            // Slot 0 holds the frame's single bullet; the five-bullet fan follows, aimed from
            // (192, 112).
            ExpectFanAt(slots, 1, {10, 0, 0, 200, 30, 0, 255, 5, 1.25663706143592, 2.0, AimFrom(192, 112), true, 0, 192, 112});
        }
    }
}

// The rise: two aimed blue streams a frame (angle drawn before speed), out of the top into
// the left sweep.
TEST(EnemyPattern097, RisesFiringTwoAimedStreamsThenSweepsLeft) {
    StartAtRank(3, PlayerX, PlayerY);
    Enemy& e = PlaceBoss(97, 192, 100, 5);
    e.RealArg[1] = 1;
    RunEnemyFrames();
    // The boss rises by RealArg[1], and that speed grows by 0.08.
    EXPECT_DOUBLE_EQ(e.Y, 99);
    EXPECT_DOUBLE_EQ(e.RealArg[1], 1.08);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 2u);
    // The first stream uses draws 1 and 2 and the second draws 3 and 4, both fired from the new
    // position (192, 99).
    ExpectFanAt(slots, 0, {4, 0, 0, 0, 255, 0, 255, 1, 0.2, 1 + TaggedReal(2, 200) * 0.001,
                           AimFrom(192, 99) - 1.0 + TaggedReal(1, 200) * 0.01, true, 0, 192, 99});
    ExpectFanAt(slots, 1, {4, 0, 0, 0, 255, 0, 255, 1, 0.2, 1 + TaggedReal(4, 200) * 0.001,
                           AimFrom(192, 99) - 0.8 + TaggedReal(3, 160) * 0.01, true, 0, 192, 99});
    // A rise of 1.5 from -149 reaches -150.5 and leaves the top, switching to the left sweep:
    // sub-state 1, Age restarted, at (534, 20), speed 2.5.
    e.Y = -149;
    e.RealArg[1] = 1.5;
    RunEnemyFrames();
    EXPECT_EQ(e.IntArg[0], 1);
    EXPECT_EQ(e.Age, 1);
    EXPECT_DOUBLE_EQ(e.X, 534);
    EXPECT_DOUBLE_EQ(e.Y, 20);
    EXPECT_DOUBLE_EQ(e.RealArg[0], 2.5);
    EXPECT_DOUBLE_EQ(e.RealArg[1], 0);
}

// The sweeps fire one stream, plus a second on stage frames 0 and 2 of every four.
TEST(EnemyPattern097, SweepsFireTheirStreamsOnTheStageClock) {
    struct Case {
        int state, frame;
        size_t shots;
        int red, green;
        double base2;
    } cases[] = {{1, 8, 2, 0, 255, -1.1}, {1, 10, 2, 0, 255, -0.7}, {1, 9, 1, 0, 255, 0},
                 {2, 12, 2, 255, 0, Pi - 1.1}, {2, 3, 1, 255, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.frame);
        StartAtRank(3, PlayerX, PlayerY);
        StageFrame = c.frame;
        Enemy& e = PlaceBoss(97, 200, 20, 5);
        e.IntArg[0] = c.state;
        e.RealArg[0] = 2.5;
        RunEnemyFrames();
        // The sweep moves 2.5 left in state 1 and 2.5 right in state 2.
        double x = c.state == 1 ? 197.5 : 202.5;
        EXPECT_DOUBLE_EQ(e.X, x);
        // RealArg[0] grows by 0.032, and RealArg[1] becomes 0.05.
        EXPECT_DOUBLE_EQ(e.RealArg[0], 2.532);
        EXPECT_DOUBLE_EQ(e.RealArg[1], 0.05);
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), c.shots);
        // The first stream's base is 0 in state 1 or Pi in state 2, minus 0.9, plus a drawn
        // offset.
        double base1 = (c.state == 1 ? 0 : Pi) - 0.9;
        ExpectFanAt(slots, 0, {4, 0, c.red, c.green, 0, 0, 255, 1, 0.2, 1 + TaggedReal(2, 200) * 0.001,
                               base1 + TaggedReal(1, 180) * 0.01, true, 0, x, 20});
        if (c.shots == 2) {
            double range = c.frame % 4 == 0 ? 220 : 140;
            ExpectFanAt(slots, 1, {4, 0, c.red, c.green, 0, 0, 255, 1, 0.2, 1 + TaggedReal(4, 200) * 0.001,
                                   c.base2 + TaggedReal(3, range) * 0.01, true, 0, x, 20});
        }
    }
}

// Past the right edge it drops in from above behind two yellow curtains; the drop lasts 153
// frames (10 x 0.96^n <= 0.02) and ends near y 99.5, where the rise begins again.
TEST(EnemyPattern097, DropsInBehindTwoCurtainsFor153Frames) {
    StartAtRank(3, PlayerX, PlayerY);
    // Stage frame 1 gives the sweep a single stream, which takes slot 0.
    StageFrame = 1;
    // From x 533 a right step of 2.5 reaches 535.5, past the edge, so the drop begins as sub-state
    // 3.
    Enemy& e = PlaceBoss(97, 533, 20, 5);
    e.IntArg[0] = 2;
    e.RealArg[0] = 2.5;
    RunEnemyFrames();
    EXPECT_EQ(e.IntArg[0], 3);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 1u + 25 + 26);
    // After the stream come two straight-down curtains: 25 bullets from (192, -16) and 26 from
    // (192, -64). ExpectFanAt returns where the next fan starts.
    size_t next = ExpectFanAt(slots, 1, {1, 0, 255, 255, 0, 0, 255, 25, 0.13, 1.35, HalfPi, false, 0, 192, -16});
    ExpectFanAt(slots, next, {1, 0, 255, 255, 0, 0, 255, 26, 0.11, 1.58, HalfPi, false, 0, 192, -64});
    RunEnemyFrames(152);
    EXPECT_EQ(e.IntArg[0], 3);
    RunEnemyFrames();
    EXPECT_EQ(e.IntArg[0], 0);
    // The drop eases Y from -150 toward 100, closing 4% of the gap per frame; after 153 frames Y =
    // -150 + 250 x (1 - 0.96^153), about 99.5.
    EXPECT_NEAR(e.Y, -150 + 250 * (1 - std::pow(0.96, 153)), 1e-6);
    EXPECT_NEAR(e.Y, 99.5, 0.1);
    // The rise restarts from speed 0.
    EXPECT_DOUBLE_EQ(e.RealArg[1], 0);
}
