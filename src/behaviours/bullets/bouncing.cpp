// Bullets that bounce off the field's walls and then choose a side: the mid-boss's die
// (013), which votes for the half of the field it ended in, and the blue bullets (014) that
// turn into fast-falling dice on the chosen side.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/enemies.h"
#include "core/game_state.h"

namespace {

constexpr int BounceEnd = 180;  // last age of the bounce
constexpr int PauseEnd = 200;   // last age of the pause before the fall

// Off the side walls always inward; off the top a plain flip. Slowing from Age 160.
void SideBounce(Bullet& b) {
    MoveByVelocity(b);
    if (b.X < 0) {
        b.Vx = std::fabs(b.Vx);
    } else if (b.X > FieldWidth) {
        b.Vx = -std::fabs(b.Vx);
    }
    if (b.Y < 0) b.Vy = -b.Vy;
    if (b.Age >= 160) {
        b.Vx *= 0.95;
        b.Vy *= 0.95;
    }
}

void FallAndCull(Bullet& b, double step) {
    b.Y += step;
    if (b.Y > 480) b.State = 0;
}

}  // namespace

// The die: at Age 182 it writes its half (0 left, 1 right) into PatternArgInt[0]; at Rank 3
// it also sends the boss toward that side. Every die of a volley votes in turn, so the one in
// the highest slot decides.
void BulletPattern013(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age <= BounceEnd) {
        SideBounce(*b);
    } else if (b->Age <= PauseEnd) {
        if (b->Age == 182) {
            PatternArgInt[0] = b->X >= 192 ? 1 : 0;
            Enemy* boss = BossEnemy();
            if (Rank == 3 && boss) {
                boss->Age = 0;
                boss->RealArg[0] = 92 + 200 * PatternArgInt[0];
                boss->RealArg[1] = 70;
            }
        }
    } else {
        FallAndCull(*b, 5);
    }
}

// On the chosen side at Age 200 it becomes a die itself (kind 2, additive) and falls fast;
// elsewhere it falls slowly.
void BulletPattern014(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age <= BounceEnd) {
        SideBounce(*b);
    } else if (b->Age <= PauseEnd) {
        bool right = b->X >= 192;
        bool chosen = PatternArgInt[0] == 0 ? !right : right;
        if (b->Age == PauseEnd && chosen) {
            b->Kind = 2;
            b->Age = PauseEnd + 1;
            b->BlendMode = 2;
            b->Pattern = 13;
            b->Y -= 5;
        }
    } else {
        FallAndCull(*b, 3.5);
    }
}
