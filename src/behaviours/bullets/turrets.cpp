// Emitters that are part of a boss's pattern rather than threats of their own: wandering
// turrets that drift between random points and fire fans of a kind chosen per turret, a
// pulsing turret that fires growing rings, edge runners that travel along the field's edges
// firing inward on the stage clock, and a converging orbiter that later fires from its point.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

// One fan of a wandering turret, by its IntArg[0]; the draws are taken in the order the
// fields are listed (the angle before the spread).
struct TurretFan {
    int count;
    double spread;        // fixed spread, or the range of a drawn one (0.01 steps) when drawn
    bool drawnSpread;
    double speedBonus;    // added to PatternArgReal[1]
    enum { Aimed, AimedDrawnOffset, Shared, Drawn } angle;
};

struct TurretKind {
    int kind;
    int motion;
    TurretFan fans[3];  // IntArg[0] = 0, 1, any other
};

constexpr TurretKind Turret059 = {
    23, 60,
    {{2, 300, true, 0, TurretFan::Aimed},
     {5, TwoPi / 5, false, 0.2, TurretFan::Shared},
     {4, HalfPi, false, 0, TurretFan::Drawn}}};
constexpr TurretKind Turret061 = {
    24, 62,
    {{3, 300, true, 0, TurretFan::AimedDrawnOffset},
     {6, Pi / 3, false, 0, TurretFan::Shared},
     {5, TwoPi / 5, false, 0, TurretFan::Drawn}}};

// Eases toward (RealArg[0], RealArg[1]); from StageFrame 260 a new point within 80 px of its
// home x RealArg[2] every 282 frames, and a fan every PatternArgInt[3] frames in the colour
// of row IntArg[1].
void RunWanderingTurret(int index, const TurretKind& t) {
    Bullet* bp = BulletAt(index);
    if (!bp) return;
    Bullet& b = *bp;
    EaseToward(&b.X, b.RealArg[0], 60);
    EaseToward(&b.Y, b.RealArg[1], 20);
    if (StageFrame < 260) return;
    if (EveryNAt(b.Age, 282, 281)) {
        b.RealArg[0] = RandReal(160) + b.RealArg[2] - 80;
        b.RealArg[1] = RandReal(40) + 80;
    }
    if (!EveryN(b.Age, PatternArgInt[3])) return;
    int mode = b.IntArg[0] == 0 ? 0 : b.IntArg[0] == 1 ? 1 : 2;
    const TurretFan& f = t.fans[mode];
    double angle = 0;
    int absolute = 1;
    switch (f.angle) {
    case TurretFan::Aimed:
        absolute = 0;
        break;
    case TurretFan::AimedDrawnOffset:
        absolute = 0;
        angle = RandReal(240) * 0.01 - 1.2;
        break;
    case TurretFan::Shared:
        angle = PatternArgReal[2];
        break;
    case TurretFan::Drawn:
        angle = RandReal(6283) * 0.001;
        break;
    }
    double spread = f.drawnSpread ? RandReal(f.spread) * 0.01 : f.spread;
    int red = 0, green = 0, blue = 0;
    // A palette row outside the shared words fires nothing (the draws are taken all the same).
    if (SharedColourRow(b.IntArg[1], &red, &green, &blue)) {
        SpawnBulletFan(t.kind, 1, red, green, blue, 0, 255, b.X, b.Y, f.count, spread,
                       PatternArgReal[1] + f.speedBonus, angle, absolute, t.motion, 0, SoundBullet);
    }
    if (mode == 1) PatternArgReal[2] += 0.111;
}

}  // namespace

void BulletPattern059(int index) { RunWanderingTurret(index, Turret059); }
void BulletPattern061(int index) { RunWanderingTurret(index, Turret061); }

// The pulsing turret (its x never changes): at Age 40 it takes its height RealArg[0], a
// random ring offset and no speed bonus; from Age 80, every 20 frames, a ring of
// PatternArgInt[5] delayed-start bullets (motion 53) at a random turn, each twisted by
// RealArg[2] (whose sign flips every ring), the ring wider and faster each time; at Age 200
// it goes back to Age PatternArgInt[6] + 1.
void BulletPattern064(int index) {
    Bullet* bp = BulletAt(index);
    if (!bp) return;
    Bullet& b = *bp;
    if (b.Age == 40) {
        b.Y = b.RealArg[0];
        b.RealArg[1] = RandReal(160) * 0.1;
        b.RealArg[3] = 0;
        return;
    }
    if (b.Age < 80) return;
    if (EveryN(b.Age, 20)) {
        b.RealArg[2] = -b.RealArg[2];
        double c = RandReal(6283) * 0.001;
        int n = PatternArgInt[5];
        for (int i = 0; i < n; ++i) {
            double g = TwoPi / n * i + c;
            SpawnBulletFan(9, 2, 0, 255, 200, 2, 255, b.X + b.RealArg[1] * std::cos(g),
                           b.Y + b.RealArg[1] * std::sin(g), 1, 0, PatternArgReal[0] + b.RealArg[3],
                           g + b.RealArg[2], 1, 53, 1, SoundBullet);
        }
        b.RealArg[1] += 24;
        b.RealArg[3] += 0.2;
    }
    if (b.Age == 200) b.Age = PatternArgInt[6];
}

namespace {

// The inward shots of the edge runners: single bullets with the speed-change motion (extra
// speed and decay from PatternArgReal[0] and [1]), with the appear animation.
void FireRunnerShot(int kind, int group, int red, int green, int blue, double x, double y,
                    double speed, double angle) {
    SpawnBulletFan(kind, group, red, green, blue, 0, 255, x, y, 1, 0, speed, angle, 1, 1, 1,
                   SoundBullet);
}

// The speed wave the runners share: base + a sin(PatternArgReal[2]) + b sin(PatternArgReal[3]).
double RunnerWaveSpeed(double base, double a, double b) {
    return base + a * std::sin(PatternArgReal[2]) + b * std::sin(PatternArgReal[3]);
}
void AdvanceRunnerWave(double c, double d) {
    PatternArgReal[2] += c;
    PatternArgReal[3] += d;
}

// Cyan (kind 1, group 1) on an even count IntArg[1], teal (kind 0, group 2) on an odd one;
// the count then goes up by one.
void FireAlternatingShot(Bullet& b, double x, double y, double speed, double angle) {
    int k = b.IntArg[1];
    b.IntArg[1] += 1;
    if (k % 2 == 0) {
        FireRunnerShot(1, 1, 0, 255, 255, x, y, speed, angle);
    } else {
        FireRunnerShot(0, 2, 0, 230, 230, x, y, speed, angle);
    }
}

// The orange shot at speed RealArg[1], which then grows by 0.037.
void FireOrangeShot(Bullet& b, double x, double y, double angle) {
    FireRunnerShot(4, 3, 255, 190, 64, x, y, b.RealArg[1], angle);
    b.RealArg[1] += 0.037;
}

bool PastTopEdgeEnds(const Bullet& b) { return b.X <= -25 || b.X >= 409; }

// One edge of the four-edge runner: its move, the stage-clock periods of its two shots,
// where its shots leave from and their heading, and where the edge ends.
struct RunnerEdge {
    double dx, dy;
    int shotPeriod, orangePeriod;
    bool fromX;        // shots leave from (X, fixed) or (fixed, Y)
    double fixed;      // the edge's line
    double angle;
    bool endsAbove;    // freed at or beyond `end` in the direction of travel
    double end;
    bool onX;          // the end is tested on X (else on Y)
};

constexpr RunnerEdge RunnerEdges[4] = {
    {2.2, 0, 6, 8, true, 0, HalfPi, true, 409, true},      // top, rightward
    {0, 2.7, 5, 7, false, 384, Pi, true, 473, false},      // right, downward
    {-2.2, 0, 6, 8, true, 448, -HalfPi, false, -25, true}, // bottom, leftward
    {0, -2.7, 5, 7, false, 0, 0, false, -25, false},       // left, upward
};

}  // namespace

// Runs along the top edge by RealArg[0]; every 8 stage frames a cyan bullet downward on the
// shared speed wave; at Rank 1 also an orange shot every 10.
void BulletPattern076(int index) {
    Bullet* bp = BulletAt(index);
    if (!bp) return;
    Bullet& b = *bp;
    b.X += b.RealArg[0];
    if (EveryN(StageFrame, 8)) {
        FireRunnerShot(1, 1, 0, 255, 255, b.X, 0, RunnerWaveSpeed(1.1, 0.6, 0.4), HalfPi);
        AdvanceRunnerWave(0.28, 0.45);
    }
    if (Rank == 1 && EveryN(StageFrame, 10)) FireOrangeShot(b, b.X, 0, HalfPi);
    if (PastTopEdgeEnds(b)) b.State = 0;
}

// Runs along the top edge by RealArg[0]; every IntArg[0] stage frames an alternating shot
// downward on the shared speed wave, every IntArg[2] an orange shot.
void BulletPattern077(int index) {
    Bullet* bp = BulletAt(index);
    if (!bp) return;
    Bullet& b = *bp;
    b.X += b.RealArg[0];
    if (EveryN(StageFrame, b.IntArg[0])) {
        FireAlternatingShot(b, b.X, 0, RunnerWaveSpeed(1.18, 0.7, 0.45), HalfPi);
        AdvanceRunnerWave(0.28, 0.57);
    }
    if (EveryN(StageFrame, b.IntArg[2])) FireOrangeShot(b, b.X, 0, HalfPi);
    if (PastTopEdgeEnds(b)) b.State = 0;
}

// Runs along edge IntArg[3] (0 top, 1 right, 2 bottom, any other left; clockwise), firing
// alternating shots inward on the shared speed wave and orange shots, each on its edge's
// stage-clock period; freed past the end of its edge.
void BulletPattern078(int index) {
    Bullet* bp = BulletAt(index);
    if (!bp) return;
    Bullet& b = *bp;
    const RunnerEdge& edge = RunnerEdges[b.IntArg[3] >= 0 && b.IntArg[3] <= 2 ? b.IntArg[3] : 3];
    b.X += edge.dx;
    b.Y += edge.dy;
    double x = edge.fromX ? b.X : edge.fixed;
    double y = edge.fromX ? edge.fixed : b.Y;
    if (EveryN(StageFrame, edge.shotPeriod)) {
        FireAlternatingShot(b, x, y, RunnerWaveSpeed(1.02, 0.55, 0.45), edge.angle);
        AdvanceRunnerWave(0.21, 0.52);
    }
    if (EveryN(StageFrame, edge.orangePeriod)) FireOrangeShot(b, x, y, edge.angle);
    double along = edge.onX ? b.X : b.Y;
    if (edge.endsAbove ? along >= edge.end : along <= edge.end) b.State = 0;
}

// Spirals in on the point (RealArg[0], RealArg[1]) at angle RealArg[2] (turning by
// RealArg[4]) as its radius RealArg[3] shrinks by the shared PatternArgReal[0] down to 0.
// Once there: at Rank 2 and above, when Age % 900 is IntArg[0], a fan of PatternArgInt[0]
// spaced PatternArgReal[1] from the point along RealArg[5] in (IntArg[1..3]); at Rank 0 it
// vanishes at Age 800; at Rank 1 it rests.
void BulletPattern072(int index) {
    Bullet* bp = BulletAt(index);
    if (!bp) return;
    Bullet& b = *bp;
    if (b.RealArg[3] > 0) {
        b.X = b.RealArg[0] + b.RealArg[3] * std::cos(b.RealArg[2]);
        b.Y = b.RealArg[1] + b.RealArg[3] * std::sin(b.RealArg[2]);
        b.RealArg[2] += b.RealArg[4];
        b.RealArg[3] -= PatternArgReal[0];
        if (b.RealArg[3] < 0) b.RealArg[3] = 0;
    }
    if (b.RealArg[3] > 0) return;
    if (Rank >= 2) {
        if (EveryNAt(b.Age, 900, b.IntArg[0])) {
            SpawnBulletFan(12, 2, b.IntArg[1], b.IntArg[2], b.IntArg[3], 0, 255, b.RealArg[0],
                           b.RealArg[1], PatternArgInt[0], PatternArgReal[1], 1.4, b.RealArg[5], 1,
                           0, 1, SoundBullet);
        }
    } else if (Rank == 0 && b.Age == 800) {
        EraseBullet(index, 100);
    }
}
