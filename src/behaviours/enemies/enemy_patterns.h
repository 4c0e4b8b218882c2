// The enemy behaviour table: one function of an Enemies slot per entry, chosen by the
// Pattern field of an enemy.
//
// Rules every behaviour follows: it takes its record through EnemyAt and returns at once on
// nullptr; it frees its enemy by setting State to 0 (no effect, no items); random numbers
// only from RandReal / RandInt, exactly the draws it states; "every n frames" tests go
// through EveryN (core/game_math.h).
#pragma once

#include "core/bullets.h"
#include "core/enemies.h"

using EnemyBehaviour = void (*)(int slot);

constexpr int EnemyPatternCount = 151;
extern const EnemyBehaviour EnemyPatternTable[EnemyPatternCount];

void EnemyPattern000(int slot);
void EnemyPattern001(int slot);
void EnemyPattern002(int slot);
void EnemyPattern003(int slot);
void EnemyPattern004(int slot);
void EnemyPattern005(int slot);
void EnemyPattern006(int slot);
void EnemyPattern007(int slot);
void EnemyPattern008(int slot);
void EnemyPattern009(int slot);
void EnemyPattern010(int slot);
void EnemyPattern011(int slot);
void EnemyPattern012(int slot);
void EnemyPattern013(int slot);
void EnemyPattern014(int slot);
void EnemyPattern015(int slot);
void EnemyPattern016(int slot);
void EnemyPattern017(int slot);
void EnemyPattern018(int slot);
void EnemyPattern019(int slot);
void EnemyPattern020(int slot);
void EnemyPattern021(int slot);
void EnemyPattern022(int slot);
void EnemyPattern023(int slot);
void EnemyPattern024(int slot);
void EnemyPattern025(int slot);
void EnemyPattern026(int slot);
void EnemyPattern027(int slot);
void EnemyPattern028(int slot);
void EnemyPattern029(int slot);
void EnemyPattern030(int slot);
void EnemyPattern031(int slot);
void EnemyPattern032(int slot);
void EnemyPattern033(int slot);
void EnemyPattern034(int slot);
void EnemyPattern035(int slot);
void EnemyPattern036(int slot);
void EnemyPattern037(int slot);
void EnemyPattern038(int slot);
void EnemyPattern039(int slot);
void EnemyPattern040(int slot);
void EnemyPattern041(int slot);
void EnemyPattern042(int slot);
void EnemyPattern043(int slot);
void EnemyPattern044(int slot);
void EnemyPattern045(int slot);
void EnemyPattern046(int slot);
void EnemyPattern047(int slot);
void EnemyPattern048(int slot);
void EnemyPattern049(int slot);
void EnemyPattern050(int slot);
void EnemyPattern051(int slot);
void EnemyPattern052(int slot);
void EnemyPattern053(int slot);
void EnemyPattern054(int slot);
void EnemyPattern055(int slot);
void EnemyPattern056(int slot);
void EnemyPattern057(int slot);
void EnemyPattern058(int slot);
void EnemyPattern059(int slot);
void EnemyPattern060(int slot);
void EnemyPattern061(int slot);
void EnemyPattern062(int slot);
void EnemyPattern063(int slot);
void EnemyPattern064(int slot);
void EnemyPattern065(int slot);
void EnemyPattern066(int slot);
void EnemyPattern067(int slot);
void EnemyPattern068(int slot);
void EnemyPattern069(int slot);
void EnemyPattern070(int slot);
void EnemyPattern071(int slot);
void EnemyPattern072(int slot);
void EnemyPattern073(int slot);
void EnemyPattern074(int slot);
void EnemyPattern075(int slot);
void EnemyPattern076(int slot);
void EnemyPattern077(int slot);
void EnemyPattern078(int slot);
void EnemyPattern079(int slot);
void EnemyPattern080(int slot);
void EnemyPattern081(int slot);
void EnemyPattern082(int slot);
void EnemyPattern083(int slot);
void EnemyPattern084(int slot);
void EnemyPattern085(int slot);
void EnemyPattern086(int slot);
void EnemyPattern087(int slot);
void EnemyPattern088(int slot);
void EnemyPattern089(int slot);
void EnemyPattern090(int slot);
void EnemyPattern091(int slot);
void EnemyPattern092(int slot);
void EnemyPattern093(int slot);
void EnemyPattern094(int slot);
void EnemyPattern095(int slot);
void EnemyPattern096(int slot);
void EnemyPattern097(int slot);
void EnemyPattern098(int slot);
void EnemyPattern099(int slot);
void EnemyPattern100(int slot);
void EnemyPattern101(int slot);
void EnemyPattern102(int slot);
void EnemyPattern103(int slot);
void EnemyPattern104(int slot);
void EnemyPattern105(int slot);
void EnemyPattern106(int slot);
void EnemyPattern107(int slot);
void EnemyPattern108(int slot);
void EnemyPattern109(int slot);
void EnemyPattern110(int slot);
void EnemyPattern111(int slot);
void EnemyPattern112(int slot);
void EnemyPattern113(int slot);
void EnemyPattern114(int slot);
void EnemyPattern115(int slot);
void EnemyPattern116(int slot);
void EnemyPattern117(int slot);
void EnemyPattern118(int slot);
void EnemyPattern119(int slot);
void EnemyPattern120(int slot);
void EnemyPattern121(int slot);
void EnemyPattern122(int slot);
void EnemyPattern123(int slot);
void EnemyPattern124(int slot);
void EnemyPattern125(int slot);
void EnemyPattern126(int slot);
void EnemyPattern127(int slot);
void EnemyPattern128(int slot);
void EnemyPattern129(int slot);
void EnemyPattern130(int slot);
void EnemyPattern131(int slot);
void EnemyPattern132(int slot);
void EnemyPattern133(int slot);
void EnemyPattern134(int slot);
void EnemyPattern135(int slot);
void EnemyPattern136(int slot);
void EnemyPattern137(int slot);
void EnemyPattern138(int slot);
void EnemyPattern139(int slot);
void EnemyPattern140(int slot);
void EnemyPattern141(int slot);
void EnemyPattern142(int slot);
void EnemyPattern143(int slot);
void EnemyPattern144(int slot);
void EnemyPattern145(int slot);
void EnemyPattern146(int slot);
void EnemyPattern147(int slot);
void EnemyPattern148(int slot);
void EnemyPattern149(int slot);
void EnemyPattern150(int slot);

// ---- helpers shared by the behaviours ---------------------------------------------------

// A value for each of Ranks 0..3, written a/b/c/d; Ranks 4 and 5 take 0 (the road and boss
// behaviours that use these are never played there).
struct RankInts {
    int value[4];
};
struct RankReals {
    double value[4];
};
int PickByRank(const RankInts& values);
double PickByRank(const RankReals& values);

struct Rgb {
    int red, green, blue;
};

// One fan of bullets, all but where it leaves from. Aimed (absolute 0) fans add the
// direction from the firing point to the player to angle.
struct FanShot {
    int kind;
    int group;
    Rgb colour;
    int blendMode;
    int blendParam;
    int count;
    double spread;
    double speed;
    double angle;
    int absolute;
    int motion;
    int appear;
};
// The usual road fan: aimed, any group, no blending, with the appear animation.
FanShot AimedFan(int kind, Rgb colour, int count, double spread, double speed, int motion);
// SpawnBulletFan from (x, y) with the bullet sound.
void FireFan(double x, double y, const FanShot& fan);
// Motion code 1 takes its extra speed and decay from PatternArgReal[0] and [1].
void SetSpeedChange(double extra, double decay);
// Motion code 2 waits until PatternArgInt[0] and is at full speed at PatternArgInt[1].
void SetDelayedStart(int start, int full);

// Direction from (x, y) to the player.
double AimAtPlayer(double x, double y);
// Ease the enemy's X toward x and Y toward y with one divisor.
void EaseEnemyTo(Enemy& e, double x, double y, double divisor);
// Blend strength of the i-th fan of an eight-fan train (0..7): 255 fading to 0.
int TrainBlendParam(int i);

// The twelve colours of the wheel, red through violet and back to blue (index 0..11).
extern const Rgb ColourWheel[12];
// Wheel colour i, the index wrapped into 0..11 (so a counter from a record never leaves the
// wheel).
Rgb WheelColour(int i);

// One bullet of SpawnBullet with the bullet sound and blend parameter 255; nullptr when the
// group is full (then nothing of it is written).
Bullet* SpawnShot(int kind, int group, Rgb colour, int blendMode, int appear);

// Large enemies enter with a hundred times their real hit points: a hundredth of what is
// left, rounded up, when they begin to fire.
int HundredthOfHitPoints(int hp);

// The charge before an attack: a type-12 effect in the colour at the enemy (with its sound).
void SpawnChargeEffect(const Enemy& e, Rgb colour);
// The boss's casting pose from its first frame.
void StartCastingPose(Enemy& e);
