// Circular zones that hold, drift or shrink once open, among them the air bubbles of the
// Stage-4 boss that follow the player or ride below her.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"

// Holding: keeps its size until StageFrame 200, then shrinks by 1 % a frame and is gone once
// its radius is 1 or less.
void BulletPattern087(int index) {
    Zone* z = ZoneAt(index);
    if (!z || !StepZonePhase(*z)) return;
    if (StageFrame < 200) return;
    z->Radius *= 0.99;
    if (z->Radius <= 1) z->State = 0;
}

// Holding: drifts 1 % of the way to the player a frame, its radius easing toward zone 0's
// TargetRadius (zone 0 is the gauge that sizes every zone on this entry).
void BulletPattern106(int index) {
    Zone* z = ZoneAt(index);
    if (!z || !StepZonePhase(*z)) return;
    DriftZoneTowardPlayer(*z, 0.01);
    EaseToward(&z->Radius, Zones[0].TargetRadius, 50);
}

// Follows the player, closing a hundredth of the distance a frame; its size holds.
void BulletPattern075(int index) {
    Zone* z = ZoneAt(index);
    if (!z) return;
    if (StepZonePhase(*z)) DriftZoneTowardPlayer(*z, 0.01);
}

// Rides 208 px below the boss (it stays put while there is no boss record).
void BulletPattern082(int index) {
    Zone* z = ZoneAt(index);
    if (!z) return;
    if (!StepZonePhase(*z)) return;
    const Enemy* boss = BossEnemy();
    if (!boss) return;
    z->X = boss->X;
    z->Y = boss->Y + 208;
}
