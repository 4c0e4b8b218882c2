// The stage background's state, and the pausing and resuming of its movies with the game.
#include "core/stage_background.h"

#include "core/game_math.h"
#include "core/game_state.h"
#include "platform/kit.h"

int BackgroundImages[BackgroundImageCount];
double BackgroundParams[BackgroundParamCount];
int BackgroundState[BackgroundStateCount];

namespace {

// The movie slots that play in each step of stage 1's cycle (-1: none).
constexpr int Stage1PlayingSlots[Stage1MovieSteps][2] = {
    {2, -1}, {2, 3}, {3, -1}, {3, 4}, {4, -1}, {4, 3},
};

}  // namespace

void PlayBackgroundMovie(int slot) { PlayImageMovie(BackgroundImages[slot], 1, 0); }

void PauseStageMovie() {
    if (Stage == 0 || Stage == 2) {
        PauseImageMovie(BackgroundImages[0], 0);
    } else if (Stage == 1) {
        for (int slot = 2; slot <= 4; ++slot) PauseImageMovie(BackgroundImages[slot], 0);
    }
}

void ResumeStageMovie(int rewind) {
    if (Stage == 0 || Stage == 2) {
        if (rewind != 0) SeekImageMovie(BackgroundImages[0], 0);
        PlayBackgroundMovie(0);
    } else if (Stage == 1) {
        if (rewind != 0) SeekImageMovie(BackgroundImages[2], 0);
        int step = BackgroundState[0];
        if (!InRange(step, Stage1MovieSteps)) return;
        for (int slot : Stage1PlayingSlots[step])
            if (slot >= 0) PlayBackgroundMovie(slot);
    }
}
