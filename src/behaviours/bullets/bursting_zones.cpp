// Bubbles: zones that grow, then shrink fast and burst into rings of their own colour.
#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

// A ring of n from the zone's centre, its colour, one bullet of an odd ring at the player;
// straight, live at once. A ring of 0 or fewer is not fired.
void Ring(const Zone& z, int kind, int blendMode, int n, double speed, int sound) {
    if (n <= 0) return;
    SpawnBulletFan(kind, 0, static_cast<int>(z.Red * 255), static_cast<int>(z.Green * 255),
                   static_cast<int>(z.Blue * 255), blendMode, 255, z.X, z.Y, n, TwoPi / n, speed, 0,
                   0, 0, 0, sound);
}

// Grows with the divisor until within 0.1 of its target, then shrinks by the factor; true on
// the frame it has shrunk to 1.2 or less (the burst). Closing as every zone does.
bool GrowShrink(Zone& z, double divisor, double factor) {
    switch (z.Phase) {
        case 0:
            EaseToward(&z.Radius, z.TargetRadius, divisor);
            if (z.Radius >= z.TargetRadius - 0.1) z.Phase = 1;
            return false;
        case 1:
            z.Radius *= factor;
            return z.Radius <= 1.2;
        default:
            StepZonePhase(z);
            return false;
    }
}

}  // namespace

// Bursts into one slow ring of PatternArgInt[0] bullets (read live) and is gone.
void BulletPattern088(int index) {
    Zone* z = ZoneAt(index);
    if (!z || !GrowShrink(*z, 20, 0.95)) return;
    Ring(*z, 4, 0, PatternArgInt[0], 0.5, SoundExtraBullet);
    z->State = 0;
}

// Grows faster, shrinks faster and bursts into two additive rings by Rank, and is gone.
void BulletPattern089(int index) {
    Zone* z = ZoneAt(index);
    if (!z || !GrowShrink(*z, 10, 0.91)) return;
    int kind = SelectByRank(1, 1, 2, 2, 0, 0);
    Ring(*z, kind, 2, SelectByRank(14, 16, 16, 18, 0, 0), 2, SoundBullet);
    Ring(*z, kind, 2, SelectByRank(15, 17, 17, 19, 0, 0), 2.6, SoundBullet);
    z->State = 0;
}
