// Shared state of the kit over SDL2: the window and renderer, the draw state, the batch of
// textured and plain triangles, the picture table and the hooks between the kit's files.
// Only the kit's own files include this header.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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
    SDL_threadID thread = 0;  // the thread that started the kit, the one that reads its events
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
// The same with a tint of its own instead of the sticky one.
Paint PaintWithTint(KitColor base, const int tint[3], bool opaqueSource);
// Two triangles (0,1,2) and (0,2,3). texture nullptr draws plain colour. Returns a mark
// that DropLastQuad takes (-1 when nothing was queued).
long QueueQuad(SDL_Texture* texture, const Paint& paint, const SDL_FPoint corners[4],
               const SDL_FPoint uv[4]);
// Takes back the quad QueueQuad just queued, if nothing has been queued or flushed since
// (mark is what QueueQuad returned); false when it cannot.
bool DropLastQuad(long mark);
// True while the quad of this mark is the last one queued.
bool QuadIsLast(long mark);
// An axis-aligned run of whole pixels.
void QueueRect(const Paint& paint, int x, int y, int w, int h);
// Triangles given as vertex triples, each vertex with its own colour.
void QueueTriangles(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices,
                    int count);
// Sends the pending triangles to the renderer. Every state change that the batch does not
// carry (target, clip, filter, clearing, reading back, freeing a texture) flushes first.
void FlushBatch();
// Hands what has gone to the renderer so far to the rasteriser as a part of its own, its
// fence held by the kit until a later part is seen done (see kit_batch.cpp).
void HandOverPart();
// Waits for the renderer's work and lets go of every held part (before the renderer goes).
void LetGoOfHandedParts();
// Pages of small pictures and glyphs keep a white block of this edge in their bottom-right
// corner, so that plain colour can be drawn in the same run as their pictures.
constexpr int WhiteBlockSize = 3;
// Paints the texture's white block and marks the texture as having one.
void MarkWhiteBlock(SDL_Texture* texture);
int GeometryCallCount();
void SetDrawsDropped(bool on);
// Screen pixels covered by every quad queued so far (pictures and rectangles).
double QueuedQuadArea();

// ---- the asset set's memory (kit_budget.cpp) ----
// Everything the kit keeps of the asset set in memory is counted against this budget: the
// stand-in set keeps at most about 80 MB at once, and a player's machine has gigabytes.
constexpr Sint64 AssetBudgetBytes = Sint64(256) << 20;
// A part of the budget held for one file (a sheet, a sound, a movie), given back when the
// share goes.
class BudgetShare {
public:
    BudgetShare() = default;
    ~BudgetShare();
    BudgetShare(BudgetShare&& other) noexcept;
    BudgetShare& operator=(BudgetShare&& other) noexcept;
    BudgetShare(const BudgetShare&) = delete;
    BudgetShare& operator=(const BudgetShare&) = delete;
    // Takes `bytes` more for the file `path`, a `kind` ("picture", "sound", ...), `what`
    // saying what the bytes are for ("4096x4096 pixels"); false, said once naming the file,
    // when the set would then hold more than the budget.
    bool Take(Sint64 bytes, const char* kind, const char* path, const char* what);
    void GiveBack(Sint64 bytes);
    void GiveBackAll();
    Sint64 Bytes() const { return bytes_; }

private:
    Sint64 bytes_ = 0;
};

// ---- quitting (kit_quit.cpp) ----
// True once the game has been asked to quit: by SIGTERM, SIGINT or SIGHUP (see
// CatchQuitSignals), or by the window's close, whose events are looked at (and left queued for
// the window messages) at most every 50 ms, on the kit's thread while the kit runs. Every asset load fails at once
// from then on, without a word, so that the loading runs through to the main loop, which
// ends; a loader may call it between the steps of a long decode and give up the same way.
bool QuitAsked();
// True once for each quit signal not yet taken: the window messages take it and report the
// quit, which the game then carries out the normal way.
bool TakeQuitSignal();

// ---- asset files (kit_files.cpp) ----
// How opening an asset file went.
enum class AssetOpen {
    Opened,
    Unopened,  // not there, or no permission: SDL_GetError says why, for the caller to report
    Refused,   // not a regular file, or larger than maxBytes: already said on stderr; or the
               // game is quitting (QuitAsked): nothing to say
};
// Opens an asset file for reading. Only a regular file (or a link to one) of at most
// maxBytes is opened; anything else is refused before it is opened for reading, in one line
// on stderr naming it as a `kind` ("picture", "sound", ...). A pipe in the file's place is
// never waited on. Once the game is quitting nothing more is opened.
SDL_RWops* OpenAssetFile(const char* path, const char* kind, Sint64 maxBytes, AssetOpen* how);
// Writes the line (a newline added) to stderr unless it has been written before.
void SayOnce(const std::string& line);
// The same, formatted as printf formats.
void SayOnceFormatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Numbers as files hold them: little-endian in the Windows formats (WAV, BMP, ASF, APE tags),
// big-endian in PNG and JPEG.
inline long long Le16(const Uint8* p) { return (long long)p[1] << 8 | p[0]; }
inline long long Le32(const Uint8* p) { return Le16(p + 2) << 16 | Le16(p); }
inline Uint64 Le64(const Uint8* p) { return Uint64(Le32(p + 4)) << 32 | Uint64(Le32(p)); }
inline long long Be16(const Uint8* p) { return (long long)p[0] << 8 | p[1]; }
inline long long Be32(const Uint8* p) { return Be16(p) << 16 | Be16(p + 2); }

// Reads `count` bytes at `at` of the source; false when the file ends before they do.
inline bool ReadAt(SDL_RWops* source, Sint64 at, void* into, size_t count) {
    return at >= 0 && SDL_RWseek(source, at, RW_SEEK_SET) == at &&
           SDL_RWread(source, into, 1, count) == count;
}

// A file read front to back through a buffer, from its start (where the source must stand);
// skipping ahead past the buffer seeks. Walking a file's structure this way reads little more
// than its headers.
//
// Read exactly, it reads no byte further than it is asked for, so that what it seeks past is
// never read at all. A skip given the `then` bytes the caller reads next may instead be read
// through with them when it is of at most ReadThroughBytes: a seek costs a system call (the C
// library's seek always makes one), more than copying a page, and saves no reading of the
// disk, which is read a page at a time. A file of many small chunks is so walked at the pace of
// a buffered walk.
class ForwardReader {
public:
    enum class Ahead { Buffered, Exactly };
    static constexpr Sint64 ReadThroughBytes = 4096;
    ForwardReader(SDL_RWops* source, Sint64 size, Ahead ahead = Ahead::Buffered)
        : source_(source), size_(size), exactly_(ahead == Ahead::Exactly) {}
    Sint64 Position() const { return start_ + Sint64(at_); }
    bool Byte(Uint8* b) { return Bytes(b, 1); }
    bool Bytes(Uint8* into, size_t count) {
        for (size_t i = 0; i < count; i++) {
            if (at_ == length_ && !Fill(count - i)) return false;
            into[i] = buffer_[at_++];
        }
        return true;
    }
    bool Skip(Sint64 count, size_t then = 0) {
        if (count < 0) return false;
        Sint64 held = Sint64(length_ - at_);
        if (count <= held) {
            at_ += size_t(count);
            return true;
        }
        Sint64 to = Position() + count;
        if (to > size_) return false;
        if (exactly_ && then > 0 && count - held <= ReadThroughBytes) {
            size_t past = size_t(count - held);
            if (!Fill(past + then) || length_ < past) return false;
            at_ = past;
            return true;
        }
        start_ = to;
        at_ = length_ = 0;
        return SDL_RWseek(source_, to, RW_SEEK_SET) == to;
    }

private:
    bool Fill(size_t wanted) {
        start_ += Sint64(length_);
        at_ = 0;
        length_ = SDL_RWread(source_, buffer_, 1, exactly_ ? std::min(wanted, sizeof buffer_)
                                                           : sizeof buffer_);
        return length_ > 0;
    }
    SDL_RWops* source_;
    Sint64 size_;
    bool exactly_;
    Sint64 start_ = 0;  // the file position of buffer_[0]
    Uint8 buffer_[65536];
    size_t length_ = 0, at_ = 0;
};

// ---- picture files (kit_picture_files.cpp) ----
// The largest picture the kit decodes. The game's own largest pictures are 2150x2150. A side
// above 8192 pixels is more than many GL drivers take as one texture, so such a picture could
// not be drawn anyway; and 4096x4096 pixels (64 MB as ARGB, held up to twice over while a
// picture loads) keep a damaged or hostile file from exhausting memory.
constexpr long long MaxPictureSide = 8192;
constexpr long long MaxPicturePixels = 4096LL * 4096;
// The largest picture file the kit reads: the largest picture it decodes, stored without
// compression at four bytes a pixel, with room to spare for its headers.
constexpr Sint64 MaxPictureFileBytes = Sint64(96) << 20;
// A progressive JPEG is decoded in one pass over the whole picture per scan. Encoders write
// about ten; a file with far more is damaged or made to hold the game up.
constexpr int MaxJpegScans = 64;
// A PNG's chunks between its header and its image data. Encoders write a few to a few tens (a
// palette and its transparency, gamma, a colour profile, the pixel size, a handful of
// comments); a file with far more is damaged or made to hold the game up, each chunk costing a
// read of its header, and its pieces a place in the list of what is read. The walk reads no
// more than their headers up to the limit.
constexpr int MaxPngChunksBeforeImageData = 1000;

// The picture formats the kit decodes, told by a file's first bytes whatever its name says.
enum class PictureFormat { Unknown, Png, Bmp, Jpeg };
PictureFormat PictureFormatOf(const Uint8* head, size_t count);
const char* PictureFormatName(PictureFormat format);

// A stretch of a file: `bytes` bytes from `start`.
struct FileSpan {
    Sint64 start = 0, bytes = 0;
};

struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    long long width = 0, height = 0;
    // The stretches of the file its decoder is fed, in the file's order, neighbours joined:
    // a BMP's or JPEG's bytes up to the picture's end; a PNG's chunks that make its pixels,
    // up to the end of its run of image data chunks, without the chunks its decoder passes
    // over unread. What is read of the file, held and counted for the picture is these and
    // no more.
    std::vector<FileSpan> spans;
    Sint64 dataBytes = 0;  // the spans' bytes in all
    int scans = 0;         // a JPEG's scans
    int chunksBeforeImageData = 0;  // a PNG's, counted up to one past the most it may have
    // A PNG whose run of image data chunks is followed by another chunk (its header read by
    // the walk, nothing of it kept): the image data ends with the spans.
    bool imageDataEnded = false;
};
// Reads the file's format, declared size and structure, from its start, before anything is
// decoded; false, said once naming the file, when it is no PNG, BMP or JPEG, is damaged or
// cut short before its image data, is larger than the largest picture, or holds more scans
// than any real JPEG or more chunks before its image data than any real PNG. The source is
// left at its start.
bool ExaminePicture(SDL_RWops* source, Sint64 fileBytes, const char* path, PictureHeader* out);

// ---- PNG pictures (kit_png.cpp) ----
struct PngPicture {
    SDL_Surface* argb = nullptr;  // ARGB8888, tightly packed; nullptr when it cannot be decoded
    bool hasAlpha = false;        // without an alpha channel, pure black is keyed out
    Sint64 bytesFed = 0;          // the bytes handed to the decoder
    char why[200] = "";           // why it cannot be decoded
};
// How a PNG's decoder is fed a chunk before its image data, or the image data, by the chunk's
// type (its 4 bytes) and data length. Nothing after the run of image data chunks is fed.
enum class PngChunkFeed {
    Whole,       // its header, then the rest at once
    ImageData,   // in pieces
    PassedOver,  // not at all: nothing the kit decodes depends on it
    HeaderOnly,  // its header only: the decoder refuses it from there (a type of other than
                 // letters), or would refuse it after holding it whole (an unknown critical one)
};
PngChunkFeed PngFeedOf(const Uint8* type, size_t length);
// Decodes a PNG's bytes up to its last row: compressed data after that row is never inflated,
// every chunk read has its check word checked (the one holding the last row too), and chunks
// before the image data that do not make its pixels are passed over unread. Nothing after the
// run of image data chunks is fed; imageDataEnded says that the file went on past the bytes
// with another chunk (PictureHeader), so that a decoder without its last row by then says in
// its own words that the image data ran out.
PngPicture DecodePng(const Uint8* bytes, size_t count, bool imageDataEnded);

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
    // The file's bytes, kept until the sheet is first drawn and its textures are made.
    std::vector<Uint8> file;
    PictureFormat format = PictureFormat::Unknown;
    BudgetShare share;  // the bytes, the textures (or a movie's frames) in the budget
    void* movie = nullptr;  // the movie player's state for a movie picture
    bool atlas = false;     // a page of small pictures
    ~Sheet();
};

// Pixels as a picture is drawn with transparency (premultiplied ARGB, w x h packed) and
// where they lie on their sheet.
struct PixelCopy {
    std::vector<Uint32> pixels;
    SDL_Rect area = {0, 0, 0, 0};
    BudgetShare share;  // the kept pixels in the budget
};

struct Picture {
    std::shared_ptr<Sheet> sheet;
    SDL_Rect source;  // the cell inside the sheet
    bool opaque = false;  // no transparent pixel in the picture's file
    // The part of the cell a transparent draw can change: its pixels that are not fully
    // transparent, with one pixel of margin (so that filtering at the rim reads the same
    // texels), clamped to the cell. Equal to source for opaque pictures and movies. Empty
    // (w = 0) when the whole cell is transparent.
    SDL_Rect visible = {0, 0, 0, 0};
    // The pixels of a small picture's file, kept with its atlas place so that layers drawn
    // one over another can be combined; nullptr for pictures with a sheet of their own.
    std::shared_ptr<const PixelCopy> pixels;
};

// nullptr for 0, -1, deleted and unknown handles.
Picture* FindPicture(int handle);
SDL_Texture* SheetTexture(Sheet& sheet, bool transparent);
// Puts w x h pixels (drawn with transparency) on an atlas page; where says where they lie.
// nullptr when no page can be made (a new page counts against the budget, in the name of the
// picture `path`). The batch is left as it is: what it holds is drawn from other places.
std::shared_ptr<Sheet> PlaceInAtlas(const Uint32* pixels, int w, int h, SDL_Rect* where,
                                    const char* path);
// The visible box (see Picture::visible) of a cell of copied pixels; the whole cell when
// there are no pixels (an opaque picture).
SDL_Rect VisibleBox(const PixelCopy& copy, const SDL_Rect& cell);
// Registers a picture under a new handle.
int AddPicture(const Picture& picture);
// An ARGB8888 static texture holding these pixels (w x h, tightly packed).
SDL_Texture* MakeTexture(const Uint32* pixels, int w, int h);
void ReleasePictures();
// True when a load of `path` should fail without a line on stderr: the game has asked not
// to hear about files that are not there (SetMissingFileReports) and this one is not.
bool QuietlyMissing(const char* path);

// ---- drawing pictures (kit_draw.cpp) ----
// Queues the picture's cell over the four corners (top-left, top-right, bottom-right,
// bottom-left); for a transparent draw over a parallelogram only its visible box goes out.
// Returns QueueQuad's mark, -1 when nothing was queued.
long QueuePicture(const Picture& picture, SDL_Texture* texture, const SDL_FPoint corners[4],
                  bool transparent, bool mirror, bool parallelogram, const Paint& paint);

// ---- layers (kit_layers.cpp) ----
// A transparent draw of a picture over a parallelogram (corners of its whole cell).
struct LayerDraw {
    int id;  // the picture's handle
    const Picture* picture;
    const SDL_FPoint* corners;
    bool mirror;
};
// Draws the layer together with the one queued just before it as one combined picture,
// when the two cover the same corners with the same blend function and the result on
// screen is the same as drawing them one after the other: true when it did.
bool CombineWithLastLayer(const LayerDraw& layer);
// The layer just queued (mark from QueuePicture), for the next draw to combine with.
void RememberLayer(const LayerDraw& layer, long mark);
// The draw just queued cannot be combined with.
void ForgetLayer();
// Makes the combined pictures of the pairs first seen since the last call; called as a frame
// starts, with nothing queued.
void MakePendingLayers();
// Frees the combined pictures.
void ReleaseLayers();

// ---- movie files (kit_movie_files.cpp) ----
// The largest header a movie's file may have: a game movie's header, its streams and what they
// hold, takes a few kilobytes (a cover picture in it, a few hundred).
constexpr Sint64 MaxMovieHeaderBytes = Sint64(1) << 20;
// The most entries a movie's index may hold: eighteen hours at one entry a second, as
// encoders write them.
constexpr Sint64 MaxMovieIndexEntries = Sint64(1) << 16;
// The head of the data object after the header: FFmpeg reads it as it opens the movie.
constexpr Sint64 MovieDataHeadBytes = 50;
// The parts of a movie's file as the kit has walked them.
struct MovieLayout {
    Sint64 headerBytes = 0;    // the header object, from the file's start
    Sint64 readableBytes = 0;  // the header, the data and the whole objects after it
    Sint64 indexEntries = 0;   // the most entries FFmpeg can take as the movie's index
};
// Walks the file's top-level objects from its start before FFmpeg reads anything: false, said
// once naming the file, when it is not a Windows Media (ASF) file, has a header larger than a
// movie's or no data after it, or an index longer than a movie's. The source is left at its
// start.
bool ExamineMovie(SDL_RWops* source, Sint64 fileBytes, const char* path, MovieLayout* out);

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

// ---- sound files (kit_sound_files.cpp, kit_music_files.cpp) ----
// A sound effect lasts seconds, and is held whole as samples; music is streamed from its file.
constexpr int MaxEffectSeconds = 30;
// 30 s at 96 kHz in 32-bit stereo is 23 MB.
constexpr Sint64 MaxEffectFileBytes = Sint64(32) << 20;
// An hour of music at 256 kbit/s is 115 MB.
constexpr Sint64 MaxMusicFileBytes = Sint64(128) << 20;
// The sample rates a sound effect may have.
constexpr long long MinEffectRate = 8000, MaxEffectRate = 96000;
// The mixer's own format, as it was opened: every effect is converted to it when loaded.
struct MixerFormat {
    int rate = 44100;
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = 2;
};
// Where an effect's file holds its samples: the place of its data chunk's size, and the bytes
// of data the file holds after it (what the chunk claims, or less where the file ends first).
struct EffectSamples {
    Sint64 sizeAt = 0;
    Sint64 bytes = 0;
};
// Reads an effect's WAV header and chunks from the file's start, before anything is decoded:
// false, said once naming the file, for a file that is not WAV, is damaged, holds samples of
// another kind than plain PCM (8, 16, 24 or 32 bits) or 32-bit float, has other than 1 or 2
// channels or a rate outside 8000 to 96000 Hz, or lasts longer than any sound effect.
// Otherwise *keptBytes is what the mixer keeps of it once loaded: the samples as the WAV
// reader gives them, or when they need converting to the mixer's format, the conversion buffer
// the mixer allocates for them (SDL_BuildAudioCVT's len_mult times their length), which it
// keeps whole; and *samples says where they lie. The source is left at its start.
bool ExamineEffect(SDL_RWops* source, Sint64 fileBytes, const char* path, const MixerFormat& mixer,
                   Sint64* keptBytes, EffectSamples* samples);
// An examined effect's whole file as the mixer is to read it, its data chunk's size cut to
// the data the file holds: SDL's WAV reader allocates what that size claims before reading it
// (a 44-byte file claiming 4 GiB took 4 GiB), and reads no other chunk by its claim (at most
// 1046 bytes of the format chunk, 4 of a fact chunk). False, SDL_GetError saying why, when the
// file cannot be read whole.
bool ReadEffectForMixer(SDL_RWops* source, Sint64 fileBytes, const EffectSamples& samples,
                        std::vector<Uint8>* wave);
// Where a music file's MPEG audio lies: from its first frame to the end of its last, leaving
// out the tags before it (ID3v2) and after it (ID3v1, APE, Lyrics3).
struct AudioRange {
    Sint64 start = 0, end = 0;
};
// Reads a music file's tags and first frames before the mixer sees it: false, said once naming
// the file, when it is not MPEG layer III audio by its bytes (whatever its name says), a tag
// in it is damaged, or it has more tags at its start or its end than a track is given. The
// source is left at its start.
bool ExamineMusic(SDL_RWops* source, Sint64 fileBytes, const char* path, AudioRange* audio);
// A source over only the given range of the file, which it takes over (closing it when it is
// closed); nullptr, with the file closed and SDL_GetError saying why, when it cannot be made.
SDL_RWops* OpenFileRange(SDL_RWops* file, const AudioRange& range);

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
