// Stage 1, first road: fairies that stop, shoot and fly back up, a fairy weaving down the
// middle, fairies that swing on large arcs from above the field and fire fading sets of
// fans, and a large fairy that glides to a stop, weakens and fires two long bursts.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"

namespace {

// A fan from the enemy, no blending, with the appear animation.
void FireFrom(const Enemy& e, int kind, int group, Rgb colour, int count, double spread, double speed,
              double angle, int absolute, int motion) {
    FireFan(e.X, e.Y, FanShot{kind, group, colour, 0, 255, count, spread, speed, angle, absolute, motion, 1});
}

// ---- the arcs (026, 027) ----

struct ArcFairy {
    int firstAge, secondAge;  // the second set only at Ranks 2 and 3
    bool blueToGreen;         // 026: (0, 64 i, 255 - 32 i); 027: (64 i, 255 - 32 i, 0)
};

constexpr ArcFairy ArcFairies[] = {
    {28, 56, true},    // 026
    {68, 120, false},  // 027
};

// On an arc of radius 128 about (RealArg[2], -10): RealArg[0] the angle in degrees, RealArg[1]
// its step.
void SwingOnArc(Enemy& e) {
    e.RealArg[0] += e.RealArg[1];
    double d = DegToRad(e.RealArg[0]);
    e.X = e.RealArg[2] + 128 * std::cos(d);
    e.Y = -10 + 128 * std::sin(d);
}

// A fading set: aimed 3-way fans i = 0..last, each slower and further along the colours,
// their bullets ramping up to full speed over their first 10 frames.
void FireFadingSet(const Enemy& e, bool blueToGreen) {
    struct SetByRank {
        int last;
        double speed, slowdown;
    };
    constexpr SetByRank Sets[4] = {{0, 1.3, 0.4}, {2, 2, 0.5}, {3, 2.2, 0.6}, {4, 2.4, 0.5}};
    if (!InRange(Rank, CountOf(Sets))) return;
    const SetByRank& set = Sets[Rank];
    for (int i = 0; i <= set.last; ++i) {
        Rgb colour = blueToGreen ? Rgb{0, 64 * i, 255 - 32 * i} : Rgb{64 * i, 255 - 32 * i, 0};
        SetDelayedStart(0, 10);
        FireFrom(e, 10, 0, colour, 3, 0.25, set.speed - set.slowdown * i, 0, 0, 2);
    }
}

void RunArcFairy(int slot, const ArcFairy& row) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    SwingOnArc(e);
    if (e.Age == row.firstAge || (Rank >= 2 && Rank <= 3 && e.Age == row.secondAge)) {
        FireFadingSet(e, row.blueToGreen);
    }
}

// ---- the large fairy's bursts (028) ----

struct Burst {
    int first1, last1, first2, last2;  // its two windows of Age
    int interval;
    Rgb colour;
    RankInts count;
    RankReals spread;
    double extraSpeed;  // on top of the Rank's base speed
};

constexpr RankReals LargeFairyBaseSpeed = {{1.3, 1.8, 2, 2}};
constexpr Burst LargeFairyBursts[] = {
    {128, 158, 224, 256, 8, {0, 0, 255}, {{5, 9, 11, 11}}, {{0.3, 0.18, 0.14, 0.14}}, 1},
    {180, 200, 260, 280, 5, {255, 128, 0}, {{6, 10, 12, 12}}, {{0.3, 0.14, 0.12, 0.12}}, 2},
};

}  // namespace

// Falls by Vy, slowing by 0.03 a frame; at Age 100 - 10 Rank it turns back up at speed 3 with
// an aimed fan (none at Rank 0 from an even IntArg[1]), the redder and one bullet smaller
// when IntArg[0] is set. Freed at y -20 or above.
void EnemyPattern024(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.Y += e.Vy;
    e.Vy -= 0.03;
    if (e.Y <= -20) {
        e.State = 0;
        return;
    }
    if (e.Age != PickByRank(RankInts{{100, 90, 80, 70}})) return;
    e.Vy = -3;
    if (Rank == 0 && e.IntArg[1] % 2 == 0) return;
    bool red = e.IntArg[0] != 0;
    int count = red ? PickByRank(RankInts{{5, 7, 9, 11}}) : PickByRank(RankInts{{6, 8, 10, 12}});
    FireFrom(e, 0, 0, red ? Rgb{255, 96, 32} : Rgb{240, 140, 0}, count,
             PickByRank(RankReals{{0.52, 0.32, 0.22, 0.18}}), PickByRank(RankReals{{1.5, 1.8, 2, 2}}),
             0, 0, 0);
}

// Weaves 128 px either side of the middle while it sinks by 1.5; an aimed fan at Age 20 and,
// at Ranks 2 and 3, a downward fan at Age 60. Freed once at y 460 or below.
void EnemyPattern025(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = 192 + 128 * std::sin(e.RealArg[0]);
    e.Y += 1.5;
    e.RealArg[0] += 0.03;
    if (e.Y >= 460) {
        e.State = 0;
        return;
    }
    if (e.Age == 20) {
        FireFrom(e, 11, 1, {255, 0, 0}, PickByRank(RankInts{{2, 5, 7, 9}}),
                 PickByRank(RankReals{{0.68, 0.34, 0.15, 0.12}}), 1.5, 0, 0, 0);
    }
    if (e.Age == 60 && (Rank == 2 || Rank == 3)) {
        FireFrom(e, 10, 2, {255, 0, 255}, Rank == 2 ? 11 : 13, Rank == 2 ? 0.32 : 0.25, 2, HalfPi, 1, 0);
    }
}

// Swings on its arc and fires a fading set at Age 28 (and 56 at Ranks 2 and 3); freed once
// back at y -20 or above.
void EnemyPattern026(int slot) {
    RunArcFairy(slot, ArcFairies[0]);
    Enemy* e = EnemyAt(slot);
    if (e && e->Y <= -20) e->State = 0;
}

// The same arc, its sets at Ages 68 and 120 from green toward red; freed past either side.
void EnemyPattern027(int slot) {
    RunArcFairy(slot, ArcFairies[1]);
    Enemy* e = EnemyAt(slot);
    if (e && (e->X < -20 || e->X > 404)) e->State = 0;
}

// Glides in by RealArg[0] (x 0.95 a frame) until Age 100, where its hit points drop to a
// hundredth, rounded up; then two windows of blue downward fans every 8 frames and two of
// orange ones every 5; from Age 430 it climbs away to the upper right.
void EnemyPattern028(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 100) {
        e.Y += e.RealArg[0];
        e.RealArg[0] *= 0.95;
    }
    if (e.Age == 100) e.Hp = HundredthOfHitPoints(e.Hp);
    for (const Burst& burst : LargeFairyBursts) {
        bool inWindow = (e.Age >= burst.first1 && e.Age <= burst.last1) ||
                        (e.Age >= burst.first2 && e.Age <= burst.last2);
        if (!inWindow || !EveryN(e.Age, burst.interval)) continue;
        FireFrom(e, 11, 0, burst.colour, PickByRank(burst.count), PickByRank(burst.spread),
                 PickByRank(LargeFairyBaseSpeed) + burst.extraSpeed, HalfPi, 1, 0);
    }
    if (e.Age >= 430) {
        e.X += 1;
        e.Y -= 1.5;
        if (e.Y <= -20) e.State = 0;
    }
}
