// Wall-to-wall cannonballs: a large ball flies from one side wall to the other, speeding up;
// at each wall it stops for a frame, bursts into a cloud of debris of random colour thrown
// upward (or, for the low ball, downward), shakes the screen and sets off toward a random
// point on the opposite wall. And the eater, a slow ball that follows the player and cancels
// the debris near it.
#include <cmath>

#include "behaviours/bullets/bullet_patterns.h"
#include "core/effects.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"

namespace {

constexpr double LeftWall = 20;
constexpr double RightWall = 364;

// What tells the twins apart.
struct Cannonball {
    double targetBase;   // the far wall's target height is targetBase + targetSign x 0.1 x
    double targetSign;   // RandReal(targetRange)
    double targetRange;
    int debris;          // pieces per burst
    // The acceleration RealArg[1] at a wall hit.
    double (*accelerationAtWall)(double acceleration);
    bool launchFromShared;      // Speed after a wall hit: PatternArgReal[2] (else 0)
    double accelerationGrowth;  // added to RealArg[1] after each move in flight
    bool thrownDown;            // debris on entry 215, thrown downward and falling upward
};

double SlowlyQuicker(double a) { return a + 0.016; }
double QuickerToward23(double a) { return a < 2.3 ? a + 0.2 : a; }
double FromRest(double) { return 0; }

constexpr Cannonball MidBossBall = {-20, 1, 1200, 26, SlowlyQuicker, false, 0, false};    // 109
constexpr Cannonball FasterBall = {-20, 1, 1400, 32, QuickerToward23, false, 0, false};   // 111
constexpr Cannonball LowBall = {468, -1, 1200, 26, FromRest, true, 0.02, true};           // 214

// One piece of debris at the ball: its colour is drawn even when the pool is full; when a
// slot was found, its place within 40 pixels, its throw and its gravity.
void ThrowDebris(const Bullet& ball, const Cannonball& kind) {
    int c = RandInt(100);
    int blue = c + 120 + RandInt(35);
    int green = c + 30 + RandInt(90);
    Bullet* d = BulletAt(SpawnBullet(0, 0, c, green, blue, 0, 255, 0, SoundBullet));
    if (!d) return;
    double a1 = 0.001 * RandReal(6283);
    double r1 = 0.01 * RandReal(4000);
    double a2 = 0.001 * RandReal(6283);
    double s = 0.01 * RandReal(150) + 1;
    double sign = kind.thrownDown ? -1 : 1;
    d->X = ball.X + r1 * std::cos(a1);
    d->Y = ball.Y + r1 * std::sin(a1);
    d->Pattern = kind.thrownDown ? 215 : 110;
    d->Speed = 0;
    d->RealArg[0] = std::cos(a2) * s;
    d->RealArg[1] = std::sin(a2) * s - sign * 2.2;
    d->RealArg[2] = sign * (0.001 * RandReal(100) + 0.1);
    d->RealArg[3] = 0.98;
    d->RealArg[4] = sign * (0.001 * RandReal(100) + 0.95);
}

// IntArg[0] is the direction (0 toward the right wall, anything else toward the left one),
// RealArg[0] the heading, RealArg[1] the acceleration added to Speed after each move.
void RunCannonball(int index, const Cannonball& kind) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    bool leftward = b->IntArg[0] != 0;
    bool atWall = leftward ? b->X <= LeftWall : b->X >= RightWall;
    if (!atWall) {
        MoveAlongHeading(*b, b->RealArg[0], b->Speed);
        b->Speed += b->RealArg[1];
        b->RealArg[1] += kind.accelerationGrowth;
        return;
    }
    double ty = kind.targetBase + kind.targetSign * 0.1 * RandReal(kind.targetRange);
    b->X = leftward ? LeftWall : RightWall;
    b->IntArg[0] = leftward ? 0 : 1;
    double farWall = leftward ? RightWall : LeftWall;
    b->RealArg[0] = std::atan2(ty - b->Y, farWall - b->X);
    b->Speed = kind.launchFromShared ? PatternArgReal[2] : 0;
    b->RealArg[1] = kind.accelerationAtWall(b->RealArg[1]);
    for (int i = 0; i < kind.debris; ++i) ThrowDebris(*b, kind);
    if (Shake.Active != 1) StartShake(6, 12);
}

}  // namespace

void BulletPattern109(int index) { RunCannonball(index, MidBossBall); }

void BulletPattern111(int index) { RunCannonball(index, FasterBall); }

// The low ball: aims at the lower part of the far wall, leaves each wall at the shared
// launch speed PatternArgReal[2] with its acceleration back at 0, the acceleration growing by
// 0.02 a frame in flight; its debris is thrown downward and falls back up (entry 215).
void BulletPattern214(int index) { RunCannonball(index, LowBall); }

// The eater: moves toward the player by the fraction RealArg[0] of the distance (the fraction
// grows by 0.0001 a frame up to 0.035), then cancels every live kind-0 bullet within 96
// pixels of it, cancel-proof or not. Never culled.
void BulletPattern112(int index) {
    Bullet* b = BulletAt(index);
    if (!b) return;
    double dx = Player.X - b->X;
    double dy = Player.Y - b->Y;
    MoveAlongHeading(*b, std::atan2(dy, dx), std::sqrt(dx * dx + dy * dy) * b->RealArg[0]);
    if (b->RealArg[0] < 0.035) b->RealArg[0] += 0.0001;
    for (int j = 0; j < BulletPoolSize; ++j) {
        const Bullet& o = Bullets[j];
        if (o.State != 1 || o.Kind != 0) continue;
        double ox = o.X - b->X;
        double oy = o.Y - b->Y;
        if (std::sqrt(ox * ox + oy * oy) <= 96) EraseBullet(j, 100);
    }
}
