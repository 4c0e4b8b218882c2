// The per-frame step of each bomb: how its parts move, grow and fade.
#include <cmath>

#include "core/bomb.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/random.h"
#include "core/weapons.h"

namespace {

int Frames() { return Player.BombFrames; }

int FindFreeBombPart() {
    for (int i = 0; i < BombPartPoolSize; ++i)
        if (BombParts[i].State == 0) return i;
    return -1;
}

// Code 0: a square spinning at the starting point; its size tends to 2.5.
void StepSpinningSquare(int) {
    BombPart& p = BombParts[0];
    double* a = p.RealArg;
    if (Frames() > 40) {
        a[0] += a[1];
        a[1] *= 0.96;
        a[2] += 0.043;
    } else {
        a[3] *= 0.707;
        a[4] -= 6.2;
    }
    a[5] = std::sin(a[2]) * a[3];
}

// Code 1: eight orbs circling a centre that chases the first enemy on the field; the ring
// breathes in and out through the centre.
void StepOrbRing(int duration) {
    constexpr int Orbs = 8;
    double* a = BombParts[0].RealArg;
    if (Frames() <= duration - 10) {
        a[5] += 0.0001;
        if (Frames() <= 19) a[6] -= 0.05;
    }
    for (int slot = 0; slot < EnemyPoolSize; ++slot) {
        if (!IsTargetEnemy(slot)) continue;
        double heading = std::atan2(Enemies[slot].Y - a[8], Enemies[slot].X - a[7]);
        a[7] += std::cos(heading) * a[4];
        a[8] += std::sin(heading) * a[4];
        break;
    }
    double distance = std::sin(a[3]) * a[1];
    for (int k = 0; k < Orbs; ++k) {
        double angle = k * Pi / 4 + a[0];
        BombParts[k].X = a[7] + std::cos(angle) * distance;
        BombParts[k].Y = a[8] + std::sin(angle) * distance;
    }
    a[0] += a[5];
    a[3] += 0.05;
}

// Code 2: a disc rising from the starting point.
void StepRisingDisc(int duration) {
    BombPart& p = BombParts[0];
    p.Y -= 2;
    p.RealArg[0] -= 0.07;
    if (Frames() >= duration - 20)
        p.RealArg[1] += 0.05;
    else if (Frames() <= 19)
        p.RealArg[1] -= 0.05;
}

// Code 10: two orbs circling the player at 128, one growing from 0, the other shrinking
// from 2.
void StepTwinOrbs(int duration) {
    BombPart& first = BombParts[0];
    BombPart& second = BombParts[1];
    if (Frames() >= duration - 19)
        first.RealArg[2] += 12.75;
    else if (Frames() <= 19)
        first.RealArg[2] -= 12.75;
    double a = first.RealArg[3];
    first.X = Player.X + std::cos(a) * 128;
    first.Y = Player.Y + std::sin(a) * 128;
    second.X = Player.X - std::cos(a) * 128;
    second.Y = Player.Y - std::sin(a) * 128;
    first.RealArg[3] -= 0.1;
    first.RealArg[0] += 0.00714;
    second.RealArg[0] -= 0.00714;
}

// Code 11: a stream of waves rising from the player; each one's scale tends to 1.6.
void StepRisingWaves(int) {
    for (BombPart& p : BombParts) {
        if (p.State == 0) continue;
        p.Y -= 32;
        p.RealArg[0] += p.RealArg[1];
        p.RealArg[1] *= 0.6;
        if (p.Y < -256) p.State = 0;
    }
    if (Frames() <= 19) return;
    int slot = FindFreeBombPart();
    if (slot < 0) return;
    BombPart& p = BombParts[slot];
    p.State = 1;
    p.X = Player.X;
    p.Y = Player.Y;
    p.RealArg[0] = 0.6;
    p.RealArg[1] = 0.4;
}

// Code 12: a grid of light about the player's cell of a 64-pixel grid.
void StepLightGrid(int) {
    BombPart& p = BombParts[0];
    p.Timer = static_cast<int>(std::floor((Player.X + 32) / 64));
    p.Counter = static_cast<int>(std::floor(Player.Y / 64));
}

// Code 20: leaves flying in from the right edge.
void StepLeaves(int) {
    for (BombPart& p : BombParts) {
        if (p.State == 0) continue;
        p.X += p.RealArg[1];
        p.Y += p.RealArg[2];
        if (p.X < -32) p.State = 0;
    }
    if (Frames() <= 39) return;
    int slot = FindFreeBombPart();
    if (slot < 0) return;
    BombPart& p = BombParts[slot];
    double offset = RandReal(128);
    p.State = 1;
    p.X = 416;
    p.Y = Player.Y + offset - 64;
    p.RealArg[0] = std::sin(Frames() * 0.1) * 0.2 + Pi;  // heading
    p.RealArg[1] = std::cos(p.RealArg[0]) * 16;
    p.RealArg[2] = std::sin(p.RealArg[0]) * 16;
    p.RealArg[3] = 255 - std::fabs(offset - 64) * 3;  // green tint
}

// Code 21: bubbles rising from below the field, faster as the bomb goes on.
void StepBubbles(int duration) {
    for (BombPart& p : BombParts) {
        if (p.State == 0) continue;
        p.Y += p.RealArg[0];
        if (p.Y < -90) p.State = 0;
    }
    if (Frames() <= 19 || Frames() % 4 == 0) return;
    int slot = FindFreeBombPart();
    if (slot < 0) return;
    BombPart& p = BombParts[slot];
    p.State = 1;
    p.X = RandReal(400) - 8;
    p.Y = 538;
    p.RealArg[0] = (Frames() - duration) * 0.07 - 17;  // vertical speed
    p.RealArg[1] = 90;                                 // radius
}

// Code 22: one burst swelling at the starting point, flaring, then collapsing; its damage
// falls from 32 to 20 and to 16.
void StepBurst(int duration) {
    BombPart& p = BombParts[0];
    int f = Frames();
    if (f >= duration - 99) {
        p.RealArg[0] += p.RealArg[1];
        p.RealArg[1] += 0.00015;
    } else if (f >= duration - 119) {
        p.RealArg[0] *= 1.147;
        if (f == duration - 100) StartShake(4, duration - 100);
    }
    if (f == duration - 120) p.Timer = 20;
    if (f <= 20) {
        p.RealArg[0] *= 0.85;
        if (f == 20) p.Timer = 16;
    }
}

void (*const BombSteps[9])(int duration) = {
    StepSpinningSquare, StepOrbRing,  StepRisingDisc, StepTwinOrbs, StepRisingWaves,
    StepLightGrid,      StepLeaves,   StepBubbles,    StepBurst,
};

}  // namespace

void StepBombParts(int index) {
    if (!InRange(index, CountOf(BombSteps))) return;
    BombSteps[index](BombDuration[index]);
}
