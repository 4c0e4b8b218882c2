// The Stage-4 boss's bubble sweep: it crosses the top of the field bursting one row of the
// bubble zones as it passes over their columns, then crosses the bottom, where it lifts
// every bubble's float height and lays air bubbles.
#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

constexpr int BubbleColumns = 4;      // zone of row r, column c: r x 4 + c
constexpr int BubbleZoneCount = 16;
constexpr double RowLift = 82;        // one row's height
constexpr double TopLine = 64;
constexpr double BottomLine = 408;
constexpr int BubbleBurstPhase = 2;
constexpr int AirBubbleFirstZone = 20;
constexpr int AirBubblePattern = 84;

void EaseX(Enemy& e, double target, double divisor = 10) { EaseToward(&e.X, target, divisor); }

void BurstBubble(const Enemy& e, int column) {
    Zone* z = ZoneAt(e.IntArg[1] * BubbleColumns + column);
    if (z) z->Phase = BubbleBurstPhase;
}

void NextRow(Enemy& e) {
    e.IntArg[1] += 1;
    if (e.IntArg[1] == 4) e.IntArg[1] = 0;
}

// Every bubble floats one row higher after it bursts next.
void LiftBubbles() {
    for (int i = 0; i < BubbleZoneCount; ++i) Zones[i].RealArg[0] -= RowLift;
}

// Rank 0 lays none, Rank 1 one, Rank 2 two, Rank 3 three.
void LayAirBubbles(const double (&xs)[3]) {
    for (int i = 0; i < 3; ++i) {
        bool laid = i == 0 ? Rank >= 1 : i == 1 ? Rank >= 2 : Rank == 3;
        if (!laid) continue;
        Zone& z = Zones[AirBubbleFirstZone + i];
        z.State = 1;
        z.X = xs[i];
        z.Y = 418;
        z.Radius = 0;
        z.TargetRadius = 48;
        z.Pattern = AirBubblePattern;
        z.PlayerInside = 0;
        z.Phase = 0;
        z.Red = 0.9;
        z.Green = 0.9;
        z.Blue = 0.9;
        if (i == 0) RequestSound(SoundBubble);
    }
}

// A step toward the next column of the sweep: when it is reached (within 0.1 on the side it
// comes from), the next state, its column and the bubble there.
void SweepStep(Enemy& e, bool rightward, int nextState, double nextTarget, int burstColumn) {
    EaseX(e, e.RealArg[0]);
    bool reached = rightward ? e.X >= e.RealArg[0] - 0.1 : e.X <= e.RealArg[0] + 0.1;
    if (!reached) return;
    e.IntArg[0] = nextState;
    e.RealArg[0] = nextTarget;
    if (burstColumn >= 0) BurstBubble(e, burstColumn);
}

}  // namespace

// IntArg[0] the sub-state, IntArg[1] the row being burst, RealArg[0] the column to reach.
void EnemyPattern098(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    switch (e.IntArg[0]) {
    case 0:  // off the left edge, ready for a rightward sweep along the top
        EaseX(e, -160);
        if (e.X <= -150) {
            e.IntArg[0] = 1;
            e.Y = TopLine;
            e.RealArg[0] = 96;
            BurstBubble(e, 0);
        }
        break;
    case 1: SweepStep(e, true, 2, 192, 1); break;
    case 2: SweepStep(e, true, 3, 288, 2); break;
    case 3: SweepStep(e, true, 4, e.RealArg[0], -1); break;
    case 4:  // off the right edge, then along the bottom
        EaseX(e, 544);
        if (e.X >= 534) {
            e.IntArg[0] = 5;
            e.Y = BottomLine;
            LiftBubbles();
            LayAirBubbles({192, 256, 320});
        }
        break;
    case 5:
        EaseX(e, 192, 20);
        if (e.X <= 193) {
            e.IntArg[0] = 10;
            NextRow(e);
        }
        break;
    case 10:  // off the right edge, ready for a leftward sweep along the top
        EaseX(e, 544);
        if (e.X >= 534) {
            e.IntArg[0] = 11;
            e.Y = TopLine;
            e.RealArg[0] = 336;
            BurstBubble(e, 3);
        }
        break;
    case 11: SweepStep(e, false, 12, 240, 2); break;
    case 12: SweepStep(e, false, 13, 144, 1); break;
    case 13: SweepStep(e, false, 14, 48, 0); break;
    case 14: SweepStep(e, false, 15, e.RealArg[0], -1); break;
    case 15:  // off the left edge, then along the bottom
        EaseX(e, -160);
        if (e.X <= -150) {
            e.IntArg[0] = 16;
            e.Y = BottomLine;
            LiftBubbles();
            LayAirBubbles({192, 128, 64});
        }
        break;
    case 16:
        EaseX(e, 192, 20);
        if (e.X >= 191) {
            e.IntArg[0] = 0;
            NextRow(e);
        }
        break;
    default: break;
    }
}
