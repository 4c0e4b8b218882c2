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
