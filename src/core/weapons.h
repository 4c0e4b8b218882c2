// The player's options and shots.
#pragma once

// Options, then player shots, then firing.
void UpdatePlayerWeapons();
