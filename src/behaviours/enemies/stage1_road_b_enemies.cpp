// Stage 1, second road: fairies that cross sideways with turning aimed shots, a fairy that
// sinks and throws spinning triangles, and two large fairies that stop, weaken and lay rings
// of turning bullets made one by one.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"

namespace {

constexpr RankInts CrossingInterval = {{60, 38, 30, 20}};

// The turn of each large fairy's ring: RandReal(125 pi) / 1000, about 0 to 0.394.
double RingTurnDraw() { return RandReal(392.699081698725) / 1000; }

// From Age 300 a large fairy climbs away by 3 a frame and does nothing else; true then.
bool ClimbsAway(Enemy& e) {
    if (e.Age < 300) return false;
    e.Y -= 3;
    if (e.Y < -30) e.State = 0;
    return true;
}

// The first volley's cut: a hundredth of the hit points left, rounded up, also the maximum.
void WeakenToHundredth(Enemy& e) {
    e.HpMax = HundredthOfHitPoints(e.Hp);
    e.Hp = e.HpMax;
}

}  // namespace

// Accelerates to the right (RealArg[0] += 0.03); while left of x 384, every 60/38/30/20
// frames a ring of 1/2/3/4 bullets from the player's direction turned by RealArg[1], which
// then turns 0.3 further. Freed past x 414.
void EnemyPattern030(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.RealArg[0];
    e.RealArg[0] += 0.03;
    if (e.X > 414) {
        e.State = 0;
        return;
    }
    if (e.X >= 384 || !EveryN(e.Age, PickByRank(CrossingInterval))) return;
    int n = PickByRank(RankInts{{1, 2, 3, 4}});
    if (n >= 1) FireFan(e.X, e.Y, FanShot{1, 0, {255, 0, 0}, 0, 255, n, TwoPi / n, 2, e.RealArg[1], 0, 0, 1});
    e.RealArg[1] += 0.3;
}

// Accelerates to the left (RealArg[0] -= 0.03); while right of x 0, every 60/38/30/20 frames
// a line of 2/3/4/4 bullets of rising speed along the player's direction turned by
// RealArg[1], which then turns 0.3 back. Freed past x -30.
void EnemyPattern031(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.RealArg[0];
    e.RealArg[0] -= 0.03;
    if (e.X < -30) {
        e.State = 0;
        return;
    }
    if (e.X <= 0 || !EveryN(e.Age, PickByRank(CrossingInterval))) return;
    int last = PickByRank(RankInts{{1, 2, 3, 3}});
    double speed = PickByRank(RankReals{{2.4, 2.8, 3.2, 3.6}});
    for (int i = 0; i <= last; ++i) {
        FireFan(e.X, e.Y, FanShot{1, 0, {0, 0, 255}, 0, 255, 1, 0, speed * (0.4 * i + 0.4), e.RealArg[1], 0, 0, 1});
    }
    e.RealArg[1] -= 0.3;
}

// Sinks, fast at first (RealArg[0] + 1, RealArg[0] x 0.965); for Ages 61..447 every
// 95/54/38/26 frames a green triangle turned by RealArg[1], which turns 0.5 every frame.
// Freed below y 478.
void EnemyPattern032(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.Y += e.RealArg[0] + 1;
    e.RealArg[0] *= 0.965;
    if (e.Y > 478) {
        e.State = 0;
        return;
    }
    if (e.Age > 60 && e.Age < 448 && EveryN(e.Age, PickByRank(RankInts{{95, 54, 38, 26}}))) {
        FireFan(e.X, e.Y,
                FanShot{11, 0, {0, 255, 0}, 0, 255, 3, TwoPi / 3, PickByRank(RankReals{{1, 1.7, 2.1, 2.3}}),
                        e.RealArg[1], 1, 0, 1});
    }
    e.RealArg[1] += 0.5;
}

// Large fairy: glides in (RealArg[0] x 0.9), weakens at Age 90 and aims its rings there;
// for Ages 90..195 every 30/15/15/15 frames a ring of 16/24/32/40 cyan bullets that brake
// along its reference direction RealArg[1] and relaunch at RealArg[3] on their own ring
// heading (one draw turns the ring); each ring's reference turns a quarter turn.
void EnemyPattern033(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.Y += e.RealArg[0];
    e.RealArg[0] *= 0.9;
    if (ClimbsAway(e)) return;
    if (e.Age < 90 || e.Age > 195 || !EveryN(e.Age, PickByRank(RankInts{{30, 15, 15, 15}}))) return;
    if (e.Age == 90) {
        WeakenToHundredth(e);
        e.RealArg[1] = AimAtPlayer(e.X, e.Y);
        e.RealArg[2] = 5;
        e.RealArg[3] = PickByRank(RankReals{{1.2, 1.7, 2, 2.3}});
    }
    double g = RingTurnDraw();
    int n = PickByRank(RankInts{{16, 24, 32, 40}});
    for (int i = 0; i < n; ++i) {
        Bullet* b = SpawnShot(9, 0, {0, 255, 255}, 2, 1);
        if (!b) continue;
        b->X = e.X;
        b->Y = e.Y;
        b->Age = 0;
        b->Pattern = 26;
        b->RealArg[0] = e.RealArg[1];
        b->RealArg[1] = e.RealArg[2];
        b->RealArg[2] = TwoPi / n * i + g;
        b->RealArg[3] = e.RealArg[3];
    }
    e.RealArg[1] += HalfPi;
}

// Large fairy: glides in (RealArg[0] x 0.88); for Ages 90..240 every 16/8/8/8 frames (the
// first time also its cut to a hundredth) a ring of 8/10/16/22 yellow bullets laid at a point
// walking round a circle of radius 96 centred 96 above it (angle RealArg[1]); they
// accelerate out from rest at RealArg[2], one draw turning the ring.
void EnemyPattern034(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.Y += e.RealArg[0];
    e.RealArg[0] *= 0.88;
    if (ClimbsAway(e)) return;
    if (e.Age < 90 || e.Age > 240 || !EveryN(e.Age, PickByRank(RankInts{{16, 8, 8, 8}}))) return;
    if (e.IntArg[0] == 0) {
        e.IntArg[0] = 1;
        WeakenToHundredth(e);
        e.RealArg[1] = HalfPi;
    }
    double f = RingTurnDraw();
    int n = PickByRank(RankInts{{8, 10, 16, 22}});
    for (int i = 0; i < n; ++i) {
        Bullet* b = SpawnShot(9, 0, {255, 255, 0}, 2, 1);
        if (!b) continue;
        b->X = e.X + 96 * std::cos(e.RealArg[1]);
        b->Y = e.Y - 96 + 96 * std::sin(e.RealArg[1]);
        b->Age = 0;
        b->Pattern = 27;
        b->RealArg[0] = TwoPi / n * i + f;
        b->RealArg[1] = e.RealArg[2];
    }
    e.RealArg[1] -= Rank == 0 ? 0.67020644 : 0.33510322;
}
