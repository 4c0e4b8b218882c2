// Stage 1's mid-boss attack: she sways about the middle at height 160 and, once the script
// arms her, fires hexagonal rings of six colours as short trains of turning bullets, and
// with every few trains a colour burst around the player's direction.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"

namespace {

constexpr Rgb HexColours[6] = {{0, 0, 255}, {255, 0, 255}, {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}};
constexpr int TrainRings = 5;
constexpr int TrainRingDelay = 4;  // each ring of a train starts 4 frames after the last

struct BurstByRank {
    int everyTrains;  // a burst with every n-th train
    int lo, hi;       // the burst's rows
    double speed;     // row 0's speed; each row 0.3 faster
};
constexpr BurstByRank Bursts[4] = {{4, 0, 0, 1.7}, {4, 0, 0, 2}, {5, -2, 3, 2.3}, {5, -3, 4, 2.5}};

void FireTrain(const Enemy& e) {
    for (int i = 0; i < TrainRings; ++i) {
        PatternArgInt[0] = -TrainRingDelay * i;
        for (int j = 0; j < 6; ++j) {
            FireFan(e.X, e.Y,
                    FanShot{11, 2, HexColours[j], 2, 255, 1, 0, PatternArgReal[3], j * Pi / 3 + e.RealArg[1], 1,
                            24, 0});
        }
    }
}

void FireBurst(const Enemy& e, const BurstByRank& burst) {
    for (int i = burst.lo; i <= burst.hi; ++i) {
        for (int j = 0; j < 6; ++j) {
            FireFan(e.X, e.Y,
                    FanShot{1, 1, HexColours[j], 0, 255, 1, 0, burst.speed + 0.3 * i,
                            (j + e.IntArg[2]) * Pi / 3 + 0.12 * i, 0, 0, 1});
        }
    }
}

}  // namespace

// Sways 50 px about x 192 (phase RealArg[0]) and eases toward y 160; armed (IntArg[0] 1),
// every PatternArgInt[1] frames of Age (read live; 0 fires nothing) a train of five hexagons
// at the live speed PatternArgReal[3], turned by RealArg[1], which then turns on by the live
// PatternArgReal[2]. IntArg[1] counts the trains to the next burst, IntArg[2] the bursts.
void EnemyPattern029(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = 192 + 50 * std::cos(e.RealArg[0]);
    e.RealArg[0] += 0.017;
    EaseToward(&e.Y, 160, 10);
    if (e.IntArg[0] != 1 || !EveryN(e.Age, PatternArgInt[1])) return;
    FireTrain(e);
    e.IntArg[1] += 1;
    if (InRange(Rank, CountOf(Bursts)) && e.IntArg[1] == Bursts[Rank].everyTrains) {
        e.IntArg[1] = 0;
        e.IntArg[2] += 1;
        FireBurst(e, Bursts[Rank]);
    }
    e.RealArg[1] += PatternArgReal[2];
}
