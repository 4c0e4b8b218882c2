// Bullets that drop other bullets as they go.
#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

// The spread of a dropped bullet by Rank: Vx factor range, Vy range and the least Vy.
struct DropSpread {
    double vxRange;
    double vyRange;
    double vyBase;
};

DropSpread DropSpreadForRank() {
    switch (Rank) {
    case 3: return {120, 300, 0.7};
    case 2: return {110, 250, 0.8};
    case 1: return {90, 180, 0.9};
    default: return {70, 120, 1.0};
    }
}

}  // namespace

// A horizontal dropper: still until Age IntArg[0], ramping up to Vx by IntArg[1], then
// sliding and dropping a falling bullet whenever Age % PatternArgInt[2] (read live; an
// interval of 0 drops nothing) is IntArg[3]. Each drop takes three draws: its x jitter, its
// backward drift and its fall speed.
void BulletPattern019(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    int start = b->IntArg[0];
    int full = b->IntArg[1];
    if (b->Age >= full) {
        b->X += b->Vx;
        if (EveryNAt(b->Age, PatternArgInt[2], b->IntArg[3])) {
            Bullet* drop = BulletAt(SpawnBullet(0, 2, 128, 32, 0, 0, 255, 1, SoundBullet));
            if (drop) {
                DropSpread s = DropSpreadForRank();
                drop->X = 0.1 * RandReal(10) + b->X - 0.5;
                drop->Y = b->Y;
                drop->Vx = -b->Vx * (0.01 * RandReal(s.vxRange) + 0.1) * 0.5;
                drop->Vy = 0.01 * RandReal(s.vyRange) + s.vyBase;
                drop->Pattern = 20;
            }
        }
    } else if (b->Age >= start) {
        double m = static_cast<double>(b->Age - start) / static_cast<double>(full - start);
        b->X += b->Vx * m;
    }
    if (b->X < -64 || b->X > 448) b->State = 0;
}
