// The stage movies: pausing and resuming them with the game, and stage 1's cycle of two
// movies, whose second one is held twice so that it can cross-fade into itself.
#include "core/game_math.h"
#include "core/game_state.h"
#include "platform/kit.h"
#include "presentation/background.h"

namespace {

constexpr int Stage1StepCount = 6;

// The movie slots that play in each step of stage 1's cycle (-1: none).
constexpr int Stage1PlayingSlots[Stage1StepCount][2] = {
    {2, -1}, {2, 3}, {3, -1}, {3, 4}, {4, -1}, {4, 3},
};

enum class MovieAction { None, Release, PlayFromStart, Pause };

// What happens when a step's frames run out: the next step, its length, and what is done
// to which slot.
struct MovieStep {
    int Next;
    int Frames;
    MovieAction Action;
    int Slot;
};

constexpr MovieStep Stage1Steps[Stage1StepCount] = {
    {0, 0, MovieAction::None, 0},              // the first movie alone
    {2, 1920, MovieAction::Release, 2},        // first movie into the second: drop the first
    {3, 255, MovieAction::PlayFromStart, 4},   // copy 3 alone; start copy 4
    {4, 1920, MovieAction::Pause, 3},          // 3 into 4
    {5, 255, MovieAction::PlayFromStart, 3},   // copy 4 alone; start copy 3
    {2, 1920, MovieAction::Pause, 4},          // 4 into 3
};

void PlayMovieSlot(int slot) { PlayImageMovie(BackgroundImages[slot], 1, 0); }

}  // namespace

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
        PlayMovieSlot(0);
    } else if (Stage == 1) {
        if (rewind != 0) SeekImageMovie(BackgroundImages[2], 0);
        int step = BackgroundState[0];
        if (!InRange(step, Stage1StepCount)) return;
        for (int slot : Stage1PlayingSlots[step])
            if (slot >= 0) PlayMovieSlot(slot);
    }
}

void StepStage1Movies() {
    int step = BackgroundState[0];
    // Step 0 waits for the boss script to start the cross-fade.
    if (step == 0 || !InRange(step, Stage1StepCount)) return;
    BackgroundState[1] -= 1;
    if (BackgroundState[1] > 0) return;

    const MovieStep& s = Stage1Steps[step];
    BackgroundState[0] = s.Next;
    BackgroundState[1] = s.Frames;
    switch (s.Action) {
    case MovieAction::Release: ReleaseBackgroundSlot(s.Slot); break;
    case MovieAction::PlayFromStart:
        SeekImageMovie(BackgroundImages[s.Slot], 0);
        PlayMovieSlot(s.Slot);
        break;
    case MovieAction::Pause: PauseImageMovie(BackgroundImages[s.Slot], 0); break;
    case MovieAction::None: break;
    }
}
