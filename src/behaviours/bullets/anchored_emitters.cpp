// Emitters written for single attacks: a wall layer that curves out to the field's edge and,
// from where it stopped, sends bullets back along its curve before a last burst; an orbiting
// launcher of enemies; a burst that gathers at the field centre; a runner on a turning
// ellipse; the satellites of zone 0; and an unseen sweeper that destroys the enemies it
// meets.
#include <cmath>
#include <initializer_list>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/collision.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"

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

// The centre burst: eases to the field centre (divisor 15); in the inverse of the colour in
// PatternArgInt[2..4] it shows a charge there at Age 60 and at Age 100 a burst effect and
// 30 pairs of kind-11 bullets in random directions (a faster one at 2..3, a slower one at
// 1..2; each draws its angle, then its speed); at Age 101 it is cancelled.
void BulletPattern129(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    EaseToward(&b->X, 192, 15);
    EaseToward(&b->Y, 224, 15);
    int red = 255 - PatternArgInt[2];
    int green = 255 - PatternArgInt[3];
    int blue = 255 - PatternArgInt[4];
    int colour = static_cast<int>(ColorFromRgb(red, green, blue));
    if (b->Age == 60) SpawnEffect(10, colour, 192, 224);
    if (b->Age == 100) {
        SpawnEffect(14, colour, 192, 224);
        for (int k = 0; k < 30; ++k) {
            for (double base : {2.0, 1.0}) {
                double angle = RandReal(6283) * 0.001;
                double speed = base + RandReal(100) * 0.01;
                SpawnBulletFan(11, 1, red, green, blue, 2, 255, 192, 224, 1, 0, speed, angle, 1, 0,
                               0, SoundBullet);
            }
        }
    }
    if (b->Age == 101) EraseBullet(index, 100);
}

namespace {

// The point of parameter t on the shared ellipse: half-axes PatternArgReal[0], [1], turned
// by [2], centred on ([3], [4]).
void SharedEllipsePoint(double t, double* x, double* y) {
    double a = PatternArgReal[0], bb = PatternArgReal[1], r = PatternArgReal[2];
    *x = std::cos(r) * std::cos(t) * a - std::sin(r) * std::sin(t) * bb + PatternArgReal[3];
    *y = std::cos(r) * std::sin(t) * bb + std::sin(r) * std::cos(t) * a + PatternArgReal[4];
}

struct RunnerShot {
    double speed;
    int red, green, blue;
};

}  // namespace

// The ellipse runner. Up to Age 200 it rides the shared ellipse at parameter RealArg[0],
// which grows by RealArg[1]; it shoots away from the boss (from the boss to itself): five
// blue bullets on Ages of remainder 0 by 4 (2.4..4.8), the same five faster on remainder 2
// (3.4..6.2), and a green one back toward the boss every third Age. At Age 200 it notes
// where it is; from Age 201 it leaves along its last step at speed 7 and is freed well
// beyond the field. With no boss, the shots go straight down the field.
void BulletPattern142(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age <= 200) {
        SharedEllipsePoint(b->RealArg[0], &b->X, &b->Y);
        b->RealArg[0] += b->RealArg[1];
    }
    const Enemy* boss = BossEnemy();
    double c = boss ? std::atan2(b->Y - boss->Y, b->X - boss->X) : HalfPi;
    static constexpr RunnerShot Shots[5] = {
        {2.4, 0, 0, 255}, {3.0, 32, 32, 255}, {3.6, 64, 64, 255}, {4.2, 96, 96, 255}, {4.8, 128, 128, 255}};
    static constexpr double FastSpeeds[5] = {3.4, 4.1, 4.8, 5.5, 6.2};
    if (EveryNAt(b->Age, 4, 0) || EveryNAt(b->Age, 4, 2)) {
        bool fast = EveryNAt(b->Age, 4, 2);
        for (int k = 0; k < 5; ++k) {
            const RunnerShot& s = Shots[k];
            SpawnBulletFan(11, 0, s.red, s.green, s.blue, 0, 255, b->X, b->Y, 1, 0,
                           fast ? FastSpeeds[k] : s.speed, c, 1, 0, 1, SoundBullet);
        }
    }
    if (EveryN(b->Age, 3)) {
        SpawnBulletFan(4, 0, 0, 255, 0, 0, 255, b->X, b->Y, 1, 0, 2, c + Pi, 1, 0, 1, SoundBullet);
    }
    if (b->Age == 200) {
        b->RealArg[2] = b->X;
        b->RealArg[3] = b->Y;
    }
    if (b->Age == 201) {
        double x, y;
        SharedEllipsePoint(b->RealArg[0], &x, &y);
        double h = std::atan2(y - b->RealArg[3], x - b->RealArg[2]);
        b->RealArg[4] = 7 * std::cos(h);
        b->RealArg[5] = 7 * std::sin(h);
    }
    if (b->Age >= 201) {
        b->X += b->RealArg[4];
        b->Y += b->RealArg[5];
        if (b->X < -100 || b->Y < -100 || b->X > 484 || b->Y > 548) b->State = 0;
    }
}

namespace {

// Six identical inward fans from 120 pixels out along heading h from the zone's centre.
void SatelliteBurst(const Zone& z, double h, int red, int green, int blue, int count,
                    double speed) {
    double x = z.X + 120 * std::cos(h);
    double y = z.Y + 120 * std::sin(h);
    for (int k = 0; k < 6; ++k) {
        SpawnBulletFan(10, 2, red, green, blue, 0, 255, x, y, count, 0.4, speed, h + Pi, 1, 0, 1,
                       SoundBullet);
    }
}

}  // namespace

// A satellite of zone 0 at heading PatternArgReal[0] + RealArg[0] (the shared turn and its
// own offset) and distance RealArg[2]. Mode IntArg[0] 0: the distance eases toward the shared
// PatternArgReal[2] (divisor 15). Mode 1 (pulled in): it eases toward 80 (divisor 10) and,
// once at most 150, is held at 150, goes back to mode 0 and fires six stacked inward fans
// from 120 out: 8 yellow at 1.5 with IntArg[1] 0, else 7 red at 1.1 (IntArg[1] then 0).
// Any other mode does nothing.
void BulletPattern148(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    const Zone& z = Zones[0];
    double h = PatternArgReal[0] + b->RealArg[0];
    if (b->IntArg[0] == 0) {
        EaseToward(&b->RealArg[2], PatternArgReal[2], 15);
    } else if (b->IntArg[0] == 1) {
        EaseToward(&b->RealArg[2], 80, 10);
        if (b->RealArg[2] <= 150) {
            b->RealArg[2] = 150;
            b->IntArg[0] = 0;
            if (b->IntArg[1] == 0) {
                SatelliteBurst(z, h, 255, 255, 0, 8, 1.5);
            } else {
                SatelliteBurst(z, h, 255, 0, 0, 7, 1.1);
                b->IntArg[1] = 0;
            }
        }
    } else {
        return;
    }
    b->X = z.X + b->RealArg[2] * std::cos(h);
    b->Y = z.Y + b->RealArg[2] * std::sin(h);
}

// The enemy sweeper: moves by its velocity, then destroys every live enemy of slots 1..79
// (the boss's slot 0 is never tested) whose circle of 16 touches its own of 32: no items,
// only the death effect. At the field's edge it stops and stays there.
void BulletPattern213(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveByVelocity(*b);
    for (int slot = 1; slot < EnemyPoolSize; ++slot) {
        Enemy& e = Enemies[slot];
        if (e.State != 1) continue;
        if (!CirclesOverlap(b->X, b->Y, e.X, e.Y, 32, 16)) continue;
        e.Hp = 0;
        e.Drops = 0;
        KillEnemy(slot);
    }
    if (b->Y > FieldHeight || b->Y < 0 || b->X > FieldWidth || b->X < 0) {
        b->Vx = 0;
        b->Vy = 0;
    }
}
