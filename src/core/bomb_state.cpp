#include "core/bomb.h"

BombPart BombParts[BombPartPoolSize];
// Weapon codes 0, 1, 2; 10, 11, 12; 20, 21, 22.
const int BombDuration[9] = {320, 280, 280, 280, 280, 300, 360, 340, 340};
