// Bullets that swing a coordinate on a sine.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"

// Sways side to side about x RealArg[1] with amplitude 76 (phase RealArg[0], step
// RealArg[2]); y never changes and it is never freed by itself.
void BulletPattern160(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X = 76 * std::cos(b->RealArg[0]) + b->RealArg[1];
    b->RealArg[0] += b->RealArg[2];
}
