// The opening and closing every circular zone shares, the drift toward the player, and
// the zones that only hold or rise once open.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/player.h"
#include "core/random.h"

bool StepZonePhase(Zone& z) {
    switch (z.Phase) {
        case 0:
            EaseToward(&z.Radius, z.TargetRadius, 20);
            return false;
        case 1:
            return true;
        case -1:
            EaseToward(&z.Radius, 0, 20);
            if (z.Radius <= 1) z.State = 0;
            return false;
        default:
            return false;
    }
}

// A zone that, once open, holds its place and size.
void BulletPattern080(int index) {
    Zone* z = ZoneAt(index);
    if (!z) return;
    StepZonePhase(*z);
}

// A zone that, once open, rises by 0.1 a frame and keeps easing its Radius toward
// TargetRadius (divisor 20), so a TargetRadius raised from elsewhere widens it.
void BulletPattern208(int index) {
    Zone* z = ZoneAt(index);
    if (!z || !StepZonePhase(*z)) return;
    z->Y -= 0.1;
    EaseToward(&z->Radius, z->TargetRadius, 20);
}

void DriftZoneTowardPlayer(Zone& z, double f) {
    double dx = Player.X - z.X;
    double dy = Player.Y - z.Y;
    double h = std::atan2(dy, dx);
    double d = std::sqrt(dx * dx + dy * dy);
    z.X += std::cos(h) * d * f;
    z.Y += std::sin(h) * d * f;
}
