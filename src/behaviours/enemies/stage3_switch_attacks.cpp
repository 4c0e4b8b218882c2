// The Stage-3 boss's two-colour switch: every bullet of these attacks carries a colour bit
// in IntArg[0] and hurts only while PatternArgInt[3] equals it; the attacks flip that word
// (with the switch sound) on every StageFrame that is a multiple of 100. Bit 0 is drawn in
// the colour kept in PatternArgInt[10..12], bit 1 in [20..22].
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

constexpr int SwitchWord = 3;
constexpr int StraightSwitchPattern = 52;
constexpr int SpiralSwitchPattern = 54;

// The last step of every call: the dangerous colour changes sides.
void RunSwitch() {
    if (!EveryN(StageFrame, 100)) return;
    PatternArgInt[SwitchWord] = 1 - PatternArgInt[SwitchWord];
    RequestSound(SoundSwitch);
}

// The sway about a point of the upper field: ease toward (Tx, Ty) of the phases p, q as they
// stand, then p += 0.01, q += 0.006.
struct Sway {
    double xSin, ySin;  // 60 sin p (068), 90 (074), -60 (075); +20 or -20 sin(0.2 p)
    double baseY;
};

constexpr Sway MidBossSway = {60, 20, 80};   // 068
constexpr Sway LinesSway = {90, -20, 100};   // 074
constexpr Sway ColumnSway = {-60, 20, 100};  // 075

void RunSway(Enemy& e, const Sway& s) {
    double p = e.RealArg[0];
    double q = e.RealArg[1];
    EaseToward(&e.X, 192 + s.xSin * std::sin(p) + 30 * std::sin(0.3 * q), 50);
    EaseToward(&e.Y, s.baseY + s.ySin * std::sin(0.2 * p) + 20 * std::sin(q), 20);
    e.RealArg[0] = p + 0.01;
    e.RealArg[1] = q + 0.006;
}

// The colour of bit b (0 or 1).
Rgb BitColour(int bit) {
    int row = 10 + 10 * bit;
    return Rgb{PatternArgInt[row], PatternArgInt[row + 1], PatternArgInt[row + 2]};
}

// v toward the player's side: down while the boss is not below the player, else up.
double TowardPlayerSide(const Enemy& boss, double v) { return boss.Y <= Player.Y ? v : -v; }

// A kind-21 switch bullet of the bit, already given its pattern and bit; nullptr when the
// group is full (nothing written).
Bullet* SpawnSwitchBullet(int bit, int pattern) {
    Rgb c = BitColour(bit);
    Bullet* b = BulletAt(SpawnBullet(21, 0, c.red, c.green, c.blue, 0, 255, 1, SoundBullet));
    if (!b) return nullptr;
    b->Pattern = pattern;
    b->IntArg[0] = bit;
    return b;
}

// A straight switch bullet at (x, y) with velocity (vx, vy).
void FireSwitchBullet(int bit, double x, double y, double vx, double vy) {
    Bullet* b = SpawnSwitchBullet(bit, StraightSwitchPattern);
    if (!b) return;
    b->X = x;
    b->Y = y;
    b->Vx = vx;
    b->Vy = vy;
}

// One bullet of each colour falling from a random point of the boss's height line; each
// point is drawn only for a bullet that was made, after it.
void DropSwitchPair(const Enemy& boss) {
    for (int bit = 0; bit < 2; ++bit) {
        Bullet* b = SpawnSwitchBullet(bit, StraightSwitchPattern);
        if (!b) continue;
        b->X = RandReal(3840) * 0.1;
        b->Y = boss.Y;
        b->Vx = 0;
        b->Vy = TowardPlayerSide(boss, 1.2);
    }
}

// A rain bullet of bit 1 from a random x, with a slight random drift: x drawn first, then
// the drift, only for a bullet that was made.
void DropRain(const Enemy& boss) {
    Bullet* b = SpawnSwitchBullet(1, StraightSwitchPattern);
    if (!b) return;
    b->X = RandReal(4000) * 0.1 - 8;
    b->Y = boss.Y;
    b->Vx = RandReal(200) * 0.001 - 0.1;
    b->Vy = TowardPlayerSide(boss, boss.RealArg[3]);
}

}  // namespace

// The mid-boss: sways near the top and, for the first IntArg[0] frames of every 120, drops
// pairs of both colours every IntArg[1] frames and again on the frames one past a multiple
// of IntArg[2].
void EnemyPattern068(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    RunSway(e, MidBossSway);
    if (e.Age % 120 <= e.IntArg[0]) {
        if (EveryN(e.Age, e.IntArg[1])) DropSwitchPair(e);
        if (EveryNAt(e.Age, e.IntArg[2], 1)) DropSwitchPair(e);
    }
    RunSwitch();
}

// Every IntArg[0] frames a full-width line at the boss's height, RealArg[2] apart from a
// random start just left of the field: pairs of one colour at Ranks 0 and 1, single
// bullets alternating colour at Ranks 2 and 3, the first colour drawn at random. A spacing
// that is not positive lays no line (the line would never reach the far side).
void EnemyPattern074(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    RunSway(e, LinesSway);
    if (EveryN(e.Age, e.IntArg[0])) {
        int g = RandInt(1);
        double x = -RandReal(160) * 0.1;
        double spacing = e.RealArg[2];
        double vy = TowardPlayerSide(e, 1.2);
        bool pairs = Rank <= 1;
        while (spacing > 0 && x <= 400) {
            FireSwitchBullet(g, x, e.Y, 0, vy);
            if (pairs) {
                x += spacing;
                FireSwitchBullet(g, x, e.Y, 0, vy);
            }
            g = 1 - g;
            x += spacing;
        }
    }
    RunSwitch();
}

// A column of bit 0 onto the player's x every IntArg[0] frames from Age 100, and two rains
// of bit 1 from random points every IntArg[1] and IntArg[2] frames.
void EnemyPattern075(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    RunSway(e, ColumnSway);
    if (e.Age >= 100 && EveryN(e.Age, e.IntArg[0])) {
        FireSwitchBullet(0, Player.X, e.Y, 0, TowardPlayerSide(e, e.RealArg[2]));
    }
    if (EveryN(e.Age, e.IntArg[1])) DropRain(e);
    if (EveryN(e.Age, e.IntArg[2])) DropRain(e);
    RunSwitch();
}

// Two counter-turning spirals from the field centre: IntArg[1] + 1 arms of bit 0 on the
// cycle's frame 0, as many of bit 1 six frames later; each volley's arms start where the
// last one's did plus RealArg[3] (bit 0) or RealArg[4] (bit 1).
void EnemyPattern076(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    bool first = EveryN(e.Age, e.IntArg[0]);
    bool second = !first && EveryNAt(e.Age, e.IntArg[0], 6);
    if (first || second) {
        int bit = first ? 0 : 1;
        for (int i = 0; i <= e.IntArg[1]; ++i) {
            // The arms keep their places when a bullet is refused.
            Bullet* b = SpawnSwitchBullet(bit, SpiralSwitchPattern);
            if (!b) continue;
            b->X = 192;
            b->Y = 224;
            b->RealArg[0] = first ? e.RealArg[0] + i * e.RealArg[2] : e.RealArg[1] - i * e.RealArg[2];
            b->RealArg[1] = first ? PatternArgReal[0] : PatternArgReal[1];
            b->RealArg[2] = 0;
            b->RealArg[3] = PatternArgReal[2];
        }
        if (first) {
            e.RealArg[0] += e.RealArg[3];
        } else {
            e.RealArg[1] += e.RealArg[4];
        }
    }
    RunSwitch();
}
