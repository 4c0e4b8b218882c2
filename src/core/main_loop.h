// The program's start-up, main loop and frame pacing.
#pragma once

// Starts the kit and runs the main loop; returns the exit code (-1 when the kit cannot be
// started, 0 otherwise).
int RunGame();
