// Bullets that change course once at a set age, taking a new velocity and announcing it
// with a new colour.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"

// Brakes by RealArg[3] a frame, then at Age 80 (a call without a move) takes the velocity
// (RealArg[0], RealArg[1]) and heading RealArg[2]; culled only after that.
void BulletPattern012(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age == 80) {
        SetBulletColor(index, 255, 170, 0);
        b->Vx = b->RealArg[0];
        b->Vy = b->RealArg[1];
        b->Angle = b->RealArg[2];
        return;
    }
    MoveByVelocity(*b);
    if (b->Age <= 79) {
        b->Vx *= b->RealArg[3];
        b->Vy *= b->RealArg[3];
    }
    if (b->Age >= 81 && (b->Y > 468 || b->X <= -100 || b->X >= 484 || b->Y <= -150)) b->State = 0;
}

// Flies by its velocity and at Age 40 (a call without a move) relaunches by IntArg[0]:
// 2 backward along RealArg[2] degrees, 1 in a random downward direction, anything else at
// the player. At Ranks 4 and 5 every speed is 0 and the bullet stops where it is.
void BulletPattern017(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age == 40) {
        if (b->IntArg[0] == 2) {
            SetBulletColor(index, 0, 136, 102);
            double a = DegToRad(b->RealArg[2]);
            double s = 0.8 * SelectByRankReal(1.2, 1.4, 1.8, 1.8, 0, 0);
            b->Vx = -std::cos(a) * s;
            b->Vy = -std::sin(a) * s;
        } else if (b->IntArg[0] == 1) {
            SetBulletColor(index, 238, 119, 0);
            double a = DegToRad(Rank <= 1 ? RandReal(120) + 30 : RandReal(60) + 60);
            double s = SelectByRankReal(1.2, 1.4, 1.8, 1.8, 0, 0);
            b->Vx = std::cos(a) * s;
            b->Vy = std::sin(a) * s;
            b->Angle = a;
        } else {
            SetBulletColor(index, 221, 204, 0);
            double a = std::atan2(Player.Y - b->Y, Player.X - b->X);
            double s = 1.6 * SelectByRankReal(0.9, 1.1, 1.8, 1.8, 0, 0);
            b->Vx = std::cos(a) * s;
            b->Vy = std::sin(a) * s;
            b->Angle = a;
        }
        return;
    }
    MoveByVelocity(*b);
    if (b->Age >= 110 && (b->Y > 472 || b->X < -24 || b->X > 408 || b->Y <= -100)) b->State = 0;
}

// The fountain: sweeps across the field (x = 192 + 190 sin RealArg[0], phase step RealArg[4])
// while it rises by RealArg[1]; above y 16 it brakes (RealArg[1] += 0.015, the sweep slows
// by 0.95) until its vertical speed passes RealArg[3], then turns cyan and falls along
// (RealArg[2], RealArg[1]) until it is below y 456. IntArg[0] holds the phase (0 rising,
// 1 braking, anything else falling).
void BulletPattern033(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    int phase = b->IntArg[0];
    if (phase == 0 || phase == 1) {
        b->X = 192 + 190 * std::sin(b->RealArg[0]);
        b->RealArg[0] += b->RealArg[4];
        b->Y += b->RealArg[1];
        if (phase == 0) {
            if (b->Y < 16) b->IntArg[0] = 1;
        } else if (b->RealArg[1] <= b->RealArg[3]) {
            b->RealArg[1] += 0.015;
            b->RealArg[4] *= 0.95;
        } else {
            b->IntArg[0] = 2;
            SetBulletColor(index, 0, 255, 255);
        }
        return;
    }
    b->X += b->RealArg[2];
    b->Y += b->RealArg[1];
    if (b->Y > 456) b->State = 0;
}


// Flies by its velocity; over Ages 60..86 (turning red at 60) it is pulled toward the player,
// sideways by PatternArgReal[0] (read live) and up or down by 0.12; over Ages 87..130 it
// slows by 1 % a frame.
void BulletPattern051(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveByVelocity(*b);
    if (b->Age >= 60 && b->Age <= 86) {
        if (b->Age == 60) SetBulletColor(index, 255, 0, 0);
        double a = std::atan2(Player.Y - b->Y, Player.X - b->X);
        b->Vx += std::cos(a) * PatternArgReal[0];
        b->Vy += std::sin(a) * 0.12;
    } else if (b->Age >= 87 && b->Age <= 130) {
        b->Vx *= 0.99;
        b->Vy *= 0.99;
    }
    if (b->Y > 480 || b->X < -32 || b->X > 416 || b->Y < -64) b->State = 0;
}

namespace {

// A jitter step of 1.5 pixels in a random direction (one draw).
void Jitter(Bullet& b) {
    double d = DegToRad(RandReal(359));
    b.X += 1.5 * std::cos(d);
    b.Y += 1.5 * std::sin(d);
}

}  // namespace

// Flies out by (RealArg[0], RealArg[1]) for 10 frames, circles the point (RealArg[2],
// RealArg[3]) at radius 64 until Age 29 (angle RealArg[4]), scatters about it at Age 30
// (cyan, additive, kind 9), jitters in place, and at Age IntArg[0] picks a heading near the
// player (RealArg[5]) and a speed (RealArg[6]), on which it flies from the next frame on.
void BulletPattern040(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 0) return;
    if (b->Age <= 9) {
        b->X += b->RealArg[0];
        b->Y += b->RealArg[1];
    } else if (b->Age <= 29) {
        b->X = b->RealArg[2] + 64 * std::cos(b->RealArg[4]);
        b->Y = b->RealArg[3] + 64 * std::sin(b->RealArg[4]);
        b->RealArg[4] += 0.314;
    } else if (b->Age <= b->IntArg[0]) {
        if (b->Age == 30) {
            SetBulletColor(index, 0, 255, 255);
            b->BlendMode = 2;
            b->Kind = 9;
            double a = DegToRad(RandReal(359));
            double r = 0.1 * RandReal(580);
            b->X = b->RealArg[2] + r * std::cos(a);
            b->Y = b->RealArg[3] + r * std::sin(a);
        } else if (b->Age == b->IntArg[0]) {
            double o = 0.01 * RandReal(260) - 1.3;
            b->RealArg[5] = std::atan2(Player.Y - b->Y, Player.X - b->X) + o;
            if (Rank <= 2) {
                b->RealArg[6] = (0.01 * RandReal(100) + 1.2 - 0.25 * std::fabs(o)) * 1.1;
            } else {
                b->RealArg[6] = (0.01 * RandReal(230) + 1.2 - 0.25 * std::fabs(o)) * 0.7;
            }
        }
        Jitter(*b);
    } else {
        MoveAlongHeading(*b, b->RealArg[5], b->RealArg[6]);
        if (b->X < -16 || b->Y < -16 || b->X > 400 || b->Y > 464) b->State = 0;
    }
}

namespace {

constexpr double RingCentreX = 192, RingCentreY = 224;

void PlaceOnRing(Bullet& b, double angle) {
    b.X = RingCentreX + b.RealArg[1] * std::cos(angle);
    b.Y = RingCentreY + b.RealArg[1] * std::sin(angle);
}

// From the centre along the heading at the speed, in the colour.
void BurstFromCentre(int index, Bullet& b, double heading, double speed, int red, int green, int blue) {
    b.IntArg[0] = 2;
    b.Vx = speed * std::cos(heading);
    b.Vy = speed * std::sin(heading);
    SetBulletColor(index, red, green, blue);
    b.X = RingCentreX;
    b.Y = RingCentreY;
}

}  // namespace

// A ring bullet about (192, 224), phase in IntArg[0]: 0, it closes in at angle RealArg[0] by
// RealArg[4] a frame (the rate easing toward 1) and, on reaching the centre, acts by
// IntArg[1]: 0 reopens along the live PatternArgReal[0] + RealArg[2] (phase 1, growing by
// 0.044 a frame), 1 bursts yellow at 1.5 toward the player turned by the shared
// PatternArgInt[0] x pi/5 (which it then counts up), anything else drifts blue at 0.4 toward
// the player; phase 2 flies by its velocity and is gone 32 px beyond the field.
void BulletPattern207(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->IntArg[0] == 0) {
        PlaceOnRing(*b, b->RealArg[0]);
        if (b->RealArg[1] <= 0) return;
        b->RealArg[1] -= b->RealArg[4];
        EaseToward(&b->RealArg[4], 1.0, 100);
        if (b->RealArg[1] > 0) return;
        double aim = std::atan2(Player.Y - RingCentreY, Player.X - RingCentreX);
        if (b->IntArg[1] == 0) {
            b->IntArg[0] = 1;
            b->RealArg[1] = 0;
        } else if (b->IntArg[1] == 1) {
            double heading = aim + PatternArgInt[0] * Pi / 5;
            PatternArgInt[0] += 1;
            BurstFromCentre(index, *b, heading, 1.5, 255, 255, 0);
        } else {
            BurstFromCentre(index, *b, aim, 0.4, 0, 0, 255);
        }
        return;
    }
    if (b->IntArg[0] == 1) {
        PlaceOnRing(*b, PatternArgReal[0] + b->RealArg[2]);
        b->RealArg[1] += 0.044;
        return;
    }
    MoveByVelocity(*b);
    CullOutsideBox(*b, 32);
}

// Flies by its velocity held back by the brake RealArg[0] (shrinking by 5 % a frame); at
// Age 50 it turns red and is relaunched at speed 5 along the line from the enemy in slot
// PatternArgInt[0] (read then) to the player, braked to a stop for a frame first. The
// enemy's last place counts even when it has just gone; a slot outside the pool gives no
// line to follow, and the bullet flies on as it was. Freed 20 pixels beyond the field.
void BulletPattern115(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X += (1 - b->RealArg[0]) * b->Vx;
    b->Y += (1 - b->RealArg[0]) * b->Vy;
    b->RealArg[0] *= 0.95;
    if (b->Age == 50) {
        if (const Enemy* e = EnemyAt(PatternArgInt[0])) {
            double a = std::atan2(Player.Y - e->Y, Player.X - e->X);
            b->Vx = 5 * std::cos(a);
            b->Vy = 5 * std::sin(a);
            b->Angle = a;
            b->RealArg[0] = 1;
            SetBulletColor(index, 255, 0, 0);
        }
    }
    if (b->X < -20 || b->X > 404 || b->Y > 468 || b->Y < -20) b->State = 0;
}

// Brakes by 4 % a frame as it flies; at Age 90 it is cancelled (IntArg[2] 0, cancel-proof or
// not) or turns yellow, about (Angle + pi) and hands itself to the stutter mover (136..139)
// of the quadrant of its step (RealArg[0], RealArg[1]), Age running on.
void BulletPattern135(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveByVelocity(*b);
    b->Vx *= 0.96;
    b->Vy *= 0.96;
    if (b->Age != 90) return;
    if (b->IntArg[2] == 0) {
        EraseBullet(index, 100);
        return;
    }
    b->Pattern = 136 + (b->RealArg[0] >= 0 ? 2 : 0) + (b->RealArg[1] >= 0 ? 1 : 0);
    b->Red = 255;
    b->Green = 255;
    b->Blue = 0;
    b->Angle += Pi;
}
