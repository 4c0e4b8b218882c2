// Stage 3, first road: lines of small enemies crossing the screen, a trio of large ones on a
// loop that follows the player, a snaking column, descending and sagging pairs, drifters
// that cannot be shot until they open fire, and the two large enemies whose death lets the
// road skip ahead.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"

namespace {

constexpr double FifthTurn = TwoPi / 5;  // 1.2566370614359201
constexpr double ThirdTurn = 2.0943951023932;

bool OffTheWideSides(const Enemy& e) { return e.X < -30 || e.X > 414; }

}  // namespace

// Crosses by (RealArg[0], RealArg[1]); every PatternArgInt[0] frames a three-way star that
// starts fast and settles (motion 1), turning 0.35 each volley.
void EnemyPattern060(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.RealArg[0];
    e.Y += e.RealArg[1];
    if (EveryN(e.Age, PatternArgInt[0])) {
        FireFan(e.X, e.Y,
                FanShot{3, 0, {255, 0, 255}, 0, 255, 3, ThirdTurn, PatternArgReal[2], e.RealArg[2], 1,
                        1, 1});
        e.RealArg[2] += 0.35;
    }
    if (OffTheWideSides(e)) e.State = 0;
}

// One of three on a loop of radius 128 sin(RealArg[3]) about (RealArg[0], RealArg[1]); the
// centre follows the player's x, comes down to y 60 and leaves upward from StageFrame 3600.
void EnemyPattern061(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = e.RealArg[0] + 128 * std::cos(e.RealArg[2]) * std::sin(e.RealArg[3]);
    e.Y = e.RealArg[1] + 128 * std::sin(e.RealArg[2]) * std::sin(e.RealArg[3]);
    EaseToward(&e.RealArg[0], Player.X, 60);
    e.RealArg[2] += (384 - std::fabs(e.RealArg[0] - Player.X)) * 0.0001;
    e.RealArg[3] += 0.009;
    if (EveryN(e.Age, e.IntArg[0])) {
        FireFan(e.X, e.Y, FanShot{2, 0, {210, 16, 230}, 2, 255, 1, 0, 1.2, HalfPi, 1, 0, 1});
    }
    if (StageFrame >= 3600) {
        e.RealArg[1] -= 2;
        if (e.RealArg[1] < -170) e.State = 0;
    } else if (e.RealArg[1] < 60) {
        e.RealArg[1] += 2;
    }
}

// Snakes in from the left at one height; every PatternArgInt[0] frames a four-way cross
// that starts fast and settles, turning 0.3 each volley.
void EnemyPattern062(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = e.RealArg[0] + 9 * std::sin(e.RealArg[1]);
    e.RealArg[0] += 1.6;
    e.RealArg[1] += 0.05;
    if (EveryN(e.Age, PatternArgInt[0])) {
        FireFan(e.X, e.Y,
                FanShot{1, 0, {255, 0, 0}, 0, 255, 4, Pi, PatternArgReal[2], e.RealArg[2], 1, 1, 1});
        e.RealArg[2] += 0.3;
    }
    if (e.X > 424) e.State = 0;
}

// Descends at 2 a frame; aimed fans every PatternArgInt[0] frames while above y 268.
void EnemyPattern063(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.Y += 2;
    if (EveryN(e.Age, PatternArgInt[0]) && e.Y < 268) {
        FireFan(e.X, e.Y,
                AimedFan(10, {16, 16, 255}, PickByRank(RankInts{{3, 5, 7, 7}}), 0.35,
                         PatternArgReal[0], 0));
    }
    if (e.Y > 478) e.State = 0;
}

// Crosses on a sagging path; every PatternArgInt[2] frames above y 328 a delayed-start pair
// up and down (a cross on the diagonals at Ranks 2 and 3).
void EnemyPattern064(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.RealArg[0];
    e.Y += e.RealArg[1];
    e.RealArg[1] += e.RealArg[2];
    if (EveryN(e.Age, PatternArgInt[2]) && e.Y < 328) {
        FireFan(e.X, e.Y,
                FanShot{16, 0, {100, 200, 0}, 0, 255, PickByRank(RankInts{{2, 2, 4, 4}}),
                        PickByRank(RankReals{{Pi, Pi, HalfPi, HalfPi}}), PatternArgReal[0],
                        PickByRank(RankReals{{0, 0, Pi / 4, Pi / 4}}), 1, 2, 1});
    }
    if (OffTheWideSides(e)) e.State = 0;
}

// Drifts in, fires aimed delayed-start fans over Ages 100..200 in its own colour (its
// hit points drop to 40 with a volley at Age 100, until then it cannot be shot down), then
// drifts away by (RealArg[0], RealArg[1]).
void EnemyPattern065(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 50) {
        e.X -= e.RealArg[0];
        e.Y += 2.5;
    } else if (e.Age <= 200) {
        if (e.Age >= 100 && EveryN(e.Age, PickByRank(RankInts{{60, 50, 35, 20}}))) {
            if (e.Age == 100) {
                e.Hp = 40;
                e.HpMax = 40;
            }
            Rgb colour{static_cast<int>(e.RealArg[2]), static_cast<int>(e.RealArg[3]),
                       static_cast<int>(e.RealArg[4])};
            FireFan(e.X, e.Y, AimedFan(11, colour, 5, 0.32, 1.1, 2));
        }
    } else {
        e.X += e.RealArg[0];
        e.Y += e.RealArg[1];
        if (OffTheWideSides(e) || e.Y < -30) e.State = 0;
    }
}

// Comes down, then for Ages 100..990 turns out a red and a cyan five-way ring every
// IntArg[0] frames (the cyan one turning twice as fast) and an aimed shot every IntArg[1];
// then slips away to the left.
void EnemyPattern066(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 50) {
        e.Y += 3;
    } else if (e.Age <= 990) {
        if (e.Age < 100) return;
        if (EveryN(e.Age, e.IntArg[0])) {
            double red = PickByRank(RankReals{{2.4, 2.7, 3.0, 3.3}});
            double cyan = PickByRank(RankReals{{2.1, 2.4, 2.7, 3.0}});
            FireFan(e.X, e.Y,
                    FanShot{1, 1, {255, 0, 0}, 0, 255, 5, FifthTurn, red, e.RealArg[0], 1, 0, 1});
            FireFan(e.X, e.Y,
                    FanShot{0, 3, {0, 255, 255}, 0, 255, 5, FifthTurn, cyan, 2 * e.RealArg[0], 1, 0,
                            1});
            e.RealArg[0] -= 0.15;
        }
        if (EveryN(e.Age, e.IntArg[1])) {
            FanShot shot = AimedFan(11, {170, 0, 255}, 1, 0,
                                    PickByRank(RankReals{{3.1, 3.4, 3.7, 4.0}}), 0);
            shot.group = 2;
            FireFan(e.X, e.Y, shot);
        }
    } else {
        e.X -= 2;
        e.Y += 0.8;
        if (e.X < -30) e.State = 0;
    }
}

// Settles at (192, 80), then for Ages 100..1200 follows the player's x with aimed five-way
// fans whose bullets later steer sideways toward the player (motion 51); from Age 1350 it
// leaves to the upper right.
void EnemyPattern067(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 99) {
        EaseToward(&e.X, 192, 20);
        EaseToward(&e.Y, 80, 30);
    } else if (e.Age <= 1200) {
        EaseToward(&e.X, Player.X, 40);
        if (EveryN(e.Age, e.IntArg[0])) {
            FanShot fan = AimedFan(3, {128, 0, 0}, 5, FifthTurn, 1.5, 51);
            fan.angle = e.RealArg[0];
            FireFan(e.X, e.Y, fan);
            e.RealArg[0] -= 0.3;
        }
    } else if (e.Age >= 1350) {
        EaseToward(&e.X, 434, 50);
        EaseToward(&e.Y, 10, 20);
        e.X += 0.2;
        if (e.X > 414) e.State = 0;
    }
}
