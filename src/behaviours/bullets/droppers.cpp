// Bullets that drop other bullets as they go, and the Extra boss's falling mines that burst
// when a kind-9 bullet comes near.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/effects.h"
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

// A falling mine: still until Age IntArg[0], ramping up to its velocity by IntArg[1], then
// falling on; once it reaches y 428 it becomes a mine (144) where it is and shakes the
// screen unless a shake is already running. Never culled.
void BulletPattern143(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    int start = b->IntArg[0];
    int full = b->IntArg[1];
    if (b->Age < start) return;
    if (b->Age < full) {
        double m = static_cast<double>(b->Age - start) / static_cast<double>(full - start);
        b->X += b->Vx * m;
        b->Y += b->Vy * m;
        return;
    }
    MoveByVelocity(*b);
    if (b->Y >= 428) {
        b->Pattern = 144;
        if (Shake.Active != 1) StartShake(4, 8);
    }
}

namespace {

constexpr int ArmedFuse = 255;
constexpr double FuseReach = 80;

// Whether a live kind-9 bullet lies within reach of the mine (its own slot counts too).
bool FuseTouched(const Bullet& mine) {
    for (const Bullet& other : Bullets) {
        if (other.State != 1 || other.Kind != 9) continue;
        double dx = other.X - mine.X;
        double dy = other.Y - mine.Y;
        if (dx * dx + dy * dy <= FuseReach * FuseReach) return true;
    }
    return false;
}

}  // namespace

// A mine. Armed (Red 255), it is lit (Red 254) by any live kind-9 bullet within 80 pixels,
// and an armed mine beyond x -90 / 474 is freed from Age 600. Burning, its red falls by 4 a
// frame; at 3 or less five green bullets burst from 40..60 pixels about it, each flying
// back against the mine's velocity at 0.2..0.68 of it after a 60-frame start (145), four
// draws each (angle, distance, x factor, y factor), and the mine is cancelled.
void BulletPattern144(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Red == ArmedFuse) {
        if (FuseTouched(*b)) b->Red = ArmedFuse - 1;
        if ((b->X < -90 || b->X > 474) && b->Age >= 600) b->State = 0;
        return;
    }
    b->Red -= 4;
    if (b->Red > 3) return;
    for (int i = 0; i < 5; ++i) {
        Bullet* c = BulletAt(SpawnBullet(11, 0, 0, 255, 0, 0, 255, 1, SoundBullet));
        if (!c) continue;
        c->IntArg[0] = 0;
        c->IntArg[1] = 60;
        double a = 0.001 * RandReal(6283);
        double r = 0.1 * RandReal(200) + 40;
        c->X = b->X + r * std::cos(a);
        c->Y = b->Y + r * std::sin(a);
        double fx = 0.0012 * RandReal(400) + 0.2;
        c->Vx = -b->Vx * fx;
        double fy = 0.0012 * RandReal(400) + 0.2;
        c->Vy = -b->Vy * fy;
        c->Angle = b->Angle;
        c->Pattern = 145;
    }
    EraseBullet(index, 100);
}
