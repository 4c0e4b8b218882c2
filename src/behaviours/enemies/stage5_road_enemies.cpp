// Stage 5's road: the ring-throwing guard of the opening (and two unused siblings), the side
// entrants, the falling bursters and the crossing sprinklers; and a sinking sniper no script
// selects.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"

namespace {

// Ring-member settings of the pulsing polar rings (BulletPattern085), centred on the enemy.
struct RingMember {
    Rgb colour;
    int period;  // IntArg[0]
    int moving;  // IntArg[1]: frames it moves each period, less one
    double angle;
    double growth;  // RealArg[4]
};

void ThrowRingMember(const Enemy& e, const RingMember& m) {
    Bullet* b = SpawnShot(1, 0, m.colour, 0, 1);
    if (!b) return;
    b->RealArg[0] = e.X;
    b->RealArg[1] = e.Y;
    b->IntArg[0] = m.period;
    b->IntArg[1] = m.moving;
    b->RealArg[2] = m.angle;
    b->RealArg[3] = 48;
    b->RealArg[4] = m.growth;
    b->RealArg[5] = 0;
    b->Pattern = 85;
    b->X = e.X + std::cos(m.angle) * 48;
    b->Y = e.Y + std::sin(m.angle) * 48;
}

// A guard's coming and going: until Age 119 its entrance to (192, 224), arriving in y
// exactly at Age 119; from Age leaveAge it flies out sideways by dx a frame, sinking a sixth
// of a pixel, and is gone past x -20 (dx below 0) or 404. The guard while it stands between
// the two, to throw its rings; none in its entrance, its flight or when the slot is out of
// the pool.
Enemy* StandingGuard(int slot, int leaveAge, double dx) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return nullptr;
    Enemy& e = *ep;
    if (e.Age <= 119) {
        EaseToward(&e.X, 192, 20);
        EaseToward(&e.Y, 224, 120 - e.Age);
        return nullptr;
    }
    if (e.Age >= leaveAge) {
        e.X += dx;
        EaseToward(&e.Y, e.Y + 10, 60);
        if (dx < 0 ? e.X < -20 : e.X > 404) e.State = 0;
        return nullptr;
    }
    return ep;
}

}  // namespace

// The opening guard: eases in for 120 frames, then every 120 frames a volley of four pulsing
// rings of IntArg[0] (a new random turn each volley, the step RealArg[1] alternating and
// growing by 1.8); from Age 1600 it flies out to the left and is gone past x -20.
void EnemyPattern099(int slot) {
    Enemy* ep = StandingGuard(slot, 1600, -3.5);
    if (!ep) return;
    Enemy& e = *ep;
    int p = e.Age % 120;
    if (p != 0 && p != 10 && p != 20 && p != 30) return;
    if (p == 0) {
        e.RealArg[0] = RandReal(6283) * 0.001;
        e.RealArg[1] *= -1.8;
    }
    e.RealArg[0] += e.RealArg[1];
    if (e.IntArg[0] <= 0) return;
    for (int i = 0; i < e.IntArg[0]; ++i) {
        ThrowRingMember(e, {{64, 64, 255}, 60, 40, TwoPi / e.IntArg[0] * i + e.RealArg[0], -2.6});
    }
}

// Side entrant: slides in braking for 20 frames; at Age 30 two crossing fans from the wave's
// shared counts, spread and speed; gone past x -20 or 404.
void EnemyPattern100(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.RealArg[0];
    if (e.Age <= 20) e.RealArg[0] *= 0.96;
    if (e.Age == 30) {
        FireFan(e.X, e.Y, AimedFan(10, {96, 96, 255}, PatternArgInt[2], PatternArgReal[2],
                                   PatternArgReal[1], 2));
        FireFan(e.X, e.Y, AimedFan(10, {96, 96, 255}, PatternArgInt[3], -PatternArgReal[2],
                                   PatternArgReal[1] - 0.2, 2));
    }
    if (e.X < -20 || e.X > 404) e.State = 0;
}

// Falling burster: falls braking by RealArg[1] until it climbs back; on the first frame its
// speed is 0 or below, one burst by Rank (single shots, or 2-way fans on a line across the
// aim when IntArg[1] is set); gone above y -20.
void EnemyPattern101(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.Y += e.RealArg[0];
    e.RealArg[0] -= e.RealArg[1];
    if (e.RealArg[0] <= 0 && e.IntArg[0] == 0) {
        e.IntArg[0] = 1;
        int r = Rank >= 4 ? 2 : Rank;
        struct Shot {
            int fromRank;
            Rgb colour;
            int count;
            double spread, speed;
        };
        static const Shot singles[] = {
            {3, {0, 0, 255}, 1, 0, 1.0},   {0, {64, 0, 255}, 1, 0, 1.5},
            {0, {128, 0, 255}, 1, 0, 2.0}, {1, {192, 0, 255}, 1, 0, 2.5},
            {2, {255, 0, 255}, 1, 0, 3.0},
        };
        static const Shot pairs[] = {
            {3, {0, 255, 255}, 2, 1.2, 3.02907079}, {2, {0, 192, 255}, 2, 0.9, 2.77639852},
            {1, {0, 128, 255}, 2, 0.6, 2.616879},   {0, {0, 64, 255}, 2, 0.3, 2.52839111},
            {0, {0, 0, 255}, 1, 0, 2.5},
        };
        bool fans = e.IntArg[1] != 0;
        int kind = fans ? 20 : 1;
        for (const Shot& s : fans ? pairs : singles) {
            if (r < s.fromRank) continue;
            FanShot f = AimedFan(kind, s.colour, s.count, s.spread, s.speed, 0);
            FireFan(e.X, e.Y, f);
        }
    }
    if (e.Y < -20) e.State = 0;
}

namespace {

// The crossing sprinklers: every IntArg[0] frames two single shots at PatternArgReal[0], one
// upward and one downward, each nudged by its own draw.
void CrossingPair(const Enemy& e, Rgb colour, double down, double up, double nudge) {
    if (!EveryN(e.Age, e.IntArg[0])) return;
    FanShot f{0, 0, colour, 0, 255, 1, 0, PatternArgReal[0], 0, 1, 0, 1};
    f.angle = down + nudge * RandReal(450) / 1000;
    FireFan(e.X, e.Y, f);
    f.angle = up - nudge * RandReal(450) / 1000;
    FireFan(e.X, e.Y, f);
}

}  // namespace

// Crosses from the right at RealArg[0]; gone past x -20.
void EnemyPattern102(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X -= e.RealArg[0];
    CrossingPair(e, {128, 128, 255}, 1.4207963267949, -1.4207963267949, 1);
    if (e.X < -20) e.State = 0;
}

// Crosses from the left at RealArg[0]; gone past x 404.
void EnemyPattern103(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.RealArg[0];
    CrossingPair(e, {255, 128, 128}, 1.7207963267949, -1.7207963267949, -1);
    if (e.X > 404) e.State = 0;
}

// A guard like 099 throwing three arms of eight ring members every IntArg[0] frames, the arms
// turning back by 0.65 a volley; from Age 1600 it leaves to the right.
void EnemyPattern104(int slot) {
    Enemy* ep = StandingGuard(slot, 1600, 3.5);
    if (!ep) return;
    Enemy& e = *ep;
    if (!EveryN(e.Age, e.IntArg[0])) return;
    for (int a = 0; a < 3; ++a) {
        for (int j = 0; j < 8; ++j) {
            double angle = a * 2.0943951023932 + e.RealArg[0] - j * 0.1;
            ThrowRingMember(e, {{64, 255, 64}, 60, 40, angle, -2.8});
        }
    }
    e.RealArg[0] -= 0.65;
}

// A guard like 099 throwing a ring of PatternArgInt[1] members every IntArg[0] frames, red
// fast and yellow slow in turn; from Age 2000 it leaves to the left.
void EnemyPattern105(int slot) {
    Enemy* ep = StandingGuard(slot, 2000, -3.5);
    if (!ep) return;
    Enemy& e = *ep;
    if (!EveryN(e.Age, e.IntArg[0])) return;
    double base = RandReal(6283) * 0.001;
    int n = PatternArgInt[1];
    for (int i = 0; i < n; ++i) {
        double angle = TwoPi / n * i + base;
        if (i % 2 == 0) {
            ThrowRingMember(e, {{255, 64, 64}, 110, 40, angle, -3.2});
        } else {
            ThrowRingMember(e, {{255, 255, 0}, 110, 80, angle, -1.6});
        }
    }
}

// A sniper on the stage clock: stands and fires on the 240-frame cycle's frames 230 and 80
// (also 20 and 50 at Rank 3), sinks between 101 and 229; gone below y 468.
void EnemyPattern115(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    int t = StageFrame % 240;
    if (t >= 230 || t <= 100) {
        if (t == 230 || t == 80 || (Rank == 3 && (t == 20 || t == 50))) {
            FanShot f = AimedFan(1, {255, 0, 0}, 1, 0, 2.5, 0);
            f.blendMode = 2;
            FireFan(e.X, e.Y, f);
        }
    } else {
        e.Y += 0.82;
    }
    if (e.Y > 468) e.State = 0;
}
