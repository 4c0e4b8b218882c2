// Placeholders for the menu screens, the pause menu, the ending and the staff roll until the
// front end is built: just enough for the main loop to start a run and to quit.
#include "core/frame.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "platform/kit.h"
#include "presentation/background.h"
#include "presentation/play_screen.h"

namespace {

KitColor White() { return ColorFromRgb(255, 255, 255); }

bool JustPressed(int input) { return InputFrames(input) == 1; }

void DrawCaption(int x, int y, const char* text) {
    SetBlendMode(1, 128);
    DrawFormattedString(x, y, White(), "%s", text);
    SetBlendMode(0, 255);
}

void EndMenuFrame() {
    DrawFps(572, 465);
    WaitFrame();
}

// A sub-menu that only names itself and goes back to the title on Bomb.
void PlaceholderScreen(const char* name) {
    DrawFormattedString(240, 220, White(), "%s", name);
    DrawFormattedString(240, 244, White(), "%s", "X: back");
    if (JustPressed(InputBomb)) GoToTitle();
    EndMenuFrame();
}

}  // namespace

void GoToTitle() {
    GameState = 10;
    MenuSubState = 0;
    MenuTimer = 0;
    LoadStageBackground(-1);
}

void InitTitleBackground() { PlayBgm(0, 1); }

void DrawTitleCaption(int x, int y) { DrawCaption(x, y, "朧谷二次創作"); }

void DrawWebAddressCaption(int x, int y) {
    DrawCaption(x, y, "lattice-embers.invalid/ob_sorimbado/top.html");
}

int TitleScreen() {
    if (JustPressed(InputPause)) return 1;
    if (JustPressed(InputShot)) {
        // What the rank and selection screens would leave for a normal run from Stage 0.
        Rank = RankCursor;
        PlayerCharacter = CharacterCursor;
        Weapon = WeaponCursor;
        PracticeMode = 0;
        Stage = 0;
        GameState = 99;
    }
    DrawFormattedString(248, 200, White(), "%s", "Lattice Embers");
    DrawFormattedString(248, 240, White(), "%s", "Z: start");
    DrawFormattedString(248, 264, White(), "%s", "Esc: quit");
    EndMenuFrame();
    return 0;
}

void RankSelectScreen() { PlaceholderScreen("Rank Select"); }
void PlayerSelectScreen() { PlaceholderScreen("Player Select"); }
void ExtraRankScreen() { PlaceholderScreen("Extra Rank"); }
void MusicRoomScreen() { PlaceholderScreen("Music Room"); }
void KeyConfigScreen() { PlaceholderScreen("Key Config"); }
void OptionScreen() { PlaceholderScreen("Option"); }
void OmniverseRankScreen() { PlaceholderScreen("Omniverse Rank"); }

// Pause opens a bare pause screen and Pause again resumes; the continue and game-over states
// go back to the title on Pause.
int UpdatePauseMenu() {
    if (PlayState > 6 || PlayState < 0) return 0;
    if (PlayState == 0) {
        if (!JustPressed(InputPause)) return 0;
        PlayState = 1;
        MenuSubState = 0;
        PauseCursor = 0;
        PauseStageMovie();
        StopBgm();
        DrawPlayScreen();
        return 1;
    }
    DrawPlayScreen();
    DrawFormattedString(280, 220, White(), "%s", PlayState == 1 ? "Paused" : "Game Over");
    if (JustPressed(InputPause)) {
        if (PlayState == 1) {
            PlayState = 0;
            ResumeStageMovie(0);
            if (CurrentBgm >= 0) PlayBgm(CurrentBgm, 0);
        } else {
            PlayState = 0;
            StopBgm();
            GoToTitle();
            InitTitleBackground();
        }
    }
    return 1;
}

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
