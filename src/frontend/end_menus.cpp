// The menus after a run ends (PlayState 2..6): the frozen play screen sinks into dark red
// (dark green after a finished practice) over 90 passes, then the menu of that ending opens.
#include "core/game_math.h"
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

constexpr int FadePasses = 90;
constexpr int MenuShade = 180;  // the fade's last depth, held under the menu
constexpr int FirstEndState = 2;

enum class Exit { Continue, Title, Restart, Retry };

struct EndItem {
    const char* text;
    int subState;  // the sub-state that waits before leaving; 0 leaves at once
    Exit exit;
};

struct EndMenu {
    const char* title;
    int shade[3];  // the colour taken away from the screen
    int itemCount;
    EndItem items[3];
};

// By PlayState 2..6.
constexpr EndMenu EndMenus[] = {
    {"満身創痍", {0, 255, 255}, 3,
     {{"続けて再挑戦する", 0, Exit::Continue},
      {"タイトルへ戻る", 2, Exit::Title},
      {"最初からやり直す", 3, Exit::Restart}}},
    {"満身創痍", {0, 255, 255}, 2,
     {{"タイトルへ戻る", 2, Exit::Title}, {"最初からやり直す", 3, Exit::Restart}}},
    {"練習終了", {255, 0, 255}, 2,
     {{"タイトルへ戻る", 2, Exit::Title}, {"最初からやり直す", 3, Exit::Restart}}},
    {"満身創痍", {0, 255, 255}, 2,
     {{"再挑戦する", 2, Exit::Retry}, {"タイトルへ戻る", 3, Exit::Title}}},
    {"終了", {0, 255, 255}, 2,
     {{"再挑戦する", 2, Exit::Retry}, {"タイトルへ戻る", 3, Exit::Title}}},
};

void TakeExit(Exit exit) {
    switch (exit) {
    case Exit::Continue: ContinueRun(); break;
    case Exit::Title: LeavePlayForTitle(); break;
    case Exit::Restart: RestartRun(); break;
    case Exit::Retry: RetryRun(); break;
    }
}

// The whole screen minus the shade colour at the given depth.
void ShadeScreen(const EndMenu& menu, int depth) {
    SetBlendMode(3, depth);
    DrawRectShape(0, 0, 640, 480, ColorFromRgb(menu.shade[0], menu.shade[1], menu.shade[2]), 1);
    SetBlendMode(0, 255);
}

void Fade(const EndMenu& menu) {
    PauseStageMovie();
    DrawPlayScreen();
    ShadeScreen(menu, 2 * MenuTimer);
    MenuTimer += 1;
    if (MenuTimer != FadePasses) return;
    MenuSubState = 1;
    MenuTimer = 0;
    if (PlayState == 2) RecordGameOverScore();
}

void ChooseEndItem(const EndMenu& menu) {
    int count = menu.itemCount;
    if (MenuKeyPressed(InputUp)) {
        PauseCursor = PauseCursor == 0 ? count - 1 : PauseCursor - 1;
        RequestSound(SoundSelect);
    }
    if (MenuKeyPressed(InputDown)) {
        PauseCursor = PauseCursor == count - 1 ? 0 : PauseCursor + 1;
        RequestSound(SoundSelect);
    }
    if (!MenuKeyPressed(InputShot) || !InRange(PauseCursor, count)) return;
    const EndItem& item = menu.items[PauseCursor];
    RequestSound(SoundOk);  // unlike the pause menu, these menus confirm with the usual sound
    if (item.subState == 0) {
        TakeExit(item.exit);  // the continue: at once, and no attempt is counted
    } else {
        MenuSubState = item.subState;
        MenuTimer = 0;
    }
}

void LeaveByItem(const EndMenu& menu) {
    for (int i = 0; i < menu.itemCount; i++) {
        const EndItem& item = menu.items[i];
        if (item.subState != MenuSubState) continue;
        MenuTimer += 1;
        if (MenuTimer == PlayMenuLeavePasses) {
            CountAttemptIfInCard();
            TakeExit(item.exit);
        }
        return;
    }
}

}  // namespace

void RunEndMenu() {
    int index = PlayState - FirstEndState;
    if (!InRange(index, CountOf(EndMenus))) return;
    const EndMenu& menu = EndMenus[index];
    if (MenuSubState == 0) {
        Fade(menu);
        return;
    }
    const char* texts[3];
    for (int i = 0; i < menu.itemCount; i++) texts[i] = menu.items[i].text;
    DrawPlayScreen();
    ShadeScreen(menu, MenuShade);
    DrawPlayMenuText(menu.title, texts, menu.itemCount);
    if (MenuSubState == 1)
        ChooseEndItem(menu);
    else
        LeaveByItem(menu);
}
