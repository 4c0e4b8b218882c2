// The stage movies: stage 1's cycle of cross-fades, pausing and resuming with the game,
// and stage 2's movie that loops while play runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/enemies.h"
#include "core/game_state.h"
#include "presentation/background.h"
#include "presentation/background_fixture.h"

namespace {

using backtest::MovieCalls;
using backtest::Pause;
using backtest::Play;
using backtest::Rewind;
using Calls = std::vector<std::string>;

// Each test loads a stage's background set through LoadStage and then drives it with Frames, which
// calls UpdateStageBackground once per played frame and returns only the movie calls those frames
// made.
class StageMovies : public backtest::BackgroundTest {
protected:
    // Stage is set before the set is loaded, and the sound calls made while loading are cleared,
    // so a test sees only the calls its own steps make.
    void LoadStage(int stage) {
        Stage = stage;
        LoadStageBackground(stage);
        fakekit::ClearSoundCalls();
    }
    // Slot reads the handles copied by Remember rather than BackgroundImages, because a released
    // slot is set to -1 and the test still needs the handle it held.
    int Slot(int k) const { return handles_[k]; }
    void Remember() { handles_.assign(BackgroundImages, BackgroundImages + BackgroundImageCount); }

    // Runs n played frames of the background and returns the movie calls they made.
    Calls Frames(int n) {
        // The calls are cleared first, so the returned list holds only these n frames' calls and
        // never those of an earlier Frames.
        fakekit::ClearSoundCalls();
        for (int i = 0; i < n; ++i) UpdateStageBackground();
        return MovieCalls();
    }

private:
    std::vector<int> handles_;
};

// Traced from step 1 with its counter at 255: 254 frames bring the counter to 1, and the 255th
// moves to step 2 with 1920 and deletes slot 2. Each later step goes the same way: 1920 frames,
// then a rewind and play of the other copy, then 255 frames, then a pause of the copy faded out.
// Steps 2 to 5 repeat after step 5.
TEST_F(StageMovies, Stage1CycleCrossFadesThenAlternatesTheTwoCopies) {
    LoadStage(1);
    Remember();
    // The boss script starts the cross-fade into the second movie.
    BackgroundState[0] = 1;
    BackgroundState[1] = 255;

    EXPECT_EQ(Frames(254), Calls{});
    EXPECT_EQ(BackgroundState[0], 1);
    EXPECT_EQ(BackgroundState[1], 1);
    // The deletes are counted just before the 255th frame, so the assertion proves that this frame
    // alone released exactly one handle.
    size_t deletes = fakekit::DeleteCalls().size();
    EXPECT_EQ(Frames(1), Calls{});
    // 255 frames in, the first movie is released.
    EXPECT_EQ(BackgroundState[0], 2);
    EXPECT_EQ(BackgroundState[1], 1920);
    ASSERT_EQ(fakekit::DeleteCalls().size(), deletes + 1);
    EXPECT_EQ(fakekit::DeleteCalls().back(), Slot(2));
    EXPECT_EQ(BackgroundImages[2], -1);

    EXPECT_EQ(Frames(1919), Calls{});
    // The extra parentheses keep the braced list's comma from splitting the macro's arguments.
    EXPECT_EQ((Frames(1)), (Calls{Rewind(Slot(4)), Play(Slot(4))}));
    EXPECT_EQ(BackgroundState[0], 3);
    EXPECT_EQ(BackgroundState[1], 255);

    EXPECT_EQ(Frames(254), Calls{});
    EXPECT_EQ(Frames(1), Calls{Pause(Slot(3))});
    EXPECT_EQ(BackgroundState[0], 4);
    EXPECT_EQ(BackgroundState[1], 1920);

    EXPECT_EQ(Frames(1919), Calls{});
    EXPECT_EQ((Frames(1)), (Calls{Rewind(Slot(3)), Play(Slot(3))}));
    EXPECT_EQ(BackgroundState[0], 5);
    EXPECT_EQ(BackgroundState[1], 255);

    EXPECT_EQ(Frames(254), Calls{});
    EXPECT_EQ(Frames(1), Calls{Pause(Slot(4))});
    EXPECT_EQ(BackgroundState[0], 2);
    EXPECT_EQ(BackgroundState[1], 1920);
    // From then on a full turn takes 2 x (1920 + 255) frames.
    EXPECT_EQ((Frames(1920)), (Calls{Rewind(Slot(4)), Play(Slot(4))}));
}

// Step 0 leaves both state values alone while BackgroundParams[0] grows by 0.02 a frame: 1 + 500 x
// 0.02 = 11 after 500 frames.
TEST_F(StageMovies, Stage1StepZeroWaitsAndTurnsTheSpellPicture) {
    LoadStage(1);
    BackgroundState[0] = 0;
    BackgroundState[1] = 3;
    BackgroundParams[0] = 1;
    EXPECT_EQ(Frames(500), Calls{});
    EXPECT_EQ(BackgroundState[0], 0);
    EXPECT_EQ(BackgroundState[1], 3);
    EXPECT_NEAR(BackgroundParams[0], 1 + 500 * 0.02, 1e-9);
}

TEST_F(StageMovies, Stage1ResumePlaysTheMoviesOfTheStep) {
    LoadStage(1);
    Remember();
    // For each step, these are the slots that a resume plays, in play order. With argument 1, a
    // rewind of slot 2 comes before those plays at every step, even where slot 2 is not played.
    const std::vector<int> playing[6] = {{2}, {2, 3}, {3}, {3, 4}, {4}, {4, 3}};
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        BackgroundState[0] = step;
        fakekit::ClearSoundCalls();
        ResumeStageMovie(0);
        Calls expected;
        for (int slot : playing[step]) expected.push_back(Play(Slot(slot)));
        EXPECT_EQ(MovieCalls(), expected);

        fakekit::ClearSoundCalls();
        ResumeStageMovie(1);
        expected.insert(expected.begin(), Rewind(Slot(2)));
        EXPECT_EQ(MovieCalls(), expected);
    }
}

// Step 5 has both copies playing. A pause stops slots 2, 3 and 4, and a resume restarts slot 4
// before slot 3. The fake kit's movie state shows them paused (0) and then playing (1).
TEST_F(StageMovies, PausingInStage1Step5AndResumingPlaysBothCopiesAgain) {
    LoadStage(1);
    Remember();
    BackgroundState[0] = 5;
    PlayImageMovie(Slot(3), 1, 0);
    PlayImageMovie(Slot(4), 1, 0);
    fakekit::ClearSoundCalls();
    PauseStageMovie();
    EXPECT_EQ(MovieCalls(), (Calls{Pause(Slot(2)), Pause(Slot(3)), Pause(Slot(4))}));
    EXPECT_EQ(fakekit::MovieState(Slot(3)), 0);
    fakekit::ClearSoundCalls();
    ResumeStageMovie(0);
    EXPECT_EQ(MovieCalls(), (Calls{Play(Slot(4)), Play(Slot(3))}));
    EXPECT_EQ(fakekit::MovieState(Slot(3)), 1);
    EXPECT_EQ(fakekit::MovieState(Slot(4)), 1);
}

// Steps -1, 6 and 99 make no movie call on resume or update, and the update leaves the step as it
// was.
TEST_F(StageMovies, AStepOutsideTheCycleDoesNothing) {
    LoadStage(1);
    for (int step : {-1, 6, 99}) {
        BackgroundState[0] = step;
        BackgroundState[1] = 1;
        fakekit::ClearSoundCalls();
        ResumeStageMovie(0);
        UpdateStageBackground();
        EXPECT_EQ(MovieCalls(), Calls{});
        EXPECT_EQ(BackgroundState[0], step);
    }
}

TEST_F(StageMovies, Stages0And2PauseAndResumeTheirOneMovie) {
    for (int stage : {0, 2}) {
        SCOPED_TRACE(stage);
        LoadStage(stage);
        int movie = BackgroundImages[0];
        PauseStageMovie();
        EXPECT_EQ(MovieCalls(), Calls{Pause(movie)});
        fakekit::ClearSoundCalls();
        ResumeStageMovie(0);
        EXPECT_EQ(MovieCalls(), Calls{Play(movie)});
        fakekit::ClearSoundCalls();
        ResumeStageMovie(1);
        EXPECT_EQ(MovieCalls(), (Calls{Rewind(movie), Play(movie)}));
    }
}

// Stage 1's set is loaded so that real movie handles exist. Only Stage is changed afterwards, so
// the lack of calls comes from the stage number alone.
TEST_F(StageMovies, OtherStagesHaveNoMovieToPauseOrResume) {
    for (int stage : {3, 4, 5, 6, 7, -1}) {
        SCOPED_TRACE(stage);
        // A set with movies in it, so that any call would show.
        Stage = 1;
        LoadStageBackground(1);
        Stage = stage;
        fakekit::ClearSoundCalls();
        PauseStageMovie();
        ResumeStageMovie(1);
        EXPECT_EQ(MovieCalls(), Calls{});
    }
}

// The stage-2 painter rewinds and replays its movie once it has ended, only while play runs.
TEST_F(StageMovies, Stage2MovieRestartsOnlyWhilePlayRuns) {
    // Movie state 0 marks the movie as ended. Every PlayState from 1 to 6 leaves it alone, and
    // only PlayState 0 rewinds and replays it.
    LoadStage(2);
    int movie = BackgroundImages[0];
    fakekit::SetMovieState(movie, 0);
    for (int state : {1, 2, 3, 4, 5, 6}) {
        PlayState = state;
        DrawStageBackground();
    }
    EXPECT_EQ(MovieCalls(), Calls{});

    PlayState = 0;
    DrawStageBackground();
    EXPECT_EQ(MovieCalls(), (Calls{Rewind(movie), Play(movie)}));

    // A playing movie is left alone.
    fakekit::ClearSoundCalls();
    DrawStageBackground();
    EXPECT_EQ(MovieCalls(), Calls{});
}

// Unlike stage 2, an ended stage-0 movie is restarted neither by drawing nor by updating.
TEST_F(StageMovies, Stage0MovieIsNotRestartedWhenItEnds) {
    LoadStage(0);
    fakekit::SetMovieState(BackgroundImages[0], 0);
    DrawStageBackground();
    UpdateStageBackground();
    EXPECT_EQ(MovieCalls(), Calls{});
}

}  // namespace
