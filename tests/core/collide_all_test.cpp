#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/bullets.h"
#include "core/collision.h"
#include "core/enemies.h"
#include "core/items.h"
#include "core/player.h"
#include "core/save_data.h"
#include "core/weapons.h"
#include "support/world.h"

namespace {

class CollisionStep : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        Config[0] = 0;
        SetRadiusPair(&BulletRadius[0], 5);
        Player.X = 192;
        Player.Y = 384;
        Player.HitRadius = 0.2;
        Player.GrazePerOxygen = 6;
    }
};

TEST_F(CollisionStep, PickupComesAfterTheGrazeSoTheScoreIsCappedInTheSameFrame) {
    Player.Score = 999999995;
    Bullets[0].State = 1;
    Bullets[0].X = 192 + 20;
    Bullets[0].Y = 384;
    CollideAll();
    EXPECT_EQ(Player.Graze, 1);
    EXPECT_EQ(Player.Score, 999999999);
}

TEST_F(CollisionStep, ShotsBeforeThePlayerBeforeItems) {
    // A main shot kills an enemy lying on the player; its item lands on the player and is
    // picked up in the same step, and the body no longer hits.
    Enemies[0].State = 1;
    Enemies[0].Kind = 1;
    Enemies[0].Hp = 10;
    Enemies[0].Drops = 1;
    Enemies[0].X = 192;
    Enemies[0].Y = 384;
    MainShots[0] = {1, 10, 192, 384};
    CollideAll();
    EXPECT_EQ(Enemies[0].State, 0);
    EXPECT_EQ(Player.State, 0);
    EXPECT_EQ(Items[0].State, 0);
    EXPECT_EQ(Player.Score, 10 + 100);  // the hit, then the kind-3 item
}

}  // namespace
