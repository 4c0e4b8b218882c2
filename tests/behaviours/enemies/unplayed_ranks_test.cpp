#include <gtest/gtest.h>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_state.h"
#include "core/player.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

using namespace behaviourtest;

// Stage 0 is never played at Ranks 4 and 5, where these behaviours' counts (and 013's
// interval) are 0: at each firing age they fire nothing and nothing divides by zero.
TEST(StageZeroEnemies, FireNothingAtRanksFourAndFive) {
    struct Case {
        int pattern;
        int age;
    } cases[] = {
        {1, 150}, {2, 50}, {3, 14}, {3, 80}, {4, 14}, {4, 80}, {4, 120}, {6, 36}, {6, 76},
        {7, 92}, {8, 60}, {8, 170}, {9, 80}, {9, 170}, {10, 80}, {11, 30}, {11, 110},
        {12, 30}, {12, 110}, {13, 0}, {13, 8}, {19, 20}, {20, 30}, {21, 45}, {23, 140},
    };
    for (int rank : {4, 5}) {
        for (const Case& c : cases) {
            ResetWorld();
            Rank = rank;
            Player.X = 192;
            Player.Y = 400;
            PatternArgInt[0] = 15;  // 021's interval
            PatternArgInt[1] = 60;  // 023's charge
            Enemy& e = PlaceEnemy(0, c.pattern, 200, 100, c.age);
            e.IntArg[0] = 4;  // 002 is past its entry by Age 50
            RunEnemyFrames();
            EXPECT_TRUE(UsedBulletSlots().empty()) << "Rank " << rank << " pattern " << c.pattern
                                                   << " Age " << c.age;
        }
    }
}
