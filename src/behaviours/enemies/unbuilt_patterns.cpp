// Entries of the enemy table not built yet: they do nothing until their behaviour lands,
// which removes them from here and from the list.
#include "behaviours/enemies/enemy_patterns.h"

// Every entry is built: the list keeps one placeholder (an array cannot be empty) and counts
// none.
const int UnbuiltEnemyPatterns[] = {
    0,
};
const int UnbuiltEnemyPatternCount = 0;
