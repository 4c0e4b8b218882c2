// Emitters built around the field centre (192, 224) and the spiral children they send in.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/sound.h"

namespace {

constexpr double CentreX = 192;
constexpr double CentreY = 224;

// One step of an inward spiral (angle RealArg[0], radius RealArg[1], angular speed
// RealArg[2] growing by RealArg[3], which itself grows): placed, turned, drawn in by 1.46,
// and faced toward where the next step will put it.
void StepInwardSpiral(Bullet& b) {
    double x = CentreX + b.RealArg[1] * std::cos(b.RealArg[0]);
    double y = CentreY + b.RealArg[1] * std::sin(b.RealArg[0]);
    b.X = x;
    b.Y = y;
    b.RealArg[0] += b.RealArg[2];
    b.RealArg[2] += b.RealArg[3];
    b.RealArg[3] += 0.0000017;
    b.RealArg[1] -= 1.46;
    double nx = CentreX + b.RealArg[1] * std::cos(b.RealArg[0]);
    double ny = CentreY + b.RealArg[1] * std::sin(b.RealArg[0]);
    b.Angle = std::atan2(ny - y, nx - x);
}

constexpr int TrainLength = 5;

}  // namespace

// Circles the centre on an orbit that widens by 1 a frame up to 321 (angle RealArg[0] turned
// back by the live PatternArgReal[0], radius RealArg[1]); every PatternArgInt[0] frames (read
// live; an interval of 0 emits nothing) a train of five blue children that spiral in toward
// the centre, each two frames behind the last, their spin growing by the live
// PatternArgReal[1]. Never culled.
void BulletPattern034(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X = CentreX + b->RealArg[1] * std::cos(b->RealArg[0]);
    b->Y = CentreY + b->RealArg[1] * std::sin(b->RealArg[0]);
    b->RealArg[0] -= PatternArgReal[0];
    if (b->RealArg[1] <= 320) b->RealArg[1] += 1;
    if (!EveryN(b->Age, PatternArgInt[0])) return;
    for (int i = 0; i < TrainLength; ++i) {
        Bullet* child = BulletAt(SpawnBullet(11, 0, 0, 96, 255, 2, 255, 1, SoundBullet));
        if (!child) continue;
        child->Pattern = 35;
        child->Age = -2 * i;
        child->RealArg[0] = b->RealArg[0];
        child->RealArg[1] = b->RealArg[1];
        child->RealArg[2] = 0.0026;
        child->RealArg[3] = PatternArgReal[1];
        StepInwardSpiral(*child);
    }
}

// The child of 034: waits while Age is negative, then spirals in and vanishes (with the
// erase animation) once its radius is 0 or below.
void BulletPattern035(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 0) return;
    StepInwardSpiral(*b);
    if (b->RealArg[1] <= 0) EraseBullet(index, 0);
}
