// The boss challenge's card tests: an opponent's entrance played through at Rank 5 with the
// default key bindings, then its card called frame by frame against a tagged random table.
#pragma once

#include <gtest/gtest.h>

#include "core/enemies.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/player.h"
#include "core/save_data.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

class OmniverseCardTest : public ::testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { ResetWorld(); }

    // The opponent's entrance played through (for fewer than `entranceLimit` frames) and the
    // card's set-up made (frame 0), the player at (192, 384); the tagged random table from
    // then on (the n-th draw reads entry n).
    static void BeginOpponentCard(int opponent, int character, int entranceLimit = 400) {
        ResetWorld();
        Stage = 7;
        Rank = 5;
        StagePart = opponent;
        PlayerCharacter = character;
        for (int i = 0; i < InputCount; ++i) KeyBinding[i] = i;
        Player.X = 192;
        Player.Y = 384;
        BossPhase = 0;
        for (int t = 1; BossPhase == 0 && t < entranceLimit; ++t) {
            StageFrame = t;
            OmniverseBossBattle();
        }
        CallAt(0);
        behaviourtest::TagRandomTable();
    }
    static void CallAt(int t) {
        BossPhase = 1;
        StageFrame = t;
        OmniverseBossBattle();
    }
};
