// Stage 3, second road: two turrets at the side edges that creep after the player's height,
// lines that stop in turn to shoot, fallers that throw bullets away from the player for them
// to turn back, and two large enemies with a pair of turning emitter points each.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"

// Fires along RealArg[0] every IntArg[0] frames and follows the player's height; from
// StageFrame 3300 it slides out by the side it is nearer (x 192 exactly counts as right).
void EnemyPattern069(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (EveryN(e.Age, e.IntArg[0])) {
        FireFan(e.X, e.Y,
                FanShot{2, 0, {210, 16, 230}, 2, 255, PickByRank(RankInts{{1, 3, 5, 5}}),
                        PickByRank(RankReals{{0, HalfPi, Pi / 4, Pi / 4}}), 1.2, e.RealArg[0], 1,
                        0, 1});
    }
    if (StageFrame >= 3300) {
        if (e.X < 192) {
            e.X -= 0.5;
            if (e.X < -30) e.State = 0;
        } else {
            e.X += 0.5;
            if (e.X > 414) e.State = 0;
        }
    } else {
        EaseToward(&e.Y, Player.Y, 100);
    }
}

// Each cycle of IntArg[0] frames: 31 frames still (an aimed shot on the cycle's frames 0, 10,
// 20 and 30 when IntArg[1] is 1), then it travels by (RealArg[0], RealArg[1]). A cycle of 0
// or below never stops it.
void EnemyPattern070(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    bool holding = e.IntArg[0] > 0 && e.Age % e.IntArg[0] <= 30;
    if (holding) {
        int p = e.Age % e.IntArg[0];
        if (p % 10 == 0 && e.IntArg[1] == 1) {
            FireFan(e.X, e.Y, AimedFan(10, {255, 255, 0}, 1, 0, e.RealArg[2], 0));
        }
    } else {
        e.X += e.RealArg[0];
        e.Y += e.RealArg[1];
    }
    if (e.X < -30 || e.X > 414) e.State = 0;
}

// Falls in braking; below Age 418, every IntArg[0] frames a fan thrown straight away from
// the player (motion 51 turns it back later).
void EnemyPattern071(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.Y += 1 + e.RealArg[0];
    e.RealArg[0] *= 0.97;
    if (EveryN(e.Age, e.IntArg[0]) && e.Age < 418) {
        FanShot fan = AimedFan(0, {255, 0, 0}, PickByRank(RankInts{{1, 2, 3, 3}}), 0.32, 2.0, 51);
        fan.angle = Pi;
        FireFan(e.X, e.Y, fan);
    }
    if (e.Y > 478) e.State = 0;
}

// Comes down drifting sideways by 50 RealArg[1]; for Ages 160..1200 its two emitter points,
// 64 px either side on the angle RealArg[0], turn by RealArg[1] a frame and every IntArg[0]
// frames fire an aimed delayed-start shot each; from Age 1300 it climbs away.
void EnemyPattern072(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 100) {
        e.X += 50 * e.RealArg[1];
        e.Y += 1.4;
    } else if (e.Age >= 160 && e.Age <= 1200) {
        if (EveryN(e.Age, e.IntArg[0])) {
            Rgb colour = e.IntArg[1] == -1 ? Rgb{0, 255, 255} : Rgb{255, 255, 0};
            FanShot shot = AimedFan(1, colour, 1, 0, 1.2, 53);
            FireFan(e.X + 64 * std::cos(e.RealArg[0]), e.Y + 64 * std::sin(e.RealArg[0]), shot);
            FireFan(e.X + 64 * std::cos(e.RealArg[0] + Pi), e.Y + 64 * std::sin(e.RealArg[0] + Pi),
                    shot);
        }
        e.RealArg[0] += e.RealArg[1];
    } else if (e.Age >= 1300) {
        e.X += 25 * e.RealArg[1];
        e.Y -= 1.2;
        if (e.Y < -30) e.State = 0;
    }
}
