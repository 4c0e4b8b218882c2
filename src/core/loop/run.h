// The start of a run.
#pragma once

// Puts the game into the state of the first frame of a run; keepStage non-zero keeps Stage
// (a continue restarts the stage in which the run was lost).
void StartGame(int keepStage);
