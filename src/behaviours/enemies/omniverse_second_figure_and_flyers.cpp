// The enemies of the Omniverse fights against the last opponent: its second figure, which
// shadows the player along the top of the field with ever quicker 7-way fans (144), and the
// five kinds of summoned flyer that cross the field sideways, each firing one volley every
// 100 frames while on the field (146 to 150).
#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/random.h"

namespace {

// The flyers' volleys: black kind-35 bullets in group 1, no blending, no appear animation,
// aimed at the player.
FanShot FlyerShot(int count, double spread, double speed, double angle) {
    return FanShot{35, 1, {0, 0, 0}, 0, 255, count, spread, speed, angle, 0, 0, 0};
}

// Crosses the field by Vx (Y stays); fires the volley when Age is a multiple of 100 with the
// flyer strictly inside the field's width; freed beyond x -20 or 404. nullptr when the
// flyer's slot is empty or it fires nothing this frame.
Enemy* CrossAndCheckVolley(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return nullptr;
    e->X += e->Vx;
    bool fires = e->X > 0 && e->X < 384 && EveryN(e->Age, 100);
    return fires ? e : nullptr;
}

void FreeBeyondTheSides(int slot) {
    Enemy* e = EnemyAt(slot);
    if (e && (e->X > 404 || e->X < -20)) e->State = 0;
}

}  // namespace

// The second figure: eases toward the player's x and toward y 70 (divisor 80 each), and
// fires a black 7-way fan at the player whenever IntArg[1] (the frames since the last fan)
// has reached IntArg[0] (the interval); the interval then shrinks by one down to 2. From
// 45 and 0 the first fan comes on the 46th call, the next ones 45, 44, 43, ... frames apart
// and at last every 3 frames.
void EnemyPattern144(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    EaseToward(&e->X, Player.X, 80);
    EaseToward(&e->Y, 70, 80);
    bool due = e->IntArg[1] == e->IntArg[0];
    e->IntArg[1] += 1;
    if (!due) return;
    FireFan(e->X, e->Y, {2, 2, {0, 0, 0}, 0, 255, 7, 0.8975979010256572, 3.0, 0, 0, 0, 1});
    e->IntArg[1] = 0;
    if (e->IntArg[0] > 2) e->IntArg[0] -= 1;
}

// A 15-way fan at the player.
void EnemyPattern146(int slot) {
    if (Enemy* e = CrossAndCheckVolley(slot)) FireFan(e->X, e->Y, FlyerShot(15, 0.41887902047864, 3.0, 0));
    FreeBeyondTheSides(slot);
}

// A faster 15-way fan turned 0.449 rad off the player.
void EnemyPattern147(int slot) {
    if (Enemy* e = CrossAndCheckVolley(slot)) {
        FireFan(e->X, e->Y, FlyerShot(15, 0.41887902047864, 3.3, 0.4487989505128286));
    }
    FreeBeyondTheSides(slot);
}

// A 7-way fan turned off the player by a random angle (one draw).
void EnemyPattern148(int slot) {
    if (Enemy* e = CrossAndCheckVolley(slot)) {
        double angle = RandReal(6283) * 0.001;
        FireFan(e->X, e->Y, FlyerShot(7, 0.8975979010256572, 2.8, angle));
    }
    FreeBeyondTheSides(slot);
}

// Four single bullets at the player, speeds 1.5 to 3.0.
void EnemyPattern149(int slot) {
    if (Enemy* e = CrossAndCheckVolley(slot)) {
        constexpr double Speeds[4] = {1.5, 2.0, 2.5, 3.0};
        for (double speed : Speeds) FireFan(e->X, e->Y, FlyerShot(1, 0, speed, 0));
    }
    FreeBeyondTheSides(slot);
}

// Two close pairs either side of the player.
void EnemyPattern150(int slot) {
    if (Enemy* e = CrossAndCheckVolley(slot)) {
        FireFan(e->X, e->Y, FlyerShot(2, 0.05, 2.8, 0.15));
        FireFan(e->X, e->Y, FlyerShot(2, 0.05, 2.8, -0.15));
    }
    FreeBeyondTheSides(slot);
}
