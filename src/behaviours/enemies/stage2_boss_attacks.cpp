// Stage 2's boss, the keeper of the weir, in her ordinary attacks: grey emitters that shed
// the actual bullets themselves, sent out in a cross, in from the sides or falling in a row.
// Between volleys she glides to a new point in the upper middle of the field.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

constexpr int CastingPose = 3;

// While Age is at most 39 the boss moves by the glide velocity (RealArg[0], RealArg[1]).
void Glide(Enemy& e) {
    if (e.Age > 39) return;
    e.X += e.RealArg[0];
    e.Y += e.RealArg[1];
}

// The end of a cycle: the next 40 frames carry the boss to a random point with x in
// [132, 253) and y in [70, 111) (two draws, x first).
void Retarget(Enemy& e) {
    e.Age = -1;
    e.RealArg[0] = (132 + RandReal(120) - e.X) / 40;
    e.RealArg[1] = (70 + RandReal(40) - e.Y) / 40;
}

void StartCasting(Enemy& e) {
    e.Pose = CastingPose;
    e.PoseTick = 0;
    e.PoseFrame = 0;
}

// A grey emitter bullet, cancel-proof once set up; nullptr when the group is full.
Bullet* SpawnEmitter(int pattern) {
    Bullet* b = BulletAt(SpawnBullet(2, 1, 64, 64, 64, 2, 255, 1, SoundBullet));
    if (!b) return nullptr;
    b->Pattern = pattern;
    b->CancelProof = 1;
    return b;
}

constexpr double EmitterSpeed = 2.5;
constexpr double FromRightHeading = 2.7415926535898003;  // a little short of straight left

}  // namespace

// Four emitters in a cross at Age 56, the first straight at the player; a new place at
// Age IntArg[0]. The boss holds still until then (the script leaves no glide).
void EnemyPattern056(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    Glide(e);
    if (e.Age == 26) StartCasting(e);
    if (e.Age == 56) {
        double a = std::atan2(Player.Y - e.Y, Player.X - e.X);
        for (int i = 0; i < 4; ++i) {
            Bullet* b = SpawnEmitter(42);
            if (b) {
                b->X = e.X;
                b->Y = e.Y;
                b->Vx = EmitterSpeed * std::cos(a);
                b->Vy = EmitterSpeed * std::sin(a);
                b->RealArg[0] = 0;
                b->RealArg[1] = e.RealArg[2];
                b->RealArg[2] = a;
            }
            a += HalfPi;
        }
    } else if (e.Age == e.IntArg[0]) {
        Retarget(e);
    }
}

// An emitter in from the right edge at every StageFrame multiple of 60 and from the left 30
// frames later, each within 0.4 of the horizontal. On such a frame the boss makes no other
// move: a cycle end that falls on it is missed, and the boss glides no more this phase.
void EnemyPattern057(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    Glide(e);
    bool fromRight = EveryNAt(StageFrame, 60, 0);
    if (fromRight || EveryNAt(StageFrame, 60, 30)) {
        Bullet* b = SpawnEmitter(43);
        if (!b) return;
        double a;
        if (fromRight) {
            a = FromRightHeading + RandReal(800) * 0.001;
            b->X = 400;
        } else {
            a = 0.4 - RandReal(800) * 0.001;
            b->X = -16;
        }
        b->Y = 130 + RandReal(40);
        b->Vx = EmitterSpeed * std::cos(a);
        b->Vy = EmitterSpeed * std::sin(a);
        b->RealArg[0] = 0;
        b->RealArg[1] = e.RealArg[2];
        b->RealArg[2] = a;
        return;
    }
    if (e.Age == e.IntArg[0]) Retarget(e);
}

// At Age 40 a row of n + 1 emitters across the top, from a random x in [0, 33) and 352 / n
// apart, each falling the faster the farther it is from the boss; a new place at Age 220.
void EnemyPattern058(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age == 10) StartCasting(e);
    Glide(e);
    if (e.Age == 40) {
        int n = PickByRank(RankInts{{3, 4, 6, 7}});
        double x = RandReal(32);
        double d = n > 0 ? 352.0 / n : 0;  // Ranks 4 and 5 (n 0) lay one
        for (int i = 0; i <= n; ++i) {
            Bullet* b = SpawnEmitter(44);
            if (b) {
                b->X = x;
                b->Y = -10;
                b->Vy = 0;
                b->RealArg[0] = 0.06 + 0.0008 * std::fabs(e.X - x);
            }
            x += d;
        }
    } else if (e.Age == 220) {
        Retarget(e);
    }
}
