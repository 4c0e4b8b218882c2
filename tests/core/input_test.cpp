/*
 * Checks the per-frame input counters. Each pass queues one fake frame of keys and pad bits, then
 * UpdateKeyCounters and UpdatePadCounters update KeyFrames and PadFrames; a held key or slot
 * counts up by one per pass and drops to 0 on release. Logical inputs reach a pad slot through
 * KeyBinding, so each fixed key feeds the slot its input is bound to, and InputFrames reads that
 * slot. The global binding is restored to a fixed default before and after each test because some
 * tests rebind it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/input.h"
#include "core/save_data.h"
#include "support/fake_kit.h"
#include "support/world.h"

namespace {

// One pad slot per logical input, in input order; copied into KeyBinding around each test.
constexpr int DefaultBinding[9] = {1, 2, 3, 0, 5, 4, 11, 13, 6};
// The exact line CheckStatePadOrKey logs for a slot outside 0..15.
constexpr const char* BadSlotMessage = "CheckStatePadOrKeyに渡した値が不正です\n";
// Bit n of the pad word is slot n; slot 0 is where the default binding puts InputDown.
constexpr int PadDown = 1 << 0;

class InputTest : public testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        std::memcpy(KeyBinding, DefaultBinding, sizeof KeyBinding);
    }
    void TearDown() override { std::memcpy(KeyBinding, DefaultBinding, sizeof KeyBinding); }

    // One pass's counter update, as the main loop does it.
    static void Pass(const fakekit::InputFrame& frame) {
        // Keys are counted before the pad, in the main loop's order, so the slot counts of this
        // pass already include bound keys.
        fakekit::QueueInput(frame);
        UpdateKeyCounters();
        UpdatePadCounters();
    }
    // Reads the frame count of the pad slot an input is bound to.
    static int Slot(int input) { return CheckStatePadOrKey(KeyBinding[input]); }
};

// Three passes with Z held give 1, 2, 3 on the shot slot. An empty pass resets both the slot and
// Z's own counter to 0.
TEST_F(InputTest, HeldKeyCountsUpAndReleaseResets) {
    std::vector<int> seen;
    for (int i = 0; i < 3; i++) {
        Pass({{KeyZ}, 0});
        seen.push_back(Slot(InputShot));
    }
    Pass({});
    seen.push_back(Slot(InputShot));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(KeyFrames[KeyZ], 0);
}

// A key held for 10 passes and then joined by the pad continues 11, 12 instead of restarting.
// Letting go of the key while the pad stays down continues to 13; only a pass with neither down
// resets to 0.
TEST_F(InputTest, PadJoiningAHeldKeyContinuesTheCount) {
    for (int i = 0; i < 10; i++) Pass({{KeyDown}, 0});
    EXPECT_EQ(Slot(InputDown), 10);
    std::vector<int> seen;
    Pass({{KeyDown}, PadDown});
    seen.push_back(Slot(InputDown));
    Pass({{KeyDown}, PadDown});
    seen.push_back(Slot(InputDown));
    Pass({{}, PadDown});  // the key is let go, the pad stays down: never 1 again
    seen.push_back(Slot(InputDown));
    Pass({});
    seen.push_back(Slot(InputDown));
    EXPECT_EQ(seen, (std::vector<int>{11, 12, 13, 0}));
}

// Pad bits with no key count on their own slot: bit 15 held twice reads 2, and bit 4, held once
// and then released, reads 0.
TEST_F(InputTest, PadAloneCountsItsSlots) {
    Pass({{}, (1 << 15) | (1 << 4)});
    Pass({{}, 1 << 15});
    EXPECT_EQ(PadFrames[15], 2);
    EXPECT_EQ(PadFrames[4], 0);
    EXPECT_EQ(InputFrames(InputBomb), 0);
}

// Slots -1 and 16 each log one line and return -1. The end values 0 and 15 are valid, log nothing
// and return 0 while idle.
TEST_F(InputTest, SlotOutsideTheRangeIsLoggedAndAnsweredWithMinusOne) {
    EXPECT_EQ(CheckStatePadOrKey(16), -1);
    EXPECT_EQ(CheckStatePadOrKey(-1), -1);
    EXPECT_EQ(fakekit::LogLines(), (std::vector<std::string>{BadSlotMessage, BadSlotMessage}));
    EXPECT_EQ(CheckStatePadOrKey(0), 0);
    EXPECT_EQ(CheckStatePadOrKey(15), 0);
    EXPECT_EQ(fakekit::LogLines().size(), 2u);
}

// With both inputs bound to slot 7, either key alone presses it. With both held the slot takes the
// larger key count: Z's 3 beats X's 1.
TEST_F(InputTest, TwoInputsBoundToOneSlotBothPressItAndTheLongerHoldWins) {
    KeyBinding[InputShot] = 7;
    KeyBinding[InputBomb] = 7;
    Pass({{KeyX}, 0});
    EXPECT_EQ(PadFrames[7], 1);
    Pass({});
    Pass({{KeyZ}, 0});
    EXPECT_EQ(PadFrames[7], 1);
    Pass({{KeyZ}, 0});
    Pass({{KeyZ, KeyX}, 0});
    EXPECT_EQ(PadFrames[7], 3);
    EXPECT_EQ(InputFrames(InputShot), 3);
    EXPECT_EQ(InputFrames(InputBomb), 3);
}

// Bindings of 16 and -1 point at no slot, so the keys still count on their own but no slot or
// input sees them.
TEST_F(InputTest, BindingOutsideTheSlotsIsNotMergedAndNeverHeld) {
    KeyBinding[InputShot] = 16;
    KeyBinding[InputBomb] = -1;
    Pass({{KeyZ, KeyX}, 0});
    for (int slot = 0; slot < PadSlotCount; slot++) EXPECT_EQ(PadFrames[slot], 0) << slot;
    EXPECT_EQ(KeyFrames[KeyZ], 1);
    EXPECT_EQ(InputFrames(InputShot), 0);
    EXPECT_EQ(InputFrames(InputBomb), 0);
}

// Escape reaches slot 13 through the pause binding. Inputs -1 and InputCount are out of range and
// read 0.
TEST_F(InputTest, InputFramesFollowsTheBindingAndRejectsUnknownInputs) {
    Pass({{KeyEscape}, 0});
    Pass({{KeyEscape}, 0});
    EXPECT_EQ(InputFrames(InputPause), 2);
    EXPECT_EQ(PadFrames[13], 2);
    EXPECT_EQ(InputFrames(-1), 0);
    EXPECT_EQ(InputFrames(InputCount), 0);
}

// Each input's fixed key, pressed alone after an empty pass, shows 1 on that input only, which
// also shows that no two default bindings share a slot.
TEST_F(InputTest, EveryFixedKeyFeedsItsBoundSlot) {
    const int keys[9] = {KeyLeft, KeyRight, KeyUp, KeyDown, KeyZ, KeyX, KeyLeftShift, KeyEscape,
                         KeyLeftControl};
    for (int input = 0; input < InputCount; input++) {
        Pass({});
        Pass({{keys[input]}, 0});
        for (int other = 0; other < InputCount; other++)
            EXPECT_EQ(InputFrames(other), other == input ? 1 : 0) << input << " " << other;
    }
}

// Only the low eight bits of the key code are used, so KeyZ plus 256 or 512 reads KeyZ's counter.
TEST_F(InputTest, KeyHeldFramesReadsTheLowEightBits) {
    Pass({{KeyZ}, 0});
    EXPECT_EQ(KeyHeldFrames(KeyZ), 1);
    EXPECT_EQ(KeyHeldFrames(KeyZ + 256), 1);
    EXPECT_EQ(KeyHeldFrames(KeyZ + 512), 1);
    EXPECT_EQ(KeyHeldFrames(KeyX), 0);
}

// The value behind the pointer is replaced only by a larger one.
TEST(KeepMax, KeepsTheLargerValue) {
    int value = 5;
    KeepMax(&value, 3);
    EXPECT_EQ(value, 5);
    KeepMax(&value, 9);
    EXPECT_EQ(value, 9);
    KeepMax(&value, -4);
    EXPECT_EQ(value, 9);
}

}  // namespace
