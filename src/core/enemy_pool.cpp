// The enemy pool: spawning ordinary enemies and the field tests.
#include "core/enemies.h"
#include "core/game_math.h"

// Holds the fixed pool of enemies and the lookups over it. EnemyAt turns a slot into a pointer or
// null, and BossEnemy and LiveBossEnemy resolve BossState's boss slot through it. SpawnEnemy
// claims the first free slot, gives it default stats and a serial number, and returns the slot.
// The field tests count live enemies that lie strictly inside the 384 x 448 field.
Enemy Enemies[EnemyPoolSize];
int EnemySerialCounter = 0;
int HpMultiplier = 1;

Enemy* EnemyAt(int slot) { return InRange(slot, EnemyPoolSize) ? &Enemies[slot] : nullptr; }

Enemy* BossEnemy() { return EnemyAt(BossState.BossSlot); }

Enemy* LiveBossEnemy() {
    Enemy* boss = BossEnemy();
    return boss && boss->State != 0 ? boss : nullptr;
}

// Returns -1 when every slot is in use. Serials run 0, 1, 2 and so on, and go back to 0 once the
// counter reaches EnemySerialWrap.
int SpawnEnemy() {
    for (int i = 0; i < EnemyPoolSize; ++i) {
        Enemy& e = Enemies[i];
        if (e.State != 0) continue;
        e.State = 1;
        e.Age = 0;
        e.Kind = 0;
        e.HpMax = 60;
        e.Hp = 60;
        e.Drops = 1;
        e.Serial = EnemySerialCounter;
        e.Intangible = 0;
        EnemySerialCounter += 1;
        if (EnemySerialCounter >= EnemySerialWrap) EnemySerialCounter = 0;
        return i;
    }
    return -1;
}

int IsEnemyOnField(int slot) {
    const Enemy* e = EnemyAt(slot);
    if (!e) return 0;
    // The bounds are strict, so an enemy at X = 0 or Y = 448 counts as off the field.
    return e->X > 0 && e->X < 384 && e->Y > 0 && e->Y < 448 ? 1 : 0;
}

int CountEnemiesOnField() {
    int count = 0;
    for (int i = 0; i < EnemyPoolSize; ++i) {
        // Only State 1 counts, so slots in any other non-zero state are skipped.
        if (Enemies[i].State == 1 && IsEnemyOnField(i)) ++count;
    }
    return count;
}
