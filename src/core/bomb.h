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

// Index 0..8 of the run's weapon code into the bomb tables (PlayerCharacter x 3 + Weapon);
// -1 for a code outside the nine, which has no bomb.
int BombIndex();
// Frames the run's bomb lasts; 0 when the weapon code has no bomb.
int BombDurationOfRun();
// The bomb name of a weapon code into Player.BombName ("" for a code outside the nine).
void SetBombName(int weaponCode);

// UpdateBomb, once per play frame after the weapons.
void StepBomb();
// Starts a bomb on request, then advances the running one.
void UpdateBomb();
void StartBomb();
// The running bomb's own per-frame step (its parts' motion), by bomb index.
void StepBombParts(int index);
// Damage and bullet erasing of the running bomb; first step of the collision.
void CollideBomb();
