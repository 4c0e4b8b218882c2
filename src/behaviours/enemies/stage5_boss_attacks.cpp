// The final boss's opening attack and the lesser enemies her later cards summon: bouncing
// familiars that turn into gunners, droppers that lay markers closing on a line, orbiting
// familiars that vanish after one turn, and a descending gunner.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/collision.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"

namespace {

constexpr Rgb SprinklerBlue{0, 0, 255};
constexpr Rgb SprinklerRed{255, 0, 0};

// A spiralling sprinkler (BulletPattern093) from the boss, thrown 1.9 to side s of the player.
void ThrowSprinkler(const Enemy& e, int side) {
    Bullet* b = SpawnShot(18, 0, side == 1 ? SprinklerBlue : SprinklerRed, 2, 0);
    if (!b) return;
    b->IntArg[0] = side;
    b->RealArg[0] = AimAtPlayer(e.X, e.Y) - side * 1.9;
    b->RealArg[1] = 4;
    b->RealArg[2] = side * 0.03;
    b->X = e.X;
    b->Y = e.Y;
    b->Pattern = 93;
    b->CancelProof = 1;
}

// The cycle's move: a new point near the top centre 60 frames before its end; the cycle
// restarts at Age PatternArgInt[3]. True on the restarting frame.
bool EndOfCycle(Enemy& e) {
    if (e.Age == PatternArgInt[3] - 60) {
        e.RealArg[0] = 177 + RandReal(30);
        e.RealArg[1] = 70 + RandReal(20);
        return false;
    }
    if (e.Age != PatternArgInt[3]) return false;
    e.Age = 0;
    return true;
}

// A marker from a dropper: near it, closing on the dropper's line through its own pattern.
void DropMarker(const Enemy& e, int pattern) {
    Bullet* b = SpawnShot(0, 1, {0, 64, 255}, 0, 1);
    if (!b) return;
    b->X = e.X + 16 - RandReal(32);
    b->Y = e.Y + 16 - RandReal(32);
    b->RealArg[0] = e.RealArg[0];
    b->RealArg[1] = e.RealArg[1];
    b->RealArg[2] = e.RealArg[2];
    b->Pattern = pattern;
}

// One turn about (192, 160) at radius RealArg[1] in IntArg[0] frames, then gone without fan
// or items. A life of 0 or below never turns and never ends by itself.
void Orbit(int slot, Enemy& e, double direction) {
    e.X = 192 + std::cos(e.RealArg[0]) * e.RealArg[1];
    e.Y = 160 + std::sin(e.RealArg[0]) * e.RealArg[1];
    if (e.IntArg[0] <= 0) return;
    e.RealArg[0] += direction * TwoPi / e.IntArg[0];
    if (e.Age == e.IntArg[0]) {
        e.Hp = 0;
        e.Drops = 0;
        KillEnemy(slot);
    }
}

}  // namespace

// Ranks 0-1: one sprinkler a cycle, blue and red in turn.
void EnemyPattern109(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    EaseEnemyTo(e, e.RealArg[0], e.RealArg[1], 20);
    if (e.Age == 40) {
        SpawnChargeEffect(e, e.IntArg[0] == 1 ? SprinklerBlue : SprinklerRed);
        StartCastingPose(e);
    } else if (e.Age == 80) {
        e.Pose = 0;
        ThrowSprinkler(e, e.IntArg[0]);
    } else if (EndOfCycle(e)) {
        e.IntArg[0] = -e.IntArg[0];
    }
}

// Ranks 2-3: a blue and a red sprinkler every cycle.
void EnemyPattern110(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    EaseEnemyTo(e, e.RealArg[0], e.RealArg[1], 20);
    if (e.Age == 20) {
        SpawnChargeEffect(e, SprinklerBlue);
        StartCastingPose(e);
    } else if (e.Age == 40) {
        SpawnChargeEffect(e, SprinklerRed);
    } else if (e.Age == 80) {
        e.Pose = 0;
        ThrowSprinkler(e, 1);
        ThrowSprinkler(e, -1);
    } else {
        EndOfCycle(e);
    }
}

// Bouncing familiar: bounces inside the field, changes colour with age (unless it started at
// Age 1000) and, while of Kind 105, fires an aimed 3-way fan every IntArg[0] frames.
void EnemyPattern112(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.Vx;
    e.Y += e.Vy;
    if (e.X < 20 || e.X > 364) e.Vx = -e.Vx;
    if (e.Y < 20 || e.Y > 428) e.Vy = -e.Vy;
    switch (e.Age) {
        case 60: e.Kind = 103; break;
        case 120: e.Kind = 102; break;
        case 180: e.Kind = 104; break;
        case 240: e.Kind = 100; break;
        case 300: e.Kind = 105; break;
        default: break;
    }
    if (e.Kind == 105 && EveryN(e.Age, e.IntArg[0])) {
        FireFan(e.X, e.Y, AimedFan(12, {230, 20, 255}, 3, 2.0943951023932,
                                   Rank <= 1 ? 2.5 : 2.7, 0));
    }
}

// Falls by 2, dropping a marker that closes on the line x = RealArg[0] every IntArg[0]
// frames; gone below y 478.
void EnemyPattern113(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.Y += 2;
    if (EveryN(e.Age, e.IntArg[0])) DropMarker(e, 99);
    if (e.Y > 478) e.State = 0;
}

// Runs left by 2, dropping a marker that closes on the line y = RealArg[0] every IntArg[0]
// frames; gone past x -30.
void EnemyPattern114(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X -= 2;
    if (EveryN(e.Age, e.IntArg[0])) DropMarker(e, 100);
    if (e.X < -30) e.State = 0;
}

// Orbits clockwise on the screen.
void EnemyPattern116(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Orbit(slot, *ep, 1);
}

// Orbits counter-clockwise on the screen.
void EnemyPattern117(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Orbit(slot, *ep, -1);
}

// Descends by RealArg[0], firing one additive shot at the player when Age % 80 is 10; gone
// below y 488.
void EnemyPattern138(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.Y += e.RealArg[0];
    if (EveryNAt(e.Age, 80, 10)) {
        FanShot f = AimedFan(2, {255, 0, 255}, 1, 0, 2.6, 0);
        f.blendMode = 2;
        FireFan(e.X, e.Y, f);
    }
    if (e.Y > 488) e.State = 0;
}
