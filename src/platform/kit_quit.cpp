// Quitting at any moment: SIGTERM, SIGINT and SIGHUP caught by the kit from the program's first step,
// the window's close seen while the game loads, and the end given to a program that does not
// answer a quit signal in time, which waits for a save under way.
//
// A quit signal asks the game to quit as closing its window does: the next window messages
// report it and the main loop ends the normal way. While the game loads, every further asset
// load fails at once (QuitAsked), so the loading pass runs through to the main loop. A single
// step the kit cannot break into (a long decode, the first opening of FFmpeg or of the font
// list, the GL driver's start) must not hold a quit past a second: a watcher thread, woken by
// the signal, ends the program itself once a short grace has passed without an answer, but
// never while a save is being written: it waits for the save's end, and then says which save it
// waited for (so that whoever asked knows why the end came later).
#include <pthread.h>
#include <semaphore.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/kit_internal.h"

namespace kit {
namespace {

// Set by the signal handler, taken by the window messages (the quit is then answered).
std::atomic<bool> quitSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

// Posted by the signal handler (sem_post is safe there); the watcher waits on it.
sem_t watcherWake;
// The process whose watcher runs: a forked child has none until it catches the signals itself.
pid_t watchingProcess = 0;

// Held from the start of a save's write to its end; the watcher takes it before it ends the
// program, so a save under way is finished first.
pthread_mutex_t saveLock = PTHREAD_MUTEX_INITIALIZER;
// The file of the save under way (or of the last one), set under saveLock.
char savePath[1024];

// How long the game has to answer a quit signal by itself before the watcher ends it: short
// enough that the program is gone within a second, long enough for the main loop to end and
// the kit to shut down the normal way.
constexpr long GraceMilliseconds = 500;
// How often QuitAsked looks at the window's events while the game loads.
constexpr Uint64 WindowLookMilliseconds = 50;
Uint64 lastWindowLook = 0;

void OnQuitSignal(int) {
    int saved = errno;
    quitSignalled.store(true);
    sem_post(&watcherWake);
    errno = saved;
}

void SleepMilliseconds(long milliseconds) {
    timespec until;
    clock_gettime(CLOCK_MONOTONIC, &until);
    until.tv_sec += milliseconds / 1000;
    until.tv_nsec += (milliseconds % 1000) * 1000000L;
    if (until.tv_nsec >= 1000000000L) {
        until.tv_sec++;
        until.tv_nsec -= 1000000000L;
    }
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

void* WatchQuitSignals(void*) {
    for (;;) {
        while (sem_wait(&watcherWake) != 0) {
        }
        SleepMilliseconds(GraceMilliseconds);
        // Taken by the window messages: the game is ending the normal way.
        if (!quitSignalled.load()) continue;
        if (pthread_mutex_trylock(&saveLock) != 0) {
            pthread_mutex_lock(&saveLock);
            // Written straight to the descriptor: the game's own thread may be anywhere.
            char line[sizeof savePath + 96];
            int length = std::snprintf(line, sizeof line,
                                       "kit: asked to quit while saving \"%s\"; it is saved, "
                                       "quitting now\n", savePath);
            if (length > 0) {
                ssize_t written = write(2, line, std::min(size_t(length), sizeof line - 1));
                (void)written;
            }
        }
        _exit(0);  // a quit, as the normal end's exit code says
    }
    return nullptr;
}

// True when the window has been closed, by its events (left queued for the window messages).
bool WindowCloseQueued() {
    SDL_PumpEvents();
    if (SDL_HasEvent(SDL_QUIT)) return true;
    int count = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    if (count <= 0) return false;
    std::vector<SDL_Event> events(static_cast<size_t>(count));
    count = SDL_PeepEvents(events.data(), count, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    for (int i = 0; i < count; i++)
        if (events[size_t(i)].window.event == SDL_WINDOWEVENT_CLOSE) return true;
    return false;
}

}  // namespace

bool QuitAsked() {
    if (quitSignalled.load()) return true;
    // The window's events are only read on the thread that runs the kit.
    if (!core.started || SDL_ThreadID() != core.thread) return false;
    if (core.closed) return true;
    Uint64 now = SDL_GetTicks64();
    if (lastWindowLook != 0 && now - lastWindowLook < WindowLookMilliseconds) return false;
    lastWindowLook = now;
    if (WindowCloseQueued()) core.closed = true;
    return core.closed;
}

bool TakeQuitSignal() { return quitSignalled.exchange(false); }

}  // namespace kit

using namespace kit;

int CatchQuitSignals() {
    if (watchingProcess == getpid()) return 0;
    if (sem_init(&watcherWake, 0, 0) != 0) return -1;
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGTERM);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGHUP);  // the terminal the game was started from closed
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction action = {};
        // A signal ignored when the program started (SIGINT of a job started in the
        // background by a shell, SIGHUP under nohup) stays ignored, as was meant.
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
        action = {};
        action.sa_handler = OnQuitSignal;
        action.sa_mask = quitSignals;
        action.sa_flags = SA_RESTART;  // reads and writes under way go on
        sigaction(signal, &action, nullptr);
    }
    // The watcher never takes the signals itself, so its sleep runs whole; one that comes
    // before it runs is waiting for it on the semaphore.
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &quitSignals, &previous);
    pthread_t watcher;
    int started = pthread_create(&watcher, nullptr, WatchQuitSignals, nullptr);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (started != 0) return -1;
    pthread_detach(watcher);
    watchingProcess = getpid();
    return 0;
}

void BeginFileSave(const char* path) {
    pthread_mutex_lock(&saveLock);
    std::snprintf(savePath, sizeof savePath, "%s", path ? path : "");
}

void EndFileSave() { pthread_mutex_unlock(&saveLock); }
