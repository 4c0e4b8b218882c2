// Placeholders until the stage scripts land (none is left: every script is built).
#include "core/game_state.h"
#include "core/random.h"
#include "scripts/omniverse.h"
#include "scripts/scripts.h"
