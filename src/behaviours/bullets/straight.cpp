// Bullets that move by their velocity with a culling rule of their own.
#include "behaviours/bullets/bullet_patterns.h"

namespace {

constexpr double FallLine = 463;  // freed once Y reaches it

}  // namespace

// Falls by Vy only (x never changes).
void BulletPattern018(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->Y += b->Vy;
    if (b->Y >= FallLine) b->State = 0;
}

// Moves by its velocity; freed only at the bottom.
void BulletPattern020(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveByVelocity(*b);
    if (b->Y >= FallLine) b->State = 0;
}
