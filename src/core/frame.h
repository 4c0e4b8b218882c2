// One pass of the main loop and the frame limiter.
#pragma once

constexpr int FrameSlotsPerCycle = 60;

// The frame limiter: each one-second cycle of 60 slots is anchored at the end of its own
// slot 0; slot n ends no earlier than n x 16.67 ms after that moment.
extern int FrameSlot;         // 0..59 within the running cycle
extern int CycleStartTime;    // clock at the end of slot 0 of the running cycle
extern int LastFrameTime;     // clock at the end of the previous WaitFrame; 0 before the first
extern int FrameDurations[FrameSlotsPerCycle];
extern double AverageFrameTime;  // mean slot length of the last whole cycle; 0 until then

// First step of every pass: -1 when the loop must end, 0 otherwise.
int BeginFrame();
// Holds the loop to 60 passes a second (menus call it once more in their own frame).
void WaitFrame();
// The frames-per-second text; nothing until a whole cycle has been measured.
void DrawFps(int x, int y);
// Back to the state before the first WaitFrame.
void ResetFrameLimiter();
