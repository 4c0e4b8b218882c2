// Entries of the enemy table not built yet: they do nothing until their behaviour lands,
// which removes them from here and from the list.
#include "behaviours/enemies/enemy_patterns.h"

const int UnbuiltEnemyPatterns[] = {
    142, 143, 144, 146, 147, 148, 149, 150,
};
const int UnbuiltEnemyPatternCount = sizeof(UnbuiltEnemyPatterns) / sizeof(UnbuiltEnemyPatterns[0]);

void EnemyPattern142(int) {}
void EnemyPattern143(int) {}
void EnemyPattern144(int) {}
void EnemyPattern146(int) {}
void EnemyPattern147(int) {}
void EnemyPattern148(int) {}
void EnemyPattern149(int) {}
void EnemyPattern150(int) {}
