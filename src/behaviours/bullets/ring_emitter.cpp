// The white orb of the long Omniverse survival card: one emitter that plays the whole card in
// seven phases kept in its IntArg[0]. Phases 0 and 1 send white rings and curling streams
// outward, phase 2 darkens the orb and the background, phases 3 to 6 close rings of
// air-draining black bullets in on it from 400 pixels away. Each change of phase sets Age to
// a negative value, so the next phase starts after a pause. The orb never moves and is never
// freed by itself.
//
// Emitter fields: IntArg[0] the phase (0..6; any other value does nothing), IntArg[1] the
// turn sign of the turning fans, RealArg[0] the base angle of the current ring, RealArg[1]
// the first turn handed to the streams of phase 1, Red / Green / Blue its own colour, X and
// Y the centre of every ring.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/effects.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"
#include "presentation/background.h"

namespace {

constexpr int DarkeningPhase = 2;
constexpr int ClosingPhase = 3;
constexpr int TurningPhase = 4;
constexpr int BothPhase = 5;
constexpr int SteadyPhase = 6;

constexpr int OutwardPattern = 220;
constexpr int StreamPattern = 221;
constexpr int ClosingPattern = 222;

// A child of the orb: group 0, no blending, no appear animation.
Bullet* SpawnChild(int kind, int red, int green, int blue) {
    return BulletAt(SpawnBullet(kind, 0, red, green, blue, 0, 255, 0, SoundBullet));
}
Bullet* SpawnWhiteChild() { return SpawnChild(0, 240, 240, 240); }

// A white child leaving the orb along a from radius r: its direction (Vx, Vy) of the given
// length with Speed 1, for the speed-up of 220.
void SpawnOutwardChild(const Bullet& orb, double a, double r, double speed) {
    Bullet* c = SpawnWhiteChild();
    if (!c) return;
    c->X = orb.X + std::cos(a) * r;
    c->Y = orb.Y + std::sin(a) * r;
    c->Pattern = OutwardPattern;
    c->Vx = std::cos(a) * speed;
    c->Vy = std::sin(a) * speed;
    c->Speed = 1;
}

// A black air-draining child on angle a at radius r about the orb, turning by turn and
// closing by close a frame.
void SpawnClosingChild(const Bullet& orb, double a, double r, double turn, double close) {
    Bullet* c = SpawnChild(34, 0, 0, 0);
    if (!c) return;
    c->RealArg[0] = orb.X;
    c->RealArg[1] = orb.Y;
    c->RealArg[2] = a;
    c->RealArg[3] = r;
    c->RealArg[4] = turn;
    c->RealArg[5] = close;
    c->X = orb.X + r * std::cos(a);
    c->Y = orb.Y + r * std::sin(a);
    c->Pattern = ClosingPattern;
    c->IntArg[9] = 0;  // not grazed yet
}

// spokes spokes from a random angle, each of length children 14 pixels apart from 400 out,
// closing by close a frame.
void CloseSpokes(const Bullet& orb, int spokes, int length, double close) {
    double a = RandReal(6283) * 0.001;
    for (int i = 0; i < spokes; ++i) {
        for (int j = 0; j < length; ++j) SpawnClosingChild(orb, a, 400 + 14 * j, 0, close);
        a += TwoPi / spokes;
    }
}

// Five fans of eleven from a random angle, 400 out, turning in the orb's turn sign.
void CloseTurningFans(const Bullet& orb) {
    double a = RandReal(6283) * 0.001;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 11; ++j) SpawnClosingChild(orb, a + 0.07 * j, 400, orb.IntArg[1] * 0.014, 0.88);
        a += 1.2566370614359201;
    }
}

void NextPhase(Bullet& orb, int phase, int age) {
    orb.IntArg[0] = phase;
    orb.Age = age;
}

int Colour(int red, int green, int blue) { return static_cast<int>(ColorFromRgb(red, green, blue)); }

// The black marks at the orb and along the bottom that open the closing phases.
void MarkTheBottom(const Bullet& orb) {
    int black = Colour(0, 0, 0);
    SpawnEffect(10, black, orb.X, orb.Y);
    SpawnEffect(10, black, 30, 428);
    SpawnEffect(10, black, 354, 428);
    SpawnEffect(10, black, 192, 428);
}

// ---- the phases ----

void RunOutwardSpiral(Bullet& orb) {
    int f = orb.Age % 40;
    if (f > 19) return;
    double a = orb.RealArg[0];
    double r = 40 - 1.3 * f;
    for (int i = 0; i < 16; ++i) {
        SpawnOutwardChild(orb, a, r, 3.4);
        a += Pi / 8;
    }
    if (f != 19) return;
    if (RandInt(1) != 0) {
        orb.RealArg[0] += 0.15707963267949002;
    } else if (RandInt(1) != 0) {
        orb.RealArg[0] += RandReal(157) * 0.001;
    } else {
        orb.RealArg[0] -= RandReal(157) * 0.001;
    }
    if (StageFrame >= 800) {
        NextPhase(orb, 1, -40);
        orb.IntArg[1] = 0;
    }
}

// The four firing bands of phase 1's 120-frame cycle.
struct StreamBand {
    int first, last;  // the frames m of the cycle it fires on
    int reaimAt;
    double base, sign;  // new RealArg[0] = base + sign x RandReal(100) x 0.001
    int turn;           // the child's IntArg[0]
    int rateFrom;       // the child's RealArg[2] = (rateFrom - m) x 0.0017 + 0.05
};
constexpr StreamBand StreamBands[4] = {
    {0, 19, 0, 0, 1, 1, 19},
    {20, 39, 30, -0.2, -1, 1, 49},
    {60, 79, 60, Pi, -1, -1, 79},
    {80, 99, 90, 3.3415926535898004, 1, -1, 109},
};

void RunRingsAndStreams(Bullet& orb) {
    if (orb.Age >= 0 && EveryN(orb.Age, 34)) {
        double a = RandReal(6283) * 0.001;
        for (int i = 0; i < 14; ++i) {
            SpawnOutwardChild(orb, a, 24, 0.8);
            a += 0.4487989505128286;
        }
    }
    if (orb.Age < 120) return;
    int m = orb.Age % 120;
    for (const StreamBand& band : StreamBands) {
        if (m < band.first || m > band.last) continue;
        if (m == band.reaimAt) {
            orb.RealArg[0] = band.base + band.sign * RandReal(100) * 0.001;
            orb.RealArg[1] = RandReal(100) * 0.00001;
        }
        Bullet* c = SpawnWhiteChild();
        if (c) {
            c->RealArg[0] = orb.RealArg[0];
            c->RealArg[1] = orb.RealArg[1];
            c->RealArg[2] = (band.rateFrom - m) * 0.0017 + 0.05;
            c->IntArg[0] = band.turn;
            c->X = orb.X + std::cos(orb.RealArg[0]) * 40;
            c->Y = orb.Y + std::sin(orb.RealArg[0]) * 40;
            c->Pattern = StreamPattern;
            c->Speed = 1.4;
        }
    }
    if (m == 99 && orb.Age >= 1100) NextPhase(orb, DarkeningPhase, -1);
}

void RunDarkening(Bullet& orb) {
    int age = orb.Age;
    if (age == 60) SpawnEffect(10, Colour(255, 255, 255), orb.X, orb.Y);
    if (age == 103) SpawnEffect(10, Colour(127, 127, 127), orb.X, orb.Y);
    if (age == 147) MarkTheBottom(orb);
    if (age >= 60) {
        ExtraBackgroundTint[0] += 0.0011811023622047244;
        ExtraBackgroundTint[1] += 0.00039370078740157496;
        ExtraBackgroundTint[2] += 0.00039370078740157496;
        orb.Red = orb.Green = orb.Blue = 375 - 2 * age;
    }
    if (age == 187) {
        orb.Red = orb.Green = orb.Blue = 0;
        NextPhase(orb, ClosingPhase, -1);
    }
}

void RunClosingRings(Bullet& orb) {
    if (orb.Age < 0 || !EveryN(orb.Age, 80)) return;
    CloseSpokes(orb, 14, 8, 3.2);
    if (StageFrame >= 2800) {
        NextPhase(orb, TurningPhase, -80);
        orb.IntArg[1] = 2 * RandInt(1) - 1;
    }
}

// The turning fans, the turn sign then flipped; true when it was time for the next phase.
bool FireTurningFans(Bullet& orb, int untilFrame) {
    CloseTurningFans(orb);
    orb.IntArg[1] = -orb.IntArg[1];
    return StageFrame >= untilFrame;
}

void RunTurningFans(Bullet& orb) {
    if (orb.Age < 0 || !EveryN(orb.Age, 112)) return;
    if (FireTurningFans(orb, 3800)) {
        NextPhase(orb, BothPhase, -120);
        orb.IntArg[1] = 2 * RandInt(1) - 1;
    }
}

void RunSpokesAndFans(Bullet& orb) {
    if (orb.Age < 0) return;
    if (EveryN(orb.Age, 140)) CloseSpokes(orb, 11, 10, 1.85);
    if (EveryNAt(orb.Age, 112, 40) && FireTurningFans(orb, 4800)) NextPhase(orb, SteadyPhase, -170);
}

void RunSteadyRing(Bullet& orb) {
    if (orb.Age == -50) MarkTheBottom(orb);
    if (orb.Age < 0 || !EveryN(orb.Age, 8)) return;
    for (int i = 0; i < 36; ++i) SpawnClosingChild(orb, HalfPi + i * Pi / 18, 400, 0, 2.1);
}

}  // namespace

void BulletPattern219(int index) {
    Bullet* orb = BulletAt(index);
    if (!orb) return;
    switch (orb->IntArg[0]) {
    case 0: RunOutwardSpiral(*orb); break;
    case 1: RunRingsAndStreams(*orb); break;
    case DarkeningPhase: RunDarkening(*orb); break;
    case ClosingPhase: RunClosingRings(*orb); break;
    case TurningPhase: RunTurningFans(*orb); break;
    case BothPhase: RunSpokesAndFans(*orb); break;
    case SteadyPhase: RunSteadyRing(*orb); break;
    default: break;
    }
}
