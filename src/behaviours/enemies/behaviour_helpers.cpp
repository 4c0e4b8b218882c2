// Helpers every enemy behaviour shares: values by Rank, fans from the enemy, the shared
// arguments the motion codes read, aiming and easing.
#include <cmath>

#include "behaviours/enemies/enemy_patterns.h"
#include "core/bullets.h"
#include "core/effects.h"
#include "core/game_math.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"

// The four per-rank values go to SelectByRank in order, with 0 for its two further choices.
int PickByRank(const RankInts& v) {
    return SelectByRank(v.value[0], v.value[1], v.value[2], v.value[3], 0, 0);
}

double PickByRank(const RankReals& v) {
    return SelectByRankReal(v.value[0], v.value[1], v.value[2], v.value[3], 0, 0);
}

// Angle 0 with absolute 0 is the form the turret fans use for aimed shots; group 0, blend mode 0
// at 255, appear 1.
FanShot AimedFan(int kind, Rgb colour, int count, double spread, double speed, int motion) {
    return FanShot{kind, 0, colour, 0, 255, count, spread, speed, 0, 0, motion, 1};
}

void FireFan(double x, double y, const FanShot& f) {
    SpawnBulletFan(f.kind, f.group, f.colour.red, f.colour.green, f.colour.blue, f.blendMode,
                   f.blendParam, x, y, f.count, f.spread, f.speed, f.angle, f.absolute, f.motion,
                   f.appear, SoundBullet);
}

// Writes the shared words the speed-change motion reads, so call it before spawning the fan it
// should shape.
void SetSpeedChange(double extra, double decay) {
    PatternArgReal[0] = extra;
    PatternArgReal[1] = decay;
}

// Motion code 2 copies these two words into each bullet it launches, so set them before that
// spawn.
void SetDelayedStart(int start, int full) {
    PatternArgInt[0] = start;
    PatternArgInt[1] = full;
}

double AimAtPlayer(double x, double y) { return std::atan2(Player.Y - y, Player.X - x); }

void EaseEnemyTo(Enemy& e, double x, double y, double divisor) {
    EaseToward(&e.X, x, divisor);
    EaseToward(&e.Y, y, divisor);
}

// Fades across eight steps: i 0 gives 255, i 7 gives 0, i 3 gives 145 (145.7 truncated).
int TrainBlendParam(int i) { return static_cast<int>(255 - i * 255.0 / 7); }

const Rgb ColourWheel[12] = {
    {0, 0, 255},   {128, 0, 255}, {255, 0, 255}, {255, 0, 128}, {255, 0, 0},   {255, 128, 0},
    {255, 255, 0}, {128, 255, 0}, {0, 255, 0},   {0, 255, 128}, {0, 255, 255}, {0, 128, 255},
};

// The double modulo wraps negatives too: i -1 gives ((-1 % 12) + 12) % 12 = 11, i 25 gives 1.
Rgb WheelColour(int i) {
    int n = CountOf(ColourWheel);
    return ColourWheel[((i % n) + n) % n];
}

Bullet* SpawnShot(int kind, int group, Rgb colour, int blendMode, int appear) {
    return BulletAt(SpawnBullet(kind, group, colour.red, colour.green, colour.blue, blendMode, 255,
                                appear, SoundBullet));
}

// Rounds up, so any positive hp gives at least 1: hp 250 gives 3, hp 1 gives 1, hp 0 gives 0.
int HundredthOfHitPoints(int hp) { return static_cast<int>(std::ceil(hp * 0.01)); }

void SpawnChargeEffect(const Enemy& e, Rgb colour) {
    SpawnEffect(12, static_cast<int>(ColorFromRgb(colour.red, colour.green, colour.blue)), e.X, e.Y);
}

void StartCastingPose(Enemy& e) {
    e.Pose = 3;
    e.PoseTick = 0;
    e.PoseFrame = 0;
}
