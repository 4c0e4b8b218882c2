// Input: SDL key events to DirectInput scan codes, a game controller (SDL's virtual joystick)
// to pad bits, plugging and unplugging, and the closed window.
#include <SDL.h>

#include "kit_fixture.h"

namespace kittest {
namespace {

// Key only queues a synthetic event in SDL; the kit sees it on the next ProcessWindowMessages, so
// every test pumps messages before reading state. Because this helper returns void, a failed
// ASSERT_EQ here ends only the helper and not the calling test.
void Key(SDL_Scancode code, bool down) {
    SDL_Event e = {};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    ASSERT_EQ(1, SDL_PushEvent(&e));
}

// Collects the indices of the nonzero entries of the 256-entry state array in ascending order.
// Expected vectors must therefore be sorted: pressing Z, LEFT and LSHIFT yields {42, 44, 203},
// whatever the press order.
std::vector<int> HeldCodes() {
    char states[256];
    EXPECT_EQ(0, GetAllKeyStates(states));
    std::vector<int> held;
    for (int i = 0; i < 256; i++)
        if (states[i]) held.push_back(i);
    return held;
}

// Pairs an SDL scancode with the index it must light in the array filled by GetAllKeyStates.
struct KeyCase {
    SDL_Scancode sdl;
    int code;
};

// The game's nine keys, then a sample of letters, digits and modifiers.
const KeyCase Keys[] = {
    {SDL_SCANCODE_LEFT, 203}, {SDL_SCANCODE_RIGHT, 205}, {SDL_SCANCODE_UP, 200},
    {SDL_SCANCODE_DOWN, 208}, {SDL_SCANCODE_Z, 44},      {SDL_SCANCODE_X, 45},
    {SDL_SCANCODE_LSHIFT, 42}, {SDL_SCANCODE_ESCAPE, 1}, {SDL_SCANCODE_LCTRL, 29},
    {SDL_SCANCODE_A, KeyA},   {SDL_SCANCODE_Q, KeyQ},   {SDL_SCANCODE_M, KeyM},
    {SDL_SCANCODE_1, Key1},   {SDL_SCANCODE_0, Key0},   {SDL_SCANCODE_RETURN, KeyReturn},
    {SDL_SCANCODE_SPACE, KeySpace}, {SDL_SCANCODE_RSHIFT, KeyRightShift},
    {SDL_SCANCODE_RCTRL, KeyRightControl}, {SDL_SCANCODE_LALT, KeyLeftAlt},
    {SDL_SCANCODE_F1, KeyF1}, {SDL_SCANCODE_F12, KeyF12}, {SDL_SCANCODE_PAGEDOWN, KeyPageDown},
};

using InputTest = KitTest;

// Each key must light exactly its own code while down and nothing once up. Releasing a key before
// the next case stops it from appearing in that case's expected single-element vector.
TEST_F(InputTest, EachKeyMapsToItsScanCode) {
    for (const KeyCase& k : Keys) {
        SCOPED_TRACE(SDL_GetScancodeName(k.sdl));
        Key(k.sdl, true);
        ProcessWindowMessages();
        EXPECT_EQ(HeldCodes(), std::vector<int>{k.code});
        Key(k.sdl, false);
        ProcessWindowMessages();
        EXPECT_TRUE(HeldCodes().empty());
    }
}

// Releasing LEFT alone must clear only 203 and keep 42 and 44 held. The final releases leave no
// key down.
TEST_F(InputTest, KeysHeldTogetherAllShow) {
    Key(SDL_SCANCODE_Z, true);
    Key(SDL_SCANCODE_LEFT, true);
    Key(SDL_SCANCODE_LSHIFT, true);
    ProcessWindowMessages();
    EXPECT_EQ(HeldCodes(), (std::vector<int>{42, 44, 203}));
    Key(SDL_SCANCODE_LEFT, false);
    ProcessWindowMessages();
    EXPECT_EQ(HeldCodes(), (std::vector<int>{42, 44}));
    Key(SDL_SCANCODE_Z, false);
    Key(SDL_SCANCODE_LSHIFT, false);
    ProcessWindowMessages();
}

class PadTest : public KitTest {
protected:
    // Attaching returns only a device index. The kit opens the pad when it handles the plug-in
    // event, so messages are pumped before the instance lookup. SDL_JoystickFromInstanceID finds
    // only opened joysticks, so without that pump it would return null.
    void SetUp() override {
        KitTest::SetUp();
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        ProcessWindowMessages();  // the kit opens it from the plug-in event
        joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        ASSERT_NE(joystick, nullptr);
    }
    void TearDown() override {
        // A device of -1 marks a pad the test has already detached, so it is not detached twice.
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        ProcessWindowMessages();
    }
    void Button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(joystick, b, down ? 1 : 0);
    }
    void Axis(SDL_GameControllerAxis a, int value) {
        SDL_JoystickSetVirtualAxis(joystick, a, Sint16(value));
    }
    // Pumps first so that virtual button and axis changes made since the last read reach the kit,
    // then reads pad 1.
    int Bits() {
        ProcessWindowMessages();
        return GetPadInputBits(1);
    }
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

// Each mapped button must set exactly one bit, e.g. RIGHTSHOULDER gives 1 << 11 = 2048. Bits 9 and
// 10 are absent because the triggers fill them. GUIDE is expected to set no bit at all.
TEST_F(PadTest, ButtonsAndDirectionsMapToTheirBits) {
    struct {
        SDL_GameControllerButton button;
        int bit;
    } const cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 2}, {SDL_CONTROLLER_BUTTON_DPAD_UP, 3},
        {SDL_CONTROLLER_BUTTON_B, 4}, {SDL_CONTROLLER_BUTTON_A, 5}, {SDL_CONTROLLER_BUTTON_X, 6},
        {SDL_CONTROLLER_BUTTON_Y, 7}, {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 8},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 11}, {SDL_CONTROLLER_BUTTON_BACK, 12},
        {SDL_CONTROLLER_BUTTON_START, 13}, {SDL_CONTROLLER_BUTTON_LEFTSTICK, 14},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 15},
    };
    EXPECT_EQ(Bits(), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bit);
        Button(c.button, true);
        EXPECT_EQ(Bits(), 1 << c.bit);
        Button(c.button, false);
        EXPECT_EQ(Bits(), 0);
    }
    Button(SDL_CONTROLLER_BUTTON_GUIDE, true);
    EXPECT_EQ(Bits(), 0);
    Button(SDL_CONTROLLER_BUTTON_GUIDE, false);
}

TEST_F(PadTest, TriggersPulledPastHalfwayAreButtonsNineAndTen) {
    // The virtual pad's trigger axes run from -32768 (released) to 32767 (pulled fully).
    Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    EXPECT_EQ(Bits(), 0);
    // 30000 lies well above the axis midpoint, so the left trigger alone reads 1 << 9 = 512.
    Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
    EXPECT_EQ(Bits(), 1 << 9);
    Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000);
    EXPECT_EQ(Bits(), 1 << 10);
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -20000);  // a quarter of the way
    EXPECT_EQ(Bits(), 0);
}

// ±20000 counts as past the dead zone, while 3000 and -3000 fall inside it. Positive X sets bit 2
// and positive Y sets bit 0, so (20000, 20000) reads 4 | 1 = 5. Negative Y sets bit 3.
TEST_F(PadTest, TheLeftStickPastItsDeadZoneFeedsTheDirections) {
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -20000);
    EXPECT_EQ(Bits(), 1 << 1);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 20000);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 20000);
    EXPECT_EQ(Bits(), (1 << 2) | (1 << 0));
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 3000);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    EXPECT_EQ(Bits(), 1 << 3);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -3000);
    EXPECT_EQ(Bits(), 0);
}

// Pads are numbered from 1. Pads 0 and 2 read zero even while pad one holds A.
TEST_F(PadTest, OnlyPadOneIsRead) {
    Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(Bits(), 1 << 5);
    EXPECT_EQ(GetPadInputBits(2), 0);
    EXPECT_EQ(GetPadInputBits(0), 0);
}

TEST_F(PadTest, UnpluggingReadsZeroAndPluggingInAgainWorks) {
    Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(Bits(), 1 << 5);
    SDL_JoystickDetachVirtual(device);
    // Clearing device stops TearDown from detaching it again. The reattach below repeats SetUp's
    // pump-then-lookup order.
    device = -1;
    EXPECT_EQ(Bits(), 0);
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0);
    ProcessWindowMessages();
    joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(joystick, nullptr);
    Button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(Bits(), 1 << 13);
}

// A plain InputTest attaches no virtual pad, so pad 1 must read zero.
TEST_F(InputTest, NoControllerReadsZero) { EXPECT_EQ(GetPadInputBits(1), 0); }

TEST_F(InputTest, AQuitRequestClosesTheWindowForGood) {
    // ProcessWindowMessages returns 0 while the window is open. After SDL_QUIT it must return
    // nonzero on this and every later call.
    EXPECT_EQ(ProcessWindowMessages(), 0);
    SDL_Event e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_NE(ProcessWindowMessages(), 0);
    EXPECT_NE(ProcessWindowMessages(), 0);
    EndKit();  // the next test starts a fresh kit
}

// Stderr is captured around the call. The text must arrive byte for byte, and the call must return
// 0.
TEST_F(InputTest, TheScreenLogGoesToStandardError) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(0, PrintToScreenLog("CheckStatePadOrKeyに渡した値が不正です\n"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "CheckStatePadOrKeyに渡した値が不正です\n");
}

}  // namespace
}  // namespace kittest
