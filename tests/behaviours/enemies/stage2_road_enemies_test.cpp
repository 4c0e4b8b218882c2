/*
 * Checks the stage 2 road enemy patterns 043 to 050, 053 and 054: how each moves by Age, when it
 * fires, what its fans hold by Rank, and when it frees itself. Tests place one enemy in slot 0,
 * often at a chosen Age, and run frames; BulletsByAge turns the bullet table into a count per Age
 * so firing schedules can be compared frame by frame. Fans are checked through ExpectFanAt, which
 * returns the index after the last matched slot so fans can be checked in turn; in its list the
 * third to fifth values are red, green and blue, the eighth to eleventh count, spread, speed and
 * heading, and the last two the firing point. With the player fixed at (260, 420), aimed headings
 * come from AimFrom.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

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

constexpr double PlayerX = 260;
constexpr double PlayerY = 420;

void Start(int rank) { StartAtRank(rank, PlayerX, PlayerY); }

// The heading from (x, y) to the player's fixed spot.
double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

// Runs the enemy in slot 0 until it has run age `last`, counting the bullets made in each
// frame by age.
std::vector<int> BulletsByAge(int last) {
    std::vector<int> made(last + 1, 0);
    size_t before = UsedBulletSlots().size();
    // Stops once the enemy is freed or has run Age last.
    while (Enemies[0].State == 1 && Enemies[0].Age <= last) {
        int age = Enemies[0].Age;
        RunEnemyFrames();
        size_t now = UsedBulletSlots().size();
        // Counts are indexed by the Age the frame ran with, so Ages below the placing Age stay 0
        // and negative Ages are skipped.
        if (age >= 0) made[age] = static_cast<int>(now - before);
        before = now;
    }
    return made;
}

int Sum(const std::vector<int>& v) {
    int n = 0;
    for (int x : v) n += x;
    return n;
}

}  // namespace

// ---- 043, 044 ----------------------------------------------------------------------------

TEST(DropAndSwerve, FallsUntilAge17HoldsAndSwervesFrom22) {
    // Both patterns share the drop, hold, swerve and leave.
    for (int pattern : {43, 44}) {
        SCOPED_TRACE(pattern);
        Start(0);
        Enemy& e = PlaceEnemy(0, pattern, 192, -20);
        e.RealArg[0] = -9;
        e.RealArg[1] = -9;
        e.IntArg[0] = 1000;
        RunEnemyFrames(18);  // Ages 0..17
        // Eighteen frames at 4.5 down: -20 + 81 = 61.
        EXPECT_DOUBLE_EQ(e.Y, -20 + 18 * 4.5);
        RunEnemyFrames(4);   // 18..21: still
        EXPECT_DOUBLE_EQ(e.Y, 61);
        EXPECT_EQ(e.X, 192);
        RunEnemyFrames();    // 22
        // From Age 22 X moves by twice RealArg[0], here -18, and RealArg[0] is then damped by 0.9.
        EXPECT_DOUBLE_EQ(e.X, 192 - 18);
        EXPECT_DOUBLE_EQ(e.RealArg[0], -9 * 0.9);
    }
}

TEST(DropAndSwerve, ClimbsAwayDriftingFromItsLeaveAgeAndIsGoneAboveMinus20) {
    struct Case {
        int pattern, leaveAge;
    } cases[] = {{43, 320}, {44, 160}};
    for (const Case& c : cases) {
        Start(0);
        Enemy& e = PlaceEnemy(0, c.pattern, 100, -18, c.leaveAge - 1);
        e.RealArg[1] = 3;
        // The frame at leaveAge - 1 still holds.
        RunEnemyFrames();
        EXPECT_EQ(e.Y, -18) << "still before";
        RunEnemyFrames();
        EXPECT_DOUBLE_EQ(e.X, 103);
        // At the leave Age X moves by RealArg[1] and Y rises 1.7, so the next frame takes Y past
        // -20 and frees it.
        EXPECT_DOUBLE_EQ(e.Y, -19.7);
        EXPECT_EQ(e.State, 1);
        RunEnemyFrames();
        EXPECT_EQ(e.State, 0) << c.pattern;
    }
}

TEST(EnemyPattern043, FiresGreyEveryFourthFrameAndBlackBetweenFromRank2) {
    // Bullets over the swerve by Rank: grey at 24..40 (1, 2, 2, 2 a fan), black at 22..42
    // from Rank 2 (1 at Rank 2, 2 at Rank 3).
    const int totals[4] = {5, 10, 16, 22};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        Enemy& e = PlaceEnemy(0, 43, 192, 100, 18);
        e.RealArg[0] = 5;
        std::vector<int> made = BulletsByAge(42);
        EXPECT_EQ(Sum(made), totals[rank]);
        // Age 24 is a grey frame.
        EXPECT_EQ(made[24], rank == 0 ? 1 : 2);
        EXPECT_EQ(made[22], rank < 2 ? 0 : rank - 1);
        // Age 23 fires nothing at any Rank.
        EXPECT_EQ(made[23], 0);
        EXPECT_EQ(RandomIndex, 0);
    }
}

TEST(EnemyPattern043, AimsItsFansToThePlayersSideTurnedAgainstTheSwerve) {
    for (double playerY : {420.0, 50.0}) {
        Start(3);
        Player.Y = playerY;
        Enemy& e = PlaceEnemy(0, 43, 192, 100, 22);
        e.RealArg[0] = 5;
        RunEnemyFrames();  // Age 22: the black pair
        double ra = 5 * 0.9;
        // The fans head down when the player is at or below the enemy's Y of 100 and up otherwise.
        double d = playerY >= 100 ? HalfPi : -HalfPi;
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), 2u);
        // The black pair uses the swerve speed damped that frame, 4.5, and fires from 202, where
        // the swerve of 2 * 5 has moved it.
        ExpectFanAt(slots, 0, {12, 0, 0, 0, 0, 0, 255, 2, 0.35, 1.1, d - 0.3 * ra, true, 0, 202, 100});
        RunEnemyFrames(2);  // Age 24: the grey pair
        slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), 4u);
        ra *= 0.9;  // Ages 23 and 24
        ra *= 0.9;
        ExpectFanAt(slots, 2, {12, 0, 96, 96, 96, 0, 255, 2, 0.35, 1.4, d - 0.3 * ra, true, 0, e.X, 100});
    }
    // Rank 2's black bullet turns by a quarter of the swerve.
    Start(2);
    Enemy& e = PlaceEnemy(0, 43, 192, 100, 22);
    e.RealArg[0] = 5;
    RunEnemyFrames();
    std::vector<int> slots = UsedBulletSlots();
    ASSERT_EQ(slots.size(), 1u);
    // 1.1 is the black speed and HalfPi - 0.25 * 4.5 its heading.
    ExpectFanAt(slots, 0, {12, 0, 0, 0, 0, 0, 255, 1, 0.35, 1.1, HalfPi - 0.25 * 4.5, true, 0, 202, 100});
}

TEST(EnemyPattern044, FiresEveryIntervalInARandomColourDrawnBlueGreenRed) {
    const int counts[4] = {1, 1, 3, 3};
    const double speeds[4] = {1.2, 1.4, 1.4, 1.4};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        RandomTable[1] = 1000;  // blue 25
        RandomTable[2] = 5000;  // green 128
        RandomTable[3] = 9000;  // red 230
        Enemy& e = PlaceEnemy(0, 44, 32, 61, 24);
        e.RealArg[0] = 2;
        e.IntArg[0] = 5;
        RunEnemyFrames();  // 24: no fire
        EXPECT_TRUE(UsedBulletSlots().empty());
        RunEnemyFrames();  // 25
        // The colour takes three draws, blue first, then green, then red.
        EXPECT_EQ(RandomIndex, 3);
        // The swerve speed has been damped on Ages 24 and 25.
        double ra = 2 * 0.9 * 0.9;
        std::vector<int> slots = UsedBulletSlots();
        ExpectFanAt(slots, 0,
                    {12, 0, 230, 128, 25, 0, 255, counts[rank], 0.35, speeds[rank], HalfPi - 0.3 * ra, true, 0,
                     e.X, 61});
        EXPECT_EQ(slots.size(), static_cast<size_t>(counts[rank]));
    }
    // Interval 0: never fires, never draws.
    Start(3);
    // IntArg[0] is the firing interval; with 0 the enemy neither fires nor draws.
    PlaceEnemy(0, 44, 32, 61, 22).IntArg[0] = 0;
    RunEnemyFrames(21);
    EXPECT_TRUE(UsedBulletSlots().empty());
    EXPECT_EQ(RandomIndex, 0);
}

// ---- 045 -----------------------------------------------------------------------------------

TEST(EnemyPattern045, RidesItsRingOneStepBehindAndFiresByKind) {
    struct Case {
        int kind;
        int bulletKind;
        int red, green, blue;
        double speeds[4];
    } cases[] = {
        {0, 0, 220, 0, 0, {1.3, 1.5, 1.6, 1.7}},    {1, 0, 40, 40, 255, {1.3, 1.5, 1.6, 1.7}},
        {2, 0, 0, 180, 0, {1.3, 1.5, 1.6, 1.7}},    {3, 3, 0, 240, 240, {1.5, 1.8, 2.0, 2.2}},
        {4, 0, 240, 150, 0, {1.5, 1.8, 2.0, 2.2}},
    };
    for (const Case& c : cases) {
        for (int rank = 0; rank < 4; ++rank) {
            SCOPED_TRACE(testing::Message() << "Kind " << c.kind << " Rank " << rank);
            Start(rank);
            Enemy& e = PlaceEnemy(0, 45, 0, 0);
            e.Kind = c.kind;
            e.RealArg[0] = -256;
            e.RealArg[1] = 128;
            e.RealArg[2] = 0.5;
            e.RealArg[3] = 1.8;
            e.IntArg[0] = 8;
            RunEnemyFrames();
            // The position uses the centre and angle before this frame's step, putting it one step
            // behind the ring.
            EXPECT_DOUBLE_EQ(e.X, -256 + 100 * std::cos(0.5));
            EXPECT_DOUBLE_EQ(e.Y, 128 + 100 * std::sin(0.5));
            bool fast = c.kind >= 3;
            // Kinds 3 and above move the centre by RealArg[3], here 1.8, and turn by 0.034; others
            // move 2.5 and turn 0.025.
            EXPECT_DOUBLE_EQ(e.RealArg[0], -256 + (fast ? 1.8 : 2.5));
            EXPECT_DOUBLE_EQ(e.RealArg[2], 0.5 + (fast ? 0.034 : 0.025));
            std::vector<int> slots = UsedBulletSlots();
            ASSERT_EQ(slots.size(), 1u);
            ExpectFanAt(slots, 0,
                        {c.bulletKind, 0, c.red, c.green, c.blue, 0, 255, 1, 0, c.speeds[rank],
                         1.3707963267949002, true, 0, e.X, e.Y});
            // With IntArg[0] 8 the next shot is at Age 8.
            RunEnemyFrames(7);
            EXPECT_EQ(UsedBulletSlots().size(), 1u);
            RunEnemyFrames();  // Age 8
            EXPECT_EQ(UsedBulletSlots().size(), 2u);
        }
    }
}

TEST(EnemyPattern045, FiresUpwardWhenThePlayerIsAboveAndKind5NeverFires) {
    Start(3);
    Player.Y = 0;
    Enemy& e = PlaceEnemy(0, 45, 0, 0);
    e.RealArg[1] = 128;
    e.IntArg[0] = 8;
    RunEnemyFrames();
    ASSERT_EQ(UsedBulletSlots().size(), 1u);
    // With the player above, the heading is the downward one negated.
    EXPECT_DOUBLE_EQ(Bullets[UsedBulletSlots()[0]].Angle, -1.3707963267949002);
    Start(3);
    Enemy& big = PlaceEnemy(0, 45, 0, 0);
    big.Kind = 5;
    // Kind 5 stays silent even with an interval of 1.
    big.IntArg[0] = 1;
    RunEnemyFrames(10);
    EXPECT_TRUE(UsedBulletSlots().empty());
}

TEST(EnemyPattern045, TheCentreOfKinds3And4SlowsReversesAndSpeedsUpAgain) {
    struct Case {
        int age;
        double change;
    } cases[] = {{289, 0}, {290, -0.08}, {334, -0.08}, {335, 0}, {469, 0}, {470, 0.046}, {559, 0.046}, {560, 0}};
    for (const Case& c : cases) {
        Start(0);
        Enemy& e = PlaceEnemy(0, 45, 0, 0, c.age);
        e.Kind = 4;
        e.RealArg[3] = 1.8;
        e.IntArg[0] = 1000;
        RunEnemyFrames();
        // The centre moves by RealArg[3] as it was before this frame's change.
        EXPECT_DOUBLE_EQ(e.RealArg[0], 1.8) << c.age;
        EXPECT_DOUBLE_EQ(e.RealArg[3], 1.8 + c.change) << c.age;
    }
}

TEST(EnemyPattern045, IsFreedOnlyWhenItsCentrePassesX640) {
    for (double centre : {637.5, 638.0}) {
        Start(0);
        Enemy& e = PlaceEnemy(0, 45, 0, 0, 1);
        e.RealArg[0] = centre;
        e.IntArg[0] = 1000;
        RunEnemyFrames();
        // The centre steps 2.5: 637.5 reaches 640 and stays, 638 reaches 640.5 and is freed.
        EXPECT_EQ(e.State, centre + 2.5 > 640 ? 0 : 1) << centre;
    }
}

// ---- 046 -----------------------------------------------------------------------------------

TEST(EnemyPattern046, BrakesInThenSpraysWideningFansFromItsFirstAge) {
    struct Case {
        int rank;
        int interval, count, first;
        double spread, speed;
    } cases[] = {
        {0, 6, 6, 60, 0.32, 1.3}, {1, 5, 7, 50, 0.288, 1.6}, {2, 4, 8, 40, 0.26, 2.4}, {3, 3, 9, 30, 0.23, 2.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Start(c.rank);
        Enemy& e = PlaceEnemy(0, 46, 192, -20);
        e.Vy = 12;
        e.IntArg[0] = c.interval;
        e.IntArg[2] = c.count;
        e.IntArg[3] = c.first;
        e.RealArg[1] = c.spread;
        e.RealArg[2] = c.speed;
        double y = -20, vy = 12;
        // Vy is damped by 0.95 each frame and only the first 30 frames move it.
        for (int i = 0; i < 30; ++i) {
            y += vy;
            vy *= 0.95;
        }
        std::vector<int> made = BulletsByAge(299);
        EXPECT_DOUBLE_EQ(e.Y, y);
        for (int age = 0; age <= 299; ++age) {
            // Rank 0 fires six bullets at Ages 60, 66, 72 ... 294.
            bool fires = age >= c.first && age % c.interval == 0;
            EXPECT_EQ(made[age], fires ? c.count : 0) << age;
        }
        // The first fan: red, heading 0; then turned on by 1.5 spreads.
        std::vector<int> slots = UsedBulletSlots();
        ExpectFanAt(slots, 0, {10, 0, 255, 0, 0, 0, 255, c.count, c.spread, c.speed, 0, true, 0, 192, y});
        // The second fan turns by 1.5 spreads and its green is the interval, the frames counted in
        // IntArg[1] since the first fan.
        ExpectFanAt(slots, c.count,
                    {10, 0, 255, c.interval, 0, 0, 255, c.count, c.spread, c.speed, 1.5 * c.spread, true, 0, 192, y});
        // Up by one every frame from its first age, never beyond 255.
        EXPECT_EQ(e.IntArg[1], std::min(255, 300 - c.first));
    }
}

TEST(EnemyPattern046, LeavesUpAndLeftFromAge300) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 46, 100, -27, 300);
    RunEnemyFrames();
    // From Age 300 it moves left 1 and up 2.5 a frame; the next frame frees it.
    EXPECT_EQ(e.X, 99);
    EXPECT_EQ(e.Y, -29.5);
    EXPECT_EQ(e.State, 1);
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
}

// ---- 047 -----------------------------------------------------------------------------------

TEST(EnemyPattern047, RisesThenCrossesAndFiresDelayedAimedFansOnItsPhase) {
    const int counts[4] = {3, 3, 5, 5};
    const double spreads[4] = {0.5, 0.5, 0.4, 0.4};
    const double speeds[4] = {1.7, 2.0, 2.5, 3.0};
    for (int rank = 0; rank < 4; ++rank) {
        for (double vx : {2.0, -2.0}) {
            SCOPED_TRACE(testing::Message() << "Rank " << rank << " Vx " << vx);
            Start(rank);
            PatternArgInt[0] = 120;
            PatternArgInt[1] = 200;
            Enemy& e = PlaceEnemy(0, 47, 42, 468);
            e.Vx = vx;
            e.IntArg[0] = 50;
            e.IntArg[1] = 7;
            std::vector<int> made = BulletsByAge(240);
            // It rises 2 a frame for 221 frames, Ages 0..220, then crosses for 20 frames at Vx.
            EXPECT_DOUBLE_EQ(e.Y, 468 - 2 * 221);
            EXPECT_DOUBLE_EQ(e.X, 42 + 20 * vx);
            for (int age = 0; age <= 240; ++age) {
                // Fans fire on Ages of at least 100 whose remainder by IntArg[0] 50 is IntArg[1]
                // 7: 107, 157, 207.
                bool fires = age >= 100 && age % 50 == 7;
                EXPECT_EQ(made[age], fires ? counts[rank] : 0) << age;
            }
            std::vector<int> slots = UsedBulletSlots();
            ExpectFanAt(slots, 0,
                        {1, 0, vx > 0 ? 255 : 64, 0, vx > 0 ? 64 : 255, 2, 255, counts[rank], spreads[rank],
                         speeds[rank], AimFrom(42, 468 - 2 * 108), true, 2, 42, 468 - 2 * 108});
            // The bullets carry PatternArgInt[0] and PatternArgInt[1].
            EXPECT_EQ(Bullets[slots[0]].IntArg[0], 120);
            EXPECT_EQ(Bullets[slots[0]].IntArg[1], 200);
        }
    }
}

TEST(EnemyPattern047, IsFreedOffEitherSideButStillFiresThatFrame) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 47, 403, 20, 250);
    e.Vx = 2;
    e.IntArg[0] = 50;
    e.IntArg[1] = 0;
    // X reaches 405 and the enemy is freed, yet Age 250 fits phase 0 so Rank 0's three bullets
    // still come out.
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
    EXPECT_EQ(UsedBulletSlots().size(), 3u);
}

// ---- 048 -----------------------------------------------------------------------------------

TEST(EnemyPattern048, FiresAtItsSetAgesWithAimedShotsByRank) {
    // Per Rank: ages with a first fan, and which of them add the aimed shot.
    struct Shot {
        int age;
        int red, green, blue;
        double speedFactor;
        bool aimed;
        double aimedSpeed;
    };
    struct Case {
        int rank;
        std::vector<Shot> shots;
    } cases[] = {
        {0, {{10, 255, 0, 0, 1, false, 0}, {90, 0, 255, 0, 1.1, false, 0}, {170, 0, 0, 255, 1.2, true, 2.0}}},
        {1, {{10, 255, 0, 0, 1, false, 0}, {90, 0, 255, 0, 1.1, true, 2.0}, {170, 0, 0, 255, 1.2, true, 2.0}}},
        {2, {{10, 255, 0, 0, 1, false, 0}, {90, 0, 255, 0, 1.1, true, 2.0}, {170, 0, 0, 255, 1.2, true, 2.5},
             {250, 0, 0, 255, 1.2, true, 2.5}, {330, 0, 0, 255, 1.2, true, 2.5}}},
        {3, {{10, 255, 0, 0, 1, true, 2.0}, {90, 0, 255, 0, 1.1, true, 2.0}, {170, 0, 0, 255, 1.2, true, 2.5},
             {250, 0, 0, 255, 1.2, true, 2.5}, {330, 0, 0, 255, 1.2, true, 2.5}}},
    };
    // Base bullet speed per Rank; later shots scale it by 1.1 and 1.2.
    const double s[4] = {1.4, 2.0, 2.5, 3.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Start(c.rank);
        Enemy& e = PlaceEnemy(0, 48, 384, -20);
        e.Vx = -0.5;
        e.Vy = 1.2;
        std::vector<int> made = BulletsByAge(340);
        int expectedTotal = 0;
        for (const Shot& shot : c.shots) {
            // Each shot age fires one bullet, two with the aimed one.
            EXPECT_EQ(made[shot.age], shot.aimed ? 2 : 1) << shot.age;
            expectedTotal += shot.aimed ? 2 : 1;
        }
        EXPECT_EQ(Sum(made), expectedTotal);
        // The first shot: straight down toward the player, additive.
        std::vector<int> slots = UsedBulletSlots();
        const Bullet& b = Bullets[slots[0]];
        EXPECT_EQ(b.Kind, 2);
        EXPECT_EQ(b.BlendMode, 2);
        EXPECT_DOUBLE_EQ(b.Speed, s[c.rank]);
        // The first shot goes straight down.
        EXPECT_DOUBLE_EQ(b.Angle, HalfPi);
        // The last shot's speeds.
        const Shot& last = c.shots.back();
        size_t lastFirst = slots.size() - (last.aimed ? 2 : 1);
        EXPECT_DOUBLE_EQ(Bullets[slots[lastFirst]].Speed, last.speedFactor * s[c.rank]);
        if (last.aimed) {
            const Bullet& aimed = Bullets[slots[lastFirst + 1]];
            EXPECT_EQ(aimed.Kind, 0);
            EXPECT_EQ(aimed.Red, 255);
            EXPECT_EQ(aimed.Blue, 255);
            EXPECT_DOUBLE_EQ(aimed.Speed, last.aimedSpeed);
        }
    }
}

TEST(EnemyPattern048, IsFreedOffTheLeftOrBelow468) {
    struct Case {
        double x, y;
        bool freed;
    } cases[] = {{-19.5, 100, false}, {-20.5, 100, true}, {100, 467.5, false}, {100, 468.5, true}};
    for (const Case& c : cases) {
        Start(0);
        // Placed half a pixel right so the -0.5 step lands on c.x; freed only left of -20 or below
        // 468.
        Enemy& e = PlaceEnemy(0, 48, c.x + 0.5, c.y, 1);
        e.Vx = -0.5;
        RunEnemyFrames();
        EXPECT_EQ(e.State, c.freed ? 0 : 1) << c.x << " " << c.y;
    }
}

// ---- 049 -----------------------------------------------------------------------------------

TEST(EnemyPattern049, SmallOnesFireOnTheirPhaseInTheirColourTurningEveryFrame) {
    const double speeds[4] = {1.2, 1.6, 2.0, 2.4};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        PatternArgInt[0] = 20;
        Enemy& e = PlaceEnemy(0, 49, 192, 100, 51);
        e.Kind = 2;
        e.IntArg[0] = 10;
        e.IntArg[3] = 0;
        e.IntArg[4] = 255;
        e.IntArg[5] = 0;
        e.RealArg[0] = 1;
        e.RealArg[2] = 0.3;
        std::vector<int> made = BulletsByAge(450);
        // With PatternArgInt[0] 20 as period and IntArg[0] 10 as phase it fires on Ages 70, 90 ...
        // 450.
        for (int age = 51; age <= 450; ++age) EXPECT_EQ(made[age], age % 20 == 10 ? 1 : 0) << age;
        std::vector<int> slots = UsedBulletSlots();
        // The first at Age 70, after 19 turns.
        double heading = 0.3;
        // The heading turns -0.55 on each of Ages 51..69 before the first shot.
        for (int age = 51; age < 70; ++age) heading -= 0.55;
        const Bullet& b = Bullets[slots[0]];
        // Small ones fire into group 2, with colour from IntArg[3..5].
        EXPECT_TRUE(slots[0] >= 1000 && slots[0] < 2000) << "group 2";
        EXPECT_EQ(b.Kind, 12);
        EXPECT_EQ(b.Green, 255);
        EXPECT_DOUBLE_EQ(b.Angle, heading);
        EXPECT_DOUBLE_EQ(b.Speed, speeds[rank]);
        // Pushed apart until Age 150.
        double x = 192, ra = 1;
        for (int age = 51; age <= 150; ++age) {
            // Each frame through Age 150 X moves by twice RealArg[0], which is then damped by
            // 0.91.
            x += 2 * ra;
            ra *= 0.91;
        }
        EXPECT_DOUBLE_EQ(e.X, x);
    }
}

TEST(EnemyPattern049, TheLeaderFiresAimedShotsOnlyFromRank1) {
    const int intervals[4] = {0, 90, 56, 40};
    const double speeds[4] = {0, 2.1, 2.5, 2.9};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        PatternArgInt[0] = 20;
        Enemy& e = PlaceEnemy(0, 49, 192, 100, 51);
        e.Kind = 5;
        std::vector<int> made = BulletsByAge(450);
        int expected = 0;
        for (int age = 51; age <= 450; ++age) {
            // Rank 0 has no interval and fires nothing; Rank 1 fires at Ages 90, 180 ... 450.
            bool fires = rank >= 1 && age % intervals[rank] == 0;
            expected += fires;
            EXPECT_EQ(made[age], fires ? 1 : 0) << age;
        }
        EXPECT_EQ(Sum(made), expected);
        if (rank == 0) continue;
        const Bullet& b = Bullets[UsedBulletSlots()[0]];
        EXPECT_EQ(b.Kind, 2);
        EXPECT_EQ(b.BlendMode, 2);
        EXPECT_DOUBLE_EQ(b.Speed, speeds[rank]);
    }
}

TEST(EnemyPattern049, LeavesFromAge500DriftingBack) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 49, 100, -18, 499);
    e.RealArg[1] = 4;
    RunEnemyFrames();
    EXPECT_EQ(e.X, 100);
    RunEnemyFrames();
    // From Age 500 X moves back by RealArg[1], which is damped by 0.978, and Y rises 1.1.
    EXPECT_DOUBLE_EQ(e.X, 96);
    EXPECT_DOUBLE_EQ(e.RealArg[1], 4 * 0.978);
    EXPECT_DOUBLE_EQ(e.Y, -19.1);
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
}

// ---- 050 -----------------------------------------------------------------------------------

TEST(EnemyPattern050, SettlesAtTheCentreAndFiresTurningRingsThatDarken) {
    Start(2);
    Enemy& e = PlaceEnemy(0, 50, 232, -30);
    e.IntArg[0] = 7;
    e.IntArg[1] = 255;
    e.IntArg[2] = 11;
    e.RealArg[0] = TwoPi / 11;
    e.RealArg[1] = 2.5;
    e.RealArg[3] = 0.1;
    double x = 232, y = -30;
    for (int i = 0; i <= 50; ++i) {
        // Ages 0..50 each close a twentieth of the gap to (192, 224).
        x += (192 - x) / 20;
        y += (224 - y) / 20;
    }
    std::vector<int> made = BulletsByAge(650);
    EXPECT_DOUBLE_EQ(e.X, x);
    EXPECT_DOUBLE_EQ(e.Y, y);
    int rings = 0;
    for (int age = 0; age <= 650; ++age) {
        // Rings of IntArg[2] = 11 bullets fire from Age 51 on multiples of IntArg[0] = 7, the
        // first at 56.
        bool fires = age >= 51 && age % 7 == 0;
        rings += fires;
        EXPECT_EQ(made[age], fires ? 11 : 0) << age;
    }
    std::vector<int> slots = UsedBulletSlots();
    // The first ring has green and blue 255 and heading 0; green and blue then drop 3 a ring and
    // the heading moves 0.1, then 0.227.
    ExpectFanAt(slots, 0, {12, 0, 0, 255, 255, 0, 255, 11, TwoPi / 11, 2.5, 0, true, 0, x, y});
    ExpectFanAt(slots, 11, {12, 0, 0, 252, 252, 0, 255, 11, TwoPi / 11, 2.5, 0.1, true, 0, x, y});
    ExpectFanAt(slots, 22, {12, 0, 0, 249, 249, 0, 255, 11, TwoPi / 11, 2.5, 0.1 + 0.127, true, 0, x, y});
    // 255 down by 3 while above 3: it stops at 3.
    EXPECT_EQ(rings, 85);  // Ages 56, 63 ... 644
    EXPECT_EQ(e.IntArg[1], 3) << "255 down by 3 while above 3";
}

TEST(EnemyPattern050, WaitsThenLeavesFromAge700) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 50, 100, -28, 651);
    e.IntArg[0] = 1;
    // Between Ages 651 and 699 nothing fires even with an interval of 1.
    RunEnemyFrames(49);  // 651..699: nothing
    EXPECT_EQ(e.X, 100);
    EXPECT_TRUE(UsedBulletSlots().empty());
    RunEnemyFrames();
    // From Age 700 it moves left 2 and up 1.3 a frame; the next frame frees it.
    EXPECT_EQ(e.X, 98);
    EXPECT_DOUBLE_EQ(e.Y, -29.3);
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
}

// ---- 053 -----------------------------------------------------------------------------------

TEST(EnemyPattern053, HoldsToFireAimedFansThenDivesCurving) {
    const int intervals[4] = {50, 30, 22, 14};
    const int counts[4] = {3, 5, 7, 7};
    const double spreads[4] = {0.5, 0.4, 0.2, 0.2};
    const double speeds[4] = {1.3, 1.8, 2.0, 2.3};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        Enemy& e = PlaceEnemy(0, 53, 300, -20);
        e.RealArg[0] = 1.3;
        e.RealArg[1] = -0.08;
        std::vector<int> made = BulletsByAge(100);
        double x = 300, v = 1.3;
        // For 20 frames X moves by v, which changes by RealArg[1] each frame, while Y falls 4 to
        // 60.
        for (int i = 0; i < 20; ++i) {
            x += v;
            v += -0.08;
        }
        EXPECT_DOUBLE_EQ(e.X, x);
        EXPECT_DOUBLE_EQ(e.Y, 60);
        for (int age = 0; age <= 100; ++age) {
            // It holds from Age 20 to 100 and fires on multiples of the Rank's interval.
            bool fires = age >= 20 && age % intervals[rank] == 0;
            EXPECT_EQ(made[age], fires ? counts[rank] : 0) << age;
        }
        std::vector<int> slots = UsedBulletSlots();
        // The fan aims from the held point and uses bullet kind 11.
        ExpectFanAt(slots, 0,
                    {11, 0, 96, 64, 255, 0, 255, counts[rank], spreads[rank], speeds[rank], AimFrom(x, 60), true, 0,
                     x, 60});
        RunEnemyFrames();  // 101: moving again
        EXPECT_DOUBLE_EQ(e.Y, 64);
    }
}

TEST(EnemyPattern053, IsFreedOffEitherSide) {
    // It is freed past -20 on the left or 404 on the right.
    for (double x : {-19.0, -21.0, 403.0, 405.0}) {
        Start(0);
        PlaceEnemy(0, 53, x, 100, 101);
        RunEnemyFrames();
        EXPECT_EQ(Enemies[0].State, x < -20 || x > 404 ? 0 : 1) << x;
    }
}

// ---- 054 -----------------------------------------------------------------------------------

TEST(EnemyPattern054, LaysARowThatStartsTogetherAtAge72) {
    struct Row {
        int age;
        // wait is the delay a row bullet keeps in IntArg[0] and full the value in IntArg[1].
        int wait, full;
        int blue;
        double offset;
        double factor;
        int firstRank;  // the lowest Rank that fires it
    };
    const Row rows[] = {
        {60, 12, 18, 0, 0, 1.25, 2}, {62, 10, 16, 16, 16, 1.2, 0}, {64, 8, 14, 48, 48, 1.15, 1},
        {66, 6, 12, 96, 96, 1.1, 0}, {68, 4, 10, 160, 160, 1.05, 0}, {70, 2, 8, 240, 240, 1, 2},
    };
    const double s[4] = {1.4, 1.6, 2.0, 2.4};
    // Rank 0 fires the pairs of Ages 62, 66, 68: 6; Rank 1 adds 64's pair: 8; Rank 2 adds 60's
    // single and 70's pair: 11; Rank 3 adds a magenta bullet at 60: 12.
    const int totals[4] = {6, 8, 11, 12};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        Enemy& e = PlaceEnemy(0, 54, 192, -20);
        e.RealArg[0] = 3;
        std::vector<int> made = BulletsByAge(90);
        // Descends RealArg[0] = 3 a frame for Ages 0..50, to 133.
        EXPECT_DOUBLE_EQ(e.Y, -20 + 51 * 3);
        EXPECT_EQ(Sum(made), totals[rank]);
        std::vector<int> slots = UsedBulletSlots();
        size_t next = 0;
        for (const Row& row : rows) {
            if (rank < row.firstRank) {
                EXPECT_EQ(made[row.age], 0) << row.age;
                continue;
            }
            SCOPED_TRACE(row.age);
            double speed = row.factor * s[rank];
            if (row.offset == 0) {
                // A zero offset gives one bullet below the enemy; other rows give a pair at 192
                // plus and minus the offset.
                next = ExpectFanAt(slots, next, {3, 0, 255, 0, row.blue, 0, 255, 1, 0, speed, HalfPi, true, 2, 192, 133});
            } else {
                next = ExpectFanAt(slots, next,
                                   {3, 0, 255, 0, row.blue, 0, 255, 1, 0, speed, HalfPi, true, 2, 192 + row.offset, 133});
                next = ExpectFanAt(slots, next,
                                   {3, 0, 255, 0, row.blue, 0, 255, 1, 0, speed, HalfPi, true, 2, 192 - row.offset, 133});
            }
            // Every bullet starts moving at the enemy's Age 72: it waits wait frames after its own.
            EXPECT_EQ(row.age + Bullets[slots[next - 1]].IntArg[0], 72);
            EXPECT_EQ(Bullets[slots[next - 1]].IntArg[0], row.wait);
            EXPECT_EQ(Bullets[slots[next - 1]].IntArg[1], row.full);
            if (row.age == 60 && rank == 3) {
                next = ExpectFanAt(slots, next, {0, 0, 255, 0, 255, 0, 255, 1, 0, 1.75, HalfPi, true, 2, 192, 133});
            }
        }
        // No bullets beyond the rows.
        EXPECT_EQ(next, slots.size());
    }
}

TEST(EnemyPattern054, LeavesSidewaysAfterAge90) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 54, 402, 100, 91);
    e.RealArg[1] = 2.8;
    // After Age 90 X moves by RealArg[1]: 402 + 2.8 = 404.8 frees it, while 100 - 2.8 = 97.2 keeps
    // Y.
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
    Start(0);
    Enemy& f = PlaceEnemy(0, 54, 100, 100, 91);
    f.RealArg[1] = -2.8;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(f.X, 97.2);
    EXPECT_EQ(f.Y, 100);
}
