// Stage 0, road section B: from the mid-boss to the stage boss. Streams across the upper
// field, groups that alternate sides, and one large enemy whose departure skips the rest of
// its window.
//
// Shared slots: PatternArgInt[9] the Kind and PatternArgInt[8] the side (0 right, 1 left) of
// the next enemy of the 600..1099 groups; PatternArgInt[0] the large enemy's firing interval
// and PatternArgReal[0], [1] its bullets' speed change; PatternArgInt[1] its slot.
#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"

namespace {

constexpr int GroupKindArg = 9;
constexpr int GroupSideArg = 8;
constexpr int LargeEnemyArg = 1;
constexpr int GroupKinds = 5;

// ---- frames 0..499: two streams a hundred frames long, one from each side ----

struct Stream {
    int firstL, lastL;  // the part of each hundred frames (L = t % 100) it runs in
    int kind, drops;
    double x, y, vx;
    int firesUntil[2];  // at Ranks 0 and 1 only the enemies up to this L fire
};

constexpr Stream Streams[] = {
    {0, 59, 2, 2, -20, 70, 4, {20, 30}},
    {40, 99, 1, 1, 404, 110, -4, {60, 70}},
};

void SpawnStreams(int t) {
    int l = t % 100;
    if (!EveryN(t, 10)) return;
    for (const Stream& s : Streams) {
        if (l < s.firstL || l > s.lastL) continue;
        Enemy* e = SpawnScriptEnemy(s.kind, 40, 18, s.drops, s.x, s.y);
        if (!e) continue;
        e->Vx = s.vx;
        // Later enemies of a stream hold their fire a little longer.
        e->Age = -((l - s.firstL) / 2);
        bool fires = InRange(Rank, 2) ? l <= s.firesUntil[Rank] : true;
        e->IntArg[0] = fires ? 1 : 0;
    }
}

// In the middle of each hundred: one that fires a train of fans once past the centre line.
void SpawnCentreCrosser(int t) {
    if (t % 100 != 50) return;
    Enemy* e = SpawnScriptEnemy(0, 40, 19, 5, -20, 30);
    if (!e) return;
    e->Vx = 4;
    e->Age = 0;
    e->IntArg[1] = 0;
}

// ---- frames 600..1099: groups of eleven, kinds in turn, sides alternating ----

void SpawnAlternatingGroups(int t) {
    if (t == 700) {
        PatternArgInt[GroupKindArg] = 0;
        PatternArgInt[GroupSideArg] = 0;
    }
    if (t % 200 > 80 || !EveryN(t, 8)) return;
    int kind = PatternArgInt[GroupKindArg];
    if (!InRange(kind, GroupKinds)) kind = 0;
    bool left = PatternArgInt[GroupSideArg] != 0;
    Enemy* e = SpawnScriptEnemy(kind, kind > 2 ? 80 : 40, 20, 1, left ? -20 : 404,
                                (t % 28) * 9 + 30);
    // A missing enemy leaves the counters alone: the next spawn repeats its kind and side.
    if (!e) return;
    e->Vx = left ? 3 : -3;
    e->Age = 0;
    PatternArgInt[GroupKindArg] = kind + 1 >= GroupKinds ? 0 : kind + 1;
    PatternArgInt[GroupSideArg] = left ? 0 : 1;
}

// ---- frames 1200..2300: the large enemy ----

void RunLargeEnemy(int t) {
    if (t == 1200) {
        Enemy* e = SpawnScriptEnemy(5, 4000, 21, 1, 192, -30);
        if (e) {
            e->Age = 0;
            PatternArgInt[0] = SelectByRank(65, 50, 22, 18, 18, 18);
            PatternArgReal[0] = 3.0;
            PatternArgReal[1] = 0.92;
            PatternArgInt[LargeEnemyArg] = static_cast<int>(e - Enemies);
        }
    }
    // Shot down or flown off: the rest of the window is passed over.
    RunKillSkip(LargeEnemyArg, 1200, 2300, 2400);
}

}  // namespace

void Stage0RoadB() {
    int t = StageFrame;
    if (InFrames(0, 499)) {
        SpawnStreams(t);
        SpawnCentreCrosser(t);
    } else if (InFrames(600, 1099)) {
        SpawnAlternatingGroups(t);
    } else if (InFrames(1200, 2300)) {
        RunLargeEnemy(t);
    }
    RunRoadSectionEnd(2560, 2600);
}
