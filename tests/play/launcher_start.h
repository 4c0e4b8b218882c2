// What the test-only launchers share: the game started as it starts itself (the options,
// the window, the kit, the back screen), its loading pass, then the run put where the
// launcher wants it and the main loop from there on.
#pragma once

// Starts the game and runs its main loop as the game does, with two hooks: setUp runs once
// the loading pass has gone through (GameState 0: everything loaded, the title set up) and
// puts the run where the launcher wants it; afterPass, when given, runs after each later
// pass, and the loop ends when it returns false. After each pass the player's place on the
// field is reported to the file that PLAY_PLAYER_FILE names, when it names one, for the
// scripts that steer her. The exit code: -1 when the kit or the back screen cannot be
// started, 0 otherwise.
int LaunchGame(void (*setUp)(), bool (*afterPass)() = nullptr);
