#include "core/input.h"

#include "core/game_math.h"
#include "core/save_data.h"
#include "platform/kit.h"

int KeyFrames[256];
int PadFrames[PadSlotCount];

namespace {

// The keyboard key of each logical input, in the order they are merged into the pad slots.
struct KeyMerge {
    int input;
    int scanCode;
};
constexpr KeyMerge KeyMerges[] = {
    {InputLeft, KeyLeft},        {InputUp, KeyUp},       {InputRight, KeyRight},
    {InputDown, KeyDown},        {InputShot, KeyZ},      {InputBomb, KeyX},
    {InputSlow, KeyLeftShift},   {InputPause, KeyEscape}, {InputSkip, KeyLeftControl},
};

}  // namespace

void UpdateKeyCounters() {
    char states[256] = {};
    GetAllKeyStates(states);
    for (int code = 0; code < 256; code++) {
        if (states[code] == 1)
            KeyFrames[code] += 1;
        else
            KeyFrames[code] = 0;
    }
}

void UpdatePadCounters() {
    int bits = GetPadInputBits(1);
    for (int slot = 0; slot < PadSlotCount; slot++) {
        if (bits & (1 << slot))
            PadFrames[slot] += 1;
        else
            PadFrames[slot] = 0;
    }
    // A slot held on the pad and through its bound key reports the longer hold, so the count
    // carries on when the second of the two is pressed.
    for (const KeyMerge& merge : KeyMerges) {
        int slot = KeyBinding[merge.input];
        if (InRange(slot, PadSlotCount)) KeepMax(&PadFrames[slot], KeyHeldFrames(merge.scanCode));
    }
}

int CheckStatePadOrKey(int slot) {
    if (!InRange(slot, PadSlotCount)) {
        PrintToScreenLog("CheckStatePadOrKeyに渡した値が不正です\n");
        return -1;
    }
    return PadFrames[slot];
}

int InputFrames(int input) {
    if (!InRange(input, InputCount)) return 0;
    int frames = CheckStatePadOrKey(KeyBinding[input]);
    return frames > 0 ? frames : 0;
}

int KeyHeldFrames(int scanCode) { return KeyFrames[scanCode & 255]; }

void KeepMax(int* value, int other) {
    if (other > *value) *value = other;
}
