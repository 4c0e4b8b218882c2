// Stage 1's large enemy that closes the second road, and the boss's two ordinary attacks:
// rainbow rings of spiralling bullets from her entrance behaviour, and rainbow rings of
// delayed, turning bullets with an aimed ring at a longer interval.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"

namespace {

constexpr int WheelSize = 12;

// Sways 50 px about x 192 on the phase RealArg[0].
void SwayAboutMiddle(Enemy& e) {
    e.X = 192 + 50 * std::cos(e.RealArg[0]);
    e.RealArg[0] += 0.017;
}

// One ring of the large enemy: n bullets that go straight and, from Age 41, turn by turn.
void LayCurvingRing(const Enemy& e, int n, double a, Rgb colour, double turn) {
    for (int j = 0; j < n; ++j) {
        Bullet* b = SpawnShot(9, 0, colour, 2, 1);
        if (!b) continue;
        b->X = e.X;
        b->Y = e.Y;
        b->Age = 0;
        b->Pattern = 28;
        b->RealArg[0] = TwoPi * j / n + a;
        b->RealArg[1] = e.RealArg[1];
        b->RealArg[2] = turn;
    }
}

}  // namespace

// Drops in fast (RealArg[0] x 0.9 a frame); for Ages 70..260 every IntArg[0] frames (0 fires
// nothing) two rings of 9/15/19/23 at speed RealArg[1], red straight and blue curving, one
// draw turning both; at its first volley its hit points drop to a hundredth, rounded up.
// From Age 300 it climbs away.
void EnemyPattern035(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.Y += e.RealArg[0];
    e.RealArg[0] *= 0.9;
    if (e.Age >= 300) {
        e.Y -= 3;
        if (e.Y < -30) e.State = 0;
        return;
    }
    if (e.Age < 70 || e.Age > 260 || !EveryN(e.Age, e.IntArg[0])) return;
    if (e.IntArg[1] == 0) {
        e.IntArg[1] = 1;
        e.HpMax = HundredthOfHitPoints(e.Hp);
        e.Hp = e.HpMax;
    }
    double a = RandReal(392.699081698725) / 1000;
    int n = PickByRank(RankInts{{9, 15, 19, 23}});
    LayCurvingRing(e, n, a, {255, 0, 0}, 0);
    LayCurvingRing(e, n, a, {0, 0, 255}, 0.008);
}

// The boss's entrance and first attack: sways about x 192 and settles toward y 80; once
// IntArg[0] is 1, every PatternArgInt[1] frames of Age (0 fires nothing) PatternArgInt[2] + 1
// rings of twelve wheel colours at the live speed PatternArgReal[3], ring r starting 2r
// frames late, all turned by RealArg[1], which then turns by PatternArgReal[2].
void EnemyPattern036(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    SwayAboutMiddle(e);
    EaseToward(&e.Y, 80, 10);
    if (e.IntArg[0] != 1 || !EveryN(e.Age, PatternArgInt[1])) return;
    for (int r = 0; r <= PatternArgInt[2]; ++r) {
        PatternArgInt[0] = r;
        for (int j = 0; j < WheelSize; ++j) {
            FireFan(e.X, e.Y,
                    FanShot{11, 0, ColourWheel[j], 2, 255, 1, 0, PatternArgReal[3], e.RealArg[1] + j * Pi / 6, 1,
                            29, 0});
        }
    }
    e.RealArg[1] += PatternArgReal[2];
}

// The boss's second ordinary attack: sways about x 192; every PatternArgInt[1] frames of Age
// (0 fires nothing) twelve rings of IntArg[6] bullets, ring r starting 3r frames late and
// coloured along the wheel from IntArg[3], each ring's heading stepped by the turn sign
// PatternArgInt[2] x PatternArgReal[4] (one draw sets the first); the sign flips and the
// colours move on with each volley. At Ages 99, 99 + IntArg[4] ... an aimed ring of twelve
// (with a faster twin at Ranks 2 and 3), its colours one step further each time.
void EnemyPattern038(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    SwayAboutMiddle(e);
    if (EveryN(e.Age, PatternArgInt[1])) {
        double a = RandReal(314) * 0.01;
        int n = e.IntArg[6];
        for (int r = 0; r < WheelSize; ++r) {
            PatternArgInt[0] = r;
            if (n >= 1) {
                FireFan(e.X, e.Y,
                        FanShot{0, 0, WheelColour(r + e.IntArg[3]), 0, 255, n, TwoPi / n, PatternArgReal[3], a, 1,
                                30, 0});
            }
            a -= PatternArgInt[2] * PatternArgReal[4];
        }
        e.IntArg[3] += 1;
        PatternArgInt[2] = -PatternArgInt[2];
    }
    if (EveryNAt(e.Age, e.IntArg[4], 99)) {
        e.IntArg[5] += 1;
        for (int j = 0; j < WheelSize; ++j) {
            double angle = (j + e.IntArg[5]) * Pi / 6;
            FireFan(e.X, e.Y, FanShot{1, 0, ColourWheel[j], 2, 255, 1, 0, 1.8, angle, 0, 0, 1});
            if (Rank > 1) FireFan(e.X, e.Y, FanShot{1, 0, ColourWheel[j], 2, 255, 1, 0, 2.5, angle, 0, 0, 1});
        }
    }
}
