// A scripted run of whole play frames, in the main loop's order, twice from the same inputs:
// the state must be the same frame for frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "core/assets.h"
#include "core/bomb.h"
#include "core/bullets.h"
#include "core/collision.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/items.h"
#include "core/loop/main_loop.h"
#include "core/player.h"
#include "core/random.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "core/weapons.h"
#include "support/fake_kit.h"
#include "support/temp_dir.h"
#include "support/world.h"
#include "support/world_hash.h"

namespace {

constexpr int RunFrames = 400;

// The test stage: enemies drift down the field and fire fans at the player, the script
// ends some of them, and a boss comes in for one phase that the script finally wins.
int ScriptFrame = 0;
int Spawned = 0;

void TestStageScript() {
    ++ScriptFrame;
    int f = ScriptFrame;
    for (Enemy& e : Enemies) {
        if (e.State != 1 || e.Kind >= 10) continue;
        e.Y += 0.8;
        if (e.Y > 470) e.State = 0;
    }
    if (f % 25 == 5 && f < 330) {
        int s = SpawnEnemy();
        if (s >= 0) {
            Enemy& e = Enemies[s];
            e.Kind = Spawned % 6;
            e.Hp = 30;
            e.Drops = 1 + Spawned % 3;
            e.Pattern = 0;
            e.X = 32 + RandReal(320);
            e.Y = 20;
        }
        ++Spawned;
    }
    if (f % 20 == 0) {
        for (const Enemy& e : Enemies) {
            if (e.State != 1 || e.Kind >= 10) continue;
            SpawnBulletFan(0, 0, 255, 255, 255, 0, 255, e.X, e.Y, 5, 0.25, 2.0 + RandReal(10) * 0.1,
                           0, 0, 0, 1, SoundBullet);
        }
    }
    if (f % 40 == 0) {
        for (int i = 0; i < EnemyPoolSize; ++i) {
            Enemy& e = Enemies[i];
            if (e.State != 1 || e.Kind >= 10) continue;
            e.Hp = 0;
            KillEnemy(i);
            break;
        }
    }
    if (f == 120) {
        int s = SpawnBoss(0);
        if (s >= 0) {
            Enemies[s].X = 192;
            Enemies[s].Y = 90;
            Enemies[s].Pattern = 0;
            BeginBossPhase(0, 20, 800, 0);
        }
    }
    if (f > 120 && f % 15 == 0 && BossState.PhaseKind != 0) {
        const Enemy* boss = BossEnemy();
        if (boss) {
            SpawnBulletFan(1, 2, 255, 0, 0, 0, 255, boss->X, boss->Y, 12, TwoPi / 12, 1.5,
                           f * 0.05, 1, 0, 1, SoundBullet);
        }
    }
    if (f == 300 && BossState.PhaseKind != 0) DamageEnemy(BossState.BossSlot, 900);
}

// What the run went through, to show that it exercised the collision.
struct RunSummary {
    std::vector<std::uint64_t> hashes;
    int maxBullets = 0;
    int maxItems = 0;
    int grazes = 0;
    int enemiesGone = 0;
    int bossPhase = 0;
};

// The inputs of frame f: Shot held throughout, the player weaving left and right.
fakekit::InputFrame InputOf(int f) {
    fakekit::InputFrame in;
    in.keys.insert(KeyZ);
    if ((f / 50) % 2 == 0) in.keys.insert(KeyLeft);
    else in.keys.insert(KeyRight);
    if (f % 90 > 60) in.keys.insert(KeyLeftShift);
    return in;
}

RunSummary PlayRun() {
    ResetWorld();
    for (int i = 0; i < InputCount; ++i) KeyBinding[i] = DefaultKeyBinding[i];
    Config[0] = 0;
    ScriptFrame = 0;
    Spawned = 0;
    StageScriptOverride = TestStageScript;

    RunSummary summary;
    GameState = 99;
    fakekit::QueueInput(InputOf(0));
    EXPECT_EQ(RunPass(), 0);
    EXPECT_EQ(GameState, 100);
    int liveEnemiesBefore = 0;
    for (int f = 1; f <= RunFrames; ++f) {
        fakekit::QueueInput(InputOf(f));
        EXPECT_EQ(RunPass(), 0);
        summary.hashes.push_back(HashPlayState());
        int bullets = 0;
        for (const Bullet& b : Bullets) bullets += b.State != 0;
        int items = 0;
        for (const Item& item : Items) items += item.State > 0;
        int enemies = 0;
        for (const Enemy& e : Enemies) enemies += e.State != 0 && e.Kind < 10;
        summary.maxBullets = std::max(summary.maxBullets, bullets);
        summary.maxItems = std::max(summary.maxItems, items);
        if (enemies < liveEnemiesBefore) ++summary.enemiesGone;
        liveEnemiesBefore = enemies;
    }
    summary.grazes = Player.Graze;
    summary.bossPhase = BossPhase;
    StageScriptOverride = nullptr;
    return summary;
}

class WholeFrames : public ::testing::Test {
protected:
    void SetUp() override {
        // The bullet radii of the start-up defaults (they read the save files, so from an
        // empty working directory).
        testsupport::ScopedWorkingDir dir;
        InitDefaults();
    }
    void TearDown() override {
        StageScriptOverride = nullptr;
        ResetWorld();
    }
};

TEST_F(WholeFrames, TwoRunsFromTheSameInputsMatchFrameForFrame) {
    RunSummary first = PlayRun();
    RunSummary second = PlayRun();
    ASSERT_EQ(first.hashes.size(), static_cast<size_t>(RunFrames));
    ASSERT_EQ(second.hashes.size(), first.hashes.size());
    for (int f = 0; f < RunFrames; ++f) {
        ASSERT_EQ(first.hashes[f], second.hashes[f]) << "frame " << f + 1;
    }
    // The run did what it was written for, and the state moved on every frame.
    std::set<std::uint64_t> distinct(first.hashes.begin(), first.hashes.end());
    EXPECT_EQ(distinct.size(), first.hashes.size());
    EXPECT_GT(first.maxBullets, 20);
    EXPECT_GT(first.maxItems, 0);
    EXPECT_GT(first.enemiesGone, 3);
    EXPECT_GT(first.grazes, 0);
    EXPECT_EQ(first.bossPhase, 1);  // the boss's one phase was won
}

}  // namespace
