#include "core/loop/main_loop.h"

#include "core/assets.h"
#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/loop/run.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "platform/kit.h"

namespace {

void LoadEverything() {
    SetArchiveFileAccess(1);
    LoadSaveData();
    LoadAssets(1);
    FillRandomTable();
    InitDefaults();
    GoToTitle();
    InitTitleBackground();
    DrawWebAddressCaption(2, 2);
}

// The menu screen of GameState 11..17, in that order.
void (*const MenuScreens[])() = {
    RankSelectScreen, PlayerSelectScreen, ExtraRankScreen, MusicRoomScreen,
    KeyConfigScreen,  OptionScreen,       OmniverseRankScreen,
};
constexpr int FirstMenuState = 11;

// The branch of the current GameState; -1 when Quit was chosen on the title menu.
int RunGameState() {
    switch (GameState) {
    case 0:
        LoadEverything();
        break;
    case 10:
        if (TitleScreen() != 0) return -1;
        DrawWebAddressCaption(2, 2);
        break;
    case 11: case 12: case 13: case 14: case 15: case 16: case 17:
        MenuScreens[GameState - FirstMenuState]();
        DrawWebAddressCaption(2, 463);
        break;
    case 99:
        StartGame(0);
        GameState = 100;
        break;
    case 100:
        RunPlayFrame();
        break;
    case 101:
        RunEnding();
        break;
    case 102:
        RunStaffRoll();
        break;
    default:
        break;  // an unknown screen runs only the steps every pass has
    }
    return 0;
}

}  // namespace

int BeginFrame() {
    if (ProcessWindowMessages() != 0) return -1;
    if (ClearDrawTarget() != 0) return -1;
    UpdateKeyCounters();
    UpdatePadCounters();
    return 0;
}

int RunPass() {
    if (BeginFrame() != 0) return -1;
    ClearSoundRequests();
    // Quit ends the program inside the pass: nothing else of it runs.
    if (RunGameState() != 0) return -1;
    FlushSoundEffects();
    DrawTitleCaption(534, 2);
    WaitFrame();
    FlipScreen();
    return 0;
}
