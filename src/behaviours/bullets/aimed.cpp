// Bullets that look at the player or the boss while they move.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/enemies.h"
#include "core/player.h"

namespace {

// Stop, then fly parallel to the line between the boss and the player: the bullet moves by
// its velocity times RealArg[1], slows almost to rest over Ages 120..179, and at Age 180
// turns (kind 11) to the boss-player line and picks up speed again over 100 frames.
struct LineTurn {
    bool towardPlayer;  // from the boss toward the player, else from the player toward the boss
    double speed;
};

constexpr LineTurn LineTurns[] = {
    {true, 2.5},  // 161
    {false, 2},   // 162
};

void RunLineTurn(int index, const LineTurn& row) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X += b->Vx * b->RealArg[1];
    b->Y += b->Vy * b->RealArg[1];
    if (b->Age >= 120 && b->Age <= 179) b->RealArg[1] *= 0.96;
    if (b->Age == 180) {
        // Without a boss record the bullet keeps its heading.
        const Enemy* boss = BossEnemy();
        if (boss) {
            double h = row.towardPlayer ? std::atan2(Player.Y - boss->Y, Player.X - boss->X)
                                        : std::atan2(boss->Y - Player.Y, boss->X - Player.X);
            b->Angle = h;
            b->Vx = row.speed * std::cos(h);
            b->Vy = row.speed * std::sin(h);
        }
        b->Kind = 11;
        b->RealArg[1] = 0;
    }
    if (b->Age >= 180) {
        if (b->RealArg[1] < 1) b->RealArg[1] += 0.01;
        CullOutsideDirectionBox(*b, 20);
    }
}

}  // namespace

void BulletPattern161(int index) { RunLineTurn(index, LineTurns[0]); }
void BulletPattern162(int index) { RunLineTurn(index, LineTurns[1]); }
