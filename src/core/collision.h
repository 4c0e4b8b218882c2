// Collision, graze, damage and enemy death.
#pragma once

// Bomb, shots, player, item pickup.
void CollideAll();
