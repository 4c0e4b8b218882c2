// The opening and closing every circular zone shares.
#include "behaviours/bullets/bullet_patterns.h"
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
