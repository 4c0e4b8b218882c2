// Circular zones that hold, drift or shrink once open, among them the air bubbles of the
// Stage-4 boss that follow the player or ride below her, and the Extra boss's zones that
// follow the player, circle a point, take turns swelling or glide about the field centre.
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

// ---- the Extra boss's zones ----

// Holding: keeps easing its Radius toward TargetRadius, twice as fast as while opening.
void BulletPattern146(int index) {
    Zone* z = ZoneAt(index);
    if (!z || !StepZonePhase(*z)) return;
    EaseToward(&z->Radius, z->TargetRadius, 10);
}

// Holding: follows the player ever more closely, the fraction RealArg[0] growing by a
// millionth a frame while it is below 0.01; its size holds.
void BulletPattern147(int index) {
    Zone* z = ZoneAt(index);
    if (!z || !StepZonePhase(*z)) return;
    if (z->RealArg[0] < 0.01) z->RealArg[0] += 0.000001;
    DriftZoneTowardPlayer(*z, z->RealArg[0]);
}

// Holding: keeps easing its Radius toward TargetRadius and drifts 0.006 of the way to the
// player a frame.
void BulletPattern149(int index) {
    Zone* z = ZoneAt(index);
    if (!z || !StepZonePhase(*z)) return;
    EaseToward(&z->Radius, z->TargetRadius, 20);
    DriftZoneTowardPlayer(*z, 0.006);
}

// Holding: keeps easing its Radius toward TargetRadius and drifts toward the player by the
// shared fraction PatternArgReal[1], which every such zone raises by 0.00001 a frame while
// it is below 0.015.
void BulletPattern151(int index) {
    Zone* z = ZoneAt(index);
    if (!z || !StepZonePhase(*z)) return;
    EaseToward(&z->Radius, z->TargetRadius, 20);
    DriftZoneTowardPlayer(*z, PatternArgReal[1]);
    if (PatternArgReal[1] < 0.015) PatternArgReal[1] += 0.00001;
}

// Holding: circles (192, 90) at angle RealArg[0] and distance RealArg[1]; the angle turns by
// RealArg[2] times the shared speed kept in zone 0's RealArg[3], which every such zone raises
// by 0.001 a frame while it is below 1. Its size holds.
void BulletPattern158(int index) {
    Zone* z = ZoneAt(index);
    if (!z || !StepZonePhase(*z)) return;
    z->X = 192 + std::cos(z->RealArg[0]) * z->RealArg[1];
    z->Y = 90 + std::sin(z->RealArg[0]) * z->RealArg[1];
    double& speed = Zones[0].RealArg[3];
    z->RealArg[0] += z->RealArg[2] * speed;
    if (speed < 1) speed += 0.001;
}

// Holding: while the countdown IntArg[0] runs it swells toward 80 (divisor 10) and turns
// grey as the count reaches 0; after that it eases back toward TargetRadius (divisor 30).
void BulletPattern163(int index) {
    Zone* z = ZoneAt(index);
    if (!z || !StepZonePhase(*z)) return;
    if (z->IntArg[0] != 0) {
        z->IntArg[0] -= 1;
        if (z->IntArg[0] == 0) z->Red = z->Green = z->Blue = 0.5;
        EaseToward(&z->Radius, 80, 10);
    } else {
        EaseToward(&z->Radius, z->TargetRadius, 30);
    }
}

// Holding: circles the field centre at angle RealArg[0] and distance RealArg[1], gliding
// toward the angle RealArg[2] and distance RealArg[3] with the divisors RealArg[4] and
// RealArg[5], which themselves ease toward 40 (divisor 40). Its size holds.
void BulletPattern166(int index) {
    Zone* z = ZoneAt(index);
    if (!z || !StepZonePhase(*z)) return;
    z->X = 192 + std::cos(z->RealArg[0]) * z->RealArg[1];
    z->Y = 224 + std::sin(z->RealArg[0]) * z->RealArg[1];
    EaseToward(&z->RealArg[0], z->RealArg[2], z->RealArg[4]);
    EaseToward(&z->RealArg[1], z->RealArg[3], z->RealArg[5]);
    EaseToward(&z->RealArg[4], 40, 40);
    EaseToward(&z->RealArg[5], 40, 40);
}
