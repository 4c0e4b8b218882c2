// Bullets that keep their direction and change only how fast they go.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/player.h"
#include "core/sound.h"

// Waits while its Age is negative; at Age 0 it aims at the player at speed RealArg[2] (with
// the launch sound); from then on it moves by its velocity times 1 + RealArg[0], the extra
// shrinking by the factor RealArg[1] a frame. Gone 32 pixels beyond the field.
void BulletPattern041(int index) {
    Bullet* b = BulletAt(index);
    if (!b || b->Age < 0) return;
    if (b->Age == 0) {
        double h = std::atan2(Player.Y - b->Y, Player.X - b->X);
        b->Vx = std::cos(h) * b->RealArg[2];
        b->Vy = std::sin(h) * b->RealArg[2];
        SoundRequest[SoundShot02] = 1;
    }
    double f = b->RealArg[0];
    b->X += (1 + f) * b->Vx;
    b->Y += (1 + f) * b->Vy;
    b->RealArg[0] = f * b->RealArg[1];
    CullOutsideBox(*b, 32);
}
