// Stage 4's boss, her cards of the boss fight: the corner card that launches edge runners
// (one variant for Ranks 0-1, one for Rank 2, one for Rank 3 and above), and the second card,
// one behaviour per Rank: a wandering sway with falling streams, a pendulum on a circle with
// a converging spray, a rolling-circle figure with a turning stream, and four passes.
#include <cmath>
#include <initializer_list>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"

namespace {

// ---- the corner card ----------------------------------------------------------------------

// Where an emitter starts: a fixed point, one of whose coordinates (drawAxis 0 x, 1 y; -1
// none) is pushed outward by RR(drawRange) x 0.05 in the direction drawSign.
struct EmitterLaunch {
    bool launched;
    double x, y;
    int drawAxis;
    double drawSign;
    double drawRange;
    double xSpeed;       // RealArg[0] of the top-edge runners
    int interval;        // IntArg[0] of the alternating runner
    int orangeInterval;  // its IntArg[2]
    int edge;            // IntArg[3] of the four-edge runner
};

// One leg: the point the boss eases to, the easing divisors' own targets and divisors, the
// Age that ends it, the divisors it hands on, and the emitter launched as it ends.
struct CornerLeg {
    double x, y;
    double xDivTarget, xDivDivisor, yDivTarget, yDivDivisor;
    int endAge;
    double nextXDiv, nextYDiv;
    EmitterLaunch emitter;
};

struct CornerVariant {
    int emitterPattern;
    bool drawsAlternation;  // IntArg[1] = RI(1), drawn after the position
    int legCount;
    CornerLeg legs[8];
};

constexpr EmitterLaunch NoEmitter = {false, 0, 0, -1, 0, 0, 0, 0, 0, 0};
constexpr EmitterLaunch TopRunner(double x, double sign, double range, double speed,
                                  int interval = 0, int orange = 0) {
    return {true, x, -30, 0, sign, range, speed, interval, orange, 0};
}
constexpr EmitterLaunch EdgeRunner(double x, double y, int axis, double sign, int edge) {
    return {true, x, y, axis, sign, 320, 0, 0, 0, edge};
}

constexpr CornerVariant CornerLowRanks = {76, false, 4, {
    {30, 140, 20, 30, 20, 20, 60, 120, 40, TopRunner(-8, -1, 320, 1.9)},
    {354, 30, 20, 30, 20, 20, 180, 40, 40, NoEmitter},
    {354, 140, 20, 30, 20, 20, 60, 120, 40, TopRunner(392, 1, 320, -1.9)},
    {30, 30, 20, 30, 20, 20, 180, 40, 40, NoEmitter},
}};

constexpr CornerVariant CornerRank2 = {77, true, 8, {
    {30, 140, 20, 30, 20, 20, 60, 20, 40, TopRunner(-8, -1, 80, 8.4, 3, 3)},
    {354, 30, 10, 20, 20, 20, 40, 20, 40, TopRunner(392, 1, 80, -8.4, 3, 3)},
    {30, 30, 10, 20, 20, 20, 40, 100, 40, TopRunner(-8, -1, 320, 2.35, 6, 8)},
    {354, 30, 20, 30, 20, 20, 160, 40, 40, NoEmitter},
    {354, 140, 20, 30, 20, 20, 60, 20, 40, TopRunner(392, 1, 80, -8.4, 3, 3)},
    {30, 30, 10, 20, 20, 20, 40, 20, 40, TopRunner(-8, -1, 80, 8.4, 3, 3)},
    {354, 30, 10, 20, 20, 20, 40, 100, 40, TopRunner(392, 1, 320, -2.35, 6, 8)},
    {30, 30, 20, 30, 20, 20, 160, 40, 40, NoEmitter},
}};

constexpr CornerVariant CornerRank3 = {78, true, 8, {
    {30, 140, 10, 30, 10, 20, 30, 120, 40, EdgeRunner(-8, -20, 0, -1, 0)},
    {354, 30, 10, 30, 10, 20, 140, 40, 40, NoEmitter},
    {244, 30, 10, 20, 10, 30, 30, 40, 120, EdgeRunner(404, -8, 1, -1, 1)},
    {354, 418, 10, 20, 10, 30, 140, 40, 40, NoEmitter},
    {354, 308, 10, 30, 10, 20, 30, 120, 40, EdgeRunner(392, 478, 0, 1, 2)},
    {30, 418, 10, 30, 10, 20, 140, 40, 40, NoEmitter},
    {140, 418, 10, 20, 10, 30, 30, 40, 120, EdgeRunner(-20, 456, 1, 1, 3)},
    {30, 30, 10, 20, 10, 30, 140, 40, 40, NoEmitter},
}};

// The emitter: a black, cancel-proof bullet outside the field; its draws are taken only
// when it was made.
void LaunchEmitter(const CornerVariant& v, const EmitterLaunch& l) {
    Bullet* b = SpawnShot(0, 0, {0, 0, 0}, 0, 0);
    if (!b) return;
    b->CancelProof = 1;
    b->Pattern = v.emitterPattern;
    b->X = l.x;
    b->Y = l.y;
    double push = RandReal(l.drawRange) * 0.05 * l.drawSign;
    if (l.drawAxis == 0) b->X += push;
    if (l.drawAxis == 1) b->Y += push;
    b->RealArg[0] = l.xSpeed;
    b->RealArg[1] = 0.2;
    if (v.drawsAlternation) b->IntArg[1] = RandInt(1);
    b->IntArg[0] = l.interval;
    b->IntArg[2] = l.orangeInterval;
    b->IntArg[3] = l.edge;
}

// ---- the fourth pass card ------------------------------------------------------------------

// One bullet of kind 4 with a random angle and speed (angle drawn first).
void PassShot(const Enemy& e, Rgb colour, double angleBase, double angleRange, int absolute) {
    double angle = angleBase + RandReal(angleRange) * 0.01;
    double speed = 1 + RandReal(200) * 0.001;
    FireFan(e.X, e.Y, FanShot{4, 0, colour, 0, 255, 1, 0.2, speed, angle, absolute, 0, 1});
}

// The sweeps' streams: a base shot, and on stage frames 0 and 2 of every four a second.
void SweepShots(const Enemy& e, Rgb colour, double turn) {
    PassShot(e, colour, turn - 0.9, 180, 1);
    int beat = StageFrame % 4;
    if (beat == 0) {
        PassShot(e, colour, turn - 1.1, 220, 1);
    } else if (beat == 2) {
        PassShot(e, colour, turn - 0.7, 140, 1);
    }
}

void NextPass(Enemy& e, int state, double x, double y, double vx, double vy) {
    e.IntArg[0] = state;
    e.Age = 0;
    e.X = x;
    e.Y = y;
    e.RealArg[0] = vx;
    e.RealArg[1] = vy;
}

}  // namespace

// The corner card: the boss eases leg by leg (sub-state IntArg[0], easing divisors RealArg[2]
// and [3] easing toward their own targets) and as some legs end launches an edge runner.
// A sub-state outside the variant does nothing at all.
void EnemyPattern093(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    const CornerVariant& v = Rank <= 1 ? CornerLowRanks : Rank == 2 ? CornerRank2 : CornerRank3;
    if (e.IntArg[0] < 0 || e.IntArg[0] >= v.legCount) return;
    const CornerLeg& leg = v.legs[e.IntArg[0]];
    EaseToward(&e.X, leg.x, e.RealArg[2]);
    EaseToward(&e.Y, leg.y, e.RealArg[3]);
    EaseToward(&e.RealArg[2], leg.xDivTarget, leg.xDivDivisor);
    EaseToward(&e.RealArg[3], leg.yDivTarget, leg.yDivDivisor);
    if (e.Age != leg.endAge) return;
    e.IntArg[0] = (e.IntArg[0] + 1) % v.legCount;
    e.RealArg[2] = leg.nextXDiv;
    e.RealArg[3] = leg.nextYDiv;
    e.Age = 0;
    if (leg.emitter.launched) LaunchEmitter(v, leg.emitter);
}

// Rank 0: sways about (192, 100), 170 sideways and 80 up and down on drifting phases; every
// 24 frames two falling streams half a turn apart start from the top.
void EnemyPattern094(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = 192 + std::sin(e.RealArg[2]) * 170;
    e.Y = 100 + std::sin(e.RealArg[1]) * 80;
    e.RealArg[0] += 0.002;
    e.RealArg[2] += 0.007 + std::sin(e.RealArg[0]) * 0.0045;
    e.RealArg[1] += 0.008;
    if (!EveryN(e.Age, 24)) return;
    double d = RandReal(6283) * 0.001;
    for (double phase : {d, d + Pi}) {
        Bullet* b = SpawnShot(0, 0, {128, 255, 128}, 0, 0);
        if (!b) continue;
        b->Pattern = 79;
        b->RealArg[0] = phase;
        b->RealArg[1] = RandReal(512) - 64;
        b->X = std::sin(b->RealArg[0]) * 64;
        b->Y = -8;
    }
}

// Rank 1: a pendulum on the circle of 180 about the field centre; every third frame a yellow
// bullet toward the centre that waits until Age 120 and is at full speed by 180.
void EnemyPattern095(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    double phi = TwoPi * std::sin(e.RealArg[0]);
    e.X = 192 + std::sin(phi) * 180;
    e.Y = 224 - std::cos(phi) * 180;
    e.RealArg[0] += 0.01512;
    if (!EveryN(e.Age, 3)) return;
    Bullet* b = SpawnShot(3, 2, {255, 255, 0}, 0, 1);
    if (!b) return;
    b->X = e.X;
    b->Y = e.Y;
    double psi = std::atan2(224 - e.Y, 192 - e.X);
    b->Vx = std::cos(psi) * 1.2;
    b->Vy = std::sin(psi) * 1.2;
    b->IntArg[0] = 120;
    b->IntArg[1] = 180;
    b->Pattern = 81;
}

// Rank 2: traces a rolling-circle figure about (192, 112) (radii PatternArgReal[0..2]) with a
// start-up ramp RealArg[2]; every third frame a red bullet along the turning heading
// PatternArgReal[3] that waits until Age 500; from Age 300 an aimed fan of five from the
// figure's centre every 40 frames.
void EnemyPattern096(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    double bigR = PatternArgReal[0];
    double r = PatternArgReal[1];
    double d = PatternArgReal[2];
    double k = (bigR + r) / r;
    e.X = 192 + std::cos(e.RealArg[0]) * (bigR + r) - std::cos(k * e.RealArg[1]) * d;
    e.Y = 112 + std::sin(e.RealArg[0]) * (bigR + r) - std::sin(k * e.RealArg[1]) * d;
    e.RealArg[0] += 0.011 * e.RealArg[2];
    e.RealArg[1] += 0.024 * e.RealArg[2];
    if (e.RealArg[2] < 1) e.RealArg[2] += 0.0015;
    if (EveryN(e.Age, 3)) {
        if (Bullet* b = SpawnShot(12, 0, {255, 64, 64}, 0, 1)) {
            b->X = e.X;
            b->Y = e.Y;
            b->Vx = std::cos(PatternArgReal[3]) * 2.2;
            b->Vy = std::sin(PatternArgReal[3]) * 2.2;
            b->Angle = PatternArgReal[3];
            b->IntArg[0] = 500;
            b->IntArg[1] = 540;
            b->Pattern = 81;
        }
    }
    PatternArgReal[3] -= 0.06;
    if (e.Age >= 300 && EveryN(e.Age, 40)) {
        FireFan(192, 112, FanShot{10, 0, {0, 200, 30}, 0, 255, 5, 1.25663706143592, 2.0, 0, 0, 0, 1});
    }
}

// Rank 3: four passes in IntArg[0] (velocity RealArg[0], RealArg[1]): a rise out of the top
// with two aimed blue streams, a sweep to the left in green and one to the right in red
// along the top, and a drop back in from above behind two yellow curtains.
void EnemyPattern097(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    switch (e.IntArg[0]) {
    case 0:
        e.Y -= e.RealArg[1];
        e.RealArg[1] += 0.08;
        PassShot(e, {0, 0, 255}, -1.0, 200, 0);
        PassShot(e, {0, 0, 255}, -0.8, 160, 0);
        if (e.Y < -150) NextPass(e, 1, 534, 20, 2.5, 0);
        break;
    case 1:
    case 2: {
        bool left = e.IntArg[0] == 1;
        e.X += left ? -e.RealArg[0] : e.RealArg[0];
        e.Y += e.RealArg[1];
        e.RealArg[0] += 0.032;
        e.RealArg[1] += 0.05;
        SweepShots(e, left ? Rgb{0, 255, 0} : Rgb{255, 0, 0}, left ? 0 : Pi);
        if (left && e.X < -150) {
            NextPass(e, 2, -150, 20, 2.5, 0);
        } else if (!left && e.X > 534) {
            NextPass(e, 3, 192, -150, 0, 10);
            FireFan(192, -16, FanShot{1, 0, {255, 255, 0}, 0, 255, 25, 0.13, 1.35, HalfPi, 1, 0, 0});
            FireFan(192, -64, FanShot{1, 0, {255, 255, 0}, 0, 255, 26, 0.11, 1.58, HalfPi, 1, 0, 0});
        }
        break;
    }
    case 3:
        e.Y += e.RealArg[1];
        e.RealArg[1] *= 0.96;
        if (e.RealArg[1] <= 0.02) {
            e.IntArg[0] = 0;
            e.Age = 0;
            e.RealArg[0] = 0;
            e.RealArg[1] = 0;
        }
        break;
    default:
        break;
    }
}
