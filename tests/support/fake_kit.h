// The recording fake of the kit: logic tests link it in place of the real kit. It logs
// every draw with the blend pair, tint and clip in force, every load and every sound call,
// plays scripted key and pad states pass by pass, and keeps a virtual millisecond clock
// that Sleep advances, so no test waits on real time.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/kit.h"

namespace fakekit {

// One recorded drawing call with the kit state in force when it was made.
struct Draw {
    std::string op;          // the kit operation's name, e.g. "DrawImageRotatedF"
    int image = 0;           // image or font handle (0 for shapes)
    std::vector<double> args;  // the numeric arguments in call order (handles and colours left out)
    KitColor colour = 0;
    KitColor edgeColour = 0;
    int fill = 0;
    int transparent = 0;
    int turn = 0;
    std::string text;        // texts (formats already expanded)
    int blendMode = 0, blendParam = 255;
    int tint[3] = {255, 255, 255};
    int clip[4] = {0, 0, 640, 480};
};

struct SoundCall {
    std::string op;   // "Play", "Stop", "Delete", "Volume"
    int sound = 0;
    int a = 0, b = 0;  // Play: mode, fromStart; Volume: volume
};

// One pass of scripted input.
struct InputFrame {
    std::set<int> keys;  // scan codes held
    int padBits = 0;
};

// Everything back to a fresh kit: no handles, empty logs, clock at 1000 ms, no input,
// draw state (blend 0/255, tint 255, clip full screen).
void Reset();

// ---- draws ----
const std::vector<Draw>& Draws();
void ClearDraws();
// Draws of one operation only.
std::vector<Draw> DrawsOf(const std::string& op);

// ---- loads and handles ----
// Every load request in order, as "image:<path>", "grid:<path>", "sound:<path>",
// "font:<face>".
const std::vector<std::string>& Loads();
// The path (or font face) a handle was loaded from; "" for an unknown handle.
std::string PathOf(int handle);
// Loads whose path contains one of these substrings fail with -1.
void FailLoadsContaining(const std::string& part);
// What SetMissingFileReports last set (1 at the start), and how many picture, grid and
// sound loads were asked for while it was 0.
int MissingFileReports();
int QuietFileLoads();
// Size reported for pictures loaded from this path (default 32x32; grid cells report the
// cell size given to LoadImageGrid).
void SetImageSize(const std::string& path, int width, int height);
bool IsLive(int handle);
// Every DeleteImage call's handle in order, also those the kit rejected.
const std::vector<int>& DeleteCalls();
// Every PrepareImage and PrepareFont call's handle in order, also those the kit rejected.
const std::vector<int>& PrepareCalls();
// Width of a text in the fake: 8 pixels per byte for every font (so tests can compute it).
constexpr int FakeCharWidth = 8;

// ---- movies ----
// Pictures loaded from .wmv, .mpg and .avi files are movies. Play sets the state 1, pause
// 0 (a paused movie reads as stopped); seeks are logged in SoundCalls as "MovieSeek" with
// the time, plays and pauses as "MoviePlay" and "MoviePause". The movie operations reject
// (-1) every handle that is not a live movie.
int MovieState(int movie);
// Makes a movie read as ended (0) or playing (1), as the clock would.
void SetMovieState(int movie, int state);

// ---- sound ----
const std::vector<SoundCall>& SoundCalls();
void ClearSoundCalls();
bool IsPlaying(int sound);
int Volume(int sound);      // -1 when never set
int SoundLoadMode();
// The load mode in force at each LoadSoundFile, in order (2 = streamed).
const std::vector<int>& SoundLoadModes();

// ---- input ----
void SetKey(int scanCode, bool down);
void SetPadBits(int bits);
void ReleaseAll();
// Queued passes are consumed one per GetAllKeyStates call (the pad bits go with them);
// when the queue is empty the held state set by SetKey/SetPadBits is used.
void QueueInput(const InputFrame& frame);
void QueueInput(const std::vector<InputFrame>& frames);
size_t QueuedInput();
const std::vector<std::string>& LogLines();  // PrintToScreenLog

// ---- clock and window ----
int Now();
void SetNow(int milliseconds);
// Moves the clock on; like the kit's counter it wraps from 2^31 - 1 to 0.
void Advance(int milliseconds);
// Each Sleep call's argument, in order (Sleep also advances the clock).
const std::vector<int>& Sleeps();
// Called at every GetMilliseconds; lets a test move the clock as work "takes time".
void OnClockRead(std::function<void()> hook);
// ProcessWindowMessages reports a closed window from its n-th call on (1-based); 0 never.
void CloseWindowAtCall(int call);
int WindowMessageCalls();
int FlipCount();
int ClearCount();
// InitKit / SetDrawTarget results to return (0 by default).
void SetInitResult(int result);
void SetDrawTargetResult(int result);
bool KitStarted();
int EndKitCalls();

// Settings recorded before InitKit.
struct ScreenSettings {
    int width = 0, height = 0, depth = 0, rate = 0;
    int windowed = -1;  // -1 never called
    double scaleX = 0, scaleY = 0;
    int startX = -1, startY = -1;
    int hardware = -1;  // -1 never called
    std::string title;
    int runWhenInactive = -1;
    int textureFilter = -1;
    int defaultFontSize = 16;
};
const ScreenSettings& Screen();

// ---- kit random generator ----
// Values RandomUpTo returns next (each clamped to 0..n); when the queue is empty it
// returns 0.
void QueueRandomUpTo(const std::vector<int>& values);
int RandomUpToCalls();

// ---- current draw state ----
int CurrentBlendMode();
int CurrentBlendParam();
void CurrentTint(int out[3]);

}  // namespace fakekit
