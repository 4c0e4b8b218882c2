// Placeholders for the player, weapons, bomb, collision and items until they are built.
#include "core/bomb.h"
#include "core/collision.h"
#include "core/items.h"
#include "core/player.h"
#include "core/weapons.h"

void UpdatePlayerState() {}
void MovePlayer() {}
void UpdatePlayerWeapons() {}
void StepBomb() {}
void CollideAll() {}
void UpdateItems() {}
