// Bullets placed each frame in polar form about a centre: X = cx + cos(angle) r,
// Y = cy + sin(angle) r, from the angle and radius as they stand at the start of the frame;
// the updates follow, the freeing test comes last.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/enemies.h"
#include "core/game_math.h"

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

// A straight launch along RealArg[0] at 4.5 until Age 84, then an orbit about (RealArg[4],
// RealArg[5]) that starts where the bullet is: the angle turns by RealArg[3] (which grows by
// 0.001 a frame, and from Age 181 dies away by 5 %), the radius grows by RealArg[2], which
// grows by RealArg[6] (and RealArg[6] by 0.02 once the orbit widens). The picture faces the
// next step. Nothing at all while Age is negative; from Age 250 freed outside the box with
// margin 40.
void BulletPattern067(int index) {
    Bullet* bp = BulletAt(index);
    if (!bp) return;
    Bullet& b = *bp;
    if (b.Age < 0) return;
    if (b.Age <= 84) {
        MoveAlongHeading(b, b.RealArg[0], 4.5);
        return;
    }
    double cx = b.RealArg[4];
    double cy = b.RealArg[5];
    if (b.Age == 85) {
        b.RealArg[0] = std::atan2(b.Y - cy, b.X - cx);
        b.RealArg[1] = std::sqrt((b.X - cx) * (b.X - cx) + (b.Y - cy) * (b.Y - cy));
    }
    b.X = cx + b.RealArg[1] * std::cos(b.RealArg[0]);
    b.Y = cy + b.RealArg[1] * std::sin(b.RealArg[0]);
    b.RealArg[0] += b.RealArg[3];
    if (b.Age > 180) {
        b.RealArg[3] *= 0.95;
    } else {
        b.RealArg[3] += 0.001;
    }
    b.RealArg[1] += b.RealArg[2];
    b.RealArg[2] += b.RealArg[6];
    if (b.RealArg[2] > 0) b.RealArg[6] += 0.02;
    double nx = cx + b.RealArg[1] * std::cos(b.RealArg[0]);
    double ny = cy + b.RealArg[1] * std::sin(b.RealArg[0]);
    b.Angle = std::atan2(ny - b.Y, nx - b.X);
    if (b.Age >= 250) CullOutsideBox(b, 40);
}

// One point of a shape carried by the boss and turned with the live PatternArgReal[0]: at
// distance RealArg[0] from the boss, at the angle PatternArgReal[0] + RealArg[2] +
// RealArg[1], facing PatternArgReal[0] + RealArg[2]. Never freed by itself; with no boss it
// stays where it is.
void BulletPattern156(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    const Enemy* boss = BossEnemy();
    if (!boss) return;
    double a = PatternArgReal[0] + b->RealArg[2] + b->RealArg[1];
    b->X = boss->X + b->RealArg[0] * std::cos(a);
    b->Y = boss->Y + b->RealArg[0] * std::sin(a);
    b->Angle = PatternArgReal[0] + b->RealArg[2];
}

// A pulsing ring member about (RealArg[0], RealArg[1]) on the fixed angle RealArg[2]: for
// the first IntArg[1] + 1 frames of every IntArg[0] it is placed at radius RealArg[3], which
// then grows by RealArg[4], with a kick of RealArg[5] on the last of them; the rest of the
// period it stands. Freed outside the box with margin 24. A period of 0 or below never moves
// it.
void BulletPattern085(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    int n = b->IntArg[0];
    int q = b->IntArg[1];
    if (n > 0 && q >= b->Age % n) {
        b->X = b->RealArg[0] + std::cos(b->RealArg[2]) * b->RealArg[3];
        b->Y = b->RealArg[1] + std::sin(b->RealArg[2]) * b->RealArg[3];
        b->RealArg[3] += b->RealArg[4];
        if (b->Age % n == q) b->RealArg[3] += b->RealArg[5];
    }
    CullOutsideBox(*b, 24);
}

// A satellite held rigidly at radius RealArg[0] and offset RealArg[1] about the shared heading
// PatternArgReal[0] around the boss, its picture turned to that heading; the attack turns
// the whole figure by changing the heading. Never freed by itself; without a boss it stays.
void BulletPattern073(int index) {
    Bullet* b = BulletAt(index);
    const Enemy* boss = BossEnemy();
    if (!b || !boss) return;
    double a = PatternArgReal[0] + b->RealArg[1];
    b->X = boss->X + b->RealArg[0] * std::cos(a);
    b->Y = boss->Y + b->RealArg[0] * std::sin(a);
    b->Angle = PatternArgReal[0];
}

// An arc about the pivot (-20, 224) at the fixed radius RealArg[0] from the angle
// RealArg[1], turning by the live PatternArgReal[0] a frame, its picture facing along the
// arc. Freed once the angle has passed straight below the pivot.
void BulletPattern141(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    double a = b->RealArg[1];
    b->X = -20 + b->RealArg[0] * std::cos(a);
    b->Y = 224 + b->RealArg[0] * std::sin(a);
    b->Angle = a + HalfPi;
    b->RealArg[1] += PatternArgReal[0];
    if (b->RealArg[1] > HalfPi) b->State = 0;
}

namespace {

// A spiral about the boss: placed at angle RealArg[0] and radius RealArg[1] (where it stands
// when there is no boss record), then the angle turns by turn and the radius grows by grow;
// freed once the radius is beyond reach.
void SpiralAboutTheBoss(int index, double turn, double grow, double reach) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (const Enemy* boss = BossEnemy()) {
        b->X = boss->X + b->RealArg[1] * std::cos(b->RealArg[0]);
        b->Y = boss->Y + b->RealArg[1] * std::sin(b->RealArg[0]);
    }
    b->RealArg[0] += turn;
    b->RealArg[1] += grow;
    if (b->RealArg[1] > reach) b->State = 0;
}

}  // namespace

// A spiral out of the boss, turning by 0.0038 and widening by 1.4 a frame; freed beyond a
// radius of 420.
void BulletPattern159(int index) { SpiralAboutTheBoss(index, 0.0038, 1.4, 420); }

// A spiral out of the boss the other way, turning by -0.006 and widening by 0.75 a frame;
// freed beyond a radius of 300.
void BulletPattern165(int index) { SpiralAboutTheBoss(index, -0.006, 0.75, 300); }

// Closes in on (RealArg[0], RealArg[1]): placed at angle RealArg[2] and radius RealArg[3],
// then the angle turns by RealArg[4] and the radius shrinks by RealArg[5]; freed once the
// radius is 2 or less.
void BulletPattern222(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X = b->RealArg[0] + b->RealArg[3] * std::cos(b->RealArg[2]);
    b->Y = b->RealArg[1] + b->RealArg[3] * std::sin(b->RealArg[2]);
    b->RealArg[2] += b->RealArg[4];
    b->RealArg[3] -= b->RealArg[5];
    if (b->RealArg[3] <= 2) b->State = 0;
}

// Spreads from (RealArg[0], RealArg[1]) on an ellipse nine tenths as high as it is wide:
// placed at angle RealArg[2] and radius RealArg[3], then the angle turns by 0.004 IntArg[0]
// and the radius grows by 0.7; freed once the radius reaches 420.
void BulletPattern223(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X = b->RealArg[0] + b->RealArg[3] * std::cos(b->RealArg[2]);
    b->Y = b->RealArg[1] + 0.9 * b->RealArg[3] * std::sin(b->RealArg[2]);
    b->RealArg[2] += 0.004 * b->IntArg[0];
    b->RealArg[3] += 0.7;
    if (b->RealArg[3] >= 420) b->State = 0;
}
