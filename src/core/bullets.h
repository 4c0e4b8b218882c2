// Enemy bullets and circular safe zones: the two pools, the blackboards through which
// scripts and enemies hand parameters to bullet behaviours, and the operations that spawn,
// launch, colour, erase and run them.
#pragma once

constexpr int BulletPoolSize = 3000;
constexpr int BulletGroupSize = 1000;  // groups 1, 2, 3 are the blocks 0-999, 1000-1999, 2000-2999
constexpr int BulletGroupCount = 3;
constexpr int ZonePoolSize = 32;
constexpr int PatternArgCount = 40;

// One enemy bullet. A slot is free when State is 0.
struct Bullet {
    int State;          // 0 free, 1 live, 2 appearing, 3 vanishing
    int Kind;           // shape 0..37 (picture, draw code, BulletRadius row)
    int Pattern;        // BulletPatternTable index 0..227, run every frame while live
    int Age;            // frames the behaviour has run; may be preset, also negative
    int AnimFrame;      // appear / vanish animation counter
    int GrazeCooldown;  // frames until the bullet can be grazed again
    int Red, Green, Blue;
    int BlendMode;      // 0 none, 1 alpha, 2 additive, 3 subtractive, 4 multiply
    int BlendParam;     // 0..255
    int CancelProof;    // non-zero: ordinary erases (codes below 100) spare it
    int NoCollision;    // non-zero: the player collision ignores it
    double X, Y;
    double Vx, Vy;
    double Angle;
    double Speed;
    double Scale;
    int IntArg[10];     // [8], [9] also serve the kind-22 drawer, [9] the kind-34 graze rule
    double RealArg[10];
};

// One circular safe zone. Scripts and enemy behaviours fill a chosen slot directly.
struct Zone {
    int State;         // 0 free, 1 live
    int Pattern;       // one of the zone entries of BulletPatternTable
    int Age;
    int PlayerInside;  // set to 1 by CountZonesHoldingPlayer, never cleared by it
    double X, Y;
    double Radius;
    double TargetRadius;  // zone 0's also serves as a gauge in two boss fights
    double Red, Green, Blue;  // 0..1
    int Phase;         // 0 opening, 1 holding, -1 closing (2: a bursting zone bursts)
    int IntArg[9];
    double RealArg[10];
};

extern Bullet Bullets[BulletPoolSize];
extern Zone Zones[ZonePoolSize];
// Where the next free-slot search starts: [0] group 0 (whole pool), [1..3] groups 1..3.
extern int BulletCursor[4];
extern int PatternArgInt[PatternArgCount];
extern double PatternArgReal[PatternArgCount];

// Checked slot access: nullptr for a slot outside the pool.
Bullet* BulletAt(int slot);
Zone* ZoneAt(int slot);

// Frames a bullet of this kind spends appearing (State 2) and vanishing (State 3).
int BulletAppearLength(int kind);
int BulletVanishLength(int kind);

// Takes a free slot of the group (0 = anywhere), sets it up and requests the sound; -1
// when the searched slots are all in use (nothing written, no sound). Pattern, position,
// velocity, Angle, Speed, IntArg and RealArg keep the slot's previous values.
int SpawnBullet(int kind, int group, int red, int green, int blue, int blendMode, int blendParam,
                int appear, int sound);
// A fan of count bullets from (x, y), aimed at the player unless absolute is non-zero, each
// launched through SetBulletMotion(slot, motion).
void SpawnBulletFan(int kind, int group, int red, int green, int blue, int blendMode,
                    int blendParam, double x, double y, int count, double spread, double speed,
                    double angle, int absolute, int motion, int appear, int sound);
// Pattern from a motion code, and that behaviour's parameters from the blackboards.
void SetBulletMotion(int slot, int code);
void SetBulletColor(int slot, int red, int green, int blue);
// Codes: 0 cancel, 100 cancel also cancel-proof bullets, 101 close a zone.
void EraseBullet(int slot, int code);
void EraseBullets(int code);
// 1 when 0 < X < 384 and 0 < Y < 448.
int IsBulletOnField(int slot);
// Live zones whose centre is closer to the player than their Radius; marks them.
int CountZonesHoldingPlayer();

// Every live bullet, then every live zone, through BulletPatternTable.
void UpdateBullets();
// The same runner over another table of count entries (for tests of the runner itself).
using BulletBehaviour = void (*)(int index);
void UpdateBulletsWith(const BulletBehaviour* table, int count);
