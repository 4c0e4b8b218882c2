// Placeholder until the bombs land: no bomb reaches anything.
#include "core/bomb.h"

void CollideBomb() {}
