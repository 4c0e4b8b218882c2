// Placeholders for the player, weapons and bomb until they are built.
#include "core/bomb.h"
#include "core/player.h"
#include "core/weapons.h"

void UpdatePlayerState() {}
void MovePlayer() {}
void UpdatePlayerWeapons() {}
void StepBomb() {}
