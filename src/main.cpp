// The program entry: everything else lives in the game's folders.
#include "core/loop/main_loop.h"

int main() { return RunGame(); }
