// Bullets that move along their heading (Angle) at Speed and bend that heading each frame:
// a short turn and the sine-wave weavers. They never touch Vx or Vy.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/game_state.h"

namespace {

// A sine-wave weaver: with phase p = RealArg[0] and base heading RealArg[1],
// Angle = amplitude x sin(p) x Speed / scale + base, then p += step x Speed / scale, so
// faster bullets weave faster and wider.
struct SineWeave {
    double amplitude;
    double step;
    double scale;
    double margin;  // the box
    bool cullWhileWaiting;  // the box is also tested while Age is negative
};

constexpr SineWeave TrainWeave = {0.3, 0.2, 3.5, 32, true};    // 016
constexpr SineWeave WideWeave = {0.4, 0.13, 3, 32, true};      // 107
constexpr SineWeave SnakeWeave = {0.5, 0.09, 4, 40, false};    // 070

// While Age is negative the bullet neither steers nor moves (and is culled only when the
// weave says so).
void RunSineWeave(int index, const SineWeave& w) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age < 0 && !w.cullWhileWaiting) return;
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
// The snaking trains of the drifting stage: nothing at all while Age is negative.
void BulletPattern070(int index) { RunSineWeave(index, SnakeWeave); }

// A wider, slower weave than 016; nothing selects it.
void BulletPattern107(int index) { RunSineWeave(index, WideWeave); }

namespace {

// The heading of the curling family: the turn of the previous frame (RealArg[1]) scaled by
// the speed, about the base heading RealArg[0].
double CurlHeading(const Bullet& b) { return b.RealArg[1] * b.Speed / 3.5 + b.RealArg[0]; }

}  // namespace

// A turn whose rate grows more and more slowly (to Age 55), then unwinds with the rate
// shrinking by the Rank factor RealArg[3] (56..70) and from Age 71 ever faster. Still while
// Age is negative, but culled at every age.
void BulletPattern024(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age >= 0) {
        b->Angle = CurlHeading(*b);
        if (b->Age <= 55) {
            b->RealArg[1] += b->RealArg[2];
            b->RealArg[2] *= 0.97;
        } else if (b->Age <= 70) {
            b->RealArg[1] -= b->RealArg[2];
            b->RealArg[2] *= b->RealArg[3];
        } else {
            b->RealArg[1] -= b->RealArg[2];
            b->RealArg[2] += 0.0001;
        }
        MoveAlongHeading(*b, b->Angle, b->Speed);
    }
    CullOutsideBox(*b, 32);
}

// Spiral arm k = IntArg[0]: curls until Age 50, bends back at 0.8 speed until Age 80 - k,
// where it becomes kind 9 with the Rank's speed less 0.35 k, then flies straight. Nothing at
// all while Age is negative.
void BulletPattern029(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 0) return;
    int k = b->IntArg[0];
    int straighten = 80 - k;
    if (b->Age <= 50) {
        b->Angle = CurlHeading(*b);
        b->RealArg[1] -= b->RealArg[2];
        MoveAlongHeading(*b, b->Angle, b->Speed);
    } else if (b->Age <= straighten) {
        b->Angle = CurlHeading(*b);
        b->RealArg[1] += 1.4 * b->RealArg[2];
        MoveAlongHeading(*b, b->Angle, 0.8 * b->Speed);
        if (b->Age == straighten) {
            b->Kind = 9;
            if (InRange(Rank, 4)) {
                constexpr double Speeds[4] = {2.3, 2.5, 2.8, 3.0};
                b->Speed = Speeds[Rank] - 0.35 * k;
            }
            b->RealArg[1] -= 0.1 * k;
            b->Angle = b->RealArg[0] + b->RealArg[1];
        }
    } else {
        MoveAlongHeading(*b, b->Angle, b->Speed);
    }
    CullOutsideBox(*b, 64);
}

// The heading swings one way for 50 frames and back for 50 (turn RealArg[2]); the step,
// Speed / (10 - c g) + 0.03 Age with c the frame of the half-cycle and g the live
// PatternArgReal[2], pulses within each half and grows with age. Speed itself never
// changes. Nothing at all while Age is negative.
void BulletPattern030(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 0) return;
    int c = b->Age % 100;
    double g = PatternArgReal[2];
    b->Angle = CurlHeading(*b);
    double step;
    if (c <= 49) {
        b->RealArg[1] += b->RealArg[2];
        step = b->Speed / (10 - c * g) + 0.03 * b->Age;
    } else {
        b->RealArg[1] -= b->RealArg[2];
        step = b->Speed / (10 - (c - 50) * g) + 0.03 * b->Age;
    }
    MoveAlongHeading(*b, b->Angle, step);
    CullOutsideBox(*b, 64);
}

// Curls out fast (step factor 1.7, then 1.4 with the turn rate damped over Ages 20..59) for
// n + 80 frames (n = IntArg[0]), then becomes kind 9 heading away from the field centre at
// 0.1 and speeds up by 0.02 - 0.001 n a frame. Nothing at all while Age is negative.
void BulletPattern036(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 0) return;
    int n = b->IntArg[0];
    if (b->Age < n + 80) {
        b->Angle = CurlHeading(*b);
        b->RealArg[1] += b->RealArg[2];
        double f = b->Age < 20 ? 1.7 : 1.4;
        if (b->Age >= 20 && b->Age <= 59) b->RealArg[2] *= 0.972;
        MoveAlongHeading(*b, b->Angle, b->Speed * f);
    } else {
        if (b->Age == n + 80) {
            b->Kind = 9;
            b->Angle = std::atan2(b->Y - 224, b->X - 192);
            b->Speed = 0.1;
            b->RealArg[3] = 0.02 - 0.001 * n;
        }
        MoveAlongHeading(*b, b->Angle, b->Speed);
        b->Speed += b->RealArg[3];
    }
    CullOutsideBox(*b, 64);
}


// A decaying turn: Angle += RealArg[0], which then shrinks by 0.5 % a frame, and the bullet
// moves along Angle at Speed; nothing at all while Age is negative; freed outside the box
// with margin 50.
void BulletPattern066(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age < 0) return;
    b->Angle += b->RealArg[0];
    b->RealArg[0] *= 0.995;
    MoveAlongHeading(*b, b->Angle, b->Speed);
    CullOutsideBox(*b, 50);
}

// A weaver whose amplitude (RealArg[2]) and wave length (RealArg[3], a divisor) are its own:
// Angle = RealArg[2] sin(RealArg[0]) Speed / RealArg[3] + RealArg[1], the phase then stepping
// by 0.2 Speed / RealArg[3]; at every age. Freed outside the box with margin 32.
void BulletPattern212(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->Angle = b->RealArg[2] * std::sin(b->RealArg[0]) * b->Speed / b->RealArg[3] + b->RealArg[1];
    b->RealArg[0] += 0.2 * b->Speed / b->RealArg[3];
    MoveAlongHeading(*b, b->Angle, b->Speed);
    CullOutsideBox(*b, 32);
}
