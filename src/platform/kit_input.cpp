// Input: the keyboard as 256 DirectInput-style scan codes, the first game controller as 16 pad
// bits, and the screen log.
//
// Key state follows the key events that ProcessWindowMessages takes from SDL's queue (a key
// released while the window is inactive comes back as a release event), so a test can press
// keys by pushing events.
//
// Pad bits: 0 down, 1 left, 2 right, 3 up (the d-pad, or the left stick past its dead zone),
// then the buttons in an order chosen so the game's default bindings fall on a modern pad:
//   4 B (Bomb)   5 A (Shot)   6 X (Skip)   7 Y   8 LB   9 left trigger   10 right trigger
//   11 RB (Slow) 12 Back      13 Start (Pause)   14 left stick click    15 right stick click
// The guide button is left to the system.
#include <cstdio>
#include <cstring>

#include "platform/kit_internal.h"

namespace kit {
namespace {

bool keys[256];
SDL_GameController* pad = nullptr;
SDL_JoystickID padId = -1;

constexpr int StickDeadZone = 8000;     // of 32767
constexpr int TriggerThreshold = 16000;  // of 32767

struct KeyName {
    SDL_Scancode sdl;
    unsigned char code;
};

// SDL scan codes (USB usage) to DirectInput scan codes.
constexpr KeyName KeyTable[] = {
    {SDL_SCANCODE_ESCAPE, 1}, {SDL_SCANCODE_1, 2}, {SDL_SCANCODE_2, 3}, {SDL_SCANCODE_3, 4},
    {SDL_SCANCODE_4, 5}, {SDL_SCANCODE_5, 6}, {SDL_SCANCODE_6, 7}, {SDL_SCANCODE_7, 8},
    {SDL_SCANCODE_8, 9}, {SDL_SCANCODE_9, 10}, {SDL_SCANCODE_0, 11}, {SDL_SCANCODE_MINUS, 12},
    {SDL_SCANCODE_EQUALS, 13}, {SDL_SCANCODE_BACKSPACE, 14}, {SDL_SCANCODE_TAB, 15},
    {SDL_SCANCODE_Q, 16}, {SDL_SCANCODE_W, 17}, {SDL_SCANCODE_E, 18}, {SDL_SCANCODE_R, 19},
    {SDL_SCANCODE_T, 20}, {SDL_SCANCODE_Y, 21}, {SDL_SCANCODE_U, 22}, {SDL_SCANCODE_I, 23},
    {SDL_SCANCODE_O, 24}, {SDL_SCANCODE_P, 25}, {SDL_SCANCODE_LEFTBRACKET, 26},
    {SDL_SCANCODE_RIGHTBRACKET, 27}, {SDL_SCANCODE_RETURN, 28}, {SDL_SCANCODE_LCTRL, 29},
    {SDL_SCANCODE_A, 30}, {SDL_SCANCODE_S, 31}, {SDL_SCANCODE_D, 32}, {SDL_SCANCODE_F, 33},
    {SDL_SCANCODE_G, 34}, {SDL_SCANCODE_H, 35}, {SDL_SCANCODE_J, 36}, {SDL_SCANCODE_K, 37},
    {SDL_SCANCODE_L, 38}, {SDL_SCANCODE_SEMICOLON, 39}, {SDL_SCANCODE_APOSTROPHE, 40},
    {SDL_SCANCODE_GRAVE, 41}, {SDL_SCANCODE_LSHIFT, 42}, {SDL_SCANCODE_BACKSLASH, 43},
    {SDL_SCANCODE_Z, 44}, {SDL_SCANCODE_X, 45}, {SDL_SCANCODE_C, 46}, {SDL_SCANCODE_V, 47},
    {SDL_SCANCODE_B, 48}, {SDL_SCANCODE_N, 49}, {SDL_SCANCODE_M, 50}, {SDL_SCANCODE_COMMA, 51},
    {SDL_SCANCODE_PERIOD, 52}, {SDL_SCANCODE_SLASH, 53}, {SDL_SCANCODE_RSHIFT, 54},
    {SDL_SCANCODE_KP_MULTIPLY, 55}, {SDL_SCANCODE_LALT, 56}, {SDL_SCANCODE_SPACE, 57},
    {SDL_SCANCODE_CAPSLOCK, 58}, {SDL_SCANCODE_F1, 59}, {SDL_SCANCODE_F2, 60},
    {SDL_SCANCODE_F3, 61}, {SDL_SCANCODE_F4, 62}, {SDL_SCANCODE_F5, 63}, {SDL_SCANCODE_F6, 64},
    {SDL_SCANCODE_F7, 65}, {SDL_SCANCODE_F8, 66}, {SDL_SCANCODE_F9, 67}, {SDL_SCANCODE_F10, 68},
    {SDL_SCANCODE_NUMLOCKCLEAR, 69}, {SDL_SCANCODE_SCROLLLOCK, 70}, {SDL_SCANCODE_KP_7, 71},
    {SDL_SCANCODE_KP_8, 72}, {SDL_SCANCODE_KP_9, 73}, {SDL_SCANCODE_KP_MINUS, 74},
    {SDL_SCANCODE_KP_4, 75}, {SDL_SCANCODE_KP_5, 76}, {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_PLUS, 78}, {SDL_SCANCODE_KP_1, 79}, {SDL_SCANCODE_KP_2, 80},
    {SDL_SCANCODE_KP_3, 81}, {SDL_SCANCODE_KP_0, 82}, {SDL_SCANCODE_KP_PERIOD, 83},
    {SDL_SCANCODE_NONUSBACKSLASH, 86}, {SDL_SCANCODE_F11, 87}, {SDL_SCANCODE_F12, 88},
    {SDL_SCANCODE_KP_ENTER, 156}, {SDL_SCANCODE_RCTRL, 157}, {SDL_SCANCODE_KP_DIVIDE, 181},
    {SDL_SCANCODE_PRINTSCREEN, 183}, {SDL_SCANCODE_RALT, 184}, {SDL_SCANCODE_PAUSE, 197},
    {SDL_SCANCODE_HOME, 199}, {SDL_SCANCODE_UP, 200}, {SDL_SCANCODE_PAGEUP, 201},
    {SDL_SCANCODE_LEFT, 203}, {SDL_SCANCODE_RIGHT, 205}, {SDL_SCANCODE_END, 207},
    {SDL_SCANCODE_DOWN, 208}, {SDL_SCANCODE_PAGEDOWN, 209}, {SDL_SCANCODE_INSERT, 210},
    {SDL_SCANCODE_DELETE, 211}, {SDL_SCANCODE_LGUI, 219}, {SDL_SCANCODE_RGUI, 220},
    {SDL_SCANCODE_APPLICATION, 221},
};

// DirectInput code of an SDL scan code; 0 for keys the game cannot name.
int CodeOf(SDL_Scancode sdl) {
    static unsigned char table[SDL_NUM_SCANCODES];
    static bool built = false;
    if (!built) {
        for (const KeyName& k : KeyTable) table[k.sdl] = k.code;
        built = true;
    }
    return (sdl >= 0 && sdl < SDL_NUM_SCANCODES) ? table[sdl] : 0;
}

// Buttons from pad bit 4 upward (see the top of the file); the triggers are axes.
constexpr SDL_GameControllerButton ButtonOrder[] = {
    SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_INVALID,  // left trigger
    SDL_CONTROLLER_BUTTON_INVALID,  // right trigger
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
};
constexpr int LeftTriggerBit = 9, RightTriggerBit = 10;

void OpenPad(int deviceIndex) {
    if (pad || !SDL_IsGameController(deviceIndex)) return;
    pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        std::fprintf(stderr, "kit: cannot open game controller %d: %s\n", deviceIndex,
                     SDL_GetError());
        return;
    }
    padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}

void ClosePad() {
    if (pad) SDL_GameControllerClose(pad);
    pad = nullptr;
    padId = -1;
}

}  // namespace

void HandleInputEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int code = CodeOf(event.key.keysym.scancode);
            if (code) keys[code] = event.type == SDL_KEYDOWN;
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            OpenPad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // The first pad left: the next one present (if any) takes its place.
            if (pad && event.cdevice.which == padId) {
                ClosePad();
                OpenPresentControllers();
            }
            break;
        default:
            break;
    }
}

void OpenPresentControllers() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (int i = 0; i < SDL_NumJoysticks() && !pad; i++) OpenPad(i);
}

void CloseControllers() { ClosePad(); }

void ReleaseAllKeys() { std::memset(keys, 0, sizeof keys); }

}  // namespace kit

using namespace kit;

int GetAllKeyStates(char* states) {
    if (!states) return -1;
    for (int i = 0; i < 256; i++) states[i] = keys[i] ? 1 : 0;
    return 0;
}

int GetPadInputBits(int padNumber) {
    if (padNumber != 1 || !pad) return 0;
    auto button = [](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) != 0; };
    int x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    int y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    int bits = 0;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || y > StickDeadZone) bits |= 1 << 0;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || x < -StickDeadZone) bits |= 1 << 1;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || x > StickDeadZone) bits |= 1 << 2;
    if (button(SDL_CONTROLLER_BUTTON_DPAD_UP) || y < -StickDeadZone) bits |= 1 << 3;
    int bit = 4;
    for (SDL_GameControllerButton b : ButtonOrder) {
        if (b != SDL_CONTROLLER_BUTTON_INVALID && button(b)) bits |= 1 << bit;
        bit++;
    }
    if (SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > TriggerThreshold)
        bits |= 1 << LeftTriggerBit;
    if (SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > TriggerThreshold)
        bits |= 1 << RightTriggerBit;
    return bits;
}

int PrintToScreenLog(const char* text) {
    if (!text) return -1;
    std::fputs(text, stderr);
    return 0;
}
