/*
 * Global shot and option pools; static storage starts every State at 0 (free).
 */
#include "core/weapons.h"

MainShot MainShots[MainShotPoolSize];
OptionShot OptionShots[OptionShotPoolSize];
Option Options[OptionPoolSize];
