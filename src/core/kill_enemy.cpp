// Enemy death: the effect, the items, the death fans of the final boss's gauge phase and
// the end of a boss phase.
#include "core/bullets.h"
#include "core/collision.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/enemy_death.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/player.h"
#include "core/sound.h"
#include "platform/kit.h"

const int DeathColours[DeathColourCount][3] = {
    {255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {0, 255, 255}, {255, 128, 0}, {255, 0, 255},
};

namespace {

constexpr int FamiliarKindBase = 100;

// The fan an ordinary enemy fires when it dies in the final boss's gauge phase, by Kind.
struct DeathFan {
    int BulletKind;
    int Red, Green, Blue;
    int BlendMode, BlendParam;
    int CountArg;  // PatternArgInt slot holding the bullet count
    double Spread;
};

constexpr DeathFan DeathFans[] = {
    {4, 255, 0, 0, 0, 255, 2, 0.02},    {4, 0, 0, 255, 0, 255, 2, 0.07},
    {4, 0, 255, 0, 0, 255, 2, 0.12},    {0, 0, 255, 255, 0, 255, 3, 0.05},
    {1, 255, 255, 0, 0, 255, 4, 0.05},  {2, 255, 0, 255, 2, 255, 5, 0.75},
};

void SpawnDeathEffect(int colour, double x, double y) {
    if (!InRange(colour, DeathColourCount)) return;
    const int* c = DeathColours[colour];
    SpawnEffect(0, static_cast<int>(ColorFromRgb(c[0], c[1], c[2])), x, y);
}

void FireDeathFan(const Enemy& e) {
    if (!InRange(e.Kind, CountOf(DeathFans))) return;
    const DeathFan& f = DeathFans[e.Kind];
    SpawnBulletFan(f.BulletKind, 0, f.Red, f.Green, f.Blue, f.BlendMode, f.BlendParam, e.X, e.Y,
                   PatternArgInt[f.CountArg], f.Spread, PatternArgReal[0], 0.0, 0, 0, 1,
                   SoundBullet);
}

void KillOrdinaryEnemy(int slot, Enemy& e) {
    e.State = 0;
    SpawnDeathEffect(e.Kind, e.X, e.Y);
    if (IsFinalBossGaugePhase() && e.Drops != 0) {
        FireDeathFan(e);
        // Enemies blown up by a bomb leave no gauge items behind.
        if (Player.BombFrames == 0) DropEnemyItems(slot);
        return;
    }
    DropEnemyItems(slot);
}

void KillBoss(int slot, Enemy& e) {
    if (Stage == 6 && StagePart == 3 && BossPhase == 22) {
        KillThreeBodyBoss(slot);
    } else if (Stage == 7 && StagePart == 7 && PlayerCharacter == 1) {
        BurstOmniverseOpponent(slot);
    } else if (BossState.PhaseKind != 0 && e.HpMax != 0) {
        // A survival card, or a boss with no phase running, outlives its hit points.
        EndBossPhase(0);
    }
}

}  // namespace

void KillEnemy(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e || e->State == 0 || e->Hp >= 1) return;
    if (e->Kind >= FamiliarKindBase) {
        e->State = 0;
        SpawnDeathEffect(e->Kind - FamiliarKindBase, e->X, e->Y);
    } else if (e->Kind < 10) {
        KillOrdinaryEnemy(slot, *e);
    } else {
        KillBoss(slot, *e);
    }
}
