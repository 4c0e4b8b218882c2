// Shared set-up of the stage-background tests: a fresh world with every picture loaded,
// the Background option on, no boss circles, and helpers to name what a background slot
// holds.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/enemies.h"
#include "core/save_data.h"
#include "presentation/background.h"
#include "presentation/draw_fixture.h"
#include "support/fake_kit.h"

namespace backtest {

class BackgroundTest : public drawtest::DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        savedOption_ = Config[3];
        Config[3] = 1;
    }
    void TearDown() override { Config[3] = savedOption_; }

private:
    int savedOption_ = 1;
};

// The file a background slot holds ("" when it holds no picture).
inline std::string SlotFile(int slot) {
    int handle = BackgroundImages[slot];
    if (handle <= 0) return "";
    std::string path = fakekit::PathOf(handle);
    const std::string folder = "dat/img/back/";
    return path.rfind(folder, 0) == 0 ? path.substr(folder.size()) : "?" + path;
}

// Movie calls since the last ClearSoundCalls, as "Play h", "Pause h" and "Seek h ms".
inline std::vector<std::string> MovieCalls() {
    std::vector<std::string> out;
    for (const auto& c : fakekit::SoundCalls()) {
        if (c.op == "MoviePlay") out.push_back("Play " + std::to_string(c.sound));
        if (c.op == "MoviePause") out.push_back("Pause " + std::to_string(c.sound));
        if (c.op == "MovieSeek")
            out.push_back("Seek " + std::to_string(c.sound) + " " + std::to_string(c.a));
    }
    return out;
}

inline std::string Play(int handle) { return "Play " + std::to_string(handle); }
inline std::string Pause(int handle) { return "Pause " + std::to_string(handle); }
inline std::string Rewind(int handle) { return "Seek " + std::to_string(handle) + " 0"; }

}  // namespace backtest
