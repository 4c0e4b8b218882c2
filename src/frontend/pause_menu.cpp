// The first step of every play frame: Pause opens the pause menu, and while any in-play menu
// is open it owns the frame, drawing the frozen play screen under itself.
#include "core/assets.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "frontend/menus.h"
#include "frontend/play_menus.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "presentation/play_screen.h"

namespace {

constexpr int PauseItemCount = 3;
constexpr const char* PauseTitle = "一時停止";
constexpr const char* PauseItems[PauseItemCount] = {
    "一時停止を解除する",
    "タイトルへ戻る",
    "最初からやり直す",
};
// Sub-states of the pause menu: choosing, then the 20 passes before leaving.
enum : int { PauseChoosing = 0, PauseToTitle = 1, PauseToRestart = 2 };

void OpenPauseMenu() {
    PlayState = 1;
    MenuSubState = PauseChoosing;
    PauseCursor = 0;
    PauseStageMovie();
    StopBgm();
    DrawPlayScreen();
}

// The music goes on from where it stopped, without its banner.
void ResumePlay() {
    ResumeStageMovie(0);
    PlayBgm(CurrentBgm, 0);
    PlayState = 0;
}

void ChoosePauseItem() {
    if (MenuKeyPressed(InputUp)) {
        PauseCursor = PauseCursor == 0 ? PauseItemCount - 1 : PauseCursor - 1;
        RequestSound(SoundSelect);
    }
    if (MenuKeyPressed(InputDown)) {
        PauseCursor = PauseCursor == PauseItemCount - 1 ? 0 : PauseCursor + 1;
        RequestSound(SoundSelect);
    }
    bool shot = MenuKeyPressed(InputShot);
    if ((shot && PauseCursor == 0) || MenuKeyPressed(InputBomb) || MenuKeyPressed(InputPause)) {
        ResumePlay();
    } else if (shot && (PauseCursor == PauseToTitle || PauseCursor == PauseToRestart)) {
        MenuSubState = PauseCursor;
        MenuTimer = 0;
    }
}

void LeaveAfterPause() {
    MenuTimer += 1;
    if (MenuTimer != PlayMenuLeavePasses) return;
    CountAttemptIfInCard();
    if (MenuSubState == PauseToTitle)
        LeavePlayForTitle();
    else
        RestartRun();
}

}  // namespace

void DrawPlayMenuText(const char* title, const char* const* items, int count) {
    int font = FontHandles[15];
    DrawStringWithFont(50, 260, title, ColorFromRgb(255, 255, 255), font, 0, 0);
    for (int i = 0; i < count; i++) {
        KitColor colour = i == PauseCursor ? ColorFromRgb(255, 255, 140) : ColorFromRgb(130, 130, 130);
        DrawStringWithFont(100, 300 + 40 * i, items[i], colour, font, 0, 0);
    }
}

void RunPauseMenu() {
    switch (MenuSubState) {
    case PauseChoosing: ChoosePauseItem(); break;
    case PauseToTitle:
    case PauseToRestart: LeaveAfterPause(); break;
    default: break;
    }
    // Also on the pass that resumed play.
    DrawPlayScreen();
    DrawPlayMenuText(PauseTitle, PauseItems, PauseItemCount);
}

int UpdatePauseMenu() {
    switch (PlayState) {
    case 0:
        if (!MenuKeyPressed(InputPause)) return 0;
        OpenPauseMenu();
        return 1;
    case 1:
        RunPauseMenu();
        return 1;
    case 2: case 3: case 4: case 5: case 6:
        RunEndMenu();
        return 1;
    default:
        return 0;
    }
}
