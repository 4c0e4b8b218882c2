// Stage 1's boss, the second card at Ranks 2 and 3 and the last card: a swaying curtain down
// both halves of the field, a fountain that climbs from below and falls back, and a ring of
// orbiters round the middle that shed spirals (with fast rings late at Ranks 2 and 3).
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"

namespace {

constexpr Rgb Cyan = {0, 255, 255};

// ---- the curtain (040) ----

constexpr int CurtainFirstAge = 60;
constexpr int CurtainLastAge = 174;
constexpr int CurtainCombTeeth = 5;

// One volley: a comb of five in each half, laid lower at each later Age; each bullet waits
// 3a - 60 frames (a the boss's Age) before it starts to sway.
void LayCurtainVolley(const Enemy& e) {
    for (int i = 0; i < CurtainCombTeeth; ++i) {
        const double bases[2] = {128 - 31.2 * i, 256 + 31.2 * i};
        for (double base : bases) {
            Bullet* b = SpawnShot(1, 1, {255, 128, 0}, 0, 1);
            if (!b) continue;
            b->Pattern = 32;
            b->RealArg[0] = 0;
            b->RealArg[1] = 0;
            b->RealArg[2] = base;
            b->X = base;
            b->Y = (e.Age - 66) * 4.14 + 5 * i;
            b->Age = 60 - 3 * e.Age;
            b->CancelProof = 1;
        }
    }
}

// ---- the fountain (041) ----

struct FountainShot {
    Rgb colour;
    double rise;       // RealArg[1]
    double fallBase;   // RealArg[3] = fallBase + RandReal(fallRange) / 1000
    double fallRange;
};
constexpr FountainShot FountainShots[2] = {
    {{0, 96, 255}, -0.72, 0.9, 200},
    {{0, 255, 96}, -0.97, 1.1, 300},
};

void LayFountainBullet(const Enemy& e, const FountainShot& shot) {
    Bullet* b = SpawnShot(4, 0, shot.colour, 0, 1);
    if (!b) return;
    b->Pattern = 33;
    b->IntArg[0] = 0;
    b->RealArg[0] = 4 * e.RealArg[0];
    b->RealArg[1] = shot.rise;
    b->RealArg[2] = RandReal(20) * 0.01 - 0.1;
    b->RealArg[3] = shot.fallBase + RandReal(shot.fallRange) * 0.001;
    b->RealArg[4] = 0.0065;
    b->X = 192 + 190 * std::sin(b->RealArg[0]);
    b->Y = 456 - RandReal(240) * 0.1;
}

}  // namespace

// The curtain: eases to (192, 35), charges at Age 20 and, Ages 60..174, lays a volley every 6
// frames (casting from 60 to 174); charges again at 210 and from Age 250 sways 150 px about
// the middle on a growing step (to 0.015), dropping a cyan bullet every 10 frames from a
// random point near it (three draws).
void EnemyPattern040(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.IntArg[0] == 0) {
        EaseEnemyTo(e, 192, 35, 20);
        if (e.Age == 20) {
            SpawnChargeEffect(e, {255, 128, 0});
        } else if (e.Age >= CurtainFirstAge && e.Age <= CurtainLastAge) {
            if (e.Age == CurtainFirstAge) StartCastingPose(e);
            if (e.Age == CurtainLastAge) e.Pose = 0;
            if (EveryN(e.Age, 6)) LayCurtainVolley(e);
        } else if (e.Age == 210) {
            SpawnChargeEffect(e, Cyan);
        } else if (e.Age == 249) {
            e.IntArg[0] = 1;
            e.Age = -1;
        }
        return;
    }
    e.X = 192 + 150 * std::sin(e.RealArg[0]);
    e.RealArg[0] += e.RealArg[1];
    if (e.RealArg[1] <= 0.0132) e.RealArg[1] += 0.005;
    if (!EveryN(e.Age, 10)) return;
    double a = RandReal(6283) * 0.001;
    double r = RandReal(64);
    double c = RandReal(280);
    FireFan(e.X + r * std::cos(a), e.Y - 8 + r * std::sin(a),
            FanShot{4, 2, Cyan, 0, 255, 1, 0, 1.1, 1.4307963267949 + c * 0.001, 1, 0, 1});
}

// The fountain: charges at the bottom (192, 428) and from Age 80 climbs slowly toward y 40
// while sweeping 96 px about the middle; every 5 frames a fountain bullet from below the
// field, blue and green in turn (three draws each).
void EnemyPattern041(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.IntArg[0] == 0) {
        EaseEnemyTo(e, 192, 428, 20);
        if (e.Age == 40) SpawnChargeEffect(e, Cyan);
        if (e.Age == 79) {
            e.X = 192;
            e.Y = 428;
            e.IntArg[0] = 1;
            e.Age = -1;
        }
        return;
    }
    EaseToward(&e.Y, 40, 400);
    e.X = 192 + 96 * std::sin(e.RealArg[0]);
    e.RealArg[0] += 0.02;
    if (EveryNAt(e.Age, 10, 0)) {
        LayFountainBullet(e, FountainShots[0]);
    } else if (EveryNAt(e.Age, 10, 5)) {
        LayFountainBullet(e, FountainShots[1]);
    }
}

// The last card: at Age 40 one ring of cancel-proof orbiters round the middle (6 at Rank 0,
// else 8) and the casting pose; at Ranks above 1 a charge at Age 680 and from Age 719 every
// 180 frames four rings of IntArg[0] fast curling bullets, ring i starting 3i frames late.
// Every frame the orbiters' turn PatternArgReal[0] grows by 0.0001.
void EnemyPattern042(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age == 40) {
        double a = RandReal(314) * 0.01;
        if (Rank == 0) {
            FireFan(e.X, e.Y, FanShot{1, 0, Cyan, 0, 255, 6, Pi / 3, 1.5, a, 1, 34, 1});
        } else {
            FireFan(e.X, e.Y, FanShot{1, 0, Cyan, 0, 255, 8, 0.78539816339745, 1.5, a, 1, 34, 1});
        }
        StartCastingPose(e);
    }
    if (Rank > 1 && e.Age >= 680) {
        if (e.Age == 680) SpawnChargeEffect(e, {255, 0, 0});
        if (EveryNAt(e.Age, 180, 179)) {
            double a = RandReal(314) * 0.01;
            int n = e.IntArg[0];
            for (int i = 0; i < 4; ++i) {
                PatternArgInt[1] = i;
                if (n >= 1) FireFan(e.X, e.Y, FanShot{11, 0, {255, 0, 0}, 2, 255, n, TwoPi / n, 3.0, a, 1, 36, 1});
            }
        }
    }
    PatternArgReal[0] += 0.0001;
}
