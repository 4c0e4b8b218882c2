// What Stage 2's boss script shares between its files: the two cards the script runs
// itself (the lattice and the columns) and the effects that mark its attacks.
#pragma once

#include "core/enemies.h"

// A type-10 flash in (red, green, blue) at (x, y).
void ShowFlash(int red, int green, int blue, double x, double y);

// The lattice card, every frame from 60 of its phase.
void RunLatticeCard(const Enemy* boss);
// The column card, every frame from 130 of its phase.
void RunColumnCard(const Enemy* boss);
