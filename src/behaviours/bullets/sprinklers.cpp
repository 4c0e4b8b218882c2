// Sprinklers: emitters on paths of their own that, at two intervals from the shared words,
// throw single bullets from a random point near themselves in a random direction; one of
// them closes with a scatter and a ring at a fixed age.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

struct Colour {
    int red, green, blue;
};
constexpr Colour Blue{32, 32, 255};
constexpr Colour Red{255, 32, 32};
constexpr Colour Green{32, 255, 32};

// Blue for a flag of 1, red otherwise (093, 094, 097).
Colour FlagColour(const Bullet& b) { return b.IntArg[0] == 1 ? Blue : Red; }

// One throw: offset direction, heading and offset length drawn in that order, then a single
// bullet at PatternArgReal[0] with a delayed start (three draws even when no bullet is made).
void Throw(const Bullet& b, Colour c) {
    double d = RandReal(6283) * 0.001;
    double h = RandReal(6283) * 0.001;
    double r = RandReal(4000) * 0.01;
    SpawnBulletFan(9, 0, c.red, c.green, c.blue, 2, 255, b.X + r * std::cos(d),
                   b.Y + r * std::sin(d), 1, 0, PatternArgReal[0], h, 1, 2, 1, SoundBullet);
}

// A throw on every multiple of interval a, and another on every multiple of interval b (both
// when both hold, a first). An interval of 0 or below is never due.
void ThrowOnIntervals(const Bullet& b, int a, int bInterval, Colour c) {
    if (EveryN(b.Age, a)) Throw(b, c);
    if (EveryN(b.Age, bInterval)) Throw(b, c);
}

}  // namespace

// Spirals out along heading RealArg[0] at speed RealArg[1], turning by RealArg[2]: braking for
// 60 frames, then speeding toward 4; throws on PatternArgInt[2] and [4]. Gone 80 beyond the
// field.
void BulletPattern093(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveAlongHeading(*b, b->RealArg[0], b->RealArg[1]);
    b->RealArg[0] += b->RealArg[2];
    if (b->Age <= 60) {
        b->RealArg[1] *= 0.97;
    } else {
        EaseToward(&b->RealArg[1], 4, 40);
    }
    b->RealArg[2] *= 0.99;
    ThrowOnIntervals(*b, PatternArgInt[2], PatternArgInt[4], FlagColour(*b));
    if (b->X < -80 || b->X > 464 || b->Y < -80 || b->Y > 528) b->State = 0;
}

// Circles the field centre on angle RealArg[4]: its radius RealArg[0] opens to RealArg[1] over
// the first 60 frames; then it turns by RealArg[2], which settles at RealArg[3]. Throws on
// PatternArgInt[2] and [3]; never freed by itself.
void BulletPattern094(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age <= 60) {
        b->X = 192 + b->RealArg[0] * std::cos(b->RealArg[4]);
        b->Y = 224 + b->RealArg[0] * std::sin(b->RealArg[4]);
        EaseToward(&b->RealArg[0], b->RealArg[1], 20);
    } else {
        b->X = 192 + b->RealArg[1] * std::cos(b->RealArg[4]);
        b->Y = 224 + b->RealArg[1] * std::sin(b->RealArg[4]);
        b->RealArg[4] += b->RealArg[2];
        EaseToward(&b->RealArg[2], b->RealArg[3], 40);
    }
    ThrowOnIntervals(*b, PatternArgInt[2], PatternArgInt[3], FlagColour(*b));
}

// Rides a figure of eight about (192, 130) at the shared phase PatternArgReal[1] plus its own
// RealArg[1]. Throws on PatternArgInt[2] and [3]; never freed by itself.
void BulletPattern097(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    double t = PatternArgReal[1] + b->RealArg[1];
    b->X = 192 + 140 * std::cos(t);
    b->Y = 130 + 80 * std::sin(2 * t);
    ThrowOnIntervals(*b, PatternArgInt[2], PatternArgInt[3], FlagColour(*b));
}

// Closes 0.7 % of the distance to the player every frame; from Rank 1 it throws green on
// PatternArgInt[2] and [3]. Never freed by itself.
void BulletPattern098(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    double dx = Player.X - b->X;
    double dy = Player.Y - b->Y;
    double a = std::atan2(dy, dx);
    double dist = std::sqrt(dx * dx + dy * dy);
    b->X += std::cos(a) * 0.007 * dist;
    b->Y += std::sin(a) * 0.007 * dist;
    if (Rank == 0) return;
    ThrowOnIntervals(*b, PatternArgInt[2], PatternArgInt[3], Green);
}

// Eases to (RealArg[0], RealArg[1]) for 60 frames; then, on the multiples of PatternArgInt[2]
// or [3], one bullet at RealArg[4] along RealArg[2] (braked launch), the heading turning by
// RealArg[3] every frame. At Age 200 it scatters PatternArgInt[5] + 1 bullets from a circle
// of 40 about itself, all turned the same way, adds an aimed ring from Rank 2, and vanishes.
// Blue for a flag of 0, red otherwise.
void BulletPattern095(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (b->Age <= 59) {
        EaseToward(&b->X, b->RealArg[0], 20);
        EaseToward(&b->Y, b->RealArg[1], 20);
        return;
    }
    Colour c = b->IntArg[0] == 0 ? Colour{0, 0, 255} : Colour{255, 0, 0};
    Colour thrown = b->IntArg[0] == 0 ? Blue : Red;
    if (EveryN(b->Age, PatternArgInt[2]) || EveryN(b->Age, PatternArgInt[3])) {
        SpawnBulletFan(9, 0, thrown.red, thrown.green, thrown.blue, 2, 255, b->X, b->Y, 1, 0,
                       b->RealArg[4], b->RealArg[2], 1, 96, 1, SoundBullet);
    }
    b->RealArg[2] += b->RealArg[3];
    if (b->Age != 200) return;
    int side = RandInt(1);
    double speed = SelectByRankReal(0.7, 0.8, 0.9, 1, 0, 0) * PatternArgReal[0];
    for (int i = 0; i <= PatternArgInt[5]; ++i) {
        double g = RandReal(6283) * 0.001;
        double angle = side == 1 ? g + 0.9 : g - 0.9;
        SpawnBulletFan(9, 0, thrown.red, thrown.green, thrown.blue, 2, 255, b->X + 40 * std::cos(g),
                       b->Y + 40 * std::sin(g), 1, 0, speed, angle, 1, 2, 1, SoundBullet);
    }
    if (Rank == 2) {
        SpawnBulletFan(1, 0, c.red, c.green, c.blue, 2, 255, b->X, b->Y, 5, TwoPi / 9, 1, 0, 0, 2,
                       1, SoundBullet);
    } else if (Rank == 3) {
        SpawnBulletFan(1, 0, c.red, c.green, c.blue, 2, 255, b->X, b->Y, 13, TwoPi / 13, 1, 0, 0, 2,
                       1, SoundBullet);
    }
    EraseBullet(index, 100);
}
