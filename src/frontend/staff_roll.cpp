// The staff roll (GameState 102): ten staff pictures rise one after another over the
// darkened, slowly sinking backdrop; Skip held runs it ten times as fast; then the title.
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/sound.h"
#include "frontend/ending.h"
#include "frontend/frontend.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "presentation/play_screen.h"

// Pictures 8 and 9 reuse the slots of pictures 0 and 1, long gone by then.
extern const StaffPicture StaffSchedule[StaffPictureCount] = {
    {100, 0},  {600, 1},  {1100, 2}, {1500, 3}, {2000, 4},
    {2400, 5}, {2800, 6}, {3200, 7}, {3600, 0}, {4200, 1},
};

namespace {

// While the counter lies in this window, slots 0 and 1 are loaded again with pictures 8
// and 9; the window is wider than a Skip step, so a skipping roll still reaches it.
constexpr int ReloadFirstFrame = 2000;
constexpr int ReloadLastFrame = 2030;
constexpr int ReloadAfterPicture = 4;
constexpr int SkipExtraFrames = 9;

void DrawBackdrop(int t) {
    DrawFieldRota(288, 124 + 0.1 * t, 1.0, 0.0, StaffRollBackImage, 1, 0);
    SetBlendMode(3, 64);
    DrawRectShape(0, 0, 640, 480, ColorFromRgb(255, 255, 255), 1);
    SetBlendMode(0, 255);
}

void ReloadLatePictures(int t) {
    if (t < ReloadFirstFrame || t > ReloadLastFrame) return;
    LoadStaffPicture(StaffSchedule[8].Slot, 8);
    LoadStaffPicture(StaffSchedule[9].Slot, 9);
}

}  // namespace

void RunStaffRoll() {
    int t = EndingBlock.EndingTimer;
    DrawBackdrop(t);
    for (int k = 0; k < StaffPictureCount; ++k) {
        const StaffPicture& picture = StaffSchedule[k];
        if (t >= picture.Start && t < picture.Start + StaffPictureFrames)
            DrawFieldRota(288, 576 - (t - picture.Start), 1.0, 0.0, BackgroundImages[picture.Slot],
                          1, 0);
        if (k == ReloadAfterPicture) ReloadLatePictures(t);
    }
    if (InputFrames(InputSkip) > 0) EndingBlock.EndingTimer += SkipExtraFrames;
    int counter = EndingBlock.EndingTimer;
    EndingBlock.EndingTimer += 1;
    if (counter < StaffRollLastFrame) return;
    StopBgm();
    GameState = 10;
    GoToTitle();
    InitTitleBackground();
}
