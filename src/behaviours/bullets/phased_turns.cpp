// Bullets that keep their own heading and speed in RealArg and change them in phases fixed by
// Age: brake then relaunch on a second heading, accelerate in from rest, go straight and
// then curl. The turn and speed updates of a frame come after its move, the cull last.
#include <cmath>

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

// Jitters about the heading RealArg[0]: from Age 0 its Angle is RealArg[0] + 2 sin(RealArg[1])
// and it moves along it at RealArg[3]; the phase RealArg[1] advances by RealArg[2], which
// itself grows by 0.999 a frame (an addition: the jitter runs ever faster); between Ages 100
// and 200 the speed grows by 0.05 a frame. Nothing at all while Age < 0; gone 32 pixels
// beyond the field.
void BulletPattern177(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 0) return;
    b->Angle = 2 * std::sin(b->RealArg[1]) + b->RealArg[0];
    MoveAlongHeading(*b, b->Angle, b->RealArg[3]);
    b->RealArg[1] += b->RealArg[2];
    b->RealArg[2] += 0.999;
    if (b->Age >= 100 && b->Age <= 200) b->RealArg[3] += 0.05;
    CullOutsideBox(*b, 32);
}

// Circles: along RealArg[0] at 2.9, turning by RealArg[1] a frame. Gone 32 pixels beyond the
// field.
void BulletPattern186(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveAlongHeading(*b, b->RealArg[0], 2.9);
    b->RealArg[0] += b->RealArg[1];
    CullOutsideBox(*b, 32);
}

// Along RealArg[0] at RealArg[1]; between Ages 30 and 59 it turns by RealArg[2] a frame and
// slows by 2% a frame. Gone 16 pixels beyond the field.
void BulletPattern190(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveAlongHeading(*b, b->RealArg[0], b->RealArg[1]);
    if (b->Age >= 30 && b->Age <= 59) {
        b->RealArg[0] += b->RealArg[2];
        b->RealArg[1] *= 0.98;
    }
    CullOutsideBox(*b, 16);
}

// Along RealArg[0] at Speed, turning in the direction IntArg[0] (+1 or -1) in three steps:
// by RealArg[1] a frame to Age 19; by 0.05 a frame while braking 1.5 % a frame to Age 49; by
// 0.02 a frame while speeding up by RealArg[2] to Age 69; from then on straight, speeding up
// by 1.2 RealArg[2] a frame. Gone 20 pixels beyond the field.
void BulletPattern221(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveAlongHeading(*b, b->RealArg[0], b->Speed);
    int sign = b->IntArg[0];
    if (b->Age <= 19) {
        b->RealArg[0] += sign * b->RealArg[1];
    } else if (b->Age <= 49) {
        b->Speed *= 0.985;
        b->RealArg[0] += 0.05 * sign;
    } else if (b->Age <= 69) {
        b->Speed += b->RealArg[2];
        b->RealArg[0] += 0.02 * sign;
    } else {
        b->Speed += 1.2 * b->RealArg[2];
    }
    CullOutsideBox(*b, 20);
}
