// Circular zones that hold, drift or shrink once open.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"

namespace {

// Moves the zone's centre a fraction f of its distance to the player.
void DriftTowardPlayer(Zone& z, double f) {
    double dx = Player.X - z.X;
    double dy = Player.Y - z.Y;
    double h = std::atan2(dy, dx);
    double d = std::sqrt(dx * dx + dy * dy);
    z.X += std::cos(h) * d * f;
    z.Y += std::sin(h) * d * f;
}

}  // namespace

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
    DriftTowardPlayer(*z, 0.01);
    EaseToward(&z->Radius, Zones[0].TargetRadius, 50);
}
