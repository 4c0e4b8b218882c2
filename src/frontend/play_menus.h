// The menus over the frozen play screen (PlayState 1..6): the pause menu, the continue and
// game-over menus, the practice end menus and the Omniverse menus, and the ways out of play
// they lead to.
#pragma once

// Passes between choosing a way out and taking it.
constexpr int PlayMenuLeavePasses = 20;

void RunPauseMenu();
// PlayState 2..6.
void RunEndMenu();
// The menu title and its items over the play screen, the item under PauseCursor lit.
void DrawPlayMenuText(const char* title, const char* const* items, int count);

// Leaving during a spell card counts an attempt at it (written with the next save of the
// card statistics).
void CountAttemptIfInCard();
void LeavePlayForTitle();
// A fresh run of the same mode.
void RestartRun();
// The run goes on from the start of the stage in which it was lost.
void ContinueRun();
// A fresh run of the same mode that counts as continued.
void RetryRun();
// At a game over: the score becomes the high score when it beats it; the save files are
// written in any case.
void RecordGameOverScore();
