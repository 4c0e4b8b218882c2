// Emitters that move along set paths and leave bullets behind them: the dashing emitter and
// its returning trail, the spark fountain, the three painters above the field's top and the
// head of a snake that wraps around the field; and the train emitter that throws seven trains
// of bullets at the player on a shortening cycle.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

double AimFrom(const Bullet& b) { return std::atan2(Player.Y - b.Y, Player.X - b.X); }

// ---- the painters ----

struct Painter {
    double turn;        // k: how much faster the painting direction turns than the phase
    double sign;        // -1: both turn the other way
    double spinTarget;  // RealArg[2] eases toward this (a negative value: toward RealArg[4])
    int red, green, blue;
    int shortLife;      // the cancel age of the bullets not on a multiple of 21
};

constexpr double SpinToOwnTarget = -1;

constexpr Painter CirclePainter = {3.1, -1, SpinToOwnTarget, 0, 255, 0, 60};  // 199
constexpr Painter PendulumPainter = {2.5, 1, 0.013, 0, 0, 255, 40};           // 200
constexpr Painter SwingPainter = {2.85, 1, 0.022, 255, 0, 0, 40};             // 201

// From Age 210 the painter spins and leaves a still bullet 48 px out along its painting
// direction every frame; then its path widens by 2 until it reaches RealArg[3].
void PaintAndWiden(Bullet& b, const Painter& p) {
    if (b.Age >= 210) {
        double step = b.RealArg[2] * b.IntArg[0];
        b.Angle += p.sign * p.turn * step;
        b.RealArg[0] += p.sign * step;
        double target = p.spinTarget == SpinToOwnTarget ? b.RealArg[4] : p.spinTarget;
        EaseToward(&b.RealArg[2], target, 100);
        Bullet* child = BulletAt(SpawnBullet(9, 0, p.red, p.green, p.blue, 2, 255, 1, SoundBullet));
        if (child) {
            child->X = b.X + 48 * std::cos(b.Angle);
            child->Y = b.Y + 48 * std::sin(b.Angle);
            child->Pattern = 202;
            child->IntArg[0] = EveryN(b.Age, 21) ? 200 : p.shortLife;
        }
    }
    if (b.RealArg[3] > b.RealArg[1]) b.RealArg[1] += 2;
}

}  // namespace

// Eases to (RealArg[0], RealArg[1]) for 50 frames, then turns red and dashes along the aim
// it takes at Age 50, its speed RealArg[2] easing toward 6, dropping a blue trail bullet
// whenever Age % 4 is IntArg[0]. Gone 32 px beyond the field.
void BulletPattern194(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age <= 49) {
        EaseToward(&b->X, b->RealArg[0], 15);
        EaseToward(&b->Y, b->RealArg[1], 15);
    } else {
        if (b->Age == 50) {
            SetBulletColor(index, 255, 0, 0);
            b->RealArg[3] = AimFrom(*b);
            b->RealArg[4] = std::cos(b->RealArg[3]);
            b->RealArg[5] = std::sin(b->RealArg[3]);
        }
        b->X += b->RealArg[4] * b->RealArg[2];
        b->Y += b->RealArg[5] * b->RealArg[2];
        EaseToward(&b->RealArg[2], 6, 20);
        if (EveryNAt(b->Age, 4, b->IntArg[0])) {
            Bullet* child = BulletAt(SpawnBullet(9, 0, 0, 0, 255, 2, 255, 1, SoundBullet));
            if (child) {
                child->X = b->X;
                child->Y = b->Y;
                child->Pattern = 195;
                child->RealArg[0] = b->RealArg[4];
                child->RealArg[1] = b->RealArg[5];
                child->Age = b->Age;
            }
        }
    }
    CullOutsideBox(*b, 32);
}

// A trail bullet: waits until Age 350, flies out along (RealArg[0], RealArg[1]) at 6 (cyan)
// until Age 600 - PatternArgInt[0], then back (magenta) until it leaves on the side it moves
// to.
void BulletPattern195(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    int turn = 600 - PatternArgInt[0];
    if (b->Age >= turn) {
        if (b->Age == turn) SetBulletColor(index, 255, 0, 255);
        b->X -= 6 * b->RealArg[0];
        b->Y -= 6 * b->RealArg[1];
        bool gone = b->RealArg[1] >= 0 ? b->Y < -16 : b->Y > 464;
        gone = gone || (b->RealArg[0] >= 0 ? b->X < -16 : b->X > 400);
        if (gone) b->State = 0;
    } else if (b->Age >= 350) {
        if (b->Age == 350) SetBulletColor(index, 0, 255, 255);
        b->X += 6 * b->RealArg[0];
        b->Y += 6 * b->RealArg[1];
    }
}

// Eases to (RealArg[0], RealArg[1]) until Age 120, sprays rising sparks of its own colour
// every third frame of Ages 121..220 (four draws each, made or not), waits, and from Age 250
// flies along the aim it takes then, its speed RealArg[3] easing toward 0.5.
void BulletPattern197(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age <= 120) {
        EaseToward(&b->X, b->RealArg[0], 25);
        EaseToward(&b->Y, b->RealArg[1], 25);
        return;
    }
    if (b->Age <= 220) {
        if (!EveryN(b->Age, 3)) return;
        double a = 0.001 * RandReal(6283);
        double r = 0.01 * RandReal(3000) + 1;
        double h = 0.001 * RandReal(600) - 1.8707963267949002;
        double s = 0.001 * RandReal(149) + b->RealArg[2];
        Bullet* spark = BulletAt(SpawnBullet(10, 0, b->Red, b->Green, b->Blue, 0, 255, 1, SoundBullet));
        if (!spark) return;
        spark->X = b->X + r * std::cos(a);
        spark->Y = b->Y + r * std::sin(a);
        spark->Pattern = 198;
        spark->Angle = h;
        spark->Vx = std::cos(h) * s;
        spark->Vy = std::sin(h) * s;
        return;
    }
    if (b->Age < 250) return;
    if (b->Age == 250) {
        double aim = AimFrom(*b);
        b->Vx = std::cos(aim);
        b->Vy = std::sin(aim);
    }
    b->X += b->Vx * b->RealArg[3];
    b->Y += b->Vy * b->RealArg[3];
    EaseToward(&b->RealArg[3], 0.5, 50);
    CullOutsideBox(*b, 32);
}

// The circle painter: on the circle of radius RealArg[1] about (192, 50) at phase RealArg[0].
void BulletPattern199(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X = 192 + b->RealArg[1] * std::cos(b->RealArg[0]);
    b->Y = 50 + b->RealArg[1] * std::sin(b->RealArg[0]);
    PaintAndWiden(*b, CirclePainter);
}

// The pendulum painter: hanging RealArg[1] below (192, 50), swinging by RealArg[4] about the
// downward direction with phase RealArg[0].
void BulletPattern200(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    double swing = HalfPi + b->RealArg[4] * std::cos(b->RealArg[0]);
    b->X = 192 + b->RealArg[1] * std::cos(swing);
    b->Y = 50 + b->RealArg[1] * std::sin(swing);
    PaintAndWiden(*b, PendulumPainter);
}

// The swing painter: across the field, 200 px either side of x 192, RealArg[1] below y 50.
void BulletPattern201(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X = 192 + 200 * std::cos(b->RealArg[0]);
    b->Y = 50 + b->RealArg[1];
    PaintAndWiden(*b, SwingPainter);
}

// A snake's head: keeps where it was for the first link, weaves about the live aim
// PatternArgReal[0] turned by RealArg[1] (phase RealArg[0], amplitude RealArg[2], wave length
// RealArg[3]), moving only once its Age is not negative, wraps across the field's edges and
// fires one dark red shot at the player when StageFrame % 216 is IntArg[0].
void BulletPattern209(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->RealArg[7] = b->X;
    b->RealArg[8] = b->Y;
    b->RealArg[9] = b->Angle;
    b->Angle = PatternArgReal[0] + b->RealArg[1] + std::sin(b->RealArg[0]) * b->RealArg[2] * b->Speed / b->RealArg[3];
    if (b->Age >= 0) {
        b->RealArg[0] += 0.2 * b->Speed / b->RealArg[3];
        MoveAlongHeading(*b, b->Angle, b->Speed);
    }
    if (b->X < -32) {
        b->X += 448;
    } else if (b->X > 416) {
        b->X -= 448;
    }
    if (b->Y < -32) {
        b->Y += 512;
    } else if (b->Y > 480) {
        b->Y -= 512;
    }
    if (!EveryNAt(StageFrame, 216, b->IntArg[0])) return;
    Bullet* shot = BulletAt(SpawnBullet(1, 0, 200, 0, 0, 0, 255, 1, SoundBullet));
    if (!shot) return;
    double aim = AimFrom(*b);
    shot->X = b->X;
    shot->Y = b->Y;
    shot->Pattern = 211;
    shot->Vx = std::cos(aim);
    shot->Vy = std::sin(aim);
    shot->Speed = 0;
    shot->RealArg[0] = 150;
    shot->RealArg[1] = 2;
}

// The train emitter: eases toward (RealArg[1], RealArg[2]) with divisor RealArg[0]. At Age 0
// seven trains of eight red-to-orange bullets (217) leave 40 px out, a train every
// RealArg[3] about the aim, the later bullets of a train starting later (Age -2j) and
// quickening less (7 - j); the next volley is 0.002 narrower. At Age 40 the divisor shrinks
// by 1 in 100 and a new target is chosen above the player; at Age IntArg[0] the cycle starts
// again, one frame shorter each time.
void BulletPattern216(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    EaseToward(&b->X, b->RealArg[1], b->RealArg[0]);
    EaseToward(&b->Y, b->RealArg[2], b->RealArg[0]);
    if (b->Age == 0) {
        double a = AimFrom(*b) - 3 * b->RealArg[3];
        for (int i = 0; i < 7; ++i) {
            for (int j = 0; j < 8; ++j) {
                int green = RandInt(127);
                Bullet* c = BulletAt(SpawnBullet(9, 0, 255, green, 0, 2, 255, 0, SoundBullet));
                if (!c) continue;
                c->X = b->X + 40 * std::cos(a);
                c->Y = b->Y + 40 * std::sin(a);
                c->Pattern = 217;
                c->Vx = std::cos(a);
                c->Vy = std::sin(a);
                c->Speed = 3;
                c->RealArg[0] = 7 - j;
                c->Age = -2 * j;
            }
            a += b->RealArg[3];
        }
        b->RealArg[3] -= 0.002;
    } else if (b->Age == 40) {
        b->RealArg[0] *= 0.99;
        b->RealArg[1] = Player.X;
        b->RealArg[2] = 0.1 * RandReal(600) + 30;
    } else if (b->Age == b->IntArg[0]) {
        b->Age = -1;
        b->IntArg[0] -= 1;
    }
}
