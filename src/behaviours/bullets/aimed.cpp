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

// Drifts across the field by the live step PatternArgReal[1] while the boss's height (022)
// or column (023) pulls it: with the boss B read before the move, h the direction and d the
// distance from the bullet to B, the cross coordinate moves by sin h x d (cos h x d) times
// the pull RealArg[0], toward B while B lies ahead (dx or dy >= 0) and away once it is
// passed. Without a boss record the bullet drifts unpulled.
struct BossPull {
    bool across;    // 022: drifts right along x, pulled in y; 023: drifts down, pulled in x
    double limit;   // freed once the drift coordinate reaches it
};

constexpr BossPull BossPulls[] = {
    {true, 393},   // 022
    {false, 457},  // 023
};

void RunBossPull(int index, const BossPull& row) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    const Enemy* boss = BossEnemy();
    double pull = 0;
    if (boss) {
        double dx = boss->X - b->X;
        double dy = boss->Y - b->Y;
        double h = std::atan2(dy, dx);
        double d = std::sqrt(dx * dx + dy * dy);
        double ahead = row.across ? dx : dy;
        double cross = row.across ? std::sin(h) * d : std::cos(h) * d;
        pull = (ahead >= 0 ? cross : -cross) * b->RealArg[0];
    }
    if (row.across) {
        b->X += PatternArgReal[1];
        b->Y += pull;
        if (b->X >= row.limit) b->State = 0;
    } else {
        b->Y += PatternArgReal[1];
        b->X += pull;
        if (b->Y >= row.limit) b->State = 0;
    }
}

}  // namespace

void BulletPattern022(int index) { RunBossPull(index, BossPulls[0]); }
void BulletPattern023(int index) { RunBossPull(index, BossPulls[1]); }

void BulletPattern161(int index) { RunLineTurn(index, LineTurns[0]); }
void BulletPattern162(int index) { RunLineTurn(index, LineTurns[1]); }
