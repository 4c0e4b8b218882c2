// Hooks of the real kit for its own tests and benchmarks. The game never includes this.
#pragma once

// Copies the whole 640x480 back screen, row by row, as 0xAARRGGBB words. 0 on success.
int ReadBackScreenPixels(unsigned* argb);
// One pixel of the back screen; also waits for every draw before it to finish.
int ReadBackScreenPixel(int x, int y, unsigned* argb);
// SDL_RenderGeometry calls made so far (consecutive draws that share a texture and a blend
// function share one call).
int RendererCallCount();
// 1: every draw from here on is dropped instead of sent to the renderer (frames are worked
// out at full speed with nothing shown); 0: drawn again.
void DropDraws(int on);
// Screen pixels covered by the pictures, glyphs and rectangles drawn so far (the area of
// the quads sent to the renderer, whatever their transparency).
double DrawnQuadPixels();
// Movie frames decoded so far, by every movie.
long DecodedMovieFrames();
// Bytes of movie files FFmpeg has read through the kit so far, by every movie.
long MovieBytesRead();
// Of the movie that began to open last (played, or refused), the end of the furthest read
// FFmpeg has made of its file and the end of its latest read, as offsets from the file's
// start; 0 before it has read anything.
long long MovieFurthestByteRead();
long long MovieLatestByteRead();
// The guards a movie is opened under, one bit each, all on in the game. Tests only: a test
// turns all but one off to see that one hold by itself, and restores them (a negative mask).
constexpr int MovieGuardWalk = 1;             // the kit walks the file before FFmpeg reads it
constexpr int MovieGuardProtocols = 2;        // FFmpeg has no protocol to open anything by
constexpr int MovieGuardNestedOpens = 4;      // every file or address a movie names is refused
constexpr int MovieGuardAsfReader = 8;        // FFmpeg reads it with the ASF reader, forced
constexpr int MovieGuardFormatWhitelist = 16;  // and may use no other reader
constexpr int MovieGuardNoName = 32;           // FFmpeg is given no name for the file
constexpr int MovieGuardsAll = 63;
void SetMovieGuards(int mask);
// Picture files (or their bytes held in memory) handed to the decoder so far, whether they
// decoded or not.
long PicturesDecoded();
// Bytes of picture files handed to their decoders so far: a BMP's or JPEG's as far as its
// decoder read them; a PNG's as far as they were fed to its decoder, in pieces of at most
// 64 KiB (a chunk other than image data whole) until its last row had come, leaving out the
// chunks passed over unread.
long long PictureBytesDecoded();
// Bytes read from picture files through their readers so far, by every picture (the walk of a
// file's structure and the reading of what its decoder is fed alike), that lie within the
// stretch [start, end) of their files that WatchPictureFileBytes set last (none at first).
void WatchPictureFileBytes(long long start, long long end);
long long PictureFileWatchedBytesRead();
// Textures made so far for pictures, atlas pages and glyph pages (not movies).
long PictureTexturesMade();
// Font faces opened so far.
long FontFacesOpened();
// The SDL renderer in use ("opengles2" normally); "" before InitKit.
const char* RendererName();
// Where a sound stands, in seconds from its start: the playing or stopped position of a
// music track or an effect. -1 for a bad handle.
double SoundPositionSeconds(int sound);
// The volume last set on a sound (0..255), -1 for a bad handle.
int SoundVolume(int sound);
// 1 for a streamed sound (music), 0 for an effect held whole, -1 for a bad handle.
int IsSoundStreamed(int sound);
// The title the mixer read from a music track's own tags: "" when it read none (the kit gives
// it only the track's audio); nullptr for an effect or a bad handle.
const char* MusicTagTitle(int sound);
// A source over the bytes [start, end) of the file, the kind the mixer is given a track's
// audio through; nullptr when the file cannot be opened. Closed with SDL_RWclose.
struct SDL_RWops;
SDL_RWops* OpenMusicAudioRange(const char* path, long long start, long long end);
// Holds GetMilliseconds at the given time (movies and every other user of the clock then
// see it standing there); a negative time lets the real clock run again.
void SetTestClock(int milliseconds);
// Bytes of the asset set's memory budget held now (pictures, sounds, movies).
long long AssetBytesHeld();
// Sets the asset set's memory budget in bytes; a negative number restores the game's own.
void SetAssetBudget(long long bytes);
