// The program's start-up, main loop and frame pacing.
#pragma once

// Starts the kit and runs the main loop; returns the exit code (-1 when the kit cannot be
// started, 0 otherwise).
int RunGame();
// One pass of the main loop: 0 to go on; -1 when the loop must end (the window was closed,
// the back screen was lost or Quit was chosen on the title menu). The kit is still running.
int RunPass();
// One frame of play (GameState 100).
void RunPlayFrame();

// The window title.
constexpr const char* GameTitle = "朧谷澪仙閣　～ Lattice Embers.";
