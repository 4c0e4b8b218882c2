// Placeholders for the ending and the staff roll until they are built.
#include "core/game_state.h"
#include "core/input.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "frontend/menus.h"
#include "platform/kit.h"

namespace {

KitColor White() { return ColorFromRgb(255, 255, 255); }

}  // namespace

void RunEnding() {
    DrawFormattedString(280, 220, White(), "%s", "Ending");
    GameState = 102;
}

void RunStaffRoll() {
    StopBgm();
    GoToTitle();
    InitTitleBackground();
}
