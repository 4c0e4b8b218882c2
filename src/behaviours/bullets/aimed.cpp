// Bullets that look at the player or the boss while they move: creepers and weavers that
// close in, homing for a while, relaunches, turns onto the boss-player line, boss pulls.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/random.h"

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

// Waits without touching anything until Age 180, then turns solid and relaunches by
// IntArg[0]: 0 from its origin (RealArg[0], RealArg[1]) at the player, turned by the shared
// angle PatternArgReal[1], which then turns a quarter further; 1 along the shared angle
// PatternArgReal[0], which then turns back by pi plus 0.1; 2 in a random direction (one
// draw); any other mode keeps its velocity. Speed PatternArgReal[2] (+ 0.4 in mode 1), picked
// up from rest over 60 frames; from Age 240 it is freed outside the box with margin 8.
void BulletPattern056(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age < 180) return;
    if (b->Age == 180) {
        b->NoCollision = 0;
        if (b->IntArg[0] == 0) {
            double a = std::atan2(Player.Y - b->RealArg[1], Player.X - b->RealArg[0]) +
                       PatternArgReal[1];
            PatternArgReal[1] += HalfPi;
            b->Vx = std::cos(a) * PatternArgReal[2];
            b->Vy = std::sin(a) * PatternArgReal[2];
        } else if (b->IntArg[0] == 1) {
            b->Vx = std::cos(PatternArgReal[0]) * (PatternArgReal[2] + 0.4);
            b->Vy = std::sin(PatternArgReal[0]) * (PatternArgReal[2] + 0.4);
            PatternArgReal[0] -= 3.2415926535898003;
        } else if (b->IntArg[0] == 2) {
            double a = RandReal(6283) * 0.001;
            b->Vx = std::cos(a) * PatternArgReal[2];
            b->Vy = std::sin(a) * PatternArgReal[2];
        }
    }
    if (b->Age < 240) {
        double m = (b->Age - 180) / 60.0;
        b->X += b->Vx * m;
        b->Y += b->Vy * m;
        return;
    }
    MoveByVelocity(*b);
    CullOutsideBox(*b, 8);
}

// Flies by its velocity, its picture turning; over Ages 60..280 (opaque from 60) it homes
// gently on the player, over 281..300 it slows, and only from Age 301 is it freed outside
// the box with margin 16.
void BulletPattern063(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveByVelocity(*b);
    b->RealArg[0] += 0.015;
    if (b->Age >= 60 && b->Age <= 280) {
        if (b->Age == 60) b->BlendMode = 0;
        double h = std::atan2(Player.Y - b->Y, Player.X - b->X);
        b->Vx += 0.01 * std::cos(h);
        b->Vy += 0.01 * std::sin(h);
        b->Vx *= 0.999;
        b->Vy *= 0.999;
    } else if (b->Age >= 281 && b->Age <= 300) {
        b->Vx *= 0.995;
        b->Vy *= 0.995;
    }
    if (b->Age >= 301) CullOutsideBox(*b, 16);
}

// The creeper: half a pixel a frame straight toward the player, until an erase.
void BulletPattern218(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveAlongHeading(*b, std::atan2(Player.Y - b->Y, Player.X - b->X), 0.5);
}

// The weaving approach: it steps toward a point that circles the player (at the angle
// RealArg[3], turning by RealArg[5], and the radius RealArg[4] breathing by 30 on the phase
// RealArg[6]), by a step that wavers on the phases RealArg[0] and RealArg[1] plus a launch
// boost RealArg[8] that dies away. Gone on the frame its Age reaches IntArg[0].
void BulletPattern225(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    double r = 30 * std::sin(b->RealArg[6]) + b->RealArg[4];
    double tx = Player.X + std::sin(b->RealArg[3]) * r;
    double ty = Player.Y + std::cos(b->RealArg[3]) * r;
    double h = std::atan2(ty - b->Y, tx - b->X);
    double s = 0.18 * std::sin(b->RealArg[1]) + 0.23 * std::sin(b->RealArg[0]) + 0.5 + b->RealArg[8];
    b->X += std::cos(h) * s;
    b->Y += std::sin(h) * s;
    b->RealArg[0] += b->RealArg[2];
    b->RealArg[1] += 0.0081;
    b->RealArg[3] += b->RealArg[5];
    b->RealArg[6] += b->RealArg[7];
    b->RealArg[8] *= 0.98;
    if (b->Age == b->IntArg[0]) b->State = 0;
}
