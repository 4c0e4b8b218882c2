// The final boss's tests: Stage 5's boss part with a tagged random table, the player at
// (192, 400) and the boss made and standing at (192, 160), her script called phase by phase
// and frame by frame.
#pragma once

#include <gtest/gtest.h>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "scripts/scripts.h"
#include "support/behaviour_fixture.h"
#include "support/world.h"

class FinalBossTest : public ::testing::Test {
protected:
    static constexpr int FinalBossIndex = 6;

    void SetUp() override {
        ResetWorld();
        behaviourtest::TagRandomTable();
        Stage = 5;
        StagePart = 3;
        Player.X = 192;
        Player.Y = 400;
        boss = EnemyAt(SpawnBoss(FinalBossIndex));
        ASSERT_NE(boss, nullptr);
        boss->X = 192;
        boss->Y = 160;
    }
    void TearDown() override { ResetWorld(); }

    static void CallAt(int phase, int t) {
        BossPhase = phase;
        StageFrame = t;
        Stage5Boss();
    }

    static int CountBullets(int pattern) {
        int n = 0;
        for (const Bullet& b : Bullets) n += b.State != 0 && b.Pattern == pattern;
        return n;
    }

    // Every bullet slot taken by a still bullet at a place of its own but the free ones,
    // first .. first + count - 1.
    static void FillPoolLeaving(int first, int count) {
        for (int i = 0; i < BulletPoolSize; ++i) {
            if (i >= first && i < first + count) continue;
            Bullet& b = behaviourtest::PlaceBullet(i, 25, i % 384, 0.1 * i);
            b.BlendParam = 100 + i % 100;
        }
    }

    Enemy* boss = nullptr;
};
