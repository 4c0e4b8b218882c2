/*
 * Checks boss patterns 40, 41 and 42 frame by frame: their charge effects, the timing and layout
 * of their volleys, their movement and how many random draws each uses. PlaceBoss here also
 * restarts the world at the given rank with the player at (200, 400), then puts the boss in slot 1
 * with Kind 11. ExpectCharge checks one effect slot for a type-12 charge of a given colour at a
 * given position. Tests free all bullets after each checked frame, so each frame's new bullets can
 * be counted on their own.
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
    for (int s : UsedBulletSlots()) Bullets[s].State = 0;
}

// Restarts the world before placing, so each call gets a fresh rank and empty pools.
Enemy& PlaceBoss(int rank, int pattern, double x, double y, int age = 0) {
    StartAtRank(rank, PlayerX, PlayerY);
    Enemy& e = PlaceEnemy(1, pattern, x, y, age);
    e.Kind = 11;
    BossState.BossSlot = 1;
    return e;
}

void ExpectCharge(int effect, int red, int green, int blue, double x, double y) {
    EXPECT_EQ(Effects[effect].State, 1);
    EXPECT_EQ(Effects[effect].Type, 12);
    // The colour is compared as the int form of ColorFromRgb.
    EXPECT_EQ(Effects[effect].Value, static_cast<int>(ColorFromRgb(red, green, blue)));
    EXPECT_DOUBLE_EQ(Effects[effect].X, x);
    EXPECT_DOUBLE_EQ(Effects[effect].Y, y);
}

}  // namespace

// ---- 040 -------------------------------------------------------------------------------

TEST(EnemyPattern040, LaysTwentyVolleysOfCombsLowerAndLowerEachWaitingLonger) {
    Enemy& e = PlaceBoss(2, 40, 192, 35);
    RunEnemyFrames(21);  // Ages 0..20
    // By Age 20 the orange charge sits in effect slot 0 at the boss's spawn point.
    ExpectCharge(0, 255, 128, 0, 192, 35);
    RunEnemyFrames(39);  // to Age 59
    EXPECT_TRUE(UsedBulletSlots().empty());
    int volleys = 0;
    // Volleys fall on multiples of 6 from 60 to 174: (174 - 60) / 6 + 1 = 20 of them.
    for (int age = 60; age <= 174; ++age) {
        RunEnemyFrames();
        // Pose 3 holds through the laying window and drops to 0 on its last frame.
        EXPECT_EQ(e.Pose, age == 174 ? 0 : 3) << age;
        std::vector<int> slots = UsedBulletSlots();
        if (age % 6 != 0) {
            ASSERT_TRUE(slots.empty()) << age;
            continue;
        }
        ++volleys;
        ASSERT_EQ(slots.size(), 10u) << age;
        for (int i = 0; i < 5; ++i) {
            // Comb i on each side sits 31.2 further out: left x is 128 - 31.2 i, right x is 256 +
            // 31.2 i.
            const double bases[2] = {128 - 31.2 * i, 256 + 31.2 * i};
            for (int side = 0; side < 2; ++side) {
                const Bullet& b = Bullets[slots[2 * i + side]];
                EXPECT_GE(slots[2 * i + side], 0);
                EXPECT_LT(slots[2 * i + side], BulletGroupSize);
                EXPECT_EQ(b.Kind, 1);
                EXPECT_EQ(b.Red, 255);
                EXPECT_EQ(b.Green, 128);
                EXPECT_EQ(b.Blue, 0);
                EXPECT_EQ(b.BlendMode, 0);
                EXPECT_EQ(b.Pattern, 32);
                EXPECT_EQ(b.RealArg[0], 0);
                EXPECT_EQ(b.RealArg[1], 0);
                EXPECT_DOUBLE_EQ(b.RealArg[2], bases[side]);
                EXPECT_DOUBLE_EQ(b.X, bases[side]);
                // Later volleys start lower: y grows by 4.14 per age counted from Age 66, plus 5
                // per comb, so at Age 60 the first y is -24.84.
                EXPECT_DOUBLE_EQ(b.Y, (age - 66) * 4.14 + 5 * i);
                // Age 60 - 3 * age makes later volleys wait longer: -120 at Age 60 and -462 at Age
                // 174.
                EXPECT_EQ(b.Age, 60 - 3 * age);
                EXPECT_EQ(b.CancelProof, 1);
            }
        }
        if (age == 60) {
            EXPECT_EQ(Bullets[slots[0]].Age, -120);
        }
        if (age == 174) {
            EXPECT_EQ(Bullets[slots[0]].Age, -462);
            // (174 - 66) * 4.14 = 447.12.
            EXPECT_DOUBLE_EQ(Bullets[slots[0]].Y, 447.12);
        }
        FreeAllBullets();
    }
    EXPECT_EQ(volleys, 20);
    RunEnemyFrames(35);  // to Age 209
    EXPECT_EQ(Effects[1].State, 0);
    RunEnemyFrames();  // Age 210
    // The second charge is cyan, at wherever the boss now stands.
    ExpectCharge(1, 0, 255, 255, e.X, e.Y);
    RunEnemyFrames(39);  // Age 249
    // Age 249 switches to the sway phase with IntArg[0] 1 and restarts the age; no draw has been
    // taken so far.
    EXPECT_EQ(e.IntArg[0], 1);
    EXPECT_EQ(e.Age, 0);
    EXPECT_EQ(RandomIndex, 0);
}

TEST(EnemyPattern040, SwaysOnAGrowingStepAndDropsACyanBulletEveryTenFrames) {
    Enemy& e = PlaceBoss(2, 40, 192, 35);
    e.IntArg[0] = 1;
    // The phase step grows by 0.005 per frame up to 0.015, kept in RealArg[1], and each frame's x
    // uses the phase from before that frame's step.
    const double steps[] = {0, 0.005, 0.010, 0.015, 0.015};
    double phase = 0;
    for (int age = 0; age < 5; ++age) {
        RunEnemyFrames();
        EXPECT_NEAR(e.X, 192 + 150 * std::sin(phase), 1e-12) << age;
        phase += steps[age];
    }
    EXPECT_NEAR(e.RealArg[1], 0.015, 1e-15);
    // Age 0 dropped one bullet with three draws.
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 1u);
    // Three draws for the one bullet: angle a and radius r place it around a point 8 above the
    // boss, and c tilts its heading.
    double a = TaggedReal(1, 6283) * 0.001, r = TaggedReal(2, 64), c = TaggedReal(3, 280);
    ExpectFanAt(slots, 0,
                {4, 2, 0, 255, 255, 0, 255, 1, 0, 1.1, 1.4307963267949 + c * 0.001, true, 0,
                 192 + r * std::cos(a), 35 - 8 + r * std::sin(a)});
    RunEnemyFrames(5);  // to Age 9
    EXPECT_EQ(UsedBulletSlots().size(), 1u);
    RunEnemyFrames();  // Age 10
    // A second bullet at Age 10 makes six draws in all, three per bullet.
    EXPECT_EQ(UsedBulletSlots().size(), 2u);
    EXPECT_EQ(RandomIndex, 6);
}

// ---- 041 -------------------------------------------------------------------------------

TEST(EnemyPattern041, ChargesAtTheBottomThenClimbsSlowlyWhileSweeping) {
    Enemy& e = PlaceBoss(3, 41, 192, 300);
    // After Ages 0 to 40 at Rank 3, the cyan charge is showing at the boss.
    RunEnemyFrames(41);
    ExpectCharge(0, 0, 255, 255, e.X, e.Y);
    RunEnemyFrames(39);  // Age 79: placed exactly
    EXPECT_EQ(e.X, 192);
    // At Age 79 the boss is placed exactly at (192, 428), and the climbing phase starts from Age
    // 0.
    EXPECT_EQ(e.Y, 428);
    EXPECT_EQ(e.IntArg[0], 1);
    EXPECT_EQ(e.Age, 0);
    RunEnemyFrames();
    // Each frame closes 1/400 of the gap to y 40: 428 - 388 / 400 = 427.03, while RealArg[0] gains
    // 0.02.
    EXPECT_DOUBLE_EQ(e.Y, 428 + (40 - 428) / 400.0);
    EXPECT_DOUBLE_EQ(e.X, 192);
    EXPECT_DOUBLE_EQ(e.RealArg[0], 0.02);
}

TEST(EnemyPattern041, LaysOneFountainBulletOnAgesEndingIn0Or5WithThreeDraws) {
    Enemy& e = PlaceBoss(3, 41, 192, 428);
    e.IntArg[0] = 1;
    e.RealArg[0] = 0.3;
    struct Shot {
        int green, blue;
        double rise, fallBase, fallRange;
    } shots[2] = {{96, 255, -0.72, 0.9, 200}, {255, 96, -0.97, 1.1, 300}};
    int draw = 0;
    for (int age = 0; age <= 20; ++age) {
        RunEnemyFrames();
        std::vector<int> slots = UsedBulletSlots();
        if (age % 5 != 0) {
            ASSERT_TRUE(slots.empty()) << age;
            continue;
        }
        ASSERT_EQ(slots.size(), 1u) << age;
        const Shot& s = shots[(age / 5) % 2];
        const Bullet& b = Bullets[slots[0]];
        // RealArg[0] gains 0.02 before the shot and the bullet's phase is four times it; at Age 0
        // that is 4 * 0.32 = 1.28.
        double phase = 4 * (0.3 + 0.02 * (age + 1));
        EXPECT_EQ(b.Kind, 4);
        EXPECT_EQ(b.Red, 0);
        EXPECT_EQ(b.Green, s.green);
        EXPECT_EQ(b.Blue, s.blue);
        EXPECT_EQ(b.Pattern, 33);
        EXPECT_EQ(b.IntArg[0], 0);
        EXPECT_NEAR(b.RealArg[0], phase, 1e-12);
        EXPECT_EQ(b.RealArg[1], s.rise);
        EXPECT_DOUBLE_EQ(b.RealArg[2], TaggedReal(draw + 1, 20) * 0.01 - 0.1);
        // Three draws per shot, in order: the sideways drift, the fall value, then the height
        // below 456.
        EXPECT_DOUBLE_EQ(b.RealArg[3], s.fallBase + TaggedReal(draw + 2, s.fallRange) * 0.001);
        EXPECT_EQ(b.RealArg[4], 0.0065);
        EXPECT_DOUBLE_EQ(b.X, 192 + 190 * std::sin(b.RealArg[0]));
        EXPECT_DOUBLE_EQ(b.Y, 456 - TaggedReal(draw + 3, 240) * 0.1);
        draw += 3;
        EXPECT_EQ(RandomIndex, draw);
        FreeAllBullets();
    }
}

TEST(EnemyPattern041, AFullGroupTakesNoDraws) {
    Enemy& e = PlaceBoss(3, 41, 192, 428);
    e.IntArg[0] = 1;
    // Fills every pool slot with pattern 25 bullets before the boss runs.
    for (int s = 0; s < BulletPoolSize; ++s) PlaceBullet(s, 25, 10, 10);
    RunEnemyFrames(11);
    // Ages 0, 5 and 10 are due, but with no free slot no draw is taken.
    EXPECT_EQ(RandomIndex, 0);
}

// ---- 042 -------------------------------------------------------------------------------

TEST(EnemyPattern042, ReleasesOneRingOfCancelProofOrbitersAtAge40) {
    struct Case {
        int rank, count;
        double spread;
    } cases[] = {{0, 6, Pi / 3}, {1, 8, 0.78539816339745}, {3, 8, 0.78539816339745}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Enemy& e = PlaceBoss(c.rank, 42, 192, 224);
        PatternArgReal[0] = -0.034;
        RunEnemyFrames(40);
        EXPECT_TRUE(UsedBulletSlots().empty());
        // PatternArgReal[0] rises by 0.0001 per frame, so -0.034 becomes -0.030 after forty
        // frames.
        EXPECT_NEAR(PatternArgReal[0], -0.034 + 40 * 0.0001, 1e-15);
        RunEnemyFrames();  // Age 40
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(c.count));
        ExpectFanAt(slots, 0,
                    {1, 0, 0, 255, 255, 0, 255, c.count, c.spread, 1.5, TaggedReal(1, 314) * 0.01, true, 34, 192,
                     224});
        for (int s : slots) EXPECT_EQ(Bullets[s].CancelProof, 1);
        EXPECT_EQ(e.Pose, 3);
        EXPECT_EQ(RandomIndex, 1);
    }
}

TEST(EnemyPattern042, FastRingsOnlyAtRanksTwoAndThreeFromAge719) {
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Enemy& e = PlaceBoss(rank, 42, 192, 224, 41);
        // IntArg[0] is the bullet count per fast ring: 10 at Rank 2 and 15 at Rank 3.
        e.IntArg[0] = rank == 3 ? 15 : 10;
        RunEnemyFrames(639);  // Ages 41..679
        EXPECT_EQ(Effects[0].State, 0);
        RunEnemyFrames();  // Age 680
        // Only Ranks 2 and 3 charge at Age 680, in red at the boss.
        EXPECT_EQ(Effects[0].State, rank > 1 ? 1 : 0);
        if (rank > 1) ExpectCharge(0, 255, 0, 0, 192, 224);
        RunEnemyFrames(38);  // to Age 718
        EXPECT_TRUE(UsedBulletSlots().empty());
        RunEnemyFrames();  // Age 719
        std::vector<int> slots = UsedBulletSlots();
        if (rank < 2) {
            EXPECT_TRUE(slots.empty());
            EXPECT_EQ(RandomIndex, 0);
            continue;
        }
        int n = e.IntArg[0];
        // Four rings of n: ring i has IntArg[0] 2i and Age -3i, and all share one start angle.
        ASSERT_EQ(slots.size(), static_cast<size_t>(4 * n));
        double a = TaggedReal(1, 314) * 0.01;
        for (int i = 0; i < 4; ++i) {
            ExpectFanAt(slots, i * n, {11, 0, 255, 0, 0, 2, 255, n, TwoPi / n, 3.0, a, true, 36, 192, 224});
            EXPECT_EQ(Bullets[slots[i * n]].IntArg[0], 2 * i);
            EXPECT_EQ(Bullets[slots[i * n]].Age, -3 * i);
        }
        // PatternArgInt[1] reads 3 after the four rings.
        EXPECT_EQ(PatternArgInt[1], 3);
        FreeAllBullets();
        RunEnemyFrames(179);
        EXPECT_TRUE(UsedBulletSlots().empty());
        // The next set comes 180 frames later, at Age 899, with one more draw.
        RunEnemyFrames();  // Age 899
        EXPECT_EQ(UsedBulletSlots().size(), static_cast<size_t>(4 * n));
        EXPECT_EQ(RandomIndex, 2);
    }
}

TEST(EnemyPattern042, ARingSizeOfZeroFiresNothing) {
    // Age 719 with a ring size of 0: the fast-ring frame lays nothing.
    Enemy& e = PlaceBoss(3, 42, 192, 224, 719);
    e.IntArg[0] = 0;
    RunEnemyFrames();
    EXPECT_TRUE(UsedBulletSlots().empty());
}
