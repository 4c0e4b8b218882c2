// Entries of the enemy table not built yet: they do nothing until their behaviour lands,
// which removes them from here and from the list.
#include "behaviours/enemies/enemy_patterns.h"

const int UnbuiltEnemyPatterns[] = {
    79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 93,
    94, 95, 96, 97, 142, 143, 144, 146, 147, 148, 149, 150,
};
const int UnbuiltEnemyPatternCount = sizeof(UnbuiltEnemyPatterns) / sizeof(UnbuiltEnemyPatterns[0]);

void EnemyPattern079(int) {}
void EnemyPattern080(int) {}
void EnemyPattern081(int) {}
void EnemyPattern082(int) {}
void EnemyPattern083(int) {}
void EnemyPattern084(int) {}
void EnemyPattern085(int) {}
void EnemyPattern086(int) {}
void EnemyPattern087(int) {}
void EnemyPattern088(int) {}
void EnemyPattern089(int) {}
void EnemyPattern093(int) {}
void EnemyPattern094(int) {}
void EnemyPattern095(int) {}
void EnemyPattern096(int) {}
void EnemyPattern097(int) {}
void EnemyPattern142(int) {}
void EnemyPattern143(int) {}
void EnemyPattern144(int) {}
void EnemyPattern146(int) {}
void EnemyPattern147(int) {}
void EnemyPattern148(int) {}
void EnemyPattern149(int) {}
void EnemyPattern150(int) {}
