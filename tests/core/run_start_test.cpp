/*
 * Starts a normal run at Rank 1 and checks the player's start position, lives, bombs, power and
 * the screen brightness. It then runs one frame of the stage, bullet, effect and spell-timer
 * updaters on that fresh world.
 */
#include <gtest/gtest.h>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/run.h"
#include "presentation/spell_timer.h"
#include "support/world.h"

TEST(StartGame, NormalRunPlacesThePlayer) {
    // ResetWorld clears whatever earlier tests left in the shared globals before StartGame runs.
    ResetWorld();
    Rank = 1;
    StartGame(0);
    EXPECT_EQ(Player.X, 192);
    EXPECT_EQ(Player.Y, 384);
    EXPECT_EQ(Player.Lives, 2);
    EXPECT_EQ(Player.Bombs, 2);
    EXPECT_EQ(Player.Power, 200);
    EXPECT_EQ(Brightness, 255);
    // One frame of the runners on an empty world.
    RunStage();
    UpdateBullets();
    UpdateEffects();
    UpdateSpellTimer();
}
