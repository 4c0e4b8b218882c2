/*
 * Checks the first road-wave enemy patterns, 001 to 006, one frame at a time through the shared
 * behaviour fixture. Each test resets the world at a rank with the player at a fixed spot. It then
 * places an enemy by pattern number (the second argument) with a position and, where given, a
 * starting Age. It steps frames and compares the enemy's position, its State, the count of random
 * draws in RandomIndex, and the bullets it left in slots. Expected fans are built with RoadFan, so
 * their aim is taken from the same point the fan starts at.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

constexpr double PlayerX = 150;
constexpr double PlayerY = 400;

void Start(int rank) { StartAtRank(rank, PlayerX, PlayerY); }

// Angle from (x, y) toward the player, as atan2 of the y difference then the x difference; from
// (100, 120) it is atan2(280, 50), about 1.39 radians.
double AimFrom(double x, double y) { return std::atan2(PlayerY - y, PlayerX - x); }

// An aimed road fan from (x, y): any group, no blending, appearing.
ExpectedFan RoadFan(int kind, int r, int g, int b, int count, double spread, double speed,
                    int motion, double x, double y) {
    return ExpectedFan{kind, 0, r, g, b, 0, 255, count, spread, speed, AimFrom(x, y), true, motion, x, y};
}

// Motion code 1 hands each bullet the extra speed 2 and decay 0.95.
void ExpectRoadSpeedChange(const std::vector<int>& slots) {
    // EXPECT_EQ rather than EXPECT_DOUBLE_EQ, so each bullet must hold these exact literals.
    for (int s : slots) {
        EXPECT_EQ(Bullets[s].RealArg[0], 2);
        EXPECT_EQ(Bullets[s].RealArg[1], 0.95);
    }
}

}  // namespace

// ---- 001 -------------------------------------------------------------------------------

TEST(EnemyPattern001, SwoopsInForAgesZeroToAHundredThenHovers) {
    for (int side : {0, 1}) {
        Start(0);
        Enemy& e = PlaceEnemy(3, 1, 100, -50);
        e.IntArg[0] = side;
        // 101 frames cover Ages 0 to 100, the whole swoop, starting with Age 0.
        RunEnemyFrames(101);
        // 2 a frame toward the other side; down 4 - Age / 20: 20 frames each of 4, 3, 2, 1,
        // 0, then -1 at Age 100.
        double x = 100 + (side == 0 ? 2 : -2) * 101;
        double y = -50 + 20 * 4 + 20 * 3 + 20 * 2 + 20 * 1 + 20 * 0 - 1;
        // For side 0 this gives X = 100 + 202 = 302 and Y = -50 + 200 - 1 = 149; side 1 mirrors X
        // to -102.
        EXPECT_DOUBLE_EQ(e.X, x);
        EXPECT_DOUBLE_EQ(e.Y, y);
        EXPECT_EQ(RandomIndex, 101) << "one discarded draw a frame";
        RunEnemyFrames(49);  // Ages 101..149: it hovers
        EXPECT_DOUBLE_EQ(e.X, x);
        EXPECT_DOUBLE_EQ(e.Y, y);
        // State 1 means the enemy is still live; the leaving tests below expect 0 once it is
        // freed.
        EXPECT_EQ(e.State, 1);
        EXPECT_TRUE(UsedBulletSlots().empty());
    }
}

TEST(EnemyPattern001, FiresOneAimedFanAtAge150ByRankAndSide) {
    // Per rank 0 to 3: the bullets in the fan and their speed; the spread is 0.2 at every rank.
    const int counts[4] = {1, 1, 5, 7};
    const double speeds[4] = {1.1, 1.3, 1.6, 1.6};
    for (int rank = 0; rank < 4; ++rank) {
        for (int side : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "Rank " << rank << " side " << side);
            Start(rank);
            // Placing it at Age 150 makes the single stepped frame the firing frame; it hovers
            // then, so the fan starts at (100, 120).
            Enemy& e = PlaceEnemy(0, 1, 100, 120, 150);
            e.IntArg[0] = side;
            RunEnemyFrames();
            std::vector<int> slots = UsedBulletSlots();
            ASSERT_EQ(slots.size(), static_cast<size_t>(counts[rank]));
            // Side picks the colour: side 0 gives (255, 0, 0), side 1 gives (0, 204, 0).
            int r = side == 0 ? 255 : 0, g = side == 0 ? 0 : 204;
            ExpectFanAt(slots, 0, RoadFan(0, r, g, 0, counts[rank], 0.2, speeds[rank], 0, 100, 120));
            EXPECT_EQ(RandomIndex, 1);
        }
    }
}

TEST(EnemyPattern001, PaleFairiesHoldTheirFireAndTheirDrawAtRankZeroOnly) {
    for (int rank = 0; rank < 4; ++rank) {
        for (int kind : {0, 1, 2, 5}) {
            SCOPED_TRACE(testing::Message() << "Rank " << rank << " Kind " << kind);
            Start(rank);
            Enemy& e = PlaceEnemy(0, 1, 100, 120, 150);
            e.Kind = kind;
            RunEnemyFrames();
            // Only rank 0 with Kind 2 or more holds fire; there it also skips the frame's random
            // draw, so RandomIndex stays 0 instead of 1.
            bool holds = rank == 0 && kind >= 2;
            EXPECT_EQ(UsedBulletSlots().empty(), holds);
            EXPECT_EQ(RandomIndex, holds ? 0 : 1);
        }
    }
}

TEST(EnemyPattern001, ClimbsAwayAcceleratingSidewaysFromAge170) {
    for (int side : {0, 1}) {
        Start(0);
        Enemy& e = PlaceEnemy(0, 1, 200, 150, 170);
        e.IntArg[0] = side;
        RunEnemyFrames();
        // Side sets the direction of the sideways step, yet Vx reads 0.09 for both sides, so the
        // sign is applied to the step and not kept in Vx.
        double sign = side == 0 ? 1 : -1;
        EXPECT_DOUBLE_EQ(e.X, 200 + sign * 1);
        EXPECT_DOUBLE_EQ(e.Y, 150 - 0.7);
        EXPECT_DOUBLE_EQ(e.Vx, 0.09);
        RunEnemyFrames();
        // The second step is 1.09, one plus the 0.09 gained the frame before; Y rises by 0.7 each
        // frame.
        EXPECT_DOUBLE_EQ(e.X, 200 + sign * 1 + sign * 1.09);
        EXPECT_DOUBLE_EQ(e.Y, 150 - 0.7 - 0.7);
    }
}

TEST(EnemyPattern001, LeavesPastEitherSideOnceClimbingAndStillDraws) {
    struct Case {
        int side;
        double x;
        bool freed;
    } cases[] = {
        {0, 403, false},   // reaches 404: on the bound
        {0, 403.5, true},  // 404.5
        {1, -19, false},   // -20
        {1, -19.5, true},  // -20.5
    };
    // The first climbing step is 1 to the side, so each start lands 1 further out: side 0 is freed
    // only past 404 and side 1 only past -20, while the bound itself keeps it.
    for (const Case& c : cases) {
        Start(0);
        Enemy& e = PlaceEnemy(0, 1, c.x, 100, 170);
        e.IntArg[0] = c.side;
        RunEnemyFrames();
        EXPECT_EQ(e.State, c.freed ? 0 : 1) << c.x;
        EXPECT_EQ(RandomIndex, 1);
    }
    // Before Age 170 it is never freed, wherever it is.
    Start(0);
    // At Age 160 it hovers, so X stays at -300, far past the left bound, and State still reads 1.
    Enemy& e = PlaceEnemy(0, 1, -300, 100, 160);
    RunEnemyFrames();
    EXPECT_EQ(e.State, 1);
}

// ---- 002 -------------------------------------------------------------------------------

TEST(EnemyPattern002, EntersByItsVelocityForTwiceIntArgFrames) {
    Start(0);
    // 002 moves by its own Vx and Vy while Age is at most twice IntArg[0]: with 4 that is Ages 0
    // to 8, nine steps, so X = 54.5 and Y = 25.
    Enemy& e = PlaceEnemy(0, 2, 50, -20);
    e.Vy = 5;
    e.Vx = 0.5;
    e.IntArg[0] = 4;
    RunEnemyFrames(9);  // Ages 0..8
    EXPECT_DOUBLE_EQ(e.X, 50 + 9 * 0.5);
    EXPECT_DOUBLE_EQ(e.Y, -20 + 9 * 5);
    RunEnemyFrames(41);  // Ages 9..49: still
    EXPECT_DOUBLE_EQ(e.X, 50 + 9 * 0.5);
    EXPECT_DOUBLE_EQ(e.Y, -20 + 9 * 5);
    // One random draw every frame, moving or still: 50 frames, 50 draws.
    EXPECT_EQ(RandomIndex, 50);
}

TEST(EnemyPattern002, FiresASpeedChangeFanAtAge50ByRank) {
    // Per rank 0 to 3: the count, spread and speed of the single aimed fan, always in colour (221,
    // 34, 0) with motion code 1.
    const int counts[4] = {2, 3, 9, 11};
    const double spreads[4] = {0.7, 0.45, 0.22, 0.2};
    const double speeds[4] = {1.1, 1.3, 2, 2.2};
    for (int rank = 0; rank < 4; ++rank) {
        SCOPED_TRACE(rank);
        Start(rank);
        Enemy& e = PlaceEnemy(0, 2, 100, 70, 50);
        e.IntArg[0] = 4;
        RunEnemyFrames();
        std::vector<int> slots = UsedBulletSlots();
        ASSERT_EQ(slots.size(), static_cast<size_t>(counts[rank]));
        ExpectFanAt(slots, 0, RoadFan(0, 221, 34, 0, counts[rank], spreads[rank], speeds[rank], 1, 100, 70));
        ExpectRoadSpeedChange(slots);
        EXPECT_EQ(RandomIndex, 1);
    }
}

TEST(EnemyPattern002, NeverFiresWhileItsAge50IsStillTheEntry) {
    // Age 50 still counts as entry when 2 * IntArg[0] reaches 50: entry 25 gives 50 and holds
    // fire, entry 24 gives 48 and fires.
    for (int entry : {24, 25}) {
        Start(3);
        Enemy& e = PlaceEnemy(0, 2, 100, 70, 50);
        e.IntArg[0] = entry;
        RunEnemyFrames();
        EXPECT_EQ(UsedBulletSlots().empty(), entry == 25) << entry;
    }
}

TEST(EnemyPattern002, DriftsOutFromAge160AndLeavesAtTheSideBounds) {
    struct Case {
        double x, drift;
        bool freed;
    } cases[] = {
        {100, -1.5, false},
        {-18, -1.5, false},   // -19.5
        {-18.5, -1.5, true},  // -20: the bound itself frees
        {402, 1.5, false},    // 403.5
        {402.5, 1.5, true},   // 404
    };
    // From Age 160, X moves by RealArg[0] and Y by 1 each frame; unlike 001, reaching -20 or 404
    // exactly frees it, e.g. -18.5 - 1.5 = -20.
    for (const Case& c : cases) {
        Start(0);
        Enemy& e = PlaceEnemy(0, 2, c.x, 200, 160);
        e.RealArg[0] = c.drift;
        RunEnemyFrames();
        EXPECT_DOUBLE_EQ(e.X, c.x + c.drift);
        EXPECT_DOUBLE_EQ(e.Y, 201);
        EXPECT_EQ(e.State, c.freed ? 0 : 1) << c.x;
        EXPECT_EQ(RandomIndex, 1);
    }
}

// ---- 003 and 004 --------------------------------------------------------------------------

namespace {

// One row per weaving pattern: its bullet kind, the single Age at which ranks 0 and 1 fire, and
// the colours of its single-bullet and two-bullet variants.
struct WeaverCase {
    int pattern;
    int bulletKind;
    int earlyAge;
    int singleColour[3];
    int pairColour[3];
};

const WeaverCase Weavers[] = {
    {3, 3, 80, {255, 34, 34}, {34, 34, 255}},
    {4, 0, 120, {255, 119, 0}, {34, 255, 34}},
};

}  // namespace

TEST(WeavingFairies, FireAtTheirAgesWithCountColourSpreadAndSpeedByRank) {
    const double spreads[4] = {0.8, 0.7, 0.2, 0.18};
    const double speeds[4] = {1.1, 1.3, 1.8, 2};
    for (const WeaverCase& w : Weavers) {
        for (int rank = 0; rank < 4; ++rank) {
            // Ages 14 and 80 are the firing Ages at ranks 2 and 3; earlyAge is the only one at
            // ranks 0 and 1, and for 003 it coincides with 80.
            for (int age : {14, 80, w.earlyAge}) {
                for (bool single : {true, false}) {
                    SCOPED_TRACE(testing::Message() << "pattern " << w.pattern << " Rank " << rank
                                                    << " Age " << age << " single " << single);
                    Start(rank);
                    Enemy& e = PlaceEnemy(0, w.pattern, 0, 100, age);
                    e.RealArg[0] = 150;  // with phase 0 the weave puts it on this line
                    // 003 chooses by Kind, 004 by the sign of its phase step.
                    if (w.pattern == 3) {
                        e.Kind = single ? 0 : 1;
                        e.RealArg[2] = 0.03;
                    } else {
                        e.RealArg[2] = single ? 0.001 : -0.001;
                    }
                    RunEnemyFrames();
                    bool late = rank >= 2;
                    bool fires = late ? (age == 14 || age == 80) : age == w.earlyAge;
                    std::vector<int> slots = UsedBulletSlots();
                    EXPECT_EQ(RandomIndex, 1) << "one discarded draw";
                    if (!fires) {
                        EXPECT_TRUE(slots.empty());
                        continue;
                    }
                    // Ranks 2 and 3 fire 7 bullets for the single variant and 6 for the pair;
                    // ranks 0 and 1 fire 1 or 2.
                    int count = late ? (single ? 7 : 6) : (single ? 1 : 2);
                    const int* c = single ? w.singleColour : w.pairColour;
                    ASSERT_EQ(slots.size(), static_cast<size_t>(count));
                    // The origin is (150, 100.9): the enemy falls 0.9 in the frame before firing,
                    // and X comes from the line before 004 shifts it.
                    ExpectFanAt(slots, 0,
                                RoadFan(w.bulletKind, c[0], c[1], c[2], count, spreads[rank],
                                        speeds[rank], 1, 150, 100.9));
                    ExpectRoadSpeedChange(slots);
                }
            }
        }
    }
}

TEST(EnemyPattern003, WeavesAboutItsLineWhileFalling) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 3, 192, -20);
    // X follows RealArg[0] + 20 * sin(RealArg[1]), using the phase from before it grows by
    // RealArg[2], so the first frame sits on the line and the second is off by 20 * sin(0.03).
    e.RealArg[0] = 192;
    e.RealArg[2] = 0.03;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 192);
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 192 + 20 * std::sin(0.03));
    EXPECT_DOUBLE_EQ(e.Y, -20 + 0.9 + 0.9);
    EXPECT_DOUBLE_EQ(e.RealArg[1], 0.03 + 0.03);
    // One draw per frame, as in 002.
    EXPECT_EQ(RandomIndex, 2);
}

TEST(EnemyPattern003, FreedBelowTheFieldStillFiresThatCall) {
    Start(0);
    // 467.5 + 0.9 = 468.4 passes the bottom, so it is freed, yet at Age 80 the rank 0 single
    // variant still fires its one bullet in that same frame.
    Enemy& e = PlaceEnemy(0, 3, 0, 467.5, 80);
    e.RealArg[0] = 150;
    RunEnemyFrames();
    EXPECT_EQ(e.State, 0);
    EXPECT_EQ(UsedBulletSlots().size(), 1u);
    // On the bound it stays.
    Start(0);
    Enemy& f = PlaceEnemy(0, 3, 0, 467.1, 0);
    // Y is set so the fall lands on 468; the ASSERT confirms the sum is exact, so the boundary
    // itself is what gets tested.
    f.Y = 468 - 0.9;
    ASSERT_EQ(f.Y + 0.9, 468.0);
    RunEnemyFrames();
    // Reaching 468 exactly keeps it; only passing it frees it.
    EXPECT_EQ(f.State, 1);
}

TEST(EnemyPattern004, ItsLineDriftsAgainstThePhaseStep) {
    Start(0);
    Enemy& e = PlaceEnemy(0, 4, 334, -20);
    // 004 moves its line by -30 times the phase step each frame, after X is placed from it: X is
    // 334 on the first frame while the line becomes 333.1.
    e.RealArg[0] = 334;
    e.RealArg[2] = 0.03;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 334);
    EXPECT_DOUBLE_EQ(e.RealArg[0], 334 - 30 * 0.03);
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 334 - 30 * 0.03 + 20 * std::sin(0.03));
    EXPECT_DOUBLE_EQ(e.Y, -20 + 0.9 + 0.9);
    EXPECT_EQ(RandomIndex, 2);
}

TEST(EnemyPattern004, LeavesBeyondFiftyPixelsOutOnEitherSide) {
    struct Case {
        double x;
        bool freed;
    } cases[] = {{-50, false}, {-50.5, true}, {434, false}, {434.5, true}};
    // Freed only when X is beyond -50 or 434, strictly: -50 and 434 themselves keep it.
    for (const Case& c : cases) {
        Start(0);
        Enemy& e = PlaceEnemy(0, 4, 0, 100);
        e.RealArg[0] = c.x;  // phase 0 puts it on its line
        RunEnemyFrames();
        EXPECT_EQ(e.State, c.freed ? 0 : 1) << c.x;
    }
}

// ---- 006 -------------------------------------------------------------------------------

TEST(EnemyPattern006, WeavesUpAndDownAboutASinkingLineWhileCrossing) {
    Start(0);
    // 006 crosses sideways by -50 * RealArg[2] each frame (1.5 here) with Y = RealArg[0] + 20 *
    // sin(phase), and its line sinks 0.4 a frame after Y is set, so the first Y is -20 and the
    // second is -19.6 + 20 * sin(0.03).
    Enemy& e = PlaceEnemy(0, 6, 434, -20);
    e.RealArg[0] = -20;
    e.RealArg[2] = 0.03;
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 434 - 50 * 0.03);
    EXPECT_DOUBLE_EQ(e.Y, -20);
    EXPECT_DOUBLE_EQ(e.RealArg[0], -20 + 0.4);
    RunEnemyFrames();
    EXPECT_DOUBLE_EQ(e.X, 434 - 50 * 0.03 - 50 * 0.03);
    EXPECT_DOUBLE_EQ(e.Y, -20 + 0.4 + 20 * std::sin(0.03));
    EXPECT_EQ(RandomIndex, 0) << "no draw";
}

TEST(EnemyPattern006, FiresOneFanByRankAndKind) {
    // Spread and speed per rank; ranks 2 and 3 fire 5 bullets at Age 36, ranks 0 and 1 fire 2 at
    // Age 76, and neither fires at the other Age.
    const double spreads[4] = {0.55, 0.4, 0.2, 0.18};
    const double speeds[4] = {1.1, 1.3, 1.8, 2};
    for (int rank = 0; rank < 4; ++rank) {
        for (int age : {36, 76}) {
            for (int kind : {0, 2}) {
                SCOPED_TRACE(testing::Message() << "Rank " << rank << " Age " << age << " Kind " << kind);
                Start(rank);
                Enemy& e = PlaceEnemy(0, 6, 200, 0, age);
                e.Kind = kind;
                e.RealArg[0] = 100;  // phase 0: on the line
                RunEnemyFrames();
                bool late = rank >= 2;
                bool fires = late ? age == 36 : age == 76;
                std::vector<int> slots = UsedBulletSlots();
                if (!fires) {
                    EXPECT_TRUE(slots.empty());
                    continue;
                }
                int count = late ? 5 : 2;
                ASSERT_EQ(slots.size(), static_cast<size_t>(count));
                // Kind 0 gives (255, 34, 34) and Kind 2 gives (0, 255, 0); the bullet kind is 10
                // for both.
                int r = kind == 0 ? 255 : 0, g = kind == 0 ? 34 : 255, b = kind == 0 ? 34 : 0;
                // The origin is (200, 100): X cannot move with RealArg[2] at 0, and Y is the line
                // itself at phase 0.
                ExpectFanAt(slots, 0, RoadFan(10, r, g, b, count, spreads[rank], speeds[rank], 1, 200, 100));
                ExpectRoadSpeedChange(slots);
                EXPECT_EQ(RandomIndex, 0);
            }
        }
    }
}

TEST(EnemyPattern006, LeavesTheSidesOnlyAfterAge100) {
    // The side bounds apply only once Age is past 100; from then on X must be strictly below -20
    // or above 404 to free it.
    struct Case {
        int age;
        double x;
        bool freed;
    } cases[] = {
        {100, -100, false},  // still entering
        {101, -100, true},
        {101, -20, false},   // on the bound
        {101, 404, false},
        {101, 404.5, true},
    };
    for (const Case& c : cases) {
        Start(0);
        Enemy& e = PlaceEnemy(0, 6, c.x, 0, c.age);
        e.RealArg[0] = 100;
        RunEnemyFrames();  // RealArg[2] = 0: X does not change
        EXPECT_EQ(e.State, c.freed ? 0 : 1) << c.age << " " << c.x;
    }
}
