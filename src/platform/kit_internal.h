// Shared state of the kit over SDL2: the window and renderer, the draw state, the batch of
// textured and plain triangles, the picture table and the hooks between the kit's files.
// Only the kit's own files include this header.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/kit.h"

namespace kit {

// The game always draws a 640x480 back screen.
constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

// Settings recorded before InitKit (the title also applies live afterwards).
struct Settings {
    int width = 640, height = 480, depth = 16, rate = 60;
    int windowed = 0;  // full screen unless the game asks for a window
    double scaleX = 1.0, scaleY = 1.0;
    bool startPositionSet = false;
    int startX = 0, startY = 0;
    int hardware = 1;
    int runWhenInactive = 0;
    std::string title = "Lattice Embers";
};

struct Core {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* backScreen = nullptr;
    bool started = false;
    bool closed = false;      // the window was closed or the program was asked to quit
    bool focusLost = false;   // a focus-lost event came and no focus-gained since
};

// Sticky drawing state: blend pair, tint, clip rectangle, texture filter.
struct DrawState {
    int blendMode = 0;
    int blendParam = 255;
    int tint[3] = {255, 255, 255};
    SDL_Rect clip = {0, 0, ScreenWidth, ScreenHeight};
    int filter = 0;  // 0 nearest, 1 bilinear
};

extern Settings settings;
extern Core core;
extern DrawState drawState;

// Handles for pictures, sounds and fonts come from one counter: 1 upward, never reused.
int NewHandle();

// ---- batch (kit_batch.cpp) ----
// The colour and blend one draw paints with: the base colour times the tint, premultiplied
// by the blend parameter, and the blend function of the current mode.
struct Paint {
    SDL_BlendMode blend;
    SDL_Color colour;
};
// opaqueSource: every pixel of the source is opaque (shapes, pictures without transparent
// pixels, pictures drawn with transparency off); full-strength normal drawing then skips
// blending altogether, which is much cheaper on a software rasteriser.
Paint PaintFor(KitColor base, bool opaqueSource);
// Two triangles (0,1,2) and (0,2,3). texture nullptr draws plain colour.
void QueueQuad(SDL_Texture* texture, const Paint& paint, const SDL_FPoint corners[4],
               const SDL_FPoint uv[4]);
// An axis-aligned run of whole pixels.
void QueueRect(const Paint& paint, int x, int y, int w, int h);
// Triangles given as vertex triples, each vertex with its own colour.
void QueueTriangles(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices,
                    int count);
// Sends the pending triangles to the renderer. Every state change that the batch does not
// carry (target, clip, filter, clearing, reading back, freeing a texture) flushes first.
void FlushBatch();
int GeometryCallCount();

// ---- pictures (kit_images.cpp) ----
// One decoded file, a movie, or an atlas page of small pictures: the textures every handle
// cut from it shares.
struct Sheet {
    std::string path;
    int width = 0, height = 0;
    // [0] drawn with transparency: premultiplied alpha, pictures without an alpha channel
    //     with pure black keyed out. [1] drawn opaque (alpha ignored). Equal when the
    //     picture has no transparent pixel; [1] is made on first use.
    SDL_Texture* texture[2] = {nullptr, nullptr};
    void* movie = nullptr;  // the movie player's state for a movie picture
    ~Sheet();
};

struct Picture {
    std::shared_ptr<Sheet> sheet;
    SDL_Rect source;  // the cell inside the sheet
    bool opaque = false;  // no transparent pixel in the picture's file
};

// nullptr for 0, -1, deleted and unknown handles.
Picture* FindPicture(int handle);
SDL_Texture* SheetTexture(Sheet& sheet, bool transparent);
// Registers a picture under a new handle.
int AddPicture(const Picture& picture);
// An ARGB8888 static texture holding these pixels (w x h, tightly packed).
SDL_Texture* MakeTexture(const Uint32* pixels, int w, int h);
void ReleasePictures();
// True when a load of `path` should fail without a line on stderr: the game has asked not
// to hear about files that are not there (SetMissingFileReports) and this one is not.
bool QuietlyMissing(const char* path);

// ---- movies (kit_movies.cpp) ----
// Opens a movie file as a picture handle; -1 when it cannot.
int OpenMovieImage(const char* path);
// A movie picture's texture (keyed black for transparent draws) brought up to the kit
// clock; called as it is drawn.
SDL_Texture* MovieTexture(Sheet& sheet, bool transparent);
// Frees the movie's decoder (not its textures).
void CloseMovie(Sheet& sheet);

// ---- text (kit_text.cpp) ----
bool StartText();
void ReleaseFonts();

// ---- sound (kit_sound.cpp) ----
bool OpenSound();
void CloseSound();
// Main-thread upkeep once per pass (looping sounds resumed part-way continue their loop).
void ServiceSound();

// ---- input (kit_input.cpp) ----
void HandleInputEvent(const SDL_Event& event);
void OpenPresentControllers();
void CloseControllers();
void ReleaseAllKeys();

}  // namespace kit
