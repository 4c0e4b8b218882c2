// The two cards of Stage 2's boss that the script runs itself.
//
// The lattice: 420 cancel-proof bullets laid at once as two mirrored lattices of hexagons
// (BulletPattern048 places every bullet from the shared figure each frame), swayed, turned,
// pulled apart and breathing by PatternArgReal [0] (turn of the offset), [1] (the offset
// between the lattices), [2], [3] (sway of the centre), [10] (rotation), [12] (radial
// breathing), [14] (the spread at the start, shrinking), with the phases [5], [6], [7],
// [11], [13]; at Rank 3 fans turning by [20].
//
// The columns: two falling columns three bullets wide at PatternArgReal[1] either side of
// the centre, two large bullets bobbing on them (dropped in from PatternArgReal[0] above),
// and rings that burst into aimed bullets once outside the columns' band.
#include <cmath>
#include <initializer_list>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"
#include "scripts/script_helpers.h"
#include "scripts/stage2_boss.h"

namespace {

// ---- the lattice ----

// The figure's motion by Rank: the offset between the lattices, the rotation (set from its
// phase at Ranks 0 and 1, turned on by it at Ranks 2 and 3) and the radial breathing.
struct LatticeMotion {
    double offsetAmplitude;
    bool rotationTurns;
    double rotationBase, rotationAmplitude, rotationStep;
    double breathAmplitude, breathBase, breathStep;
};

constexpr LatticeMotion LatticeMotions[4] = {
    {200, false, 0, 0.13, 0.0088, 20, 55, 0.0007},
    {310, false, 0, 0.31, 0.0088, 25, 45, 0.011},
    {100, true, 0.007, 0.003, 0.0095, 20, 50, 0.013},
    {100, true, 0.015, 0.004, 0.0095, 25, 40, 0.013},
};

constexpr double SixthOfPi = 0.5235987755983;

double& P(int k) { return PatternArgReal[k]; }

void StartLattice() {
    P(0) = HalfPi;
    for (int k : {1, 2, 3, 5, 6, 7, 10, 11, 12, 13}) P(k) = 0;
    P(14) = 300;
    P(20) = HalfPi;
}

void MoveLattice() {
    P(0) += 0.01;
    P(2) = 200 * std::sin(P(6));
    P(6) += 0.0069;
    P(3) = 80 * std::sin(P(7));
    P(7) += 0.0028;
    P(14) *= 0.996;
    if (!InRange(Rank, 4)) return;
    const LatticeMotion& m = LatticeMotions[Rank];
    P(1) = m.offsetAmplitude * std::sin(P(5));
    P(5) += 0.001;
    if (m.rotationTurns) {
        P(10) += m.rotationBase + m.rotationAmplitude * std::sin(P(11));
    } else {
        P(10) = m.rotationAmplitude * std::sin(P(11));
    }
    P(11) += m.rotationStep;
    P(12) = m.breathAmplitude * std::sin(P(13)) + m.breathBase + P(14);
    P(13) += m.breathStep;
}

// Rank 3: a fan of seven every 90 frames from the boss, turning by 0.3 each time.
void FireLatticeFan(const Enemy* boss) {
    if (Rank != 3 || !EveryN(StageFrame, 90)) return;
    if (boss) {
        SpawnBulletFan(10, 0, 255, 16, 0, 2, 255, boss->X, boss->Y, 7, 0.8975979010256572, 1.3, P(20), 1, 0, 1,
                       SoundBullet);
    }
    P(20) -= 0.3;
}

// One lattice bullet: figure side (1 or -1), its angle and radius about the figure centre.
void LayLatticeBullet(int side, double angle, double radius) {
    Bullet* b = BulletAt(SpawnBullet(18, 0, PatternArgInt[10], PatternArgInt[11], PatternArgInt[12], 2, 255, 1,
                                     SoundBullet));
    if (!b) return;  // its twin is still tried
    b->IntArg[0] = side;
    b->RealArg[0] = angle;
    b->RealArg[1] = radius;
    b->Pattern = 48;
    b->CancelProof = 1;
    b->X = 192 + P(2) + side * P(1) * std::cos(P(0)) + (radius + P(12)) * std::cos(angle + P(10));
    b->Y = 224 + P(3) + side * P(1) * std::sin(P(0)) + (radius + P(12)) * std::sin(angle + P(10));
}

void LayLattice() {
    for (int i = 0; i <= 4; ++i) {
        for (int j = 0; j <= 6; ++j) {
            for (int k = 0; k <= 5; ++k) {
                double gx = 240 * (3 - j) + 120 * std::cos(-k * SixthOfPi);
                double gy = 50 * i + 150 * std::sin(-k * SixthOfPi);
                double dx = gx - (192 + P(1) * std::cos(P(0)));
                double dy = gy - (224 + P(1) * std::sin(P(0)));
                double a = std::atan2(dy, dx);
                double r = std::sqrt(dx * dx + dy * dy);
                LayLatticeBullet(1, a, r);
                LayLatticeBullet(-1, a + Pi, r);
            }
        }
    }
}

// ---- the columns ----

// A large bullet bobbing on a column.
struct Bobber {
    double side;  // -1 left, 1 right
    double phase, phaseStep, secondPhase, secondStep;
};

constexpr Bobber Bobbers[2] = {
    {-1, -HalfPi, 0.01, -HalfPi, 0.022},
    {1, 0, 0.0143, -HalfPi, 0.019},
};

void LayBobbers(double p) {
    P(0) = -260;
    for (const Bobber& bob : Bobbers) {
        Bullet* b = BulletAt(SpawnBullet(19, 1, 255, 100, 0, 2, 255, 0, SoundBullet));
        if (!b) continue;
        b->Pattern = 49;
        b->CancelProof = 1;
        b->X = 192 + bob.side * p;
        b->RealArg[0] = bob.phase;
        b->RealArg[1] = bob.phaseStep;
        b->RealArg[2] = bob.secondPhase;
        b->RealArg[3] = bob.secondStep;
        b->RealArg[4] = SelectByRankReal(144, 184, 224, 224, 0, 0);
        b->RealArg[5] = SelectByRankReal(80, 90, 100, 100, 0, 0);
        b->Y = std::sin(b->RealArg[0]) * b->RealArg[5] + b->RealArg[4] + std::sin(b->RealArg[2]) * b->RealArg[5] +
               P(0);
    }
}

void DropColumns(double p) {
    const double xs[6] = {192 - p - 30, 192 - p, 192 - p + 30, 192 + p - 30, 192 + p, 192 + p + 30};
    for (double x : xs) {
        SpawnBulletFan(14, 2, 255, 255, 255, 0, 255, x, -8, 1, 0, 5.5, HalfPi, 1, 0, 0, SoundBullet);
    }
}

}  // namespace

void RunLatticeCard(const Enemy* boss) {
    int t = StageFrame;
    if (t == 60) {
        StartLattice();
        return;
    }
    MoveLattice();
    FireLatticeFan(boss);
    if (t == 61) LayLattice();
}

void RunColumnCard(const Enemy* boss) {
    int t = StageFrame;
    double p = P(1);
    int period = PatternArgInt[0];
    if (EveryN(t, 5)) DropColumns(p);
    if (EveryN(t, 20)) PatternArgInt[2] = RandInt(255);  // read by nothing here, but drawn
    if (t == 200) LayBobbers(p);
    P(0) *= 0.995;
    if (t <= period + 40) return;
    if (PatternArgInt[3] == 0 && EveryN(t, period)) {
        PatternArgInt[3] = 1;
        if (boss) ShowChargeEffect(255, 255, 255, boss->X, boss->Y);
    } else if (EveryNAt(t, period, 40)) {
        int count = PatternArgInt[1];
        if (boss && count > 0) {
            SpawnBulletFan(12, 3, 0, 0, 0, 0, 255, boss->X, boss->Y, count, TwoPi / count, 1.5, 0, 0, 50, 1,
                           SoundBullet);
        }
    }
}
