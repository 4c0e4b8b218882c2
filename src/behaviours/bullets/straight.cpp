// Bullets that move by their velocity with a culling rule of their own, ones that brake or
// wait before they go, and ones that move only on one frame in each period.
#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/random.h"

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

// Moves by its velocity along x only; freed past x -30 or 414 (414 itself stays).
void BulletPattern104(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X += b->Vx;
    if (b->X > 414 || b->X < -30) b->State = 0;
}

// Drifts by its velocity while its sideways speed dies away by 1 % a frame; freed above y -8
// or below y 456.
void BulletPattern086(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveByVelocity(*b);
    b->Vx *= 0.99;
    if (b->Y < -8 || b->Y > 456) b->State = 0;
}

// A braked launch and a relaunch, with a = IntArg[0], b = IntArg[1]: before Age a it moves by
// its velocity times RealArg[0], which is then scaled by the shared PatternArgReal[1]; at
// Age a its velocity takes the Rank's factor and it starts again from standstill, reaching
// full speed at Age b. When b <= a it keeps braking until b and then moves unscaled.
void BulletPattern096(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    int start = b->IntArg[0];
    int full = b->IntArg[1];
    if (b->Age < start && b->Age < full) {
        double f = b->RealArg[0];
        b->X += b->Vx * f;
        b->Y += b->Vy * f;
        b->RealArg[0] = f * PatternArgReal[1];
    } else if (b->Age < full) {
        if (b->Age == start) {
            double scale = SelectByRankReal(0.7, 0.8, 0.9, 1.0, 0, 0);
            b->Vx *= scale;
            b->Vy *= scale;
        }
        double ramp = static_cast<double>(b->Age - start) / (full - start);
        b->X += b->Vx * ramp;
        b->Y += b->Vy * ramp;
    } else {
        MoveByVelocity(*b);
    }
    CullOutsideBox(*b, 8);
}

// Thrown by the step (RealArg[0], RealArg[1]), which shrinks by 5 % a frame up to Age 60
// (negative ages included); from Age 61 it falls 2.5 pixels a frame whatever its step was,
// and only then is it freed, below y 456.
void BulletPattern113(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age <= 60) {
        b->X += b->RealArg[0];
        b->Y += b->RealArg[1];
        b->RealArg[0] *= 0.95;
        b->RealArg[1] *= 0.95;
        return;
    }
    b->Y += 2.5;
    if (b->Y > 456) b->State = 0;
}

// Lies still until Age 120, then moves by the step (RealArg[0], RealArg[1]); culled 20 pixels
// beyond the field only once it moves.
void BulletPattern114(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 120) return;
    b->X += b->RealArg[0];
    b->Y += b->RealArg[1];
    CullOutsideBox(*b, 20);
}

// An orb eased into place and then dropped: it spins by RealArg[1] every frame, eases its y
// to 20 up to Age 60, its x to RealArg[0] over Ages 61..120, and from Age 121 falls by Vy
// until it passes RealArg[9]. Nothing frees it before it falls.
void BulletPattern117(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->Angle += b->RealArg[1];
    if (b->Age <= 60) {
        EaseToward(&b->Y, 20, 15);
    } else if (b->Age <= 120) {
        EaseToward(&b->X, b->RealArg[0], 15);
    } else {
        b->Y += b->Vy;
        if (b->Y > b->RealArg[9]) b->State = 0;
    }
}

// Still until Age IntArg[0], ramps up to full speed by Age IntArg[1], then flies on; from
// Age IntArg[1] on freed outside the box with margin 8 (never while waiting or ramping).
void BulletPattern081(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    int start = b->IntArg[0];
    int full = b->IntArg[1];
    if (b->Age >= full) {
        MoveByVelocity(*b);
        CullOutsideBox(*b, 8);
    } else if (b->Age >= start) {
        double m = static_cast<double>(b->Age - start) / static_cast<double>(full - start);
        b->X += b->Vx * m;
        b->Y += b->Vy * m;
    }
}

// A shadow drifting by its velocity while its picture turns by RealArg[0] a frame; gone 64
// pixels beyond the field.
void BulletPattern226(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveByVelocity(*b);
    b->Angle += b->RealArg[0];
    CullOutsideBox(*b, 64);
}

// As 081 (still until Age IntArg[0], ramping to full speed by Age IntArg[1]), but from Age
// IntArg[1] on freed only above y -30.
void BulletPattern145(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    int start = b->IntArg[0];
    int full = b->IntArg[1];
    if (b->Age >= full) {
        MoveByVelocity(*b);
        if (b->Y < -30) b->State = 0;
    } else if (b->Age >= start) {
        double m = static_cast<double>(b->Age - start) / static_cast<double>(full - start);
        b->X += b->Vx * m;
        b->Y += b->Vy * m;
    }
}

// Brakes by 3 % a frame up to Age 50 (negative ages included), then flies on at what is
// left; only from Age 51 is it freed, on the sides its velocity points to, 32 pixels out.
void BulletPattern164(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveByVelocity(*b);
    if (b->Age <= 50) {
        b->Vx *= 0.97;
        b->Vy *= 0.97;
        return;
    }
    CullOutsideDirectionBox(*b, 32);
}

// Moves by its velocity only on the frames whose Age leaves the remainder IntArg[1] by the
// period IntArg[0] (a period of 0 or below never moves), and only then is it tested against
// the box 32 pixels out.
void BulletPattern134(int index) {
    Bullet* b = BulletAt(index);
    if (!b || !EveryNAt(b->Age, b->IntArg[0], b->IntArg[1])) return;
    MoveByVelocity(*b);
    CullOutsideBox(*b, 32);
}

// Stutter movers that step by (RealArg[0], RealArg[1]) on the frames where Age % IntArg[0]
// is IntArg[1] (an interval of 0 never steps), each culled 32 pixels beyond the two sides its
// step points to: 136 up-left, 137 down-left, 138 up-right, 139 down-right (a step of 0
// counts as positive). Nothing happens at all on the other frames.
namespace {

void StepStutter(Bullet& b, int quadrant) {
    if (!EveryNAt(b.Age, b.IntArg[0], b.IntArg[1])) return;
    b.X += b.RealArg[0];
    b.Y += b.RealArg[1];
    CullOutsideQuadrantSides(b, quadrant, 32);
}

}  // namespace

void BulletPattern136(int index) {
    if (Bullet* b = BulletAt(index)) StepStutter(*b, 0);
}

void BulletPattern137(int index) {
    if (Bullet* b = BulletAt(index)) StepStutter(*b, 1);
}

void BulletPattern138(int index) {
    if (Bullet* b = BulletAt(index)) StepStutter(*b, 2);
}

void BulletPattern139(int index) {
    if (Bullet* b = BulletAt(index)) StepStutter(*b, 3);
}
