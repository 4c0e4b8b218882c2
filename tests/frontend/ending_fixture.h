// A fixture for the ending and the staff roll: a run on the last stage handed over to the
// ending as the final boss hands it over, and passes of the main loop with scripted keys.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/loop/run.h"
#include "frontend/ending.h"
#include "menu_fixture.h"
#include "presentation/background.h"
#include "support/ending_entry.h"

namespace endingtest {

constexpr int Skip = KeyLeftControl;

// The screen position of field (x, y): the field starts at (32, 16).
constexpr double ScreenX(double x) { return x + 32; }
constexpr double ScreenY(double y) { return y + 16; }

inline std::string StaffPath(int picture) {
    char path[64];
    std::snprintf(path, sizeof path, "dat/img/ending/staff%02d.png", picture);
    return path;
}

// The staff picture a handle was loaded from; -1 for any other handle.
inline int StaffPictureOf(int handle) {
    for (int k = 0; k < 10; ++k) {
        if (fakekit::PathOf(handle) == StaffPath(k)) return k;
    }
    return -1;
}

class EndingTest : public menutest::MenuTest {
protected:
    // A won run of the character on the last stage, with this many continues, handed over.
    void StartEnding(int character, int continues) {
        testsupport::EnterEndingOfWonRun(character, continues);
        fakekit::ClearDraws();
        fakekit::ClearSoundCalls();
    }

    // A pass with Shot let go, then a pass that presses it; the draws kept are those of the
    // pass with the press.
    void PressShot() {
        Pass();
        Pass({menutest::Shot});
    }

    // The draws of one picture in this pass.
    static std::vector<fakekit::Draw> ImageDraws() { return fakekit::DrawsOf("DrawImageRotatedF"); }

    // The staff roll with the first eight staff pictures in their slots, as the ending
    // leaves it, at this frame.
    void StartStaffRoll(int frame) {
        for (int k = 0; k < 8; ++k) {
            ReleaseBackgroundSlot(k);
            BackgroundImages[k] = LoadImageFile(StaffPath(k).c_str(), 0);
        }
        GameState = 102;
        EndingBlock.EndingTimer = frame;
        fakekit::ClearDraws();
    }
};

}  // namespace endingtest
