// Stage 4, road section A: the tunnel. Three gate guardians that the road waits on (shoot
// them down and it skips ahead to the title card), a pair weaving along the centre line,
// pairs with snaking trains, a bursting ring, aimed stars, then a large enemy spinning a
// three-colour spray, watched by a kill-skip. Every enemy is born on the drifting scene
// centre.
//
// Shared slots: PatternArgInt[0..2] the gate guardians (frames 30..1999), [3] and [4] their
// firing periods, PatternArgReal[0..1] the speed profile of their fans; PatternArgInt[0] the
// stars' stagger counter (frames 4500..4800), then the large enemy (from frame 5000).
#include <cmath>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "presentation/background.h"
#include "presentation/stage_title.h"
#include "scripts/script_helpers.h"
#include "scripts/scripts.h"
#include "scripts/stage4_scene.h"

namespace {

constexpr int StarStagger = 0;     // PatternArgInt word, frames 4500..4800
constexpr int RememberedLarge = 0; // PatternArgInt word of the kill-skip

struct Guardian {
    double postX, postY;
    int red, green, blue;
};

constexpr Guardian Guardians[3] = {
    {40, 150, 255, 0, 0}, {344, 150, 0, 0, 255}, {192, 70, 0, 255, 0}};

void SpawnGate() {
    for (int i = 0; i < 3; ++i) {
        const Guardian& g = Guardians[i];
        Enemy* e = SpawnScriptEnemy(5, 5100, 79, 1, SceneCentreX, SceneCentreY);
        if (!e) continue;  // its word keeps whatever it held
        e->RealArg[0] = g.postX;
        e->RealArg[1] = g.postY;
        e->IntArg[0] = g.red;
        e->IntArg[1] = g.green;
        e->IntArg[2] = g.blue;
        PatternArgInt[i] = static_cast<int>(e - Enemies);
    }
    PatternArgInt[3] = SelectByRank(90, 80, 70, 60, 0, 0);
    PatternArgInt[4] = SelectByRank(180, 160, 140, 120, 0, 0);
    PatternArgReal[0] = 2.0;
    PatternArgReal[1] = 0.94;
}

void SpawnWeavers() {
    for (int i = 0; i < 2; ++i) {
        Enemy* e = SpawnScriptEnemy(3, 1600, 80, 1, SceneCentreX, SceneCentreY);
        if (!e) continue;
        e->RealArg[0] = 0;
        e->IntArg[0] = SelectByRank(34, 32, 30, 28, 0, 0);
        e->IntArg[1] = i == 0 ? 1 : -1;
    }
}

void SpawnTrainPair(int kind) {
    for (int i = 0; i < 2; ++i) {
        double side = i == 0 ? 1 : -1;
        Enemy* e = SpawnScriptEnemy(kind, 100, 81, 1, SceneCentreX + 30 * side, SceneCentreY);
        if (e) e->RealArg[0] = 1.2 * side;
    }
}

void SpawnBurstingRing() {
    for (int i = 0; i < 10; ++i) {
        Enemy* e = SpawnScriptEnemy(4, 360 + 50 * Rank, 82, 1, SceneCentreX, SceneCentreY);
        if (!e) continue;
        double a = i * TwoPi / 10 - HalfPi;
        e->RealArg[0] = 0.4 * std::cos(a);
        e->RealArg[1] = 0.4 * std::sin(a);
        e->IntArg[0] = SelectByRank(35, 33, 31, 29, 0, 0);
    }
}

// A star of five, its first point aimed at the player; each enemy made fires 11 frames after
// the one before (the counter runs on across the stars).
void SpawnStar(int t) {
    if (t == 4500) PatternArgInt[StarStagger] = 0;
    double a = std::atan2(Player.Y - SceneCentreY, Player.X - SceneCentreX);
    for (int i = 0; i < 5; ++i) {
        Enemy* e = SpawnScriptEnemy(1, 360 + 50 * Rank, 83, 1, SceneCentreX, SceneCentreY);
        if (!e) continue;
        e->RealArg[0] = 1.1 * std::cos(a + i * TwoPi / 5);
        e->RealArg[1] = 1.1 * std::sin(a + i * TwoPi / 5);
        e->IntArg[0] = SelectByRank(66, 62, 58, 54, 0, 0);
        e->IntArg[1] = e->IntArg[0] > 0 ? PatternArgInt[StarStagger] % e->IntArg[0] : 0;
        PatternArgInt[StarStagger] += 11;
    }
}

void SpawnSpinner() {
    Enemy* e = SpawnScriptEnemy(5, 4000, 84, 1, SceneCentreX, SceneCentreY);
    if (!e) return;
    e->RealArg[0] = std::atan2(Player.Y - e->Y, Player.X - e->X) + Pi;
    PatternArgInt[RememberedLarge] = static_cast<int>(e - Enemies);
}

}  // namespace

void Stage4RoadA() {
    DriftSceneCentre();
    int t = StageFrame;
    if (t == 1) {
        PlayRoadMusic();
    } else if (t == 30) {
        SpawnGate();
    } else if (InFrames(31, 1999)) {
        if (AllRememberedGone(0, 3)) StageFrame = 2000;
    } else if (t == 2100) {
        ShowStageTitle();
    } else if (t == 2400) {
        SpawnWeavers();
    } else if (FramesAt(2700, 3100, 41, 0)) {
        SpawnTrainPair(1);
    } else if (t == 3500) {
        SpawnBurstingRing();
    } else if (FramesAt(3800, 4100, 41, 0)) {
        SpawnTrainPair(0);
    } else if (FramesAt(4500, 4800, 50, 0)) {
        SpawnStar(t);
    } else if (t == 5000) {
        SpawnSpinner();
    } else if (InFrames(5001, 8999)) {
        RunKillSkip(RememberedLarge, 5001, 8999, 9000);
    } else {
        RunRoadSectionEnd(9400, 9500);
    }
}
