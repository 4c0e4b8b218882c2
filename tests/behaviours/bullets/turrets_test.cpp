/*
 * Checks the turret and edge-runner patterns 059, 061, 064, 072 and 076 to 078 through whole
 * frames. Start puts the player at (200,400) and fills two colour rows, PatternArgInt[10..12] and
 * [20..22]; a turret with IntArg[1]=1 fires in the second row's (255,64,64). Each emitter sits in
 * slot 2100, and Shots lists every other live slot, so counts and ExpectFanAt indices cover
 * spawned bullets only. RandomIndex and the shared PatternArgReal[2] and [3] show which per-shot
 * values a frame advances.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

constexpr int Turret = 2100;  // group 3
constexpr double PlayerX = 200;
constexpr double PlayerY = 400;

void Start(int rank) {
    StartAtRank(rank, PlayerX, PlayerY);
    PatternArgInt[10] = 64;
    PatternArgInt[11] = 64;
    PatternArgInt[12] = 255;
    PatternArgInt[20] = 255;
    PatternArgInt[21] = 64;
    PatternArgInt[22] = 64;
}

std::vector<int> Shots() {
    std::vector<int> out;
    for (int s : UsedBulletSlots()) {
        if (s != Turret) out.push_back(s);
    }
    return out;
}

// For the turret at (92,100) this is atan2(300,108).
double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

}  // namespace

// ---- 059 and 061 -------------------------------------------------------------------------

TEST(WanderingTurrets, FireTheFanOfTheirModeInTheColourOfTheirRow) {
    struct Case {
        int pattern, mode;
        int kind, count;
        double spread;  // fixed, or (spreadDraw > 0) 0.01 x RR(300) on that draw
        int spreadDraw;
        double speedBonus;
        double angle;   // fixed, or (angleDraw > 0) RR(angleRange) x angleScale + angleShift
        int angleDraw;
        double angleRange, angleScale, angleShift;
        bool aimed;
        int draws;
    } cases[] = {
        {59, 0, 23, 2, 0, 1, 0, 0, 0, 0, 0, 0, true, 1},
        {59, 1, 23, 5, TwoPi / 5, 0, 0.2, 0.7, 0, 0, 0, 0, false, 0},
        {59, 2, 23, 4, HalfPi, 0, 0, 0, 1, 6283, 0.001, 0, false, 1},
        {61, 0, 24, 3, 0, 2, 0, 0, 1, 240, 0.01, -1.2, true, 2},
        {61, 1, 24, 6, Pi / 3, 0, 0, 0.7, 0, 0, 0, 0, false, 0},
        {61, 5, 24, 5, TwoPi / 5, 0, 0, 0, 1, 6283, 0.001, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " mode " << c.mode);
        // Rank 2, stage frame 260, an interval of 5 and Age 10 make every case fire in this frame;
        // the base speed is PatternArgReal[1]=1.2.
        Start(2);
        StageFrame = 260;
        PatternArgInt[3] = 5;
        PatternArgReal[1] = 1.2;
        PatternArgReal[2] = 0.7;
        Bullet& t = PlaceBullet(Turret, c.pattern, 92, 100);
        t.RealArg[0] = 92;
        t.RealArg[1] = 100;
        t.IntArg[0] = c.mode;
        t.IntArg[1] = 1;
        t.Age = 10;
        RunBulletFrames();
        EXPECT_EQ(RandomIndex, c.draws);
        double spread = c.spreadDraw > 0 ? TaggedReal(c.spreadDraw, 300) * 0.01 : c.spread;
        double angle =
            c.angleDraw > 0 ? TaggedReal(c.angleDraw, c.angleRange) * c.angleScale + c.angleShift : c.angle;
        if (c.aimed) angle += AimFrom(92, 100);
        std::vector<int> shots = Shots();
        ASSERT_EQ(shots.size(), static_cast<size_t>(c.count));
        ExpectFanAt(shots, 0, {c.kind, 1, 255, 64, 64, 0, 255, c.count, spread, 1.2 + c.speedBonus, angle, false,
                               c.pattern == 59 ? 60 : 62, 92, 100});
        // Only mode 1 advances PatternArgReal[2], its fixed angle, by 0.111 a volley.
        EXPECT_DOUBLE_EQ(PatternArgReal[2], c.mode == 1 ? 0.7 + 0.111 : 0.7);
    }
}

// Before stage frame 260 the turret still eases, X by a sixtieth (120/60 = 2) and Y by a twentieth
// (80/20 = 4). Age 281 would be a wander step, but it takes no draw and keeps its target.
TEST(WanderingTurrets, KeepEasingButHoldFireAndTheirWanderBeforeStageFrame260) {
    for (int pattern : {59, 61}) {
        Start(0);
        StageFrame = 259;
        PatternArgInt[3] = 1;
        Bullet& t = PlaceBullet(Turret, pattern, 0, 0);
        t.RealArg[0] = 120;
        t.RealArg[1] = 80;
        t.Age = 281;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(t.X, 2);
        EXPECT_DOUBLE_EQ(t.Y, 4);
        EXPECT_TRUE(Shots().empty());
        EXPECT_EQ(RandomIndex, 0);
        EXPECT_DOUBLE_EQ(t.RealArg[0], 120);
    }
}

// Age 563 = 281 + 282 is a wander step. The new X comes from draw 1, measured from the home X in
// RealArg[2] less 80, and the new Y is draw 2 plus 80. An interval of 1000 keeps the turret from
// firing.
TEST(WanderingTurrets, PickANewPointNearHomeEvery282Frames) {
    Start(0);
    StageFrame = 500;
    PatternArgInt[3] = 1000;
    Bullet& t = PlaceBullet(Turret, 59, 292, 100);
    t.RealArg[0] = 292;
    t.RealArg[1] = 100;
    t.RealArg[2] = 292;
    t.Age = 281 + 282;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(t.RealArg[0], TaggedReal(1, 160) + 292 - 80);
    EXPECT_DOUBLE_EQ(t.RealArg[1], TaggedReal(2, 40) + 80);
    EXPECT_TRUE(Shots().empty());
}

// The interval PatternArgInt[3] is not set here, and thirty frames fire nothing.
TEST(WanderingTurrets, AnIntervalOfZeroFiresNothing) {
    Start(3);
    StageFrame = 300;
    Bullet& t = PlaceBullet(Turret, 61, 100, 100);
    t.RealArg[0] = 100;
    t.RealArg[1] = 100;
    RunBulletFrames(30);
    EXPECT_TRUE(Shots().empty());
}

// ---- 064 -------------------------------------------------------------------------------

TEST(BulletPattern064, TakesItsHeightAndRingOffsetAtAge40AndNothingElse) {
    Start(0);
    PatternArgInt[5] = 16;
    Bullet& t = PlaceBullet(Turret, 64, 192, 9000);
    t.RealArg[0] = 224;
    t.RealArg[3] = 5;
    t.Age = 40;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(t.Y, 224);
    EXPECT_DOUBLE_EQ(t.RealArg[1], TaggedReal(1, 160) * 0.1);
    EXPECT_DOUBLE_EQ(t.RealArg[3], 0);
    RunBulletFrames(39);  // Ages 41..79
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(RandomIndex, 1);
}

// At Age 80 one ring of PatternArgInt[5]=16 bullets is fired, turned by c from draw 1. Each bullet
// starts RealArg[1]=3 from the turret and heads g - RealArg[2]. Afterwards the twist flips sign,
// the radius grows by 24 to 27, and RealArg[3] gains 0.2, which raises the next ring's speed from
// 1.5 to 1.7.
TEST(BulletPattern064, FiresGrowingTwistedRingsEvery20FramesFromAge80) {
    Start(0);
    PatternArgInt[3] = 40;
    PatternArgInt[4] = 190;
    PatternArgInt[5] = 16;
    PatternArgReal[0] = 1.5;
    Bullet& t = PlaceBullet(Turret, 64, 192, 224);
    t.RealArg[1] = 3;
    t.RealArg[2] = 2.7;
    t.Age = 80;
    RunBulletFrames();
    double c = TaggedReal(1, 6283) * 0.001;
    std::vector<int> shots = Shots();
    ASSERT_EQ(shots.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        double g = TwoPi / 16 * i + c;
        const Bullet& b = Bullets[shots[i]];
        // Ring bullets land in slots 1000 to 1999.
        EXPECT_GE(shots[i], 1000);
        EXPECT_LT(shots[i], 2000);
        ExpectFanAt(shots, i, {9, 2, 0, 255, 200, 2, 255, 1, 0, 1.5, g - 2.7, true, 2, 192 + 3 * std::cos(g),
                               224 + 3 * std::sin(g)});
        EXPECT_EQ(b.IntArg[0], 40);
        EXPECT_EQ(b.IntArg[1], 190);
    }
    EXPECT_DOUBLE_EQ(t.RealArg[2], -2.7);
    EXPECT_DOUBLE_EQ(t.RealArg[1], 27);
    EXPECT_DOUBLE_EQ(t.RealArg[3], 0.2);
    RunBulletFrames(19);
    EXPECT_EQ(Shots().size(), 16u);
    RunBulletFrames();  // Age 100: faster, wider, twisted the other way
    EXPECT_EQ(Shots().size(), 32u);
    EXPECT_DOUBLE_EQ(Bullets[Shots()[16]].Speed, 1.7);
}

// After Age 200 the turret is sent back to PatternArgInt[6]=59, so the rings at 80 to 200 repeat.
// The fourteen rings add 14 × 24 to a radius that starts at 0. Y stays at 224 because Age 40 is
// not reached again.
TEST(BulletPattern064, RepeatsItsPulsesFromTheAgeItIsSentBackTo) {
    Start(0);
    PatternArgInt[5] = 1;
    PatternArgInt[6] = 59;
    Bullet& t = PlaceBullet(Turret, 64, 192, 224);
    t.Age = 80;
    std::vector<int> ringAges;
    // Ages 80..200, then (sent back to 59, seen as 60) 60..200.
    for (int frame = 0; frame < 121 + 141; ++frame) {
        size_t before = Shots().size();
        int seen = t.Age;
        RunBulletFrames();
        if (Shots().size() > before) ringAges.push_back(seen);
    }
    EXPECT_EQ(ringAges, (std::vector<int>{80, 100, 120, 140, 160, 180, 200, 80, 100, 120, 140, 160, 180, 200}));
    EXPECT_EQ(t.Age, 60);
    EXPECT_DOUBLE_EQ(t.Y, 224) << "never passes Age 40 again";
    EXPECT_DOUBLE_EQ(t.RealArg[1], 14 * 24);
}

// With no ring count set, draw 1 for the ring's turn is still taken, but nothing is spawned.
TEST(BulletPattern064, ARingCountOfZeroFiresNothingAndDividesByNothing) {
    Start(0);
    Bullet& t = PlaceBullet(Turret, 64, 192, 224);
    t.Age = 80;
    RunBulletFrames();
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(RandomIndex, 1);
}

// ---- 076, 077 and 078: the edge runners -----------------------------------------------------

namespace {

constexpr int Runner = Turret;  // an emitter in group 3, left out of Shots()

// A single shot of a runner: the speed-change motion (pattern 4 + quadrant), appearing.
void ExpectRunnerShot(int slot, int kind, int red, int green, int blue, double x, double y,
                      double speed, double angle) {
    // A one-element slot list lets ExpectFanAt check the shot as a fan of one with no spread.
    std::vector<int> one = {slot};
    ExpectFanAt(one, 0, {kind, 0, red, green, blue, 0, 255, 1, 0, speed, angle, true, 1, x, y});
}

}  // namespace

// 076 fires a cyan bullet down on the shared wave every 8 stage frames and, at Rank 1 only,
// an orange shot every 10 (its speed RealArg[1] grows by 0.037 a shot).
TEST(BulletPattern076, FiresOnTheStageClockWithTheOrangeShotOnlyAtRank1) {
    // At rank 1, frame 40 is a multiple of both 8 and 10, so both shots fire. Frame 48 fires only
    // the wave, 50 only the orange shot and 41 neither.
    struct Case {
        int rank, frame;
        bool wave, orange;
    } cases[] = {{1, 40, true, true}, {0, 40, true, false}, {2, 40, true, false},
                 {1, 48, true, false}, {1, 50, false, true}, {1, 41, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rank << " " << c.frame);
        Start(c.rank);
        StageFrame = c.frame;
        PatternArgReal[2] = 0.5;
        PatternArgReal[3] = 1.5;
        Bullet& b = PlaceBullet(Runner, 76, 100, -30);
        b.RealArg[0] = 1.9;
        b.RealArg[1] = 0.2;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.X, 101.9);
        std::vector<int> shots = Shots();
        ASSERT_EQ(shots.size(), static_cast<size_t>(c.wave + c.orange));
        size_t k = 0;
        if (c.wave) {
            EXPECT_LT(shots[k], 1000);
            // The wave shot leaves the top line Y 0 at the runner's moved X with speed 1.1 + 0.6
            // sin(PatternArgReal[2]) + 0.4 sin(PatternArgReal[3]); the shared values then gain
            // 0.28 and 0.45.
            ExpectRunnerShot(shots[k++], 1, 0, 255, 255, 101.9, 0,
                             1.1 + 0.6 * std::sin(0.5) + 0.4 * std::sin(1.5), HalfPi);
        }
        EXPECT_DOUBLE_EQ(PatternArgReal[2], c.wave ? 0.78 : 0.5);
        EXPECT_DOUBLE_EQ(PatternArgReal[3], c.wave ? 1.95 : 1.5);
        if (c.orange) {
            EXPECT_GE(shots[k], 2000);
            ExpectRunnerShot(shots[k], 4, 255, 190, 64, 101.9, 0, 0.2, HalfPi);
        }
        EXPECT_DOUBLE_EQ(b.RealArg[1], c.orange ? 0.237 : 0.2);
    }
}

// 077 alternates cyan and teal shots by its own count every IntArg[0] stage frames, with an
// orange shot every IntArg[2] at every Rank; an interval of 0 fires nothing.
TEST(BulletPattern077, AlternatesItsShotsAndFiresOrangeAtEveryRank) {
    // At frame 24, both 24 % 6 and 24 % 8 are 0. The odd count IntArg[1]=1 fires the teal kind-0
    // shot (0,230,230) at 1.18 into a slot of 1000 or more, then the orange one, and the count
    // becomes 2.
    Start(0);
    StageFrame = 24;
    Bullet& b = PlaceBullet(Runner, 77, 300, -30);
    b.RealArg[0] = -2.35;
    b.RealArg[1] = 0.2;
    b.IntArg[0] = 6;
    b.IntArg[1] = 1;
    b.IntArg[2] = 8;
    RunBulletFrames();
    std::vector<int> shots = Shots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_GE(shots[0], 1000);
    ExpectRunnerShot(shots[0], 0, 0, 230, 230, 297.65, 0, 1.18, HalfPi);
    ExpectRunnerShot(shots[1], 4, 255, 190, 64, 297.65, 0, 0.2, HalfPi);
    EXPECT_EQ(b.IntArg[1], 2);
    EXPECT_DOUBLE_EQ(PatternArgReal[2], 0.28);
    EXPECT_DOUBLE_EQ(PatternArgReal[3], 0.57);
    // Frame 30 is a multiple of 6 but not of 8, so it adds only the cyan shot.
    StageFrame = 30;
    RunBulletFrames();
    shots = Shots();
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_LT(shots[0], 1000) << "an even count fires the cyan shot";
    // Zero intervals at frame 0 fire nothing.
    b.IntArg[0] = 0;
    b.IntArg[2] = 0;
    StageFrame = 0;
    RunBulletFrames();
    EXPECT_EQ(Shots().size(), 3u);
}

// 078 runs clockwise along its edge and fires inward from the edge's line; every edge fires
// both shots at stage frame 840 (a multiple of 5, 6, 7 and 8).
TEST(BulletPattern078, RunsAlongItsEdgeAndFiresInward) {
    struct Case {
        int edge;
        double x, y;          // start
        double nx, ny;        // after one move
        double fromX, fromY;  // where the shots leave
        double angle;
    } cases[] = {
        {0, 100, -20, 102.2, -20, 102.2, 0, HalfPi},
        {1, 404, 100, 404, 102.7, 384, 102.7, Pi},
        {2, 300, 478, 297.8, 478, 297.8, 448, -HalfPi},
        {3, -20, 300, -20, 297.3, 0, 297.3, 0},
        {7, -20, 300, -20, 297.3, 0, 297.3, 0},
    };
    // Edge 0 steps +2.2 in X, edge 1 +2.7 in Y, edge 2 -2.2 in X and edge 3 -2.7 in Y. Shots leave
    // from the lines Y 0, X 384, Y 448 and X 0, and edge 7 behaves exactly like 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        Start(3);
        StageFrame = 840;
        Bullet& b = PlaceBullet(Runner, 78, c.x, c.y);
        b.RealArg[1] = 0.5;
        b.IntArg[3] = c.edge;
        RunBulletFrames();
        EXPECT_DOUBLE_EQ(b.X, c.nx);
        EXPECT_DOUBLE_EQ(b.Y, c.ny);
        std::vector<int> shots = Shots();
        ASSERT_EQ(shots.size(), 2u);
        ExpectRunnerShot(shots[0], 1, 0, 255, 255, c.fromX, c.fromY, 1.02, c.angle);
        ExpectRunnerShot(shots[1], 4, 255, 190, 64, c.fromX, c.fromY, 0.5, c.angle);
        EXPECT_DOUBLE_EQ(PatternArgReal[2], 0.21);
        EXPECT_DOUBLE_EQ(PatternArgReal[3], 0.52);
    }
}

TEST(EdgeRunners, AreFreedPastTheEndOfTheirEdge) {
    struct Case {
        int pattern, edge;
        double x, y, step;
        bool freed;
    } cases[] = {
        {76, 0, 408, 0, 1, true},     {76, 0, 408, 0, 0.5, false},  {76, 0, -24, 0, -1, true},
        {77, 0, -24, 0, -0.5, false}, {78, 0, 407, 0, 0, true},     {78, 0, 406.5, 0, 0, false},
        {78, 1, 404, 470.5, 0, true}, {78, 1, 404, 470, 0, false},  {78, 2, -23, 478, 0, true},
        {78, 2, -22.5, 478, 0, false}, {78, 3, -20, -22.5, 0, true}, {78, 3, -20, -22, 0, false},
    };
    // Each runner is checked along its own direction of travel. For 076 and 077 a step of 1 past
    // 408 or -24 frees them, while a half step does not; the 078 pairs straddle each edge's limit
    // by half a unit.
    for (const Case& c : cases) {
        Start(0);
        StageFrame = 1;
        Bullet& b = PlaceBullet(Runner, c.pattern, c.x, c.y);
        b.RealArg[0] = c.step;
        b.IntArg[3] = c.edge;
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.pattern << " edge " << c.edge << " " << c.x << "," << c.y;
    }
}

// ---- 072: the converging orbiter --------------------------------------------------------------

// It spirals in by the shared PatternArgReal[0] a frame, the radius held at 0 once it gets
// there.
TEST(BulletPattern072, SpiralsInOnItsPointAndStopsThere) {
    Start(1);
    PatternArgReal[0] = 100;
    Bullet& b = PlaceBullet(Runner, 72, 0, 0);
    b.RealArg[0] = 150;
    b.RealArg[1] = 200;
    b.RealArg[2] = 0.5;
    b.RealArg[3] = 224;
    b.RealArg[4] = -0.017;
    // The first frame places the bullet at (150,200) plus 224 at angle 0.5. The angle then adds
    // RealArg[4] to reach 0.483, and the radius drops by PatternArgReal[0] to 124.
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 150 + 224 * std::cos(0.5));
    EXPECT_DOUBLE_EQ(b.Y, 200 + 224 * std::sin(0.5));
    EXPECT_DOUBLE_EQ(b.RealArg[2], 0.483);
    EXPECT_DOUBLE_EQ(b.RealArg[3], 124);
    RunBulletFrames(2);
    // The radius goes 124, 24, then is held at 0 instead of -76. The last placement used radius 24
    // at angle 0.466, and after that the position is not updated at all.
    EXPECT_DOUBLE_EQ(b.RealArg[3], 0);
    EXPECT_DOUBLE_EQ(b.X, 150 + 24 * std::cos(0.466));
    RunBulletFrames(3);
    EXPECT_DOUBLE_EQ(b.X, 150 + 24 * std::cos(0.466)) << "it rests where its last step left it";
}

// Converged: Rank 2 and above fire a fan from the point on Age % 900 = IntArg[0]; Rank 0
// vanishes at Age 800; Rank 1 only rests.
TEST(BulletPattern072, OnceConvergedFiresByRank) {
    struct Case {
        int rank, age;
        size_t shots;
        int state;
    } cases[] = {{2, 1100, 3, 1}, {3, 200, 3, 1}, {2, 1101, 0, 1}, {1, 200, 0, 1},
                 {0, 800, 0, 3}, {0, 799, 0, 1}, {1, 800, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rank << " " << c.age);
        Start(c.rank);
        PatternArgInt[0] = 3;
        PatternArgReal[1] = TwoPi / 3;
        Bullet& b = PlaceBullet(Runner, 72, 20, 30);
        b.Age = c.age;
        b.RealArg[0] = 150;
        b.RealArg[1] = 200;
        b.RealArg[5] = 1.0;
        b.IntArg[0] = 200;
        b.IntArg[1] = 255;
        b.IntArg[3] = 7;
        RunBulletFrames();
        std::vector<int> shots = Shots();
        ASSERT_EQ(shots.size(), c.shots);
        if (c.shots) ExpectFanAt(shots, 0, {12, 2, 255, 0, 7, 0, 255, 3, TwoPi / 3, 1.4, 1.0, true, 0, 150, 200});
        EXPECT_EQ(b.State, c.state);
    }
}
