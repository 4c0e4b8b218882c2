// Bullets that are emitters themselves: they fly, fall or stand and leave bullets behind them,
// at set intervals or once, when they reach a place.
//
// The shed pairs of 042-044 are launched with motion code 2, which copies PatternArgInt[0]
// and [1] into each of them: these emitters never write those two slots, so the pairs wait
// and start as the script or behaviour that last wrote them left them.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "behaviours/enemies/enemy_patterns.h"  // the colour wheel
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

// Every PatternArgInt[2] frames (read live; an interval of 0 sheds nothing), a grey pair
// from where the emitter is, one bullet each side of the heading, at PatternArgReal[0].
void ShedPair(const Bullet& b, double heading) {
    if (!EveryN(b.Age, PatternArgInt[2])) return;
    SpawnBulletFan(12, 2, 128, 128, 128, 0, 255, b.X, b.Y, 2, Pi, PatternArgReal[0], heading, 1, 2,
                   1, SoundBullet);
}

}  // namespace

// Flies by its velocity times the factor RealArg[0], which changes by RealArg[1] a frame;
// from Rank 2 that change turns back at Age 40 and dies away from Age 90. Sheds pairs across
// its heading RealArg[2]; gone far beyond the field.
void BulletPattern042(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->X += b->Vx * b->RealArg[0];
    b->Y += b->Vy * b->RealArg[0];
    b->RealArg[0] += b->RealArg[1];
    if (Rank >= 2) {
        if (b->Age == 40) b->RealArg[1] *= -0.8;
        if (b->Age >= 90) b->RealArg[1] *= 0.99;
    }
    ShedPair(*b, b->RealArg[2]);
    if (b->Y > 704 || b->X < -256 || b->X > 640 || b->Y < -256) b->State = 0;
}

// Flies straight by its velocity, shedding pairs across its heading RealArg[2]; gone past
// x -128 or 512 (never by its height).
void BulletPattern043(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveByVelocity(*b);
    ShedPair(*b, b->RealArg[2]);
    if (b->X < -128 || b->X > 512) b->State = 0;
}

// Falls, speeding up by RealArg[0] (which shrinks by 0.97 a frame), shedding pairs to the left
// and right; gone below 480.
void BulletPattern044(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    b->Y += b->Vy;
    b->Vy += b->RealArg[0];
    b->RealArg[0] *= 0.97;
    ShedPair(*b, HalfPi);
    if (b->Y > 480) b->State = 0;
}

// A mote: drifts by its velocity and at Age 80 throws one cyan bullet downward, swung by the
// shared phase PatternArgReal[0] and a random nudge, at PatternArgReal[2]; then it is gone.
void BulletPattern045(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveByVelocity(*b);
    if (b->Age != 80) return;
    double angle = HalfPi + 0.45 * std::sin(PatternArgReal[0]) - 0.2;
    angle += RandReal(400) * 0.001;
    SpawnBulletFan(10, 0, 0, 255, 255, 0, 255, b->X, b->Y, 1, 0, PatternArgReal[2], angle, 1, 0, 0,
                   SoundBullet);
    b->State = 0;
}

// Flies by its velocity while it stays inside the band about x 192 + IntArg[0] of half-width
// PatternArgReal[1] (read live); once outside it, bursts into one aimed bullet of a random
// colour of the wheel and is gone. Gone without a burst above -12 or below 460.
void BulletPattern050(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveByVelocity(*b);
    if (b->Y < -12 || b->Y > 460) {
        b->State = 0;
        return;
    }
    double left = 192 - PatternArgReal[1] + b->IntArg[0];
    double right = 192 + PatternArgReal[1] + b->IntArg[0];
    if (left <= b->X && b->X <= right) return;
    int c = RandInt(11);
    double speed = 1 + RandReal(300) * 0.001;
    if (InRange(c, CountOf(ColourWheel))) {
        const Rgb& colour = ColourWheel[c];
        SpawnBulletFan(20, 3, colour.red, colour.green, colour.blue, 0, 255, b->X,
                       b->Y, 1, 0, speed, 0, 0, 0, 1, SoundBullet);
    }
    b->State = 0;
}

// A standing turret: every IntArg[0] frames one red bullet at speed RealArg[0] along
// RealArg[1] (delayed start from the shared words), then the heading turns by 0.111. Never
// moves, never freed by itself.
void BulletPattern102(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    if (!EveryN(b->Age, b->IntArg[0])) return;
    SpawnBulletFan(9, 0, 255, 0, 0, 2, 255, b->X, b->Y, 1, 0, b->RealArg[0], b->RealArg[1], 1, 2,
                   1, SoundBullet);
    b->RealArg[1] += 0.111;
}

// A seed: flies by its velocity and, for every live kind-11 bullet within 8 pixels on both
// axes, throws one aimed green bullet at PatternArgReal[0] + 0.1 and starts vanishing; a seed
// that threw this frame or fell below 480 is then gone.
void BulletPattern105(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    MoveByVelocity(*b);
    bool hit = false;
    for (int j = 0; j < BulletPoolSize; ++j) {
        const Bullet& other = Bullets[j];
        if (other.State != 1 || other.Kind != 11) continue;
        if (std::fabs(b->X - other.X) > 8 || std::fabs(b->Y - other.Y) > 8) continue;
        SpawnBulletFan(9, 2, 0, 255, 0, 2, 255, b->X, b->Y, 1, 0, PatternArgReal[0] + 0.1, 0, 0, 0,
                       1, SoundBullet);
        EraseBullet(index, 100);
        hit = true;
    }
    if (b->Y > 480 || hit) b->State = 0;
}
