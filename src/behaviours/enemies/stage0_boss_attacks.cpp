// Stage 0's mid-boss and boss attacks: the two ring sprays of the mid-boss, whose target
// point lives in PatternArgReal[0] and [1], and the boss's charged aimed volleys.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/effects.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"

namespace {

// A ring bullet: brakes by its decay, then at Age 80 relaunches toward where the player was
// when it was fired, at the script's pull length (BulletPattern012).
void FireRingBullet(const Enemy& boss, double direction, double speed, double decay, double aim) {
    int slot = SpawnBullet(10, 0, 0, 255, 10, 0, 255, 1, SoundBullet);
    Bullet* b = BulletAt(slot);
    if (!b) return;
    b->Pattern = 12;
    b->X = boss.X;
    b->Y = boss.Y;
    b->Angle = direction;
    b->Vx = speed * std::cos(direction);
    b->Vy = speed * std::sin(direction);
    b->RealArg[0] = PatternArgReal[3] * std::cos(aim);
    b->RealArg[1] = PatternArgReal[3] * std::sin(aim);
    b->RealArg[2] = aim;
    b->RealArg[3] = decay;
    b->Age = 0;
}

// A new target point near the boss on the player's side (x first, kept inside 60..324, then
// y from its own range).
void ChooseNewPoint(const Enemy& boss, double yBase, double yRange) {
    double px = Player.X < 120 ? 120 : Player.X > 264 ? 264 : Player.X;
    double x = boss.X > px ? boss.X + 20 - RandReal(80) : boss.X - 20 + RandReal(80);
    if (x < 60) {
        x = 60 + RandReal(30);
    } else if (x > 324) {
        x = 324 - RandReal(30);
    }
    PatternArgReal[0] = x;
    PatternArgReal[1] = yBase + RandReal(yRange);
}

}  // namespace

// Mid-boss, first attack: at the three fire ages PatternArgInt[0..2] a fan of
// PatternArgInt[4] + 1 ring bullets opening from the aim in steps of PatternArgReal[2]
// degrees; at PatternArgInt[3] the cycle restarts with a new point.
void EnemyPattern015(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    EaseEnemyTo(e, PatternArgReal[0], PatternArgReal[1], 30);
    if (e.Age == PatternArgInt[0] || e.Age == PatternArgInt[1] || e.Age == PatternArgInt[2]) {
        double aim = AimAtPlayer(e.X, e.Y);
        double base = RadToDeg(aim);
        for (int i = 0; i <= PatternArgInt[4]; ++i) {
            FireRingBullet(e, DegToRad(base + i * PatternArgReal[2]), 2, 0.99, aim);
        }
    } else if (e.Age == PatternArgInt[3]) {
        e.Age = 0;
        ChooseNewPoint(e, 40, 70);
    }
}

// Mid-boss, second attack: two rings on the same directions at Ages 150 and 200 that part as
// they slow differently; it crosses to the other side at 155 and restarts at 270.
void EnemyPattern016(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    EaseEnemyTo(e, PatternArgReal[0], PatternArgReal[1], e.Age < 150 ? 30 : 18);
    if (e.Age == 150 || e.Age == 200) {
        double aim = AimAtPlayer(e.X, e.Y);
        double base = RadToDeg(aim);
        int n = PatternArgInt[0] + 1;
        constexpr double Decays[2] = {0.93, 0.985};
        for (double decay : Decays) {
            for (int j = 0; j < n; ++j) FireRingBullet(e, DegToRad(base + j * 360 / n), 3.5, decay, aim);
        }
    }
    if (e.Age == 155) {
        PatternArgReal[0] = PatternArgReal[0] <= 192 ? 242 + RandReal(80) : 142 - RandReal(80);
        PatternArgReal[1] = 35 + RandReal(40);
    }
    if (e.Age == 270) {
        e.Age = 0;
        ChooseNewPoint(e, 35, 40);
    }
}

// Boss: eases to its resting point, charges at Age PatternArgInt[1] (read live), and from 40
// frames later fires volleys on a 140-frame cycle, all in the direction aimed at its start.
void EnemyPattern023(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    int charge = PatternArgInt[1];
    if (e.Age == charge) {
        SpawnEffect(12, static_cast<int>(ColorFromRgb(0, 0, 255)), e.X, e.Y);
        e.Pose = 3;
        e.PoseTick = 0;
        e.PoseFrame = 0;
    } else if (e.Age < charge + 40) {
        EaseEnemyTo(e, e.RealArg[0], e.RealArg[1], 20);
    }
    if (e.Age == charge + 40) e.Pose = 0;
    if (e.Age < charge + 40) return;
    int k = e.Age % 140;
    bool fires = k == 0 || k == 12 || k == 24 || (Rank >= 2 && (k == 36 || k == 48));
    if (!fires) return;
    if (k == 0) e.RealArg[2] = AimAtPlayer(e.X, e.Y);
    FireFan(e.X, e.Y,
            FanShot{1, 2, {0, 0, 255}, 0, 255, PickByRank(RankInts{{3, 3, 13, 13}}),
                    PickByRank(RankReals{{0.52, 0.52, 0.2, 0.2}}), 2, e.RealArg[2], 1, 0, 1});
}
