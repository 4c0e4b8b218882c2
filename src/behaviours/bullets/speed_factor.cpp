// Bullets that keep their direction and change only how fast they go.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"

// Waits while its Age is negative; at Age 0 it aims at the player at speed RealArg[2] (with
// the launch sound); from then on it moves by its velocity times 1 + RealArg[0], the extra
// shrinking by the factor RealArg[1] a frame. Gone 32 pixels beyond the field.
void BulletPattern041(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 0) return;
    if (b->Age == 0) {
        double h = std::atan2(Player.Y - b->Y, Player.X - b->X);
        b->Vx = std::cos(h) * b->RealArg[2];
        b->Vy = std::sin(h) * b->RealArg[2];
        SoundRequest[SoundShot02] = 1;
    }
    double f = b->RealArg[0];
    b->X += (1 + f) * b->Vx;
    b->Y += (1 + f) * b->Vy;
    b->RealArg[0] = f * b->RealArg[1];
    CullOutsideBox(*b, 32);
}

// A decoration that drifts by its velocity times a factor pulsing between 0.8 and 1.2 (phase
// RealArg[0], +0.008 a frame, a period of about 785 frames) while its picture spins by
// RealArg[1]. Gone 64 pixels beyond the field.
void BulletPattern178(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    double f = 1 - 0.2 * std::sin(b->RealArg[0]);
    b->X += f * b->Vx;
    b->Y += f * b->Vy;
    b->RealArg[0] += 0.008;
    b->Angle += b->RealArg[1];
    CullOutsideBox(*b, 64);
}

namespace {

// Moves by its velocity times RealArg[0], which then eases toward 1 with the divisor.
void MoveEasingIn(Bullet& b, double divisor) {
    b.X += b.Vx * b.RealArg[0];
    b.Y += b.Vy * b.RealArg[0];
    EaseToward(&b.RealArg[0], 1, divisor);
}

}  // namespace

// Waits while its Age is negative, then speeds up from the factor RealArg[0] toward its full
// velocity (divisor 200). Gone 32 pixels beyond the sides it moves toward.
void BulletPattern179(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 0) return;
    MoveEasingIn(*b, 200);
    CullOutsideDirectionBox(*b, 32);
}

// As 179 with a spinning picture (RealArg[1] a frame, also while it waits) and a margin of
// 64.
void BulletPattern180(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->Angle += b->RealArg[1];
    if (b->Age < 0) return;
    MoveEasingIn(*b, 200);
    CullOutsideDirectionBox(*b, 64);
}

// A rising decoration: speeds up toward its full velocity (divisor 60) at every Age while
// its picture spins by RealArg[1]; gone only above the field (Y < -64).
void BulletPattern181(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveEasingIn(*b, 60);
    b->Angle += b->RealArg[1];
    if (b->Y < -64) b->State = 0;
}

// Moves by its direction (Vx, Vy) times Speed, which then eases toward RealArg[1] with the
// divisor RealArg[0]. Gone 32 pixels beyond the field.
void BulletPattern211(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X += b->Vx * b->Speed;
    b->Y += b->Vy * b->Speed;
    EaseToward(&b->Speed, b->RealArg[1], b->RealArg[0]);
    CullOutsideBox(*b, 32);
}

// Along Angle at Speed, the speed easing toward RealArg[0] by a thirtieth a frame; gone 8
// pixels beyond the field.
void BulletPattern108(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveAlongHeading(*b, b->Angle, b->Speed);
    EaseToward(&b->Speed, b->RealArg[0], 30);
    CullOutsideBox(*b, 8);
}

// Moves by its direction (Vx, Vy) times Speed: the speed dies away by 5 % a frame up to Age
// 59, then grows by 0.02 RealArg[0] + 0.08 a frame up to Age 109 and holds. Nothing at all
// while Age < 0; gone 20 pixels beyond the field.
void BulletPattern217(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 0) return;
    b->X += b->Vx * b->Speed;
    b->Y += b->Vy * b->Speed;
    if (b->Age <= 59) {
        b->Speed *= 0.95;
    } else if (b->Age <= 109) {
        b->Speed += 0.02 * b->RealArg[0] + 0.08;
    }
    CullOutsideBox(*b, 20);
}

// Moves by its direction (Vx, Vy) times Speed, which grows by 0.03 a frame. Gone 20 pixels
// beyond the field.
void BulletPattern220(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X += b->Vx * b->Speed;
    b->Y += b->Vy * b->Speed;
    b->Speed += 0.03;
    CullOutsideBox(*b, 20);
}
