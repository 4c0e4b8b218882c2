// Placeholders until the stage backgrounds land.
#include "presentation/background.h"

void LoadStageBackground(int) {}
void UpdateStageBackground() {}
void DrawStageBackground() {}
void PauseStageMovie() {}
void ResumeStageMovie(int) {}
