// The front end and story as the rest of the game sees it: menu screens, the pause and
// continue menus, conversations, the ending and the staff roll.
#pragma once

// The menu sub-state, timer, cursors and the fade level live in core, where play and
// start-up set them too.
#include "core/menu_state.h"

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

