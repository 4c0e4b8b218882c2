// Boss deaths that end in bursts: the Extra boss's three bodies and the seventh Omniverse
// opponent.
#include <cmath>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/enemy_death.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"

namespace {

constexpr int FirstBodyArg = 2;  // PatternArgInt[2..4]: the three bodies' slots
constexpr int BodyCountArg = 5;  // PatternArgInt[5]: bodies fallen so far
constexpr int BodyCount = 3;

constexpr int OpponentDeathsArg = 1;  // PatternArgInt[1]: the opponent's deaths
constexpr int OpponentTimerArg = 2;   // PatternArgInt[2]: set for the script to count down
constexpr int OrbiterCount = 8;

// The explosion every special death ends with; the enemy slot is freed.
void Explode(Enemy& e) {
    StartShake(10, 8);
    SpawnEffect(1, static_cast<int>(ColorFromRgb(0, 0, 0)), e.X, e.Y);
    e.State = 0;
}

}  // namespace

void KillThreeBodyBoss(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    PatternArgInt[BodyCountArg] += 1;
    if (PatternArgInt[BodyCountArg] == BodyCount) {
        // The last body stays on the field with the other two, idle, while the phase ends.
        for (int k = 0; k < BodyCount; ++k) {
            Enemy* body = EnemyAt(PatternArgInt[FirstBodyArg + k]);
            if (!body) continue;
            body->Pattern = 0;
            body->Intangible = 1;
            body->Pose = 0;
        }
        EndBossPhase(0);
        return;
    }
    int s = SpawnBullet(18, 1, 0, 0, 0, 0, 255, 0, SoundBullet);
    if (s != -1) {
        Bullet& b = Bullets[s];
        b.X = e->X;
        b.Y = e->Y;
        b.Pattern = 191;
        for (int k = 0; k < 4; ++k) b.RealArg[k] = e->RealArg[k];
        b.RealArg[4] = 100;
        b.RealArg[5] = Player.X;
        b.RealArg[6] = Player.Y;
        b.IntArg[0] = 0;
        b.IntArg[1] = 180;
        b.IntArg[2] = 2 * RandInt(1) - 1;
        b.CancelProof = 1;
    }
    Explode(*e);
}

void BurstOmniverseOpponent(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    for (int i = 0; i < OrbiterCount; ++i) {
        double a = RandReal(6283) * 0.001;
        double r = RandInt(1) == 1 ? RandReal(500) * 0.1 : RandReal(300) * 0.1 + 20;
        int s = SpawnBullet(i < 4 ? 35 : 36, 3, 255, 255, 255, 0, 255, 0, SoundBullet);
        if (s == -1) continue;
        Bullet& b = Bullets[s];
        b.X = e->X + std::cos(a) * r;
        b.Y = e->Y + std::sin(a) * r;
        b.RealArg[0] = RandReal(6283) * 0.001;
        b.RealArg[1] = RandReal(6283) * 0.001;
        b.RealArg[2] = RandReal(100) * 0.00001 + 0.009;
        b.RealArg[3] = RandReal(6283) * 0.001;
        b.RealArg[4] = PatternArgInt[OpponentDeathsArg] * 60 + 30;
        if (RandInt(1) == 1) {
            b.RealArg[5] = RandReal(200) * 0.0001 + 0.01;
        } else {
            b.RealArg[5] = -0.01 - RandReal(200) * 0.0001;
        }
        b.RealArg[6] = RandReal(6283) * 0.001;
        b.RealArg[7] = RandReal(300) * 0.0001 + 0.01;
        b.RealArg[8] = 4.0;
        b.IntArg[0] = -1;
        b.Pattern = 225;
        b.CancelProof = 1;
    }
    PatternArgInt[OpponentDeathsArg] += 1;
    PatternArgInt[OpponentTimerArg] = 90;
    Explode(*e);
}
