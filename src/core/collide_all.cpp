// The collision step of a play frame.
#include "core/bomb.h"
#include "core/collision.h"
#include "core/items.h"

void CollideAll() {
    CollideBomb();
    CollideShots();
    CollidePlayer();
    CollectItems();
}
