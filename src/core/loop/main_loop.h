// The program's start-up, main loop and frame pacing.
//
// core/loop holds the drivers: the main loop and its pass order, the play frame, the start
// of a run and the stage and bullet runners. They are the only files of core that call into
// the folders above it (presentation, behaviours, frontend, scripts); the rest of core and
// the platform include nothing from there.
#pragma once

// Starts the kit and runs the main loop; returns the exit code (-1 when the kit cannot be
// started, 0 otherwise).
int RunGame();
// One pass of the main loop: 0 to go on; -1 when the loop must end (the window was closed,
// the back screen was lost or Quit was chosen on the title menu). The kit is still running.
int RunPass();
// One frame of play (GameState 100): its update steps, then its drawing.
void RunPlayFrame();
// The update steps of a frame of play: 1 when the field moved and the frame is to be drawn,
// 0 when the pause, continue or game-over menu owned the frame (it drew the screen itself).
int UpdatePlayFrame();
// Draws the play screen and counts the frame.
void DrawPlayFrame();

// The window title.
constexpr const char* GameTitle = "朧谷澪仙閣　～ Lattice Embers.";
