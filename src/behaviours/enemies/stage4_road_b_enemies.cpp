// Stage 4, second road: trefoils leaving the drifting scene centre that fire delayed-start
// fans (read from the section's shared values), and enemies closing in on the centre along a
// fixed bearing.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "presentation/background.h"

namespace {

constexpr int DelayedStartMotion = 2;  // waits until PatternArgInt[0], full at [1]
constexpr double ThirdTurn = 2.0943951023932;
constexpr double FifthTurn = 1.25663706143592;

// Moves by (RealArg[0], RealArg[1]); false (and freed) once it is past the section's box.
bool FlyOut(Enemy& e) {
    e.X += e.RealArg[0];
    e.Y += e.RealArg[1];
    if (e.X < -30 || e.X > 414 || e.Y < -30 || e.Y > 478) {
        e.State = 0;
        return false;
    }
    return true;
}

// Fires on Ages that are multiples of period up to the last firing age PatternArgInt[3].
bool FiringAge(const Enemy& e, int period) { return EveryN(e.Age, period) && e.Age <= PatternArgInt[3]; }

struct CloserFans {
    int firstCount;
    double firstSpread, firstAngle;
    int secondCount;
    double secondSpread;
};
constexpr CloserFans CloserFansByRank[4] = {
    {1, 0, Pi, 3, ThirdTurn},
    {3, ThirdTurn, Pi, 3, ThirdTurn},
    {3, ThirdTurn, Pi, 5, FifthTurn},
    {5, FifthTurn, 0, 5, FifthTurn},  // Rank 3 and above
};

}  // namespace

// Flies out of the trefoil; every PatternArgInt[2] frames of Age (up to PatternArgInt[3]) an
// aimed blue fan of four.
void EnemyPattern087(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (!FlyOut(e)) return;
    if (FiringAge(e, PatternArgInt[2])) {
        FireFan(e.X, e.Y, FanShot{10, 0, {0, 0, 255}, 0, 255, 4, HalfPi, PatternArgReal[1], Pi / 4, 0, DelayedStartMotion, 1});
    }
}

// Flies out of the trefoil; every 2 PatternArgInt[2] frames (up to PatternArgInt[3]) a green
// ring of 8/9/10/11 at a random turn.
void EnemyPattern088(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (!FlyOut(e)) return;
    if (!FiringAge(e, 2 * PatternArgInt[2])) return;
    double angle = RandReal(6283) * 0.001;
    int n = PickByRank(RankInts{{8, 9, 10, 11}});
    if (n <= 0) return;
    FireFan(e.X, e.Y, FanShot{10, 0, {0, 255, 0}, 0, 255, n, 6.2831853071796 / n, PatternArgReal[1], angle, 1, DelayedStartMotion, 1});
}

// Closes in on the scene centre along the bearing RealArg[0], its distance RealArg[1]
// shrinking 1.9 a frame (gone at 0); every PatternArgInt[2] + 20 frames of Age, while on the
// field (edges included), a slow yellow fan and a red one, both aimed, by Rank.
void EnemyPattern089(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = SceneCentreX + std::cos(e.RealArg[0]) * e.RealArg[1];
    e.Y = SceneCentreY + std::sin(e.RealArg[0]) * e.RealArg[1];
    e.RealArg[1] -= 1.9;
    if (e.RealArg[1] <= 0) {
        e.State = 0;
        return;
    }
    bool onField = e.X >= 0 && e.X <= 384 && e.Y >= 0 && e.Y <= 448;
    if (!EveryN(e.Age, PatternArgInt[2] + 20) || !onField) return;
    const CloserFans& f = CloserFansByRank[Rank >= 0 && Rank <= 3 ? Rank : 3];
    FireFan(e.X, e.Y, FanShot{4, 1, {255, 255, 0}, 0, 255, f.firstCount, f.firstSpread, 0.3, f.firstAngle, 0, DelayedStartMotion, 1});
    FireFan(e.X, e.Y, FanShot{10, 2, {255, 0, 0}, 0, 255, f.secondCount, f.secondSpread, PatternArgReal[1], 0, 0, DelayedStartMotion, 1});
}
