// The Extra boss's helpers in its fight: the familiar that clings to zone 0 and the rings
// fired by each of the three figures of its last card.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/collision.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

constexpr double FamiliarStepA = 0.2855993321445273;
constexpr double FamiliarStepB = 0.392699081698725;

// The familiar's double fan: a wide blue one and a narrower red one, their counts and ring
// numbers left in PatternArgInt[0] and [1] as the bullets' motion reads them.
void FireFamiliarFans(const Enemy& e) {
    PatternArgInt[0] = 0;
    PatternArgInt[1] = 120;
    SpawnBulletFan(9, 0, 0, 0, 255, 2, 255, e.X, e.Y, 11, 0.5711986642890546, 2.6, e.RealArg[0],
                   0, 2, 1, SoundBullet);
    PatternArgInt[0] = 0;
    PatternArgInt[1] = 40;
    SpawnBulletFan(9, 0, 255, 0, 0, 2, 255, e.X, e.Y, 8, 0.78539816339745, 1.5, e.RealArg[1], 0,
                   2, 1, SoundBullet);
}

}  // namespace

// The zone familiar: it closes PatternArgReal[0] of its distance to zone 0's centre each
// frame and bursts as soon as it stands more than 4 pixels outside the zone's radius; from
// Age 30 it fires a double fan whenever IntArg[0] counts down to 0, the interval IntArg[1]
// shrinking by 4 to 20.
void EnemyPattern136(int index) {
    Enemy* e = EnemyAt(index);
    if (!e) return;
    Zone& zone = Zones[0];
    double dx = zone.X - e->X, dy = zone.Y - e->Y;
    double d = std::sqrt(dx * dx + dy * dy);
    double a = std::atan2(dy, dx);
    e->X += std::cos(a) * d * PatternArgReal[0];
    e->Y += std::sin(a) * d * PatternArgReal[0];
    if (d > zone.Radius + 4) {
        e->Hp = 0;
        Player.Score += 10;
        KillEnemy(index);
        PatternArgInt[2] = 140;
        PatternArgReal[0] = 0.005;
        PatternArgReal[1] = 0;
        zone.TargetRadius = 160;
        RequestSound(SoundBubble);
        return;
    }
    if (e->Age < 30) return;
    e->IntArg[0] -= 1;
    if (e->IntArg[0] != 0) return;
    FireFamiliarFans(*e);
    e->IntArg[0] = e->IntArg[1];
    if (e->IntArg[1] > 20) e->IntArg[1] -= 4;
    e->RealArg[0] += FamiliarStepA;
    e->RealArg[1] += FamiliarStepB;
}

// One of the three figures of the last card: while IntArg[1] is 0, every 120 frames of its
// Age a ring of turning bullets from a random start angle, 42 in the figure's colour
// (IntArg[0]: 1 blue, 2 green, else red) while 30 seconds or more remain, 72 black ones
// after; each ring turns the other way from the last (IntArg[2]).
void EnemyPattern137(int index) {
    Enemy* e = EnemyAt(index);
    if (!e || e->IntArg[1] != 0 || !EveryN(e->Age, 120)) return;
    double a = RandReal(6283) * 0.001;
    bool late = BossState.PhaseSecondsLeft < 30;
    int count = late ? 72 : 42;
    double step = late ? 0.08726646259971667 : 0.14959965017094287;
    for (int i = 0; i < count; ++i) {
        int slot = late ? SpawnBullet(33, 2, 0, 0, 0, 0, 255, 0, SoundBullet)
                        : SpawnBullet(1, 2, 255, 0, 0, 2, 255, 0, SoundBullet);
        Bullet* b = BulletAt(slot);
        if (b) {
            b->X = e->X;
            b->Y = e->Y;
            b->RealArg[0] = a;
            b->RealArg[1] = late ? 3.5 : 2.1;
            b->RealArg[2] = e->IntArg[2] * 0.024;
            b->Pattern = 190;
            if (!late && e->IntArg[0] == 1) SetBulletColor(slot, 0, 0, 255);
            if (!late && e->IntArg[0] == 2) SetBulletColor(slot, 0, 255, 0);
        }
        a += step;
    }
    e->IntArg[2] = -e->IntArg[2];
}
