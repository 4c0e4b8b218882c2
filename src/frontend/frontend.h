// The front end and story as the rest of the game sees it: menu screens, the pause and
// continue menus, conversations, the ending and the staff roll.
#pragma once

// Menu state shared by every screen.
extern int MenuSubState;
extern int MenuTimer;
extern int PauseCursor;

// Menu cursors (InitDefaults sets RankCursor to 1 and the others to 0).
extern int TitleCursor;
extern int RankCursor;
extern int CharacterCursor;
extern int WeaponCursor;
extern int StageCursor;  // practice stage 0..5 or Omniverse opponent 0..7
extern int MusicCursor;
extern int KeyConfigCursor;
extern int OptionCursor;

// Full-screen fade level; 0 or below is off.
extern int FadeOut;

void GoToTitle();
void InitTitleBackground();
void DrawTitleCaption(int x, int y);
void DrawWebAddressCaption(int x, int y);

// One frame of the title menu; 1 when Quit is chosen.
int TitleScreen();
void RankSelectScreen();
void PlayerSelectScreen();
void ExtraRankScreen();
void MusicRoomScreen();
void KeyConfigScreen();
void OptionScreen();
void OmniverseRankScreen();

// First step of every play frame; 1 when the menus own the frame.
int UpdatePauseMenu();

void RunEnding();
void RunStaffRoll();

// The drawn scale of a character portrait: scale x 1.15 for character 2, else scale.
double PortraitScale(int character, double scale);

// The display title of music track 0..16; "error" for any other.
const char* MusicTitle(int track);
