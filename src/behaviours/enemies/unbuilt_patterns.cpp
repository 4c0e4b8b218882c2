// Entries of the enemy table not built yet: they do nothing until their behaviour lands,
// which removes them from here and from the list.
#include "behaviours/enemies/enemy_patterns.h"

const int UnbuiltEnemyPatterns[] = {
    142, 143,
};
const int UnbuiltEnemyPatternCount = sizeof(UnbuiltEnemyPatterns) / sizeof(UnbuiltEnemyPatterns[0]);

void EnemyPattern142(int) {}
void EnemyPattern143(int) {}
