// Placeholders until the player lands.
#include "core/player.h"

void SetPlayerSpeed(double) {}
void ArrangeOptions(int, int) {}
