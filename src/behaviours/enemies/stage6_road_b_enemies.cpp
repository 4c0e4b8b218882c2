// The Extra stage, second road: a shuttling star thrower, low flyers shooting upward, a
// lurking gunner, four edge runners that lay bullets along the field's edges, weaving divers
// and the two large enemies that hold the road's gates.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/effects.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "platform/kit.h"

// The star thrower: shuttles 4 pixels a frame between x 20 and 364 (IntArg[0] 0 rightward,
// 1 leftward); up to Age 500, when Age % 30 is 10, it throws fifteen bullets in three arcs of
// five (yellow, cyan, magenta) about its base angle RealArg[0], which then turns by -0.8;
// from Age 550 it climbs away.
void EnemyPattern125(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.IntArg[0] == 0) {
        e.X += 4;
        if (e.X >= 364) e.IntArg[0] = 1;
    } else if (e.IntArg[0] == 1) {
        e.X -= 4;
        if (e.X <= 20) e.IntArg[0] = 0;
    }
    if (e.Age >= 550) {
        e.Y -= 3;
        if (e.Y < -30) e.State = 0;
        return;
    }
    if (e.Age > 500 || !EveryNAt(e.Age, 30, 10)) return;
    double a = e.RealArg[0];
    for (int i = 0; i < 18; ++i) {
        a += 0.3490658503988667;
        if (i % 6 == 0) continue;
        Rgb colour = i <= 5 ? Rgb{255, 255, 0} : i <= 11 ? Rgb{0, 255, 255} : Rgb{255, 0, 255};
        if (Bullet* b = SpawnShot(3, 0, colour, 0, 1)) {
            b->X = e.X;
            b->Y = e.Y;
            b->Pattern = 113;
            b->RealArg[0] = std::cos(a) * 3.2;
            b->RealArg[1] = std::sin(a) * 3.2;
        }
    }
    e.RealArg[0] -= 0.8;
}

// The low flyer: flies left 5 pixels a frame and, on the field, shoots straight up on every
// tenth frame of the stage (green IntArg[0]).
void EnemyPattern126(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X -= 5;
    if (EveryN(StageFrame, 10) && e.X > 0 && e.X < 384) {
        FireFan(e.X, e.Y, FanShot{10, 2, {255, e.IntArg[0], 0}, 0, 255, 1, 0, 1.5, -HalfPi, 1, 0, 1});
    }
    if (e.X < -20) e.State = 0;
}

// The lurking gunner: drifts in, stands still for Ages 120..499 shooting at the player on
// the stage's frames 40 and 60 of every 70, then drifts on and out to the right.
void EnemyPattern127(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age >= 120 && e.Age < 500) {
        int phase = StageFrame % 70;
        if (phase == 40 || phase == 60) {
            FireFan(e.X, e.Y, FanShot{2, 1, {0, 64, 255}, 2, 255, 1, 0, 1.3, 0, 0, 0, 1});
        }
        return;
    }
    e.X += 2;
    e.Y += 0.5;
    if (e.X > 414) e.State = 0;
}

namespace {

// One run of the edge runner (IntArg[3] 0..3): where it eases, and the edge its bullets lie
// on (fixed x or y, the other coordinate its own).
struct EdgeRun {
    bool movesX;
    double target;
    double divisor;
    bool originOnX;  // the origin's x is fixed (left or right edge), else its y
    double edge;
};

constexpr EdgeRun EdgeRuns[4] = {
    {true, 10, 40, false, 0},     // along the top, bullets on y 0
    {false, 438, 35, true, 0},    // down the left, bullets on x 0
    {true, 374, 40, false, 448},  // along the bottom, bullets on y 448
    {false, 10, 35, true, 384},   // up the right, bullets on x 384
};
// The exits (IntArg[3] 10..13): off the field by the edge of the last run.
constexpr EdgeRun ExitRuns[4] = {
    {false, -40, 40, false, 0}, {true, -40, 40, false, 0}, {false, 488, 40, false, 0},
    {true, 424, 40, false, 0},
};

void Ease(Enemy& e, const EdgeRun& run) {
    EaseToward(run.movesX ? &e.X : &e.Y, run.target, run.divisor);
}

}  // namespace

// The edge runner: runs of 120 frames along the top, the left, the bottom and the right edge
// in turn. On every fourth stage frame it lays a still bullet on the edge beside it; all the
// bullets of a run set off together at the start of the next one, along the aim taken from
// the run's first origin (kept in PatternArgReal[run]). After stage frame 3400 it leaves by
// the edge it is on at the end of its run and is gone at the end of the next.
void EnemyPattern128(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    int state = e.IntArg[3];
    if (state >= 0 && state <= 3) {
        const EdgeRun& run = EdgeRuns[state];
        Ease(e, run);
        if (EveryN(StageFrame, 4)) {
            double ox = run.originOnX ? run.edge : e.X;
            double oy = run.originOnX ? e.Y : run.edge;
            double& aim = PatternArgReal[state];
            if (EveryN(e.Age, 120)) aim = std::atan2(Player.Y - oy, Player.X - ox);
            Rgb colour{e.IntArg[0], e.IntArg[1], e.IntArg[2]};
            if (Bullet* b = SpawnShot(11, 0, colour, 0, 1)) {
                b->X = ox;
                b->Y = oy;
                b->Pattern = 114;
                b->Angle = aim;
                b->RealArg[0] = std::cos(aim) * 2.5;
                b->RealArg[1] = std::sin(aim) * 2.5;
                b->Age = e.Age % 120;
            }
        }
    } else if (state >= 10 && state <= 13) {
        Ease(e, ExitRuns[state - 10]);
    } else {
        return;
    }
    if (e.Age % 120 != 119) return;
    if (state >= 10) {
        e.State = 0;
    } else if (StageFrame <= 3400) {
        e.IntArg[3] = (state + 1) % 4;
    } else {
        e.IntArg[3] = state + 10;
    }
}

namespace {

struct DiverShot {
    int age;
    Rgb colour;
    int count;
    double speed;
};

constexpr DiverShot DiverShots[] = {
    {30, {0, 200, 255}, 1, 2.6},
    {80, {255, 255, 0}, 3, 2.9},
    {180, {255, 0, 0}, 5, 3.2},
};

}  // namespace

// The weaving diver: falls 2 pixels a frame while its sideways speed RealArg[0] changes by
// RealArg[1]; at Ages 30, 80 and 180 an aimed fan, a little off true (one draw each), wider
// and faster each time.
void EnemyPattern132(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    e.X += e.RealArg[0];
    e.Y += 2;
    e.RealArg[0] += e.RealArg[1];
    for (const DiverShot& shot : DiverShots) {
        if (e.Age != shot.age) continue;
        FanShot fan = AimedFan(10, shot.colour, shot.count, 0.17, shot.speed, 0);
        fan.angle = RandReal(100) * 0.001 - 0.05;
        FireFan(e.X, e.Y, fan);
    }
    if (e.Y > 468) e.State = 0;
}

// The first gate enemy: glides in and stops; from Age 81 to 599 an aimed 13-way fan every
// 10 frames, every sixth of them yellow and relaunched along this enemy's line of sight
// (motion 115); from Age 600 it drops away.
void EnemyPattern133(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 80) {
        e.Y += e.RealArg[0];
        e.RealArg[0] *= 0.97;
    } else if (e.Age >= 600) {
        e.Y += e.RealArg[0];
        e.RealArg[0] += 0.1;
        if (e.Y > 478) e.State = 0;
    } else if (EveryN(e.Age, 10)) {
        bool relaunched = EveryN(e.Age, 60);
        Rgb colour = relaunched ? Rgb{255, 255, 0} : Rgb{0, 255, 0};
        FireFan(e.X, e.Y, AimedFan(11, colour, 13, 0.23, 3.0, relaunched ? 115 : 0));
    }
}

namespace {

// The three launchers of the second gate enemy: the Kind of the enemies each launches and
// its colour (also the colour of its fans).
struct Launcher {
    int enemyKind;
    Rgb colour;
};

constexpr Launcher Launchers[3] = {{1, {0, 0, 255}}, {2, {0, 255, 0}}, {0, {255, 0, 0}}};

}  // namespace

// The second gate enemy: glides in and stops; at Age 130 a flash at x 192 on its height, at
// Age 170 three cancel-proof launchers a third of a turn apart (from pi/6), which circle
// it launching enemies for as long as it lives; from Age 1700 it drops away.
void EnemyPattern134(int slot) {
    Enemy* ep = EnemyAt(slot);
    if (!ep) return;
    Enemy& e = *ep;
    if (e.Age <= 120) {
        e.Y += e.RealArg[0];
        e.RealArg[0] *= 0.982;
        return;
    }
    if (e.Age >= 1700) {
        e.Y += e.RealArg[0];
        e.RealArg[0] += 0.1;
        if (e.Y > 478) e.State = 0;
        return;
    }
    if (e.Age == 130) SpawnEffect(10, static_cast<int>(ColorFromRgb(255, 255, 255)), 192, e.Y);
    if (e.Age != 170) return;
    double theta = Pi / 6;
    for (const Launcher& l : Launchers) {
        if (Bullet* b = SpawnShot(18, 0, l.colour, 2, 1)) {
            b->Pattern = 116;
            b->CancelProof = 1;
            b->X = e.X;
            b->Y = e.Y;
            b->RealArg[0] = std::cos(theta) * 3;
            b->RealArg[1] = std::sin(theta) * 3;
            b->RealArg[2] = 200;
            b->RealArg[3] = e.Y;
            b->RealArg[4] = theta;
            b->RealArg[5] = 0;
            b->RealArg[6] = 0.002;
            b->IntArg[0] = l.enemyKind;
            b->IntArg[1] = l.colour.red;
            b->IntArg[2] = l.colour.green;
            b->IntArg[3] = l.colour.blue;
        }
        theta -= 2.0943951023932;
    }
}
