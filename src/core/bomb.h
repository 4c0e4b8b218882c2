// Bombs.
#pragma once

constexpr int BombPartPoolSize = 30;

struct BombPart {
    int State;    // 0 free, 1 live (bombs made of many parts)
    int Timer;    // part 0 only, meaning by weapon code
    int Counter;  // part 0 only, meaning by weapon code
    double X, Y;
    double RealArg[10];
};

extern BombPart BombParts[BombPartPoolSize];
// Frames a bomb lasts, by PlayerCharacter x 3 + Weapon.
extern const int BombDuration[9];

// UpdateBomb, once per play frame after the weapons.
void StepBomb();
// Starts a bomb on request, then advances the running one.
void UpdateBomb();
void StartBomb();
// Damage and bullet erasing of the running bomb; first step of the collision.
void CollideBomb();
void DrawBomb();
void DrawBombName();
