// The per-frame runner of bullets and zones.
#include "behaviours/bullets/bullet_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"

void UpdateBullets() { UpdateBulletsWith(BulletPatternTable, BulletPatternCount); }

void UpdateBulletsWith(const BulletBehaviour* table, int count) {
    // Each slot's State is read when it is visited, so a bullet spawned live into a higher
    // slot runs in the same frame, one in a lower slot from the next.
    for (int i = 0; i < BulletPoolSize; ++i) {
        Bullet& b = Bullets[i];
        switch (b.State) {
        case 1:
            // A Pattern outside the table runs nothing (the bullet keeps its age count).
            if (InRange(b.Pattern, count)) table[b.Pattern](i);
            b.Age += 1;
            break;
        case 2:
            b.AnimFrame += 1;
            if (b.AnimFrame >= BulletAppearLength(b.Kind)) b.State = 1;
            break;
        case 3:
            b.AnimFrame += 1;
            if (b.AnimFrame >= BulletVanishLength(b.Kind)) b.State = 0;
            break;
        default:
            break;
        }
    }
    for (int i = 0; i < ZonePoolSize; ++i) {
        Zone& z = Zones[i];
        if (z.State != 1) continue;
        if (InRange(z.Pattern, count)) table[z.Pattern](i);
        z.Age += 1;
    }
}
