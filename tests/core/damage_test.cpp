/*
 * Tests DamageEnemy and KillEnemy. A damage call normally adds 10 to the score, requests the hit
 * sound and takes hit points. Below one hit point the enemy is killed: its slot is freed, a death
 * effect coloured by kind starts, the death sound is requested and items drop. Boss cases cover
 * the 120 immune frames at a phase's start, damage modes, a phase ending only once, survival
 * cards, and ordinary enemies killed when a phase ends. GaugePhaseDeath adds the stage and phase
 * in which a killed ordinary enemy fires a fan of bullets at the player.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/bullets.h"
#include "core/collision.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"
#include "presentation/spell_timer.h"
#include "support/world.h"

namespace {

class Damage : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        // A fixed table makes the random draws, and so the item drops, repeat from run to run.
        for (int i = 0; i < RandomTableSize; ++i) RandomTable[i] = (i * 6007 + 11) % 10000;
        Player.X = 192;
        Player.Y = 400;
    }
    static Enemy& Live(int slot, int kind, int hp, double x = 100, double y = 100) {
        Enemy& e = Enemies[slot];
        e.State = 1;
        e.Kind = kind;
        e.Hp = hp;
        e.HpMax = hp;
        // Drops 1 lets a kill drop items.
        e.Drops = 1;
        e.X = x;
        e.Y = y;
        return e;
    }
    static int LiveItems() {
        int n = 0;
        for (const Item& item : Items) n += item.State > 0 ? 1 : 0;
        return n;
    }
    static int LiveBullets() {
        // State 2 (appearing) counts too, since fans are fired in that state.
        int n = 0;
        for (const Bullet& b : Bullets) n += b.State != 0 ? 1 : 0;
        return n;
    }
    // A boss in a running phase, past its opening seconds.
    static Enemy& BossInPhase(int hp) {
        int slot = SpawnBoss(2);
        BeginBossPhase(0, 30, hp, 0);
        BossState.PhaseSecondsLeft = 20;
        return Enemies[slot];
    }
};

TEST_F(Damage, TakesHitPointsScoresAndSounds) {
    // Taking 25 of 60 leaves 35, scores 10 and drops nothing.
    Enemy& e = Live(4, 1, 60);
    DamageEnemy(4, 25);
    EXPECT_EQ(e.Hp, 35);
    EXPECT_EQ(e.State, 1);
    EXPECT_EQ(Player.Score, 10);
    EXPECT_EQ(SoundRequest[SoundEnemyHit], 1);
    EXPECT_EQ(LiveItems(), 0);
}

// Damage equal to the hit points leaves 0, which kills: kind 1 gets a blue death effect at its
// position and drops one item.
TEST_F(Damage, HitPointsBelowOneKill) {
    Enemy& e = Live(4, 1, 25, 50, 60);
    DamageEnemy(4, 25);
    EXPECT_EQ(e.State, 0);
    EXPECT_EQ(Effects[0].State, 1);
    EXPECT_EQ(Effects[0].Type, 0);
    EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(0, 0, 255)));
    EXPECT_EQ(Effects[0].X, 50);
    EXPECT_EQ(SoundRequest[SoundEnemyDeath], 1);
    EXPECT_EQ(Items[0].Kind, 3);
    EXPECT_EQ(LiveItems(), 1);
}

TEST_F(Damage, SlotsOutsideThePoolAreIgnored) {
    DamageEnemy(-1, 5);
    DamageEnemy(80, 5);
    KillEnemy(80);
    KillEnemy(-7);
    EXPECT_EQ(Player.Score, 0);
    EXPECT_EQ(SoundRequest[SoundEnemyHit], 0);
}

// KillEnemy leaves both a free slot and an enemy with 1 hit point alone.
TEST_F(Damage, KillEnemyLeavesFreeAndHealthyEnemiesAlone) {
    Enemy& free = Live(0, 0, 0);
    free.State = 0;
    KillEnemy(0);
    Live(1, 0, 1);
    KillEnemy(1);
    EXPECT_EQ(Enemies[1].State, 1);
    EXPECT_EQ(Effects[0].State, 0);
    EXPECT_EQ(LiveItems(), 0);
}

// Kinds 100 to 105 share the colours of kinds 0 to 5; kinds 6, 9 and 106 die with no effect.
TEST_F(Damage, DeathEffectColoursByKind) {
    struct Case {
        int kind;
        int r, g, b;
        bool effect;
    } cases[] = {
        {0, 255, 0, 0, true},     {1, 0, 0, 255, true},     {2, 0, 255, 0, true},
        {3, 0, 255, 255, true},   {4, 255, 128, 0, true},   {5, 255, 0, 255, true},
        {6, 0, 0, 0, false},      {9, 0, 0, 0, false},      {100, 255, 0, 0, true},
        {103, 0, 255, 255, true}, {105, 255, 0, 255, true}, {106, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Enemy& e = Live(0, c.kind, 0);
        KillEnemy(0);
        EXPECT_EQ(e.State, 0) << c.kind;
        EXPECT_EQ(Effects[0].State, c.effect ? 1 : 0) << c.kind;
        if (c.effect) {
            EXPECT_EQ(Effects[0].Value, static_cast<int>(ColorFromRgb(c.r, c.g, c.b))) << c.kind;
        }
    }
}

TEST_F(Damage, FamiliarsLeaveNoItems) {
    Live(0, 101, 0);
    KillEnemy(0);
    EXPECT_EQ(LiveItems(), 0);
}

// Damage first lands on call 121, after 120 immune frames; each call scores, whether the boss is
// immune or not.
TEST_F(Damage, BossIsImmuneForTheFirstHundredTwentyFramesOfAPhaseButScores) {
    int slot = SpawnBoss(0);
    BeginBossPhase(0, 30, 1000, 0);
    int firstDamaged = 0;
    for (int frame = 1; frame <= 130 && firstDamaged == 0; ++frame) {
        int score = Player.Score;
        DamageEnemy(slot, 7);  // the collision step comes before the phase clock
        EXPECT_EQ(Player.Score, score + 10) << frame;
        if (Enemies[slot].Hp != 1000) firstDamaged = frame;
        UpdateSpellTimer();
    }
    EXPECT_EQ(firstDamaged, 121);
    EXPECT_EQ(Enemies[slot].Hp, 993);
}

// Mode 1 scores without hurting, mode 2 neither hurts nor scores, and mode 0 does both.
TEST_F(Damage, BossDamageModes) {
    Enemy& boss = BossInPhase(100);
    BossState.BossDamageMode = 1;
    DamageEnemy(BossState.BossSlot, 50);
    EXPECT_EQ(boss.Hp, 100);
    EXPECT_EQ(Player.Score, 10);
    BossState.BossDamageMode = 2;
    DamageEnemy(BossState.BossSlot, 50);
    EXPECT_EQ(boss.Hp, 100);
    EXPECT_EQ(Player.Score, 10);
    EXPECT_EQ(SoundRequest[SoundEnemyHit], 1);
    BossState.BossDamageMode = 0;
    DamageEnemy(BossState.BossSlot, 50);
    EXPECT_EQ(boss.Hp, 50);
    EXPECT_EQ(Player.Score, 20);
}

// Three lethal hits and a kill advance BossPhase once and drop the 33 items once, but each hit
// still scores 10.
TEST_F(Damage, ABossKilledTwiceInOneFrameEndsItsPhaseOnce) {
    BossPhase = 4;
    Enemy& boss = BossInPhase(30);
    DamageEnemy(BossState.BossSlot, 20);
    DamageEnemy(BossState.BossSlot, 20);
    DamageEnemy(BossState.BossSlot, 20);
    KillEnemy(BossState.BossSlot);
    EXPECT_EQ(BossPhase, 5);
    EXPECT_EQ(BossState.PhaseKind, 0);
    EXPECT_EQ(boss.State, 1);  // the boss stays for the script
    EXPECT_EQ(LiveItems(), 33);
    EXPECT_EQ(Player.Score, 30);
}

// With HpMax 0, a negative Hp does not end the phase; between phases (PhaseKind 0), a kill changes
// nothing either.
TEST_F(Damage, BossesOutliveTheirHitPointsOnSurvivalCardsAndBetweenPhases) {
    Enemy& boss = BossInPhase(0);  // HpMax 0: a survival card
    boss.Hp = -5;
    KillEnemy(BossState.BossSlot);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(BossState.PhaseKind, 1);

    BossState.PhaseKind = 0;
    boss.HpMax = 100;
    KillEnemy(BossState.BossSlot);
    EXPECT_EQ(BossPhase, 0);
    EXPECT_EQ(boss.State, 1);
    EXPECT_EQ(LiveItems(), 0);
}

class GaugePhaseDeath : public Damage {
protected:
    void SetUp() override {
        Damage::SetUp();
        Stage = 5;
        StagePart = 3;
        BossPhase = 11;
        // The fan sizes and the speed of 2.5 that the cases expect match these argument values.
        PatternArgInt[2] = 3;
        PatternArgInt[3] = 4;
        PatternArgInt[4] = 5;
        PatternArgInt[5] = 6;
        PatternArgReal[0] = 2.5;
    }
};

TEST_F(GaugePhaseDeath, OrdinaryEnemiesFireADeathFanAtThePlayer) {
    struct Case {
        int kind, bulletKind, r, g, b, blend, count;
        double spread;
    } cases[] = {
        {0, 4, 255, 0, 0, 0, 3, 0.02}, {1, 4, 0, 0, 255, 0, 3, 0.07},
        {2, 4, 0, 255, 0, 0, 3, 0.12}, {3, 0, 0, 255, 255, 0, 4, 0.05},
        {4, 1, 255, 255, 0, 0, 5, 0.05}, {5, 2, 255, 0, 255, 2, 6, 0.75},
    };
    for (const Case& c : cases) {
        SetUp();
        Live(0, c.kind, 0, 100, 100);
        KillEnemy(0);
        EXPECT_EQ(LiveBullets(), c.count) << c.kind;
        // Fans centre on the line from the enemy at (100, 100) to the player at (192, 400).
        double toPlayer = std::atan2(400 - 100.0, 192 - 100.0);
        int half = c.count / 2;
        for (int i = 0; i < c.count; ++i) {
            const Bullet& b = Bullets[i];
            // Offsets from the centre line: a count of 3 gives -1, 0, 1, and a count of 4 gives
            // -1.5, -0.5, 0.5, 1.5, each times the spread.
            double k = c.count % 2 ? i - half : i - half + 1 - 0.5;
            EXPECT_EQ(b.State, 2) << c.kind;  // appearing
            EXPECT_EQ(b.Kind, c.bulletKind) << c.kind;
            EXPECT_EQ(b.Red, c.r) << c.kind;
            EXPECT_EQ(b.Green, c.g) << c.kind;
            EXPECT_EQ(b.Blue, c.b) << c.kind;
            EXPECT_EQ(b.BlendMode, c.blend) << c.kind;
            EXPECT_EQ(b.BlendParam, 255) << c.kind;
            EXPECT_DOUBLE_EQ(b.Angle, toPlayer + k * c.spread) << c.kind << " " << i;
            EXPECT_EQ(b.Speed, 2.5) << c.kind;
            EXPECT_EQ(b.X, 100) << c.kind;
        }
        EXPECT_EQ(SoundRequest[SoundBullet], 1);
        EXPECT_GT(LiveItems(), 0) << c.kind;
        // Items from a fan kill carry SubKind 1, while outside the phase they carry 0.
        EXPECT_EQ(Items[0].SubKind, 1) << c.kind;
    }
}

// A bomb stops the drops but not the fan.
TEST_F(GaugePhaseDeath, DuringABombTheFanFliesButNoItemsDrop) {
    Player.BombFrames = 100;
    Live(0, 1, 0);
    KillEnemy(0);
    EXPECT_EQ(LiveBullets(), 3);
    EXPECT_EQ(LiveItems(), 0);
}

// Drops 0 stops the fan, and kind 7 fires none.
TEST_F(GaugePhaseDeath, NoFanWithoutDropsOrForLargerKinds) {
    Live(0, 1, 0).Drops = 0;
    KillEnemy(0);
    Live(1, 7, 0);
    KillEnemy(1);
    EXPECT_EQ(LiveBullets(), 0);
    // Kind 7 drops nothing in any case; a bomb would not change that.
    EXPECT_EQ(LiveItems(), 0);
}

// One phase earlier, the kill drops a plain item and fires nothing.
TEST_F(GaugePhaseDeath, OutsideThatPhaseNoFan) {
    BossPhase = 10;
    Live(0, 1, 0);
    KillEnemy(0);
    EXPECT_EQ(LiveBullets(), 0);
    EXPECT_EQ(LiveItems(), 1);
    EXPECT_EQ(Items[0].SubKind, 0);
}

// Ending the boss's phase kills the ordinary kinds 2 and 104 without drops, so only the boss's 33
// items appear.
TEST_F(Damage, PhaseEndKillsOrdinaryEnemiesWithoutItems) {
    BossInPhase(10);
    Live(40, 2, 30);
    Live(41, 104, 30);
    DamageEnemy(BossState.BossSlot, 10);
    EXPECT_EQ(Enemies[40].State, 0);
    EXPECT_EQ(Enemies[41].State, 0);
    EXPECT_EQ(LiveItems(), 33);  // the boss's only
}

}  // namespace
