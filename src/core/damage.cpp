// Every kind of damage to an enemy passes through here.
#include "core/collision.h"
#include "core/enemies.h"
#include "core/player.h"
#include "core/sound.h"

namespace {

bool IsBossKind(int kind) { return kind >= 10 && kind <= 99; }

// The opening seconds of each phase, or a boss behaviour that shields it.
bool BossIsShielded() {
    return BossState.PhaseSeconds - BossState.PhaseSecondsLeft <= BossState.PhaseGraceSeconds ||
           BossState.BossDamageMode >= 1;
}

}  // namespace

void DamageEnemy(int slot, int damage) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    RequestSound(SoundEnemyHit);
    if (IsBossKind(e->Kind) && BossIsShielded()) {
        // A shielded boss still pays for each hit unless its behaviour says otherwise.
        if (BossState.BossDamageMode != 2) Player.Score += HitScore;
        return;
    }
    e->Hp -= damage;
    Player.Score += HitScore;
    KillEnemy(slot);
}
