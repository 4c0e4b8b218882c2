// A core file that reaches up into the play screen: the check must name it.
#include "core/enemies.h"
#include "presentation/play_drawers.h"
