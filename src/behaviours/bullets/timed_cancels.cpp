// Bullets that end themselves with a cancel (the vanish animation) at a set moment instead
// of leaving the field.
#include "behaviours/bullets/bullet_patterns.h"

// Stands still and is cancelled, cancel-proof or not, when its Age reaches IntArg[0].
void BulletPattern202(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age == b->IntArg[0]) EraseBullet(index, 100);
}
