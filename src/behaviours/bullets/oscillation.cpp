// Bullets that swing a coordinate on a sine, bounce off the walls or fall under a gravity.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/random.h"

// Sways side to side about x RealArg[1] with amplitude 76 (phase RealArg[0], step
// RealArg[2]); y never changes and it is never freed by itself.
void BulletPattern160(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X = 76 * std::cos(b->RealArg[0]) + b->RealArg[1];
    b->RealArg[0] += b->RealArg[2];
}

// Sweeps 150 px either side of x RealArg[2] on a sine of phase RealArg[0], wrapping into the
// band -13..397 (410 wide); the sweep's step RealArg[1] grows by 0.005 while it is at most
// 0.0132. Y never changes, it is never freed by itself, and nothing happens while Age < 0.
void BulletPattern032(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 0) return;
    double c = 150 * std::sin(b->RealArg[0]) + b->RealArg[2];
    if (c < -13) {
        c += 410;
    } else if (c > 397) {
        c -= 410;
    }
    b->X = c;
    double step = b->RealArg[1];
    b->RealArg[0] += step;
    if (step <= 0.0132) b->RealArg[1] += 0.005;
}


// Moves by (RealArg[0], RealArg[1]) and bounces off the walls x -8 / 392 and y -8 / 456 (the
// position is not clamped) until Age 400; from then on the first wall it crosses frees it.
void BulletPattern065(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X += b->RealArg[0];
    b->Y += b->RealArg[1];
    bool bounces = b->Age < 400;
    if (b->X < -8 || b->X > 392) {
        if (bounces) {
            b->RealArg[0] = -b->RealArg[0];
        } else {
            b->State = 0;
        }
    }
    if (b->Y < -8 || b->Y > 456) {
        if (bounces) {
            b->RealArg[1] = -b->RealArg[1];
        } else {
            b->State = 0;
        }
    }
}

// Bobs up and down on two sines about the height RealArg[4] (amplitude RealArg[5], phases
// RealArg[0] and [2] stepping by [1] and [3]), shifted by the shared PatternArgReal[0];
// x never changes and it is never freed by itself.
void BulletPattern049(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->Y = b->RealArg[4] + b->RealArg[5] * std::sin(b->RealArg[0]) +
           b->RealArg[5] * std::sin(b->RealArg[2]) + PatternArgReal[0];
    b->RealArg[0] += b->RealArg[1];
    b->RealArg[2] += b->RealArg[3];
}

// Flies by (RealArg[0], RealArg[1]) under the gravity RealArg[2], which shrinks by 0.986 a
// frame; bounces off the side walls, put back on the wall it crossed; gone below 468.
void BulletPattern039(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X += b->RealArg[0];
    b->Y += b->RealArg[1];
    b->RealArg[1] += b->RealArg[2];
    b->RealArg[2] *= 0.986;
    if (b->X < 8) {
        b->RealArg[0] = -b->RealArg[0];
        b->X = 8;
    } else if (b->X > 376) {
        b->RealArg[0] = -b->RealArg[0];
        b->X = 376;
    }
    if (b->Y > 468) b->State = 0;
}

// A wave-chain bullet: x = RealArg[2] + RealArg[1] cos(RealArg[0]), the phase advancing by
// RealArg[4]; the amplitude eases toward 210 with divisor RealArg[3] (as it was before this
// frame's step), and that divisor eases toward 200 with divisor 200. While the divisor is 0
// the amplitude stands (the divisor reaches 1 the frame after). Y never changes; never freed
// by itself.
void BulletPattern176(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X = std::cos(b->RealArg[0]) * b->RealArg[1] + b->RealArg[2];
    b->RealArg[0] += b->RealArg[4];
    EaseTowardGuarded(&b->RealArg[1], 210, b->RealArg[3]);
    EaseToward(&b->RealArg[3], 200, 200);
}

// One bullet of a mirrored stream: x on the field-wide sine of its phase RealArg[0], which
// steps by IntArg[0] x the live PatternArgReal[2], while y steps by IntArg[0] x the live
// PatternArgReal[3] (IntArg[0] +1 falls, -1 rises). Freed beyond y -32..480, and once its
// Age reaches a lifetime RealArg[1] that is not 0.
void BulletPattern196(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X = 192 + 192 * std::sin(b->RealArg[0]);
    b->Y += b->IntArg[0] * PatternArgReal[3];
    b->RealArg[0] += b->IntArg[0] * PatternArgReal[2];
    bool expired = b->RealArg[1] != 0 && b->Age >= b->RealArg[1];
    if (b->Y > 480 || b->Y < -32 || expired) b->State = 0;
}

// Moves by its velocity and bounces off the top and bottom (y 0 and 448): Vy reversed, back
// to where it was, the picture turned to the new direction. Gone beyond x -24 or 408.
void BulletPattern198(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveByVelocity(*b);
    if (b->Y < 0 || b->Y > 448) {
        b->Vy = -b->Vy;
        b->Y += b->Vy;
        b->Angle = std::atan2(b->Vy, b->Vx);
    }
    if (b->X < -24 || b->X > 408) b->State = 0;
}

namespace {

// One frame of the decaying gravity: by (RealArg[0], RealArg[1]), then the fall speed grows
// by the gravity RealArg[2], which shrinks by the factor RealArg[3].
void FallUnderDecayingGravity(Bullet& b) {
    b.X += b.RealArg[0];
    b.Y += b.RealArg[1];
    b.RealArg[1] += b.RealArg[2];
    b.RealArg[2] *= b.RealArg[3];
}

}  // namespace

// Debris under a decaying gravity: below the line PatternArgReal[0] (read live) and falling
// faster than RealArg[4], both speeds lose 8 % a frame, as in water. Freed at the sides and
// the bottom, never at the top.
void BulletPattern110(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    FallUnderDecayingGravity(*b);
    if (b->Y > PatternArgReal[0] && b->RealArg[1] > b->RealArg[4]) {
        b->RealArg[0] *= 0.92;
        b->RealArg[1] *= 0.92;
    }
    if (b->X < -8 || b->X > 392 || b->Y > 456) b->State = 0;
}

// The rising mirror of 110: below the live line PatternArgReal[0] and rising faster than the
// threshold RealArg[4] (a negative speed), the sideways speed keeps 0.98 less the live extra
// drag PatternArgReal[1] a frame and the rise 95 %. Freed at the sides and the top, never at
// the bottom.
void BulletPattern215(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    FallUnderDecayingGravity(*b);
    if (b->Y > PatternArgReal[0] && b->RealArg[1] < b->RealArg[4]) {
        b->RealArg[0] *= 0.98 - PatternArgReal[1];
        b->RealArg[1] *= 0.95;
    }
    if (b->X < -8 || b->X > 392 || b->Y < -8) b->State = 0;
}

// Falls a pixel a frame on a sine of amplitude 64 about x RealArg[1] (phase RealArg[0],
// stepping 0.0195); gone once Y reaches 456.
void BulletPattern079(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X = 64 * std::sin(b->RealArg[0]) + b->RealArg[1];
    b->Y += 1;
    b->RealArg[0] += 0.0195;
    if (b->Y >= 456) b->State = 0;
}

// Moves by (RealArg[0], RealArg[1]) and bounces off the walls x 8 / 376 and y 8 / 440 while
// its budget IntArg[0], as the frame began, is 0 or more (each bounce spends one, a corner
// two); with the budget spent it flies on and is freed 20 pixels beyond the field. The
// position is never clamped.
void BulletPattern132(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    int budget = b->IntArg[0];
    b->X += b->RealArg[0];
    b->Y += b->RealArg[1];
    if (budget >= 0) {
        if (b->X < 8 || b->X > 376) {
            b->RealArg[0] = -b->RealArg[0];
            b->IntArg[0] = budget - 1;
        }
        if (b->Y < 8 || b->Y > 440) {
            b->RealArg[1] = -b->RealArg[1];
            b->IntArg[0] -= 1;
        }
        return;
    }
    CullOutsideBox(*b, 20);
}
