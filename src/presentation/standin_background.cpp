// Placeholders until the stage backgrounds land.
#include "presentation/background.h"

void LoadStageBackground(int) {}
void PauseStageMovie() {}
void ResumeStageMovie(int) {}
