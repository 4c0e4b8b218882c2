#include <gtest/gtest.h>

#include <vector>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

namespace {

Enemy& StartSweep(int rank) {
    ResetWorld();
    Rank = rank;
    for (int i = 0; i < 16; ++i) {
        Zones[i].State = 1;
        Zones[i].RealArg[0] = 64 + 82 * (i / 4);
    }
    Enemy& boss = PlaceEnemy(0, 98, 192, 100);
    boss.Kind = 14;
    return boss;
}

struct Event {
    int zone;      // burst zone, or -1 for a crossing of the bottom
    double bossY;  // the boss's Y in that frame
};

// Runs the sweep, noting each burst request (and clearing it) and each bottom crossing.
std::vector<Event> RunSweep(Enemy& boss, size_t events) {
    std::vector<Event> seen;
    for (int frame = 0; frame < 20000 && seen.size() < events; ++frame) {
        int state = boss.IntArg[0];
        RunEnemyFrames();
        for (int i = 0; i < 16; ++i) {
            if (Zones[i].Phase == 2) {
                seen.push_back({i, boss.Y});
                Zones[i].Phase = 0;
            }
        }
        if ((state == 4 && boss.IntArg[0] == 5) || (state == 15 && boss.IntArg[0] == 16)) {
            seen.push_back({-1, boss.Y});
        }
    }
    return seen;
}

}  // namespace

TEST(EnemyPattern098, BurstsEvenRowsRightwardAndOddRowsLeftwardAlongTheTop) {
    Enemy& boss = StartSweep(0);
    std::vector<Event> seen = RunSweep(boss, 21);
    // Row 0 rightward, bottom, row 1 leftward, bottom, row 2 rightward, bottom, row 3
    // leftward, bottom, then row 0 again: the row counter wraps.
    const int expected[] = {0, 1, 2, -1, 7, 6, 5, 4, -1, 8, 9, 10, -1, 15, 14, 13, 12, -1, 0, 1, 2};
    ASSERT_EQ(seen.size(), 21u);
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].zone, expected[i]) << i;
        EXPECT_EQ(seen[i].bossY, expected[i] < 0 ? 408 : 64) << i;
    }
    // Four crossings of the bottom: every bubble floats four rows higher.
    for (int i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(Zones[i].RealArg[0], 64 + 82 * (i / 4) - 4 * 82) << i;
}

TEST(EnemyPattern098, ABurstIsRequestedAsTheBossSetsOffTowardTheColumn) {
    // Reaching column 0 (x 96) from the left: within 0.1 it goes on to x 192 and bursts
    // column 1 at once.
    Enemy& boss = StartSweep(0);
    boss.IntArg[0] = 1;
    boss.RealArg[0] = 96;
    boss.X = 95.8;  // 95.82: not yet
    RunEnemyFrames();
    EXPECT_EQ(boss.IntArg[0], 1);
    boss.X = 95.9;  // 95.91
    RunEnemyFrames();
    EXPECT_EQ(boss.IntArg[0], 2);
    EXPECT_EQ(boss.RealArg[0], 192);
    EXPECT_EQ(Zones[1].Phase, 2);
    // Leftward: within 0.1 above the target.
    Enemy& left = StartSweep(0);
    left.IntArg[0] = 11;
    left.IntArg[1] = 1;
    left.RealArg[0] = 336;
    left.X = 336.1;
    RunEnemyFrames();
    EXPECT_EQ(left.IntArg[0], 12);
    EXPECT_EQ(left.RealArg[0], 240);
    EXPECT_EQ(Zones[6].Phase, 2);
}

TEST(EnemyPattern098, LaysAirBubblesByRankAtTheBottom) {
    struct Crossing {
        int state;
        double x;  // where the boss is: one step from the edge
        double xs[3];
    } crossings[] = {
        {4, 533, {192, 256, 320}},
        {15, -149, {192, 128, 64}},
    };
    for (const Crossing& c : crossings) {
        for (int rank = 0; rank < 4; ++rank) {
            SCOPED_TRACE(testing::Message() << "state " << c.state << " Rank " << rank);
            Enemy& boss = StartSweep(rank);
            boss.IntArg[0] = c.state;
            boss.X = c.x;
            Zones[20].Age = 7;
            Zones[20].IntArg[0] = 3;
            Zones[20].RealArg[0] = 5;
            RunEnemyFrames();
            EXPECT_EQ(boss.IntArg[0], c.state + 1);
            EXPECT_EQ(boss.Y, 408);
            for (int i = 0; i < 3; ++i) {
                const Zone& z = Zones[20 + i];
                bool laid = rank > i;
                EXPECT_EQ(z.State, laid ? 1 : 0) << i;
                if (!laid) continue;
                EXPECT_EQ(z.X, c.xs[i]);
                EXPECT_EQ(z.Y, 418);
                EXPECT_EQ(z.Radius, 0);
                EXPECT_EQ(z.TargetRadius, 48);
                EXPECT_EQ(z.Pattern, 84);
                EXPECT_EQ(z.PlayerInside, 0);
                EXPECT_EQ(z.Phase, 0);
                EXPECT_EQ(z.Red, 0.9);
                EXPECT_EQ(z.Green, 0.9);
                EXPECT_EQ(z.Blue, 0.9);
            }
            // Its own age and arguments are left as they were.
            EXPECT_EQ(Zones[20].Age, 7);
            EXPECT_EQ(Zones[20].IntArg[0], 3);
            EXPECT_EQ(Zones[20].RealArg[0], 5);
            EXPECT_EQ(SoundRequest[SoundBubble], rank >= 1 ? 1 : 0);
        }
    }
}

TEST(EnemyPattern098, StatesOutsideTheSweepDoNothing) {
    for (int state : {6, 9, 17, -1}) {
        Enemy& boss = StartSweep(3);
        boss.IntArg[0] = state;
        RunEnemyFrames();
        EXPECT_EQ(boss.X, 192) << state;
        EXPECT_EQ(boss.IntArg[0], state);
    }
}
