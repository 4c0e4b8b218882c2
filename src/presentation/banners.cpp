// The banners over the field: the stage title card, the stage-clear banner and the motion
// of the music-title banner. Both banner countdowns run in every drawn frame, paused ones
// included.
#include <cstdio>

#include "core/assets.h"
#include "core/player.h"
#include "core/random.h"
#include "core/sound.h"
#include "platform/kit.h"
#include "presentation/play_drawers.h"
#include "presentation/play_screen.h"
#include "presentation/stage_title.h"

namespace {

// "Stage Clear" fades in over its first 25 frames and out over its last 25.
void DrawClearBanner() {
    int& timer = Player.ClearBannerTimer;
    if (timer == 0) return;
    timer -= 1;
    if (timer >= 155)
        SetBlendMode(1, (180 - timer) * 10);
    else if (timer <= 25)
        SetBlendMode(1, timer * 10);
    DrawTextCentred(225, 113, "Stage Clear", ColorFromRgb(48, 0, 0), FontHandles[1]);
    DrawTextCentred(224, 112, "Stage Clear", ColorFromRgb(207, 0, 0), FontHandles[1]);
    KitColor grey = ColorFromRgb(175, 175, 175);
    DrawTextCentred(224, 166, "CLEAR BONUS", grey, FontHandles[6]);
    char bonus[16];
    std::snprintf(bonus, sizeof bonus, "%d", Player.ClearBonus);
    DrawTextCentred(224, 191, bonus, grey, FontHandles[6]);
    SetBlendMode(0, 255);
}

// The music title waits off screen for 60 frames, slides in, holds from 99 down to 61 and
// slides out; its text is drawn with the boss display.
void MoveMusicBanner() {
    if (BgmBanner.Timer == 0) return;
    BgmBanner.Timer -= 1;
    if (BgmBanner.Timer >= 360) return;
    if (BgmBanner.Timer >= 100)
        EaseToward(&BgmBanner.X, 380, 20);
    else if (BgmBanner.Timer <= 60)
        EaseToward(&BgmBanner.X, 800, 30);
}

}  // namespace

void DrawBanners() {
    DrawStageTitle();
    DrawClearBanner();
    MoveMusicBanner();
}
