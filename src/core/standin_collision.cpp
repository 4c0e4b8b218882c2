// Placeholders until collision and enemy death land: an ordinary enemy or familiar whose hit
// points are gone simply leaves.
#include "core/collision.h"
#include "core/enemies.h"

void KillEnemy(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e || e->State == 0 || e->Hp >= 1) return;
    if (e->Kind < 10 || e->Kind >= 100) e->State = 0;
}
