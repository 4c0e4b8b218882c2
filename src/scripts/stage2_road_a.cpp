// Stage 2, road section A: up the river to the weir. Lines that drop in and swerve apart,
// rings carried across the field, the large sprayer, risers from below, sliders from the
// right, the V formation behind its leader and the large ring-thrower at the centre; the
// stage music and the title card.
//
// Shared slots: PatternArgInt[2] the side of the risers (frames 1480..1620) and the kind of
// the sliders (2000..2300); PatternArgInt[0], [1] the risers' bullet delay (from 1480) and
// PatternArgInt[0] the formation's firing period (2500).
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "presentation/stage_title.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

// The kinds of a line of ten: two of kind 2, two of kind 1, six of kind 0.
int LineKind(int i) { return i <= 1 ? 2 : i <= 3 ? 1 : 0; }

// ---- frame 20: a line of ten down the middle, swerving apart in pairs ----

void SpawnMiddleLine() {
    for (int i = 0; i < 10; ++i) {
        Enemy* e = SpawnScriptEnemy(LineKind(i), 80, 43, 1, 192, -20);
        if (!e) continue;
        int h = i / 2;
        double spread = i % 2 != 0 ? 9 - 2 * h : 2 * h - 9;
        e->RealArg[0] = spread;
        e->RealArg[1] = spread;
    }
}

// ---- frames 400 and 520: lines of ten from the left and the right edge ----

void SpawnEdgeLine(double x, double side) {
    for (int i = 0; i < 10; ++i) {
        Enemy* e = SpawnScriptEnemy(LineKind(i), 80, 44, 1, x, -20);
        if (!e) continue;
        e->RealArg[0] = side * 2 * (9 - i);
        e->RealArg[1] = 0.3 * e->RealArg[0];
        e->IntArg[0] = SelectByRank(5, 4, 4, 4, 0, 0);
    }
}

// ---- frames 640, 720, 1200, 1320: rings of enemies carried across from the left ----

struct RingWave {
    int frame;
    int count;
    int kind;
    int intervals[4];
};

constexpr RingWave RingWaves[] = {
    {640, 4, 2, {25, 14, 10, 8}},
    {720, 4, 0, {25, 14, 10, 8}},
    {1200, 8, 2, {35, 25, 16, 12}},
    {1320, 8, 0, {35, 25, 16, 12}},
};

void SpawnRings(int t) {
    for (const RingWave& w : RingWaves) {
        if (w.frame != t) continue;
        for (int i = 0; i < w.count; ++i) {
            double angle = TwoPi * i / w.count;
            Enemy* e = SpawnScriptEnemy(w.kind, 50, 45, 1, -256 + 100 * std::cos(angle),
                                        128 + 100 * std::sin(angle));
            if (!e) continue;
            e->RealArg[0] = -256;
            e->RealArg[1] = 128;
            e->RealArg[2] = angle;
            e->IntArg[0] = SelectByRank(w.intervals[0], w.intervals[1], w.intervals[2], w.intervals[3], 0, 0);
        }
    }
}

// ---- frame 900: the large sprayer ----

void SpawnSprayer() {
    Enemy* e = SpawnScriptEnemy(5, 2800, 46, 1, 192, -20);
    if (!e) return;
    e->Vy = 12;
    e->RealArg[0] = 0;
    e->RealArg[1] = SelectByRankReal(0.32, 0.288, 0.26, 0.23, 0, 0);
    e->RealArg[2] = SelectByRankReal(1.3, 1.6, 2.4, 2.8, 0, 0);
    e->IntArg[0] = SelectByRank(6, 5, 4, 3, 0, 0);
    e->IntArg[1] = 0;
    e->IntArg[2] = SelectByRank(6, 7, 8, 9, 0, 0);
    e->IntArg[3] = SelectByRank(60, 50, 40, 30, 0, 0);
}

// ---- frames 1480..1620: risers from below, left and right in turn ----

void SpawnRiser(int t) {
    if (!FramesAt(1480, 1620, 20, 0)) return;
    if (t == 1480) {
        PatternArgInt[0] = 120;
        PatternArgInt[1] = 200;
        PatternArgInt[2] = 0;
    }
    int s = PatternArgInt[2];
    Enemy* e = SpawnScriptEnemy(0, 60, 47, 1, 42 + 300 * s, 468);
    if (!e) return;  // the next riser takes the same side
    e->Vx = 2 - 4 * s;
    e->IntArg[0] = SelectByRank(60, 50, 40, 30, 0, 0);
    e->IntArg[1] = RandInt(e->IntArg[0] - 1);
    PatternArgInt[2] = 1 - s;
}

// ---- frames 2000..2300: sliders from the right, kinds 0 to 4 in turn ----

// From the window's first frame, every 15 frames: 21 sliders.
void SpawnSlider(int t) {
    if (!FramesEvery(2000, 2300, 15)) return;
    if (t == 2000) PatternArgInt[2] = 0;
    int c = PatternArgInt[2];
    bool light = c < 3;
    Enemy* e = SpawnScriptEnemy(c, light ? 150 : 300, 48, light ? 2 : 1, 384, -20);
    if (!e) return;  // the next slider takes the same kind
    e->Vx = -0.8 - 0.11 * (t % 17);
    e->Vy = 1.2 + 1.5 * (t % 6);
    PatternArgInt[2] = c + 1 == 5 ? 0 : c + 1;
}

// ---- frame 2500: the V formation behind its large leader ----

struct FormationRank {
    int firstI, lastI;
    int kind, hp, drops;
    int red, green, blue;
};

constexpr FormationRank FormationRanks[] = {
    {1, 4, 4, 200, 1, 255, 255, 0},  {5, 8, 3, 200, 1, 0, 255, 255}, {9, 12, 2, 100, 3, 0, 255, 0},
    {13, 22, 1, 100, 3, 0, 0, 255},  {23, 30, 0, 100, 3, 255, 0, 0},
};

void SpawnFormationMember(int i) {
    PatternArgInt[0] = SelectByRank(80, 45, 28, 20, 0, 0);
    if (i == 0) {
        Enemy* leader = SpawnScriptEnemy(5, 2000, 49, 1, 192, -20);
        if (!leader) return;
        leader->Vy = 7;
        leader->RealArg[0] = 0;
        leader->RealArg[1] = 0;
        return;
    }
    const FormationRank* row = nullptr;
    for (const FormationRank& r : FormationRanks) {
        if (i >= r.firstI && i <= r.lastI) row = &r;
    }
    if (!row) return;
    Enemy* e = SpawnScriptEnemy(row->kind, row->hp, 49, row->drops, 192, -35 - std::ceil(i / 2.0));
    if (!e) return;
    e->Vy = 7;
    e->IntArg[3] = row->red;
    e->IntArg[4] = row->green;
    e->IntArg[5] = row->blue;
    int h = i / 2;
    if (i % 2 != 0) {
        e->RealArg[0] = -(h + 1) / 2.0;
        e->IntArg[0] = 0;
    } else {
        e->RealArg[0] = h / 2.0;
        e->IntArg[0] = PatternArgInt[0] / 2;  // the pair's other half fires half a period later
    }
    e->RealArg[1] = e->RealArg[0];
    e->RealArg[2] = e->RealArg[0] - HalfPi;
}

// ---- frame 3000: the large ring-thrower that settles at the centre ----

void SpawnRingThrower() {
    Enemy* e = SpawnScriptEnemy(5, 11000, 50, 1, 232, -30);
    if (!e) return;
    e->IntArg[0] = SelectByRank(11, 9, 7, 5, 0, 0);
    e->IntArg[1] = 255;
    e->IntArg[2] = SelectByRank(4, 7, 11, 15, 0, 0);
    // A full ring; Ranks 4 and 5 (no bullets a ring) get no spacing.
    e->RealArg[0] = e->IntArg[2] > 0 ? TwoPi / e->IntArg[2] : 0;
    e->RealArg[1] = SelectByRankReal(1.5, 2.0, 2.5, 2.8, 0, 0);
    e->RealArg[2] = 0;
    e->RealArg[3] = 0.1;
}

}  // namespace

void Stage2RoadA() {
    int t = StageFrame;
    if (t == 1) PlayRoadMusic();
    if (t == 20) SpawnMiddleLine();
    if (t == 140) ShowStageTitle();
    if (t == 400) SpawnEdgeLine(32, 1);
    if (t == 520) SpawnEdgeLine(352, -1);
    SpawnRings(t);
    if (t == 900) SpawnSprayer();
    SpawnRiser(t);
    SpawnSlider(t);
    if (t == 2500) {
        for (int i = 0; i <= 30; ++i) SpawnFormationMember(i);
    }
    if (t == 3000) SpawnRingThrower();
    RunRoadSectionEnd(3800, 3800);
}
