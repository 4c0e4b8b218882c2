// Bullets tied to another bullet whose slot they hold.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/random.h"

// A pair that closes in, then swings together. This bullet moves its partner (slot
// IntArg[0], parked on the empty entry) by RealArg[0] a frame while closing in by Vx; once
// the two are 48 pixels apart or less, both swing about where they stood: amplitude
// RealArg[2], phase RealArg[1] in degrees advancing by RealArg[7]. Only x changes. A partner
// slot outside the pool counts as gone: the bullet then closes in alone and never swings.
void BulletPattern021(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    Bullet* partner = BulletAt(b->IntArg[0]);
    if (b->IntArg[1] == 0) {
        b->X += b->Vx;
        if (!partner) return;
        partner->X += b->RealArg[0];
        if (std::fabs(b->X - partner->X) <= 48) {
            b->IntArg[1] = 1;
            b->RealArg[4] = b->X;
            b->RealArg[5] = partner->X;
        }
        return;
    }
    b->RealArg[6] = DegToRad(b->RealArg[1]);
    b->RealArg[1] += b->RealArg[7];
    b->X = b->RealArg[4] + b->RealArg[2] * std::sin(b->RealArg[6]);
    if (partner) partner->X = b->RealArg[5] + b->RealArg[2] * std::sin(b->RealArg[6]);
}
