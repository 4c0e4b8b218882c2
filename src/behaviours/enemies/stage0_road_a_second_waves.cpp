// Stage 0, first road, later waves: falling fairies, ring bursts with a delayed start,
// dive-and-return fairies, square-path fairies trailing delayed fans, and the rising fairy
// spraying crossing pairs. None of them draws a random number.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"

namespace {

bool LateRanks() { return Rank == 2 || Rank == 3; }

// Ring bullets wait where they were fired and ramp up to full speed by Age 120.
constexpr int RingRampEnd = 120;

// 008 and 009: drifting sideways and sinking ever faster, a ring at Age 170 and (Ranks 2, 3)
// an earlier one.
struct RingDropper {
    double drift;
    Rgb colour;
    int earlyAge;
};

constexpr RingDropper RingDroppers[] = {
    {0.9, {255, 17, 119}, 60},   // 008, drifting right
    {-0.9, {17, 119, 255}, 80},  // 009, drifting left
};

void RunRingDropper(int slot, const RingDropper& row) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += row.drift;
    e.Y += e.Vy;
    e.Vy += 0.015;
    if (e.Y >= 468) e.State = 0;
    if (e.Age != 170 && !(LateRanks() && e.Age == row.earlyAge)) return;
    int count = PickByRank(RankInts{{9, 13, 31, 39}});
    double spread = count > 0 ? TwoPi / count : 0;
    SetDelayedStart(0, RingRampEnd);
    FireFan(e.X, e.Y,
            AimedFan(10, row.colour, count, spread, PickByRank(RankReals{{1.3, 1.6, 2.2, 2.5}}), 2));
}

// 011 and 012: right (or left) until Age 80, down until 110, then back out the way they came.
struct SquarePath {
    double inStep;   // X step while Age is at most 80
    double outStep;  // X step after Age 110
    Rgb colour;
};

constexpr SquarePath SquarePaths[] = {
    {2, -3, {0, 255, 255}},   // 011, leaves by the left
    {-2, 3, {255, 128, 0}},   // 012, leaves by the right
};

// A trailing set: fans that leave together and separate by their delayed starts, so each
// set reaches the player as a line.
void FireTrailingSet(const Enemy& e, Rgb colour) {
    FanShot fan = AimedFan(0, colour, PickByRank(RankInts{{1, 1, 5, 7}}),
                           PickByRank(RankReals{{0.3, 0.25, 0.2, 0.18}}),
                           PickByRank(RankReals{{1.1, 1.5, 2, 2}}), 2);
    fan.group = 1;
    fan.appear = 0;
    if (LateRanks()) {
        SetDelayedStart(0, 45);
        FireFan(e.X, e.Y, fan);
    }
    if (Rank >= 1) {
        SetDelayedStart(0, 30);
        FireFan(e.X, e.Y, fan);
    }
    SetDelayedStart(0, 15);
    FireFan(e.X, e.Y, fan);
    fan.motion = 0;
    FireFan(e.X, e.Y, fan);
}

void RunSquarePath(int slot, const SquarePath& row) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 80) {
        e.X += row.inStep;
    } else if (e.Age <= 110) {
        e.Y += 2;
    } else {
        e.X += row.outStep;
        bool gone = row.outStep < 0 ? e.X < -30 : e.X > 414;
        if (gone) e.State = 0;
    }
    if (e.Age == 110 || (LateRanks() && e.Age == 30)) FireTrailingSet(e, row.colour);
}

}  // namespace

// Falls 1.8 a frame, drifting by Vx; one or two fans at Age 92.
void EnemyPattern007(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.Vx;
    e.Y += 1.8;
    if (e.Y >= 468) e.State = 0;
    if (e.Age != 92) return;
    double spread = PickByRank(RankReals{{0.78, 0.52, 0.26, 0.17}});
    double speed = PickByRank(RankReals{{1.7, 1.9, 1.9, 2.1}});
    constexpr Rgb Cyan = {0, 204, 204};
    if (LateRanks()) {
        SetSpeedChange(2, 0.93);
        FireFan(e.X, e.Y, AimedFan(3, Cyan, PickByRank(RankInts{{2, 2, 4, 6}}), spread, speed, 1));
    }
    FireFan(e.X, e.Y, AimedFan(3, Cyan, PickByRank(RankInts{{2, 4, 3, 5}}), spread, speed, 0));
}

void EnemyPattern008(int slot) { RunRingDropper(slot, RingDroppers[0]); }
void EnemyPattern009(int slot) { RunRingDropper(slot, RingDroppers[1]); }

// Dives for 80 frames and climbs back out; at Ranks 2 and 3 drops one bullet straight down
// at the turn.
void EnemyPattern010(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 80) {
        e.Y += 3;
    } else {
        e.Y -= 3;
        if (e.Y < -20) e.State = 0;
    }
    if (e.Age == 80 && LateRanks()) {
        FireFan(e.X, e.Y, FanShot{10, 2, {0, 0, 255}, 0, 255, 1, 0, 2, HalfPi, 1, 0, 0});
    }
}

void EnemyPattern011(int slot) { RunSquarePath(slot, SquarePaths[0]); }
void EnemyPattern012(int slot) { RunSquarePath(slot, SquarePaths[1]); }

// Rises (Vy negative) spraying pairs in fixed directions: diagonals at every Rank, sideways
// from Rank 1, up and down from Rank 2.
void EnemyPattern013(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.Y += e.Vy;
    if (e.Y > 480) e.State = 0;
    if (!EveryN(e.Age, PickByRank(RankInts{{29, 25, 13, 8}})) || !(e.Y < 454)) return;
    double speed = 1.5 + 0.4 * Rank;
    auto pair = [&](Rgb colour, double spread, double angle) {
        FireFan(e.X, e.Y, FanShot{0, 0, colour, 0, 255, 2, spread, speed, angle, 1, 0, 1});
    };
    pair({204, 204, 0}, HalfPi, -HalfPi);
    pair({0, 204, 204}, HalfPi, HalfPi);
    if (Rank >= 1) pair({204, 0, 204}, Pi, HalfPi);
    if (Rank >= 2) pair({34, 34, 255}, Pi, 0);
}
