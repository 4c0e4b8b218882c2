// The three title rooms that are not on the way into a run: the music room, the key
// configuration and the option screen. The last two edit working copies of the saved key
// bindings and options and write them back (and save) only on their Quit row.
#pragma once

#include "core/sound.h"

// A cursor moved by step over 0..count-1, coming round at either end.
inline int WrapCursor(int cursor, int step, int count) {
    return ((cursor + step) % count + count) % count;
}

// ---- music room ----------------------------------------------------------------------

constexpr int MusicRoomTracks = MusicTrackCount;  // the game-over music is not listed
constexpr int MusicRoomRowsShown = 10;
extern int MusicScrollTop;             // the first visible row, 0..7
extern double MusicRowX[MusicRoomTracks];

void MusicRoomLogic();
// Each track's title and comment: MusicTitle and MusicComment (core/sound.h).

// ---- key configuration ---------------------------------------------------------------

constexpr int KeyConfigQuitRow = 9;  // rows 0..8 are the actions, 9 is Quit
// The bindings being edited, one pad slot per action (Left, Right, Up, Down, Shot, Bomb,
// Slow, Pause, Skip).
extern int KeyBindingEdit[9];

void KeyConfigLogic();
// The action's name, five characters wide and right-aligned; "error" for any other index.
const char* KeyName(int action);
// KeyBindingEdit[action]; 0 for any other index.
int KeyBindingValue(int action);

// ---- options -------------------------------------------------------------------------

constexpr int OptionQuitRow = 4;
// The options being edited, laid out as Config: [0] Matchless, [1] BGM volume, [2] SE
// volume, [3] Background, [4] reserved.
extern int ConfigEdit[5];

void OptionMenuLogic();
