/*
 * Steps patterns 12, 17, 33, 51, 40, 207, 115 and 135 through their phase changes: relaunches,
 * aiming, colour switches, random scatters and cancelling. Start resets the world, sets Rank and
 * puts the player at (192, 400), and aimed headings are checked against atan2 toward that point.
 * The random table is tagged, so TaggedReal(n, range) predicts the n-th draw, and RandomIndex
 * counts how many draws a frame took. Most tests step every bullet with RunBulletFrames; the
 * pattern 207 tests call BulletPattern207 on one slot directly and set the shared
 * PatternArgReal/PatternArgInt by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

// Slot used for most bullets here; tests with two bullets use Slot + 1.
constexpr int Slot = 40;

void Start(int rank = 0) {
    ResetWorld();
    // Tagging the table lets TaggedReal(n, range) give the n-th draw, which the pattern 17 and 40
    // tests compare against.
    TagRandomTable();
    Rank = rank;
    Player.X = 192;
    Player.Y = 400;
}

}  // namespace

// ---- 012 -------------------------------------------------------------------------------

TEST(BulletPattern012, BrakesUntilAge79) {
    Start();
    // The last two arguments are the velocity (1, 2); RealArg[3] is the per-frame brake factor.
    Bullet& b = PlaceBullet(Slot, 12, 100, 100, 1, 2);
    b.RealArg[3] = 0.99;
    RunBulletFrames();
    // It moves by the velocity first, then brakes: X gains the full 1 and Vx becomes 0.99.
    EXPECT_DOUBLE_EQ(b.X, 101);
    EXPECT_DOUBLE_EQ(b.Y, 102);
    EXPECT_DOUBLE_EQ(b.Vx, 0.99);
    EXPECT_DOUBLE_EQ(b.Vy, 2 * 0.99);
    // Age 79 still brakes after its move.
    Bullet& c = PlaceBullet(Slot + 1, 12, 100, 100, 1, 2);
    // Age 79 is the last braking frame: it moves the full 1, then Vx halves.
    c.Age = 79;
    c.RealArg[3] = 0.5;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(c.X, 101);
    EXPECT_DOUBLE_EQ(c.Vx, 0.5);
}

TEST(BulletPattern012, RelaunchesAtAge80WithoutMovingThatFrame) {
    Start();
    Bullet& b = PlaceBullet(Slot, 12, 100, 100, 0.2, 0.1);
    b.Age = 80;
    b.RealArg[0] = -1.5;
    b.RealArg[1] = 2.5;
    b.RealArg[2] = 2.1;
    b.RealArg[3] = 0.5;
    // At Age 80, RealArg[0]/[1] become the velocity and RealArg[2] becomes Angle, the colour turns
    // orange, and the bullet does not move that frame.
    RunBulletFrames();
    EXPECT_EQ(b.X, 100);
    EXPECT_EQ(b.Y, 100);
    EXPECT_EQ(b.Vx, -1.5);
    EXPECT_EQ(b.Vy, 2.5);
    EXPECT_EQ(b.Angle, 2.1);
    EXPECT_EQ(b.Red, 255);
    EXPECT_EQ(b.Green, 170);
    EXPECT_EQ(b.Blue, 0);
    RunBulletFrames();  // 81: no more braking
    // 100 - 1.5 and 100 + 2.5: the new velocity, with no brake applied.
    EXPECT_DOUBLE_EQ(b.X, 98.5);
    EXPECT_DOUBLE_EQ(b.Y, 102.5);
    EXPECT_EQ(b.Vx, -1.5);
}

TEST(BulletPattern012, IsCulledOnlyFromAge81OnItsOwnBounds) {
    // The bottom edge (468) keeps a bullet that sits on it, while the left (-100), right (484) and
    // top (-150) edges free one on the bound.
    struct Case {
        int age;
        double x, y;
        bool freed;
    } cases[] = {
        {79, -500, -500, false},  // no culling before the relaunch
        {81, 200, 468, false},    // on the bottom bound
        {81, 200, 468.5, true},
        {81, -99.5, 200, false},
        {81, -100, 200, true},    // the sides and top free on the bound itself
        {81, 483.5, 200, false},
        {81, 484, 200, true},
        {81, 200, -149.5, false},
        {81, 200, -150, true},
    };
    for (const Case& c : cases) {
        Start();
        Bullet& b = PlaceBullet(Slot, 12, c.x, c.y);
        b.Age = c.age;
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.age << " " << c.x << " " << c.y;
    }
}

TEST(BulletPattern012, ARelaunchAtRestStaysPut) {
    Start();
    Bullet& b = PlaceBullet(Slot, 12, 150, 150, 1, 1);
    // With the RealArg values left at 0, the relaunch sets a zero velocity, so the bullet never
    // leaves its bounds and is never culled.
    b.Age = 80;
    RunBulletFrames(50);
    EXPECT_EQ(b.X, 150);
    EXPECT_EQ(b.Y, 150);
    EXPECT_EQ(b.State, 1);
}

// ---- 017 -------------------------------------------------------------------------------

TEST(BulletPattern017, ModeTwoTurnsBackAlongItsAngleInDegrees) {
    // Rank factors for ranks 0..3: 1.2, 1.4, 1.8, 1.8.
    const double factors[4] = {1.2, 1.4, 1.8, 1.8};
    for (int rank = 0; rank < 4; ++rank) {
        Start(rank);
        Bullet& b = PlaceBullet(Slot, 17, 100, 100, 3, 0);
        b.Age = 40;
        b.IntArg[0] = 2;
        b.RealArg[2] = 250;
        b.Angle = 0.7;
        RunBulletFrames();
        // In mode 2 the velocity is 0.8 x factor against the direction RealArg[2] in degrees, here
        // 250 degrees, which sends it back toward about 70 degrees.
        double a = DegToRad(250);
        double s = 0.8 * factors[rank];
        EXPECT_DOUBLE_EQ(b.Vx, -std::cos(a) * s) << rank;
        EXPECT_DOUBLE_EQ(b.Vy, -std::sin(a) * s) << rank;
        EXPECT_EQ(b.Angle, 0.7) << "the heading is not changed";
        EXPECT_EQ(b.X, 100) << "no move at Age 40";
        EXPECT_EQ(b.Red, 0);
        EXPECT_EQ(b.Green, 136);
        EXPECT_EQ(b.Blue, 102);
        // Modes 2 and 0 take no random draw.
        EXPECT_EQ(RandomIndex, 0);
    }
}

TEST(BulletPattern017, ModeOneTakesOneDrawForARandomDownwardHeading) {
    const double speeds[4] = {1.2, 1.4, 1.8, 1.8};
    for (int rank = 0; rank < 4; ++rank) {
        Start(rank);
        Bullet& b = PlaceBullet(Slot, 17, 100, 100, 3, 0);
        b.Age = 40;
        b.IntArg[0] = 1;
        RunBulletFrames();
        // Ranks 0 and 1 draw from 30 degrees with range 120, ranks 2 and 3 from 60 degrees with
        // range 60; the speed is the rank factor itself.
        double a = DegToRad(rank <= 1 ? TaggedReal(1, 120) + 30 : TaggedReal(1, 60) + 60);
        EXPECT_DOUBLE_EQ(b.Vx, std::cos(a) * speeds[rank]) << rank;
        EXPECT_DOUBLE_EQ(b.Vy, std::sin(a) * speeds[rank]) << rank;
        EXPECT_DOUBLE_EQ(b.Angle, a);
        EXPECT_EQ(b.Red, 238);
        EXPECT_EQ(b.Green, 119);
        EXPECT_EQ(b.Blue, 0);
        EXPECT_EQ(RandomIndex, 1);
    }
}

TEST(BulletPattern017, AnyOtherModeAimsAtThePlayer) {
    const double factors[4] = {0.9, 1.1, 1.8, 1.8};
    for (int mode : {0, 5}) {
        for (int rank = 0; rank < 4; ++rank) {
            Start(rank);
            Bullet& b = PlaceBullet(Slot, 17, 100, 100, 3, 0);
            b.Age = 40;
            b.IntArg[0] = mode;
            RunBulletFrames();
            // From (100, 100) to the player at (192, 400), with speed 1.6 x (0.9, 1.1, 1.8, 1.8).
            double a = std::atan2(400 - 100.0, 192 - 100.0);
            double s = 1.6 * factors[rank];
            EXPECT_DOUBLE_EQ(b.Vx, std::cos(a) * s);
            EXPECT_DOUBLE_EQ(b.Vy, std::sin(a) * s);
            EXPECT_DOUBLE_EQ(b.Angle, a);
            EXPECT_EQ(b.Red, 221);
            EXPECT_EQ(b.Green, 204);
            EXPECT_EQ(b.Blue, 0);
            EXPECT_EQ(RandomIndex, 0);
        }
    }
}

TEST(BulletPattern017, StopsDeadAtRanksFourAndFiveInEveryMode) {
    for (int rank : {4, 5}) {
        for (int mode : {0, 1, 2}) {
            Start(rank);
            Bullet& b = PlaceBullet(Slot, 17, 100, 100, 3, 1);
            b.Age = 40;
            b.IntArg[0] = mode;
            // At ranks 4 and 5 every mode zeroes the velocity, so after 100 frames the bullet has
            // not moved and has not been culled.
            RunBulletFrames(100);
            EXPECT_EQ(b.Vx, 0);
            EXPECT_EQ(b.Vy, 0);
            EXPECT_EQ(b.X, 100);
            EXPECT_EQ(b.State, 1);
        }
    }
}

TEST(BulletPattern017, FliesByItsVelocityAndIsCulledFromAge110) {
    Start();
    Bullet& b = PlaceBullet(Slot, 17, 100, 100, 1.5, -0.5);
    // Before Age 40 it only adds the velocity each frame.
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 101.5);
    EXPECT_DOUBLE_EQ(b.Y, 99.5);
    struct Case {
        int age;
        double x, y;
        bool freed;
    } cases[] = {
        {109, -500, 200, false},
        {110, 200, 472, false},
        {110, 200, 472.5, true},
        {110, -24, 200, false},
        {110, -24.5, 200, true},
        {110, 408, 200, false},
        {110, 408.5, 200, true},
        {110, 200, -99.5, false},
        {110, 200, -100, true},  // the top frees on the bound
    };
    for (const Case& c : cases) {
        Start();
        Bullet& d = PlaceBullet(Slot, 17, c.x, c.y);
        d.Age = c.age;
        RunBulletFrames();
        EXPECT_EQ(d.State, c.freed ? 0 : 1) << c.age << " " << c.x << " " << c.y;
    }
}

// ---- 033: the fountain ---------------------------------------------------------------------

TEST(BulletPattern033, SweepsWhileRisingAndBrakesOnceAboveY16) {
    Start();
    // X is set to 192 + 190 sin(RealArg[0]) whatever the start x was, and Y gains RealArg[1] each
    // frame.
    Bullet& b = PlaceBullet(Slot, 33, 0, 17);
    b.RealArg[0] = 0.4;
    b.RealArg[1] = -0.72;
    b.RealArg[2] = 0.05;
    b.RealArg[3] = 0.95;
    b.RealArg[4] = 0.0065;
    RunBulletFrames();  // phase 0: rises to 16.28, still not above 16
    EXPECT_DOUBLE_EQ(b.X, 192 + 190 * std::sin(0.4));
    EXPECT_DOUBLE_EQ(b.Y, 17 - 0.72);
    EXPECT_EQ(b.IntArg[0], 0);
    // The Y < 16 check switches IntArg[0] to phase 1 in this frame but leaves RealArg[1] untouched
    // until the next one.
    RunBulletFrames();  // 15.56 < 16: phase 1 from the next frame
    EXPECT_EQ(b.IntArg[0], 1);
    EXPECT_DOUBLE_EQ(b.RealArg[1], -0.72);
    RunBulletFrames();  // phase 1: sweep, step, then brake
    // The sweep angle is read before it grows by RealArg[4], so on the third frame X uses 0.4 + 2
    // x 0.0065.
    EXPECT_DOUBLE_EQ(b.X, 192 + 190 * std::sin(0.4 + 2 * 0.0065));
    EXPECT_NEAR(b.RealArg[1], -0.72 + 0.015, 1e-15);
    // In phase 1, RealArg[1] gains 0.015 and RealArg[4] is scaled by RealArg[3].
    EXPECT_NEAR(b.RealArg[4], 0.0065 * 0.95, 1e-15);
    EXPECT_EQ(b.Blue, 0) << "its colour holds until it falls";
}

TEST(BulletPattern033, TurnsCyanAndFallsOnceItsSpeedPassesTheThreshold) {
    Start();
    Bullet& b = PlaceBullet(Slot, 33, 100, 10);
    b.IntArg[0] = 1;
    b.RealArg[1] = 0.96;  // already past the threshold
    b.RealArg[2] = -0.05;
    b.RealArg[3] = 0.95;
    RunBulletFrames();  // the phase-1 step still sweeps, then it switches
    // Phase 2 turns cyan, and from then on each frame moves by RealArg[2] across and RealArg[1]
    // down.
    EXPECT_EQ(b.IntArg[0], 2);
    EXPECT_EQ(b.Red, 0);
    EXPECT_EQ(b.Green, 255);
    EXPECT_EQ(b.Blue, 255);
    double x = b.X, y = b.Y;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, x - 0.05);
    EXPECT_DOUBLE_EQ(b.Y, y + 0.96);
}

TEST(BulletPattern033, IsFreedOnlyWhileFallingBelowY456) {
    struct Case {
        int phase;
        double y;
        bool freed;
    } cases[] = {{2, 455, false}, {2, 455.5, true}, {7, 455.5, true}, {0, 900, false}, {1, 900, false}};
    for (const Case& c : cases) {
        Start();
        Bullet& b = PlaceBullet(Slot, 33, 100, c.y);
        b.IntArg[0] = c.phase;
        b.RealArg[1] = 1;
        b.RealArg[3] = 5;  // keeps braking in phase 1
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.phase << " " << c.y;
    }
}


// ---- 051 -------------------------------------------------------------------------------

TEST(BulletPattern051, FliesStraightThenIsPulledTowardThePlayerOverAges60To86) {
    Start();
    // PatternArgReal[0] is the pull strength shared by every pattern 51 bullet.
    PatternArgReal[0] = 0.12;
    Bullet& b = PlaceBullet(Slot, 51, 100, 100, 1, -2);
    b.Age = 59;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 101);
    EXPECT_DOUBLE_EQ(b.Vx, 1);
    EXPECT_EQ(b.Red, 0);
    RunBulletFrames();  // Age 60
    EXPECT_EQ(b.Red, 255);
    EXPECT_EQ(b.Green, 0);
    EXPECT_EQ(b.Blue, 0);
    // The pull is aimed from the spot after this frame's move, (102, 96), toward the player.
    double a = std::atan2(400 - 96.0, 192 - 102.0);
    EXPECT_DOUBLE_EQ(b.Vx, 1 + std::cos(a) * 0.12);
    EXPECT_DOUBLE_EQ(b.Vy, -2 + std::sin(a) * 0.12);
    // Only the sideways pull is shared: with 0 it steers only up and down.
    PatternArgReal[0] = 0;
    double vx = b.Vx;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.Vx, vx);
}

TEST(BulletPattern051, SlowsOverAges87To130AndLeavesByItsBounds) {
    Start();
    Bullet& b = PlaceBullet(Slot, 51, 100, 100, 1, 2);
    b.Age = 87;
    // Age 87 scales the velocity by 0.99.
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.Vx, 0.99);
    b.Age = 131;
    RunBulletFrames();
    // At Age 131 the velocity is left as it was.
    EXPECT_DOUBLE_EQ(b.Vx, 0.99);
    struct Case {
        double x, y;
        bool freed;
    } cases[] = {{100, 480, false}, {100, 480.5, true}, {-32, 100, false}, {-32.5, 100, true},
                 {416, 100, false}, {416.5, 100, true}, {100, -64, false}, {100, -64.5, true}};
    for (const Case& c : cases) {
        Start();
        Bullet& d = PlaceBullet(Slot, 51, c.x, c.y);
        d.Age = 200;
        RunBulletFrames();
        EXPECT_EQ(d.State, c.freed ? 0 : 1) << c.x << " " << c.y;
    }
}

// ---- 040 -------------------------------------------------------------------------------

namespace {

// A stream bullet as the mid-boss lays it: out along h from (100, 150), circling the point
// 184 pixels away, released at Age 40.
Bullet& PlaceStreamBullet(double h, int release) {
    Bullet& b = PlaceBullet(Slot, 40, 100, 150);
    b.IntArg[0] = release;
    // RealArg[0]/[1] are the per-frame outward step of 12 along h, RealArg[2]/[3] the circle
    // centre, RealArg[4] the start angle on the circle, opposite h.
    b.RealArg[0] = 12 * std::cos(h);
    b.RealArg[1] = 12 * std::sin(h);
    b.RealArg[2] = 100 + 184 * std::cos(h);
    b.RealArg[3] = 150 + 184 * std::sin(h);
    b.RealArg[4] = h + 3.1415926535898;
    b.Red = 200;
    b.Green = 100;
    return b;
}

}  // namespace

TEST(BulletPattern040, FliesOutThenCirclesThePointWithoutDrawing) {
    Start();
    Bullet& b = PlaceStreamBullet(0, 40);
    RunBulletFrames(10);
    // Ten steps of 12 along heading 0.
    EXPECT_DOUBLE_EQ(b.X, 220);  // 120 pixels along the heading
    EXPECT_NEAR(b.Y, 150, 1e-9);
    RunBulletFrames();           // Age 10: on the circle, opposite the point from where it went
    // A radius of 64 about (284, 150) at angle pi is (220, 150), the same spot, so the switch to
    // circling leaves no jump; the angle then advances 0.314.
    EXPECT_DOUBLE_EQ(b.X, 284 + 64 * std::cos(3.1415926535898));
    EXPECT_DOUBLE_EQ(b.RealArg[4], 3.1415926535898 + 0.314);
    RunBulletFrames(19);         // Ages 11..29
    double angle = 3.1415926535898 + 0.314;
    // Adding 0.314 one at a time follows the bullet's running sum, which a single 19 x 0.314 might
    // not match to EXPECT_DOUBLE_EQ precision.
    for (int i = 0; i < 18; ++i) angle += 0.314;
    EXPECT_DOUBLE_EQ(b.X, 284 + 64 * std::cos(angle));
    EXPECT_DOUBLE_EQ(b.Y, 150 + 64 * std::sin(angle));
    EXPECT_EQ(RandomIndex, 0);
    EXPECT_EQ(b.Kind, 0);
}

TEST(BulletPattern040, ScattersAtAge30JittersAndLaunchesAtItsReleaseAge) {
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        // IntArg[0] = 33 is the release Age.
        Bullet& b = PlaceStreamBullet(0, 33);
        b.Age = 30;
        RunBulletFrames();
        // Three draws: the scatter's direction and distance, the jitter.
        EXPECT_EQ(RandomIndex, 3);
        EXPECT_EQ(b.Kind, 9);
        EXPECT_EQ(b.BlendMode, 2);
        EXPECT_EQ(b.Red, 0);
        EXPECT_EQ(b.Green, 255);
        EXPECT_EQ(b.Blue, 255);
        double a = DegToRad(TaggedReal(1, 359));
        // The scatter distance is 0.1 x a draw of range 580, at most 58 pixels from the circle
        // centre, and each jitter is 1.5 pixels in a random direction.
        double r = 0.1 * TaggedReal(2, 580);
        double j = DegToRad(TaggedReal(3, 359));
        double x = 284 + r * std::cos(a) + 1.5 * std::cos(j);
        double y = 150 + r * std::sin(a) + 1.5 * std::sin(j);
        EXPECT_DOUBLE_EQ(b.X, x);
        EXPECT_DOUBLE_EQ(b.Y, y);
        RunBulletFrames(2);  // Ages 31, 32: one jitter draw each
        EXPECT_EQ(RandomIndex, 5);
        for (int d = 4; d <= 5; ++d) {
            double jd = DegToRad(TaggedReal(d, 359));
            x += 1.5 * std::cos(jd);
            y += 1.5 * std::sin(jd);
        }
        EXPECT_DOUBLE_EQ(b.X, x);
        RunBulletFrames();  // Age 33: heading and speed (two draws), then the jitter
        EXPECT_EQ(RandomIndex, 8);
        // The offset o lies in [-1.3, 1.3] about the line to the player, and a larger |o| lowers
        // the speed by 0.25 |o|.
        double o = 0.01 * TaggedReal(6, 260) - 1.3;
        EXPECT_DOUBLE_EQ(b.RealArg[5], std::atan2(400 - y, 192 - x) + o);
        // Ranks 0..2 use range 100 and factor 1.1, rank 3 uses range 230 and factor 0.7.
        double speed = rank <= 2 ? (0.01 * TaggedReal(7, 100) + 1.2 - 0.25 * std::fabs(o)) * 1.1
                                 : (0.01 * TaggedReal(7, 230) + 1.2 - 0.25 * std::fabs(o)) * 0.7;
        EXPECT_DOUBLE_EQ(b.RealArg[6], speed);
        double jd = DegToRad(TaggedReal(8, 359));
        x += 1.5 * std::cos(jd);
        y += 1.5 * std::sin(jd);
        RunBulletFrames();  // Age 34: flies, no draw
        EXPECT_EQ(RandomIndex, 8);
        // Once released it flies along RealArg[5] at speed RealArg[6] with no further draws.
        EXPECT_DOUBLE_EQ(b.X, x + std::cos(b.RealArg[5]) * speed);
        EXPECT_DOUBLE_EQ(b.Y, y + std::sin(b.RealArg[5]) * speed);
    }
}

TEST(BulletPattern040, InFlightIsFreedJustBeyondItsBox) {
    struct Case {
        double x, y;
        bool freed;
    } cases[] = {
        {-16, 200, false}, {-16.5, 200, true}, {400, 200, false}, {400.5, 200, true},
        {200, -16, false}, {200, -16.5, true}, {200, 464, false}, {200, 464.5, true},
    };
    for (const Case& c : cases) {
        Start();
        Bullet& b = PlaceBullet(Slot, 40, c.x, c.y);
        b.Age = 50;
        b.IntArg[0] = 40;
        b.RealArg[6] = 0;
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.x << " " << c.y;
    }
}

namespace {

Bullet& PlaceRingBullet(int slot, double angle, double radius, double rate, int then) {
    // RealArg[0] is the angle about the centre (192, 224), RealArg[1] the radius, RealArg[4] the
    // closing rate, and IntArg[1] chooses what happens at the centre.
    Bullet& b = PlaceBullet(slot, 207, 0, 0);
    b.RealArg[0] = angle;
    b.RealArg[1] = radius;
    b.RealArg[4] = rate;
    b.IntArg[1] = then;
    return b;
}

}  // namespace

TEST(BulletPattern207, ClosesInOnTheCentreWithARateEasingTowardOne) {
    ResetWorld();
    Bullet& b = PlaceRingBullet(0, -HalfPi, 176, 0, 0);
    BulletPattern207(0);
    EXPECT_DOUBLE_EQ(b.X, 192 + 176 * std::cos(-HalfPi));
    EXPECT_DOUBLE_EQ(b.Y, 224 - 176);
    EXPECT_EQ(b.RealArg[1], 176) << "the rate was 0";
    // The rate eases as rate + (1 - rate)/100: 0 becomes 0.01, then 0.01 + 0.99/100 = 0.0199.
    EXPECT_DOUBLE_EQ(b.RealArg[4], 0.01);
    BulletPattern207(0);
    // The radius shrinks by the rate it had before easing.
    EXPECT_DOUBLE_EQ(b.RealArg[1], 176 - 0.01);
    EXPECT_DOUBLE_EQ(b.RealArg[4], 0.01 + 0.99 / 100);
}

TEST(BulletPattern207, AtTheCentreItReopensBurstsYellowInTurnOrDriftsBlue) {
    ResetWorld();
    Player.X = 192;
    Player.Y = 400;  // straight below the centre
    PatternArgReal[0] = 0.5;
    PatternArgInt[0] = 3;
    // Reopens: phase 1 at radius 0, then grows along the live angle plus its offset.
    Bullet& a = PlaceRingBullet(0, 0, 0.5, 1, 0);
    a.RealArg[2] = 0.25;
    BulletPattern207(0);
    // With rate 1, a radius of 0.5 passes the centre; it is clamped to 0 and IntArg[0] becomes 1.
    EXPECT_EQ(a.IntArg[0], 1);
    EXPECT_EQ(a.RealArg[1], 0);
    BulletPattern207(0);
    EXPECT_DOUBLE_EQ(a.X, 192);
    EXPECT_DOUBLE_EQ(a.RealArg[1], 0.044);
    BulletPattern207(0);
    // The direction is 0.75, the sum of PatternArgReal[0] = 0.5 and the offset RealArg[2] = 0.25
    // (RealArg[0] is 0 here).
    EXPECT_DOUBLE_EQ(a.X, 192 + 0.044 * std::cos(0.75));
    EXPECT_DOUBLE_EQ(a.Y, 224 + 0.044 * std::sin(0.75));
    // Bursts: toward the player turned by the shared count of pi/5, which then counts up.
    Bullet& b = PlaceRingBullet(1, 0, 0.5, 1, 1);
    BulletPattern207(1);
    EXPECT_EQ(b.IntArg[0], 2);
    EXPECT_EQ(PatternArgInt[0], 4);
    // Straight down to the player is atan2(176, 0) = pi/2, then turned by the shared count 3 x
    // pi/5; the count rises to 4 afterward.
    double heading = std::atan2(176.0, 0.0) + 3 * Pi / 5;
    EXPECT_DOUBLE_EQ(b.Vx, 1.5 * std::cos(heading));
    EXPECT_DOUBLE_EQ(b.Vy, 1.5 * std::sin(heading));
    EXPECT_EQ(b.Red, 255);
    EXPECT_EQ(b.Green, 255);
    EXPECT_EQ(b.X, 192);
    EXPECT_EQ(b.Y, 224);
    // Drifts: 0.4 straight at the player, blue.
    Bullet& c = PlaceRingBullet(2, 0, 0.5, 1, 2);
    BulletPattern207(2);
    EXPECT_EQ(c.IntArg[0], 2);
    EXPECT_DOUBLE_EQ(c.Vy, 0.4);
    EXPECT_EQ(c.Blue, 255);
    // Drifting neither reads nor bumps the shared count.
    EXPECT_EQ(PatternArgInt[0], 4);
    BulletPattern207(2);
    EXPECT_DOUBLE_EQ(c.Y, 224.4);
    c.Y = 481;
    BulletPattern207(2);
    EXPECT_EQ(c.State, 0);
}

TEST(BulletPattern207, ARingBulletMadeAtTheCentreStaysThereClosing) {
    ResetWorld();
    Bullet& b = PlaceRingBullet(0, 1.0, 0, 1, 1);
    // A bullet that starts at radius 0 stays in phase 0 at the centre.
    for (int i = 0; i < 5; ++i) BulletPattern207(0);
    EXPECT_EQ(b.IntArg[0], 0);
    EXPECT_EQ(b.X, 192);
    EXPECT_EQ(b.Y, 224);
}

// ---- 115 -------------------------------------------------------------------------------

TEST(BulletPattern115, BrakesThenAtAge50TurnsRedAlongTheEnemysLineOfSight) {
    Start();
    Enemy& e = PlaceEnemy(5, 133, 192, 120);
    // PatternArgInt[0] names the enemy slot whose line of sight is used.
    PatternArgInt[0] = 5;
    Bullet& b = PlaceBullet(Slot, 115, 100, 100, 1, 2);
    b.RealArg[0] = 0.5;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 100.5);
    EXPECT_DOUBLE_EQ(b.Y, 101);
    // Each frame moves by (1 - RealArg[0]) x velocity, then RealArg[0] is scaled by 0.95: a step
    // of 0.5, then 0.475.
    EXPECT_DOUBLE_EQ(b.RealArg[0], 0.475);
    b.Age = 50;
    double x = b.X, y = b.Y;
    e.X = 300;  // where the enemy is now counts
    RunBulletFrames();
    // From the enemy's current spot (300, 120) to the player (192, 400).
    double a = std::atan2(400 - 120.0, 192 - 300.0);
    EXPECT_DOUBLE_EQ(b.X, x + (1 - 0.475) * 1) << "it moves before it turns";
    EXPECT_DOUBLE_EQ(b.Y, y + (1 - 0.475) * 2);
    EXPECT_DOUBLE_EQ(b.Vx, 5 * std::cos(a));
    EXPECT_DOUBLE_EQ(b.Vy, 5 * std::sin(a));
    EXPECT_DOUBLE_EQ(b.Angle, a);
    EXPECT_EQ(b.RealArg[0], 1);
    EXPECT_EQ(b.Red, 255);
    EXPECT_EQ(b.Green, 0);
    EXPECT_EQ(b.Blue, 0);
    x = b.X;
    RunBulletFrames();
    // RealArg[0] was reset to 1, so the next step is (1 - 1) x velocity = 0; after that it becomes
    // 0.95, which gives 0.05 x 5.
    EXPECT_EQ(b.X, x) << "stopped for a frame";
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, x + 0.05 * 5 * std::cos(a));
}

// A slot that is no enemy slot gives no line to follow: the bullet flies on.
TEST(BulletPattern115, WithAnOwnerSlotOutsideThePoolItFliesOn) {
    for (int slot : {-1, EnemyPoolSize}) {
        Start();
        PatternArgInt[0] = slot;
        Bullet& b = PlaceBullet(Slot, 115, 100, 100, 1, 2);
        b.Age = 50;
        RunBulletFrames(2);
        EXPECT_EQ(b.Vx, 1) << slot;
        EXPECT_EQ(b.Vy, 2) << slot;
        // RealArg[0] defaults to 0, so each of the two frames moves the full velocity of 1.
        EXPECT_EQ(b.X, 102) << slot;
    }
}

TEST(BulletPattern115, IsCulledTwentyPixelsBeyondTheField) {
    struct Case {
        double x, y;
        bool freed;
    } cases[] = {{-20, 100, false}, {-20.5, 100, true}, {404.5, 100, true}, {100, 468, false},
                 {100, 468.5, true}, {100, -20.5, true}};
    for (const Case& c : cases) {
        Start();
        Bullet& b = PlaceBullet(Slot, 115, c.x, c.y);
        RunBulletFrames();
        EXPECT_EQ(b.State, c.freed ? 0 : 1) << c.x << " " << c.y;
    }
}

TEST(BulletPattern135, BrakesByFourPercentAndAt90IsCancelledWithoutItsSwitch) {
    StartAtRank(4, 192, 400);
    Bullet& b = PlaceBullet(0, 135, 100, 100, 5, 0);
    b.CancelProof = 1;
    RunBulletFrames();
    EXPECT_DOUBLE_EQ(b.X, 105);
    // It moves 5, then brakes by 0.96 to 4.8.
    EXPECT_DOUBLE_EQ(b.Vx, 4.8);
    b.Age = 90;
    RunBulletFrames();
    // IntArg[2] is 0, so at Age 90 the bullet is cancelled (State 3) even with CancelProof set.
    EXPECT_EQ(b.State, 3) << "cancelled, cancel-proof or not";
}

TEST(BulletPattern135, At90TurnsYellowAboutAndTakesTheStutterOfItsStepsQuadrant) {
    struct Case {
        double sx, sy;
        int pattern;
    };
    // A step of 0 counts as positive.
    for (Case c : {Case{-1, -1, 136}, Case{-1, 0, 137}, Case{0, -1, 138}, Case{2, 3, 139}}) {
        StartAtRank(4, 192, 400);
        Bullet& b = PlaceBullet(0, 135, 100, 100, 1, 1);
        b.Red = 0;
        b.Green = 0;
        b.Blue = 255;
        b.Angle = 0.5;
        b.IntArg[2] = 1;
        b.RealArg[0] = c.sx;
        b.RealArg[1] = c.sy;
        b.Age = 90;
        RunBulletFrames();
        EXPECT_EQ(b.Pattern, c.pattern);
        EXPECT_EQ(b.State, 1);
        EXPECT_EQ(b.Red, 255);
        EXPECT_EQ(b.Green, 255);
        EXPECT_EQ(b.Blue, 0);
        EXPECT_DOUBLE_EQ(b.Angle, 0.5 + Pi);
        EXPECT_EQ(b.Age, 91) << "its Age runs on";
        EXPECT_DOUBLE_EQ(b.X, 101) << "it still moved in that call";
    }
}

TEST(BulletPattern135, ABulletOfTheClosingCircleBacksOffThenStepsInwardFacingItsWay) {
    // Laid 80 pixels out along heading a at speed 5, its step -4 times that velocity.
    StartAtRank(4, 192, 300);
    double a = 0.7;
    Bullet& b = PlaceBullet(0, 135, 192 + 80 * std::cos(a), 300 + 80 * std::sin(a), 5 * std::cos(a),
                            5 * std::sin(a));
    b.Angle = a;
    b.RealArg[0] = -20 * std::cos(a);
    b.RealArg[1] = -20 * std::sin(a);
    b.IntArg[0] = 30;
    b.IntArg[1] = 0;
    b.IntArg[2] = 1;
    RunBulletFrames(91);  // Ages 0..90
    // The step points along a + pi, inward, and its quadrant sets the new pattern.
    ASSERT_EQ(b.Pattern, 136 + QuadrantOf(a + Pi, 1));
    // It has backed off by 5 (1 - 0.96^91) / 0.04 along a.
    double out = 80 + 5 * (1 - std::pow(0.96, 91)) / 0.04;
    // 0.96^91 is about 0.024, so the bullet is about 80 + 122 = 202 pixels out.
    EXPECT_NEAR(std::hypot(b.X - 192, b.Y - 300), out, 1e-9);
    // Drawn facing its motion: the picture turned to the step's heading.
    EXPECT_NEAR(std::remainder(b.Angle - std::atan2(b.RealArg[1], b.RealArg[0]), TwoPi), 0, 1e-12);
    // It stays at the same radius through Ages 91..119.
    RunBulletFrames(29);  // Ages 91..119: still
    EXPECT_NEAR(std::hypot(b.X - 192, b.Y - 300), out, 1e-9);
    RunBulletFrames();  // Age 120: 20 pixels in
    // At Age 120 it moves by the step, whose length is 20.
    EXPECT_NEAR(std::hypot(b.X - 192, b.Y - 300), out - 20, 1e-9);
    EXPECT_EQ(b.State, 1);
}
