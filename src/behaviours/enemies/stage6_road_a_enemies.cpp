// The Extra stage, first road: the three guardians of the opening gate, column droppers, a
// pair of swooping gunners, arc flyers, a twin-spiral turret and crossing shooters.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/collision.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/random.h"

namespace {

// A guardian's ring: count single bullets at radius r about it, all flying parallel toward
// where the player is seen from its centre, starting late by the delayed-start motion.
struct GuardianRing {
    int count;
    double radius;
    double step;  // between neighbours on the ring
    double speed;
    Rgb colour;
    int rampEnd;  // PatternArgInt[1]: full speed from this Age
};

constexpr GuardianRing CentreRing = {32, 60, 0.1963495408493625, 1.8, {255, 180, 0}, 60};
constexpr GuardianRing SideRing = {24, 35, 0.26179938779915, 2.0, {0, 255, 180}, 40};

void FireGuardianRing(const Enemy& e, const GuardianRing& ring) {
    double a = RandReal(6283) * 0.001;
    double aim = AimAtPlayer(e.X, e.Y);
    SetDelayedStart(20, ring.rampEnd);
    FanShot shot{9, 0, ring.colour, 2, 255, 1, 0, ring.speed, aim, 1, 2, 1};
    for (int i = 0; i < ring.count; ++i) {
        FireFan(e.X + std::cos(a) * ring.radius, e.Y + std::sin(a) * ring.radius, shot);
        a += ring.step;
    }
}

}  // namespace

// The gate guardian: eases to the point (Vx, Vy) until Age 90, then fires a ring every 60
// frames up to Age 1350 (Kind 4, the centre one, a wider ring of 32; the side ones 24), and
// at Age 1500 dies by itself, with its items.
void EnemyPattern118(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 90) {
        EaseEnemyTo(e, e.Vx, e.Vy, 16);
    } else if (e.Age <= 1350) {
        if (EveryN(e.Age, 60)) FireGuardianRing(e, e.Kind == 4 ? CentreRing : SideRing);
    } else if (e.Age == 1500) {
        e.Hp = 0;
        KillEnemy(slot);
    }
}

// The column dropper: comes down to y 30, then every 4 frames lays a bullet further down its
// column (from y RealArg[0] in steps of 20 down to y 420), each turned by RealArg[2] from the
// last and greening toward the bottom; the bullets then set off along their headings. It
// climbs away slowly meanwhile.
void EnemyPattern119(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 60) {
        EaseToward(&e.Y, 30, 20);
        return;
    }
    if (EveryN(e.Age, 4) && e.RealArg[0] < 440) {
        int g = static_cast<int>(e.RealArg[0] / 450 * 255);
        Rgb colour = e.Kind == 4 ? Rgb{255, g, 0} : Rgb{0, g, 255};
        if (Bullet* b = SpawnShot(4, 0, colour, 0, 1)) {
            b->X = e.X;
            b->Y = e.RealArg[0];
            b->Pattern = 108;
            b->Speed = 0;
            b->RealArg[0] = 2.1;
            b->Angle = e.RealArg[1];
        }
        e.RealArg[1] += e.RealArg[2];
        e.RealArg[0] += 20;
    }
    e.Y -= 0.25;
    if (e.Y < -20) e.State = 0;
}

namespace {

// The swoop both gunners share, mirrored by side (+1 from the right, -1 from the left).
void Swoop(Enemy& e, double side) {
    e.X += side * e.RealArg[1];
    e.Y += 0.5 + e.RealArg[0];
    e.RealArg[0] *= 0.91;
    if (e.Age <= 80) {
        e.RealArg[1] -= 0.012;
    } else if (e.Age <= 244) {
        e.RealArg[1] += 0.043;
        e.RealArg[0] -= 0.025;
    } else {
        e.RealArg[1] += e.RealArg[2];
        e.RealArg[2] *= 0.995;
        e.RealArg[0] += 0.02;
    }
}

// Red toward the right of the field, blue toward the left.
int SideShade(double x) { return static_cast<int>(x / 384 * 255); }

}  // namespace

// The gunner from the right: swoops in and back out to the left; from Age 16, when Age %
// IntArg[0] is 17 and it is not left of x 10, an aimed 13-way fan with the speed change of
// motion 1. Gone left of x -20 (tested from Age 16).
void EnemyPattern120(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    Swoop(e, 1);
    if (e.Age < 16) return;
    if (EveryNAt(e.Age, e.IntArg[0], 17) && e.X >= 10) {
        int c = SideShade(e.X);
        FireFan(e.X, e.Y, AimedFan(10, {c, 0, 255 - c}, 13, 0.15, 2.4, 1));
    }
    if (e.X < -20) e.State = 0;
}

// The gunner from the left: the mirror swoop; from Age 18 a wide 5-way fan every IntArg[0]
// frames while it is not right of x 374, swung by sin(RealArg[3]) x RealArg[5] (the phase
// stepping by RealArg[4]). Gone right of x 404.
void EnemyPattern121(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    Swoop(e, -1);
    if (e.Age < 18) return;
    e.RealArg[3] += e.RealArg[4];
    if (EveryN(e.Age, e.IntArg[0]) && e.X <= 374) {
        int c = SideShade(e.X);
        FireFan(e.X, e.Y,
                FanShot{3, 0, {255 - c, 0, c}, 0, 255, 5, 1.25663706143592, 2.8,
                        std::sin(e.RealArg[3]) * e.RealArg[5], 1, 1, 1});
    }
    if (e.X > 404) e.State = 0;
}

// The arc flyer: carried round the centre (RealArg[3], RealArg[4]) at radius RealArg[2],
// angle RealArg[0] stepping by RealArg[1]; every 40 frames, while strictly inside the field,
// three aimed 3-way fans that start 1, 11 and 21 frames late. Gone once its Age passes
// IntArg[0].
void EnemyPattern122(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = e.RealArg[3] + std::cos(e.RealArg[0]) * e.RealArg[2];
    e.Y = e.RealArg[4] + std::sin(e.RealArg[0]) * e.RealArg[2];
    e.RealArg[0] += e.RealArg[1];
    if (EveryN(e.Age, 40) && e.X > 0 && e.X < 384 && e.Y > 0 && e.Y < 448) {
        PatternArgInt[0] = 0;
        for (int i = 0; i < 3; ++i) {
            PatternArgInt[1] = 10 * i + 1;
            Rgb colour = e.Kind == 2 ? Rgb{60 * i, 180, 0} : Rgb{180, 60 * i, 0};
            FireFan(e.X, e.Y, AimedFan(16, colour, 3, 0.6, 3.0, 2));
        }
    }
    if (e.Age > e.IntArg[0]) e.State = 0;
}

// The twin-spiral turret: swings 80 pixels either side of x 192; comes down to y 150, and
// over Ages 81..720, settling toward y 190, fires two opposite 3-way fans every 35 frames,
// violet and crimson, turning back a tenth of pi each time; then sinks away.
void EnemyPattern123(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = 192 + std::cos(e.RealArg[0]) * 80;
    e.RealArg[0] += 0.032;
    if (e.Age <= 80) {
        EaseToward(&e.Y, 150, 80);
    } else if (e.Age <= 720) {
        EaseToward(&e.Y, 190, 80);
        if (EveryN(e.Age, 35)) {
            FanShot fan{2, 1, {90, 0, 255}, 2, 255, 3, 1.0471975511966, 3.6, e.RealArg[1], 1, 0, 1};
            FireFan(e.X, e.Y, fan);
            fan.colour = {255, 0, 90};
            fan.angle = e.RealArg[1] + Pi;
            FireFan(e.X, e.Y, fan);
            e.RealArg[1] -= 0.31415926535898;
        }
    } else {
        e.Y += 4;
        if (e.Y > 478) e.State = 0;
    }
}

// The crossing shooter: speeds across the field (sideways speed RealArg[0], changing by
// RealArg[1] a frame) while settling to y 230; on the field it fires on the frames 0, 3 and
// 6 of every 20, straight down when level with or above the player, else straight up.
void EnemyPattern124(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.RealArg[0];
    e.RealArg[0] += e.RealArg[1];
    EaseToward(&e.Y, 230, 20);
    int phase = e.Age % 20;
    if (e.X > 0 && e.X < 384 && (phase == 0 || phase == 3 || phase == 6)) {
        double angle = e.Y <= Player.Y ? HalfPi : -HalfPi;
        FireFan(e.X, e.Y, FanShot{0, 2, {0, 255, 0}, 0, 255, 1, 0, 2.8, angle, 1, 0, 1});
    }
    if (e.X < -30 || e.X > 414) e.State = 0;
}
