// The frame handed to the software rasteriser in parts. Mesa's rasteriser threads signal a
// part's fence under the fence's own lock (count it, wake the waiters, let go), while the
// thread that queues the next part looks at a fence's count without that lock and frees the
// fence once the count is full. A fence held by nothing else could so be freed while its
// last thread was still waking the waiters, and the letting go then wrote into freed memory.
//
// Here the window is made wide: a rasteriser thread waking waiters takes a while about it,
// and every lock destroyed is tried first; one still held by another thread is counted.
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "kit_fixture.h"

namespace {

std::atomic<bool> widening{false};
std::atomic<pthread_t> mainThread{};
std::atomic<int> destroyedWhileHeld{0};

template <typename F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Every pthread lock the program and its libraries (the GL driver among them) destroy.
extern "C" int pthread_mutex_destroy(pthread_mutex_t* mutex) {
    static const auto real = Real<int (*)(pthread_mutex_t*)>("pthread_mutex_destroy");
    if (widening) {
        int tried = pthread_mutex_trylock(mutex);
        if (tried == EBUSY) destroyedWhileHeld++;
        if (tried == 0) pthread_mutex_unlock(mutex);
    }
    return real(mutex);
}

// Every wake-up of waiters; off the main thread, it keeps the caller's lock a while longer.
extern "C" int pthread_cond_broadcast(pthread_cond_t* cond) {
    static const auto real = Real<int (*)(pthread_cond_t*)>("pthread_cond_broadcast");
    if (widening && !pthread_equal(pthread_self(), mainThread.load()))
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    return real(cond);
}

namespace kittest {
namespace {

class RasteriserTest : public KitTest {};

// Frames of whole-screen fills in two blend modes by turns: each fill is a batch of its own,
// large enough to be handed over at once, so a frame goes out in twenty parts, and the flip
// hands over the back screen's part and the window's.
TEST_F(RasteriserTest, NoPartsFenceIsFreedWhileTheRasteriserStillHoldsIt) {
    constexpr int Frames = 60, FillsPerFrame = 20;
    mainThread = pthread_self();
    destroyedWhileHeld = 0;
    widening = true;
    for (int frame = 0; frame < Frames; frame++) {
        for (int i = 0; i < FillsPerFrame; i++) {
            SetBlendMode(i % 2 ? 2 : 1, 8);
            DrawRectShape(0, 0, 640, 480, ColorFromRgb(40, 60, 200), 1);
        }
        ASSERT_EQ(0, FlipScreen());
    }
    ASSERT_EQ(0, ClearDrawTarget());
    SetBlendMode(0, 255);
    DrawRectShape(0, 0, 640, 480, ColorFromRgb(40, 60, 200), 1);
    EXPECT_EQ(Pixel(320, 240), Rgb(40, 60, 200));
    widening = false;
    EXPECT_EQ(destroyedWhileHeld, 0);
}

}  // namespace
}  // namespace kittest
