// Cancelling bullets and closing zones.
#include "core/bullets.h"

// The code's last two digits pick the target: 0 a bullet, 1 a zone, and any other remainder does
// nothing. Only codes below 100 respect CancelProof, so code 100 cancels every bullet.
void EraseBullet(int slot, int code) {
    int kind = code % 100;
    if (kind == 0) {
        Bullet* b = BulletAt(slot);
        if (!b) return;
        if (code < 100 && b->CancelProof != 0) return;
        if (b->State != 1 && b->State != 2) return;
        // State 3 starts the vanish animation, counted from AnimFrame 0.
        b->State = 3;
        b->AnimFrame = 0;
        b->Pattern = 0;
        // A bullet drawn without blending fades out with alpha blending.
        if (b->BlendMode == 0) b->BlendMode = 1;
    } else if (kind == 1) {
        Zone* z = ZoneAt(slot);
        if (!z) return;
        // Phase -1 sets the zone closing instead of freeing its slot at once.
        z->Phase = -1;
    }
}

void EraseBullets(int code) {
    int kind = code % 100;
    if (kind == 0) {
        for (int i = 0; i < BulletPoolSize; ++i) {
            if (Bullets[i].State == 1 || Bullets[i].State == 2) EraseBullet(i, code);
        }
    } else if (kind == 1) {
        // Every zone slot is passed, whatever its State.
        for (int i = 0; i < ZonePoolSize; ++i) EraseBullet(i, code);
    }
}
