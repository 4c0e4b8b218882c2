// Menu state that play and start-up set as well as the menus: losing the last life opens
// the continue menu at its first line, InitDefaults sets the cursors, a run starts with no
// fade. The menus own what these mean (frontend/frontend.h).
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

// Full-screen fade level; 0 or below is off. The play screen draws it, the ending and the
// final boss raise it.
extern int FadeOut;
