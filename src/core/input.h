// Held-frame counters of the keyboard and the pad, and the one question every other part of
// the game asks: for how many frames has this input been held.
#pragma once

// Logical inputs; KeyBinding[input] is the pad slot each one feeds.
enum : int {
    InputLeft = 0,
    InputRight = 1,
    InputUp = 2,
    InputDown = 3,
    InputShot = 4,
    InputBomb = 5,
    InputSlow = 6,
    InputPause = 7,
    InputSkip = 8,
    InputCount = 9,
};

constexpr int PadSlotCount = 16;

extern int KeyFrames[256];
extern int PadFrames[PadSlotCount];

void UpdateKeyCounters();
void UpdatePadCounters();
// PadFrames[slot] for slots 0..15; otherwise logs a message and returns -1.
int CheckStatePadOrKey(int slot);
// Frames the logical input has been held (through its binding); 0 when up or unbound.
// "Held" is always a count above 0.
int InputFrames(int input);
int KeyHeldFrames(int scanCode);
void KeepMax(int* value, int other);
