// Placeholders for the music room, the key configuration and the option screen, the ending
// and the staff roll until they are built: each sub-screen only names itself and goes back
// to the title on Bomb.
#include "core/game_state.h"
#include "core/input.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "frontend/menus.h"
#include "platform/kit.h"

namespace {

KitColor White() { return ColorFromRgb(255, 255, 255); }

void OpenPlaceholder(int gameState) {
    GameState = gameState;
    MenuSubState = 0;
    MenuTimer = 0;
}

void PlaceholderScreen(const char* name) {
    DrawLightShafts();
    UpdateBubbles();
    DrawFormattedString(240, 220, White(), "%s", name);
    DrawFormattedString(240, 244, White(), "%s", "X: back");
    if (MenuKeyPressed(InputBomb)) {
        RequestSound(SoundBack);
        GoToTitle();
    }
    EndMenuPass("", name);
}

}  // namespace

void EnterMusicRoom() { OpenPlaceholder(14); }
void EnterKeyConfig() { OpenPlaceholder(15); }
void EnterOptionMenu() { OpenPlaceholder(16); }

void MusicRoomScreen() { PlaceholderScreen("Music Room"); }
void KeyConfigScreen() { PlaceholderScreen("Key Config"); }
void OptionScreen() { PlaceholderScreen("Option"); }

void RunEnding() {
    DrawFormattedString(280, 220, White(), "%s", "Ending");
    GameState = 102;
}

void RunStaffRoll() {
    StopBgm();
    GoToTitle();
    InitTitleBackground();
}

const char* MusicTitle(int track) {
    static const char* const Titles[17] = {
        "Track 00", "Track 01", "Track 02", "Track 03", "Track 04", "Track 05",
        "Track 06", "Track 07", "Track 08", "Track 09", "Track 10", "Track 11",
        "Track 12", "Track 13", "Track 14", "Track 15", "Track 16",
    };
    if (track < 0 || track >= 17) return "error";
    return Titles[track];
}
