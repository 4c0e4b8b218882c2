// Road enemies that only move: the Stage-0 weaver that lingers in a band, and the Extra
// stage's curving fallers.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"

// Sine weave about the line RealArg[0] (phase RealArg[1], step RealArg[2]); between y 100
// and 138 it slows and its line slides sideways.
void EnemyPattern005(int slot) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    e->X = e->RealArg[0] + 20 * std::sin(e->RealArg[1]);
    if (e->Y > 100 && e->Y < 138) {
        e->Y += 0.4;
        e->RealArg[0] -= 80 * e->RealArg[2];
    } else {
        e->Y += 0.9;
    }
    e->RealArg[1] += e->RealArg[2];
    if (e->Y > 468) e->State = 0;
}

namespace {

// X += RealArg[0]; Y += fall; then RealArg[0] = RealArg[0] x factor + step.
struct CurvingFaller {
    double fall;
    double factor;
    double step;
    bool leavesLeft;  // freed when X < -20; otherwise when Y > 468
};

constexpr CurvingFaller CurvingFallers[] = {
    {3.3, 1, 0.05, false},   // 129: curls right while falling fast
    {2, 1, -0.05, true},     // 130: curls off to the left
    {3.8, 0.97, 0, false},   // 131: its sideways speed dies away
};

void RunCurvingFaller(int slot, const CurvingFaller& row) {
    Enemy* e = EnemyAt(slot);
    if (!e) return;
    e->X += e->RealArg[0];
    e->Y += row.fall;
    e->RealArg[0] = e->RealArg[0] * row.factor + row.step;
    bool gone = row.leavesLeft ? e->X < -20 : e->Y > 468;
    if (gone) e->State = 0;
}

}  // namespace

void EnemyPattern129(int slot) { RunCurvingFaller(slot, CurvingFallers[0]); }
void EnemyPattern130(int slot) { RunCurvingFaller(slot, CurvingFallers[1]); }
void EnemyPattern131(int slot) { RunCurvingFaller(slot, CurvingFallers[2]); }
