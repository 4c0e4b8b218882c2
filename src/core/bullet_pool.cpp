// The bullet and zone pools, the parameter blackboards and the spawn operations.
#include <cmath>

#include "core/bullets.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/sound.h"

Bullet Bullets[BulletPoolSize];
Zone Zones[ZonePoolSize];
// Each group's cursor starts at its own block's first slot, so group 0 and group 1 both start at
// slot 0.
int BulletCursor[4] = {0, 0, BulletGroupSize, 2 * BulletGroupSize};
int PatternArgInt[PatternArgCount];
double PatternArgReal[PatternArgCount];

Bullet* BulletAt(int slot) { return InRange(slot, BulletPoolSize) ? &Bullets[slot] : nullptr; }
Zone* ZoneAt(int slot) { return InRange(slot, ZonePoolSize) ? &Zones[slot] : nullptr; }

int BulletAppearLength(int kind) {
    if (kind == 22) return 89;
    if (kind == 18 || kind == 26 || kind == 30) return 29;
    return 9;
}

int BulletVanishLength(int kind) { return kind == 22 ? 90 : 10; }

namespace {

// First free slot in first..last-1, or -1.
int FindFreeBullet(int first, int last) {
    for (int i = first; i < last; ++i) {
        if (Bullets[i].State == 0) return i;
    }
    return -1;
}

}  // namespace

int SpawnBullet(int kind, int group, int red, int green, int blue, int blendMode, int blendParam,
                int appear, int sound) {
    // Group 0 (any value below 1) searches the whole pool; 1..3 their own block. A group
    // above 3 names no block: nothing is spawned.
    if (group > BulletGroupCount) return -1;
    // Example: group 2 searches slots 1000..1999 with BulletCursor[2]; a negative group becomes 0
    // and searches all 3000.
    int g = group < 1 ? 0 : group;
    int start = g == 0 ? 0 : (g - 1) * BulletGroupSize;
    int end = g == 0 ? BulletPoolSize : g * BulletGroupSize;
    int cursor = BulletCursor[g];
    // A cursor outside the block is reset to the block's first slot before the search.
    if (cursor < start || cursor >= end) cursor = start;

    int i = FindFreeBullet(cursor, end);
    // The search wraps: first from the cursor to the block's end, then from the block's start up
    // to the cursor.
    if (i < 0) i = FindFreeBullet(start, cursor);
    if (i < 0) return -1;

    Bullet& b = Bullets[i];
    // A non-zero appear starts the bullet in State 2, the appearing animation.
    b.State = appear != 0 ? 2 : 1;
    b.Age = 0;
    b.AnimFrame = 0;
    b.GrazeCooldown = 0;
    b.Kind = kind;
    b.BlendMode = blendMode;
    b.BlendParam = blendParam;
    b.CancelProof = 0;
    b.NoCollision = 0;
    b.Scale = 1.0;

    // The cursor moves just past the taken slot and wraps at the block's end, so spawns go round
    // the block instead of reusing the slot freed last.
    BulletCursor[g] = i + 1 == end ? start : i + 1;
    SetBulletColor(i, red, green, blue);
    RequestSound(sound);
    return i;
}

void SpawnBulletFan(int kind, int group, int red, int green, int blue, int blendMode,
                    int blendParam, double x, double y, int count, double spread, double speed,
                    double angle, int absolute, int motion, int appear, int sound) {
    if (count <= 0) return;
    // A relative angle is an offset from the direction to the player, measured with atan2 from (x,
    // y).
    double base = absolute != 0 ? angle : angle + std::atan2(Player.Y - y, Player.X - x);
    int half = count / 2;
    bool odd = count % 2 != 0;
    int first = odd ? -half : -half + 1;
    for (int k = first; k <= half; ++k) {
        // Example: count 3, spread 0.2 gives base-0.2, base, base+0.2. Count 4 gives k from -1 to
        // 2, so the offsets are -1.5, -0.5, 0.5 and 1.5 spreads, centred on base.
        double a = odd ? base + k * spread : base + (k - 0.5) * spread;
        int slot = SpawnBullet(kind, group, red, green, blue, blendMode, blendParam, appear, sound);
        // A failed spawn leaves a gap in the fan; the other bullets keep their angles.
        if (slot < 0) continue;
        Bullet& b = Bullets[slot];
        b.X = x;
        b.Y = y;
        b.Angle = a;
        b.Speed = speed;
        b.Vx = speed * std::cos(a);
        b.Vy = speed * std::sin(a);
        // The motion is set after Vx and Vy, because the quadrant motions read the stored
        // velocity.
        SetBulletMotion(slot, motion);
    }
}

void SetBulletColor(int slot, int red, int green, int blue) {
    Bullet* b = BulletAt(slot);
    if (!b) return;
    b->Red = red;
    b->Green = green;
    b->Blue = blue;
}

int IsBulletOnField(int slot) {
    const Bullet* b = BulletAt(slot);
    if (!b) return 0;
    // The bounds are strict, so a bullet exactly on an edge counts as off the field.
    return b->X > 0 && b->X < 384 && b->Y > 0 && b->Y < 448 ? 1 : 0;
}

int CountZonesHoldingPlayer() {
    int count = 0;
    for (Zone& z : Zones) {
        if (z.State != 1) continue;
        double dx = Player.X - z.X;
        double dy = Player.Y - z.Y;
        double d = std::sqrt(dx * dx + dy * dy);
        if (z.Radius > d) {
            // PlayerInside is only ever set here; a zone the player has left keeps the 1.
            z.PlayerInside = 1;
            ++count;
        }
    }
    return count;
}
