/*
 * Moves the scripted player straight to a place by writing Player.X and Player.Y, with no keys at
 * all, and only while the globals show Stage 4's or Stage 5's boss fight.
 */
#include "support/stage_guides.h"

#include <algorithm>

#include "core/bullets.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"

namespace testsupport {

namespace {

// The largest open or holding bubble (not one closing away), or none.
const Zone* LargestBubble() {
    const Zone* best = nullptr;
    for (const Zone& z : Zones) {
        if (z.State != 1 || z.Phase == -1) continue;
        if (!best || z.Radius > best->Radius) best = &z;
    }
    return best;
}

}  // namespace

void KeepToTheAir() {
    if (Stage != 4 || StagePart != 3 || BossPhase < 2 || BossPhase > 11) return;
    if (BossPhase == 2 && StageFrame < 430) {
        Player.X = 20;
        Player.Y = 440;
        return;
    }
    const Zone* z = LargestBubble();
    if (!z) return;
    // The player follows the boss sideways but stays within 60% of the bubble's radius of its
    // centre: a radius of 50 gives a reach of 30, so a boss at z->X + 40 puts the player at z->X +
    // 30.
    double reach = z->Radius * 0.6;
    const Enemy* boss = BossEnemy();
    double x = boss ? std::clamp(boss->X, z->X - reach, z->X + reach) : z->X;
    Player.X = x;
    Player.Y = z->Y;
}

void StepIntoClosingCircle() {
    if (Stage != 5) return;
    bool closing = (StagePart == 1 && BossPhase == 4) || (StagePart == 3 && BossPhase == 10);
    if (closing && Zones[0].State == 1) {
        Player.X = Zones[0].X;
        Player.Y = Zones[0].Y;
    }
}

}  // namespace testsupport
