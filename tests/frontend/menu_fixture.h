// A fixture for the menu screens: the world reset, the default keys, no clear flags or high
// scores, the pictures and fonts loaded through the fake kit, and passes of the main loop
// with scripted key presses.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/loop/main_loop.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "support/fake_kit.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace menutest {

constexpr int Up = KeyUp, Down = KeyDown, Left = KeyLeft, Right = KeyRight;
constexpr int Shot = KeyZ, Bomb = KeyX, Pause = KeyEscape;

class MenuTest : public testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        LoadAssets(1);
        InitDefaults();  // no save files here: default keys and options, cursors as at start-up
        std::memset(ClearFlags, 0, sizeof ClearFlags);
        std::memset(HiScore, 0, sizeof HiScore);
        // The title set, as the backgrounds put it into the first three slots.
        for (int i = 0; i < 3; i++) BackgroundImages[i] = LoadImageFile("dat/img/back/title", 0);
        fakekit::ClearDraws();
    }

    // One pass of the main loop with these keys down (pressed when they were up on the
    // pass before). Only this pass's draws are kept. The main loop's result: -1 = quit.
    int Pass(std::initializer_list<int> keys = {}) {
        fakekit::ClearDraws();
        fakekit::QueueInput(fakekit::InputFrame{std::set<int>(keys), 0});
        return RunPass();
    }
    void Passes(int n) {
        for (int i = 0; i < n; i++) Pass();
    }

    static bool Requested(int sound) { return SoundRequest[sound] == 1; }

    // The texts drawn with a font in this pass, in order.
    static std::vector<fakekit::Draw> FontTexts() { return fakekit::DrawsOf("DrawStringWithFont"); }
    // The first text drawn with a font in this pass; null when there is none. The pointer
    // stays good until the next pass.
    static const fakekit::Draw* FindText(const std::string& text) {
        for (const auto& d : fakekit::Draws())
            if (d.op == "DrawStringWithFont" && d.text == text) return &d;
        return nullptr;
    }
    static bool HasText(const std::string& text) { return FindText(text) != nullptr; }

    static KitColor Rgb(int r, int g, int b) { return ColorFromRgb(r, g, b); }

    testsupport::ScopedWorkingDir dir_;
};

// The last main stage cleared without a continue by this pair on a main rank.
inline void ClearMainGame(int character, int weapon, int rank = 1) {
    ClearFlags[rank][character][weapon][5] = 2;
}
// The Extra stage cleared at Rank 4 without a continue by this pair.
inline void ClearExtra(int character, int weapon) { ClearFlags[4][character][weapon][6] = 2; }

}  // namespace menutest
