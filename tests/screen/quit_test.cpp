// Asked to quit at any moment, the game is gone within a second with exit code 0: by SIGTERM,
// SIGINT or SIGHUP (once or twice, before the kit has started too) or by its window's close
// while it loads pictures one after another, and by a signal while it is in one long step that
// nothing breaks into. A save under way when the signal comes is finished first, and the second
// then counts from the save's end, which the kit names on stderr. Each case runs in a child
// process over the real kit, offscreen, in a scratch folder.
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

enum class Ask { Sigterm, Sigint, Sighup, TwoSigterms, WindowClose, QuitEvent };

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
    {"SIGHUP while pictures load", Busy::Loading, Ask::Sighup, false, Ends::ByItself},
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
    {"SIGHUP during a save", Busy::Saving, Ask::Sighup, false, Ends::ByTheKit},
};

constexpr const char* Picture = "quit-picture.bmp";
// Loads of the picture asked for: ten seconds of work and more (a load takes 0.15 ms at the
// least), far past the quit's bound, so that only the quit seen while the game loads ends it
// in time.
// Loads after the quit fail at once, so the loading runs through.
constexpr int LoadsAsked = 60000;
constexpr int LoadsBeforeTheAsk = 5;
constexpr double LongStepSeconds = 10;
// The save is held up for longer than the game has to answer a signal by itself.
constexpr double SavePauseSeconds = 1;
constexpr const char* SaveFile = "progress.dat";
const std::string OldSave(65536, 'o'), NewSave(65536, 'n');
// The quit's bound: a second from the ask, or, when the kit had to wait for a save under way,
// from the save's end (the kit's line naming the file). The game answers within it (0.1 to
// 0.5 s here: the watcher's grace is half a second). A machine busy with other work seldom
// slows three tries alike, so a case passes when the fastest of up to three tries keeps the
// bound, while a game that waits for its loading or its long step (ten seconds and more), or
// gives itself a longer grace, fails every try.
constexpr double QuitSeconds = 1;
constexpr int Tries = 3;
// The kit's line when it ended the game once the save under way was over.
const std::string SavedLine = std::string("kit: asked to quit while saving \"") + SaveFile +
                              "\"; it is saved, quitting now\n";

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
    case Ask::Sighup: kill(getpid(), SIGHUP); break;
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

// As a program started on its own: the quit signals neither blocked nor ignored, but for
// `ignored` (0 for none), as a shell or nohup leaves it.
void StartSignals(int ignored) {
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    signal(SIGHUP, SIG_DFL);
    if (ignored) signal(ignored, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// Passes of the main loop, 10 ms apart, until the window messages report a quit (true), or
// `passes` of them.
bool QuitReportedWithin(int passes) {
    for (int pass = 0; pass < passes; pass++) {
        if (ProcessWindowMessages() != 0) return true;
        Sleep(10);
    }
    return false;
}

// The child: the game's start, its busy moment with the ask, then its main loop.
void RunCase(const QuitCase& c) {
    StartSignals(0);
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
    if (!QuitReportedWithin(300)) _exit(QuitNotReported);
    std::fprintf(stderr, "%s\n", ByItselfLine);
    EndKit();
}

// One try of a case: how long the game took to end, from the ask or the save's end; the checks
// that do not hang on the machine's speed are made on every try.
struct Try {
    double seconds = 0;
    bool savedLine = false;  // the kit said it waited for the save
};

Try TryCase(const QuitCase& c) {
    WriteFile(SaveFile, OldSave);
    double saved = 0;
    testsupport::Child child = testsupport::StartInChild([&c] { RunCase(c); }, false);
    testsupport::ChildResult run =
        testsupport::WaitForChild(child, [&saved](const std::string& errors) {
            if (saved == 0 && errors.find(SavedLine) != std::string::npos) saved = Now();
        });
    double ended = Now();

    Try t;
    EXPECT_TRUE(run.Exited(0)) << "status " << run.status << "\n" << run.errors;
    size_t at = run.errors.find(AskedLine);
    EXPECT_NE(at, std::string::npos) << run.errors;
    if (at == std::string::npos) return {1e9, false};
    double asked = std::atof(run.errors.c_str() + at + std::string(AskedLine).size());
    t.savedLine = saved != 0;
    t.seconds = ended - (t.savedLine ? saved : asked);
    bool byItself = run.errors.find(ByItselfLine) != std::string::npos;
    if (c.ends != Ends::Either) {
        EXPECT_EQ(byItself, c.ends == Ends::ByItself) << run.errors;
    }
    // Only a save keeps the game from quitting: the kit names none elsewhere.
    if (c.busy != Busy::Saving) {
        EXPECT_FALSE(t.savedLine) << run.errors;
    }
    // The loads that failed for the quit said nothing.
    EXPECT_EQ(run.errors.find(Picture), std::string::npos) << run.errors;
    // A save is never cut: the file holds the new bytes whole, nothing is left beside it.
    EXPECT_EQ(ReadFile(SaveFile) == NewSave, c.busy == Busy::Saving);
    EXPECT_FALSE(FileExists(std::string(SaveFile) + ".tmp"));
    return t;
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
        double fastest = 1e9;
        bool savedLine = false;
        std::string times;
        for (int i = 0; i < Tries; i++) {
            Try t = TryCase(c);
            times += (i ? ", " : "") + std::to_string(t.seconds).substr(0, 5) +
                     (t.savedLine ? " s from the save's end" : " s from the ask");
            savedLine = savedLine || t.savedLine;
            fastest = std::min(fastest, t.seconds);
            if (fastest < QuitSeconds) break;
        }
        EXPECT_LT(fastest, QuitSeconds) << "tries: " << times;
        // The save is held past the grace, so the kit waited for it and said so.
        if (c.busy == Busy::Saving) {
            EXPECT_TRUE(savedLine) << "tries: " << times;
        }
        std::printf("%s: ended %s\n", c.name, times.c_str());
    }
}

// A quit signal ignored when the game starts (SIGHUP under nohup, SIGINT of a job a shell
// started in the background) stays ignored: the game plays on through it for more than the
// watcher's grace, and SIGTERM still ends it the normal way.
TEST(Quit, ASignalIgnoredWhenTheGameStartsStaysIgnored) {
    constexpr const char* PlayedOn = "played on through the ignored signal";
    constexpr const char* EndedByTerm = "ended by SIGTERM";
    testsupport::ScopedWorkingDir dir;
    for (int ignored : {SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(ignored));
        testsupport::Child child = testsupport::StartInChild(
            [ignored, PlayedOn, EndedByTerm] {
                StartSignals(ignored);
                CatchQuitSignals();
                if (InitKit() != 0 || SetDrawTarget(-2) != 0) _exit(KitDidNotStart);
                kill(getpid(), ignored);
                // A second of passes, twice the watcher's grace.
                if (QuitReportedWithin(100)) _exit(QuitNotReported + 1);
                std::fprintf(stderr, "%s\n", PlayedOn);
                kill(getpid(), SIGTERM);
                if (!QuitReportedWithin(300)) _exit(QuitNotReported);
                std::fprintf(stderr, "%s\n", EndedByTerm);
                EndKit();
            },
            false);
        testsupport::ChildResult run = testsupport::WaitForChild(child);
        EXPECT_TRUE(run.Exited(0)) << "status " << run.status << "\n" << run.errors;
        EXPECT_NE(run.errors.find(PlayedOn), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find(EndedByTerm), std::string::npos) << run.errors;
    }
}

}  // namespace
