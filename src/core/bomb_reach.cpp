// What the running bomb reaches each frame: the enemies it hurts and the bullets it
// erases (EraseBullet code 0 spares cancel-proof bullets). A reach includes its radius.
#include <cmath>

#include "core/bomb.h"
#include "core/bullets.h"
#include "core/collision.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/weapons.h"

namespace {

bool Within(double x1, double y1, double x2, double y2, double reach) {
    double dx = x1 - x2, dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy) <= reach;
}

// Every target enemy whose centre lies within reach (plus bodyShare of its body size)
// takes the damage.
void HurtWithin(double x, double y, double reach, double bodyShare, int damage) {
    for (int slot = 0; slot < EnemyPoolSize; ++slot) {
        if (!IsTargetEnemy(slot)) continue;
        const Enemy& e = Enemies[slot];
        if (Within(e.X, e.Y, x, y, EnemyBodySize(e.Kind) * bodyShare + reach))
            DamageEnemy(slot, damage);
    }
}

bool IsLiveBulletOnField(int slot) { return Bullets[slot].State == 1 && IsBulletOnField(slot); }

void EraseWithin(double x, double y, double reach) {
    for (int slot = 0; slot < BulletPoolSize; ++slot)
        if (IsLiveBulletOnField(slot) && Within(Bullets[slot].X, Bullets[slot].Y, x, y, reach))
            EraseBullet(slot, 0);
}

// A round reach about one part: enemies (with a share of their body) and bullets.
void RoundReach(const BombPart& p, double reach, double bodyShare, int damage) {
    HurtWithin(p.X, p.Y, reach, bodyShare, damage);
    EraseWithin(p.X, p.Y, reach);
}

// Code 0: the square centred on part 0 with half-side size x 50, turned by the swing.
void ReachSpinningSquare() {
    const BombPart& p = BombParts[0];
    Point2 square[4];
    double corner = p.RealArg[0] * 50 * std::sqrt(2.0);
    for (int k = 0; k < 4; ++k) {
        double angle = k * Pi / 2 + p.RealArg[5] + 0.78539816339745;
        square[k] = Point2{p.X + std::cos(angle) * corner, p.Y + std::sin(angle) * corner};
    }
    for (int slot = 0; slot < EnemyPoolSize; ++slot) {
        if (!IsTargetEnemy(slot)) continue;
        const Enemy& e = Enemies[slot];
        if (CircleTouchesQuad(square, e.X, e.Y, EnemyBodySize(e.Kind) * 0.5) != 0)
            DamageEnemy(slot, 24);
    }
    for (int slot = 0; slot < BulletPoolSize; ++slot)
        if (IsLiveBulletOnField(slot) &&
            CircleTouchesQuad(square, Bullets[slot].X, Bullets[slot].Y, 0) != 0)
            EraseBullet(slot, 0);
}

// Code 1: eight orbs sharing part 0's scale.
void ReachOrbRing() {
    double reach = BombParts[0].RealArg[6] * 32;
    for (int k = 0; k < 8; ++k) RoundReach(BombParts[k], reach, 0.5, 20);
}

void ReachRisingDisc() { RoundReach(BombParts[0], BombParts[0].RealArg[1] * 128, 0.5, 24); }

void ReachTwinOrbs() {
    for (int k = 0; k < 2; ++k) RoundReach(BombParts[k], BombParts[k].RealArg[0] * 64, 0.5, 48);
}

void ReachRisingWaves() {
    for (const BombPart& p : BombParts)
        if (p.State == 1) RoundReach(p, p.RealArg[0] * 128, 0, 2);
}

// Code 12: the whole field, each enemy hurt by how near its column and row are to the
// player's; every plain bullet vanishes every frame.
void ReachLightGrid() {
    constexpr int Cells = 7;
    const BombPart& p = BombParts[0];
    int columnValue[Cells], rowValue[Cells];
    for (int k = 0; k < Cells; ++k) {
        columnValue[k] = 7 - std::abs(p.Timer - k);
        rowValue[k] = 7 - std::abs(p.Counter - k);
    }
    for (int slot = 0; slot < EnemyPoolSize; ++slot) {
        if (!IsTargetEnemy(slot)) continue;
        int column = static_cast<int>(std::floor((Enemies[slot].X + 32) / 64));
        int row = static_cast<int>(std::floor(Enemies[slot].Y / 64));
        if (!InRange(column, Cells) || !InRange(row, Cells)) continue;
        DamageEnemy(slot, columnValue[column] + rowValue[row]);
    }
    EraseBullets(0);
}

// Code 20: each leaf reaches its heading (about pi) times 16, about 50 pixels.
void ReachLeaves() {
    for (const BombPart& p : BombParts)
        if (p.State == 1) RoundReach(p, p.RealArg[0] * 16, 0, 8);
}

void ReachBubbles() {
    for (const BombPart& p : BombParts)
        if (p.State == 1) RoundReach(p, p.RealArg[1], 0, 12);
}

void ReachBurst() {
    const BombPart& p = BombParts[0];
    RoundReach(p, p.RealArg[0] * 100, 0.5, p.Timer);
}

void (*const BombReaches[9])() = {
    ReachSpinningSquare, ReachOrbRing, ReachRisingDisc, ReachTwinOrbs, ReachRisingWaves,
    ReachLightGrid,      ReachLeaves,  ReachBubbles,    ReachBurst,
};

}  // namespace

void CollideBomb() {
    int index = BombIndex();
    if (Player.BombFrames == 0 || index < 0) return;
    BombReaches[index]();
}
