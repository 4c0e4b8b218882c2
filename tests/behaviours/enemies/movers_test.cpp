/*
 * Checks the per-frame movement rules of the enemy pattern routines. Each test resets the world,
 * places an enemy with a pattern number, position, optional age and arguments, and advances the
 * runner with RunEnemyFrames. It then compares position, arguments and State with values
 * recomputed from the movers' formulas; State 0 means the mover freed the enemy and 1 that it
 * stays. Random draws are checked through RandomIndex, which counts the draws taken, and through
 * TaggedReal(draw number, range), the value a given draw yields once the table is tagged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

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

// Every case, including each pass of a case loop, starts from here so that no enemy, draw position
// or player move carries over; the player sits at (192, 400).
void Start() {
    ResetWorld();
    TagRandomTable();
    Player.X = 192;
    Player.Y = 400;
}

// One step of the ease the movers use: v moves a 1/d share of the way toward t, so Eased(172, 192,
// 20) is 173.
double Eased(double v, double t, double d) { return v + (t - v) / d; }

}  // namespace

TEST(EnemyPattern000, LeavesTheRecordAlone) {
    Start();
    // The fifth argument is the enemy's age.
    Enemy& e = PlaceEnemy(1, 0, 120, 90, 7);
    e.Kind = 10;  // a boss: the runner leaves its facing alone
    e.Vx = 3;
    e.RealArg[0] = 400;
    Enemy before = e;
    // The routine is called directly rather than through the runner, so neither Age nor Facing is
    // touched, and the byte comparison fails on any change to the record.
    EnemyPatternTable[0](1);
    EXPECT_EQ(std::memcmp(&before, &e, sizeof e), 0);
}

// Only heights strictly between 100 and 138 take the slow 0.4 fall. 100 and 138 themselves fall
// 0.9. In the slow band RealArg[0] also moves by −RealArg[0]·RealArg[2], so 80 becomes 82.4.
TEST(EnemyPattern005, LingersStrictlyBetweenY100And138WhileItsLineSlides) {
    struct Case {
        double y;
        bool slow;
    } cases[] = {{99, false}, {100, false}, {100.5, true}, {137.5, true}, {138, false}};
    for (const Case& c : cases) {
        Start();
        Enemy& e = PlaceEnemy(0, 5, 0, c.y);
        e.RealArg[0] = 80;
        e.RealArg[1] = 0;
        e.RealArg[2] = -0.03;
        RunEnemyFrames();
        EXPECT_DOUBLE_EQ(e.X, 80) << c.y;
        EXPECT_DOUBLE_EQ(e.Y, c.y + (c.slow ? 0.4 : 0.9)) << c.y;
        EXPECT_DOUBLE_EQ(e.RealArg[0], c.slow ? 80 - 80 * -0.03 : 80) << c.y;
        // RealArg[1] ends at −0.03 from 0 in every case, inside the band or not.
        EXPECT_DOUBLE_EQ(e.RealArg[1], -0.03);
    }
    // Two frames: the weave.
    Start();
    Enemy& e = PlaceEnemy(0, 5, 304, -20);
    e.RealArg[0] = 304;
    e.RealArg[2] = 0.03;
    RunEnemyFrames(2);
    // The first frame leaves X on RealArg[0] (phase 0), and the second adds 20·sin(0.03) from the
    // advanced phase.
    EXPECT_DOUBLE_EQ(e.X, 304 + 20 * std::sin(0.03));
    // The weave takes no random draws.
    EXPECT_EQ(RandomIndex, 0);
}

// Freed once Y after the 0.9 fall passes 468: 467.1 reaches 468.0 and stays, while 467.5 reaches
// 468.4 and is freed.
TEST(EnemyPattern005, LeavesOnlyBelowY468) {
    for (double y : {467.1, 467.5}) {
        Start();
        Enemy& e = PlaceEnemy(0, 5, 0, y);
        RunEnemyFrames();
        EXPECT_EQ(e.State, y + 0.9 > 468 ? 0 : 1) << y;
    }
}

// Each pattern eases X and Y toward (RealArg[0], RealArg[1]). Pattern 17's divisors, 45 and 35,
// match what RealArg[2] and RealArg[3] hold; patterns 14 and 22 use 20 for both, whatever those
// arguments are.
TEST(EasingMovers, EaseTowardTheirTargetWithTheirDivisors) {
    struct Case {
        int pattern;
        double divisorX, divisorY;
    } cases[] = {{14, 20, 20}, {17, 45, 35}, {22, 20, 20}};
    for (const Case& c : cases) {
        Start();
        Enemy& e = PlaceEnemy(0, c.pattern, 172, -40);
        e.Kind = 10;
        e.RealArg[0] = 192;
        e.RealArg[1] = 80;
        e.RealArg[2] = 45;
        e.RealArg[3] = 35;
        RunEnemyFrames();
        EXPECT_DOUBLE_EQ(e.X, Eased(172, 192, c.divisorX)) << c.pattern;
        EXPECT_DOUBLE_EQ(e.Y, Eased(-40, 80, c.divisorY)) << c.pattern;
    }
}

// With IntArg[0] set, X grows by RealArg[2] each frame and Y stays put instead of easing: 24
// becomes 28.2 after two frames.
TEST(EnemyPattern022, DriftsByRealArg2OnceIntArg0IsSet) {
    Start();
    Enemy& e = PlaceEnemy(0, 22, 24, 60);
    e.Kind = 10;
    e.IntArg[0] = 1;
    e.RealArg[0] = 192;
    e.RealArg[1] = 90;
    e.RealArg[2] = 2.1;
    RunEnemyFrames(2);
    EXPECT_DOUBLE_EQ(e.X, 24 + 2.1 + 2.1);
    EXPECT_DOUBLE_EQ(e.Y, 60);
}

// Each frame adds RealArg[0] to X and RealArg[1] to Y, so two frames give 100 + 3 and 100 − 1.
TEST(EnemyPattern055, GlidesByItsSteps) {
    Start();
    Enemy& e = PlaceEnemy(0, 55, 100, 100);
    e.RealArg[0] = 1.5;
    e.RealArg[1] = -0.5;
    RunEnemyFrames(2);
    EXPECT_DOUBLE_EQ(e.X, 103);
    EXPECT_DOUBLE_EQ(e.Y, 99);
    // No leaving test.
    e.X = -5000;
    RunEnemyFrames();
    EXPECT_EQ(e.State, 1);
}

// X is 192 + RealArg[2]·sin(RealArg[0]) and Y eases toward RealArg[1] by RealArg[3]. Then the
// phase gains 0.06, the amplitude shrinks by 0.98, and BossAlpha rises by 2.
TEST(EnemyPattern073, SwaysAboutMidFieldWhileSinkingAndFadingIn) {
    Start();
    BossState.BossAlpha = 0;
    Enemy& e = PlaceEnemy(0, 73, 0, -40);
    e.Kind = 10;
    e.RealArg[0] = 0.5;
    e.RealArg[1] = 80;
    e.RealArg[2] = 100;
    e.RealArg[3] = 30;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 192 + 100 * std::sin(0.5));
    EXPECT_DOUBLE_EQ(e.Y, Eased(-40, 80, 30));
    EXPECT_DOUBLE_EQ(e.RealArg[0], 0.5 + 0.06);
    EXPECT_DOUBLE_EQ(e.RealArg[2], 100 * 0.98);
    EXPECT_EQ(BossState.BossAlpha, 2);
    RunEnemyFrames();
    // The second frame uses the updated phase and amplitude, so the position is computed before
    // they change.
    EXPECT_DOUBLE_EQ(e.X, 192 + 100 * 0.98 * std::sin(0.5 + 0.06));
}

// The fade clamps instead of overshooting: 253 and 254 both end on 255, and 255 stays there.
TEST(EnemyPattern073, TheFadeStopsAt255) {
    struct Case {
        int before, after;
    } cases[] = {{100, 102}, {253, 255}, {254, 255}, {255, 255}};
    for (const Case& c : cases) {
        Start();
        BossState.BossAlpha = c.before;
        Enemy& e = PlaceEnemy(0, 73, 192, 80);
        e.RealArg[3] = 20;
        RunEnemyFrames();
        EXPECT_EQ(BossState.BossAlpha, c.after) << c.before;
    }
}

// Age 199 is the last frame of the 200-frame cycle. The enemy eases by 40 and 20 toward the old
// point, then draws a new X, 212 + draw 1 when the player's X is at least 192 and 172 − draw 1
// otherwise, and a new Y, 60 + draw 2.
TEST(EnemyPattern077, PicksANewPointOnThePlayersSideEvery200Frames) {
    struct Case {
        double playerX;
        double x;
    } cases[] = {
        {192, 212 + TaggedReal(1, 60)},  // exactly 192 counts as the right-hand band
        {191, 172 - TaggedReal(1, 60)},
    };
    for (const Case& c : cases) {
        Start();
        Player.X = c.playerX;
        Enemy& e = PlaceEnemy(0, 77, 100, 50, 199);
        e.Kind = 10;
        e.RealArg[0] = 150;
        e.RealArg[1] = 70;
        RunEnemyFrames();
        // The ease goes toward the old point first.
        EXPECT_DOUBLE_EQ(e.X, Eased(100, 150, 40));
        EXPECT_DOUBLE_EQ(e.Y, Eased(50, 70, 20));
        EXPECT_DOUBLE_EQ(e.RealArg[0], c.x);
        EXPECT_DOUBLE_EQ(e.RealArg[1], 60 + TaggedReal(2, 30));
        // Exactly two draws, one for each coordinate.
        EXPECT_EQ(RandomIndex, 2);
    }
}

// A frame counts as drawing when RandomIndex moves. Starting from age 0, the draws land only on
// ages period − 1 and 2·period − 1, for example 199 and 399 for pattern 77.
TEST(WanderingBossMovers, DrawOnlyOnTheLastFrameOfTheirCycle) {
    struct Case {
        int pattern;
        int period;
    } cases[] = {{77, 200}, {78, 282}};
    for (const Case& c : cases) {
        Start();
        PlaceEnemy(0, c.pattern, 100, 50, 0);
        std::vector<int> drawAges;
        for (int age = 0; age < 2 * c.period; ++age) {
            int before = RandomIndex;
            RunEnemyFrames();
            if (RandomIndex != before) drawAges.push_back(age);
        }
        EXPECT_EQ(drawAges, (std::vector<int>{c.period - 1, 2 * c.period - 1})) << c.pattern;
    }
}

// Pattern 78 eases by 60 in X and 20 in Y, then picks its next point from 112 + draw(160) and 40 +
// draw(40).
TEST(EnemyPattern078, WandersTheUpperField) {
    Start();
    Enemy& e = PlaceEnemy(0, 78, 100, 50, 281);
    e.RealArg[0] = 200;
    e.RealArg[1] = 60;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, Eased(100, 200, 60));
    EXPECT_DOUBLE_EQ(e.Y, Eased(50, 60, 20));
    EXPECT_DOUBLE_EQ(e.RealArg[0], 112 + TaggedReal(1, 160));
    EXPECT_DOUBLE_EQ(e.RealArg[1], 40 + TaggedReal(2, 40));
}

// The first frame eases by the script's divisor, 80. RealArg[2] then eases itself toward 20 by 30,
// from 80 to 78, and the next frame uses 78.
TEST(EnemyPattern090, StartsWithTheScriptsDivisorAndSettlesTo20) {
    Start();
    Enemy& e = PlaceEnemy(0, 90, 100, 50);
    e.RealArg[0] = 192;
    e.RealArg[1] = 100;
    e.RealArg[2] = 80;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, Eased(100, 192, 80));
    EXPECT_DOUBLE_EQ(e.Y, Eased(50, 100, 80));
    EXPECT_DOUBLE_EQ(e.RealArg[2], Eased(80, 20, 30));
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, Eased(Eased(100, 192, 80), 192, Eased(80, 20, 30)));
}

// The enemy sits on a circle of radius 160 about (192, 180) at angle 1.5·cos(phase) − π/2, and the
// phase in RealArg[0] gains 0.02 a frame.
TEST(EnemyPattern091, SwingsOnTheUpperArc) {
    Start();
    Enemy& e = PlaceEnemy(0, 91, 0, 0);
    e.RealArg[0] = 0;
    RunEnemyFrames();
    // Phase 0: a = 1.5 - pi/2, just right of the top of the circle.
    double a = 1.5 * std::cos(0.0) - HalfPi;
    EXPECT_DOUBLE_EQ(e.X, 192 + 160 * std::cos(a));
    EXPECT_DOUBLE_EQ(e.Y, 180 + 160 * std::sin(a));
    EXPECT_DOUBLE_EQ(e.RealArg[0], 0.02);
    RunEnemyFrames();
    a = 1.5 * std::cos(0.02) - HalfPi;
    EXPECT_DOUBLE_EQ(e.X, 192 + 160 * std::cos(a));
}

// The position is (192, 224) plus 160 along RealArg[0]. RealArg[0] then eases by 40 toward
// RealArg[1], which turns by −π/5 at age 0 and every 60 frames after.
TEST(EnemyPattern092, CirclesTheCentreTurningItsTargetAtAgeZeroAndEvery60) {
    Start();
    Enemy& e = PlaceEnemy(0, 92, 0, 0, 0);
    e.RealArg[0] = 1;
    e.RealArg[1] = 1;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 192 + 160 * std::cos(1.0));
    EXPECT_DOUBLE_EQ(e.Y, 224 + 160 * std::sin(1.0));
    EXPECT_DOUBLE_EQ(e.RealArg[0], 1) << "eased toward the old target first";
    EXPECT_DOUBLE_EQ(e.RealArg[1], 1 - Pi / 5);
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.RealArg[0], Eased(1, 1 - Pi / 5, 40));
    RunEnemyFrames(58);  // Ages 2..59
    EXPECT_DOUBLE_EQ(e.RealArg[1], 1 - Pi / 5);
    RunEnemyFrames();  // 60
    EXPECT_DOUBLE_EQ(e.RealArg[1], 1 - Pi / 5 - Pi / 5);
}

// At age 0 the enemy aims at the player, minus 0.2, plus draw 1 of 400 times 0.001, at speed
// PatternArgReal[1], and does not move that frame.
TEST(EnemyPattern111, AimsBesideThePlayerAtAgeZeroAndPicksUpSpeed) {
    Start();
    PatternArgReal[1] = 3;
    Enemy& e = PlaceEnemy(0, 111, 100, 100);
    e.Kind = 100;
    RunEnemyFrames();  // Age 0: aims, no move
    double a = std::atan2(400 - 100.0, 192 - 100.0) - 0.2 + TaggedReal(1, 400) * 0.001;
    EXPECT_DOUBLE_EQ(e.Vx, 3 * std::cos(a));
    EXPECT_DOUBLE_EQ(e.Vy, 3 * std::sin(a));
    EXPECT_DOUBLE_EQ(e.X, 100);
    EXPECT_DOUBLE_EQ(e.Y, 100);
    EXPECT_EQ(RandomIndex, 1);
    PatternArgReal[1] = 9;  // read only at Age 0
    RunEnemyFrames();  // Age 1: a thirtieth of the velocity
    double x = 100 + 1 * e.Vx / 30;
    EXPECT_DOUBLE_EQ(e.X, x);
    EXPECT_DOUBLE_EQ(e.Vx, 3 * std::cos(a));
    RunEnemyFrames(28);  // Ages 2..29
    // Ages 1 to 29 move by age/30 of the stored velocity, so this replays that ramp.
    for (int age = 2; age <= 29; ++age) x += age * e.Vx / 30;
    EXPECT_DOUBLE_EQ(e.X, x);
    RunEnemyFrames();  // 30: full velocity
    EXPECT_DOUBLE_EQ(e.X, x + e.Vx);
    // Only the aiming draw is ever taken.
    EXPECT_EQ(RandomIndex, 1);
}

// The enemy has zero velocity and is past its aiming age. Positions exactly 30 outside, at −30 and
// 414 in X or −30 and 478 in Y, are kept, and half a pixel further is freed.
TEST(EnemyPattern111, LeavesThirtyPixelsOut) {
    struct Case {
        double x, y;
        bool freed;
    } cases[] = {{-30, 100, false}, {-30.5, 100, true}, {414, 100, false}, {414.5, 100, true},
                 {100, -30, false}, {100, -30.5, true}, {100, 478, false}, {100, 478.5, true}};
    for (const Case& c : cases) {
        Start();
        PlaceEnemy(0, 111, c.x, c.y, 40);  // Vx = Vy = 0
        RunEnemyFrames();
        EXPECT_EQ(Enemies[0].State, c.freed ? 0 : 1) << c.x << " " << c.y;
    }
}

// Each frame, patterns 129, 130 and 131 fall by a fixed 3.3, 2 and 3.8, add RealArg[0] to X, and
// then change RealArg[0] by +0.05, −0.05 and ×0.97.
TEST(CurvingFallers, CurveAndFallByTheirRows) {
    struct Case {
        int pattern;
        double fall;
        double nextStep;  // RealArg[0] after one frame from 1
    } cases[] = {{129, 3.3, 1 + 0.05}, {130, 2, 1 - 0.05}, {131, 3.8, 1 * 0.97}};
    for (const Case& c : cases) {
        Start();
        Enemy& e = PlaceEnemy(0, c.pattern, 100, 0);
        e.RealArg[0] = 1;
        RunEnemyFrames(2);
        EXPECT_DOUBLE_EQ(e.X, 100 + 1 + c.nextStep) << c.pattern;
        EXPECT_DOUBLE_EQ(e.Y, 2 * c.fall) << c.pattern;
    }
}

TEST(CurvingFallers, LeaveBySideTheyFallToward) {
    struct Case {
        int pattern;
        double x, y;
        bool freed;
    } cases[] = {
        {129, 100, 464.5, false}, {129, 100, 465, true},  // Y > 468 after a 3.3 fall
        {131, 100, 464, false}, {131, 100, 464.5, true},
        {129, -500, 100, false},                           // never by the side
        {130, -20, 100, false}, {130, -20.5, 100, true},  // X < -20 (RealArg[0] = 0)
        {130, 100, 900, false},                            // never by the bottom
    };
    for (const Case& c : cases) {
        Start();
        PlaceEnemy(0, c.pattern, c.x, c.y);
        RunEnemyFrames();
        EXPECT_EQ(Enemies[0].State, c.freed ? 0 : 1) << c.pattern << " " << c.x << " " << c.y;
    }
}

// Each frame moves the enemy by (1 − RealArg[2]) times the velocity in RealArg[0] and RealArg[1],
// and then multiplies RealArg[2] by 0.99. Starting from 1, the first frame therefore stays still
// and the second moves 0.01 of the velocity.
TEST(EnemyPattern135, StartsAtRestAndApproachesItsVelocity) {
    Start();
    Enemy& e = PlaceEnemy(0, 135, 100, 100);
    e.RealArg[0] = 3.5;
    e.RealArg[1] = -2;
    e.RealArg[2] = 1;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 100);
    EXPECT_DOUBLE_EQ(e.RealArg[2], 0.99);
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 100 + (1 - 0.99) * 3.5);
    EXPECT_DOUBLE_EQ(e.Y, 100 + (1 - 0.99) * -2);
    struct Case {
        double x, y;
        bool freed;
    } cases[] = {{-20, 0, false}, {-20.5, 0, true}, {404, 0, false}, {404.5, 0, true},
                 {0, -20, false}, {0, -20.5, true}, {0, 468, false}, {0, 468.5, true}};
    // With all arguments zero the enemy does not move, and it is freed half a pixel beyond −20 to
    // 404 in X or −20 to 468 in Y.
    for (const Case& c : cases) {
        Start();
        PlaceEnemy(0, 135, c.x, c.y);
        RunEnemyFrames();
        EXPECT_EQ(Enemies[0].State, c.freed ? 0 : 1) << c.x << " " << c.y;
    }
}

// X is 192 + 70·sin(phase), Y is left alone, and the phase gains 0.014.
TEST(EnemyPattern140, SwaysAboutMidField) {
    Start();
    Enemy& e = PlaceEnemy(0, 140, 0, 77);
    e.RealArg[0] = 0.3;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 192 + 70 * std::sin(0.3));
    EXPECT_DOUBLE_EQ(e.Y, 77);
    EXPECT_DOUBLE_EQ(e.RealArg[0], 0.3 + 0.014);
}

// The spiral is X = RealArg[0] + r·cos θ and Y = RealArg[1] + 0.9·r·sin θ. Then θ gains
// IntArg[0]·0.004 and the radius RealArg[3] gains 0.7.
TEST(EnemyPattern145, SpiralsOutwardAndLeavesAtRadius420) {
    Start();
    Enemy& e = PlaceEnemy(0, 145, 0, 0);
    e.RealArg[0] = 192;
    e.RealArg[1] = 140;
    e.RealArg[2] = 0.5;
    e.RealArg[3] = 10;
    e.IntArg[0] = -3;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 192 + 10 * std::cos(0.5));
    EXPECT_DOUBLE_EQ(e.Y, 140 + 0.9 * 10 * std::sin(0.5));
    EXPECT_DOUBLE_EQ(e.RealArg[2], 0.5 + -3 * 0.004);
    EXPECT_DOUBLE_EQ(e.RealArg[3], 10.7);
    // At least 420 after the growth frees it.
    double onBound = 420 - 0.7;
    // The boundary case must grow to exactly 420 in floating point for it to be meaningful.
    ASSERT_EQ(onBound + 0.7, 420.0);
    struct Case {
        double radius;
        bool freed;
    } cases[] = {{onBound - 0.5, false}, {onBound, true}};
    for (const Case& c : cases) {
        Start();
        Enemy& f = PlaceEnemy(0, 145, 0, 0);
        f.RealArg[1] = 300;
        f.RealArg[3] = c.radius;
        RunEnemyFrames();
        EXPECT_EQ(f.State, c.freed ? 0 : 1) << c.radius;
    }
    // Above y -150 (strictly) it is freed.
    Start();
    Enemy& g = PlaceEnemy(0, 145, 0, 0);
    g.RealArg[1] = -150;
    g.RealArg[2] = 0;
    g.RealArg[3] = 50;  // Y = -150 exactly: stays
    RunEnemyFrames();
    // With θ held at 0, Y equals RealArg[1], so −150 stays and −150.5 is freed.
    EXPECT_EQ(g.State, 1);
    g.RealArg[1] = -150.5;
    g.RealArg[2] = 0;
    RunEnemyFrames();
    EXPECT_EQ(g.State, 0);
}

// Starting from −19, a −1.5 step lands on −20.5, past the −20 edge. The runner still ages the
// enemy to 6 and sets Facing on the frame its mover frees it, and skips the freed enemy
// afterwards.
TEST(EnemyRunner, AnEnemyItsMoverFreesStillAgesAndFacesThatFrame) {
    Start();
    Enemy& e = PlaceEnemy(0, 130, -19, 100, 5);
    e.RealArg[0] = -1.5;  // -20.5: freed, moving left
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
    EXPECT_EQ(e.Age, 6);
    EXPECT_EQ(e.Facing, 1);
    RunEnemyFrames();
    EXPECT_EQ(e.Age, 6) << "not called again";
}
