// The systematic motions: straight, geometric speed change and delayed start, each in four
// variants by the quadrant of the velocity when the motion was chosen. The quadrant fixes
// the two sides on which the bullet is freed, 32 pixels beyond the field.
#include "behaviours/bullets/bullet_patterns.h"

namespace {

constexpr double SystematicMargin = 32;

void Straight(int index, int quadrant) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveByVelocity(*b);
    CullOutsideQuadrantSides(*b, quadrant, SystematicMargin);
}

// RealArg[0] is the extra speed above the base velocity, RealArg[1] its factor per frame.
void SpeedChange(int index, int quadrant) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    double f = b->RealArg[0];
    b->X += (1 + f) * b->Vx;
    b->Y += (1 + f) * b->Vy;
    b->RealArg[0] = f * b->RealArg[1];
    CullOutsideQuadrantSides(*b, quadrant, SystematicMargin);
}

// Waits until Age IntArg[0], ramps up to full speed by Age IntArg[1].
void DelayedStart(int index, int quadrant) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    int a = b->IntArg[0];
    int e = b->IntArg[1];
    if (b->Age >= e) {
        MoveByVelocity(*b);
    } else if (b->Age >= a) {
        double m = static_cast<double>(b->Age - a) / static_cast<double>(e - a);
        b->X += b->Vx * m;
        b->Y += b->Vy * m;
    }
    CullOutsideQuadrantSides(*b, quadrant, SystematicMargin);
}

}  // namespace

void BulletPattern000(int index) { Straight(index, 0); }
void BulletPattern001(int index) { Straight(index, 1); }
void BulletPattern002(int index) { Straight(index, 2); }
void BulletPattern003(int index) { Straight(index, 3); }
void BulletPattern004(int index) { SpeedChange(index, 0); }
void BulletPattern005(int index) { SpeedChange(index, 1); }
void BulletPattern006(int index) { SpeedChange(index, 2); }
void BulletPattern007(int index) { SpeedChange(index, 3); }
void BulletPattern008(int index) { DelayedStart(index, 0); }
void BulletPattern009(int index) { DelayedStart(index, 1); }
void BulletPattern010(int index) { DelayedStart(index, 2); }
void BulletPattern011(int index) { DelayedStart(index, 3); }
