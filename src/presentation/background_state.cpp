/*
 * Holds the shared storage for the stage background: image handles for each slot, plus the real
 * and integer animation values that the loaders set, the updaters advance and the painters read.
 */
#include "presentation/background.h"

int BackgroundImages[BackgroundImageCount];
double BackgroundParams[BackgroundParamCount];
int BackgroundState[BackgroundStateCount];
