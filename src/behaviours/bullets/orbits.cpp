// Bullets placed each frame in polar form about a centre: X = cx + cos(angle) r,
// Y = cy + sin(angle) r, from the angle and radius as they stand at the start of the frame;
// the updates follow, the freeing test comes last.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"

// An orbit about (RealArg[5], RealArg[6]) at angle RealArg[0] and radius RealArg[2]: the
// angle turns by RealArg[4] plus a damped RealArg[1] (x 0.9 over Ages 121..140, x 0.96
// after), the radius moves by RealArg[3] (damped x 0.968 over 121..140 when IntArg[1] is 1)
// and may pass through 0. Freed once the radius is below -400; nothing while Age < 0.
void BulletPattern031(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 0) return;
    b->X = b->RealArg[5] + std::cos(b->RealArg[0]) * b->RealArg[2];
    b->Y = b->RealArg[6] + std::sin(b->RealArg[0]) * b->RealArg[2];
    b->RealArg[0] += b->RealArg[4] + b->RealArg[1];
    b->RealArg[2] += b->RealArg[3];
    if (b->Age >= 121 && b->Age <= 140) {
        b->RealArg[1] *= 0.9;
        if (b->IntArg[1] == 1) b->RealArg[3] *= 0.968;
    } else if (b->Age >= 141) {
        b->RealArg[1] *= 0.96;
    }
    if (b->RealArg[2] < -400) b->State = 0;
}
