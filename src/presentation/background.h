// Stage backgrounds, movies and boss circles.
#pragma once

constexpr int BackgroundImageCount = 8;
constexpr int BackgroundParamCount = 20;
constexpr int BackgroundStateCount = 10;

// Kit handles of the current background set.
extern int BackgroundImages[BackgroundImageCount];
// Animation values; their meaning depends on the stage.
extern double BackgroundParams[BackgroundParamCount];
extern int BackgroundState[BackgroundStateCount];

// Named parts of BackgroundParams: the scene centre (stage 4's vanishing point, used by its
// bullets and enemies), and the two tints (r, g, b 0..1).
inline double& SceneCentreX = BackgroundParams[5];
inline double& SceneCentreY = BackgroundParams[6];
inline double* const ExtraBackgroundTint = BackgroundParams + 7;
inline double* const SpellBackgroundTint = BackgroundParams + 10;

// Frees the pictures of the current set and loads set `set` (-1 = the title).
void LoadStageBackground(int set);
void UpdateStageBackground();
// The stage background of the play screen, with the boss circles.
void DrawStageBackground();
void PauseStageMovie();
// rewind non-zero starts the movie from its beginning.
void ResumeStageMovie(int rewind);
