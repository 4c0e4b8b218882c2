// The music room: the seventeen tracks in a list of ten visible rows, any of which starts
// from the top on Shot; the panel below names the track that is playing, with its comment.
// Leaving puts the title music back on unless it is already the one playing.
#include "core/game_math.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/sound.h"
#include "frontend/frontend.h"
#include "frontend/menus.h"
#include "frontend/title_rooms.h"
#include "platform/kit.h"

int MusicScrollTop = 0;
double MusicRowX[MusicRoomTracks];

namespace {

constexpr int LeavingPasses = 20;
constexpr double RowRestX = 64;
constexpr double RowChosenX = 60;

// The chosen row slides four pixels to the left, one a pass, and back when left.
void SlideRow(int track) {
    double& x = MusicRowX[track];
    if (track == MusicCursor) {
        if (x > RowChosenX) x -= 1;
    } else if (x < RowRestX) {
        x += 1;
    }
}

void DrawTrackRows() {
    for (int i = 0; i < MusicRoomTracks; i++) {
        SlideRow(i);
        if (i < MusicScrollTop || i > MusicScrollTop + MusicRoomRowsShown - 1) continue;
        KitColor colour =
            i == MusicCursor ? ColorFromRgb(255, 255, 128) : ColorFromRgb(128, 128, 128);
        int x = static_cast<int>(MusicRowX[i]);
        int y = 98 + 20 * (i - MusicScrollTop);
        // One-digit numbers get a second space so the titles line up.
        if (i + 1 <= 9)
            DrawFormattedString(x, y, colour, "No. %d  %s", i + 1, MusicTitle(i));
        else
            DrawFormattedString(x, y, colour, "No. %d %s", i + 1, MusicTitle(i));
    }
}

// The panel tells what is playing, which is not always the row under the cursor.
void DrawNowPlaying() {
    KitColor white = ColorFromRgb(255, 255, 255);
    DrawFormattedString(68, 324, white, "♪%s", MusicTitle(CurrentBgm));
    DrawFormattedString(68, 357, white, "%s", MusicComment(CurrentBgm));
}

void ChooseTrack() {
    if (MenuKeyPressed(InputUp)) {
        if (MusicCursor == 0) {
            MusicCursor = MusicRoomTracks - 1;
            MusicScrollTop = MusicRoomTracks - MusicRoomRowsShown;
        } else {
            MusicCursor -= 1;
            if (MusicCursor < MusicScrollTop) MusicScrollTop -= 1;
        }
        RequestSound(SoundSelect);
    }
    if (MenuKeyPressed(InputDown)) {
        if (MusicCursor == MusicRoomTracks - 1) {
            MusicCursor = 0;
            MusicScrollTop = 0;
        } else {
            MusicCursor += 1;
            if (MusicCursor > MusicScrollTop + MusicRoomRowsShown - 1) MusicScrollTop += 1;
        }
        RequestSound(SoundSelect);
    }
    if (MenuKeyPressed(InputShot)) {
        // Always from the top, also for the track that is already playing; the music is
        // the only sound.
        PlayBgm(MusicCursor, 1);
    } else if (MenuKeyPressed(InputBomb)) {
        MenuSubState = 1;
        MenuTimer = 0;
        RequestSound(SoundBack);
    }
}

void LeaveMusicRoom() {
    MenuTimer += 1;
    if (MenuTimer != LeavingPasses) return;
    if (CurrentBgm != 0) PlayBgm(0, 1);
    GoToTitle();
}

}  // namespace

void EnterMusicRoom() {
    GameState = 14;
    MusicCursor = 0;
    MusicScrollTop = 0;
    MenuSubState = 0;
    MenuTimer = 0;
    for (double& x : MusicRowX) x = RowRestX;
}

void MusicRoomLogic() {
    DrawTrackRows();
    DrawNowPlaying();
    switch (MenuSubState) {
    case 0: ChooseTrack(); break;
    case 1: LeaveMusicRoom(); break;
    default: break;
    }
}

void MusicRoomScreen() {
    DrawLightShafts();
    UpdateBubbles();
    MusicRoomLogic();
    EndMenuPass("五分前の音楽", "Music Room");
}
