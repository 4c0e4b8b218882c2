/*
 * Definitions of the shared menu state; all of it starts at 0 except RankCursor.
 */
#include "core/menu_state.h"

int MenuSubState = 0;
int MenuTimer = 0;
int PauseCursor = 0;

int TitleCursor = 0;
int RankCursor = 1;
int CharacterCursor = 0;
int WeaponCursor = 0;
int StageCursor = 0;
int MusicCursor = 0;
int KeyConfigCursor = 0;
int OptionCursor = 0;

int FadeOut = 0;
