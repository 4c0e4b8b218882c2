// Stage 4's mid-boss: the hold that keeps her on the drifting scene centre (also while she
// talks), which once armed sprays a frame of 52 bullets carried with the scene and, from
// Rank 1, turns two five-way fans; and her card, rings of nine that close on the place the
// player stood.
#include <cmath>
#include <initializer_list>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/effects.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "platform/kit.h"
#include "presentation/background.h"

namespace {

constexpr int CarriedWithScene = 71;
constexpr int ClosingRing = 72;
constexpr Rgb Grey = {128, 128, 128};

void SprayBullet(const Enemy& e, Rgb colour, double dx, double dy) {
    Bullet* b = SpawnShot(1, 1, colour, 0, 1);
    if (!b) return;
    b->X = e.X;
    b->Y = e.Y;
    b->Pattern = CarriedWithScene;
    b->RealArg[0] = dx;
    b->RealArg[1] = dy;
}

// Blue to the right (0.75 and above), green in the middle, red to the left.
Rgb SprayColour(double dx) {
    if (dx >= 0.75) return {0, 0, 255};
    if (dx <= -0.75) return {255, 0, 0};
    return {0, 255, 0};
}

// The frame of 52: two grey columns of eleven to the sides (the vertical drifts 0, +-0.25 ...
// +-1.25 in that order), then fifteen along the bottom right to left and fifteen along the
// top left to right, coloured by their horizontal drift.
void SprayFrame(const Enemy& e) {
    for (double side : {-2.0, 2.0}) {
        SprayBullet(e, Grey, side, 0);
        for (int k = 1; k <= 5; ++k) {
            SprayBullet(e, Grey, side, 0.25 * k);
            SprayBullet(e, Grey, side, -0.25 * k);
        }
    }
    for (int k = 0; k < 15; ++k) {
        double dx = 1.75 - 0.25 * k;
        SprayBullet(e, SprayColour(dx), dx, 1.25);
    }
    for (int k = 0; k < 15; ++k) {
        double dx = -1.75 + 0.25 * k;
        SprayBullet(e, SprayColour(dx), dx, -1.25);
    }
}

}  // namespace

// Holds the boss on the scene centre; armed (IntArg[0] = 1) it fires the frame of 52 every
// 120 frames and, from Rank 1, a black five-way fan along RealArg[0] every IntArg[1] frames
// and a white one along RealArg[1] every IntArg[2]; the two angles turn apart each frame.
void EnemyPattern085(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = SceneCentreX;
    e.Y = SceneCentreY;
    if (e.IntArg[0] != 1) return;
    if (EveryN(e.Age, 120)) SprayFrame(e);
    if (Rank >= 1) {
        if (EveryN(e.Age, e.IntArg[1])) {
            FireFan(e.X, e.Y, FanShot{0, 2, {0, 0, 0}, 0, 255, 5, 1.25663706143592, 1.2, e.RealArg[0], 1, 0, 1});
        }
        if (EveryN(e.Age, e.IntArg[2])) {
            FireFan(e.X, e.Y, FanShot{0, 2, {200, 200, 200}, 0, 255, 5, 1.25663706143592, 1.6, e.RealArg[1], 1, 0, 1});
        }
    }
    e.RealArg[0] -= 0.015;
    e.RealArg[1] += 0.016;
}

// The card, in cycles of IntArg[0] frames: she eases to (RealArg[0], RealArg[1]); at Age 40 the
// charge lands on the player; at Age 80 nine bullets stand on a circle of 224 about the
// player and close on that point turning by RealArg[2]; at the cycle's end a new point (the
// player's x, a random height 80..120) and the next ring turns the other way.
void EnemyPattern086(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    EaseEnemyTo(e, e.RealArg[0], e.RealArg[1], 20);
    if (e.Age == 40) {
        SpawnEffect(13, static_cast<int>(ColorFromRgb(255, 255, 255)), Player.X, Player.Y);
        StartCastingPose(e);
    } else if (e.Age == 80) {
        double a = RandReal(6283) * 0.001;
        const Rgb colours[3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
        for (int i = 0; i < 9; ++i) {
            Rgb colour = colours[i % 3];
            double theta = i * 0.6981317007977333 + a;
            Bullet* b = SpawnShot(2, 1, colour, 2, 1);
            if (!b) continue;
            b->RealArg[0] = Player.X;
            b->RealArg[1] = Player.Y;
            b->RealArg[2] = theta;
            b->RealArg[3] = 224;
            b->RealArg[4] = e.RealArg[2];
            b->RealArg[5] = theta;
            b->IntArg[0] = i * 100;
            b->IntArg[1] = colour.red;
            b->IntArg[2] = colour.green;
            b->IntArg[3] = colour.blue;
            b->X = b->RealArg[0] + std::cos(theta) * 224;
            b->Y = b->RealArg[1] + std::sin(theta) * 224;
            b->Pattern = ClosingRing;
            b->CancelProof = 1;
        }
    } else if (e.Age == e.IntArg[0]) {
        e.Age = 0;
        e.RealArg[0] = Player.X;
        e.RealArg[1] = 80 + RandReal(400) * 0.1;
        e.RealArg[2] = -e.RealArg[2];
    }
}
