// Placeholders until the items land.
#include "core/items.h"

void DropEnemyItems(int) {}
