// Stage backgrounds, movies and boss circles.
#pragma once

// Frees the pictures of the current set and loads set `set` (-1 = the title).
void LoadStageBackground(int set);
void UpdateStageBackground();
void PauseStageMovie();
// rewind non-zero starts the movie from its beginning.
void ResumeStageMovie(int rewind);
