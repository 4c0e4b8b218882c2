// The multimedia kit: every window, drawing, sound, input and timing operation the game
// calls, under the names the game calls them by. Two implementations exist: the real one
// over SDL2 (src/platform) and a recording fake for logic tests (tests/support). The game
// only includes this header.
//
// Shared rules:
// - Handles are ints from 1 upward and never reused; 0, -1 and deleted handles are silent
//   no-ops in every operation.
// - Colours are 0x00RRGGBB words (ColorFromRgb).
// - Text is UTF-8.
// - Blend mode and tint are sticky until changed.
#pragma once

#include <cstdint>

using KitColor = unsigned int;

// ---- quitting ------------------------------------------------------------------------

// Called first thing as the program starts: from then on SIGTERM, SIGINT and SIGHUP (the
// terminal closed) ask the game to quit as closing its window does (ProcessWindowMessages
// reports it; asset loads fail at once without a word until then). A program that has not
// answered within half a second, stuck in a step the kit cannot break into, is ended by the
// kit with exit code 0, once no save is being written; when it had to wait for one, it says
// so on stderr, naming the file ("kit: asked to quit while saving "<file>"; it is saved,
// quitting now"), as the save ends. A signal ignored when the program started stays ignored.
// 0 on success.
int CatchQuitSignals();
// Around the writing of a file that must never be cut short (a save of `path`): a program
// asked to quit by a signal is not ended while one is under way.
void BeginFileSave(const char* path);
void EndFileSave();

// ---- window and frame ----------------------------------------------------------------

// Keep running (and drawing) while the window is not focused.
int SetRunWhenInactive(int flag);
int SetWindowTitle(const char* title);
// The screen mode sizes the window (times the window scale) or the full screen; the game
// always draws 640x480.
int SetScreenMode(int width, int height, int colourDepth, int refreshRate);
// 1 = windowed, 0 = full screen.
int ChangeWindowMode(int windowed);
// y < 0 takes x.
int SetWindowScale(double x, double y);
int SetWindowStartPosition(int x, int y);
// 0 = software GL rendering (the same renderer on Mesa's software driver).
int SetHardwareRendering(int hardware);
// 0 on success, -1 on failure (the reason goes to stderr).
int InitKit();
int EndKit();
// -2 = the back screen. 0 on success.
int SetDrawTarget(int target);
// Right and bottom edges excluded.
int SetDrawClipRect(int x1, int y1, int x2, int y2);
// 0 nearest, 1 bilinear.
int SetTextureFilter(int mode);
// Non-zero once the window has been closed (or the program asked to quit, by a signal too:
// see CatchQuitSignals).
int ProcessWindowMessages();
// Clears the whole draw target to black. 0 on success.
int ClearDrawTarget();
// Presents the back screen scaled to the window with its aspect kept. No vsync.
int FlipScreen();
int SetArchiveFileAccess(int flag);
// A 31-bit millisecond counter.
int GetMilliseconds();
void Sleep(int milliseconds);

// ---- input ---------------------------------------------------------------------------

// Fills 256 bytes, one per DirectInput-style scan code, 1 when the key is down.
int GetAllKeyStates(char* states);
// Bits of pad `pad` (1 = the first game controller): 0 down, 1 left, 2 right, 3 up,
// 4 and up the buttons. No controller reads 0. On a modern pad the buttons from bit 4 are
// B, A, X, Y, LB, left trigger, right trigger, RB, Back, Start, left stick, right stick.
int GetPadInputBits(int pad);
// A line for the on-screen log; ours writes it to stderr.
int PrintToScreenLog(const char* text);

// Scan codes the game uses.
enum : int {
    KeyEscape = 1, Key1 = 2, Key2 = 3, Key3 = 4, Key4 = 5, Key5 = 6, Key6 = 7, Key7 = 8,
    Key8 = 9, Key9 = 10, Key0 = 11, KeyMinus = 12, KeyBack = 14, KeyTab = 15,
    KeyQ = 16, KeyW = 17, KeyE = 18, KeyR = 19, KeyT = 20, KeyY = 21, KeyU = 22, KeyI = 23,
    KeyO = 24, KeyP = 25, KeyReturn = 28, KeyLeftControl = 29, KeyA = 30, KeyS = 31,
    KeyD = 32, KeyF = 33, KeyG = 34, KeyH = 35, KeyJ = 36, KeyK = 37, KeyL = 38,
    KeyLeftShift = 42, KeyZ = 44, KeyX = 45, KeyC = 46, KeyV = 47, KeyB = 48, KeyN = 49,
    KeyM = 50, KeyRightShift = 54, KeyLeftAlt = 56, KeySpace = 57,
    KeyF1 = 59, KeyF2 = 60, KeyF3 = 61, KeyF4 = 62, KeyF5 = 63, KeyF6 = 64, KeyF7 = 65,
    KeyF8 = 66, KeyF9 = 67, KeyF10 = 68, KeyF11 = 87, KeyF12 = 88,
    KeyRightControl = 157, KeyRightAlt = 184,
    KeyHome = 199, KeyUp = 200, KeyPageUp = 201, KeyLeft = 203, KeyRight = 205, KeyEnd = 207,
    KeyDown = 208, KeyPageDown = 209, KeyInsert = 210, KeyDelete = 211,
};

// ---- sound ---------------------------------------------------------------------------

// 2 = the next LoadSoundFile streams the file (music); anything else loads it whole.
int SetSoundLoadMode(int mode);
// -1 when the file cannot be loaded. An effect is decoded only from a WAV file whose header
// says it lasts at most 30 s (a file of at most 32 MB); a music file may be up to 128 MB.
int LoadSoundFile(const char* path, int buffers, int unused);
int DeleteSound(int sound);
// mode 1 = once, 3 = loop. fromStart 0 resumes from where it was stopped.
int PlaySoundHandle(int sound, int mode, int fromStart);
// Stops, keeping the position for a later resume.
int StopSoundHandle(int sound);
int IsSoundPlaying(int sound);
// volume 0..255 (clamped).
int SetSoundVolume(int volume, int sound);

// ---- loading -------------------------------------------------------------------------

// -1 on failure. A movie file (.wmv and the like) opens as a picture that plays; one whose
// header claims more than 2048 pixels a side, or whose file is over 1 GB, is refused before
// a frame is read. A picture is decoded only when its first bytes make it a PNG, BMP or JPEG
// file (whatever its name says) whose header claims at most 8192 pixels a side and 4096x4096
// in all, and whose structure, walked before decoding, ends where a decoder would stop (a JPEG
// of more than 64 scans, or lost in fill bytes, is refused); a picture file over 96 MB is
// refused before it is read. Only a regular file is opened, here and in every other load: a
// pipe in an asset's place is never waited on. What every loaded file keeps in memory counts
// against one budget (256 MB) from its header's sizes; a file that would pass it is refused.
// Each refusal is one line on stderr naming the file, said once.
int LoadImageFile(const char* path, int unused);
// Cuts the picture into cells row by row into table[0..cells-1], all sharing one texture.
// On failure every entry is -1 and the result is -1.
int LoadImageGrid(const char* path, int cells, int columns, int rows, int cellWidth,
                  int cellHeight, int* table, int unused);
// The face is matched by name (gothic, mincho, HG and other families are mapped to
// installed Japanese faces). type bit 0 = edged, bit 1 = anti-aliased. -1 on failure.
int CreateFontToHandle(const char* face, int size, int thickness, int type, int charSet,
                       int edgeSize, int italic, int handle);
// Opens the font's face now instead of at its first use (a font is only found when it is
// made), so that a screen about to show it does not pay for it in the frame that first draws
// with it. 0 on success, -1 for a bad handle or a face that cannot be opened.
int PrepareFont(int font);
// Width and height of a picture (of a grid cell for a cell handle). -1 for a bad handle.
int GetImageSize(int image, int* width, int* height);
// Makes the picture's texture now instead of at its first draw (a picture larger than the
// small ones keeps its file's bytes until then), so that a screen about to show it does not
// pay for it in the frame that first draws it. Cells of one grid share their texture; a
// picture that has one already, and a movie, are left as they are. 0 on success, -1 for a
// bad handle, when the texture cannot be made, or when the game is quitting (nothing is
// loaded then; the picture is left to its first draw).
int PrepareImage(int image);
// 0: a picture or sound file that does not exist fails without a line on stderr (the game
// sums such files up itself); 1, from the start: every failed load is reported. Files that
// are there but cannot be read are always reported.
int SetMissingFileReports(int on);

// ---- drawing -------------------------------------------------------------------------

// transparent 1 uses the picture's alpha (pictures without alpha: black is transparent);
// 0 draws it opaque. turn 1 mirrors left to right.
int DrawImage(int x, int y, int image, int transparent);
// Centre (x, y), scale, angle in radians (clockwise on screen).
int DrawImageRotated(int x, int y, double scale, double angle, int image, int transparent,
                     int turn);
int DrawImageRotatedF(float x, float y, double scale, double angle, int image, int transparent,
                      int turn);
// Corners in the order top-left, top-right, bottom-right, bottom-left.
int DrawImageQuad(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                  float y4, int image, int transparent);
int DeleteImage(int image, int unused);
// 0 none, 1 alpha, 2 additive, 3 subtractive (screen minus source x param), 4 multiply.
// param clamped to 0..255.
int SetBlendMode(int mode, int param);
// Multiplies each channel of everything drawn (pictures and shapes); 255 leaves it as is.
int SetDrawTint(int red, int green, int blue);
int DrawRectShape(int x1, int y1, int x2, int y2, KitColor colour, int fill);
int DrawCircleShape(int x, int y, int radius, KitColor colour, int fill);
int DrawTriangleShape(int x1, int y1, int x2, int y2, int x3, int y3, KitColor colour, int fill);
int DrawLineShape(int x1, int y1, int x2, int y2, KitColor colour, int thickness);
int DrawPoint(int x, int y, KitColor colour);
// Draws the text as it stands (it is never a format), with an outline in edgeColour when
// the font is edged.
int DrawStringWithFont(int x, int y, const char* text, KitColor colour, int font,
                       KitColor edgeColour, int vertical);
// printf-style formats; pass "%s" to draw a text as it stands.
int MeasureFormattedStringWithFont(int font, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
int DrawFormattedString(int x, int y, KitColor colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// Width in pixels of the first `length` bytes of text in the default font.
int MeasureString(const char* text, int length, int vertical);
int SetDefaultFontSize(int size);
KitColor ColorFromRgb(int red, int green, int blue);

// ---- movies --------------------------------------------------------------------------

// A movie is an image handle that draws its current frame; timed by the kit's clock.
int PlayImageMovie(int movie, int mode, int unused);
int PauseImageMovie(int movie, int unused);
int SeekImageMovie(int movie, int milliseconds);
// 1 while playing, 0 when stopped, paused or ended; -1 for a bad handle.
int GetImageMovieState(int movie);

// ---- 3-D -----------------------------------------------------------------------------

struct KitVector {
    float x, y, z;
};

struct KitVertex3D {
    float x, y, z;
    unsigned char b, g, r, a;
    float u, v;
};

struct KitMatrix {
    float m[4][4];
};

// Draws triangles through the default perspective camera: eye at (320, 240, -D),
// D = 415.692, looking toward +z, y up; clipped at the near plane. No depth test.
int DrawTriangles3D(const KitVertex3D* vertices, int triangles, int image, int transparent);
KitMatrix* MakeViewportMatrix(KitMatrix* out, float centreX, float centreY, float width,
                              float height);
int SetViewportTransform(const KitMatrix* matrix);

// ---- helpers -------------------------------------------------------------------------

// The kit's own random generator (menus and decorations only, never game play): 0..n.
int RandomUpTo(int n);
void SeedRandomUpTo(unsigned int seed);
// Right-handed rotation of a single-precision vector about an axis by angle radians.
KitVector RotateVectorX(KitVector v, float angle);
KitVector RotateVectorY(KitVector v, float angle);
KitVector RotateVectorZ(KitVector v, float angle);
