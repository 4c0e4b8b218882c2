// Shared set-up of the play-screen tests: a fresh world, every picture and font loaded into
// the recording kit (so each table slot holds its own handle), empty save scores and an
// empty draw log.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/save_data.h"
#include "support/fake_kit.h"
#include "support/world.h"

namespace drawtest {

using fakekit::Draw;

inline void ResetDrawWorld() {
    ResetWorld();
    LoadAssets(0);
    std::memset(HiScore, 0, sizeof HiScore);
    std::memset(CardHiScore, 0, sizeof CardHiScore);
    fakekit::ClearDraws();
}

class DrawTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDrawWorld(); }
};

// The field-to-screen mapping without shake, as the helpers compute it.
inline double ScreenX(double x) { return static_cast<float>(static_cast<float>(x) + 32.0); }
inline double ScreenY(double y) { return static_cast<float>(static_cast<float>(y) + 16.0); }

inline bool TintIs(const Draw& d, int r, int g, int b) {
    return d.tint[0] == r && d.tint[1] == g && d.tint[2] == b;
}

inline std::vector<Draw> Pictures() { return fakekit::DrawsOf("DrawImageRotatedF"); }

inline std::vector<std::string> Texts(const std::string& op = "DrawStringWithFont") {
    std::vector<std::string> out;
    for (const auto& d : fakekit::DrawsOf(op)) out.push_back(d.text);
    return out;
}

// The first text draw with this text; fails the test when there is none.
inline Draw TextDraw(const std::string& text) {
    for (const auto& d : fakekit::Draws())
        if (d.text == text) return d;
    ADD_FAILURE() << "no text \"" << text << "\" drawn";
    return Draw{};
}

inline bool HasText(const std::string& text) {
    for (const auto& d : fakekit::Draws())
        if (d.text == text) return true;
    return false;
}

}  // namespace drawtest
