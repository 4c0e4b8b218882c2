#include "behaviours/enemies/enemy_patterns.h"

// A boss between phases stands still.
void EnemyPattern000(int) {}
