// The play frame may call every folder above core.
#include "frontend/frontend.h"
#include "presentation/play_screen.h"
