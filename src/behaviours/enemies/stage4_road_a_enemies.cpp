// Stage 4, first road: everything is born on the drifting scene centre and the bullets ride
// with the view, each cancelled when StageFrame reaches the frame it carries. The three gate
// guardians, a pair weaving along the centre line, pairs firing two snaking trains, a ring
// bursting outward, aimed stars of five, and a large enemy spinning a three-colour spray.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "presentation/background.h"

namespace {

constexpr int GlideThenRide = 68;  // glides to a point, then rides the scene centre
constexpr int RideScene = 69;      // rides the scene centre at the offset it was born at

// A bullet that rides the view: made at the enemy, cancel-proof, cancelled at StageFrame
// cancelFrame; nullptr when the group was full.
Bullet* ViewBullet(const Enemy& e, int kind, Rgb colour, int blendMode, int pattern,
                   int cancelFrame) {
    Bullet* b = SpawnShot(kind, 1, colour, blendMode, 1);
    if (!b) return nullptr;
    b->Pattern = pattern;
    b->X = e.X;
    b->Y = e.Y;
    b->IntArg[1] = cancelFrame;
    b->CancelProof = 1;
    return b;
}

bool OutsideWideBox(const Enemy& e) { return e.X < -80 || e.X > 464 || e.Y < -80 || e.Y > 528; }

}  // namespace

// A gate guardian: glides from the centre to its post (RealArg[0], RealArg[1]) for 50 frames,
// then in its own colour (IntArg[0..2]) sends a bullet gliding for 180 frames to where the
// player is every PatternArgInt[3] frames, and from Rank 1 an aimed fan every
// PatternArgInt[4]; from Age 1900 it goes back to the centre and is gone at Age 1990.
void EnemyPattern079(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    Rgb colour = {e.IntArg[0], e.IntArg[1], e.IntArg[2]};
    if (e.Age >= 1900) {
        EaseEnemyTo(e, SceneCentreX, SceneCentreY, 30);
        if (e.Age == 1990) e.State = 0;
        return;
    }
    if (e.Age < 50) {
        EaseEnemyTo(e, e.RealArg[0], e.RealArg[1], 20);
        return;
    }
    if (EveryN(e.Age, PatternArgInt[3])) {
        if (Bullet* b = ViewBullet(e, 2, colour, 2, GlideThenRide, 2360)) {
            b->IntArg[0] = 180;
            b->RealArg[0] = (Player.X - e.X) / 180;
            b->RealArg[1] = (Player.Y - e.Y) / 180;
        }
    }
    if (EveryN(e.Age, PatternArgInt[4]) && Rank >= 1) {
        FanShot fan = {10, 2, colour, 0, 255, PickByRank(RankInts{{4, 4, 5, 7}}),
                       PickByRank(RankReals{{0.5, 0.5, 0.4, 0.35}}), 1.4, 0, 0, 1, 1};
        FireFan(e.X, e.Y, fan);
    }
}

// Weaves along the view's centre line, down (IntArg[1] = 1) or up (-1); gone 80 px past an
// edge; a green bullet left riding the view on Ages IntArg[0] k + 8.
void EnemyPattern080(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = SceneCentreX + 32 * std::sin(e.RealArg[0]);
    e.Y += 0.8 * e.IntArg[1];
    e.RealArg[0] += 0.035 * e.IntArg[1];
    if (e.Y < -80 || e.Y > 528) {
        e.State = 0;
        return;
    }
    if (EveryNAt(e.Age, e.IntArg[0], 8)) ViewBullet(e, 1, {0, 255, 0}, 0, RideScene, e.Age + 3250);
}

// Rises drifting sideways by RealArg[0]; at Age 40 (and 100 from Rank 1) two aimed trains, red
// and blue, that snake in opposite phase (one random draw picks the red train's side).
void EnemyPattern081(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.RealArg[0];
    e.Y -= 1.3;
    if (e.X < -20 || e.X > 404) {
        e.State = 0;
        return;
    }
    if (!(e.Age == 40 || (e.Age == 100 && Rank >= 1))) return;
    double speed = PickByRank(RankReals{{2.7, 2.7, 3.15, 3.6}});
    PatternArgReal[0] = RandInt(1) != 0 ? HalfPi : -HalfPi;
    int n = PickByRank(RankInts{{11, 11, 15, 19}});
    const Rgb colours[2] = {{128, 24, 8}, {8, 24, 128}};
    for (int train = 0; train < 2; ++train) {
        if (train == 1) PatternArgReal[0] += Pi;
        for (int i = 0; i <= n; ++i) {
            PatternArgInt[0] = -i;  // motion 70 delays bullet i by i frames
            FireFan(e.X, e.Y, FanShot{15, 2, colours[train], 2, 255, 1, 0, speed, 0, 0, 70, 0});
        }
    }
}

// One of a ring bursting outward, its velocity growing by 0.5 % a frame; a red bullet left
// riding the view every IntArg[0] frames; gone 80 px off the field.
void EnemyPattern082(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.RealArg[0];
    e.Y += e.RealArg[1];
    e.RealArg[0] *= 1.005;
    e.RealArg[1] *= 1.005;
    if (OutsideWideBox(e)) {
        e.State = 0;
        return;
    }
    if (EveryN(e.Age, e.IntArg[0])) ViewBullet(e, 1, {255, 0, 0}, 0, RideScene, e.Age + 4300);
}

// A point of a star flying out at its velocity; a blue bullet left riding the view on Ages
// IntArg[0] k + IntArg[1]; gone 80 px off the field.
void EnemyPattern083(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.RealArg[0];
    e.Y += e.RealArg[1];
    if (OutsideWideBox(e)) {
        e.State = 0;
        return;
    }
    if (EveryNAt(e.Age, e.IntArg[0], e.IntArg[1])) {
        ViewBullet(e, 0, {0, 0, 255}, 0, RideScene, e.Age + 9000);
    }
}

// Rides the scene centre spinning a red, green and blue stream on every second frame (the
// spray turns 0.032 a volley); gone at StageFrame 5540.
void EnemyPattern084(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X = SceneCentreX;
    e.Y = SceneCentreY;
    if (StageFrame == 5540) {
        e.State = 0;
        return;
    }
    if (!EveryN(e.Age, 2)) return;
    const Rgb colours[3] = {{255, 16, 16}, {16, 255, 16}, {16, 16, 255}};
    const double turns[3] = {-TwoPi / 3, 0, TwoPi / 3};
    for (int i = 0; i < 3; ++i) {
        FireFan(e.X, e.Y, FanShot{9, 2, colours[i], 2, 255, 1, 0, 3.5, e.RealArg[0] + turns[i], 1, 0, 0});
    }
    e.RealArg[0] += 0.032;
}
