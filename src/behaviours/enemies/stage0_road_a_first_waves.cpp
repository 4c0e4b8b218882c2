// Stage 0, first road: the fairies that swoop or weave in and fire one or two aimed fans.
// Fairies 001 to 004 draw one discarded random number at the end of their frame.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/game_state.h"
#include "core/random.h"

namespace {

// Speed-change fans start at three times their speed and slow toward it.
void SetRoadSpeedChange() { SetSpeedChange(2, 0.95); }

bool EarlyRanks() { return Rank == 0 || Rank == 1; }
bool LateRanks() { return Rank == 2 || Rank == 3; }

// The fans of the weaving fairies 003 and 004: one fire age at Ranks 0 and 1, two at Ranks 2
// and 3; a lone-bullet colour or a pair colour chosen by the fairy.
struct WeaverFans {
    int kind;
    int earlyAge;  // Ranks 0, 1
    Rgb single;    // Ranks 0, 1: one bullet; Ranks 2, 3: seven
    Rgb paired;    // Ranks 0, 1: two bullets; Ranks 2, 3: six
};

constexpr WeaverFans FallingWeaverFans = {3, 80, {255, 34, 34}, {34, 34, 255}};
constexpr WeaverFans DriftingWeaverFans = {0, 120, {255, 119, 0}, {34, 255, 34}};

void FireWeaverFans(const Enemy& e, const WeaverFans& w, bool single) {
    bool fires = (EarlyRanks() && e.Age == w.earlyAge) ||
                 (LateRanks() && (e.Age == 14 || e.Age == 80));
    if (!fires) return;
    int count = EarlyRanks() ? (single ? 1 : 2) : (single ? 7 : 6);
    double spread = PickByRank(RankReals{{0.8, 0.7, 0.2, 0.18}});
    double speed = PickByRank(RankReals{{1.1, 1.3, 1.8, 2}});
    SetRoadSpeedChange();
    FireFan(e.X, e.Y, AimedFan(w.kind, single ? w.single : w.paired, count, spread, speed, 1));
}

}  // namespace

// Swoops in from its side, hovers, fires once, then climbs away accelerating sideways.
void EnemyPattern001(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    bool fromLeft = e.IntArg[0] == 0;
    if (e.Age <= 100) {
        e.X += fromLeft ? 2 : -2;
        e.Y += 4 - e.Age / 20;
    }
    if (e.Age == 150) {
        // The paler fairies hold their fire at Rank 0, and skip the frame's draw too.
        if (Rank == 0 && e.Kind >= 2) return;
        Rgb colour = fromLeft ? Rgb{255, 0, 0} : Rgb{0, 204, 0};
        FireFan(e.X, e.Y,
                AimedFan(0, colour, PickByRank(RankInts{{1, 1, 5, 7}}), 0.2,
                         PickByRank(RankReals{{1.1, 1.3, 1.6, 1.6}}), 0));
    }
    if (e.Age >= 170) {
        e.X += fromLeft ? e.Vx + 1 : -e.Vx - 1;
        e.Y -= 0.7;
        e.Vx += 0.09;
        if (e.X > 404 || e.X < -20) e.State = 0;
    }
    RandInt(1);
}

// Flies in by its velocity for 2 x IntArg[0] frames, fires at Age 50, drifts out from 160.
void EnemyPattern002(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 2 * e.IntArg[0]) {
        e.X += e.Vx;
        e.Y += e.Vy;
    } else if (e.Age == 50) {
        SetRoadSpeedChange();
        FireFan(e.X, e.Y,
                AimedFan(0, {221, 34, 0}, PickByRank(RankInts{{2, 3, 9, 11}}),
                         PickByRank(RankReals{{0.7, 0.45, 0.22, 0.2}}),
                         PickByRank(RankReals{{1.1, 1.3, 2, 2.2}}), 1));
    } else if (e.Age >= 160) {
        e.X += e.RealArg[0];
        e.Y += 1;
        if (e.X <= -20 || e.X >= 404) e.State = 0;
    }
    RandInt(1);
}

// Falls slowly weaving about the line RealArg[0].
void EnemyPattern003(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = e.RealArg[0] + 20 * std::sin(e.RealArg[1]);
    e.RealArg[1] += e.RealArg[2];
    e.Y += 0.9;
    if (e.Y > 468) e.State = 0;
    FireWeaverFans(e, FallingWeaverFans, e.Kind == 0);
    RandInt(1);
}

// Weaves about a line that drifts against the phase step while it falls.
void EnemyPattern004(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = e.RealArg[0] + 20 * std::sin(e.RealArg[1]);
    e.RealArg[0] -= 30 * e.RealArg[2];
    e.Y += 0.9;
    e.RealArg[1] += e.RealArg[2];
    if (e.X < -50 || e.X > 434) e.State = 0;
    FireWeaverFans(e, DriftingWeaverFans, e.RealArg[2] > 0);
    RandInt(1);
}

// Crosses sideways weaving up and down about a line that sinks 0.4 a frame.
void EnemyPattern006(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X -= 50 * e.RealArg[2];
    e.Y = e.RealArg[0] + 20 * std::sin(e.RealArg[1]);
    if (e.Age > 100 && (e.X < -20 || e.X > 404)) e.State = 0;
    e.RealArg[1] += e.RealArg[2];
    e.RealArg[0] += 0.4;
    bool fires = (EarlyRanks() && e.Age == 76) || (LateRanks() && e.Age == 36);
    if (!fires) return;
    Rgb colour = e.Kind == 0 ? Rgb{255, 34, 34} : Rgb{0, 255, 0};
    SetRoadSpeedChange();
    FireFan(e.X, e.Y,
            AimedFan(10, colour, EarlyRanks() ? 2 : 5, PickByRank(RankReals{{0.55, 0.4, 0.2, 0.18}}),
                     PickByRank(RankReals{{1.1, 1.3, 1.8, 2}}), 1));
}
