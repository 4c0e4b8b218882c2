/*
 * Exercises patterns 13 and 14, which bounce off the sides and top, slow to a pause and then fall.
 * It also covers the lobbed bursts 37 and 38, which fall under gravity, bounce off their walls and
 * split at Age 80. Pattern 13 bullets write a left-or-right vote to PatternArgInt[0] at Age 182,
 * and at Rank 3 that vote also moves the boss. At Age 200, pattern 14 bullets on the voted side
 * become pattern 13. Burst pieces are checked against the fixture's TaggedReal draws, taken in
 * draw order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/enemies.h"
#include "core/bullets.h"
#include "core/game_state.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

void Start(int rank = 0) {
    ResetWorld();
    Rank = rank;
}

}  // namespace

// Bounds are tested after the move. Left of x 0 forces vx positive and right of 384 forces it
// negative, whatever its sign. Above y 0 simply negates vy, so an upward bullet turns down and a
// downward one turns up. Being exactly at x 0, or at the bottom, changes nothing.
TEST(SideBounce, TurnsInwardOffTheSidesAndFlipsOffTheTop) {
    for (int pattern : {13, 14}) {
        struct Case {
            double x, y, vx, vy;
            double nextVx, nextVy;
        } cases[] = {
            {1, 100, -2, 1, 2, 1},      // out on the left: inward
            {-5, 100, 2, 1, 2, 1},      // already inward: stays inward
            {383, 100, 2, 1, -2, 1},    // out on the right
            {390, 100, -2, 1, -2, 1},
            {0, 100, -0, 1, 0, 1},      // on the left bound: no bounce
            {100, 1, 1, -2, 1, 2},      // off the top: flipped
            {100, -10, 1, 2, 1, -2},    // a plain flip, not a forced direction
            {100, 447, 1, 2, 1, 2},     // the bottom never bounces
        };
        for (const Case& c : cases) {
            Start();
            Bullet& b = PlaceBullet(5, pattern, c.x, c.y, c.vx, c.vy);
            RunBulletFrames();
            EXPECT_DOUBLE_EQ(b.X, c.x + c.vx);
            EXPECT_DOUBLE_EQ(b.Y, c.y + c.vy);
            EXPECT_EQ(b.Vx, c.nextVx) << pattern << " " << c.x << " " << c.y;
            EXPECT_EQ(b.Vy, c.nextVy) << pattern << " " << c.x << " " << c.y;
        }
    }
}

// From Age 160 the velocity is scaled by 0.95 after the move, giving x 104 and vx 1.9; at Age 181
// the bullet does not move.
TEST(SideBounce, SlowsFromAge160AndStopsAt180) {
    for (int pattern : {13, 14}) {
        Start();
        Bullet& b = PlaceBullet(5, pattern, 100, 100, 2, 1);
        b.Age = 159;
        RunBulletFrames();
        EXPECT_EQ(b.Vx, 2);
        RunBulletFrames();  // 160
        EXPECT_DOUBLE_EQ(b.X, 104);
        EXPECT_DOUBLE_EQ(b.Vx, 2 * 0.95);
        EXPECT_DOUBLE_EQ(b.Vy, 0.95);
        b.Age = 181;
        double x = b.X, y = b.Y;
        RunBulletFrames();  // 181: the pause
        EXPECT_EQ(b.X, x);
        EXPECT_EQ(b.Y, y);
    }
}

// Both bullets vote at Age 182 and the higher slot, 11 at x 100, leaves 0 for left; x 192 counts
// as right. At Rank 2 the boss is untouched.
TEST(BulletPattern013, VotesAtAge182AndTheHighestSlotDecides) {
    Start(2);
    Enemy& boss = PlaceEnemy(3, 0, 192, 80, 55);
    BossState.BossSlot = 3;
    boss.RealArg[0] = 192;
    PlaceBullet(10, 13, 300, 200).Age = 182;  // right
    PlaceBullet(11, 13, 100, 200).Age = 182;  // left, higher slot
    RunBulletFrames();
    EXPECT_EQ(PatternArgInt[0], 0);
    EXPECT_EQ(boss.Age, 55) << "only at Rank 3 does the die move the boss";
    EXPECT_EQ(boss.RealArg[0], 192);
    Start(2);
    PlaceBullet(10, 13, 100, 200).Age = 182;
    PlaceBullet(11, 13, 192, 200).Age = 182;  // exactly 192 is the right half
    RunBulletFrames();
    EXPECT_EQ(PatternArgInt[0], 1);
}

// At Rank 3 the vote zeroes the boss's Age, sets its RealArg[0] to 92 + 200 × vote and sets its
// RealArg[1] to 70.
TEST(BulletPattern013, AtRankThreeSendsTheBossToTheChosenSide) {
    for (double x : {100.0, 300.0}) {
        Start(3);
        Enemy& boss = PlaceEnemy(3, 0, 192, 80, 55);
        BossState.BossSlot = 3;
        PlaceBullet(10, 13, x, 200).Age = 182;
        RunBulletFrames();
        int vote = x >= 192 ? 1 : 0;
        EXPECT_EQ(PatternArgInt[0], vote);
        EXPECT_EQ(boss.Age, 0);
        EXPECT_EQ(boss.RealArg[0], 92 + 200 * vote);
        EXPECT_EQ(boss.RealArg[1], 70);
    }
    // No boss record: the vote still counts.
    Start(3);
    BossState.BossSlot = -1;
    PlaceBullet(10, 13, 300, 200).Age = 182;
    RunBulletFrames();
    EXPECT_EQ(PatternArgInt[0], 1);
}

// Age 200 is still the pause. From Age 201 the bullet drops 5 a frame whatever its velocity; y 480
// is kept and 485 frees it.
TEST(BulletPattern013, FallsFivePixelsAFrameAfterAge200) {
    Start();
    PatternArgInt[0] = 7;
    Bullet& b = PlaceBullet(5, 13, 100, 470, 3, 3);
    b.Age = 200;
    RunBulletFrames();  // still paused
    EXPECT_EQ(b.Y, 470);
    EXPECT_EQ(PatternArgInt[0], 7) << "only Age 182 votes";
    RunBulletFrames();
    EXPECT_EQ(b.Y, 475);
    EXPECT_EQ(b.X, 100);
    EXPECT_EQ(b.State, 1);
    RunBulletFrames();  // 480: on the bound
    EXPECT_EQ(b.State, 1);
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

// Vote 0 picks x below 192, vote 1 picks x of 192 or more, and vote 5 at x 300 also counts as
// chosen. A chosen bullet becomes kind 2, blend 2 and pattern 13 with Age 201, ends the frame at y
// 95 and then falls 5 a frame. An unchosen one holds at Age 200 and then falls 3.5 a frame.
TEST(BulletPattern014, OnTheChosenSideBecomesAFallingDieAtAge200) {
    struct Case {
        int vote;
        double x;
        bool chosen;
    } cases[] = {
        {0, 191.5, true}, {0, 192, false}, {1, 192, true}, {1, 191.5, false}, {5, 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vote " << c.vote << " x " << c.x);
        Start();
        PatternArgInt[0] = c.vote;
        Bullet& b = PlaceBullet(5, 14, c.x, 100);
        b.Kind = 1;
        b.Age = 200;
        RunBulletFrames();
        if (c.chosen) {
            EXPECT_EQ(b.Kind, 2);
            EXPECT_EQ(b.Age, 202) << "201, then counted";
            EXPECT_EQ(b.BlendMode, 2);
            EXPECT_EQ(b.Pattern, 13);
            EXPECT_EQ(b.Y, 95);
            RunBulletFrames();
            EXPECT_EQ(b.Y, 100);
        } else {
            EXPECT_EQ(b.Kind, 1);
            EXPECT_EQ(b.Pattern, 14);
            EXPECT_EQ(b.Y, 100);
            RunBulletFrames();
            EXPECT_EQ(b.Y, 103.5);
        }
    }
}

TEST(BulletPattern014, FallsSlowlyAndLeavesBelow480) {
    Start();
    Bullet& b = PlaceBullet(5, 14, 100, 476.5);
    b.Age = 201;
    RunBulletFrames();
    EXPECT_EQ(b.Y, 480);
    EXPECT_EQ(b.State, 1);
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
}

// ---- 037, 038: the lobbed burst ----

namespace {

// Holds the gravity, the wall x values, which PatternArgInt slot holds the piece count, and the
// pieces' kind and pattern; 37 makes pattern-38 pieces and 38 makes pattern-39 ones.
struct BurstCase {
    int pattern;
    double gravity;
    double leftWall, rightWall;
    int countArg;
    int pieceKind, piecePattern;
};

constexpr BurstCase BurstCases[] = {
    {37, 0.09, 14, 370, 0, 1, 38},
    {38, 0.06, 12, 372, 1, 0, 39},
};

}  // namespace

// X and Y move by RealArg[0] and RealArg[1], and then gravity is added, taking -5 to -4.91 for
// pattern 37. Ending beyond a wall puts the bullet on the wall with RealArg[0] negated, while
// landing on it exactly keeps the velocity.
TEST(LobbedBurst, FallsUnderItsGravityAndIsPutBackOnTheWallItCrossed) {
    for (const BurstCase& c : BurstCases) {
        SCOPED_TRACE(c.pattern);
        struct Move {
            double x, vx;
            double nextX, nextVx;
        } moves[] = {
            {100, 2, 102, 2},
            {c.leftWall + 1, -2, c.leftWall, 2},     // crossed the left wall
            {c.leftWall + 2, -2, c.leftWall, -2},    // exactly on it: no bounce
            {c.rightWall - 1, 2, c.rightWall, -2},   // crossed the right wall
        };
        for (const Move& m : moves) {
            Start();
            Bullet& b = PlaceBullet(2500, c.pattern, m.x, 200);
            b.RealArg[0] = m.vx;
            b.RealArg[1] = -5;
            RunBulletFrames();
            EXPECT_DOUBLE_EQ(b.X, m.nextX) << m.x;
            EXPECT_DOUBLE_EQ(b.RealArg[0], m.nextVx) << m.x;
            EXPECT_DOUBLE_EQ(b.Y, 195);
            EXPECT_DOUBLE_EQ(b.RealArg[1], -5 + c.gravity);
            EXPECT_EQ(b.State, 1);
        }
        // Far off the field it is never freed before its burst.
        Start();
        Bullet& far = PlaceBullet(2500, c.pattern, 200, 900);
        far.RealArg[1] = 3;
        RunBulletFrames(79);
        EXPECT_EQ(far.State, 1);
    }
}

// A count of 4 gives 4 + 1 = 5 pieces, and the parent frees itself at once. Pieces start at (150,
// 202), after the parent's last move of 2. Each takes two draws: the odd one for the angle and the
// even one (bound 200, times 0.01) for speed. Pattern 37 spreads over a whole turn and lifts by 1.
// Pattern 38 starts 0.4 below the parent's heading after gravity, atan2(2 + gravity, 0), and lifts
// by 2.
TEST(LobbedBurst, BurstsAtAge80IntoTheSharedCountPlusOnePiecesInItsColour) {
    for (const BurstCase& c : BurstCases) {
        for (int red : {1, 0}) {
            SCOPED_TRACE(testing::Message() << c.pattern << " red " << red);
            behaviourtest::StartAtRank(0, 192, 400);
            PatternArgInt[c.countArg] = 4;
            Bullet& b = PlaceBullet(2500, c.pattern, 150, 200);
            b.Age = 80;
            b.IntArg[0] = red;
            b.RealArg[0] = 0;
            b.RealArg[1] = 2;  // falling straight down
            RunBulletFrames();
            EXPECT_EQ(b.State, 0) << "gone without the vanish animation";
            std::vector<int> slots = UsedBulletSlots();
            ASSERT_EQ(slots.size(), 5u) << "the bound is inclusive";
            EXPECT_EQ(RandomIndex, 10) << "two draws a piece";
            double parentVy = 2 + c.gravity;
            for (int i = 0; i < 5; ++i) {
                const Bullet& p = Bullets[slots[i]];
                SCOPED_TRACE(i);
                EXPECT_EQ(p.Kind, c.pieceKind);
                EXPECT_EQ(p.Pattern, c.piecePattern);
                EXPECT_EQ(p.Red, red ? 255 : 0);
                EXPECT_EQ(p.Green, red ? 0 : 255);
                EXPECT_EQ(p.Blue, 0);
                EXPECT_EQ(p.BlendMode, 0);
                EXPECT_EQ(p.State, 1) << "no appear animation";
                EXPECT_DOUBLE_EQ(p.X, 150);
                EXPECT_DOUBLE_EQ(p.Y, 202);
                double s = 0.01 * TaggedReal(2 * i + 2, 200);
                if (c.pattern == 37) {
                    double a = DegToRad(TaggedReal(2 * i + 1, 359));
                    EXPECT_DOUBLE_EQ(p.RealArg[0], std::cos(a) * s);
                    EXPECT_DOUBLE_EQ(p.RealArg[1], std::sin(a) * s - 1);
                    EXPECT_EQ(p.IntArg[0], red);
                } else {
                    // About the parent's own direction of flight: straight down.
                    double a = std::atan2(parentVy, 0.0) - 0.4 + 0.01 * TaggedReal(2 * i + 1, 80);
                    EXPECT_DOUBLE_EQ(p.RealArg[0], std::cos(a) * s);
                    EXPECT_DOUBLE_EQ(p.RealArg[1], std::sin(a) * s - 2);
                    EXPECT_DOUBLE_EQ(p.RealArg[2], 0.06);
                }
            }
        }
    }
}

// Every slot is filled, with the parent placed over 2999, so no piece is made and no draw is
// taken, yet the parent is still freed. A count of -1 gives -1 + 1 = 0 pieces.
TEST(LobbedBurst, APieceThatFindsNoSlotTakesNoDrawsAndTheParentGoesAllTheSame) {
    behaviourtest::StartAtRank(0, 192, 400);
    PatternArgInt[0] = 2;
    for (int i = 0; i < BulletPoolSize; ++i) PlaceBullet(i, 25, 10, 10);
    Bullet& b = PlaceBullet(2999, 37, 150, 200);
    b.Age = 80;
    RunBulletFrames();
    EXPECT_EQ(b.State, 0);
    EXPECT_EQ(RandomIndex, 0);
    // A negative count makes no piece at all.
    behaviourtest::StartAtRank(0, 192, 400);
    PatternArgInt[1] = -1;
    Bullet& c = PlaceBullet(2500, 38, 150, 200);
    c.Age = 80;
    RunBulletFrames();
    EXPECT_TRUE(UsedBulletSlots().empty());
}
