// Bullets that end themselves with a cancel (the vanish animation) at a set moment instead
// of leaving the field.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/random.h"

// Stands still and is cancelled, cancel-proof or not, when its Age reaches IntArg[0].
void BulletPattern202(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age == b->IntArg[0]) EraseBullet(index, 100);
}

namespace {

// Eases one coordinate toward RealArg[0] with divisor RealArg[1]; cancelled (cancel-proof or
// not) when Age equals RealArg[2] exactly; red while within 30 of the target, the cancelled
// frame included.
void CloseOnLine(int index, Bullet& b, double& coordinate) {
    EaseToward(&coordinate, b.RealArg[0], b.RealArg[1]);
    if (static_cast<double>(b.Age) == b.RealArg[2]) EraseBullet(index, 100);
    if (std::fabs(coordinate - b.RealArg[0]) <= 30) SetBulletColor(index, 255, 0, 0);
}

}  // namespace

// Closes on the line x = RealArg[0].
void BulletPattern099(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    CloseOnLine(index, *b, b->X);
}

// Closes on the line y = RealArg[0].
void BulletPattern100(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    CloseOnLine(index, *b, b->Y);
}

// Stands still and is cancelled at Age 80.
void BulletPattern101(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age == 80) EraseBullet(index, 100);
}
