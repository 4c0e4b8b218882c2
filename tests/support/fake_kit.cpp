/*
 * A fake of the drawing, sound, input, clock and window kit calls the game makes, keeping
 * everything in one static State reached through S(). Loads hand out integer handles from a
 * counter. A handle stays in the map only while it is live, so calls on deleted handles or handles
 * of the wrong kind return -1. Each draw is recorded with the blend, tint and clip current at the
 * call. Input is taken from queued frames first and from held keys after them. Time moves only
 * through Sleep, Advance and SetNow. Reset puts every part back to its start.
 */
#include "support/fake_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>

namespace fakekit {
namespace {

// A movie is an ordinary image handle with the movie flag set, so LiveImage accepts it. The 32 x
// 32 size holds unless SetImageSize named the path, or the handle is a grid cell.
struct Handle {
    std::string path;
    int width = 32, height = 32;
    bool sound = false;
    bool movie = false;
    bool font = false;
    int fontSize = 16;
};

struct State {
    std::vector<Draw> draws;
    std::vector<std::string> loads;
    std::vector<SoundCall> soundCalls;
    std::map<int, Handle> handles;  // live handles only
    std::map<std::string, std::pair<int, int>> sizes;
    std::vector<std::string> failParts;
    std::map<int, bool> playing;
    std::map<int, int> volumes;
    // The counter starts at 1 and is never rewound except by Reset, so 0 is never a handle and a
    // deleted handle never comes back to life.
    int nextHandle = 1;
    // This mode applies to the next LoadSoundFile only, which records it and puts it back to 0.
    int soundLoadMode = 0;
    std::vector<int> soundLoadModes;
    // Missing-file reports are on by default. While they are off, each sound, image or grid load
    // is counted in quietFileLoads.
    int missingFileReports = 1;
    int quietFileLoads = 0;

    std::set<int> heldKeys;
    int heldPad = 0;
    std::deque<InputFrame> queue;
    // These are the pad bits taken by the last GetAllKeyStates. GetPadInputBits returns them, so a
    // frame must read keys before it reads the pad.
    int framePad = 0;
    std::vector<std::string> logLines;

    // The clock starts at 1000 ms.
    int now = 1000;
    std::vector<int> sleeps;
    std::function<void()> clockHook;
    // A value of 0 means the window is never closed.
    int closeAt = 0;
    int windowCalls = 0;
    int flips = 0;
    int clears = 0;
    int initResult = 0;
    int drawTargetResult = 0;
    bool started = false;
    int endKitCalls = 0;
    ScreenSettings screen;

    std::deque<int> randomQueue;
    int randomCalls = 0;

    // The blend mode, tint and clip start at mode 0 with param 255, white and 640 x 480. Record
    // copies them into each draw.
    int blendMode = 0, blendParam = 255;
    int tint[3] = {255, 255, 255};
    int clip[4] = {0, 0, 640, 480};
    std::map<int, int> movieState;
    std::vector<int> deleteCalls;
    std::vector<int> prepareCalls;
};

// The State is a function-local static, built on first use and kept for the whole program. Only
// Reset clears it.
State& S() {
    static State s;
    return s;
}

// A path fails when it contains any registered part as a substring. Font faces are matched the
// same way.
bool Fails(const std::string& path) {
    for (const auto& part : S().failParts)
        if (path.find(part) != std::string::npos) return true;
    return false;
}

int NewHandle(const Handle& h) {
    int id = S().nextHandle++;
    S().handles[id] = h;
    return id;
}

// The reference points into draws and holds only until the next push_back. Callers set the draw's
// extra fields at once, in the same expression or statement.
Draw& Record(const char* op, int image, std::initializer_list<double> args) {
    Draw d;
    d.op = op;
    d.image = image;
    d.args = args;
    d.blendMode = S().blendMode;
    d.blendParam = S().blendParam;
    std::memcpy(d.tint, S().tint, sizeof d.tint);
    std::memcpy(d.clip, S().clip, sizeof d.clip);
    S().draws.push_back(d);
    return S().draws.back();
}

// Sound and font handles are not images. Movies and grid cells are.
bool LiveImage(int image) {
    auto it = S().handles.find(image);
    return it != S().handles.end() && !it->second.sound && !it->second.font;
}

bool LiveMovie(int movie) {
    auto it = S().handles.find(movie);
    return it != S().handles.end() && it->second.movie;
}

bool LiveSound(int sound) {
    auto it = S().handles.find(sound);
    return it != S().handles.end() && it->second.sound;
}

int FontSize(int font) {
    auto it = S().handles.find(font);
    if (it == S().handles.end() || !it->second.font) return -1;
    return it->second.fontSize;
}

// Text longer than 4095 characters is cut short by vsnprintf.
std::string Format(const char* format, va_list args) {
    char buffer[4096];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    return buffer;
}

}  // namespace

// Rebuilding the whole State restarts handles at 1 and the clock at 1000, and empties every queue
// and record.
void Reset() { S() = State(); }

const std::vector<Draw>& Draws() { return S().draws; }
void ClearDraws() { S().draws.clear(); }
std::vector<Draw> DrawsOf(const std::string& op) {
    std::vector<Draw> out;
    for (const auto& d : S().draws)
        if (d.op == op) out.push_back(d);
    return out;
}

const std::vector<std::string>& Loads() { return S().loads; }
// An unknown or deleted handle gives an empty path.
std::string PathOf(int handle) {
    auto it = S().handles.find(handle);
    return it == S().handles.end() ? "" : it->second.path;
}
void FailLoadsContaining(const std::string& part) { S().failParts.push_back(part); }
int MissingFileReports() { return S().missingFileReports; }
int QuietFileLoads() { return S().quietFileLoads; }
void SetImageSize(const std::string& path, int width, int height) {
    S().sizes[path] = {width, height};
}
bool IsLive(int handle) { return S().handles.count(handle) != 0; }
const std::vector<int>& DeleteCalls() { return S().deleteCalls; }
const std::vector<int>& PrepareCalls() { return S().prepareCalls; }
// A live movie never given a state reads 0, because operator[] inserts the default.
int MovieState(int movie) {
    if (!LiveMovie(movie)) return -1;
    return S().movieState[movie];
}
void SetMovieState(int movie, int state) { S().movieState[movie] = state; }

const std::vector<SoundCall>& SoundCalls() { return S().soundCalls; }
void ClearSoundCalls() { S().soundCalls.clear(); }
// For an unknown handle operator[] inserts false, so it reads as not playing.
bool IsPlaying(int sound) { return S().playing[sound]; }
int Volume(int sound) {
    auto it = S().volumes.find(sound);
    return it == S().volumes.end() ? -1 : it->second;
}
int SoundLoadMode() { return S().soundLoadMode; }
const std::vector<int>& SoundLoadModes() { return S().soundLoadModes; }

// Scan codes are folded into 0..255 to match the 256-entry table that GetAllKeyStates fills.
void SetKey(int scanCode, bool down) {
    if (down)
        S().heldKeys.insert(scanCode & 255);
    else
        S().heldKeys.erase(scanCode & 255);
}
void SetPadBits(int bits) { S().heldPad = bits; }
void ReleaseAll() {
    S().heldKeys.clear();
    S().heldPad = 0;
}
void QueueInput(const InputFrame& frame) { S().queue.push_back(frame); }
void QueueInput(const std::vector<InputFrame>& frames) {
    for (const auto& f : frames) S().queue.push_back(f);
}
size_t QueuedInput() { return S().queue.size(); }
const std::vector<std::string>& LogLines() { return S().logLines; }

int Now() { return S().now; }
void SetNow(int milliseconds) { S().now = milliseconds; }
// The clock wraps like the kit's 31-bit counter.
void Advance(int milliseconds) {
    // The addition is done unsigned and masked to 31 bits, so 0x7fffffff plus 1 gives 0 and does
    // not overflow.
    S().now = static_cast<int>((static_cast<unsigned>(S().now) + static_cast<unsigned>(milliseconds)) &
                               0x7fffffffu);
}
const std::vector<int>& Sleeps() { return S().sleeps; }
void OnClockRead(std::function<void()> hook) { S().clockHook = std::move(hook); }
void CloseWindowAtCall(int call) { S().closeAt = call; }
int WindowMessageCalls() { return S().windowCalls; }
int FlipCount() { return S().flips; }
int ClearCount() { return S().clears; }
void SetInitResult(int result) { S().initResult = result; }
void SetDrawTargetResult(int result) { S().drawTargetResult = result; }
bool KitStarted() { return S().started; }
int EndKitCalls() { return S().endKitCalls; }
const ScreenSettings& Screen() { return S().screen; }

void QueueRandomUpTo(const std::vector<int>& values) {
    for (int v : values) S().randomQueue.push_back(v);
}
int RandomUpToCalls() { return S().randomCalls; }

int CurrentBlendMode() { return S().blendMode; }
int CurrentBlendParam() { return S().blendParam; }
void CurrentTint(int out[3]) { std::memcpy(out, S().tint, sizeof S().tint); }

}  // namespace fakekit

using fakekit::S;

// ---- window and frame ----
int SetRunWhenInactive(int flag) { S().screen.runWhenInactive = flag; return 0; }
int SetWindowTitle(const char* title) { S().screen.title = title ? title : ""; return 0; }
int SetScreenMode(int width, int height, int depth, int rate) {
    S().screen.width = width;
    S().screen.height = height;
    S().screen.depth = depth;
    S().screen.rate = rate;
    return 0;
}
int ChangeWindowMode(int windowed) { S().screen.windowed = windowed; return 0; }
int SetWindowScale(double x, double y) {
    S().screen.scaleX = x;
    // A negative y scale means the same scale as x.
    S().screen.scaleY = y < 0 ? x : y;
    return 0;
}
int SetWindowStartPosition(int x, int y) {
    S().screen.startX = x;
    S().screen.startY = y;
    return 0;
}
int SetHardwareRendering(int hardware) { S().screen.hardware = hardware; return 0; }
// Logic tests send no signals, and nothing ends a fake run but the game itself.
int CatchQuitSignals() { return 0; }
void BeginFileSave(const char*) {}
void EndFileSave() {}
int InitKit() {
    // A failure code is returned as it is and leaves the kit marked as not started.
    if (S().initResult == 0) S().started = true;
    return S().initResult;
}
int EndKit() {
    S().endKitCalls++;
    S().started = false;
    return 0;
}
int SetDrawTarget(int) { return S().drawTargetResult; }
int SetDrawClipRect(int x1, int y1, int x2, int y2) {
    int* c = S().clip;
    c[0] = x1; c[1] = y1; c[2] = x2; c[3] = y2;
    return 0;
}
int SetTextureFilter(int mode) { S().screen.textureFilter = mode; return 0; }
int ProcessWindowMessages() {
    S().windowCalls++;
    // With closeAt 3, calls 1 and 2 return 0, and call 3 and every call after it return -1.
    return (S().closeAt > 0 && S().windowCalls >= S().closeAt) ? -1 : 0;
}
int ClearDrawTarget() { S().clears++; return 0; }
int FlipScreen() { S().flips++; return 0; }
int SetArchiveFileAccess(int) { return 0; }
int GetMilliseconds() {
    // The hook runs before the read, so a hook that advances the clock is seen by this same call.
    if (S().clockHook) S().clockHook();
    return S().now & 0x7fffffff;
}
void Sleep(int milliseconds) {
    // Every sleep is logged, zero and negative ones included, but only a positive one moves the
    // clock.
    S().sleeps.push_back(milliseconds);
    if (milliseconds > 0) fakekit::Advance(milliseconds);
}

// ---- input ----
int GetAllKeyStates(char* states) {
    std::memset(states, 0, 256);
    const std::set<int>* keys = &S().heldKeys;
    fakekit::InputFrame frame;
    // A queued frame beats held keys and brings its own pad bits. Once the queue is empty, held
    // keys and held pad bits are used.
    if (!S().queue.empty()) {
        frame = S().queue.front();
        S().queue.pop_front();
        keys = &frame.keys;
        S().framePad = frame.padBits;
    } else {
        S().framePad = S().heldPad;
    }
    for (int k : *keys) states[k & 255] = 1;
    return 0;
}
// Only pad 1 reports anything.
int GetPadInputBits(int pad) { return pad == 1 ? S().framePad : 0; }
int PrintToScreenLog(const char* text) {
    S().logLines.push_back(text ? text : "");
    return 0;
}

// ---- sound ----
int SetSoundLoadMode(int mode) { S().soundLoadMode = mode; return 0; }
int LoadSoundFile(const char* path, int, int) {
    std::string p = path ? path : "";
    // The load and its mode are recorded, and the mode is used up, even when the load then fails.
    S().loads.push_back("sound:" + p);
    if (!S().missingFileReports) S().quietFileLoads++;
    S().soundLoadModes.push_back(S().soundLoadMode);
    S().soundLoadMode = 0;
    if (fakekit::Fails(p)) return -1;
    fakekit::Handle h;
    h.path = p;
    h.sound = true;
    return fakekit::NewHandle(h);
}
// Deleting drops the handle and its playing flag. Its stored volume stays for Volume to read.
int DeleteSound(int sound) {
    if (!fakekit::LiveSound(sound)) return -1;
    S().soundCalls.push_back({"Delete", sound, 0, 0});
    S().handles.erase(sound);
    S().playing.erase(sound);
    return 0;
}
int PlaySoundHandle(int sound, int mode, int fromStart) {
    if (!fakekit::LiveSound(sound)) return -1;
    S().soundCalls.push_back({"Play", sound, mode, fromStart});
    S().playing[sound] = true;
    return 0;
}
int StopSoundHandle(int sound) {
    if (!fakekit::LiveSound(sound)) return -1;
    S().soundCalls.push_back({"Stop", sound, 0, 0});
    S().playing[sound] = false;
    return 0;
}
int IsSoundPlaying(int sound) {
    if (!fakekit::LiveSound(sound)) return -1;
    return S().playing[sound] ? 1 : 0;
}
int SetSoundVolume(int volume, int sound) {
    if (!fakekit::LiveSound(sound)) return -1;
    // The volume is clamped, so 300 is logged and stored as 255.
    volume = std::clamp(volume, 0, 255);
    S().soundCalls.push_back({"Volume", sound, volume, 0});
    S().volumes[sound] = volume;
    return 0;
}

// ---- loading ----
int LoadImageFile(const char* path, int) {
    std::string p = path ? path : "";
    S().loads.push_back("image:" + p);
    if (!S().missingFileReports) S().quietFileLoads++;
    if (fakekit::Fails(p)) return -1;
    fakekit::Handle h;
    h.path = p;
    auto it = S().sizes.find(p);
    if (it != S().sizes.end()) {
        h.width = it->second.first;
        h.height = it->second.second;
    }
    // A movie is told by a case-sensitive match on the path's last four characters.
    std::string ext = p.size() >= 4 ? p.substr(p.size() - 4) : "";
    h.movie = ext == ".wmv" || ext == ".mpg" || ext == ".avi";
    return fakekit::NewHandle(h);
}
int LoadImageGrid(const char* path, int cells, int, int, int cellWidth, int cellHeight,
                  int* table, int) {
    std::string p = path ? path : "";
    S().loads.push_back("grid:" + p);
    if (!S().missingFileReports) S().quietFileLoads++;
    // On failure every cell of the table is set to -1. On success each cell gets its own handle
    // sized to the cell.
    if (fakekit::Fails(p)) {
        for (int i = 0; i < cells; i++) table[i] = -1;
        return -1;
    }
    for (int i = 0; i < cells; i++) {
        fakekit::Handle h;
        h.path = p;
        h.width = cellWidth;
        h.height = cellHeight;
        table[i] = fakekit::NewHandle(h);
    }
    return 0;
}
int CreateFontToHandle(const char* face, int size, int, int, int, int, int, int) {
    // Font loads are recorded but never counted as quiet file loads.
    std::string f = face ? face : "";
    S().loads.push_back("font:" + f);
    if (fakekit::Fails(f)) return -1;
    fakekit::Handle h;
    h.path = f;
    h.font = true;
    h.fontSize = size;
    return fakekit::NewHandle(h);
}
int SetMissingFileReports(int on) {
    S().missingFileReports = on != 0 ? 1 : 0;
    return 0;
}
int GetImageSize(int image, int* width, int* height) {
    if (!fakekit::LiveImage(image)) return -1;
    if (width) *width = S().handles[image].width;
    if (height) *height = S().handles[image].height;
    return 0;
}

int PrepareImage(int image) {
    // The prepare call is logged before the check, so dead handles show up too.
    S().prepareCalls.push_back(image);
    return fakekit::LiveImage(image) ? 0 : -1;
}
int PrepareFont(int font) {
    S().prepareCalls.push_back(font);
    auto it = S().handles.find(font);
    return it != S().handles.end() && it->second.font ? 0 : -1;
}

// ---- drawing ----
int DrawImage(int x, int y, int image, int transparent) {
    if (!fakekit::LiveImage(image)) return -1;
    fakekit::Record("DrawImage", image, {double(x), double(y)}).transparent = transparent;
    return 0;
}
int DrawImageRotated(int x, int y, double scale, double angle, int image, int transparent,
                     int turn) {
    if (!fakekit::LiveImage(image)) return -1;
    auto& d = fakekit::Record("DrawImageRotated", image, {double(x), double(y), scale, angle});
    d.transparent = transparent;
    d.turn = turn;
    return 0;
}
int DrawImageRotatedF(float x, float y, double scale, double angle, int image, int transparent,
                      int turn) {
    if (!fakekit::LiveImage(image)) return -1;
    auto& d = fakekit::Record("DrawImageRotatedF", image, {double(x), double(y), scale, angle});
    d.transparent = transparent;
    d.turn = turn;
    return 0;
}
int DrawImageQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                  float y4, int image, int transparent) {
    if (!fakekit::LiveImage(image)) return -1;
    fakekit::Record("DrawImageQuad", image, {x1, y1, x2, y2, x3, y3, x4, y4}).transparent =
        transparent;
    return 0;
}
int DeleteImage(int image, int) {
    // The call is logged even when it fails. A sound or font handle is not an image, so it is
    // refused here.
    S().deleteCalls.push_back(image);
    if (!fakekit::LiveImage(image)) return -1;
    S().handles.erase(image);
    return 0;
}
int SetBlendMode(int mode, int param) {
    S().blendMode = mode;
    // The param is clamped to 0..255 and the mode is taken as given.
    S().blendParam = std::clamp(param, 0, 255);
    return 0;
}
int SetDrawTint(int red, int green, int blue) {
    S().tint[0] = std::clamp(red, 0, 255);
    S().tint[1] = std::clamp(green, 0, 255);
    S().tint[2] = std::clamp(blue, 0, 255);
    return 0;
}
int DrawRectShape(int x1, int y1, int x2, int y2, KitColor colour, int fill) {
    // Shapes take no image, so they are recorded with image 0 and never refused.
    auto& d = fakekit::Record("DrawRectShape", 0, {double(x1), double(y1), double(x2), double(y2)});
    d.colour = colour;
    d.fill = fill;
    return 0;
}
int DrawCircleShape(int x, int y, int radius, KitColor colour, int fill) {
    auto& d = fakekit::Record("DrawCircleShape", 0, {double(x), double(y), double(radius)});
    d.colour = colour;
    d.fill = fill;
    return 0;
}
int DrawTriangleShape(int x1, int y1, int x2, int y2, int x3, int y3, KitColor colour,
                      int fill) {
    auto& d = fakekit::Record("DrawTriangleShape", 0,
                              {double(x1), double(y1), double(x2), double(y2), double(x3), double(y3)});
    d.colour = colour;
    d.fill = fill;
    return 0;
}
int DrawLineShape(int x1, int y1, int x2, int y2, KitColor colour, int thickness) {
    auto& d = fakekit::Record("DrawLineShape", 0,
                              {double(x1), double(y1), double(x2), double(y2), double(thickness)});
    d.colour = colour;
    return 0;
}
int DrawPoint(int x, int y, KitColor colour) {
    fakekit::Record("DrawPoint", 0, {double(x), double(y)}).colour = colour;
    return 0;
}
int DrawStringWithFont(int x, int y, const char* text, KitColor colour, int font,
                       KitColor edgeColour, int vertical) {
    if (fakekit::FontSize(font) < 0) return -1;
    auto& d = fakekit::Record("DrawStringWithFont", font, {double(x), double(y)});
    d.text = text ? text : "";
    d.colour = colour;
    d.edgeColour = edgeColour;
    return 0;
}
int MeasureFormattedStringWithFont(int font, const char* format, ...) {
    if (fakekit::FontSize(font) < 0) return -1;
    va_list args;
    va_start(args, format);
    std::string text = fakekit::Format(format, args);
    va_end(args);
    // The width is the formatted length times FakeCharWidth, whatever the font's size.
    return int(text.size()) * fakekit::FakeCharWidth;
}
int DrawFormattedString(int x, int y, KitColor colour, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = fakekit::Format(format, args);
    va_end(args);
    auto& d = fakekit::Record("DrawFormattedString", 0, {double(x), double(y)});
    d.text = text;
    d.colour = colour;
    return 0;
}
int MeasureString(const char* text, int length, int) {
    if (!text) return 0;
    // The length is capped at the text's own length, and a negative length measures 0.
    int n = std::min<int>(length, int(std::strlen(text)));
    return std::max(n, 0) * fakekit::FakeCharWidth;
}
int SetDefaultFontSize(int size) { S().screen.defaultFontSize = size; return 0; }
// ---- movies ----
int PlayImageMovie(int movie, int, int) {
    if (!fakekit::LiveMovie(movie)) return -1;
    // Movie play and pause set the state GetImageMovieState reports (1 and 0) and are logged with
    // the sound calls.
    S().movieState[movie] = 1;
    S().soundCalls.push_back({"MoviePlay", movie, 0, 0});
    return 0;
}
int PauseImageMovie(int movie, int) {
    if (!fakekit::LiveMovie(movie)) return -1;
    S().movieState[movie] = 0;
    S().soundCalls.push_back({"MoviePause", movie, 0, 0});
    return 0;
}
int SeekImageMovie(int movie, int milliseconds) {
    if (!fakekit::LiveMovie(movie)) return -1;
    S().soundCalls.push_back({"MovieSeek", movie, milliseconds, 0});
    return 0;
}
int GetImageMovieState(int movie) { return fakekit::MovieState(movie); }

// ---- 3-D ----
int DrawTriangles3D(const KitVertex3D* vertices, int triangles, int image, int transparent) {
    if (!fakekit::LiveImage(image) || !vertices) return -1;
    // The args hold the triangle count, then x, y, z and a for each of three vertices per
    // triangle, so 2 triangles give 1 + 24 args.
    auto& d = fakekit::Record("DrawTriangles3D", image, {double(triangles)});
    d.transparent = transparent;
    for (int i = 0; i < triangles * 3; i++) {
        d.args.push_back(vertices[i].x);
        d.args.push_back(vertices[i].y);
        d.args.push_back(vertices[i].z);
        d.args.push_back(vertices[i].a);
    }
    return 0;
}
int SetViewportTransform(const KitMatrix* matrix) {
    if (!matrix) return -1;
    // Centre, then the half sizes (the y half negative: screen y grows downward).
    fakekit::Record("SetViewportTransform", 0,
                    {matrix->m[3][0], matrix->m[3][1], matrix->m[0][0], matrix->m[1][1]});
    return 0;
}

// ---- helpers ----
int RandomUpTo(int n) {
    S().randomCalls++;
    // An empty queue gives 0. Queued values are clamped to [0, n], so 7 with n 5 gives 5, and any
    // value with a negative n gives 0.
    if (S().randomQueue.empty()) return 0;
    int v = S().randomQueue.front();
    S().randomQueue.pop_front();
    return std::clamp(v, 0, std::max(n, 0));
}
// The seed is ignored, since values come only from the queue.
void SeedRandomUpTo(unsigned int) {}
