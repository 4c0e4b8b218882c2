// Emitters built around the field centre (192, 224): the orbiting emitter and the spiral
// children it sends in, the Stage-3 boss's sweeper that sheds bullets on a spinning ellipse,
// the drifter that drops bullets which then circle the centre, and those circling bullets.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/game_state.h"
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

constexpr int EmissionWord = 3;  // PatternArgInt[3]: frames between two children

// A child of the emitter's palette (row IntArg[1] of the colour rows); nullptr when the
// palette lies outside the shared words or the group is full.
Bullet* SpawnPaletteChild(const Bullet& emitter, int group) {
    int red = 0, green = 0, blue = 0;
    if (!SharedColourRow(emitter.IntArg[1], &red, &green, &blue)) return nullptr;
    return BulletAt(SpawnBullet(21, group, red, green, blue, 0, 255, 1, SoundBullet));
}

// 057's bounce off a pair of bounds on one axis: reverse and step 0.1 back inside.
void BounceAxis(double& p, double& v, double low, double high) {
    if (p < low) {
        v = -v;
        p += 0.1;
    } else if (p > high) {
        v = -v;
        p -= 0.1;
    }
}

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

// Sweeps down the field (y RealArg[2], 44 to 404) and up again with a pause of 60 frames at
// each end, shedding a child every PatternArgInt[3] frames on a flattened ring of radius
// RealArg[1] (growing by PatternArgReal[3] while it sweeps, dying away while it pauses)
// turning by RealArg[3]. States -2 and -1 only wait 60 frames before the first sweep up or
// down. The children wait on 056 and inherit IntArg[0] (their relaunch) and IntArg[1].
void BulletPattern055(int index) {
    Bullet* bp = BulletAt(index);
    if (!bp) return;
    Bullet& b = *bp;
    int& state = b.IntArg[2];
    switch (state) {
    case -2:
    case -1:
        if (b.Age == 60) {
            state = state == -2 ? 3 : 1;
            b.Age = 0;
            b.RealArg[1] = 0;
        }
        return;
    case 0:
        b.RealArg[1] *= 0.95;
        if (b.Age == 60) {
            state = 1;
            b.Age = 0;
            b.RealArg[1] = 0;
            if (Rank >= 2) b.RealArg[3] = -b.RealArg[3];
        }
        break;
    case 1:
        b.Y = b.RealArg[2];
        b.RealArg[2] += 1;
        b.RealArg[1] += PatternArgReal[3];
        if (b.RealArg[2] >= 404) {
            state = 2;
            b.Age = 0;
        }
        break;
    case 2:
        b.RealArg[1] *= 0.95;
        if (b.Age == 60) {
            state = 3;
            b.Age = 0;
            b.RealArg[1] = 0;
        }
        break;
    case 3:
        b.Y = b.RealArg[2];
        b.RealArg[2] -= 1;
        b.RealArg[1] += PatternArgReal[3];
        if (b.RealArg[2] <= 44) {
            state = 0;
            b.Age = 0;
        }
        break;
    default:
        break;
    }
    b.RealArg[0] += b.RealArg[3];
    if (!EveryN(b.Age, PatternArgInt[EmissionWord])) return;
    Bullet* c = SpawnPaletteChild(b, 2);
    if (!c) return;
    bool wide = Rank >= 2;
    double centreX = wide ? CentreX : b.X;
    c->X = centreX + std::cos(b.RealArg[0]) * b.RealArg[1];
    c->Y = b.Y + (wide ? 0.3 : 0.2) * std::sin(b.RealArg[0]) * b.RealArg[1];
    c->RealArg[0] = centreX;
    c->RealArg[1] = b.Y;
    c->Pattern = 56;
    c->NoCollision = 1;
    c->IntArg[0] = b.IntArg[0];
    c->IntArg[1] = b.IntArg[1];
}

// Drops a child every PatternArgInt[3] frames that then circles the centre on 058, and moves
// by IntArg[0]: 0 wraps past the left and top edges, 1 bounces in the box -115..499 x
// -85..533, any other value slides sideways only, bouncing on the sides.
void BulletPattern057(int index) {
    Bullet* bp = BulletAt(index);
    if (!bp) return;
    Bullet& b = *bp;
    if (EveryN(b.Age, PatternArgInt[EmissionWord])) {
        Bullet* c = SpawnPaletteChild(b, 3);
        if (c) {
            c->X = b.X;
            c->Y = b.Y;
            c->Pattern = 58;
            c->NoCollision = 0;
            c->RealArg[0] = std::atan2(b.Y - CentreY, b.X - CentreX);
            c->RealArg[1] = std::sqrt((b.X - CentreX) * (b.X - CentreX) + (b.Y - CentreY) * (b.Y - CentreY));
            c->IntArg[1] = b.IntArg[1];
        }
    }
    switch (b.IntArg[0]) {
    case 0:
        MoveByVelocity(b);
        if (b.X < -115) b.X += 614;
        if (b.Y < -85) b.Y += 618;
        break;
    case 1:
        MoveByVelocity(b);
        BounceAxis(b.X, b.Vx, -115, 499);
        BounceAxis(b.Y, b.Vy, -85, 533);
        break;
    default:
        b.X += b.Vx;
        BounceAxis(b.X, b.Vx, -115, 499);
        break;
    }
}

// Circles the centre at radius RealArg[1] from angle RealArg[0], turning by the shared speed
// PatternArgReal[IntArg[1]] (read live); a negative IntArg[1] = -k - 1 turns twice as fast
// by PatternArgReal[k] with a radius wobbling 32 px. Erased at Age 700.
void BulletPattern058(int index) {
    Bullet* bp = BulletAt(index);
    if (!bp) return;
    Bullet& b = *bp;
    int slot = b.IntArg[1];
    if (slot >= 0) {
        b.X = CentreX + b.RealArg[1] * std::cos(b.RealArg[0]);
        b.Y = CentreY + b.RealArg[1] * std::sin(b.RealArg[0]);
        b.RealArg[0] += SharedReal(slot);
    } else {
        double r = b.RealArg[1] + 32 * std::cos(b.RealArg[2]);
        b.X = CentreX + r * std::cos(b.RealArg[0]);
        b.Y = CentreY + r * std::sin(b.RealArg[0]);
        b.RealArg[0] += 2 * SharedReal(-(slot + 1));
        b.RealArg[2] += 0.015;
    }
    if (b.Age == 700) EraseBullet(index, 100);
}
