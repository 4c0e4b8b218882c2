// The Extra boss's ordinary attacks: the script builds them itself while the boss only eases
// between target points. Most are orb chains: a large orb with a ring of satellites that keep
// their place around it, and rows of links strung between satellites of two orbs. Phase 15
// hangs a wall of random fans between two grey orbs, phase 19 builds a clock of turning
// rings.
//
// Shared slots: PatternArgInt[0] the side (+1 or -1), flipped after every volley; [1] phase
// 3's spin counter 0..3, or phase 7's and 19's remembered satellites in [1]..[4];
// PatternArgReal[0] the turning angle of phases 7 and 12 and, with [1], [3], [4] and [10],
// the clock of phase 19. A satellite or link whose orb or end was not placed is not made; a
// remembered slot outside the pool counts as gone.
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"
#include "scripts/script_helpers.h"
#include "scripts/stage6_boss.h"

namespace {

struct Rgb {
    int red, green, blue;
};

constexpr int SideArg = 0;
constexpr int OrbPattern = 117;
constexpr int SatellitePattern = 118;
constexpr int LinkPattern = 119;

// Non-spells of this boss draw on the held keys in phase 1 only.
constexpr HeldKeyDraws Phase1Draws = {1, 5, 4, 1, 2, 3, 0};

// An orb placed at (x, y) with the behaviour and angle; cancel-proof. -1 when its group is
// full (nothing written).
int SpawnOrb(int kind, int group, Rgb c, int blend, int appear, double x, double y, int pattern,
             double angle) {
    int slot = SpawnBullet(kind, group, c.red, c.green, c.blue, blend, 255, appear, SoundBullet);
    Bullet* b = BulletAt(slot);
    if (!b) return -1;
    b->X = x;
    b->Y = y;
    b->Pattern = pattern;
    b->Angle = angle;
    b->CancelProof = 1;
    return slot;
}

// A satellite number index of the orb at the angle offset and radius, placed on its ring;
// -1 (nothing made) when the orb's slot holds no live bullet or the group is full.
int SpawnSatellite(int kind, int group, Rgb c, int appear, int orbSlot, int index, double offset,
                   double radius) {
    const Bullet* orb = BulletAt(orbSlot);
    if (!orb || orb->State == 0) return -1;
    int slot = SpawnBullet(kind, group, c.red, c.green, c.blue, 0, 255, appear, SoundBullet);
    Bullet* s = BulletAt(slot);
    if (!s) return -1;
    s->IntArg[0] = orbSlot;
    s->IntArg[1] = index;
    s->RealArg[0] = offset;
    s->RealArg[1] = radius;
    s->Angle = orb->Angle + offset;
    s->X = orb->X + radius * std::cos(s->Angle);
    s->Y = orb->Y + radius * std::sin(s->Angle);
    s->Pattern = SatellitePattern;
    s->CancelProof = 1;
    return slot;
}

// count links between bullets a and c at the fractions k / (count + 1); none when either end
// is not a bullet slot.
void SpawnLinks(Rgb c, int appear, int a, int b, int count) {
    if (!BulletAt(a) || !BulletAt(b)) return;
    for (int k = 1; k <= count; ++k) {
        Bullet* link = BulletAt(SpawnBullet(0, 3, c.red, c.green, c.blue, 0, 255, appear,
                                            SoundBullet));
        if (!link) continue;
        link->IntArg[0] = a;
        link->IntArg[1] = b;
        link->RealArg[0] = static_cast<double>(k) / (count + 1);
        link->X = -500;
        link->Y = -500;
        link->Pattern = LinkPattern;
    }
}

// ---- the orb-chain volley (phases 1, 3, 5, 10) ----

enum class SpinRule { BySide, ByCounter };

struct OrbChain {
    int period, first;  // volleys on F >= first with F % period == first % period
    Rgb colour;
    double fall;        // Vy
    SpinRule spinRule;
    double spin;
    bool turnedB;       // orb B's angle a + side x pi/2 (else a)
    bool largeBySide;   // the side picks which orb is large (kind 26, radius 90, 20 further in)
    double vanishY;
    int satellites;
    double step;
    int links[5];
    int linkRows;       // how many of links[] are used
    int linksPerRow;
};

constexpr OrbChain Phase1Chain = {170, 120, {0, 0, 255}, 1.5, SpinRule::BySide, 0.033, false,
                                  false, 528, 8, Pi / 4, {0, 4}, 2, 9};
constexpr OrbChain Phase3Chain = {170, 80, {0, 255, 255}, 1.5, SpinRule::ByCounter, 0.033, true,
                                  false, 528, 8, Pi / 4, {0, 4}, 2, 7};
constexpr OrbChain Phase5Chain = {170, 80, {0, 255, 0}, 1.5, SpinRule::BySide, 0.033, false,
                                  true, 568, 8, Pi / 4, {0, 4}, 2, 8};
constexpr OrbChain Phase10Chain = {160, 80, {255, 0, 0}, 1.6, SpinRule::BySide, 0.05, false,
                                   false, 528, 16, Pi / 8, {6, 7, 8, 9, 10}, 5, 6};

struct OrbPlace {
    int kind;
    double targetX;
    double radius;
};

bool IsLinkRow(const OrbChain& chain, int s) {
    for (int k = 0; k < chain.linkRows; ++k)
        if (chain.links[k] == s) return true;
    return false;
}

void FireOrbChain(const Enemy& boss, const OrbChain& chain) {
    int side = PatternArgInt[SideArg];
    double a = RandReal(6283) * 0.001;
    double spin = chain.spinRule == SpinRule::BySide
                      ? side * chain.spin
                      : (PatternArgInt[1] > 1 ? chain.spin : -chain.spin);
    OrbPlace placeA = {18, 20, 50}, placeB = {18, 364, 50};
    if (chain.largeBySide) {
        OrbPlace& large = side == -1 ? placeA : placeB;
        large.kind = 26;
        large.radius = 90;
        large.targetX += side == -1 ? 20 : -20;
    }
    double angleB = chain.turnedB ? a + side * Pi / 2 : a;
    const OrbPlace* places[2] = {&placeA, &placeB};
    const double angles[2] = {a, angleB};
    int orbs[2];
    for (int k = 0; k < 2; ++k) {
        orbs[k] = SpawnOrb(places[k]->kind, 1, chain.colour, 2, 1, boss.X, boss.Y, OrbPattern,
                           angles[k]);
        Bullet* orb = BulletAt(orbs[k]);
        if (!orb) continue;
        orb->Vy = chain.fall;
        orb->RealArg[0] = places[k]->targetX;
        orb->RealArg[1] = spin;
        orb->RealArg[9] = chain.vanishY;
    }
    for (int s = 0; s < chain.satellites; ++s) {
        int made[2];
        for (int k = 0; k < 2; ++k)
            made[k] = SpawnSatellite(1, 2, chain.colour, 1, orbs[k], s, s * chain.step,
                                     places[k]->radius);
        if (IsLinkRow(chain, s)) SpawnLinks(chain.colour, 1, made[0], made[1], chain.linksPerRow);
    }
    PatternArgInt[SideArg] = -PatternArgInt[SideArg];
    if (chain.spinRule == SpinRule::ByCounter) PatternArgInt[1] = (PatternArgInt[1] + 1) % 4;
}

void OpenOrbChainPhase(Enemy* boss, int seconds, int hp, Rgb charge, bool counter) {
    MoveExtraBoss(boss, 192, 80, 40, 40);
    BeginNonSpell(seconds, hp * HpMultiplier);
    if (boss) ChargeExtra(boss, 12, charge.red, charge.green, charge.blue, boss->X, boss->Y, false);
    PatternArgInt[SideArg] = RandInt(1) * 2 - 1;
    if (counter) PatternArgInt[1] = RandInt(3);
    CastExtra(boss);
}

// Phases 3, 5 and 10: opened at F40, volleys and retargets from F80.
void RunOrbChainFrom40(Enemy* boss, const OrbChain& chain, int hp, bool counter) {
    int t = StageFrame;
    if (t == 40) OpenOrbChainPhase(boss, 40, hp, chain.colour, counter);
    if (t < 80) return;
    if (boss && EveryNAt(t, chain.period, chain.first % chain.period)) FireOrbChain(*boss, chain);
    if (EveryNAt(t, 300, 79)) RetargetExtraBoss(boss, 70, 500);
}

// ---- the clock of phase 19 ----

// An orb with rings of satellites: for m = 0..count - 1 and, inside, r = 0..rings - 1, at the
// angle m x step and the radius first + r x gap.
void SpawnRings(int orb, int kind, int group, Rgb c, int count, double step, int rings,
                double first, double gap, int* remember0 = nullptr, int* remember3 = nullptr) {
    for (int m = 0; m < count; ++m) {
        for (int r = 0; r < rings; ++r) {
            int s = SpawnSatellite(kind, group, c, 1, orb, m, m * step, first + gap * r);
            if (r == 0 && m == 0 && remember0) *remember0 = s;
            if (r == 0 && m == 3 && remember3) *remember3 = s;
        }
    }
}

constexpr double ClockX = 192, ClockY = 224;
constexpr Rgb HourColours[3] = {{0, 255, 0}, {255, 0, 0}, {0, 0, 255}};

double HourAngle(int k) { return k * TwoPi / 3 - Pi / 2; }

void ClockWheelCentre(double* x, double* y) {
    *x = ClockX + 170 * std::cos(4 * Pi / 3);
    *y = ClockY + 170 * std::sin(4 * Pi / 3);
}

void BuildClock() {
    const Rgb black = {0, 0, 0}, cyan = {0, 255, 255}, yellow = {255, 255, 0},
              magenta = {255, 0, 255};
    for (int k = 0; k < 3; ++k) {
        double a = HourAngle(k);
        int orb = SpawnOrb(18, 1, HourColours[k], 2, 1, ClockX + 210 * std::cos(a),
                           ClockY + 210 * std::sin(a), 124, a);
        if (Bullet* b = BulletAt(orb)) b->RealArg[0] = a;
        SpawnRings(orb, 1, 2, HourColours[k], 6, TwoPi / 6, 3, 50, 20);
    }
    int hand = SpawnOrb(18, 1, black, 0, 1, ClockX, ClockY, 125, 0);
    PatternArgInt[3] = -1;
    PatternArgInt[4] = -1;
    SpawnRings(hand, 1, 2, black, 6, TwoPi / 6, 4, 50, 20, &PatternArgInt[3], &PatternArgInt[4]);
    double cx, cy;
    ClockWheelCentre(&cx, &cy);
    int cyanWheel = SpawnOrb(18, 2, cyan, 0, 1, cx, cy, 126, Pi / 6);
    SpawnRings(cyanWheel, 1, 3, cyan, 6, TwoPi / 6, 3, 50, 20);
    int yellowWheel = SpawnOrb(2, 2, yellow, 0, 1, cx + 140 * std::cos(-Pi / 6),
                               cy + 140 * std::sin(-Pi / 6), 125, 0);
    SpawnRings(yellowWheel, 0, 3, yellow, 6, TwoPi / 6, 3, 30, 10);
    for (int arg = 3; arg <= 4; ++arg) {
        // A hand on a satellite that was not placed is not made.
        if (!BulletAt(PatternArgInt[arg])) continue;
        for (int k = 1; k <= 11; ++k) {
            Bullet* b = BulletAt(SpawnBullet(0, 3, magenta.red, magenta.green, magenta.blue, 0,
                                             255, 1, SoundBullet));
            if (!b) continue;
            b->IntArg[0] = PatternArgInt[arg];
            b->X = -500;
            b->Y = -500;
            b->RealArg[0] = k;
            b->Pattern = 127;
            b->CancelProof = 1;
        }
    }
}

void ShowClockMarkers() {
    for (int k = 0; k < 3; ++k) {
        double a = HourAngle(k);
        const Rgb& c = HourColours[k];
        ChargeExtra(nullptr, 10, c.red, c.green, c.blue, ClockX + 210 * std::cos(a),
                    ClockY + 210 * std::sin(a), false);
    }
    ChargeExtra(nullptr, 10, 0, 0, 0, ClockX, ClockY, false);
    double cx, cy;
    ClockWheelCentre(&cx, &cy);
    ChargeExtra(nullptr, 10, 0, 255, 255, cx, cy, false);
    ChargeExtra(nullptr, 10, 255, 255, 0, cx + 140 * std::cos(-Pi / 6), cy + 140 * std::sin(-Pi / 6),
                false);
    ChargeExtra(nullptr, 10, 255, 0, 255, 317, 164, false);
}

// ---- the grey wall of phase 15 ----

struct WallStream {
    int period;
    int kind, group;
    double speedRange, speedBase;
    double angleRange, angleBase;
};

constexpr WallStream WallStreams[] = {
    {5, 0, 2, 100, 1.3, 120, -0.6},
    {9, 0, 2, 100, 1.5, 80, -0.4},
    {7, 4, 3, 100, 0.9, 150, -0.75},
};

const Bullet* LiveBullet(int slot) {
    const Bullet* b = BulletAt(slot);
    return b && b->State != 0 ? b : nullptr;
}

void FireWall(int t) {
    const Bullet* a = LiveBullet(PatternArgInt[0]);
    const Bullet* b = LiveBullet(PatternArgInt[1]);
    if (!a || !b || std::fabs(b->X - a->X) > 187) return;
    double x = (a->X + b->X) / 2;
    for (const WallStream& s : WallStreams) {
        if (!EveryN(t, s.period)) continue;
        double angle = RandReal(s.angleRange) * 0.01 + s.angleBase;
        double speed = RandReal(s.speedRange) * 0.01 + s.speedBase;
        double y = a->Y - 8 + RandReal(160) * 0.1;
        int blue = RandInt(255);
        int green = RandInt(255);
        int red = RandInt(255);
        SpawnBulletFan(s.kind, s.group, red, green, blue, 0, 255, x, y, 2, Pi, speed, angle, 1, 1,
                       0, SoundBullet);
    }
}

void BuildWall() {
    const Rgb grey = {64, 64, 64}, black = {0, 0, 0};
    int a = SpawnOrb(26, 1, grey, 0, 1, 50, 90, 122, -Pi / 2);
    if (Bullet* orb = BulletAt(a)) {
        orb->RealArg[0] = 0.45;
        orb->RealArg[1] = -93;
        orb->RealArg[2] = 0;
    }
    int b = SpawnOrb(26, 1, grey, 0, 1, 334, 90, 122, -Pi / 2);
    if (Bullet* orb = BulletAt(b)) {
        orb->RealArg[0] = -0.45;
        orb->RealArg[1] = 93;
        orb->RealArg[2] = 0;
    }
    PatternArgInt[0] = a;
    PatternArgInt[1] = b;
    PatternArgReal[0] = 3.0;
    PatternArgReal[1] = 0.94;
    for (int s = 0; s < 8; ++s) {
        SpawnSatellite(33, 2, black, 1, a, s, s * Pi / 4, 75);
        SpawnSatellite(33, 2, black, 1, b, s, s * Pi / 4, 75);
        if (s != 0) continue;
        SpawnSatellite(20, 2, black, 1, a, s, 0, 30);
        SpawnSatellite(20, 2, black, 1, b, s, 0, 30);
    }
}

// ---- phase 7's ladder ----

constexpr Rgb LadderColour = {255, 255, 0};

double LadderX() { return PatternArgInt[SideArg] == 1 ? 20 : 364; }

// An orb at (x, y) with its eight satellites; the slots of satellites 0 and 4 (the values the
// spawns returned, -1 included).
void SpawnLadderOrb(double y, bool linkToPrevious) {
    int orb = SpawnOrb(18, 1, LadderColour, 2, 0, LadderX(), y, 120, PatternArgReal[0]);
    if (Bullet* b = BulletAt(orb)) {
        b->Vy = 1.5;
        b->RealArg[9] = 678;
    }
    if (linkToPrevious) {
        PatternArgInt[3] = PatternArgInt[1];
        PatternArgInt[4] = PatternArgInt[2];
    }
    for (int s = 0; s < 8; ++s) {
        int made = SpawnSatellite(1, 2, LadderColour, 0, orb, s, s * Pi / 4, 50);
        if (s != 0 && s != 4) continue;
        int arg = s == 0 ? 1 : 2;
        if (linkToPrevious) SpawnLinks(LadderColour, 0, PatternArgInt[arg + 2], made, 8);
        PatternArgInt[arg] = made;
    }
    PatternArgInt[SideArg] = -PatternArgInt[SideArg];
}

}  // namespace

void RunExtraOrbChainPhase1(Enemy* boss) {
    int t = StageFrame;
    if (t == 1) {
        if (boss) {
            boss->Pattern = 14;
            boss->RealArg[0] = 192;
            boss->RealArg[1] = 80;
        }
        StartBossCircle();
    }
    if (t == 81) {
        MoveExtraBoss(boss, 192, 80, 40, 40);
        BeginNonSpell(40, 17000 * HpMultiplier);
        if (boss) ChargeExtra(boss, 12, 0, 0, 255, boss->X, boss->Y, false);
        PatternArgInt[SideArg] = RandInt(1) * 2 - 1;
        CastExtra(boss);
    }
    if (t < 120) return;
    StirRandomByHeldKeys(Phase1Draws);
    if (boss && EveryNAt(t, Phase1Chain.period, Phase1Chain.first % Phase1Chain.period))
        FireOrbChain(*boss, Phase1Chain);
    if (EveryNAt(t, 300, 119)) RetargetExtraBoss(boss, 70, 500);
}

void RunExtraOrbChainPhase3(Enemy* boss) { RunOrbChainFrom40(boss, Phase3Chain, 16000, true); }
void RunExtraOrbChainPhase5(Enemy* boss) { RunOrbChainFrom40(boss, Phase5Chain, 15000, false); }
void RunExtraOrbChainPhase10(Enemy* boss) { RunOrbChainFrom40(boss, Phase10Chain, 17000, false); }

void RunExtraOrbLadder(Enemy* boss) {
    int t = StageFrame;
    if (t == 40) {
        MoveExtraBoss(boss, 192, 80, 40, 40);
        BeginNonSpell(40, 16000 * HpMultiplier);
        PatternArgInt[SideArg] = RandInt(1) * 2 - 1;
        PatternArgReal[0] = RandReal(6283) * 0.001;
        ChargeExtra(boss, 10, 255, 255, 0, LadderX(), 20, true);
    }
    if (t < 80) return;
    if (EveryNAt(t, 100, 80)) {
        if (t == 80) SpawnLadderOrb(-80, false);
        SpawnLadderOrb(-230, true);
    }
    PatternArgReal[0] += 0.033;
    if (EveryNAt(t, 300, 79)) RetargetExtraBoss(boss, 70, 500);
}

void RunExtraWideRings(Enemy* boss) {
    int t = StageFrame;
    const Rgb colour = {255, 0, 255};
    if (t == 40) {
        MoveExtraBoss(boss, 192, 80, 40, 40);
        BeginNonSpell(60, 12000 * HpMultiplier);
        PatternArgInt[SideArg] = RandInt(1) * 2 - 1;
        PatternArgReal[0] = RandReal(6283) * 0.001;
        ChargeExtra(boss, 10, colour.red, colour.green, colour.blue,
                    192 + 90 * PatternArgInt[SideArg], 20, true);
    }
    if (t < 80) return;
    if (EveryNAt(t, 150, 80)) {
        int side = PatternArgInt[SideArg];
        int orb = SpawnOrb(26, 1, colour, 2, 0, 192 + 90 * side, -150, 121,
                           side * PatternArgReal[0] + Pi / 16);
        if (Bullet* b = BulletAt(orb)) {
            b->Vy = 1.2;
            b->IntArg[0] = side;
            b->RealArg[9] = 598;
        }
        for (int m = 0; m < 8; ++m)
            for (int r = 0; r < 3; ++r)
                SpawnSatellite(1, 2, colour, 0, orb, m, m * Pi / 4 + Pi / 2, 90 + 20 * r);
        PatternArgInt[SideArg] = -PatternArgInt[SideArg];
    }
    PatternArgReal[0] += 0.021;
    if (EveryNAt(t, 300, 79)) RetargetExtraBoss(boss, 70, 100);
}

void RunExtraGreyWall(Enemy* boss) {
    int t = StageFrame;
    if (t == 40) {
        MoveExtraBoss(boss, 192, 190, 40, 40);
        BeginNonSpell(60, 18000 * HpMultiplier);
        ChargeExtra(boss, 10, 64, 64, 64, 50, 90, false);
        ChargeExtra(boss, 10, 64, 64, 64, 334, 90, true);
    }
    if (t < 80) return;
    if (t == 80) BuildWall();
    FireWall(t);
    if (EveryNAt(t, 300, 79)) RetargetExtraBoss(boss, 180, 500);
}

void RunExtraClock(Enemy* boss) {
    int t = StageFrame;
    if (t == 40) {
        BulletCursor[0] = 0;
        BulletCursor[1] = 0;
        BulletCursor[2] = 1000;
        BulletCursor[3] = 2000;
        MoveExtraBoss(boss, ClockX, ClockY, 20, 20);
        BeginNonSpell(70, 23000 * HpMultiplier);
        PatternArgReal[0] = 0.0045;
        PatternArgReal[3] = -0.009;
        PatternArgReal[10] = 210;
        PatternArgInt[0] = 18;
        PatternArgInt[1] = 6;
        PatternArgReal[1] = PatternArgReal[3] -
                            (PatternArgReal[0] - PatternArgReal[3]) * PatternArgInt[0] / PatternArgInt[1];
        PatternArgReal[4] = 0;
        ChargeExtra(boss, 10, 32, 32, 32, ClockX, ClockY, true);
    }
    if (t == 80) SpawnBulletFan(2, 3, 0, 0, 0, 0, 255, ClockX, ClockY, 16, Pi / 8, 1.1, 0, 0, 0, 1,
                                SoundBullet);
    if (t == 170) ChargeExtra(boss, 10, 255, 255, 255, ClockX, ClockY, true);
    if (t == 210) {
        const Rgb white = {255, 255, 255};
        int dial = SpawnOrb(26, 1, white, 2, 1, ClockX, ClockY, 123, 0);
        SpawnRings(dial, 1, 2, white, PatternArgInt[0], TwoPi / 18, 3, 100, 20);
    }
    if (t == 260) ShowClockMarkers();
    if (t == 300) BuildClock();
    if (t >= 331 && t <= 1000 && PatternArgReal[4] < 1) PatternArgReal[4] += 0.004;
    if (t >= 1600 && PatternArgReal[4] > -1.1) PatternArgReal[4] -= 0.01;
}
