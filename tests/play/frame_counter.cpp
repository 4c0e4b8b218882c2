// Counts the frames the game shows, for the played-through scripts, whose waits on the game's
// progress are bounded in the game's own time (its frames, 60 a second) rather than the
// machine's, so that a slow or busy machine only makes them longer. Loaded into the game or a
// launcher (LD_PRELOAD), it passes every present on to SDL, then sets the length of the file
// that PLAY_FRAME_FILE names to the number of frames shown so far. The file holds no data: a
// length is read whole (stat), so a script never reads half of a number being written.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>

// As SDL declares it (the game's one present, in the kit's FlipScreen).
struct SDL_Renderer;
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer);

namespace {

using Present = void (*)(SDL_Renderer*);

Present SdlPresent = nullptr;
int CountFile = -2;  // -2 until the first frame, -1 when no file is named or it cannot be made
off_t FramesShown = 0;

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    if (!SdlPresent) SdlPresent = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (SdlPresent) SdlPresent(renderer);
    if (CountFile == -2) {
        const char* path = std::getenv("PLAY_FRAME_FILE");
        CountFile = path ? open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    }
    if (CountFile >= 0 && ftruncate(CountFile, ++FramesShown) != 0) CountFile = -1;
}
