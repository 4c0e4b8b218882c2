// Bubbles: zones that grow, then shrink fast and burst into rings of their own colour (or
// white, the air bubbles the Stage-4 boss lays).
#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_state.h"
#include "core/enemies.h"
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

namespace {

// A zone's tint (0..1) as a bullet colour, each part truncated.
int ColourPart(double tint) { return static_cast<int>(tint * 255); }

// One ring of n from the zone's centre, one bullet (of an odd ring) straight at the player,
// live at once.
void FireZoneRing(const Zone& z, int kind, int red, int green, int blue, int blendMode, int n,
                  double speed, int sound) {
    if (n <= 0) return;
    SpawnBulletFan(kind, 0, red, green, blue, blendMode, 255, z.X, z.Y, n, TwoPi / n, speed, 0, 0,
                   0, 0, sound);
}

}  // namespace

// A bubble of the boss's grid: it grows (Phase 0, without rising), floats toward the height
// RealArg[0] (Phase 1); set bursting (Phase 2) it keeps floating while it shrinks by 0.9 a
// frame, and at radius 0.8 or less bursts into rings in its colour and comes back full-sized
// below the field (y 698), floating up to y 392.
void BulletPattern083(int index) {
    Zone* zp = ZoneAt(index);
    if (!zp) return;
    Zone& z = *zp;
    if (z.Phase == 1) {
        EaseToward(&z.Y, z.RealArg[0], 80);
        return;
    }
    if (z.Phase != 2) {
        StepZonePhase(z);
        return;
    }
    EaseToward(&z.Y, z.RealArg[0], 80);
    z.Radius *= 0.9;
    if (z.Radius > 0.8) return;
    int rings = SelectByRank(2, 3, 3, 4, 0, 0);
    int n = Rank == 0 ? 9 : Rank == 1 ? 11 : Rank == 2 ? 15 : 19;
    for (int i = 0; i <= rings; ++i) {
        FireZoneRing(z, 0, ColourPart(z.Red), ColourPart(z.Green), ColourPart(z.Blue), 0, n,
                     0.6 + 0.25 * i, SoundBullet);
    }
    z.Y = 698;
    z.Phase = 1;
    z.RealArg[0] = 392;
    z.Radius = z.TargetRadius;
}

// An air bubble laid at the bottom: it grows, and on reaching radius 47 the boss strikes its
// casting pose; then it shrinks by 0.91 a frame and at 0.8 or less bursts into three white
// rings of 21 and is gone.
void BulletPattern084(int index) {
    Zone* zp = ZoneAt(index);
    if (!zp) return;
    Zone& z = *zp;
    if (z.Phase == 0) {
        StepZonePhase(z);
        if (z.Radius >= 47) {
            z.Phase = 1;
            if (Enemy* boss = BossEnemy()) {
                boss->Pose = 3;
                boss->PoseTick = 0;
                boss->PoseFrame = 0;
            }
        }
        return;
    }
    if (z.Phase != 1) {
        StepZonePhase(z);
        return;
    }
    z.Radius *= 0.91;
    if (z.Radius > 0.8) return;
    for (int i = 0; i < 3; ++i) FireZoneRing(z, 0, 255, 255, 255, 0, 21, 0.6 + 0.25 * i, SoundBullet);
    z.State = 0;
}
