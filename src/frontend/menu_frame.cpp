// What every menu screen shares: key presses, the end of a pass, and the way back to the
// title.
#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "frontend/frontend.h"
#include "frontend/menus.h"
#include "presentation/background.h"

bool MenuKeyPressed(int input) { return InputFrames(input) == 1; }

void EndMenuPass(const char* hint, const char* title) {
    DrawMenuCaption(hint, title);
    DrawFps(572, 465);
    WaitFrame();
}

void GoToTitle() {
    GameState = 10;
    MenuSubState = 0;
    MenuTimer = 0;
    LoadStageBackground(-1);
}
