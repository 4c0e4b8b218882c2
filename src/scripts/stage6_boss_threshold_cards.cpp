// The Extra boss's cards of phase 20, one for each character: after a burst of power items
// and a move, each changes its attack as her hit points fall past two thresholds, clearing
// the field at each change. Card 149: a wide ring about the player and a small ring of
// partner nodes about her that send red bullets along the chords; card 150: she crosses the
// field herself, leaving emitters that curve to the edges and burst; card 151: wheels of
// bullets that open about a point below her and leave green trails, with fans.
//
// Shared slots:
// - card 149: PatternArgInt[0] 100 (the chord travel time), [1] her hit points at the end of
//   the previous call, [2] frames since the card began or since the last threshold;
//   PatternArgReal[0], [1] the node ring's centre, [2], [3] the wide ring's centre.
// - card 150: PatternArgInt[1] the previous call's hit points; PatternArgReal[0] her x step a
//   frame, [1] her target y.
// - card 151: PatternArgInt[0] frames since the card began or since the last threshold (T),
//   [1] the previous call's hit points.
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/items.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "scripts/script_helpers.h"
#include "scripts/stage6_boss.h"

namespace {

constexpr int StartingHp = 90000;  // above every threshold: none fires before she is hurt

// Which threshold her hit points passed in this call: 2 the lower one (also when both were
// passed at once), 1 the upper one, 0 none.
int ThresholdPassed(int previousHp, int hp, int upper, int lower) {
    if (previousHp > lower && hp <= lower) return 2;
    if (previousHp > upper && hp <= upper) return 1;
    return 0;
}

// A free item record, cleared; nullptr when the pool is full (that item is skipped).
Item* FreeItem() {
    int slot = FindFreeItem();
    if (!InRange(slot, ItemPoolSize)) return nullptr;
    Items[slot] = Item{};
    return &Items[slot];
}

void Charge(int type, int red, int green, int blue, double x, double y) {
    ChargeExtra(nullptr, type, red, green, blue, x, y, false);
}

// Her opening of every card of the phase: three rings of twenty power items and a point
// item, then a move by character (the draw is taken for every character).
void RunOpening(Enemy* boss) {
    int f = StageFrame;
    if (f == 100) {
        double x = 0, y = 0;
        if (boss) {
            x = boss->X < 0 ? 0 : boss->X > 384 ? 384 : boss->X;
            y = boss->Y;
        }
        for (int r = 0; r < 3; ++r) {
            double a0 = RandReal(6283) * 0.001;
            double speed = (48 + 12 * r) / 20.0;
            for (int k = 0; k < 20; ++k) {
                Item* item = boss ? FreeItem() : nullptr;
                if (!item) continue;
                double direction = TwoPi * k / 20 + a0;
                item->State = 1;
                item->X = x;
                item->Y = y;
                item->Vx = speed * std::cos(direction);
                item->Vy = speed * std::sin(direction);
                item->FallSpeed = -3;
            }
        }
        if (Item* item = boss ? FreeItem() : nullptr) {
            item->State = 1;
            item->Kind = 1;
            item->X = x;
            item->Y = y;
            item->FallSpeed = -3;
        }
    }
    if (f == 130) {
        bool left = RandInt(1) != 0;
        MoveExtraBoss(boss, SelectByPlayerReal(192, left ? 20 : 364, 192),
                      SelectByPlayerReal(90, 120, 140), 16, 16);
    }
}

// ---- card 149 ---------------------------------------------------------------------------

void LayNodeRings(Enemy* boss) {
    PatternArgReal[0] = boss->X;
    PatternArgReal[1] = boss->Y;
    PatternArgReal[2] = Player.X;
    PatternArgReal[3] = Player.Y;
    PatternArgInt[0] = 100;
    PatternArgInt[1] = StartingHp;
    PatternArgInt[2] = 0;
    Charge(14, 255, 0, 0, PatternArgReal[0], PatternArgReal[1]);
    Charge(14, 255, 0, 0, PatternArgReal[2], PatternArgReal[3]);
    double a = RandReal(6283) * 0.001;
    double b = RandReal(6283) * 0.001;
    for (int k = 0; k < 16; ++k) {
        int p = SpawnBullet(1, 0, 255, 0, 0, 2, 255, 1, SoundBullet);
        if (Bullet* wide = BulletAt(p)) {
            wide->RealArg[0] = k * Pi / 8 + a;
            wide->RealArg[1] = 600;
            wide->X = PatternArgReal[2] + 600 * std::cos(wide->RealArg[0]);
            wide->Y = PatternArgReal[3] + 600 * std::sin(wide->RealArg[0]);
            wide->Pattern = 183;
            wide->CancelProof = 1;
        }
        // The node keeps its partner as returned: -1 when the wide ring's bullet found no
        // slot, which the node then treats as gone.
        if (Bullet* node = BulletAt(SpawnBullet(1, 0, 255, 0, 0, 2, 255, 1, SoundBullet))) {
            node->IntArg[0] = p;
            node->IntArg[1] = k;
            node->IntArg[2] = (k % 2) * 60;
            node->RealArg[0] = k * Pi / 8 + b;
            node->RealArg[1] = 50;
            node->X = PatternArgReal[0] + 50 * std::cos(node->RealArg[0]);
            node->Y = PatternArgReal[1] + 50 * std::sin(node->RealArg[0]);
            node->Pattern = 182;
            node->CancelProof = 1;
        }
    }
}

void RedFanPair(const Enemy* boss, double speed1, double speed2) {
    SpawnBulletFan(16, 0, 255, 0, 0, 0, 255, boss->X, boss->Y, 16, Pi / 8, speed1, 0, 0, 0, 1, SoundBullet);
    SpawnBulletFan(16, 0, 255, 0, 0, 0, 255, boss->X, boss->Y, 16, Pi / 8, speed2, Pi / 16, 0, 0, 1,
                   SoundBullet);
}

// ---- card 150 ---------------------------------------------------------------------------

// One emitter that curves out to an edge (185); band 0, 1 or 2 by her hit points.
void CrossingEmitter(const Enemy* boss, int band, double angleBase, double angleRange) {
    Bullet* b = BulletAt(SpawnBullet(1, 0, 0, 0, 255, 2, 255, 0, SoundBullet));
    if (!b) return;
    b->IntArg[0] = 0;
    b->IntArg[1] = band;
    b->RealArg[0] = RandReal(angleRange) * 0.001 + angleBase;
    b->RealArg[1] = RandReal(280) * 0.0001 - 0.014;
    b->X = boss->X;
    b->Y = boss->Y;
    b->Pattern = 185;
    b->CancelProof = 1;
}

void RunCrossing(Enemy* boss, int f) {
    int t = f % 300;
    if (t == 0) {
        Charge(12, 0, 0, 255, boss->X, boss->Y);
        Charge(13, 0, 0, 255, Player.X, Player.Y);
    }
    if (t == 40) {
        Charge(14, 0, 0, 255, boss->X, boss->Y);
        Charge(14, 0, 0, 255, Player.X, Player.Y);
        double tx = boss->X <= 192 ? 364 - RandReal(200) * 0.1 : RandReal(200) * 0.1 + 20;
        PatternArgReal[0] = (tx - boss->X) / 220;
        PatternArgReal[1] = RandReal(600) * 0.1 + 90;
    }
    if (t < 80) return;
    boss->X += PatternArgReal[0];
    EaseToward(&boss->Y, PatternArgReal[1], 80);
    constexpr double Up = -1.8707963267949002;
    if (boss->Hp > 22000) {
        if (f % 22 == 0) CrossingEmitter(boss, 0, Up, 600);
    } else if (boss->Hp > 11000) {
        if (f % 34 == 0) CrossingEmitter(boss, 1, 1.3207963267949, 500);
    } else if (f % 48 == 0) {
        CrossingEmitter(boss, 2, Up, 600);
    } else if (f % 48 == 24) {
        CrossingEmitter(boss, 2, 1.2707963267949, 600);
    }
}

// ---- card 151 ---------------------------------------------------------------------------

constexpr double FiveSixthsPi = 2.6179938779915;
constexpr double SevenSixthsPi = 3.6651914291881003;

// A wheel of 32 bullets spreading from (192, 140) toward their angles and distances; every
// p-th one from the seed leaves a trail. The colour and angle of bullet j come from `look`.
struct WheelLook {
    int red, green, blue;
    double angle;
};
void Wheel(WheelLook (*look)(int j, const WheelLook& plain), const WheelLook& plain, double base,
           double divisor, int period, int seed) {
    for (int j = 0; j < 32; ++j) {
        WheelLook l = look(j, plain);
        Bullet* b = BulletAt(SpawnBullet(1, 0, l.red, l.green, l.blue, 2, 255, 0, SoundBullet));
        if (!b) continue;
        b->RealArg[0] = 0;
        b->RealArg[1] = l.angle;
        b->RealArg[2] = 0;
        b->RealArg[3] = 12 * j + base;
        b->RealArg[4] = divisor;
        b->IntArg[0] = EveryNAt(j, period, seed) ? 1 : 0;
        b->X = 192;
        b->Y = 140;
        b->Pattern = 187;
        b->CancelProof = 1;
    }
}
WheelLook Plain(int, const WheelLook& plain) { return plain; }
// The last band's wheel: blue at pi for j % 4 of 0 or 1, red at -pi otherwise.
WheelLook Split(int j, const WheelLook&) {
    return j % 4 <= 1 ? WheelLook{0, 0, 255, Pi} : WheelLook{255, 0, 0, -Pi};
}

void GreenFanPair(const Enemy* boss, double speed1, double speed2) {
    SpawnBulletFan(16, 0, 0, 255, 0, 0, 255, boss->X, boss->Y, 16, Pi / 8, speed1, 0, 0, 0, 1, SoundBullet);
    SpawnBulletFan(16, 0, 0, 255, 0, 0, 255, boss->X, boss->Y, 16, Pi / 8, speed2, Pi / 16, 0, 0, 1,
                   SoundBullet);
}

void GreenChargesOrWarnings(const Enemy* boss, int t) {
    if (t == 0) {
        Charge(12, 0, 255, 0, boss->X, boss->Y);
        Charge(13, 0, 255, 0, Player.X, Player.Y);
    }
    if (t == 40) {
        Charge(14, 0, 255, 0, boss->X, boss->Y);
        Charge(14, 0, 255, 0, Player.X, Player.Y);
    }
}

void RunWheelsStrong(const Enemy* boss, int t) {
    t %= 300;
    GreenChargesOrWarnings(boss, t);
    if (t == 60) {
        int s = RandInt(5);
        Wheel(Plain, {0, 0, 255, FiveSixthsPi}, 16, 30, 6, s);
    }
    if (t == 120) {
        int s = RandInt(5);
        Wheel(Plain, {255, 0, 0, -FiveSixthsPi}, 22, 30, 6, s);
    }
    if (t == 180) GreenFanPair(boss, 2.0, 1.0);
    if (t == 230) GreenFanPair(boss, 1.75, 0.75);
    if (t == 280) GreenFanPair(boss, 1.5, 0.5);
}

void RunWheelsHurt(const Enemy* boss, int t) {
    t %= 440;
    GreenChargesOrWarnings(boss, t);
    if (t == 60) {
        int s = RandInt(5);
        Wheel(Plain, {0, 0, 255, SevenSixthsPi}, 16, 60, 6, s);
    }
    if (t == 280) {
        int s = RandInt(5);
        Wheel(Plain, {255, 0, 0, -SevenSixthsPi}, 22, 60, 6, s);
    }
    if (t == 100 || t == 320) GreenFanPair(boss, 2.0, 1.0);
    if (t == 160 || t == 380) GreenFanPair(boss, 1.5, 0.5);
}

void RunWheelsWeak(const Enemy* boss, int t) {
    int c = t % 370;
    GreenChargesOrWarnings(boss, c);
    if (c == 60) {
        int s = RandInt(2);
        Wheel(Split, {}, 16, 40, 3, s);
    }
    if (t % 80 == 0) {
        // Forward rings at 1.5 and backward ones at 0.7, each with two slight turns either way.
        auto fan = [boss](double speed, double angle) {
            SpawnBulletFan(16, 0, 0, 255, 0, 0, 255, boss->X, boss->Y, 5, TwoPi / 5, speed, angle, 0, 0,
                           1, SoundBullet);
        };
        fan(1.5, 0);
        fan(0.7, Pi);
        for (int i = 1; i <= 2; ++i) {
            fan(1.5, 0.04 * i);
            fan(1.5, -0.04 * i);
            fan(0.7, Pi + 0.04 * i);
            fan(0.7, Pi - 0.04 * i);
        }
    }
    if (t % 160 == 0) {
        SpawnBulletFan(16, 0, 0, 255, 0, 0, 255, boss->X, boss->Y, 19, 0.33069396353576846, 2.0, HalfPi,
                       1, 0, 1, SoundBullet);
    }
}

}  // namespace

void RunExtraNodeRingCard(Enemy* boss, const ExtraCard& card) {
    RunOpening(boss);
    int f = StageFrame;
    if (f == card.BeginFrame) BeginExtraCard(boss, card);
    if (!boss) return;
    if (f == 300) {
        Charge(12, 255, 0, 0, boss->X, boss->Y);
        Charge(13, 255, 0, 0, Player.X, Player.Y);
    }
    if (f == 340) LayNodeRings(boss);
    if (f < 340) return;
    EaseToward(&PatternArgReal[0], boss->X, 100);
    EaseToward(&PatternArgReal[1], boss->Y, 100);
    EaseToward(&PatternArgReal[2], boss->X, 150);
    EaseToward(&PatternArgReal[3], boss->Y, 150);
    if (f % 50 == 0) RedFanPair(boss, 2.0, 1.7);
    if (f % 400 == 339) {
        boss->RealArg[0] = RandReal(1600) * 0.1 + 112;
        boss->RealArg[1] = RandReal(400) * 0.1 + 70;
    }
    if (ThresholdPassed(PatternArgInt[1], boss->Hp, 18000, 9000) != 0) {
        EraseBullets(0);  // the cancel-proof rings stay
        PatternArgInt[2] = 0;
    }
    PatternArgInt[1] = boss->Hp;
    PatternArgInt[2] += 1;
}

void RunExtraCrossingCard(Enemy* boss, const ExtraCard& card) {
    RunOpening(boss);
    int f = StageFrame;
    if (f == card.BeginFrame) {
        BeginExtraCard(boss, card);
        if (boss) boss->Pattern = 0;  // from now on the script moves her itself
        PatternArgInt[1] = StartingHp;
    }
    if (!boss || f < 300) return;
    RunCrossing(boss, f);
    if (ThresholdPassed(PatternArgInt[1], boss->Hp, 22000, 11000) != 0) EraseBullets(100);
    PatternArgInt[1] = boss->Hp;
}

void RunExtraWheelTrailCard(Enemy* boss, const ExtraCard& card) {
    RunOpening(boss);
    int f = StageFrame;
    if (f == card.BeginFrame) {
        BeginExtraCard(boss, card);
        if (boss) boss->Pattern = 0;
        PatternArgInt[0] = 0;
        PatternArgInt[1] = StartingHp;
    }
    if (!boss || f < 300) return;
    if (ThresholdPassed(PatternArgInt[1], boss->Hp, 21000, 14000) != 0) {
        EraseBullets(100);
        PatternArgInt[0] = 0;
    }
    int t = PatternArgInt[0];
    if (boss->Hp > 21000) {
        RunWheelsStrong(boss, t);
    } else if (boss->Hp > 14000) {
        RunWheelsHurt(boss, t);
    } else {
        RunWheelsWeak(boss, t);
    }
    PatternArgInt[0] += 1;
    PatternArgInt[1] = boss->Hp;
}
