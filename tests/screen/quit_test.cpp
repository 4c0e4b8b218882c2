// Asked to quit at any moment, the game is gone within a second with exit code 0: by SIGTERM
// or SIGINT (once or twice, before the kit has started too) or by its window's close while it
// loads pictures one after another, and by a signal while it is in one long step that nothing
// breaks into. A save under way when the signal comes is finished first. Each case runs in a
// child process over the real kit, offscreen, in a scratch folder.
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/disk_files.h"
#include "platform/kit.h"
#include "../support/child_process.h"
#include "../support/temp_dir.h"

namespace {

using testsupport::FileExists;
using testsupport::ReadFile;
using testsupport::WriteFile;

// What the child is doing when it is asked to quit.
enum class Busy {
    Loading,   // loading and deleting a picture, many times over (seconds of work)
    LongStep,  // one step of many seconds, as a decode that nothing breaks into
    Saving,    // replacing a file, held up part-way; then a long step
};

enum class Ask { Sigterm, Sigint, TwoSigterms, WindowClose, QuitEvent };

// How the child must end: the game's own way (its loading runs through and the window
// messages report the quit), or ended by the kit for not answering in time.
enum class Ends { ByItself, ByTheKit, Either };

struct QuitCase {
    const char* name;
    Busy busy;
    Ask ask;
    bool beforeTheKit;  // asked before the kit has started
    Ends ends;
};

constexpr QuitCase QuitCases[] = {
    {"SIGTERM while pictures load", Busy::Loading, Ask::Sigterm, false, Ends::ByItself},
    {"SIGINT while pictures load", Busy::Loading, Ask::Sigint, false, Ends::ByItself},
    {"SIGTERM twice while pictures load", Busy::Loading, Ask::TwoSigterms, false, Ends::ByItself},
    // The kit's start may outlast the grace on a busy machine: either end is right.
    {"SIGTERM before the kit starts", Busy::Loading, Ask::Sigterm, true, Ends::Either},
    {"the window closed while pictures load", Busy::Loading, Ask::WindowClose, false,
     Ends::ByItself},
    {"a quit event while pictures load", Busy::Loading, Ask::QuitEvent, false, Ends::ByItself},
    {"SIGTERM in one long step", Busy::LongStep, Ask::Sigterm, false, Ends::ByTheKit},
    {"SIGINT in one long step", Busy::LongStep, Ask::Sigint, false, Ends::ByTheKit},
    {"SIGTERM during a save", Busy::Saving, Ask::Sigterm, false, Ends::ByTheKit},
    {"SIGTERM twice during a save", Busy::Saving, Ask::TwoSigterms, false, Ends::ByTheKit},
};

constexpr const char* Picture = "quit-picture.bmp";
// Loads of the picture asked for: far more than a second's work. Loads after the quit fail
// at once, so the loading runs through.
constexpr int LoadsAsked = 10000;
constexpr int LoadsBeforeTheAsk = 5;
constexpr double LongStepSeconds = 10;
// The save is held up for longer than the game has to answer a signal by itself.
constexpr double SavePauseSeconds = 1;
constexpr const char* SaveFile = "progress.dat";
const std::string OldSave(65536, 'o'), NewSave(65536, 'n');
// The quit's bound, from the ask (from the end of the save's pause for a save). The game
// answers within a second (0.1 to 0.5 s here: the watcher's grace is half a second); the check
// allows three, so that a machine busy with other work, or the sanitizers' slower exit, does not
// fail it, while a game that waits for its loading or its long step (ten seconds and more) does.
constexpr double QuitSeconds = 3;

constexpr int KitDidNotStart = 2, QuitNotReported = 3;
constexpr const char* AskedLine = "asked at ";
constexpr const char* ByItselfLine = "the game ended by itself";

double Now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Busy for that long without a pause a signal could cut short.
void Spin(double seconds) {
    double until = Now() + seconds;
    while (Now() < until) {
    }
}

void AskToQuit(Ask ask) {
    std::fprintf(stderr, "%s%.6f\n", AskedLine, Now());
    switch (ask) {
    case Ask::Sigterm: kill(getpid(), SIGTERM); break;
    case Ask::Sigint: kill(getpid(), SIGINT); break;
    case Ask::TwoSigterms:
        kill(getpid(), SIGTERM);
        kill(getpid(), SIGTERM);
        break;
    case Ask::WindowClose: {
        SDL_Event e = {};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_PushEvent(&e);
        break;
    }
    case Ask::QuitEvent: {
        SDL_Event e = {};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
        break;
    }
    }
}

Ask SaveAsk = Ask::Sigterm;
int SaveSteps = 0;
// The first piece written: asked to quit, then held up.
void AskAndPauseInTheSave() {
    if (++SaveSteps != 2) return;
    AskToQuit(SaveAsk);
    Spin(SavePauseSeconds);
}

// The child: the game's start, its busy moment with the ask, then its main loop.
void RunCase(const QuitCase& c) {
    // As a program started on its own: the quit signals neither ignored nor blocked.
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);

    CatchQuitSignals();
    if (c.beforeTheKit) AskToQuit(c.ask);
    if (InitKit() != 0 || SetDrawTarget(-2) != 0) _exit(KitDidNotStart);
    switch (c.busy) {
    case Busy::Loading:
        for (int i = 0; i < LoadsAsked; i++) {
            if (i == LoadsBeforeTheAsk && !c.beforeTheKit) AskToQuit(c.ask);
            DeleteImage(LoadImageFile(Picture, 0), 0);
        }
        break;
    case Busy::LongStep:
        AskToQuit(c.ask);
        Spin(LongStepSeconds);
        break;
    case Busy::Saving: {
        SaveAsk = c.ask;
        GameFileWriteStep = AskAndPauseInTheSave;
        std::string why, note;
        ReplaceGameFile(SaveFile, reinterpret_cast<const unsigned char*>(NewSave.data()),
                        NewSave.size(), &why, &note);
        GameFileWriteStep = nullptr;
        Spin(LongStepSeconds);
        break;
    }
    }
    // The main loop: a few seconds of passes at most.
    for (int pass = 0; pass < 300; pass++) {
        if (ProcessWindowMessages() != 0) {
            std::fprintf(stderr, "%s\n", ByItselfLine);
            EndKit();
            return;
        }
        Sleep(10);
    }
    _exit(QuitNotReported);
}

TEST(Quit, EndsWithinASecondWithExitCodeZeroAndFinishesASaveUnderWay) {
    testsupport::ScopedWorkingDir dir;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(picture, nullptr);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 200, 120, 40));
    ASSERT_EQ(SDL_SaveBMP(picture, Picture), 0) << SDL_GetError();
    SDL_FreeSurface(picture);

    for (const QuitCase& c : QuitCases) {
        SCOPED_TRACE(c.name);
        WriteFile(SaveFile, OldSave);
        testsupport::ChildResult run = testsupport::RunInChild([&c] { RunCase(c); }, false);
        double ended = Now();

        EXPECT_TRUE(run.Exited(0)) << "status " << run.status << "\n" << run.errors;
        size_t at = run.errors.find(AskedLine);
        ASSERT_NE(at, std::string::npos) << run.errors;
        double asked = std::atof(run.errors.c_str() + at + std::string(AskedLine).size());
        double bound = QuitSeconds + (c.busy == Busy::Saving ? SavePauseSeconds : 0);
        EXPECT_LT(ended - asked, bound) << run.errors;
        std::printf("%s: ended %.3f s after the ask\n", c.name, ended - asked);
        bool byItself = run.errors.find(ByItselfLine) != std::string::npos;
        if (c.ends != Ends::Either) {
            EXPECT_EQ(byItself, c.ends == Ends::ByItself) << run.errors;
        }
        // The loads that failed for the quit said nothing.
        EXPECT_EQ(run.errors.find(Picture), std::string::npos) << run.errors;
        // A save is never cut: the file holds the new bytes whole, nothing is left beside it.
        EXPECT_EQ(ReadFile(SaveFile) == NewSave, c.busy == Busy::Saving);
        EXPECT_FALSE(FileExists(std::string(SaveFile) + ".tmp"));
    }
}

}  // namespace
