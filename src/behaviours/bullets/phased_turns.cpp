// Bullets that keep their own heading and speed in RealArg and change them in phases fixed by
// Age: brake then relaunch on a second heading, accelerate in from rest, go straight and
// then curl. The turn and speed updates of a frame come after its move, the cull last.
#include "behaviours/bullets/bullet_patterns.h"

// Brakes along RealArg[0] at RealArg[1] (x 0.92 a frame) to Age 30, relaunches from rest
// along RealArg[2] to full RealArg[3] at Age 150, then curls by 0.003 a frame; culled only
// in that last phase.
void BulletPattern026(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age <= 30) {
        MoveAlongHeading(*b, b->RealArg[0], b->RealArg[1]);
        b->RealArg[1] *= 0.92;
    } else if (b->Age <= 150) {
        MoveAlongHeading(*b, b->RealArg[2], b->RealArg[3] * (b->Age - 30) / 120);
    } else {
        MoveAlongHeading(*b, b->RealArg[2], b->RealArg[3]);
        b->RealArg[2] += 0.003;
        CullOutsideBox(*b, 32);
    }
}

// Accelerates in from rest along RealArg[0] to full RealArg[1] at Age 120 (a negative Age
// moves it backwards), then curls by -0.003 a frame; culled only once curling.
void BulletPattern027(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age <= 120) {
        MoveAlongHeading(*b, b->RealArg[0], b->RealArg[1] * b->Age / 120);
    } else {
        MoveAlongHeading(*b, b->RealArg[0], b->RealArg[1]);
        b->RealArg[0] -= 0.003;
        CullOutsideBox(*b, 32);
    }
}

// Straight along RealArg[0] at RealArg[1] to Age 40, then turning by RealArg[2] a frame;
// culled only once turning.
void BulletPattern028(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveAlongHeading(*b, b->RealArg[0], b->RealArg[1]);
    if (b->Age <= 40) return;
    b->RealArg[0] += b->RealArg[2];
    CullOutsideBox(*b, 64);
}
