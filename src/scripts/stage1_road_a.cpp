// Stage 1, road section A: from the stage's start to the mid-boss. Two lines of fairies
// across the top, a stream weaving down the middle, arcs swinging in from above the field
// and one large fairy; the music, the title card and the background's first step open it.
//
// Shared slots: PatternArgInt[0] the index of the next fairy of the two lines (0..19),
// PatternArgReal[0] the sway phase of the next fairy of the middle stream.
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "presentation/background.h"
#include "presentation/stage_title.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

// ---- frames 180..189 and 320..329: a line across the top, one fairy a frame ----

struct TopLine {
    int first, last;
    int evenKind;   // Kind on even frames (odd frames 0)
    int redShots;   // IntArg[0]
    bool fromLeft;  // left to right, else right to left
};

constexpr TopLine TopLines[] = {
    {180, 189, 2, 0, true},
    {320, 329, 1, 1, false},
};

void SpawnTopLines(int t) {
    for (const TopLine& line : TopLines) {
        if (!InFrames(line.first, line.last)) continue;
        int step = line.fromLeft ? t - line.first : line.last - t;
        Enemy* e = SpawnScriptEnemy(t % 2 == 0 ? line.evenKind : 0, 40, 24, 1, 19.2 + 38.4 * step, -10);
        if (e) {
            e->Vy = 3;
            e->IntArg[0] = line.redShots;
            e->IntArg[1] = PatternArgInt[0];
        }
        // The index moves on whether or not the fairy was made.
        PatternArgInt[0] += 1;
        if (!line.fromLeft) PatternArgReal[0] = 0;
    }
}

// ---- frames 420..490: a stream weaving down the middle, each a little behind in its sway ----

void SpawnMiddleStream() {
    if (!FramesAt(420, 490, 10, 0)) return;
    Enemy* e = SpawnScriptEnemy(0, 40, 25, 3, 192, -20);
    if (!e) return;
    e->RealArg[0] = PatternArgReal[0];
    PatternArgReal[0] -= 0.62;
}

// ---- frames 620..710: pairs swinging in on arcs of radius 128 from above the field ----

struct ArcPair {
    int frameA, frameB;
    int pattern;
    double angle, angleStep;  // RealArg[0] = angle + angleStep i (degrees)
    double turn, turnStep;    // RealArg[1] = turn + turnStep i
    double centre, centreStep;  // RealArg[2] = centre + centreStep i
};

constexpr ArcPair ArcPairs[] = {
    {620, 650, 26, 120, -60, -1.25, 2.5, 42, 300},
    {680, 710, 27, -30, 240, 1, -2, 72, 240},
};

void SpawnArcPairs(int t) {
    for (const ArcPair& row : ArcPairs) {
        if (t != row.frameA && t != row.frameB) continue;
        for (int i = 0; i < 2; ++i) {
            double angle = row.angle + row.angleStep * i;
            double centre = row.centre + row.centreStep * i;
            double d = DegToRad(angle);
            Enemy* e = SpawnScriptEnemy(1, 40, row.pattern, 2, centre + 128 * std::cos(d), -10 + 128 * std::sin(d));
            if (!e) continue;
            e->RealArg[0] = angle;
            e->RealArg[1] = row.turn + row.turnStep * i;
            e->RealArg[2] = centre;
        }
    }
}

// ---- frame 780: the large fairy, a hundred times its 1500 hit points until it fires ----

void SpawnLargeFairy(int t) {
    if (t != 780) return;
    Enemy* e = SpawnScriptEnemy(5, 150000, 28, 1, 192, -15);
    if (!e) return;
    e->RealArg[0] = 3.0;
    e->IntArg[0] = 0;
}

}  // namespace

void Stage1RoadA() {
    int t = StageFrame;
    if (t == 1) {
        PlayRoadMusic();
        ShowStageTitle();
        BackgroundState[0] = 0;
        PatternArgInt[0] = 0;
    }
    // The windows do not overlap: at most one of them spawns in a frame.
    SpawnTopLines(t);
    SpawnMiddleStream();
    SpawnArcPairs(t);
    SpawnLargeFairy(t);
    RunRoadSectionEnd(1300, 1300);
}
