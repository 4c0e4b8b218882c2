// One pass of the main loop and the frame limiter.
#pragma once

// First step of every pass: -1 when the loop must end, 0 otherwise.
int BeginFrame();
// Holds the loop to 60 passes a second (menus call it once more in their own frame).
void WaitFrame();
// The frames-per-second text.
void DrawFps(int x, int y);
