// Bullets that move along their heading (Angle) at Speed and bend that heading each frame:
// a short turn and the sine-wave weavers. They never touch Vx or Vy.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"

namespace {

// A sine-wave weaver: with phase p = RealArg[0] and base heading RealArg[1],
// Angle = amplitude x sin(p) x Speed / scale + base, then p += step x Speed / scale, so
// faster bullets weave faster and wider.
struct SineWeave {
    double amplitude;
    double step;
    double scale;
    double margin;  // the box, tested at every age
};

constexpr SineWeave TrainWeave = {0.3, 0.2, 3.5, 32};  // 016

// While Age is negative the bullet neither steers nor moves, but is culled all the same.
void RunSineWeave(int index, const SineWeave& w) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age >= 0) {
        b->Angle = w.amplitude * std::sin(b->RealArg[0]) * b->Speed / w.scale + b->RealArg[1];
        b->RealArg[0] += w.step * b->Speed / w.scale;
        MoveAlongHeading(*b, b->Angle, b->Speed);
    }
    CullOutsideBox(*b, w.margin);
}

}  // namespace

// A short turn of RealArg[0] a frame for Ages 30 to 45; still while Age is negative.
void BulletPattern015(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age >= 30 && b->Age <= 45) b->Angle += b->RealArg[0];
    if (b->Age >= 0) MoveAlongHeading(*b, b->Angle, b->Speed);
    CullOutsideBox(*b, 32);
}

void BulletPattern016(int index) { RunSineWeave(index, TrainWeave); }
