// Stage 1's cycle of two movies, whose second one is held twice so that it can cross-fade
// into itself. Pausing and resuming the movies with the game is core's (stage_background).
#include "core/game_math.h"
#include "platform/kit.h"
#include "presentation/background.h"

namespace {

enum class MovieAction { None, Release, PlayFromStart, Pause };

// What happens when a step's frames run out: the next step, its length, and what is done
// to which slot.
struct MovieStep {
    int Next;
    int Frames;
    MovieAction Action;
    int Slot;
};

constexpr MovieStep Stage1Steps[Stage1MovieSteps] = {
    {0, 0, MovieAction::None, 0},              // the first movie alone
    {2, 1920, MovieAction::Release, 2},        // first movie into the second: drop the first
    {3, 255, MovieAction::PlayFromStart, 4},   // copy 3 alone; start copy 4
    {4, 1920, MovieAction::Pause, 3},          // 3 into 4
    {5, 255, MovieAction::PlayFromStart, 3},   // copy 4 alone; start copy 3
    {2, 1920, MovieAction::Pause, 4},          // 4 into 3
};

}  // namespace

void StepStage1Movies() {
    int step = BackgroundState[0];
    // Step 0 waits for the boss script to start the cross-fade.
    if (step == 0 || !InRange(step, Stage1MovieSteps)) return;
    BackgroundState[1] -= 1;
    if (BackgroundState[1] > 0) return;

    const MovieStep& s = Stage1Steps[step];
    BackgroundState[0] = s.Next;
    BackgroundState[1] = s.Frames;
    switch (s.Action) {
    case MovieAction::Release: ReleaseBackgroundSlot(s.Slot); break;
    case MovieAction::PlayFromStart:
        SeekImageMovie(BackgroundImages[s.Slot], 0);
        PlayBackgroundMovie(s.Slot);
        break;
    case MovieAction::Pause: PauseImageMovie(BackgroundImages[s.Slot], 0); break;
    case MovieAction::None: break;
    }
}
