// Emitters written for single attacks: a wall layer that curves out to the field's edge and,
// from where it stopped, sends bullets back along its curve before a last burst; and an
// orbiting launcher of enemies.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

// One of the wall layer's last fans: kind 16, blue, from where the layer stands.
void LayerFan(const Bullet& b, int count, double speed, double angle, int absolute) {
    SpawnBulletFan(16, 0, 0, 0, 255, 0, 255, b.X, b.Y, count, TwoPi / count, speed, angle,
                   absolute, 0, 1, SoundBullet);
}

}  // namespace

// The wall layer. Mode IntArg[0] 0: flies at 3.5 along RealArg[0], turning by RealArg[1],
// until it leaves the field, then switches to mode 1 with its Age restarting at 0. Mode 1:
// on even Ages a blue child (186) retraces its curve backwards from here; at Age 38 the last
// fans by IntArg[1] (2: one aimed ring of 19; 1: an aimed ring of 11 and a random one of 9;
// any other: an aimed ring of 11 and random ones of 8 and 7), and it is gone.
void BulletPattern185(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->IntArg[0] == 0) {
        MoveAlongHeading(*b, b->RealArg[0], 3.5);
        b->RealArg[0] += b->RealArg[1];
        if (b->Y < 0 || b->Y > FieldHeight || b->X < 0 || b->X > FieldWidth) {
            b->IntArg[0] = 1;
            b->Age = -1;
        }
        return;
    }
    if (b->IntArg[0] != 1) return;
    if (EveryN(b->Age, 2)) {
        int slot = SpawnBullet(9, 0, 0, 0, 255, 2, 255, 1, SoundBullet);
        if (Bullet* c = BulletAt(slot)) {
            c->X = b->X;
            c->Y = b->Y;
            c->RealArg[0] = b->RealArg[0] + Pi;
            c->RealArg[1] = -b->RealArg[1];
            c->Pattern = 186;
        }
    }
    if (b->Age != 38) return;
    if (b->IntArg[1] == 2) {
        LayerFan(*b, 19, 1.8, 0, 0);
    } else if (b->IntArg[1] == 1) {
        LayerFan(*b, 11, 1.7, Pi / 6, 0);
        LayerFan(*b, 9, 1.3, RandReal(6283) * 0.001, 1);
    } else {
        LayerFan(*b, 11, 2.5, 0, 0);
        LayerFan(*b, 8, 2, RandReal(6283) * 0.001, 1);
        LayerFan(*b, 7, 1.5, RandReal(6283) * 0.001, 1);
    }
    b->State = 0;
}

// The orbiting launcher: slides out to radius 200 about (192, RealArg[3]) for 60 frames (the
// shortfall RealArg[2] shrinking by 7 % a frame), then circles at angle RealArg[4], whose step
// RealArg[5] falls by RealArg[6] (itself shrinking by 10 % a frame). From Age 180, every 20
// frames it launches an enemy of Kind IntArg[0] toward the player and fires a pair of bullets
// straight up and down in (IntArg[1], IntArg[2], IntArg[3]). It lives as long as the enemy in
// slot PatternArgInt[0] (read every frame; a slot outside the pool counts as gone).
void BulletPattern116(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    const Enemy* owner = EnemyAt(PatternArgInt[0]);
    if (!owner || owner->State == 0) {
        EraseBullet(index, 100);
        return;
    }
    if (b->Age <= 59) {
        b->X = 192 + std::cos(b->RealArg[4]) * (200 - b->RealArg[2]);
        b->Y = b->RealArg[3] + std::sin(b->RealArg[4]) * (200 - b->RealArg[2]);
        b->RealArg[2] *= 0.93;
    } else {
        b->X = 192 + 200 * std::cos(b->RealArg[4]);
        b->Y = b->RealArg[3] + 200 * std::sin(b->RealArg[4]);
        b->RealArg[4] += b->RealArg[5];
        b->RealArg[5] -= b->RealArg[6];
        b->RealArg[6] *= 0.9;
    }
    if (b->Age >= 180 && EveryN(b->Age, 20)) {
        double a = std::atan2(Player.Y - b->Y, Player.X - b->X);
        if (Enemy* e = EnemyAt(SpawnEnemy())) {
            e->Kind = b->IntArg[0];
            e->Hp = HpMultiplier * 100;
            e->HpMax = e->Hp;
            e->Drops = 1;
            e->Pattern = 135;
            e->X = b->X;
            e->Y = b->Y;
            e->RealArg[0] = 3.5 * std::cos(a);
            e->RealArg[1] = 3.5 * std::sin(a);
            e->RealArg[2] = 1;
        }
        SpawnBulletFan(12, 0, b->IntArg[1], b->IntArg[2], b->IntArg[3], 0, 255, b->X, b->Y, 2, Pi,
                       2.8, 0, 1, 0, 1, SoundBullet);
    }
}
