// The window, the renderer and the back screen: settings recorded before start-up, InitKit
// and EndKit, the window messages, the draw target, clip rectangle and texture filter,
// clearing and presenting.
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/kit_internal.h"
#include "platform/kit_testing.h"

namespace kit {

Settings settings;
Core core;
DrawState drawState;

namespace {

int nextHandle = 1;

void ApplyClip() {
    if (core.started) SDL_RenderSetClipRect(core.renderer, &drawState.clip);
}

// The renderer that takes the custom blend functions (subtractive, multiply): OpenGL ES 2,
// else desktop OpenGL. Both run on Mesa's software rasteriser when there is no GPU.
SDL_Renderer* CreateRenderer() {
    const char* drivers[] = {"opengles2", "opengl"};
    for (const char* driver : drivers) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        SDL_Renderer* renderer =
            SDL_CreateRenderer(core.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer) {
            std::fprintf(stderr, "kit: the %s renderer is not available: %s\n", driver,
                         SDL_GetError());
            continue;
        }
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name) == driver)
            return renderer;
        SDL_DestroyRenderer(renderer);
    }
    return nullptr;
}

// Keeps the GL libraries that SDL loaded in memory after SDL lets go of them. Unloading them
// at shut-down gains nothing, a restart would load them again, and their memory would look
// leaked to the sanitizer runs once their code is gone.
void PinGraphicsLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (!name || !*name) return 0;
            const char* parts[] = {"libEGL", "libGLES", "libGLX", "libGL.so", "libGLdispatch",
                                   "libglapi", "_dri.so", "libgallium"};
            for (const char* part : parts)
                if (std::strstr(name, part)) {
                    dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            return 0;
        },
        nullptr);
}

void ShutDown() {
    PinGraphicsLibraries();  // before the window goes: SDL unloads GL with its last GL window
    FlushBatch();
    LetGoOfHandedParts();
    ReleaseFonts();
    ReleasePictures();
    CloseSound();
    CloseControllers();
    ReleaseAllKeys();
    if (core.backScreen) SDL_DestroyTexture(core.backScreen);
    if (core.renderer) SDL_DestroyRenderer(core.renderer);
    if (core.window) SDL_DestroyWindow(core.window);
    core = Core();
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

int Fail(const char* what, const char* why) {
    std::fprintf(stderr, "kit: %s: %s\n", what, why);
    ShutDown();
    return -1;
}

}  // namespace

int NewHandle() { return nextHandle++; }

}  // namespace kit

using namespace kit;

int SetRunWhenInactive(int flag) {
    settings.runWhenInactive = flag;
    return 0;
}

int SetWindowTitle(const char* title) {
    settings.title = title ? title : "";
    if (core.window) SDL_SetWindowTitle(core.window, settings.title.c_str());
    return 0;
}

int SetScreenMode(int width, int height, int colourDepth, int refreshRate) {
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "kit: screen mode %dx%d ignored\n", width, height);
        return -1;
    }
    settings.width = width;
    settings.height = height;
    settings.depth = colourDepth;
    settings.rate = refreshRate;
    return 0;
}

int ChangeWindowMode(int windowed) {
    settings.windowed = windowed ? 1 : 0;
    return 0;
}

int SetWindowScale(double x, double y) {
    if (y < 0) y = x;
    // A scale that makes no window (or an absurd one) keeps 1.
    settings.scaleX = (x > 0 && x <= 16) ? x : 1.0;
    settings.scaleY = (y > 0 && y <= 16) ? y : 1.0;
    return 0;
}

int SetWindowStartPosition(int x, int y) {
    settings.startPositionSet = true;
    settings.startX = x;
    settings.startY = y;
    return 0;
}

int SetHardwareRendering(int hardware) {
    settings.hardware = hardware;
    return 0;
}

int InitKit() {
    if (core.started) return 0;
    // Software rendering keeps the same GL renderer on Mesa's software driver; the switch
    // must be in the environment before the GL context exists.
    if (settings.hardware == 0) setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the game paces its own frames
    // The pad is read whether or not the window has the focus (the game runs on while
    // inactive; a window without focus, as in headless runs, would otherwise see no pad).
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // SIGTERM and SIGINT are the kit's own (CatchQuitSignals): SDL's handlers would turn them
    // into a quit event only seen when events are next read, not while the game loads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        return Fail("cannot start SDL video", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::fprintf(stderr, "kit: no game controllers: %s\n", SDL_GetError());

    int w = int(std::lround(settings.width * (settings.windowed ? settings.scaleX : 1.0)));
    int h = int(std::lround(settings.height * (settings.windowed ? settings.scaleY : 1.0)));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!settings.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    int x = settings.startPositionSet ? settings.startX : int(SDL_WINDOWPOS_CENTERED);
    int y = settings.startPositionSet ? settings.startY : int(SDL_WINDOWPOS_CENTERED);
    core.window = SDL_CreateWindow(settings.title.c_str(), x, y, std::max(w, 1), std::max(h, 1),
                                   flags);
    if (!core.window) return Fail("cannot open the window", SDL_GetError());
    core.renderer = CreateRenderer();
    if (!core.renderer) return Fail("cannot create a renderer", "no OpenGL ES 2 or OpenGL driver");
    core.backScreen = SDL_CreateTexture(core.renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, ScreenWidth, ScreenHeight);
    if (!core.backScreen) return Fail("cannot create the back screen", SDL_GetError());
    if (SDL_SetRenderTarget(core.renderer, core.backScreen) != 0)
        return Fail("cannot draw to the back screen", SDL_GetError());

    int imageFlags = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(imageFlags) & imageFlags) != imageFlags)
        std::fprintf(stderr, "kit: picture decoders missing: %s\n", IMG_GetError());
    if (!StartText()) return Fail("cannot start the font renderer", TTF_GetError());

    core.started = true;
    core.closed = false;
    core.focusLost = false;
    core.thread = SDL_ThreadID();
    if (!OpenSound()) std::fprintf(stderr, "kit: running without sound\n");
    OpenPresentControllers();
    SDL_SetRenderDrawColor(core.renderer, 0, 0, 0, 255);
    SDL_RenderClear(core.renderer);
    ApplyClip();
    return 0;
}

int EndKit() {
    if (!core.started) return 0;
    ShutDown();
    return 0;
}

int SetDrawTarget(int target) {
    if (!core.started || target != -2) return -1;
    FlushBatch();
    if (SDL_SetRenderTarget(core.renderer, core.backScreen) != 0) return -1;
    ApplyClip();  // SDL forgets the clip rectangle when the target changes
    return 0;
}

int SetDrawClipRect(int x1, int y1, int x2, int y2) {
    FlushBatch();
    int left = std::clamp(std::min(x1, x2), 0, ScreenWidth);
    int right = std::clamp(std::max(x1, x2), 0, ScreenWidth);
    int top = std::clamp(std::min(y1, y2), 0, ScreenHeight);
    int bottom = std::clamp(std::max(y1, y2), 0, ScreenHeight);
    // The right and bottom edges are outside the rectangle.
    drawState.clip = {left, top, right - left, bottom - top};
    ApplyClip();
    return 0;
}

int SetTextureFilter(int mode) {
    FlushBatch();
    drawState.filter = mode ? 1 : 0;
    return 0;
}

int ProcessWindowMessages() {
    if (!core.started) return 0;
    SDL_Event event;
    for (;;) {
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) core.closed = true;
            if (event.type == SDL_WINDOWEVENT) {
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) core.closed = true;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    core.focusLost = true;
                    ReleaseAllKeys();
                }
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) core.focusLost = false;
            }
            HandleInputEvent(event);
        }
        if (TakeQuitSignal()) core.closed = true;
        // Unless asked to run while inactive, the game waits here while another window has
        // the focus.
        if (core.closed || settings.runWhenInactive || !core.focusLost) break;
        SDL_WaitEventTimeout(nullptr, 100);
    }
    ServiceSound();
    return core.closed ? -1 : 0;
}

int ClearDrawTarget() {
    if (!core.started) return -1;
    FlushBatch();
    MakePendingLayers();
    SDL_SetRenderDrawColor(core.renderer, 0, 0, 0, 255);
    return SDL_RenderClear(core.renderer) == 0 ? 0 : -1;
}

int FlipScreen() {
    if (!core.started) return -1;
    FlushBatch();
    // The back screen's last part and the window's go to the rasteriser as parts of their
    // own, fenced like every other (a change of target or the present would end them
    // unfenced).
    HandOverPart();
    SDL_Renderer* renderer = core.renderer;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    int outW = ScreenWidth, outH = ScreenHeight;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    // The largest 4:3 rectangle that fits, centred; the rest stays black.
    double scale = std::min(double(outW) / ScreenWidth, double(outH) / ScreenHeight);
    int w = std::max(1, int(ScreenWidth * scale)), h = std::max(1, int(ScreenHeight * scale));
    SDL_Rect dst = {(outW - w) / 2, (outH - h) / 2, w, h};
    bool exact = w == ScreenWidth && h == ScreenHeight;
    SDL_SetTextureScaleMode(core.backScreen, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(core.backScreen, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, core.backScreen, nullptr, &dst);
    SDL_RenderPresent(renderer);
    HandOverPart();
    SDL_SetRenderTarget(renderer, core.backScreen);
    ApplyClip();
    return 0;
}

int SetArchiveFileAccess(int) { return 0; }

// ---- test hooks ----

int ReadBackScreenPixels(unsigned* argb) {
    if (!core.started || !argb) return -1;
    FlushBatch();
    SDL_SetRenderTarget(core.renderer, core.backScreen);
    ApplyClip();
    return SDL_RenderReadPixels(core.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb,
                                ScreenWidth * 4) == 0 ? 0 : -1;
}

int ReadBackScreenPixel(int x, int y, unsigned* argb) {
    if (!core.started || !argb || x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight)
        return -1;
    FlushBatch();
    SDL_Rect one = {x, y, 1, 1};
    return SDL_RenderReadPixels(core.renderer, &one, SDL_PIXELFORMAT_ARGB8888, argb, 4) == 0 ? 0
                                                                                            : -1;
}

int RendererCallCount() { return GeometryCallCount(); }

void DropDraws(int on) { SetDrawsDropped(on != 0); }

double DrawnQuadPixels() { return QueuedQuadArea(); }

const char* RendererName() {
    static SDL_RendererInfo info;
    if (!core.started || SDL_GetRendererInfo(core.renderer, &info) != 0) return "";
    return info.name;
}
