/*
 * Checks boss patterns 37 and 39 frame by frame: the glide into place, the phases kept in
 * IntArg[0], the bullets each phase lays and the random draws that pick the next point. PlaceBoss
 * puts the enemy in slot 1 with Kind 11 and registers that slot in BossState.BossSlot. StartArcs
 * and StartOrbitCard add the rank, the player at (200, 400) and the RealArg targets each card
 * starts from. Most tests free every bullet after each frame with FreeAllBullets, so
 * UsedBulletSlots then holds only that frame's new bullets, and running sums in the tests follow
 * the angles and distances the pattern advances per bullet.
 */
#include <gtest/gtest.h>

#include <cmath>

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

constexpr double PlayerX = 200;
constexpr double PlayerY = 400;

void FreeAllBullets() {
    // Marks every used slot free, so the next frame's check sees only newly laid bullets.
    for (int s : UsedBulletSlots()) Bullets[s].State = 0;
}

Enemy& PlaceBoss(int pattern, double x, double y, int age = 0) {
    Enemy& e = PlaceEnemy(1, pattern, x, y, age);
    e.Kind = 11;
    // Registers slot 1, the slot PlaceBoss always uses, as the boss.
    BossState.BossSlot = 1;
    return e;
}

// The arcs' card as the script starts it.
Enemy& StartArcs(int rank) {
    StartAtRank(rank, PlayerX, PlayerY);
    // Clears the four shared real arguments, so the arcs' running phase starts from zero.
    for (int k = 0; k < 4; ++k) PatternArgReal[k] = 0;
    // The glide runs from Age -40 to 39, eighty frames, toward the point in RealArg[0] and
    // RealArg[1]: y 160 at Ranks 0 and 1 and 100 above them.
    Enemy& e = PlaceBoss(37, 192, rank <= 1 ? 160 : 100, -40);
    e.RealArg[0] = 192;
    e.RealArg[1] = rank <= 1 ? 160 : 100;
    return e;
}

}  // namespace

// ---- 037 -------------------------------------------------------------------------------

TEST(EnemyPattern037, GlidesUntilAge40ThenCastsFromAge1) {
    Enemy& e = StartArcs(0);
    e.X = 100;
    RunEnemyFrames(80);  // Ages -40..39
    EXPECT_EQ(e.IntArg[0], 0);
    // Each frame keeps 0.95 of the gap to x 192, so from x 100 the gap after eighty frames is 92 *
    // 0.95^80.
    EXPECT_NEAR(e.X, 192 - 92 * std::pow(0.95, 80), 1e-9);
    // Set to 9 to show that the phase switch at Age 40 clears PatternArgReal[0].
    PatternArgReal[0] = 9;
    RunEnemyFrames();  // Age 40
    EXPECT_EQ(e.IntArg[0], 1);
    EXPECT_EQ(e.Age, 1) << "stored 0, counted on";
    EXPECT_EQ(e.Pose, 3);
    EXPECT_EQ(PatternArgReal[0], 0);
    // The switching frame lays nothing.
    EXPECT_TRUE(UsedBulletSlots().empty());
}

TEST(EnemyPattern037, RanksZeroAndOneLayTwoArcBulletsAFrameThatWaitForTheWindowsEnd) {
    struct Case {
        int rank;
        int last, end;
        double distanceStep;
        int figure;
        int red, green, blue, blend;
        double speed, phaseStep, headingStep;
    } cases[] = {
        {0, 50, 160, 1.04, 0, 255, 96, 0, 0, 1.1, 0.1586, 0.1456},
        {0, 50, 160, 1.04, 1, 0, 255, 96, 0, 1.1, -0.1586, 0.2},
        {1, 65, 100, 0.8, 0, 255, 96, 0, 1, 1.7, 0.122, 0.112},
        {1, 65, 100, 0.8, 1, 0, 255, 96, 0, 1.7, -0.122, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Rank " << c.rank << " figure " << c.figure);
        Enemy& e = StartArcs(c.rank);
        e.IntArg[0] = 1;
        e.IntArg[1] = c.figure;
        e.Age = 1;
        e.Pose = 3;  // as the glide's end left it
        // p0, p1 and p2 carry distance, phase and heading across both bullets of every frame and
        // across all frames, stepping once per bullet.
        double p0 = 0, p1 = 0, p2 = 0;
        for (int age = 1; age <= c.last; ++age) {
            RunEnemyFrames();
            std::vector<int> slots = UsedBulletSlots();
            ASSERT_EQ(slots.size(), 2u) << age;
            // PatternArgInt[0] counts down to the last age, e.g. 49 at Age 1 of Rank 0, and
            // PatternArgInt[1] is that plus 40; each bullet also stores the countdown in
            // IntArg[0].
            EXPECT_EQ(PatternArgInt[0], c.last - age);
            EXPECT_EQ(PatternArgInt[1], c.last - age + 40);
            for (int k = 0; k < 2; ++k) {
                ExpectFanAt(slots, k,
                            {10, 2, c.red, c.green, c.blue, c.blend, 255, 1, 0, c.speed, p2, true, 2,
                             e.X + p0 * std::cos(p1), e.Y + p0 * std::sin(p1)});
                EXPECT_EQ(Bullets[slots[k]].IntArg[0], c.last - age);
                p1 += c.phaseStep;
                p2 -= c.headingStep;
                p0 += c.distanceStep;
            }
            // The pose falls back to 0 on the last laying frame.
            EXPECT_EQ(e.Pose, age == c.last ? 0 : 3) << age;
            FreeAllBullets();
        }
        EXPECT_EQ(e.Pose, 0);
        // Quiet frames up to the cycle's end: at Rank 0, 160 - 50 - 1 = 109 frames with no new
        // bullet.
        RunEnemyFrames(c.end - c.last - 1);
        EXPECT_TRUE(UsedBulletSlots().empty());
        EXPECT_EQ(e.IntArg[0], 1);
        RunEnemyFrames();  // the cycle's end: new point, the other figure, P1 turned on
        EXPECT_EQ(e.IntArg[0], 0);
        EXPECT_EQ(e.IntArg[1], 1 - c.figure);
        EXPECT_EQ(e.Age, 1);
        // One draw sets the next x as 132 plus TaggedReal(1, 120); y is fixed at 180 at these
        // ranks.
        EXPECT_DOUBLE_EQ(e.RealArg[0], 132 + TaggedReal(1, 120));
        EXPECT_EQ(e.RealArg[1], 180);
        EXPECT_EQ(RandomIndex, 1);
        // The phase carries on from the last bullet with an extra turn of 1.21.
        EXPECT_NEAR(PatternArgReal[1], p1 + 1.21, 1e-9);
    }
}

TEST(EnemyPattern037, RanksTwoAndThreeLayMirroredPairsOnALineFromTheTop) {
    struct Case {
        int rank, last, figure;
        int colours[2][3];
    } cases[] = {
        {2, 60, 0, {{255, 0, 0}, {0, 255, 0}}},
        {3, 70, 1, {{255, 255, 0}, {0, 0, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Enemy& e = StartArcs(c.rank);
        e.IntArg[0] = 1;
        e.IntArg[1] = c.figure;
        e.Age = 1;
        // p[0] is the height down the line, p[1] the phase of the mirrored x offset, p[2] the
        // heading and p[3] the extra heading of each pair's second bullet.
        double p[4] = {0, 0, 0, 0};
        int laid = 0;
        for (int age = 1; age <= c.last; ++age) {
            RunEnemyFrames();
            std::vector<int> slots = UsedBulletSlots();
            ASSERT_EQ(slots.size(), 4u);
            for (int k = 0; k < 2; ++k) {
                // The pair sits at e.X plus and minus 64 cos p[1], so its two bullets mirror each
                // other about the boss.
                double x[2] = {e.X + 64 * std::cos(p[1]), e.X - 64 * std::cos(p[1])};
                double a[2] = {p[2], p[2] + p[3]};
                for (int m = 0; m < 2; ++m) {
                    ExpectFanAt(slots, 2 * k + m,
                                {10, 2, c.colours[m][0], c.colours[m][1], c.colours[m][2], 1, 255, 1, 0, 2.0, a[m],
                                 true, 2, x[m], p[0] - 10});
                }
                p[0] += 2.45;
                p[1] += 0.122;
                p[2] -= 0.15;
                p[3] += 0.04;
            }
            laid += 4;
            FreeAllBullets();
        }
        EXPECT_EQ(laid, 4 * c.last);  // two pairs a frame: 240 at Rank 2, 280 at Rank 3
        // No bullets after the last laying age; the cycle ends at Age 110.
        RunEnemyFrames(110 - c.last);  // to Age 110
        EXPECT_EQ(e.IntArg[0], 0);
        EXPECT_DOUBLE_EQ(e.RealArg[0], 132 + TaggedReal(1, 120));
        // Unlike Ranks 0 and 1, y is drawn too, as 100 plus TaggedReal(2, 40), so this cycle end
        // takes two draws.
        EXPECT_DOUBLE_EQ(e.RealArg[1], 100 + TaggedReal(2, 40));
        EXPECT_NEAR(PatternArgReal[1], p[1], 1e-9) << "no extra turn at Ranks 2 and 3";
    }
}

// ---- 039 -------------------------------------------------------------------------------

namespace {

Enemy& StartOrbitCard(int rank, double x) {
    StartAtRank(rank, PlayerX, PlayerY);
    Enemy& e = PlaceBoss(39, x, 140);
    // IntArg[1] is the rest length, 40 frames at Rank 0 and 90 otherwise; RealArg[0] is the ring's
    // starting angle and RealArg[10], [11] the point the boss glides to.
    e.IntArg[1] = rank == 0 ? 40 : 90;
    e.RealArg[0] = -HalfPi;
    e.RealArg[10] = x;
    e.RealArg[11] = 140;
    return e;
}

}  // namespace

TEST(EnemyPattern039, GlidesChargesAtAge20AndStartsItsRingAt59) {
    Enemy& e = StartOrbitCard(0, 242);
    e.X = 192;
    // Ages 0 to 19 glide without a charge.
    RunEnemyFrames(20);
    EXPECT_EQ(Effects[0].State, 0);
    RunEnemyFrames();  // Age 20
    EXPECT_EQ(Effects[0].State, 1);
    EXPECT_EQ(Effects[0].Type, 12);
    // Age 20 starts a type-12 charge effect in slot 0, coloured ColorFromRgb(0, 255, 255).
    EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(0, 255, 255)));
    RunEnemyFrames(39);  // Age 59
    EXPECT_EQ(e.IntArg[0], 1);
    EXPECT_EQ(e.Age, 0);
    EXPECT_EQ(e.Pose, 3);
    // After sixty frames the x gap from 192 to 242 has kept 0.95 per frame: 242 - 50 * 0.95^60.
    EXPECT_NEAR(e.X, 242 - 50 * std::pow(0.95, 60), 1e-9);
}

TEST(EnemyPattern039, RankZeroLaysOneOrbiterAFrameAllStartingTogether) {
    // Centres right of, left of and at 192, because the colour depends on the side.
    for (double x : {242.0, 142.0, 192.0}) {
        SCOPED_TRACE(x);
        Enemy& e = StartOrbitCard(0, x);
        e.IntArg[0] = 1;
        double theta = -HalfPi;
        for (int age = 0; age <= 31; ++age) {
            RunEnemyFrames();
            std::vector<int> slots = UsedBulletSlots();
            ASSERT_EQ(slots.size(), static_cast<size_t>(age + 1));
            const Bullet& b = Bullets[slots.back()];
            EXPECT_EQ(b.Kind, 9);
            EXPECT_EQ(b.BlendMode, 2);
            EXPECT_EQ(b.Red, 0);
            // Left of 192 swaps green and blue; x exactly 192 takes the right side's colours.
            EXPECT_EQ(b.Green, x < 192 ? 255 : 96);
            EXPECT_EQ(b.Blue, x < 192 ? 96 : 255);
            EXPECT_EQ(b.Pattern, 31);
            // Each orbiter starts on a circle of radius 128 about the centre, at the card's
            // current angle.
            EXPECT_DOUBLE_EQ(b.X, x + 128 * std::cos(theta));
            EXPECT_DOUBLE_EQ(b.Y, 140 + 128 * std::sin(theta));
            // Age is age - 32: the bullet laid at Age 0 waits 32 frames and the one laid at Age 31
            // waits 1, so all 32 start moving on the same frame.
            EXPECT_EQ(b.Age, age - 32);
            EXPECT_DOUBLE_EQ(b.RealArg[0], theta);
            double sign = age % 2 == 0 ? 1 : -1;
            // Even ages turn positive and odd ages negative, alternating bullet by bullet.
            EXPECT_EQ(b.RealArg[1], sign * 0.028);
            EXPECT_EQ(b.RealArg[4], sign * 0.002);
            EXPECT_EQ(b.RealArg[2], 128);
            EXPECT_EQ(b.RealArg[3], -1.9);
            EXPECT_EQ(b.RealArg[5], x);
            EXPECT_EQ(b.RealArg[6], 140);
            EXPECT_EQ(b.IntArg[1], 1);
            // The step is 2 pi / 32, so 32 orbiters close a full circle, which the RealArg[0]
            // check afterwards confirms.
            theta += 0.1963495408493625;
        }
        // After 32 laying frames the card rests, with IntArg[0] 2 and pose 0.
        EXPECT_EQ(e.IntArg[0], 2);
        EXPECT_EQ(e.Pose, 0);
        EXPECT_NEAR(e.RealArg[0], -HalfPi + TwoPi, 1e-9) << "a full circle";
        EXPECT_EQ(RandomIndex, 0);
    }
}

TEST(EnemyPattern039, RankOneLaysInnerAndOuterPairsTurningTheOtherWay) {
    Enemy& e = StartOrbitCard(1, 142);
    e.IntArg[0] = 1;
    RunEnemyFrames();  // Age 0
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 2u);
    const Bullet& inner = Bullets[slots[0]];
    const Bullet& outer = Bullets[slots[1]];
    EXPECT_EQ(inner.Green, 255);
    EXPECT_EQ(inner.Blue, 96);
    EXPECT_DOUBLE_EQ(inner.X, 142 + 64 * std::cos(-HalfPi));
    EXPECT_DOUBLE_EQ(inner.Y, 140 - 64);
    // Rank 1 lays pairs for 42 frames, so the first pair waits 42.
    EXPECT_EQ(inner.Age, -42);
    // The inner bullet starts half a turn round, with a radius of -64 and its own turn rates.
    EXPECT_DOUBLE_EQ(inner.RealArg[0], -HalfPi + Pi);
    EXPECT_EQ(inner.RealArg[1], -0.02);
    EXPECT_EQ(inner.RealArg[4], -0.0015);
    EXPECT_EQ(inner.RealArg[2], -64);
    EXPECT_EQ(inner.RealArg[3], -0.95);
    EXPECT_EQ(inner.IntArg[1], 0);
    EXPECT_EQ(outer.Green, 96) << "the left half does not recolour at Rank 1";
    EXPECT_EQ(outer.Blue, 255);
    EXPECT_DOUBLE_EQ(outer.Y, 140 - 128);
    EXPECT_EQ(outer.RealArg[1], -0.028);
    EXPECT_EQ(outer.RealArg[4], -0.002);
    EXPECT_EQ(outer.RealArg[2], 128);
    EXPECT_EQ(outer.IntArg[1], 1);
    RunEnemyFrames();  // Age 1: odd, turning positive
    slots = UsedBulletSlots();
    EXPECT_EQ(Bullets[slots[2]].RealArg[1], 0.02);
    EXPECT_EQ(Bullets[slots[3]].RealArg[1], 0.028);
    RunEnemyFrames(40);  // to Age 41
    // Ages 0 to 41 lay two each, 84 bullets, and the angle completes one circle in 42 steps.
    EXPECT_EQ(UsedBulletSlots().size(), 84u);
    EXPECT_EQ(e.IntArg[0], 2);
    EXPECT_NEAR(e.RealArg[0], -HalfPi + TwoPi, 1e-9);
}

TEST(EnemyPattern039, RestsThenDrawsItsNextPointOnTheOtherSide) {
    struct Case {
        double target;
        double base;
    } cases[] = {{242, 142}, {150, 242}, {192, 142}};
    for (const Case& c : cases) {
        Enemy& e = StartOrbitCard(0, 200);
        e.IntArg[0] = 2;
        e.RealArg[10] = c.target;
        RunEnemyFrames(40);  // Ages 0..39
        EXPECT_EQ(e.IntArg[0], 2);
        RunEnemyFrames();  // Age 40 = IntArg[1]
        EXPECT_EQ(e.IntArg[0], 0);
        EXPECT_EQ(e.Age, 0);
        // Three draws end the rest: a new angle, x as the base plus TaggedReal(2, 20) - 10, and y
        // as 120 plus TaggedReal(3, 40).
        EXPECT_DOUBLE_EQ(e.RealArg[0], TaggedReal(1, 6283) * 0.001);
        EXPECT_DOUBLE_EQ(e.RealArg[10], c.base + TaggedReal(2, 20) - 10) << c.target;
        EXPECT_DOUBLE_EQ(e.RealArg[11], 120 + TaggedReal(3, 40));
        EXPECT_EQ(RandomIndex, 3);
    }
}
