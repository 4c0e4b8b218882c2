// Stage 0, second road: crossing fairies that fire one train each (a line of bullets that
// leave one after another from one point, each bullet of fan i starting i or 2i frames
// late) and the hovering gunner that fires on the script's interval.
#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"

namespace {

constexpr int TrainFans = 8;

bool OffTheSides(const Enemy& e) { return e.X > 404 || e.X < -20; }

}  // namespace

// Crosses by Vx; at Age 8, when IntArg[0] is set, a train straight down with a slight random
// turn.
void EnemyPattern018(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.Vx;
    if (e.Age < 8) return;
    if (e.Age == 8 && e.IntArg[0] != 0) {
        double speed = PickByRank(RankReals{{1.3, 1.6, 2.7, 3.2}});
        PatternArgReal[0] = (RandReal(100) - 50) * 0.001;
        Rgb colour = e.Kind == 1 ? Rgb{0, 0, 255} : Rgb{0, 255, 0};
        for (int i = 0; i < TrainFans; ++i) {
            PatternArgInt[0] = -2 * i;
            FireFan(e.X, e.Y,
                    FanShot{10, 0, colour, 2, TrainBlendParam(i), 1, 0, speed, HalfPi, 1, 15, 0});
        }
    }
    if (OffTheSides(e)) e.State = 0;
}

// Crosses by Vx; the first time it is at or right of x 192 (from Age 20), an aimed train.
void EnemyPattern019(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.Vx;
    if (e.Age < 20) return;
    if (e.IntArg[1] == 0 && e.X >= 192) {
        e.IntArg[1] = 1;
        double speed = PickByRank(RankReals{{1.5, 1.9, 4, 5}});
        PatternArgReal[0] = 0;
        int count = PickByRank(RankInts{{1, 1, 5, 7}});
        double spread = PickByRank(RankReals{{0.25, 0.2, 0.14, 0.1}});
        for (int i = 0; i < TrainFans; ++i) {
            PatternArgInt[0] = -i;
            FireFan(e.X, e.Y,
                    FanShot{10, 0, {255, 0, 0}, 2, TrainBlendParam(i), count, spread, speed, 0, 0,
                            15, 0});
        }
    }
    if (OffTheSides(e)) e.State = 0;
}

// Crosses by Vx; at Age 30 a long aimed train of weaving bullets, from the paler fairies only
// at the lower Ranks.
void EnemyPattern020(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.Vx;
    if (e.Age < 20) return;
    bool fires = (Rank == 0 && e.Kind <= 1) || (Rank == 1 && e.Kind <= 2) ||
                 (Rank == 2 && e.Kind <= 3) || Rank == 3;
    if (e.Age == 30 && fires) {
        double speed = PickByRank(RankReals{{1.5, 1.9, 3, 3.8}});
        PatternArgReal[0] = RandInt(1) == 1 ? 0 : Pi;
        int last = PickByRank(RankInts{{4, 8, 18, 28}});
        for (int i = 0; i <= last; ++i) {
            PatternArgInt[0] = -i;
            FireFan(e.X, e.Y, FanShot{15, 0, {255, 32, 255}, 2, 255, 1, 0, speed, 0, 0, 16, 0});
        }
    }
    if (OffTheSides(e)) e.State = 0;
}

// Sinks to y 120, fires every PatternArgInt[0] frames (read live; an interval of 0 fires
// nothing) from Age 31 to 899, then rises away.
void EnemyPattern021(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 30) {
        EaseToward(&e.Y, 120, 20);
    } else if (e.Age >= 900) {
        EaseToward(&e.Y, -40, 20);
        if (e.Y < -30) e.State = 0;
    } else if (EveryN(e.Age, PatternArgInt[0])) {
        FireFan(e.X, e.Y,
                AimedFan(10, {0, 0, 255}, PickByRank(RankInts{{5, 7, 15, 19}}),
                         PickByRank(RankReals{{0.31, 0.25, 0.11, 0.08}}),
                         PickByRank(RankReals{{1.1, 1.4, 2, 2.2}}), 1));
    }
}
