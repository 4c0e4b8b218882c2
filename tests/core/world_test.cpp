/*
 * Checks that ResetWorld empties bullet and enemy slots, sets bullet cursor 2 to 1000 and
 * HpMultiplier to 1.
 */
#include <gtest/gtest.h>

#include "core/bullets.h"
#include "core/enemies.h"
#include "support/world.h"

TEST(ResetWorld, LeavesEmptyPoolsAndStartCursors) {
    Bullets[5].State = 1;
    Enemies[3].State = 1;
    BulletCursor[2] = 1500;
    ResetWorld();
    EXPECT_EQ(Bullets[5].State, 0);
    EXPECT_EQ(Enemies[3].State, 0);
    EXPECT_EQ(BulletCursor[2], 1000);
    EXPECT_EQ(HpMultiplier, 1);
}
