/*
 * RunGame returns 0 at once without running anything.
 */
#include "core/main_loop.h"

int RunGame() { return 0; }
