// Movies: a movie file opens as a picture whose texture shows the frame at the movie's
// position. The position runs with the kit's millisecond clock while the movie plays; the
// frames are decoded by FFmpeg on demand, on the main thread, when the picture is drawn or
// asked for its state, so a movie costs nothing while nobody looks at it; one looked at again
// after a long while starts decoding at the last key frame before the frame due. Sound tracks
// are never decoded.
//
// Each handle has its own decoder: two handles on one file play independently. Like every
// picture without an alpha channel, a movie drawn with transparency takes pure black as
// transparent; drawn without, it covers what lies under it.
//
// A movie is what the game's movies are: a Windows Media file (ASF) of WMV-family pictures.
// Its file is opened as every asset file is and walked by the kit (kit_movie_files.cpp)
// before FFmpeg reads a byte of it; FFmpeg then reads only that file, only the part walked,
// only through the kit, with the ASF reader alone and a WMV decoder alone: it is given no
// name it could open, and every file or address a movie names is refused. What FFmpeg keeps
// as it opens a movie is bounded and counted in the asset budget, and the picture size the
// header declares is checked before any frame is read: a movie far larger than the screen is
// not played, and the game goes on without it as without a missing one.
//
// Bringing a movie up to the clock decodes a bounded number of frames: a movie too dense to
// keep up falls behind, holds the last frame it reached and passes over what it cannot show in
// time to its next key frame, rather than holding the game's frame. FFmpeg says nothing
// itself: the first error it reports about a movie makes the movie damaged, said once naming
// the file; a movie damaged as it plays reads as ended there.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/kit_internal.h"
#include "platform/kit_testing.h"

namespace kit {
namespace {

// FFmpeg is opened with the first movie, not at start-up: its libraries and the hundred
// others they bring in cost the program's start most of a second on a busy machine, and the
// title shows no movie. Each call goes through this table, filled from the libraries of the
// major versions the kit was built against.
#define KIT_FFMPEG_CALLS(X) \
    X(avutil, av_dict_free) \
    X(avutil, av_dict_set) \
    X(avutil, av_frame_alloc) \
    X(avutil, av_frame_free) \
    X(avutil, av_frame_move_ref) \
    X(avutil, av_frame_unref) \
    X(avutil, av_freep) \
    X(avutil, av_log_set_callback) \
    X(avutil, av_malloc) \
    X(avutil, av_rescale_q) \
    X(avutil, av_strerror) \
    X(swscale, sws_freeContext) \
    X(swscale, sws_getCachedContext) \
    X(swscale, sws_scale) \
    X(avcodec, av_packet_alloc) \
    X(avcodec, av_packet_free) \
    X(avcodec, av_packet_unref) \
    X(avcodec, avcodec_alloc_context3) \
    X(avcodec, avcodec_find_decoder) \
    X(avcodec, avcodec_flush_buffers) \
    X(avcodec, avcodec_free_context) \
    X(avcodec, avcodec_get_name) \
    X(avcodec, avcodec_open2) \
    X(avcodec, avcodec_parameters_to_context) \
    X(avcodec, avcodec_receive_frame) \
    X(avcodec, avcodec_send_packet) \
    X(avformat, av_find_input_format) \
    X(avformat, av_read_frame) \
    X(avformat, av_seek_frame) \
    X(avformat, avformat_alloc_context) \
    X(avformat, avformat_close_input) \
    X(avformat, avformat_find_stream_info) \
    X(avformat, avformat_index_get_entries_count) \
    X(avformat, avformat_index_get_entry_from_timestamp) \
    X(avformat, avformat_open_input) \
    X(avformat, avio_alloc_context) \
    X(avformat, avio_context_free) \
    X(avformat, avio_seek)

struct FfmpegCalls {
#define KIT_FFMPEG_MEMBER(lib, name) decltype(&::name) name = nullptr;
    KIT_FFMPEG_CALLS(KIT_FFMPEG_MEMBER)
#undef KIT_FFMPEG_MEMBER
};
FfmpegCalls ff;

// The libraries in the order they need each other.
struct FfmpegLibrary {
    const char* key;
    const char* soname;
    void* handle;
};
FfmpegLibrary ffmpegLibraries[] = {
    {"avutil", "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR), nullptr},
    {"swscale", "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR), nullptr},
    {"avcodec", "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR), nullptr},
    {"avformat", "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), nullptr},
};

void* FfmpegSymbol(const char* key, const char* name) {
    for (const FfmpegLibrary& lib : ffmpegLibraries)
        if (std::strcmp(lib.key, key) == 0) return lib.handle ? dlsym(lib.handle, name) : nullptr;
    return nullptr;
}

// What FFmpeg reports about a movie the kit is working on: the first error it reports (its own
// words, or the kit's when it refuses something for the movie). FFmpeg's lines go nowhere
// else; the kit says what matters, once, naming the file.
struct FfmpegComplaints {
    bool heard = false;
    std::string first;
};
FfmpegComplaints* listening = nullptr;  // the movie FFmpeg is working on now, if any

// Every call into FFmpeg for a movie is made on the kit's thread, with its complaints listened
// to for the while.
class Listening {
public:
    explicit Listening(FfmpegComplaints& to) : before_(listening) { listening = &to; }
    ~Listening() { listening = before_; }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

private:
    FfmpegComplaints* before_;
};

void Complain(const char* what) {
    if (!listening || listening->heard) return;
    listening->heard = true;
    listening->first = what;
}

// An error code an FFmpeg call returned, in FFmpeg's words.
void ComplainOfCode(int rc) {
    char what[128] = "an unknown error";
    ff.av_strerror(rc, what, sizeof what);
    Complain(what);
}

// FFmpeg's log: warnings and chatter are dropped, an error is the movie's complaint.
void QuietLog(void*, int level, const char* format, va_list args) {
    if ((level & 0xff) > AV_LOG_ERROR || !listening || listening->heard) return;
    char line[200];
    std::vsnprintf(line, sizeof line, format, args);
    size_t end = std::strlen(line);
    while (end > 0 && (line[end - 1] == '\n' || line[end - 1] == ' ')) line[--end] = '\0';
    Complain(line);
}

// Opens FFmpeg once; false (said once on stderr) when it cannot, and movies then fail to
// open as a missing file would.
bool OpenFfmpeg() {
    static int state = 0;  // 0 not tried, 1 open, -1 failed
    if (state != 0) return state > 0;
    state = -1;
    for (FfmpegLibrary& lib : ffmpegLibraries) {
        lib.handle = dlopen(lib.soname, RTLD_NOW | RTLD_LOCAL);
        if (!lib.handle) {
            std::fprintf(stderr, "kit: cannot open %s, so no movie plays: %s\n", lib.soname,
                         dlerror());
            return false;
        }
    }
    bool whole = true;
#define KIT_FFMPEG_FIND(lib, name)                                                     \
    ff.name = reinterpret_cast<decltype(&::name)>(FfmpegSymbol(#lib, #name));        \
    if (!ff.name) {                                                                    \
        std::fprintf(stderr, "kit: FFmpeg has no %s, so no movie plays\n", #name);    \
        whole = false;                                                                 \
    }
    KIT_FFMPEG_CALLS(KIT_FFMPEG_FIND)
#undef KIT_FFMPEG_FIND
    if (!whole) return false;
    ff.av_log_set_callback(QuietLog);
    state = 1;
    return true;
}

}  // namespace

namespace {

constexpr int64_t UnknownDuration = std::numeric_limits<int64_t>::max();

struct Movie {
    std::string path;
    BudgetShare share;          // what FFmpeg keeps of it, and its frames
    SDL_RWops* file = nullptr;  // the movie's file, which FFmpeg reads through io
    MovieLayout layout;         // the file's parts, as the kit walked them
    Sint64 at = 0;              // where FFmpeg reads the file
    Sint64 readLimit = 0;       // the end of what FFmpeg may read now
    FfmpegComplaints complaints;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* shown = nullptr;  // the frame the textures show
    AVFrame* next = nullptr;   // decoded ahead, not yet due
    int stream = -1;
    AVRational timeBase = {1, 1000};
    int64_t startPts = 0;
    int64_t durationMs = UnknownDuration;

    bool haveNext = false;
    int64_t nextMs = 0;
    int64_t shownMs = -1;
    int64_t firstMs = -1;  // time of the stream's first frame
    bool needFrame = true;  // show the first frame decoded, whatever its time
    bool draining = false;  // the file is read to its end; the decoder gives what it holds
    bool endOfStream = false;
    int64_t lastFrameMs = 0;
    int64_t frameStepMs = 40;
    int64_t jumpedToKeyMs = -1;  // the index entry last jumped forward to, since going back
    // Fallen behind: packets are read but not decoded until a key frame later than the frame
    // shown.
    bool skipping = false;
    bool wentRound = false;  // a looping movie's clock went past its end, back to its start
    // What the present step of bringing the movie up to the clock has decoded and read.
    int stepFrames = 0;
    int stepPackets = 0;

    std::vector<Uint32> pixels;  // the shown frame as opaque ARGB words
    std::vector<Uint32> keyed;   // the same with pure black keyed out
    unsigned serial = 0;         // counts the frames converted into pixels
    unsigned uploaded[2] = {0, 0};

    // Play state. While playing, the position is anchorPosition plus the clock's advance
    // since anchorClock; otherwise it is position.
    bool playing = false;
    bool looping = false;
    int64_t position = 0;
    int anchorClock = 0;
    int64_t anchorPosition = 0;
};

// What FFmpeg has read of movie files, and the guards movies are opened under, for the kit's
// own tests (kit_testing.h).
long bytesRead = 0;
const Movie* watched = nullptr;  // the movie that began to open last, while it is open
Sint64 watchedFurthest = 0, watchedLatest = 0;
int guards = MovieGuardsAll;

bool Guarded(int guard) { return (guards & guard) != 0; }

Movie* MovieOf(int handle) {
    Picture* picture = FindPicture(handle);
    if (!picture || !picture->sheet->movie) return nullptr;
    return static_cast<Movie*>(picture->sheet->movie);
}

void FreeMovie(Movie* m) {
    if (!m) return;
    if (m == watched) watched = nullptr;
    ff.sws_freeContext(m->scaler);
    ff.av_frame_free(&m->shown);
    ff.av_frame_free(&m->next);
    ff.av_packet_free(&m->packet);
    ff.avcodec_free_context(&m->codec);
    ff.avformat_close_input(&m->format);
    if (m->io) {
        ff.av_freep(&m->io->buffer);
        ff.avio_context_free(&m->io);
    }
    if (m->file) SDL_RWclose(m->file);
    delete m;
}

int64_t FrameMs(const Movie& m, const AVFrame* frame) {
    int64_t pts = frame->best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) pts = frame->pts;
    if (pts == AV_NOPTS_VALUE) return m.lastFrameMs + m.frameStepMs;
    return ff.av_rescale_q(pts - m.startPts, m.timeBase, AVRational{1, 1000});
}

// The most frames one step of bringing a movie up to the clock decodes (a draw, a look at its
// state, a seek, its first frame). A movie plays one frame a draw or less; a step after it
// was left unseen goes back to the key frame before the frame due, and from there decodes
// the frames between: up to two seconds of the stand-in movies' twenty a second (40 frames,
// and the one after), about 30 ms of a core at 640x480. A movie that needs more
// falls behind: it holds the last frame it reached and passes over the frames it could not
// show in time, reading their packets without decoding them, to its next key frame, from
// which it plays on; the game's frame goes on.
constexpr int MaxFramesPerStep = 48;
// Packets read in one step: a frame takes one, or two where a decoder holds one back. A step
// of a movie that has fallen behind reads these and decodes none but a key frame.
constexpr int MaxPacketsPerStep = 2 * MaxFramesPerStep;

void BeginStep(Movie& m) {
    m.stepFrames = 0;
    m.stepPackets = 0;
}

bool StepSpent(const Movie& m) {
    return m.stepFrames >= MaxFramesPerStep || m.stepPackets >= MaxPacketsPerStep;
}

// A packet's time; -1 when it has none.
int64_t PacketMs(const Movie& m, const AVPacket* packet) {
    int64_t pts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
    if (pts == AV_NOPTS_VALUE) return -1;
    return ff.av_rescale_q(pts - m.startPts, m.timeBase, AVRational{1, 1000});
}

// Whether a packet of the picture stream is passed over undecoded: while the movie is behind,
// every one until a key frame later than the frame shown.
bool PassedOver(Movie& m, const AVPacket* packet) {
    if (!m.skipping) return false;
    int64_t ms = PacketMs(m, packet);
    if ((packet->flags & AV_PKT_FLAG_KEY) && (ms < 0 || ms > m.shownMs)) {
        m.skipping = false;
        return false;
    }
    return true;
}

// The next frame out of the decoder into m.next; false at the end of the stream, on a
// complaint (the movie is damaged), or when the step has decoded or read all it may.
long decodedFrames = 0;

bool ReceiveFrame(Movie& m) {
    for (;;) {
        if (m.complaints.heard || StepSpent(m)) return false;
        int rc = ff.avcodec_receive_frame(m.codec, m.next);
        if (rc == 0) {
            decodedFrames++;
            m.stepFrames++;
            return true;
        }
        if (rc != AVERROR(EAGAIN)) {
            if (rc != AVERROR_EOF) ComplainOfCode(rc);
            m.endOfStream = true;
            return false;
        }
        if (m.draining) {
            m.endOfStream = true;
            return false;
        }
        rc = ff.av_read_frame(m.format, m.packet);
        m.stepPackets++;
        if (rc < 0) {
            if (rc != AVERROR_EOF) ComplainOfCode(rc);
            m.draining = true;
            ff.avcodec_send_packet(m.codec, nullptr);
            continue;
        }
        if (m.packet->stream_index == m.stream && !PassedOver(m, m.packet)) {
            rc = ff.avcodec_send_packet(m.codec, m.packet);
            if (rc < 0 && rc != AVERROR(EAGAIN)) ComplainOfCode(rc);
        }
        ff.av_packet_unref(m.packet);
    }
}

// Back to the key frame at or before ms; the next decode shows the first frame it finds.
void SeekTo(Movie& m, int64_t ms) {
    int64_t target = m.startPts + ff.av_rescale_q(ms, AVRational{1, 1000}, m.timeBase);
    if (ff.av_seek_frame(m.format, m.stream, target, AVSEEK_FLAG_BACKWARD) < 0)
        ff.av_seek_frame(m.format, m.stream, m.startPts, AVSEEK_FLAG_BACKWARD);
    ff.avcodec_flush_buffers(m.codec);
    m.haveNext = false;
    m.draining = false;
    m.endOfStream = false;
    m.needFrame = true;
    m.skipping = false;
    m.wentRound = false;
}

void ConvertShown(Movie& m, int width, int height) {
    const AVFrame* f = m.shown;
    if (f->width != width || f->height != height) {
        SayOnceFormatted("kit: movie \"%s\" has frames of another size than its %dx%d; they "
                         "are skipped",
                         m.path.c_str(), width, height);
        return;
    }
    m.scaler = ff.sws_getCachedContext(m.scaler, f->width, f->height, AVPixelFormat(f->format),
                                    width, height, AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr,
                                    nullptr, nullptr);
    if (!m.scaler) return;
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(m.pixels.data()), nullptr, nullptr, nullptr};
    int dstStride[4] = {width * 4, 0, 0, 0};
    ff.sws_scale(m.scaler, f->data, f->linesize, 0, height, dst, dstStride);
    for (Uint32& p : m.pixels) p |= 0xFF000000u;
    m.serial++;
}

// The time of the key frame at or before ms, as the stream's index gives it; -1 when the
// index knows none.
int64_t KeyFrameAtOrBefore(const Movie& m, int64_t ms) {
    AVStream* st = m.format->streams[m.stream];
    int64_t target = m.startPts + ff.av_rescale_q(ms, AVRational{1, 1000}, m.timeBase);
    const AVIndexEntry* e =
        ff.avformat_index_get_entry_from_timestamp(st, target, AVSEEK_FLAG_BACKWARD);
    if (!e || e->timestamp == AV_NOPTS_VALUE) return -1;
    return ff.av_rescale_q(e->timestamp - m.startPts, m.timeBase, AVRational{1, 1000});
}

// A movie FFmpeg complained about as it played: said once, it reads as ended where it got to,
// showing the last frame it reached, and decodes nothing more.
void EndDamaged(Movie& m, int64_t ms) {
    SayOnceFormatted("kit: movie \"%s\" is damaged (FFmpeg: %s); it ends there", m.path.c_str(),
                     m.complaints.first.c_str());
    m.endOfStream = true;
    m.haveNext = false;
    m.durationMs = std::clamp<int64_t>(ms, 0, m.durationMs);
    m.position = m.anchorPosition = m.durationMs;
    m.playing = false;
}

// Decodes up to the frame due at ms: the last one whose time is at or before it, as far as
// the step may go.
void DecodeTo(Movie& m, int64_t ms, int width, int height) {
    if (m.complaints.heard) return;  // damaged: it has ended
    Listening listen(m.complaints);
    // Round to its start again, or earlier than the frame shown, unless that is the stream's
    // first frame anyway.
    if (m.wentRound || (m.shownMs > ms && m.shownMs > m.firstMs)) {
        SeekTo(m, ms);
        m.jumpedToKeyMs = -1;
    } else if (!m.needFrame && !m.endOfStream) {
        // Far behind (a movie left playing unseen, or one too dense to keep up): when the
        // index puts a key frame between the decoder and the frame due, decoding starts
        // again at the key frame at or before the frame due rather than going through every
        // frame missed. The key frame's picture does not depend on what came before it, so
        // the frame shown is the one plain playing would show. An index entry's time can be
        // later than the key frame it leads to: each entry is jumped to once, and frames
        // decoded on the way back up to the frame shown are not shown again; a movie that
        // has fallen behind decodes none of them, passing over them as before.
        int64_t decoded = m.haveNext ? m.nextMs : m.shownMs;
        int64_t key = ms > decoded + m.frameStepMs ? KeyFrameAtOrBefore(m, ms) : -1;
        if (key > decoded && key > m.jumpedToKeyMs) {
            bool behind = m.skipping;
            SeekTo(m, ms);
            m.needFrame = false;
            m.skipping = behind;
            m.jumpedToKeyMs = key;
        }
    }
    bool changed = false;
    for (;;) {
        if (!m.haveNext) {
            if (m.endOfStream || !ReceiveFrame(m)) break;
            m.haveNext = true;
            m.nextMs = FrameMs(m, m.next);
        }
        if (m.nextMs > ms && !m.needFrame) break;
        if (!m.needFrame && m.nextMs < m.shownMs) {
            m.haveNext = false;
            continue;
        }
        ff.av_frame_unref(m.shown);
        ff.av_frame_move_ref(m.shown, m.next);
        if (m.shownMs >= 0 && m.nextMs > m.shownMs) m.frameStepMs = m.nextMs - m.shownMs;
        m.shownMs = m.nextMs;
        if (m.firstMs < 0) m.firstMs = m.shownMs;
        if (m.shownMs > m.lastFrameMs) m.lastFrameMs = m.shownMs;
        m.haveNext = false;
        m.needFrame = false;
        changed = true;
    }
    // Still behind the frame due, with the step spent: what the movie would decode next could
    // not be shown in time. It holds the frame shown and passes over the packets after it up
    // to its next key frame; the decoder lets go of what it holds.
    if (!m.haveNext && !m.skipping && !m.endOfStream && !m.complaints.heard && StepSpent(m) &&
        m.shownMs + m.frameStepMs <= ms) {
        m.skipping = true;
        ff.avcodec_flush_buffers(m.codec);
    }
    if (changed) ConvertShown(m, width, height);
    if (m.complaints.heard)
        EndDamaged(m, ms);
    else if (m.endOfStream && m.durationMs == UnknownDuration)
        m.durationMs = m.lastFrameMs + m.frameStepMs;
}

int64_t PositionNow(const Movie& m) {
    if (!m.playing) return m.position;
    // The clock is 31 bits wide and wraps.
    int64_t elapsed = (int64_t(GetMilliseconds()) - m.anchorClock) & 0x7fffffff;
    return m.anchorPosition + elapsed;
}

// Brings the movie's position up to the clock, looping or stopping it at its end; returns
// the position.
int64_t SettleClock(Movie& m) {
    int64_t now = PositionNow(m);
    if (m.playing && now >= m.durationMs) {
        if (m.looping && m.durationMs > 0) {
            m.anchorPosition = now % m.durationMs;
            m.anchorClock = GetMilliseconds();
            m.wentRound = true;
            now = m.anchorPosition;
        } else {
            m.playing = false;
            m.position = m.durationMs;
            now = m.durationMs;
        }
    }
    return now;
}

// Brings the movie up to the clock: its position, its end, and the frame due, in one step.
void Advance(Sheet& sheet) {
    Movie& m = *static_cast<Movie*>(sheet.movie);
    BeginStep(m);
    for (int pass = 0; pass < 2; pass++) {
        int64_t now = SettleClock(m);
        DecodeTo(m, now, sheet.width, sheet.height);
        // A movie whose length shows only at its end of stream is checked once more.
        if (m.durationMs == UnknownDuration || now < m.durationMs || !m.playing) break;
    }
}

void Upload(Sheet& sheet, int which) {
    Movie& m = *static_cast<Movie*>(sheet.movie);
    if (m.uploaded[which] == m.serial || !sheet.texture[which]) return;
    FlushBatch();  // draws queued before this one show the frame they were queued with
    const Uint32* source = m.pixels.data();
    if (which == 0) {
        m.keyed.resize(m.pixels.size());
        for (size_t i = 0; i < m.pixels.size(); i++)
            m.keyed[i] = (m.pixels[i] & 0xFFFFFF) == 0 ? 0 : m.pixels[i];
        source = m.keyed.data();
    }
    SDL_UpdateTexture(sheet.texture[which], nullptr, source, sheet.width * 4);
    m.uploaded[which] = m.serial;
}

SDL_Texture* StreamingTexture(int w, int h) {
    SDL_Texture* texture = SDL_CreateTexture(core.renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, w, h);
    return texture;
}

// The largest movie the kit plays: the screen shows 640x480, and a background movie is
// drawn at about that size; a side above 2048 pixels is far beyond anything it can show, and
// one frame of a movie that claims 16000x16000 would take gigabytes. The file itself is
// streamed, never read whole, but one far larger than any background movie is no movie of
// the game's.
constexpr int MaxMovieSide = 2048;
constexpr int64_t MaxMoviePixels = int64_t(MaxMovieSide) * MaxMovieSide;
constexpr Sint64 MaxMovieFileBytes = Sint64(1) << 30;
// What a playing movie keeps a pixel, for the budget: the frame shown, converted and keyed (8
// bytes), in two streaming textures each with the renderer's copy beside it (16), and the
// decoder's own frames (about 8).
constexpr Sint64 MovieBytesPerPixel = 32;
// FFmpeg's buffer over the kit's reading of the file.
constexpr int MovieBufferBytes = 32768;
// What FFmpeg reads ahead as it opens a movie to learn its picture stream (and keeps, to be
// played from): a few key frames of a game movie.
constexpr Sint64 MovieProbeBytes = Sint64(1) << 20;
// How much of the movie it looks at for that: the first second, or its first ten frames for
// the frame rate.
constexpr int MovieProbeMicroseconds = 1000000;
constexpr int MovieProbeFrames = 10;
// The streams a game movie holds: pictures, sound, a cover picture; more where it was
// encoded at several rates.
constexpr int MaxMovieStreams = 16;

// The decoders of the game's movies, the Windows Media Video family: FFmpeg's names of them,
// and the codecs they decode.
constexpr const char* MovieDecoders = "wmv1,wmv2,wmv3,vc1,msmpeg4v1,msmpeg4v2,msmpeg4";
constexpr AVCodecID MovieCodecs[] = {AV_CODEC_ID_WMV1,      AV_CODEC_ID_WMV2,
                                     AV_CODEC_ID_WMV3,      AV_CODEC_ID_VC1,
                                     AV_CODEC_ID_MSMPEG4V1, AV_CODEC_ID_MSMPEG4V2,
                                     AV_CODEC_ID_MSMPEG4V3};

bool IsMovieCodec(AVCodecID id) {
    return std::find(std::begin(MovieCodecs), std::end(MovieCodecs), id) != std::end(MovieCodecs);
}

// FFmpeg reads the movie's file through the kit's own opening of it, up to the movie's read
// limit, and nothing more once it has complained about the movie: a damaged file is not read
// on through.
int ReadMovieFile(void* opaque, uint8_t* into, int size) {
    auto* m = static_cast<Movie*>(opaque);
    Sint64 room = m->readLimit - m->at;
    if (m->complaints.heard || size <= 0 || room <= 0) return AVERROR_EOF;
    size_t got = SDL_RWread(m->file, into, 1, size_t(std::min<Sint64>(size, room)));
    m->at += Sint64(got);
    bytesRead += long(got);
    if (m == watched && got > 0) {
        watchedLatest = m->at;
        watchedFurthest = std::max(watchedFurthest, m->at);
    }
    return got == 0 ? AVERROR_EOF : int(got);
}

// The file FFmpeg sees ends where the part the kit walked ends.
int64_t SeekMovieFile(void* opaque, int64_t offset, int whence) {
    auto* m = static_cast<Movie*>(opaque);
    if (whence & AVSEEK_SIZE) return m->layout.readableBytes;
    whence &= ~AVSEEK_FORCE;
    // FFmpeg's offsets can come from sizes the file declares: a sum past 64 bits is no place.
    Sint64 from = whence == SEEK_CUR ? m->at : whence == SEEK_END ? m->layout.readableBytes : 0;
    Sint64 to = 0;
    if (__builtin_add_overflow(from, offset, &to) || to < 0) return AVERROR(EINVAL);
    Sint64 at = SDL_RWseek(m->file, to, RW_SEEK_SET);
    if (at < 0) return AVERROR(EIO);
    m->at = at;
    return at;
}

// No file or address a movie names is opened: a playlist's entries, a list of other files,
// a reference to another movie.
int RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char* url, int, AVDictionary**) {
    std::string what = std::string("it names another file to open, \"") + (url ? url : "") + "\"";
    Complain(what.c_str());
    return AVERROR(EPERM);
}

// False, said once naming the file, when a picture stream claims a size beyond the largest
// movie the kit plays.
bool MovieSizeAllowed(const char* path, int width, int height) {
    if (width <= MaxMovieSide && height <= MaxMovieSide) return true;
    SayOnceFormatted("kit: movie \"%s\" claims %dx%d pixels, far beyond what the screen shows "
                     "(at most %d a side); not played",
                     path, width, height, MaxMovieSide);
    return false;
}

// A movie FFmpeg could not open or read: said once naming the file, with FFmpeg's first
// complaint (or what the failing call returned).
void SayDamaged(Movie* m, int rc) {
    if (!m->complaints.heard) {
        Listening listen(m->complaints);
        ComplainOfCode(rc);
    }
    SayOnceFormatted("kit: movie \"%s\" is damaged (FFmpeg: %s); not played", m->path.c_str(),
                     m->complaints.first.c_str());
}

// How FFmpeg opens a movie: the ASF reader alone, no protocol to open anything by, the WMV
// decoders alone, and bounds on what it reads and keeps as it learns the streams.
AVDictionary* MovieFormatOptions() {
    AVDictionary* options = nullptr;
    const struct {
        const char* key;
        std::string value;
        int guard;  // the guard the setting is, if any (tests turn guards off)
    } settings[] = {
        {"format_whitelist", "asf", MovieGuardFormatWhitelist},
        {"protocol_whitelist", "", MovieGuardProtocols},
        {"codec_whitelist", MovieDecoders, 0},
        {"probesize", std::to_string(MovieProbeBytes), 0},
        {"analyzeduration", std::to_string(MovieProbeMicroseconds), 0},
        {"fpsprobesize", std::to_string(MovieProbeFrames), 0},
        {"max_streams", std::to_string(MaxMovieStreams), 0},
        // FFmpeg's bound on the indexes it builds as it reads (max_index_size); the ASF index
        // it reads whole, which the kit bounds by what it lets it read.
        {"indexmem", std::to_string(MaxMovieIndexEntries * Sint64(sizeof(AVIndexEntry))), 0},
    };
    for (const auto& s : settings) {
        if ((s.guard & guards) != s.guard) continue;
        ff.av_dict_set(&options, s.key, s.value.c_str(), 0);
    }
    return options;
}

// The movie's file, opened as the kit opens every asset (a pipe or an overlarge file is
// refused), walked by the kit, and opened by FFmpeg's ASF reader through the kit's reading.
bool OpenMovieFile(Movie* m, const char* path) {
    AssetOpen how = AssetOpen::Opened;
    m->file = OpenAssetFile(path, "movie", MaxMovieFileBytes, &how);
    if (!m->file) {
        if (how == AssetOpen::Unopened)
            SayOnceFormatted("kit: cannot open movie \"%s\": %s", path, SDL_GetError());
        return false;
    }
    // No more than the largest movie file is walked or read, should the file have grown since
    // it was opened: the walk's sums of the sizes the file declares stay far within 64 bits.
    Sint64 fileBytes = std::min<Sint64>(SDL_RWsize(m->file), MaxMovieFileBytes);
    if (!Guarded(MovieGuardWalk))
        m->layout.headerBytes = m->layout.readableBytes = fileBytes;
    else if (!ExamineMovie(m->file, fileBytes, path, &m->layout))
        return false;
    // What FFmpeg keeps as it opens the movie, in the budget before it reads a byte: what it
    // makes of the header, the index, what it reads ahead, and its buffer.
    Sint64 indexBytes = m->layout.indexEntries * Sint64(sizeof(AVIndexEntry));
    char what[160];
    std::snprintf(what, sizeof what,
                  "a header of %lld bytes, an index of %lld entries and %lld KB read ahead",
                  (long long)m->layout.headerBytes, (long long)m->layout.indexEntries,
                  (long long)(MovieProbeBytes + MovieBufferBytes) >> 10);
    if (!m->share.Take(m->layout.headerBytes + indexBytes + MovieProbeBytes + MovieBufferBytes,
                       "movie", path, what))
        return false;
    const AVInputFormat* asf = ff.av_find_input_format("asf");
    auto* buffer = static_cast<unsigned char*>(ff.av_malloc(MovieBufferBytes));
    if (buffer)
        m->io = ff.avio_alloc_context(buffer, MovieBufferBytes, 0, m, ReadMovieFile, nullptr,
                                      SeekMovieFile);
    if (!m->io) ff.av_freep(&buffer);
    m->format = m->io ? ff.avformat_alloc_context() : nullptr;
    if (!m->format || !asf) {
        SayOnceFormatted("kit: cannot open movie \"%s\": %s", path,
                         asf ? "no memory" : "FFmpeg has no ASF reader");
        return false;
    }
    m->format->pb = m->io;
    if (Guarded(MovieGuardNestedOpens)) m->format->io_open = RefuseNestedOpen;
    // While FFmpeg reads the header it reads nothing past the head of the data after it.
    Sint64 headerEnd = m->layout.headerBytes + MovieDataHeadBytes;
    m->readLimit = headerEnd;
    AVDictionary* options = MovieFormatOptions();
    // No name: FFmpeg has nothing to open, and reads only what the kit hands it. It frees
    // the format context when it fails; the kit's own reading stays for FreeMovie.
    int rc = ff.avformat_open_input(&m->format, Guarded(MovieGuardNoName) ? nullptr : path,
                                    Guarded(MovieGuardAsfReader) ? asf : nullptr, &options);
    ff.av_dict_free(&options);
    m->readLimit = m->layout.readableBytes;
    if (rc < 0 || m->complaints.heard) {
        SayDamaged(m, rc);
        return false;
    }
    // FFmpeg found the data where the kit did, so the index it reads is the one the kit
    // walked and bounded.
    if (Guarded(MovieGuardWalk) && ff.avio_seek(m->io, 0, SEEK_CUR) != headerEnd) {
        SayOnceFormatted("kit: movie \"%s\" is damaged: its header does not lead to its data; "
                         "not played",
                         path);
        return false;
    }
    return true;
}

// The picture stream: the first of the game's codecs; false, said once naming the file, when
// there is none or it claims a size beyond the largest movie. The other streams (sound, a
// cover picture) are never read, and FFmpeg is told they hold nothing it should decode, so
// it opens no decoder for them and waits for none of them.
bool ChoosePictureStream(Movie* m, const char* path) {
    const AVCodecParameters* firstPicture = nullptr;
    for (unsigned i = 0; i < m->format->nb_streams; i++) {
        const AVStream* st = m->format->streams[i];
        const AVCodecParameters* p = st->codecpar;
        if (p->codec_type != AVMEDIA_TYPE_VIDEO || (st->disposition & AV_DISPOSITION_ATTACHED_PIC))
            continue;
        if (!firstPicture) firstPicture = p;
        if (m->stream < 0 && IsMovieCodec(p->codec_id)) m->stream = int(i);
    }
    if (m->stream < 0) {
        if (firstPicture)
            SayOnceFormatted("kit: movie \"%s\" holds %s pictures, not Windows Media Video (%s); "
                             "not played",
                             path, ff.avcodec_get_name(firstPicture->codec_id), MovieDecoders);
        else
            SayOnceFormatted("kit: movie \"%s\" has no picture stream; not played", path);
        return false;
    }
    const AVCodecParameters* p = m->format->streams[m->stream]->codecpar;
    if (!MovieSizeAllowed(path, p->width, p->height)) return false;
    for (unsigned i = 0; i < m->format->nb_streams; i++) {
        if (int(i) == m->stream) continue;
        AVStream* st = m->format->streams[i];
        st->discard = AVDISCARD_ALL;
        st->codecpar->codec_type = AVMEDIA_TYPE_DATA;
        st->codecpar->codec_id = AV_CODEC_ID_NONE;
    }
    return true;
}

// Reads what the picture stream holds, its decoder refusing a frame larger than the largest
// movie the kit plays (for codecs that tell a picture's size only in its frames).
bool FindStreamInfo(Movie* m) {
    std::vector<AVDictionary*> options(m->format->nb_streams, nullptr);
    AVDictionary*& own = options[size_t(m->stream)];
    ff.av_dict_set(&own, "max_pixels", std::to_string(MaxMoviePixels).c_str(), 0);
    ff.av_dict_set(&own, "codec_whitelist", MovieDecoders, 0);
    int rc = ff.avformat_find_stream_info(m->format, options.data());
    for (AVDictionary*& o : options) ff.av_dict_free(&o);
    if (rc < 0 || m->complaints.heard) {
        SayDamaged(m, rc);
        return false;
    }
    return true;
}

Movie* OpenMovie(const char* path, int* width, int* height) {
    if (!OpenFfmpeg()) return nullptr;
    auto* m = new Movie;
    m->path = path;
    watched = m;
    watchedFurthest = watchedLatest = 0;
    Listening listen(m->complaints);
    if (!OpenMovieFile(m, path) || !ChoosePictureStream(m, path) || !FindStreamInfo(m)) {
        FreeMovie(m);
        return nullptr;
    }
    AVStream* st = m->format->streams[m->stream];
    const AVCodec* decoder = ff.avcodec_find_decoder(st->codecpar->codec_id);
    m->codec = decoder ? ff.avcodec_alloc_context3(decoder) : nullptr;
    if (!m->codec || ff.avcodec_parameters_to_context(m->codec, st->codecpar) < 0) {
        SayOnceFormatted("kit: cannot decode movie \"%s\": FFmpeg has no %s decoder", path,
                         ff.avcodec_get_name(st->codecpar->codec_id));
        FreeMovie(m);
        return nullptr;
    }
    m->codec->thread_count = 1;
    m->codec->max_pixels = MaxMoviePixels;  // a frame larger than that is not decoded
    if (!MovieSizeAllowed(path, m->codec->width, m->codec->height)) {
        FreeMovie(m);
        return nullptr;
    }
    char what[64];
    std::snprintf(what, sizeof what, "frames of %dx%d pixels", m->codec->width, m->codec->height);
    if (!m->share.Take(Sint64(m->codec->width) * m->codec->height * MovieBytesPerPixel, "movie",
                       path, what)) {
        FreeMovie(m);
        return nullptr;
    }
    AVDictionary* decoderOptions = nullptr;
    ff.av_dict_set(&decoderOptions, "codec_whitelist", MovieDecoders, 0);
    int rc = ff.avcodec_open2(m->codec, decoder, &decoderOptions);
    ff.av_dict_free(&decoderOptions);
    if (rc < 0 || m->complaints.heard) {
        SayDamaged(m, rc);
        FreeMovie(m);
        return nullptr;
    }
    if (m->codec->width <= 0 || m->codec->height <= 0) {
        SayOnceFormatted("kit: cannot decode movie \"%s\": its pictures have no size", path);
        FreeMovie(m);
        return nullptr;
    }
    m->timeBase = st->time_base;
    if (st->start_time != AV_NOPTS_VALUE) m->startPts = st->start_time;
    if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
        m->durationMs = ff.av_rescale_q(st->duration, st->time_base, AVRational{1, 1000});
    else if (m->format->duration != AV_NOPTS_VALUE && m->format->duration > 0)
        m->durationMs = ff.av_rescale_q(m->format->duration, AV_TIME_BASE_Q, AVRational{1, 1000});
    if (st->avg_frame_rate.num > 0 && st->avg_frame_rate.den > 0)
        m->frameStepMs = std::max<int64_t>(
            1, ff.av_rescale_q(1, av_inv_q(st->avg_frame_rate), AVRational{1, 1000}));
    // ASF reads its index of key frames at the first seek that is not to time 0: one just
    // after the start (which lands back on it) makes it known before a catch-up needs it.
    if (ff.avformat_index_get_entries_count(st) == 0)
        ff.av_seek_frame(m->format, m->stream, m->startPts + 1, AVSEEK_FLAG_BACKWARD);
    m->packet = ff.av_packet_alloc();
    m->shown = ff.av_frame_alloc();
    m->next = ff.av_frame_alloc();
    if (!m->packet || !m->shown || !m->next || m->complaints.heard) {
        if (m->complaints.heard) SayDamaged(m, 0);
        FreeMovie(m);
        return nullptr;
    }
    *width = m->codec->width;
    *height = m->codec->height;
    m->pixels.assign(size_t(*width) * size_t(*height), 0xFF000000u);
    return m;
}

}  // namespace

int OpenMovieImage(const char* path) {
    // The first movie opens FFmpeg's libraries: not for a game that is quitting.
    if (QuitAsked()) return -1;
    int width = 0, height = 0;
    Movie* m = OpenMovie(path, &width, &height);
    if (!m) return -1;
    auto sheet = std::make_shared<Sheet>();
    sheet->path = path;
    sheet->width = width;
    sheet->height = height;
    sheet->movie = m;
    sheet->texture[0] = StreamingTexture(width, height);
    sheet->texture[1] = StreamingTexture(width, height);
    if (!sheet->texture[0] || !sheet->texture[1]) {
        SayOnceFormatted("kit: cannot make the textures of movie \"%s\" (%dx%d): %s", path,
                         width, height, SDL_GetError());
        return -1;  // the sheet frees the movie and whichever texture was made
    }
    // A movie that has not played yet shows its first frame.
    BeginStep(*m);
    DecodeTo(*m, 0, width, height);
    return AddPicture({sheet, {0, 0, width, height}, false, {0, 0, width, height}, nullptr});
}

SDL_Texture* MovieTexture(Sheet& sheet, bool transparent) {
    Advance(sheet);
    int which = transparent ? 0 : 1;
    Upload(sheet, which);
    return sheet.texture[which];
}

void CloseMovie(Sheet& sheet) {
    FreeMovie(static_cast<Movie*>(sheet.movie));
    sheet.movie = nullptr;
}

}  // namespace kit

using namespace kit;

// mode 3 (the loop bit with the background bit) plays it round and round; any other mode
// plays it once. A movie played to its end stays at its end until it is moved back; a
// damaged one stays ended.
int PlayImageMovie(int movie, int mode, int) {
    Movie* m = MovieOf(movie);
    if (!m) return -1;
    Picture* picture = FindPicture(movie);
    Advance(*picture->sheet);
    m->looping = (mode & 2) != 0;
    if (m->playing || m->complaints.heard) return 0;
    if (m->position >= m->durationMs) {
        if (!m->looping) return 0;
        m->position = 0;
    }
    m->playing = true;
    m->anchorPosition = m->position;
    m->anchorClock = GetMilliseconds();
    return 0;
}

int PauseImageMovie(int movie, int) {
    Movie* m = MovieOf(movie);
    if (!m) return -1;
    Advance(*FindPicture(movie)->sheet);
    m->position = PositionNow(*m);
    m->playing = false;
    return 0;
}

long DecodedMovieFrames() { return decodedFrames; }

long MovieBytesRead() { return bytesRead; }

long long MovieFurthestByteRead() { return watchedFurthest; }

long long MovieLatestByteRead() { return watchedLatest; }

void SetMovieGuards(int mask) { guards = mask < 0 ? MovieGuardsAll : mask; }

// Moves the movie to a time (clamped to its length), keeping whether it plays.
int SeekImageMovie(int movie, int milliseconds) {
    Movie* m = MovieOf(movie);
    if (!m) return -1;
    Sheet& sheet = *FindPicture(movie)->sheet;
    // Whether it has reached its end counts; the frames it would have shown on the way do
    // not, and a movie left playing unseen for minutes would have to decode them all. Only
    // a movie whose length is not known yet must be decoded up to the clock to learn it.
    if (m->durationMs == UnknownDuration)
        Advance(sheet);
    else
        SettleClock(*m);
    int64_t ms = milliseconds < 0 ? 0 : milliseconds;
    if (ms > m->durationMs) ms = m->durationMs;
    m->position = ms;
    m->anchorPosition = ms;
    m->anchorClock = GetMilliseconds();
    BeginStep(*m);
    DecodeTo(*m, ms, sheet.width, sheet.height);
    return 0;
}

int GetImageMovieState(int movie) {
    Movie* m = MovieOf(movie);
    if (!m) return -1;
    Advance(*FindPicture(movie)->sheet);
    return m->playing ? 1 : 0;
}
