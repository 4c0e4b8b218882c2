// Stage 3, road section B: after the mid-boss. Two turrets at the side edges, lines that stop
// in turn to shoot, a column of fallers across the field and two large enemies with turning
// emitter points, then the boss.
//
// Shared slots: PatternArgReal[1] the x of the next faller (frames 1000..1600). The enemies'
// parameters are left in PatternArgInt / PatternArgReal on the frames below.
#include <initializer_list>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

constexpr int FallerX = 1;  // PatternArgReal word

// ---- frame 50: the two side turrets, their volleys alternating ----

void SpawnSideTurrets() {
    for (int s : {-1, 1}) {
        Enemy* e = SpawnScriptEnemy(5, 8000, 69, 1, 192 + 185 * s, -30);
        if (!e) continue;
        e->RealArg[0] = HalfPi * s + HalfPi;
        e->IntArg[0] = SelectByRank(150, 130, 110, 90, 0, 0);
        e->Age = s < 0 ? 0 : SelectByRank(75, 65, 55, 45, 0, 0);
    }
}

// ---- frames 200 and 400: lines of twelve that stop in turn to shoot ----

struct StopLine {
    int frame;
    int drops;
    double x, y;
    double side;       // +1 from the left, -1 from the right
    double speedStep;  // of the bullet speed along the line
};

constexpr StopLine StopLines[] = {{200, 1, -30, 0, 1, 0.2}, {400, 2, 414, 30, -1, 0.11}};

void SpawnStopLines(int t) {
    for (const StopLine& row : StopLines) {
        if (row.frame != t) continue;
        for (int i = 0; i < 12; ++i) {
            Enemy* e = SpawnScriptEnemy(1, 160, 70, row.drops, row.x, row.y);
            if (!e) continue;
            e->RealArg[0] = row.side * (0.8 + 0.13 * i);
            e->RealArg[1] = 0.07 + 0.06 * i;
            e->RealArg[2] = 0.5 + row.speedStep * i;
            e->IntArg[0] = SelectByRank(150, 130, 110, 90, 0, 0);
            // At Rank 0 only every second enemy of a line fires.
            e->IntArg[1] = SelectByRank(1 - i % 2, 1, 1, 1, 0, 0);
        }
    }
}

// ---- frames 1000..1600: fallers stepping across the field ----

void SpawnFallers(int t) {
    if (!FramesAt(1000, 1600, 40, 0)) return;
    if (t == 1000) {
        PatternArgReal[0] = 0.12;
        PatternArgReal[FallerX] = 192;
    }
    Enemy* e = SpawnScriptEnemy(0, 200, 71, 2, PatternArgReal[FallerX], -20);
    if (e) {
        e->RealArg[0] = 5.0;
        e->IntArg[0] = SelectByRank(90, 85, 70, 60, 0, 0);
    }
    PatternArgReal[FallerX] += 64;
    if (PatternArgReal[FallerX] > 352) PatternArgReal[FallerX] -= 320;
}

// ---- frame 1800: the twin emitter carriers ----

void SpawnEmitterCarriers() {
    PatternArgInt[3] = 60;
    PatternArgInt[4] = 90;
    for (int s : {-1, 1}) {
        Enemy* e = SpawnScriptEnemy(s < 0 ? 3 : 4, 6000, 72, 3, 192, -30);
        if (!e) continue;
        e->RealArg[0] = -1.5707963267949;
        e->RealArg[1] = 0.02 * s;
        e->IntArg[0] = SelectByRank(44, 36, 28, 24, 0, 0);
        e->IntArg[1] = s;
    }
}

}  // namespace

void Stage3RoadB() {
    int t = StageFrame;
    if (t == 50) SpawnSideTurrets();
    SpawnStopLines(t);
    SpawnFallers(t);
    if (t == 1800) SpawnEmitterCarriers();
    RunRoadSectionEnd(3500, 3540);
}
