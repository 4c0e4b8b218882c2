// The stage background's state and the pausing and resuming of its movies, which the run
// start and the boss phases need as well as the play screen. Loading, animating and drawing
// the background are the play screen's (presentation/background.h).
#pragma once

constexpr int BackgroundImageCount = 8;
constexpr int BackgroundParamCount = 20;
constexpr int BackgroundStateCount = 10;

// Kit handles of the current background set. A slot without a picture holds -1 (or 0
// before the first set is loaded).
extern int BackgroundImages[BackgroundImageCount];
// Animation values; their meaning depends on the stage.
extern double BackgroundParams[BackgroundParamCount];
extern int BackgroundState[BackgroundStateCount];

// Stage 1 cycles its movies in this many steps (BackgroundState[0] the step, [1] the frames
// left in it).
constexpr int Stage1MovieSteps = 6;

// ---- movies ----
// Plays the movie of a background slot (0..7), looping.
void PlayBackgroundMovie(int slot);
void PauseStageMovie();
// rewind non-zero starts the movie from its beginning.
void ResumeStageMovie(int rewind);
