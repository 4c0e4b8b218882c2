// Short-lived visual effects, the screen shake and the draw brightness.
#pragma once

#include <cstdint>

constexpr int EffectPoolSize = 50;

struct Effect {
    int State;  // 0 free, 1 live
    int Age;
    int Value;  // a packed colour (ColorFromRgb) or an image handle, by type
    int Type;
    int EnemyKind, EnemyHp, EnemyPattern;  // enemy template of a summon effect
    double X, Y;
};

struct ShakeRecord {
    int Active;      // 1 while shaking
    int FramesLeft;
    int Amplitude;   // pixels
    double OffsetX, OffsetY;
};

extern Effect Effects[EffectPoolSize];
extern ShakeRecord Shake;
// Factor by which the drawing scales every colour; 255 normal.
extern std::uint8_t Brightness;

// Checked slot access: nullptr for a slot outside the pool.
Effect* EffectAt(int slot);
// Frames an effect of this type lives; -1 for a type that ageing never frees.
int EffectLifetime(int type);

// First free slot gets the effect and its sound; -1 (no sound) when the pool is full.
int SpawnEffect(int type, int value, double x, double y);
// A summon effect in colour colourIndex 0..5 carrying the template of the enemy its caller
// makes (Kind 100 + colourIndex, hp, pattern); -1 when the pool is full.
int SpawnColorEffect(int type, int colourIndex, int hp, int pattern, double x, double y);
// A running shake is simply replaced.
void StartShake(int amplitude, int frames);
// Screen shake, then effect ageing.
void UpdateEffects();
void UpdateShake();
void AgeEffects();
