/*
 * Checks the stage 6 road enemies 125 to 128 and 132 to 134 at rank 4, with the player at (150,
 * 400). Several of them fire on StageFrame rather than their own Age. The local FiringAges
 * therefore advances StageFrame after every call, and with byStageFrame it records stage frames
 * instead of Ages. As in the other files, bullets are cleared after each recorded frame, and cases
 * place enemies at a chosen Age to reach a step directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/effects.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "platform/kit.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

constexpr double PlayerX = 150;
constexpr double PlayerY = 400;

void Start() { StartAtRank(4, PlayerX, PlayerY); }

double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

// Ages (or, with byStageFrame, stage frames) of the calls that fired, clearing the bullets.
std::vector<int> FiringAges(Enemy& e, int lastAge, bool byStageFrame = false) {
    std::vector<int> ages;
    // Stops at lastAge or when the enemy is freed. Each pass runs one frame, then steps the stage
    // clock, then clears the pool.
    while (e.Age <= lastAge && e.State == 1) {
        int when = byStageFrame ? StageFrame : e.Age;
        size_t before = UsedBulletSlots().size();
        RunEnemyFrames();
        ++StageFrame;
        if (UsedBulletSlots().size() > before) ages.push_back(when);
        for (int s : UsedBulletSlots()) Bullets[s].State = 0;
    }
    return ages;
}

}  // namespace

// ---- 125 -------------------------------------------------------------------------------

TEST(EnemyPattern125, ShuttlesBetweenX20And364) {
    Start();
    // It moves 4 a frame. Reaching 364 sets IntArg[0] to 1 and turns it back, and reaching 20 sets
    // it to 0.
    Enemy& e = PlaceEnemy(0, 125, 360, 100, 501);
    RunEnemyFrames();
    EXPECT_EQ(e.X, 364);
    EXPECT_EQ(e.IntArg[0], 1);
    RunEnemyFrames();
    EXPECT_EQ(e.X, 360);
    e.X = 24;
    RunEnemyFrames();
    EXPECT_EQ(e.X, 20);
    EXPECT_EQ(e.IntArg[0], 0);
}

TEST(EnemyPattern125, ThrowsFifteenBulletsInThreeArcsAtAges10To490) {
    Start();
    Enemy& e = PlaceEnemy(0, 125, -30, 100);
    // Volleys come every 30 frames from Age 10 through Age 490, 17 in all. Each takes 0.8 off
    // RealArg[0].
    std::vector<int> ages = FiringAges(e, 549);
    ASSERT_EQ(ages.size(), 17u);
    EXPECT_EQ(ages.front(), 10);
    EXPECT_EQ(ages.back(), 490);
    EXPECT_DOUBLE_EQ(e.RealArg[0], -0.8 * 17);
    Start();
    Enemy& f = PlaceEnemy(0, 125, 100, 100, 10);
    f.RealArg[0] = 1.0;
    RunEnemyFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 15u);
    int k = 0;
    // Eighteen directions, 20 degrees apart, skip every sixth, which leaves 15. The rest come in
    // yellow, cyan and magenta groups of five.
    for (int i = 0; i < 18; ++i) {
        if (i % 6 == 0) continue;
        const Bullet& b = Bullets[slots[k++]];
        // Direction i is RealArg[0] plus (i + 1) twentieth-of-a-half-turn steps, with its velocity
        // of 3.2 stored in RealArg[0] and RealArg[1].
        double a = 1.0 + 0.3490658503988667 * (i + 1);
        EXPECT_EQ(b.Kind, 3);
        EXPECT_EQ(b.State, 2);
        EXPECT_EQ(b.Red, i <= 11 && i > 5 ? 0 : 255) << i;
        EXPECT_EQ(b.Green, i <= 11 ? 255 : 0) << i;
        EXPECT_EQ(b.Blue, i <= 5 ? 0 : 255) << i;
        EXPECT_EQ(b.Pattern, 113);
        // The bullets leave from the position after this frame's 4 px step.
        EXPECT_EQ(b.X, 104);
        EXPECT_EQ(b.Y, 100);
        EXPECT_NEAR(b.RealArg[0], std::cos(a) * 3.2, 1e-9) << i;
        EXPECT_NEAR(b.RealArg[1], std::sin(a) * 3.2, 1e-9) << i;
    }
    EXPECT_DOUBLE_EQ(f.RealArg[0], 0.2);
}

TEST(EnemyPattern125, FromAge550ItClimbsAwayAndIsGoneAboveYMinus30) {
    Start();
    Enemy& e = PlaceEnemy(0, 125, 100, -26.5, 550);
    RunEnemyFrames();
    // From Age 550 it climbs 3 a frame. It is still kept at -29.5 and freed once past -30.
    EXPECT_EQ(e.Y, -29.5);
    EXPECT_EQ(e.State, 1);
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
}

// ---- 126 -------------------------------------------------------------------------------

TEST(EnemyPattern126, ShootsStraightUpOnEveryTenthStageFrameInsideTheField) {
    Start();
    StageFrame = 663;
    Enemy& e = PlaceEnemy(0, 126, 200, 432);
    e.IntArg[0] = 190;
    // Starting at stage frame 663 it fires on 670, 680 and 690, the multiples of 10.
    EXPECT_EQ(FiringAges(e, 30, true), (std::vector<int>{670, 680, 690}));
    Start();
    StageFrame = 700;
    Enemy& f = PlaceEnemy(0, 126, 200, 432);
    f.IntArg[0] = 190;
    RunEnemyFrames();
    // One bullet goes straight up at 1.5, using IntArg[0] as green. It leaves from 195, after this
    // frame's 5 px step left.
    ExpectFanAt(UsedBulletSlots(), 0, {10, 2, 255, 190, 0, 0, 255, 1, 0, 1.5, -HalfPi, true, 0, 195, 432});
    Start();
    StageFrame = 700;
    // This step takes it from 389 to 384, the edge, so it fires nothing. From -15.5 it passes the
    // left edge and is freed.
    PlaceEnemy(0, 126, 389, 432);
    Enemy& gone = PlaceEnemy(1, 126, -15.5, 432);
    RunEnemyFrames();
    EXPECT_TRUE(UsedBulletSlots().empty()) << "x 384 is on the edge";
    EXPECT_EQ(gone.State, 0);
}

// ---- 127 -------------------------------------------------------------------------------

TEST(EnemyPattern127, StandsStillFiringForAges120To499ThenDriftsOut) {
    Start();
    Enemy& e = PlaceEnemy(0, 127, -30, 20);
    RunEnemyFrames(120);
    // For Ages 0..119 it moves 2 right and 0.5 down a frame.
    EXPECT_EQ(e.X, -30 + 240);
    EXPECT_EQ(e.Y, 20 + 60);
    StageFrame = 0;
    // Over Ages 120..499 it fires ten times on the stage clock, first at 40 and then at 60.
    std::vector<int> frames = FiringAges(e, 499, true);
    EXPECT_EQ(frames.size(), 10u);
    EXPECT_EQ(frames.front(), 40);
    EXPECT_EQ(frames[1], 60);
    EXPECT_EQ(e.X, 210) << "it never moved while firing";
    StageFrame = 40;
    RunEnemyFrames();
    EXPECT_TRUE(UsedBulletSlots().empty()) << "from Age 500 it no longer fires";
    // From Age 500 it drifts 2 right again and no longer fires.
    EXPECT_EQ(e.X, 212);
    Start();
    StageFrame = 60;
    Enemy& f = PlaceEnemy(0, 127, 200, 100, 300);
    RunEnemyFrames();
    // One blue bullet at 1.3, aimed at the player.
    ExpectFanAt(UsedBulletSlots(), 0, {2, 1, 0, 64, 255, 2, 255, 1, 0, 1.3, AimFrom(200, 100), true, 0, 200, 100});
    Enemy& still = PlaceEnemy(1, 127, 500, 100, 300);
    RunEnemyFrames();
    EXPECT_EQ(still.State, 1) << "not freed while it fires";
    Enemy& gone = PlaceEnemy(2, 127, 413, 100, 500);
    RunEnemyFrames();
    EXPECT_EQ(gone.State, 0);
    (void)f;
}

// ---- 128 -------------------------------------------------------------------------------

TEST(EnemyPattern128, LaysStillBulletsOnTheEdgeThatSetOffTogether) {
    Start();
    StageFrame = 1400;
    Enemy& e = PlaceEnemy(0, 128, 414, 10);
    e.IntArg[0] = 0;
    e.IntArg[1] = 0;
    e.IntArg[2] = 255;
    RunEnemyFrames();
    ++StageFrame;
    // Edge state 0 runs along the top, closing a fortieth of the gap to x 10.
    EXPECT_DOUBLE_EQ(e.X, 414 + (10 - 414) / 40.0);
    // The aim is taken from the bullet's spot on the edge, not from the enemy, and stored in
    // PatternArgReal of the current edge.
    double aim = std::atan2(PlayerY - 0, PlayerX - e.X);
    EXPECT_DOUBLE_EQ(PatternArgReal[0], aim);
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 1u);
    const Bullet& b = Bullets[slots[0]];
    EXPECT_EQ(b.Kind, 11);
    EXPECT_EQ(b.Blue, 255);
    EXPECT_EQ(b.Pattern, 114);
    EXPECT_DOUBLE_EQ(b.X, e.X);
    EXPECT_EQ(b.Y, 0);
    EXPECT_DOUBLE_EQ(b.Angle, aim);
    // The bullet stays still, with its velocity of 2.5 along the aim held in RealArg[0] and
    // RealArg[1].
    EXPECT_DOUBLE_EQ(b.RealArg[0], std::cos(aim) * 2.5);
    EXPECT_DOUBLE_EQ(b.RealArg[1], std::sin(aim) * 2.5);
    EXPECT_EQ(b.Age, 0);
    for (int i = 0; i < 4; ++i) {
        RunEnemyFrames();
        ++StageFrame;
    }
    slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 2u) << "every fourth stage frame";
    EXPECT_EQ(Bullets[slots[1]].Age, 4);
    // Bullets come every fourth stage frame. They all keep the aim taken at the run's start, so
    // they set off together.
    EXPECT_DOUBLE_EQ(Bullets[slots[1]].Angle, aim) << "the aim of the run's start";
}

TEST(EnemyPattern128, RunsRoundTheEdgesFromEachOfWhichItsBulletsLeave) {
    struct Case {
        int state;
        double x, y;       // where it is
        double ox, oy;     // where its bullet lies
        double ex, ey;     // where it is after the frame
    } cases[] = {
        {0, 100, 10, 100 + (10 - 100) / 40.0, 0, 100 + (10 - 100) / 40.0, 10},
        {1, 10, 100, 0, 100 + (438 - 100) / 35.0, 10, 100 + (438 - 100) / 35.0},
        {2, 100, 438, 100 + (374 - 100) / 40.0, 448, 100 + (374 - 100) / 40.0, 438},
        {3, 374, 100, 384, 100 + (10 - 100) / 35.0, 374, 100 + (10 - 100) / 35.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Start();
        StageFrame = 2000;
        Enemy& e = PlaceEnemy(0, 128, c.x, c.y, 120);
        e.IntArg[3] = c.state;
        RunEnemyFrames();
        EXPECT_DOUBLE_EQ(e.X, c.ex);
        EXPECT_DOUBLE_EQ(e.Y, c.ey);
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), 1u);
        EXPECT_DOUBLE_EQ(Bullets[slots[0]].X, c.ox);
        EXPECT_DOUBLE_EQ(Bullets[slots[0]].Y, c.oy);
        EXPECT_DOUBLE_EQ(PatternArgReal[c.state], std::atan2(PlayerY - c.oy, PlayerX - c.ox));
    }
}

TEST(EnemyPattern128, ChangesEdgeAtEachRunEndAndAfterFrame3400LeavesAndIsGone) {
    struct Case {
        int stageFrame, state, next;
        bool freed;
    } cases[] = {{3400, 0, 1, false}, {3400, 3, 0, false}, {3401, 1, 11, false},
                 {3401, 3, 13, false}, {3401, 12, 12, true}, {2000, 10, 10, true}};
    for (const Case& c : cases) {
        Start();
        StageFrame = c.stageFrame;
        Enemy& e = PlaceEnemy(0, 128, 100, 100, 239);
        e.IntArg[3] = c.state;
        RunEnemyFrames();
        EXPECT_EQ(e.IntArg[3], c.next) << c.stageFrame << " " << c.state;
        EXPECT_EQ(e.State, c.freed ? 0 : 1) << c.stageFrame << " " << c.state;
    }
    Start();
    StageFrame = 3401;
    Enemy& e = PlaceEnemy(0, 128, 100, 100, 10);
    e.IntArg[3] = 11;
    RunEnemyFrames();
    // Leaving state 11 closes a fortieth of the gap to x -40 and lays nothing.
    EXPECT_DOUBLE_EQ(e.X, 100 + (-40 - 100) / 40.0) << "out by the left";
    EXPECT_TRUE(UsedBulletSlots().empty());
}

// ---- 132 -------------------------------------------------------------------------------

TEST(EnemyPattern132, WeavesDownFiringWiderAndFasterAtAges30_80_180) {
    Start();
    Enemy& e = PlaceEnemy(0, 132, 192, -20);
    e.RealArg[0] = 3.4;
    e.RealArg[1] = -0.03;
    RunEnemyFrames();
    // X moves by RealArg[0], which then gains RealArg[1], and Y moves 2 a frame.
    EXPECT_DOUBLE_EQ(e.X, 195.4);
    EXPECT_EQ(e.Y, -18);
    EXPECT_DOUBLE_EQ(e.RealArg[0], 3.37);
    struct Shot {
        int age, red, green, blue, count;
        double speed;
    } shots[] = {{30, 0, 200, 255, 1, 2.6}, {80, 255, 255, 0, 3, 2.9}, {180, 255, 0, 0, 5, 3.2}};
    int draw = 0;
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.age);
        while (e.Age < s.age) {
            RunEnemyFrames();
            ASSERT_TRUE(UsedBulletSlots().empty());
        }
        RunEnemyFrames();
        ++draw;
        // Each shot draws once for an aim offset of up to ±0.05 rad, making three draws in all.
        double off = TaggedReal(draw, 100) * 0.001 - 0.05;
        ExpectFanAt(UsedBulletSlots(), 0,
                    {10, 0, s.red, s.green, s.blue, 0, 255, s.count, 0.17, s.speed, AimFrom(e.X, e.Y) + off, true, 0, e.X, e.Y});
        for (int slot : UsedBulletSlots()) Bullets[slot].State = 0;
    }
    EXPECT_EQ(RandomIndex, 3);
    // Below the field at y 466.5 and past Age 180, it is freed on this frame.
    Enemy& gone = PlaceEnemy(1, 132, 100, 466.5, 200);
    RunEnemyFrames();
    EXPECT_EQ(gone.State, 0);
}

// ---- 133 -------------------------------------------------------------------------------

TEST(EnemyPattern133, GlidesInAndFiresThirteenWayFansEveryTenFrames) {
    Start();
    Enemy& e = PlaceEnemy(0, 133, 192, -30);
    e.RealArg[0] = 5;
    // Fans come every ten frames from Age 90 through Age 590: (590 - 90) / 10 + 1 = 51.
    std::vector<int> ages = FiringAges(e, 700);
    EXPECT_EQ(ages.front(), 90);
    EXPECT_EQ(ages.back(), 590);
    EXPECT_EQ(ages.size(), 51u);
    for (int age : {120, 130}) {
        Start();
        Enemy& f = PlaceEnemy(0, 133, 192, 100, age);
        RunEnemyFrames();
        // The Age 120 fan is red-green with 115 in its last setting, and the Age 130 fan is green
        // with 0.
        bool relaunched = age == 120;
        ExpectFanAt(UsedBulletSlots(), 0,
                    {11, 0, relaunched ? 255 : 0, 255, 0, 0, 255, 13, 0.23, 3.0, AimFrom(192, 100), true, relaunched ? 115 : 0, 192, 100});
        EXPECT_EQ(f.Y, 100) << "it stands while it fires";
    }
}

TEST(EnemyPattern133, GlidesInBrakingThenDropsAwayFromAge600) {
    Start();
    Enemy& e = PlaceEnemy(0, 133, 192, -30);
    e.RealArg[0] = 5;
    RunEnemyFrames(81);
    // The speed is multiplied by 0.97 each frame, so Y follows the geometric sum 5 * (1 - 0.97^81)
    // / 0.03.
    EXPECT_NEAR(e.Y, -30 + 5 * (1 - std::pow(0.97, 81)) / 0.03, 1e-9);
    Enemy& f = PlaceEnemy(1, 133, 192, 470, 600);
    f.RealArg[0] = 5;
    RunEnemyFrames();
    // From Age 600 it falls by its speed, which then gains 0.1. The next frame frees it below the
    // field.
    EXPECT_EQ(f.Y, 475);
    EXPECT_DOUBLE_EQ(f.RealArg[0], 5.1);
    RunEnemyFrames();
    EXPECT_EQ(f.State, 0);
}

// ---- 134 -------------------------------------------------------------------------------

TEST(EnemyPattern134, GlidesInThenFlashesAtX192AndSendsOutThreeLaunchers) {
    Start();
    Enemy& e = PlaceEnemy(3, 134, 100, -30);
    e.RealArg[0] = 5;
    RunEnemyFrames(121);
    // Same glide as 133 with 0.982 per frame, over Ages 0..120.
    EXPECT_NEAR(e.Y, -30 + 5 * (1 - std::pow(0.982, 121)) / 0.018, 1e-9);
    RunEnemyFrames(9);  // Ages 121..129: nothing
    EXPECT_EQ(Effects[0].State, 0);
    RunEnemyFrames();
    // The Age 130 frame starts a white effect of type 10 at x 192 and the enemy's y.
    EXPECT_EQ(Effects[0].State, 1);
    EXPECT_EQ(Effects[0].Type, 10);
    EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(255, 255, 255)));
    EXPECT_EQ(Effects[0].X, 192) << "at x 192 whatever the enemy's x";
    EXPECT_DOUBLE_EQ(Effects[0].Y, e.Y);
    RunEnemyFrames(39);
    EXPECT_TRUE(UsedBulletSlots().empty());
    // Age 170 sends the three launchers, with no bullets in between.
    RunEnemyFrames();  // Age 170
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 3u);
    struct Launched {
        int red, green, blue, kind;
    } expected[] = {{0, 0, 255, 1}, {0, 255, 0, 2}, {255, 0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Bullet& b = Bullets[slots[i]];
        // Launchers are 120 degrees apart starting at 30 degrees and move at 3. Each stores its
        // angle in RealArg[4] and the launch y in RealArg[3].
        double theta = Pi / 6 - i * 2.0943951023932;
        EXPECT_EQ(b.Kind, 18);
        EXPECT_EQ(b.State, 2);
        EXPECT_EQ(b.BlendMode, 2);
        EXPECT_EQ(b.Pattern, 116);
        EXPECT_EQ(b.CancelProof, 1);
        EXPECT_EQ(b.Red, expected[i].red);
        EXPECT_EQ(b.Green, expected[i].green);
        EXPECT_EQ(b.Blue, expected[i].blue);
        EXPECT_EQ(b.X, 100);
        EXPECT_DOUBLE_EQ(b.Y, e.Y);
        EXPECT_DOUBLE_EQ(b.RealArg[0], std::cos(theta) * 3);
        EXPECT_DOUBLE_EQ(b.RealArg[1], std::sin(theta) * 3);
        EXPECT_EQ(b.RealArg[2], 200);
        EXPECT_DOUBLE_EQ(b.RealArg[3], e.Y);
        EXPECT_DOUBLE_EQ(b.RealArg[4], theta);
        EXPECT_EQ(b.RealArg[5], 0);
        EXPECT_EQ(b.RealArg[6], 0.002);
        // Each launcher's IntArg[0] holds 1 for blue, 2 for green and 0 for red, and IntArg[1..3]
        // repeat its colour.
        EXPECT_EQ(b.IntArg[0], expected[i].kind);
        EXPECT_EQ(b.IntArg[1], expected[i].red);
        EXPECT_EQ(b.IntArg[2], expected[i].green);
        EXPECT_EQ(b.IntArg[3], expected[i].blue);
    }
    Enemy& f = PlaceEnemy(4, 134, 192, 470, 1700);
    f.RealArg[0] = 5;
    RunEnemyFrames();
    // From y 470 at Age 1700 it falls 5 to 475 and is freed on the next frame.
    EXPECT_EQ(f.Y, 475);
    RunEnemyFrames();
    EXPECT_EQ(f.State, 0);
}
