// Two of Stage 1's boss cards: arcs of waiting bullets laid on a spiral (a different figure
// for each Rank), and a full ring laid round the boss that then orbits as one, drifting in.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"

namespace {

// ---- the arcs (037) ----

// P0..P3 of the spiral the card draws live in PatternArgReal[0..3].
double& P(int k) { return PatternArgReal[k]; }

struct ArcCast {
    int lastAge;  // the casting window's last Age
    int endAge;   // the cycle ends here
};
constexpr ArcCast ArcCasts[4] = {{50, 160}, {65, 100}, {60, 110}, {70, 110}};

// Ranks 0 and 1: one bullet per step at P0 from the boss along P1, heading P2.
struct ArcFigure {
    Rgb colour;
    int blendMode;
    double speed;
    double phaseStep;    // P1 +=
    double headingStep;  // P2 -=
};
constexpr ArcFigure ArcFigures[2][2] = {
    {{{255, 96, 0}, 0, 1.1, 0.1586, 0.1456}, {{0, 255, 96}, 0, 1.1, -0.1586, 0.2}},
    {{{255, 96, 0}, 1, 1.7, 0.122, 0.112}, {{0, 255, 96}, 0, 1.7, -0.122, 0.2}},
};
constexpr double ArcDistanceStep[2] = {1.04, 0.8};

// Ranks 2 and 3: mirrored pairs on a line descending from the top.
constexpr Rgb PairColours[2][2] = {{{255, 0, 0}, {0, 255, 0}}, {{255, 255, 0}, {0, 0, 255}}};

void FireWaiting(double x, double y, Rgb colour, int blendMode, double speed, double angle) {
    FireFan(x, y, FanShot{10, 2, colour, blendMode, 255, 1, 0, speed, angle, 1, 2, 1});
}

void ArcStep(const Enemy& e, int figure) {
    if (Rank <= 1) {
        const ArcFigure& f = ArcFigures[Rank][figure];
        FireWaiting(e.X + P(0) * std::cos(P(1)), e.Y + P(0) * std::sin(P(1)), f.colour, f.blendMode, f.speed,
                    P(2));
        P(1) += f.phaseStep;
        P(2) -= f.headingStep;
        P(0) += ArcDistanceStep[Rank];
        return;
    }
    const Rgb* colours = PairColours[figure];
    FireWaiting(e.X + 64 * std::cos(P(1)), P(0) - 10, colours[0], 1, 2.0, P(2));
    FireWaiting(e.X - 64 * std::cos(P(1)), P(0) - 10, colours[1], 1, 2.0, P(2) + P(3));
    P(0) += 2.45;
    P(1) += 0.122;
    P(2) -= 0.15;
    P(3) += 0.04;
}

void EndArcCycle(Enemy& e) {
    e.IntArg[0] = 0;
    e.Age = 0;
    e.IntArg[1] = 1 - e.IntArg[1];
    e.RealArg[0] = 132 + RandReal(120);
    e.RealArg[1] = Rank <= 1 ? 180 : 100 + RandReal(40);
}

// ---- the orbiting ring (039) ----

struct RingBullet {
    Rgb colour;
    double radius;       // laid at this distance along the ring angle
    double angleOffset;  // added to the ring angle for its orbit angle
    double turnEven;     // RealArg[1] when the boss's Age is even (the odd one turns back)
    double extraEven;    // RealArg[4] likewise
    double radiusStep;   // RealArg[3]
    int dampsRadius;     // IntArg[1]
};

struct RingByRank {
    int ageLag;   // bullet Age = boss Age - lag: the whole ring starts together
    int lastAge;  // the ring is complete at this Age
    double step;  // the ring angle's step per frame
    int count;
    RingBullet bullets[2];
};

constexpr RingByRank Rings[2] = {
    {32, 31, 0.1963495408493625, 1, {{{0, 96, 255}, 128, 0, 0.028, 0.002, -1.9, 1}, {}}},
    {42, 41, 0.14959965017094287, 2,
     {{{0, 255, 96}, -64, Pi, -0.02, -0.0015, -0.95, 0}, {{0, 96, 255}, 128, 0, -0.028, -0.002, -1.9, 1}}},
};

void LayRingBullet(const Enemy& e, const RingByRank& ring, const RingBullet& rb, bool recolourLeft) {
    Bullet* b = SpawnShot(9, 0, rb.colour, 2, 1);
    if (!b) return;
    int slot = static_cast<int>(b - Bullets);
    if (recolourLeft && e.X < 192) SetBulletColor(slot, 0, 255, 96);
    double theta = e.RealArg[0];
    double r = std::fabs(rb.radius);
    b->X = e.X + r * std::cos(theta);
    b->Y = e.Y + r * std::sin(theta);
    b->Age = e.Age - ring.ageLag;
    b->Pattern = 31;
    b->RealArg[0] = theta + rb.angleOffset;
    double sign = e.Age % 2 == 0 ? 1 : -1;
    b->RealArg[1] = sign * rb.turnEven;
    b->RealArg[4] = sign * rb.extraEven;
    b->RealArg[2] = rb.radius;
    b->RealArg[3] = rb.radiusStep;
    b->RealArg[5] = e.X;
    b->RealArg[6] = e.Y;
    b->IntArg[1] = rb.dampsRadius;
}

}  // namespace

// The arcs: glides to (RealArg[0], RealArg[1]) until Age 40, then casts for the Rank's
// window, two steps a frame, every bullet waiting (motion 2) until the window is over; the
// figure IntArg[1] alternates from cast to cast and the boss then draws a new point.
void EnemyPattern037(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.IntArg[0] == 0) {
        EaseEnemyTo(e, e.RealArg[0], e.RealArg[1], 20);
        if (e.Age == 40) {
            e.IntArg[0] = 1;
            e.Age = 0;
            P(0) = 0;
            StartCastingPose(e);
        }
        return;
    }
    if (!InRange(Rank, CountOf(ArcCasts))) return;
    const ArcCast& cast = ArcCasts[Rank];
    int figure = e.IntArg[1] == 0 ? 0 : 1;
    if (e.Age <= cast.lastAge) {
        PatternArgInt[0] = cast.lastAge - e.Age;
        PatternArgInt[1] = PatternArgInt[0] + 40;
        for (int k = 0; k < 2; ++k) ArcStep(e, figure);
        if (e.Age == cast.lastAge) e.Pose = 0;
    }
    if (e.Age == cast.endAge) {
        if (Rank <= 1) P(1) += 1.21;
        EndArcCycle(e);
    }
}

// The orbiting ring: glides to (RealArg[10], RealArg[11]) and charges; lays a full ring round
// itself one step a frame (its angle RealArg[0]), every bullet orbiting the point where the
// boss stood and all starting together one frame after the last; rests IntArg[1] frames and
// draws its next point on the other side of the field.
void EnemyPattern039(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    switch (e.IntArg[0]) {
    case 0:
        EaseEnemyTo(e, e.RealArg[10], e.RealArg[11], 20);
        if (e.Age == 20) SpawnChargeEffect(e, {0, 255, 255});
        if (e.Age == 59) {
            e.IntArg[0] = 1;
            e.Age = -1;
            StartCastingPose(e);
        }
        break;
    case 1: {
        const RingByRank& ring = Rings[Rank == 0 ? 0 : 1];
        for (int k = 0; k < ring.count; ++k) LayRingBullet(e, ring, ring.bullets[k], Rank == 0);
        e.RealArg[0] += ring.step;
        if (e.Age == ring.lastAge) {
            e.IntArg[0] = 2;
            e.Age = -1;
            e.Pose = 0;
        }
        break;
    }
    case 2:
        if (e.Age == e.IntArg[1]) {
            e.IntArg[0] = 0;
            e.Age = -1;
            e.RealArg[0] = RandReal(6283) * 0.001;
            e.RealArg[10] = e.RealArg[10] < 192 ? 242 : 142;
            e.RealArg[10] += RandReal(20) - 10;
            e.RealArg[11] = 120 + RandReal(40);
        }
        break;
    default: break;
    }
}
