// Boss movers: entrances, easing to a point, drifts, swings and the wandering targets of the
// Stage-3 boss. None of them fires.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/random.h"

// Every boss entrance and move between phases: a twentieth of the way each frame.
void EnemyPattern014(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    EaseEnemyTo(*e, e->RealArg[0], e->RealArg[1], 20);
}

// Easing with a divisor of its own for each axis (RealArg[2] for x, RealArg[3] for y).
void EnemyPattern017(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    EaseToward(&e->X, e->RealArg[0], e->RealArg[2]);
    EaseToward(&e->Y, e->RealArg[1], e->RealArg[3]);
}

// The Stage-0 boss: eases to its point while IntArg[0] is 0, otherwise drifts sideways by
// RealArg[2].
void EnemyPattern022(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    if (e->IntArg[0] == 0) {
        EaseEnemyTo(*e, e->RealArg[0], e->RealArg[1], 20);
    } else {
        e->X += e->RealArg[2];
    }
}

// A straight glide by (RealArg[0], RealArg[1]) a frame.
void EnemyPattern055(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    e->X += e->RealArg[0];
    e->Y += e->RealArg[1];
}

// Entrance started by a conversation: a dying sway about x 192 while it sinks to its height
// and fades in.
void EnemyPattern073(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    e->X = 192 + e->RealArg[2] * std::sin(e->RealArg[0]);
    EaseToward(&e->Y, e->RealArg[1], e->RealArg[3]);
    e->RealArg[0] += 0.06;
    e->RealArg[2] *= 0.98;
    if (BossState.BossAlpha <= 254) {
        BossState.BossAlpha += 2;
        if (BossState.BossAlpha >= 256) BossState.BossAlpha = 255;
    }
}

// The Stage-3 boss, on the player's side of the field: a new point every 200 frames.
void EnemyPattern077(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    EaseToward(&e->X, e->RealArg[0], 40);
    EaseToward(&e->Y, e->RealArg[1], 20);
    if (EveryNAt(e->Age, 200, 199)) {
        e->RealArg[0] = Player.X >= 192 ? 212 + RandReal(60) : 172 - RandReal(60);
        e->RealArg[1] = 60 + RandReal(30);
    }
}

// The Stage-3 boss wandering the upper field: a new point every 282 frames.
void EnemyPattern078(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    EaseToward(&e->X, e->RealArg[0], 60);
    EaseToward(&e->Y, e->RealArg[1], 20);
    if (EveryNAt(e->Age, 282, 281)) {
        e->RealArg[0] = 112 + RandReal(160);
        e->RealArg[1] = 40 + RandReal(40);
    }
}

// A move that starts with the script's divisor (RealArg[2]) and settles to 20.
void EnemyPattern090(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    EaseEnemyTo(*e, e->RealArg[0], e->RealArg[1], e->RealArg[2]);
    EaseToward(&e->RealArg[2], 20, 30);
}

// A swing on the upper arc of a circle of radius 160 about (192, 180).
void EnemyPattern091(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    double a = 1.5 * std::cos(e->RealArg[0]) - HalfPi;
    e->X = 192 + 160 * std::cos(a);
    e->Y = 180 + 160 * std::sin(a);
    e->RealArg[0] += 0.02;
}

// Round the circle of radius 160 about the field centre, a fifth of a half turn every 60
// frames, eased.
void EnemyPattern092(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    e->X = 192 + 160 * std::cos(e->RealArg[0]);
    e->Y = 224 + 160 * std::sin(e->RealArg[0]);
    EaseToward(&e->RealArg[0], e->RealArg[1], 40);
    if (EveryN(e->Age, 60)) e->RealArg[1] -= Pi / 5;
}

// An Omniverse opponent swaying about x 192 (Y unchanged).
void EnemyPattern140(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    e->X = 192 + 70 * std::sin(e->RealArg[0]);
    e->RealArg[0] += 0.014;
}
