// Enemies launched or summoned by other things: the Stage-5 boss's familiar that flies off
// past the player, the enemy a bullet launches at the player, and the outward spiral of the
// enemies a bullet summons.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/random.h"

// Aims just beside the player at Age 0 (speed PatternArgReal[1], read only then) and picks
// up speed over its first 30 frames.
void EnemyPattern111(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    if (e->Age <= 29) {
        if (e->Age == 0) {
            double a = AimAtPlayer(e->X, e->Y) - 0.2 + RandReal(400) * 0.001;
            e->Vx = PatternArgReal[1] * std::cos(a);
            e->Vy = PatternArgReal[1] * std::sin(a);
        }
        e->X += e->Age * e->Vx / 30;
        e->Y += e->Age * e->Vy / 30;
    } else {
        e->X += e->Vx;
        e->Y += e->Vy;
    }
    if (e->X < -30 || e->X > 414 || e->Y < -30 || e->Y > 478) e->State = 0;
}

// Starts at rest (RealArg[2] = 1) and approaches the velocity (RealArg[0], RealArg[1]).
void EnemyPattern135(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    double k = 1 - e->RealArg[2];
    e->X += k * e->RealArg[0];
    e->Y += k * e->RealArg[1];
    e->RealArg[2] *= 0.99;
    if (e->X < -20 || e->X > 404 || e->Y < -20 || e->Y > 468) e->State = 0;
}

// An outward spiral about (RealArg[0], RealArg[1]), squashed vertically: angle RealArg[2]
// turning IntArg[0] x 0.004 a frame, radius RealArg[3] growing 0.7 a frame.
void EnemyPattern145(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    e->X = e->RealArg[0] + e->RealArg[3] * std::cos(e->RealArg[2]);
    e->Y = e->RealArg[1] + 0.9 * e->RealArg[3] * std::sin(e->RealArg[2]);
    e->RealArg[2] += e->IntArg[0] * 0.004;
    e->RealArg[3] += 0.7;
    if (e->RealArg[3] >= 420 || e->Y < -150) e->State = 0;
}
