/*
 * Holds the bomb part pool and the duration table, and turns the run's PlayerCharacter and Weapon
 * into an index 0..8 into the bomb tables, or -1 when either is out of range.
 */
#include "core/bomb.h"

#include "core/game_math.h"
#include "core/game_state.h"

BombPart BombParts[BombPartPoolSize];
// Weapon codes 0, 1, 2; 10, 11, 12; 20, 21, 22.
const int BombDuration[9] = {320, 280, 280, 280, 280, 300, 360, 340, 340};

int BombIndex() {
    if (!InRange(PlayerCharacter, 3) || !InRange(Weapon, 3)) return -1;
    return PlayerCharacter * 3 + Weapon;
}

int BombDurationOfRun() {
    int index = BombIndex();
    return index < 0 ? 0 : BombDuration[index];
}
