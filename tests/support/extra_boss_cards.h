// The Extra boss's card tests: her part of the Extra stage at Rank 4 with a tagged random
// table, the boss made and placed in the phase under test, and her script called frame by
// frame.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

namespace testsupport {

// Zone k (0..23) of the zone dance as the interlude before the card leaves it: holding, at
// its angle k pi/12 - pi/6 and its radius 65, each with the same target, and both divisors
// at 40; its colour is the caller's.
inline Zone& LayDanceZone(int k) {
    Zone& z = Zones[k];
    z.State = 1;
    z.Pattern = 166;
    z.Phase = 1;
    z.RealArg[0] = z.RealArg[2] = k * Pi / 12 - Pi / 6;
    z.RealArg[1] = z.RealArg[3] = 65;
    z.RealArg[4] = z.RealArg[5] = 40;
    return z;
}

}  // namespace testsupport

class ExtraBossCardTest : public ::testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
    void TearDown() override { ResetWorld(); }

    // Phase `phase` for `character`, the boss at (bossX, bossY), the player at (playerX, 400).
    static Enemy& BeginExtraPhase(int phase, int character, double bossX, double bossY,
                                  double playerX = 192) {
        ResetWorld();
        behaviourtest::TagRandomTable();
        Stage = 6;
        StagePart = 3;
        Rank = 4;
        PlayerCharacter = character;
        BossPhase = phase;
        Enemy& boss = Enemies[SpawnBoss(7)];
        boss.X = bossX;
        boss.Y = bossY;
        Player.X = playerX;
        Player.Y = 400;
        return boss;
    }
    static void CallAt(int t) {
        StageFrame = t;
        Stage6Boss();
    }
    // The live bullets of the entry, in slot order.
    static std::vector<int> SlotsWithPattern(int pattern) {
        std::vector<int> slots;
        for (int i = 0; i < BulletPoolSize; ++i) {
            if (Bullets[i].State != 0 && Bullets[i].Pattern == pattern) slots.push_back(i);
        }
        return slots;
    }
};
