// The cards the Omniverse script plays itself for opponents 1, 3 and 4 (opponents 0 and 2
// play theirs through their own enemy behaviours).
//
// Shared words:
// - opponent 1: PatternArgReal[0], [1] the stream's phase and its step a frame; [2], [3] the
//   sideways phase step and the vertical step of the stream bullets; [4] the lifetime some of
//   them get; PatternArgInt[0..3] the colour cycle (state; red, green, blue); [4] the end of
//   the unlimited part of each 80-frame window;
// - opponent 3: PatternArgReal[0], [1] the phase and the aim of the current stream;
// - opponent 4: PatternArgInt[0] the step of the 120-frame cycle (which wall colour is solid;
//   at 3 the boss shows and can be hit); [1], [2] the straight walls' interval and countdown;
//   [3], [4] the slanted walls' interval and countdown.
#include <cmath>

#include "core/bullets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"
#include "scripts/omniverse.h"
#include "scripts/script_helpers.h"

namespace {

struct Rgb {
    int red, green, blue;
};

void ShowEffect(int type, Rgb c, double x, double y) {
    SpawnEffect(type, static_cast<int>(ColorFromRgb(c.red, c.green, c.blue)), x, y);
}

void ShowChargeAtBoss(const Enemy* boss, Rgb c) {
    if (boss) ShowChargeEffect(c.red, c.green, c.blue, boss->X, boss->Y);
}

// ---- opponent 1: the mirrored stream ----

// One bullet of the stream: x on the field-wide sine of its phase, a lifetime in frames (0:
// none) and its direction (1 falling from the top, -1 rising from the bottom).
void SpawnStreamBullet(Rgb c, double phase, double y, double lifetime, int direction) {
    Bullet* b = BulletAt(SpawnBullet(0, 0, c.red, c.green, c.blue, 0, 255, 0, SoundBullet));
    if (!b) return;
    b->X = 192 + 192 * std::sin(phase);
    b->Y = y;
    b->Pattern = 196;
    b->RealArg[0] = phase;
    b->RealArg[1] = lifetime;
    b->IntArg[0] = direction;
}

}  // namespace

void RunOmniverseMirroredStream(Enemy* boss) {
    int t = StageFrame;
    if (t == 60) {
        ShowChargeAtBoss(boss, {255, 255, 255});
        PatternArgReal[0] = 0.5;
        PatternArgReal[1] = 0.016;
        PatternArgReal[2] = 0.03;
        PatternArgReal[3] = 1.0;
        PatternArgReal[4] = 150;
        StartColourCycle();
        PatternArgInt[4] = 55;
    }
    if (t == 100 && boss) {
        boss->Pattern = 140;
        boss->RealArg[0] = 0;
    }
    if (t < 100) return;
    StepColourCycle();
    Rgb c = {PatternArgInt[1], PatternArgInt[2], PatternArgInt[3]};
    if (EveryN(t, 5)) {
        int window = t % 80;
        double phase = PatternArgReal[0];
        SpawnStreamBullet(c, phase, -20, window <= PatternArgInt[4] ? 0 : PatternArgReal[4], 1);
        SpawnStreamBullet(c, -phase, 468, window >= 80 - PatternArgInt[4] ? 0 : PatternArgReal[4], -1);
    }
    PatternArgReal[0] += PatternArgReal[1];
    PatternArgReal[4] += 0.02;
    if (t == 1700) PatternArgInt[4] = 60;
}

// ---- opponent 3: six orbs and the aimed streams ----

namespace {

constexpr Rgb Green = {0, 255, 0};
constexpr Rgb Blue = {0, 0, 255};
constexpr Rgb Red = {255, 0, 0};

struct Orb {
    Rgb colour;
    int pattern;
    double reach;   // RealArg[3], the radius (or depth) it grows to
    double shape;   // RealArg[4]: the spin it eases to (circle) or the swing (pendulum)
    bool hasShape;
    int direction;  // IntArg[0]
};

constexpr Orb Orbs[6] = {
    {Green, 199, 40, 0.0465, true, 1},  {Green, 199, 115, 0.031, true, -1},
    {Blue, 200, 190, 1.85, true, 1},    {Blue, 200, 265, 0.9, true, -1},
    {Red, 201, 280, 0, false, -1},      {Red, 201, 355, 0, false, 1},
};

void SpawnOrbs() {
    for (const Orb& orb : Orbs) {
        Bullet* b = BulletAt(SpawnBullet(18, 1, orb.colour.red, orb.colour.green, orb.colour.blue, 2,
                                         255, 1, SoundBullet));
        if (!b) continue;
        b->CancelProof = 1;
        b->Angle = HalfPi;
        b->RealArg[0] = HalfPi;
        b->RealArg[1] = 0;
        b->RealArg[2] = 0;
        b->RealArg[3] = orb.reach;
        if (orb.hasShape) b->RealArg[4] = orb.shape;
        b->IntArg[0] = orb.direction;
        b->Pattern = orb.pattern;
        // Where its own path puts it with a radius of 0: the top centre, (192, 50); the
        // horizontal swing's x follows the cosine of its phase.
        b->X = orb.pattern == 201 ? 192 + 200 * std::cos(b->RealArg[0]) : 192;
        b->Y = 50;
    }
}

}  // namespace

void RunOmniverseOrbsAndStreams(Enemy* boss) {
    int t = StageFrame;
    if (t == 60) ShowChargeAtBoss(boss, Green);
    if (t == 80) ShowChargeAtBoss(boss, Blue);
    if (t == 100) ShowChargeAtBoss(boss, Red);
    if (t == 140) SpawnOrbs();
    if (t < 500) return;
    int c = t % 200;
    if (c == 100) ShowChargeAtBoss(boss, {255, 255, 0});
    if (c == 140) {
        PatternArgReal[0] = RandInt(1) != 0 ? 0 : Pi;
        if (boss) PatternArgReal[1] = std::atan2(Player.Y - boss->Y, Player.X - boss->X);
    }
    if (c >= 140 && c <= 169) {
        PatternArgReal[0] += 0.1;
        if (!boss) return;  // nowhere for the stream to leave from
        Bullet* b = BulletAt(SpawnBullet(15, 3, 64, 64, 0, 2, 255, 0, SoundBullet));
        if (!b) return;
        b->RealArg[0] = PatternArgReal[0];
        b->RealArg[1] = PatternArgReal[1];
        b->RealArg[2] = 0.3;
        b->RealArg[3] = 2.0;
        b->X = boss->X;
        b->Y = boss->Y;
        b->Speed = 6.0;
        b->Angle = PatternArgReal[1];
        b->Pattern = 212;
    }
}

// ---- opponent 4: the phasing walls ----

namespace {

constexpr Rgb WallBlue = {0, 0, 255};
constexpr Rgb WallGreen = {0, 255, 0};
constexpr Rgb WallRed = {255, 0, 0};
constexpr Rgb WallMagenta = {255, 0, 255};

struct WallMark {
    int frame;
    Rgb colour;
    double x1, y1, x2, y2;
};

constexpr WallMark WallMarks[] = {
    {60, WallBlue, 364, 112, 364, 336},
    {80, WallGreen, 96, 20, 288, 20},
    {100, WallRed, 20, 112, 20, 336},
    {120, WallMagenta, 96, 428, 288, 428},
};

Bullet* SpawnWallBullet(Rgb c, int pattern, double x, double y) {
    Bullet* b = BulletAt(SpawnBullet(21, 0, c.red, c.green, c.blue, 0, 255, 0, SoundBullet));
    if (!b) return nullptr;
    b->X = x;
    b->Y = y;
    b->Pattern = pattern;
    return b;
}

void SpawnStraightWalls() {
    for (double y = 0.01 * RandReal(1200) - 8; y <= 456; y += 12) {
        if (Bullet* b = SpawnWallBullet(WallBlue, 203, 394, y)) b->Vx = -1;
    }
    for (double x = 0.01 * RandReal(1200) - 8; x <= 392; x += 12) {
        if (Bullet* b = SpawnWallBullet(WallGreen, 204, x, -10)) b->Vy = 1;
    }
    for (double y = 0.01 * RandReal(1200) - 8; y <= 456; y += 12) {
        if (Bullet* b = SpawnWallBullet(WallRed, 205, -10, y)) b->Vx = 1;
    }
}

void SpawnSlantedWalls() {
    double x = 0.01 * RandReal(1000) - 8, y = 458;
    for (; x <= 392; x += 10, y += 7) {
        if (Bullet* b = SpawnWallBullet(WallMagenta, 206, x, y)) b->Vy = -0.8;
    }
    x = 392 - 0.01 * RandReal(1000);
    y = 458;
    for (; x >= -8; x -= 10, y += 7) {
        if (Bullet* b = SpawnWallBullet(WallMagenta, 206, x, y)) b->Vy = -0.8;
    }
}

// Counts a wall countdown down; true (and reloaded from its interval) when it reaches 0.
bool CountDown(int countdownArg, int intervalArg) {
    PatternArgInt[countdownArg] -= 1;
    if (PatternArgInt[countdownArg] != 0) return false;
    PatternArgInt[countdownArg] = PatternArgInt[intervalArg];
    return true;
}

}  // namespace

void RunOmniversePhasingWalls(Enemy*) {
    int t = StageFrame;
    for (const WallMark& m : WallMarks) {
        if (t != m.frame) continue;
        ShowEffect(10, m.colour, m.x1, m.y1);
        ShowEffect(10, m.colour, m.x2, m.y2);
    }
    if (t < 160) return;
    if (EveryN(t, 120)) {
        RequestSound(44);
        PatternArgInt[0] += 1;
        if (PatternArgInt[0] == 4) {
            PatternArgInt[0] = 0;
            PatternArgInt[1] -= 2;
            PatternArgInt[3] -= 2;
            BossState.BossAlpha = 0;
            BossState.BossDamageMode = 1;
        }
        if (PatternArgInt[0] == 3) {
            BossState.BossAlpha = 255;
            BossState.BossDamageMode = 0;
        }
    }
    if (CountDown(2, 1)) SpawnStraightWalls();
    if (CountDown(4, 3)) SpawnSlantedWalls();
}
