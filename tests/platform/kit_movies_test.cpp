// Movies: a small movie of numbered grey frames, written here with the stand-in generator's
// encoder, played against a held kit clock: it advances with the clock, pauses, seeks,
// stops at its end, and two handles on one file play independently. Files that are not the
// game's kind of movie, or that would hold the game, are written by bad_movie_files.cpp.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <cstring>
#include <thread>

#include "bad_file_bytes.h"
#include "bad_movie_files.h"
#include "kit_fixture.h"
#include "movies.h"

namespace kittest {
namespace {

constexpr int Frames = 20;  // at 10 a second: two seconds
constexpr int Fps = 10;

// Frame i is one grey of level 10 + 12 i.
int LevelOf(int frame) { return 10 + 12 * frame; }

const std::string& NumberedMovie() {
    static const std::string path = [] {
        std::string p = ScratchPath("numbered.wmv");
        bool ok = WriteMovie(p, 64, 48, Fps, Frames, 64, 48, [](int f, uint8_t* rgb, int w, int h) {
            std::memset(rgb, LevelOf(f), size_t(w) * h * 3);
        });
        return ok ? p : std::string();
    }();
    return path;
}

class MovieTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        SetTestClock(10000);
    }
    void TearDown() override {
        SetTestClock(-1);
        SetAssetBudget(-1);
        SetMovieGuards(-1);
    }

    // The number a frame of a dense movie (see WriteDenseMovie) drawn at the screen's top
    // left shows: one bit a block, read at the block's middle.
    int DenseFrameShown(int w, int h) {
        int number = 0;
        for (int bit = 0; bit < badmovies::DenseMovieBits; bit++)
            if (Green(Pixel((bit % 4) * w / 4 + w / 8, (bit / 4) * h / 3 + h / 6)) > 128)
                number |= 1 << bit;
        return number;
    }

    // A dense movie drawn at ms on the kit's held clock: the frame it shows, and the frames the
    // draw decoded.
    int DrawDenseAt(int movie, int ms, long* decodes) {
        SetTestClock(10000 + ms);
        long decoded = DecodedMovieFrames();
        ClearDrawTarget();
        DrawImage(0, 0, movie, 0);
        *decodes = DecodedMovieFrames() - decoded;
        return DenseFrameShown(64, 48);
    }

    // The frame a movie shows, read from its grey level after drawing it.
    int FrameShown(int movie) {
        ClearDrawTarget();
        DrawImage(0, 0, movie, 0);
        int level = Green(Pixel(32, 24));
        return int(std::lround((level - 10) / 12.0));
    }
};

TEST_F(MovieTest, AMovieAdvancesWithTheClockPausesSeeksAndStopsAtItsEnd) {
    ASSERT_FALSE(NumberedMovie().empty());
    int movie = LoadImageFile(NumberedMovie().c_str(), 0);
    ASSERT_GT(movie, 0);
    int w = 0, h = 0;
    GetImageSize(movie, &w, &h);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    // Before it plays it shows its first frame and reads as stopped.
    EXPECT_EQ(GetImageMovieState(movie), 0);
    EXPECT_EQ(FrameShown(movie), 0);

    ASSERT_EQ(0, PlayImageMovie(movie, 1, 0));
    EXPECT_EQ(GetImageMovieState(movie), 1);
    SetTestClock(10350);
    EXPECT_EQ(FrameShown(movie), 3);

    // Paused, it stands still and reads as stopped.
    PauseImageMovie(movie, 0);
    EXPECT_EQ(GetImageMovieState(movie), 0);
    SetTestClock(11000);
    EXPECT_EQ(FrameShown(movie), 3);

    // Played again it goes on from there: 350 + 250 ms.
    PlayImageMovie(movie, 1, 0);
    SetTestClock(11250);
    EXPECT_EQ(FrameShown(movie), 6);

    // Back to its start, still playing.
    const int rewound = 11250;
    SeekImageMovie(movie, 0);
    EXPECT_EQ(FrameShown(movie), 0);
    EXPECT_EQ(GetImageMovieState(movie), 1);
    SetTestClock(rewound + 200);
    EXPECT_EQ(FrameShown(movie), 2);

    // Near its end it still plays; past it, it has stopped on its last frame.
    SetTestClock(rewound + 1850);
    EXPECT_EQ(GetImageMovieState(movie), 1);
    EXPECT_EQ(FrameShown(movie), 18);
    SetTestClock(rewound + 2100);
    EXPECT_EQ(GetImageMovieState(movie), 0);
    EXPECT_EQ(FrameShown(movie), Frames - 1);

    // Played at its end it stays there; moved back first, it plays again.
    PlayImageMovie(movie, 1, 0);
    EXPECT_EQ(GetImageMovieState(movie), 0);
    SeekImageMovie(movie, 0);
    PlayImageMovie(movie, 1, 0);
    EXPECT_EQ(GetImageMovieState(movie), 1);
    SetTestClock(rewound + 2200);
    EXPECT_EQ(FrameShown(movie), 1);
    DeleteImage(movie, 0);
}

TEST_F(MovieTest, SeekingAMovieLeftPlayingUnseenSkipsTheFramesItMissed) {
    ASSERT_FALSE(NumberedMovie().empty());
    int looping = LoadImageFile(NumberedMovie().c_str(), 0);
    int once = LoadImageFile(NumberedMovie().c_str(), 0);
    ASSERT_GT(looping, 0);
    ASSERT_GT(once, 0);
    PlayImageMovie(looping, 3, 0);
    PlayImageMovie(once, 1, 0);
    // 1.7 s unseen: seventeen frames went by. Moved to 1.5 s, the looping one shows frame 15
    // having decoded no frame past it.
    SetTestClock(11700);
    long before = DecodedMovieFrames();
    SeekImageMovie(looping, 1500);
    EXPECT_LE(DecodedMovieFrames() - before, 16);
    EXPECT_EQ(FrameShown(looping), 15);
    EXPECT_EQ(GetImageMovieState(looping), 1);
    // Past its end unseen, the one played once has stopped; moved back, it stays stopped.
    SetTestClock(12500);
    SeekImageMovie(once, 500);
    EXPECT_EQ(GetImageMovieState(once), 0);
    EXPECT_EQ(FrameShown(once), 5);
    DeleteImage(looping, 0);
    DeleteImage(once, 0);
}

// A longer movie with a key frame every 2 s (20 frames): frame f is a diagonal ramp that
// slides with f, so frames decoded from a different key frame would not match.
constexpr int LongFrames = 120;

const std::string& LongMovie() {
    static const std::string path = [] {
        std::string p = ScratchPath("long.wmv");
        bool ok = WriteMovie(p, 64, 48, Fps, LongFrames, 64, 48, [](int f, uint8_t* rgb, int w, int h) {
            for (int y = 0; y < h; y++) {
                for (int x = 0; x < w; x++) {
                    uint8_t* px = rgb + (size_t(y) * w + x) * 3;
                    px[0] = uint8_t((x * 3 + f * 5) & 255);
                    px[1] = uint8_t((y * 4 + f * 2) & 255);
                    px[2] = uint8_t(((x + y) * 2 + f * 9) & 255);
                }
            }
        });
        return ok ? p : std::string();
    }();
    return path;
}

TEST_F(MovieTest, AMovieLookedAtAgainLateStartsAtTheLastKeyFrameAndShowsWhatPlainPlayingShows) {
    ASSERT_FALSE(LongMovie().empty());
    int watched = LoadImageFile(LongMovie().c_str(), 0);
    int unseen = LoadImageFile(LongMovie().c_str(), 0);
    ASSERT_GT(watched, 0);
    ASSERT_GT(unseen, 0);
    PlayImageMovie(watched, 1, 0);
    PlayImageMovie(unseen, 1, 0);
    // One is drawn every frame slot up to 9.55 s (frame 95), the other only then.
    long watchedDecodes = DecodedMovieFrames();
    for (int ms = 0; ms <= 9550; ms += 50) {
        SetTestClock(10000 + ms);
        ClearDrawTarget();
        DrawImage(0, 0, watched, 0);
    }
    watchedDecodes = DecodedMovieFrames() - watchedDecodes;
    std::vector<unsigned> played = Screen();
    long before = DecodedMovieFrames();
    ClearDrawTarget();
    DrawImage(0, 0, unseen, 0);
    long jumpDecodes = DecodedMovieFrames() - before;
    std::vector<unsigned> jumped = Screen();
    EXPECT_TRUE(played == jumped) << "the frame after the jump is the frame plain playing shows";
    // Plain playing went through frames 1..95 (and one ahead); the jump decodes from the key
    // frame at 8 s: frames 80..95 and one ahead at most.
    EXPECT_GE(watchedDecodes, 95);
    EXPECT_LE(jumpDecodes, 17);
    EXPECT_GE(jumpDecodes, 1);
    // Both play on alike from there.
    SetTestClock(10000 + 10250);
    ClearDrawTarget();
    DrawImage(0, 0, watched, 0);
    played = Screen();
    ClearDrawTarget();
    DrawImage(0, 0, unseen, 0);
    EXPECT_TRUE(played == Screen());
    DeleteImage(watched, 0);
    DeleteImage(unseen, 0);
}

TEST_F(MovieTest, TwoHandlesOnOneFilePlayIndependently) {
    ASSERT_FALSE(NumberedMovie().empty());
    int first = LoadImageFile(NumberedMovie().c_str(), 0);
    int second = LoadImageFile(NumberedMovie().c_str(), 0);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    PlayImageMovie(first, 1, 0);
    SetTestClock(10500);
    PlayImageMovie(second, 1, 0);
    SetTestClock(10800);
    EXPECT_EQ(FrameShown(first), 8);
    EXPECT_EQ(FrameShown(second), 3);
    PauseImageMovie(first, 0);
    EXPECT_EQ(GetImageMovieState(first), 0);
    EXPECT_EQ(GetImageMovieState(second), 1);
    DeleteImage(first, 0);
    DeleteImage(second, 0);
}

TEST_F(MovieTest, MovieOperationsRejectPicturesAndBadHandles) {
    int picture = SolidPicture(4, 4, 0xFFFFFFFFu);
    EXPECT_EQ(PlayImageMovie(picture, 1, 0), -1);
    EXPECT_EQ(GetImageMovieState(picture), -1);
    EXPECT_EQ(GetImageMovieState(0), -1);
    EXPECT_EQ(GetImageMovieState(-1), -1);
    EXPECT_EQ(PauseImageMovie(12345, 0), -1);
    EXPECT_EQ(SeekImageMovie(-1, 0), -1);
    EXPECT_EQ(LoadImageFile(ScratchPath("missing.wmv").c_str(), 0), -1);
}

// Looks out, from a thread of its own, for what a movie's load must never do: connect to a
// listener on the loopback (each connection is taken and closed at once, so that a load
// that connects is not left waiting on it), or open a pipe for reading (whenever something
// waits to read it, its writing end is opened and closed, which ends the wait).
class Lookout {
public:
    explicit Lookout(const std::string& pipe) : pipe_(pipe) {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ >= 0 && bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            listen(listener_, 8) == 0 &&
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
        watch_ = std::thread([this] {
            while (!done_) {
                Look();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            Look();
        });
    }
    ~Lookout() {
        done_ = true;
        watch_.join();
        if (listener_ >= 0) close(listener_);
    }
    int Port() const { return port_; }
    int Connections() const { return connections_; }
    int PipeReaders() const { return pipeReaders_; }

private:
    void Look() {
        for (int c; listener_ >= 0 && (c = accept(listener_, nullptr, nullptr)) >= 0;) {
            connections_++;
            close(c);
        }
        int fd = open(pipe_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            pipeReaders_++;
            close(fd);
        }
    }
    std::string pipe_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> done_{false};
    std::atomic<int> connections_{0}, pipeReaders_{0};
    std::thread watch_;
};

// Where a Windows Media movie's parts end, as the movie writer writes it (a header, the data,
// one index), in bytes from the file's start.
struct AsfEnds {
    long long header = -1, data = -1, index = -1;
};

AsfEnds EndsOf(const std::string& path) {
    std::string bytes;
    AsfEnds ends;
    if (!badfiles::ReadFileBytes(path, &bytes) || bytes.size() < 24) return ends;
    ends.header = (long long)badfiles::ReadLe(bytes, 16, 8);
    if (size_t(ends.header) + 24 > bytes.size()) return ends;
    ends.data = ends.header + (long long)badfiles::ReadLe(bytes, size_t(ends.header) + 16, 8);
    if (size_t(ends.data) + 24 > bytes.size()) return ends;
    ends.index = ends.data + (long long)badfiles::ReadLe(bytes, size_t(ends.data) + 16, 8);
    return ends;
}

// The size of a Windows Media file's header object, as the file gives it.
long long HeaderBytes(const std::string& path) { return EndsOf(path).header; }

// A small Windows Media movie of one grey frame whose header is then made to claim w x h.
std::string MovieClaiming(const std::string& name, uint32_t w, uint32_t h) {
    std::string path = ScratchPath(name);
    bool ok = WriteMovie(path, 64, 48, Fps, 1, 64, 48, [](int, uint8_t* rgb, int w, int h) {
        std::memset(rgb, 128, size_t(w) * h * 3);
    });
    return ok && badmovies::ClaimAsfPictureSize(path, w, h) ? path : std::string();
}

// A movie's file is what the game's movies are, a Windows Media file (ASF) of WMV pictures, of
// a size the screen can show, with a header and an index of the sizes a movie's have, or it is
// refused as it is opened, in one line naming it, before a frame is decoded, and without FFmpeg
// opening anything the file names: a playlist whose segment is on a listener here, a list of
// files naming a pipe (which would stall the loading) or itself (which would open it over and
// over), a QuickTime file whose one track declares forty million samples (FFmpeg would index
// every one, a gigabyte), a motion JPEG stream of a gigabyte (mostly nothing its decoder can
// read, each part of it said by FFmpeg without end), ASF holding motion JPEG; an ASF header of
// more than a megabyte, an index of more entries than a movie's, a header with data hidden in
// it, or one that ends inside one of its objects (FFmpeg reads no further than the header's
// end while it reads the header); data FFmpeg takes to have no end, by its size (under 100
// bytes, or beyond a signed 64-bit number) or as a live broadcast's, marked in the file's
// properties or in a copy of them inside the header's extension (FFmpeg would look for an index
// among the data's bytes and read one found there to the file's end). So is a movie far beyond
// what the screen shows (a side above
// 2048 pixels, as its header claims it: a file that claims 16000 x 16000 pixels must not take
// gigabytes), a movie file larger than 1 GB, or a pipe, folder or device in a movie's place.
// The stage then plays on without it, as without a missing movie. Up to 2048 a side a movie
// plays.
//
// (Motion JPEG was also the one way to write a movie whose frames change size part-way: the
// WMV decoders give every frame the size the ASF header declares. Such a file is now refused
// as no Windows Media movie; the kit still skips frames of another size, which a VC-1 stream
// could hold, but no encoder here writes one.)
TEST_F(MovieTest, AMovieNotOfTheGamesKindOrBeyondTheLargestIsRefusedWhenOpened) {
    ASSERT_FALSE(NumberedMovie().empty());
    ASSERT_FALSE(LongMovie().empty());
    std::string stalls = ScratchPath("stalls");
    ASSERT_EQ(mkfifo(stalls.c_str(), 0644), 0);
    Lookout lookout(stalls);
    ASSERT_GT(lookout.Port(), 0);
    // Named as the game's own movies are: the word a row expects can come only from the
    // reason the kit gives.
    std::string playlist = ScratchPath("back101.wmv"), toPipe = ScratchPath("back102.wmv"),
                toItself = ScratchPath("back103.wmv"), quickTime = ScratchPath("back104.wmv"),
                mjpeg = ScratchPath("back105.wmv"), asfMjpeg = ScratchPath("back106.wmv"),
                bigHeader = ScratchPath("back107.wmv"), longIndex = ScratchPath("back108.wmv"),
                hiddenData = ScratchPath("back109.wmv"), overrun = ScratchPath("back110.wmv"),
                noDataSize = ScratchPath("back111.wmv"), tinyData = ScratchPath("back112.wmv"),
                endlessData = ScratchPath("back113.wmv"), broadcast = ScratchPath("back114.wmv"),
                nestedBroadcast = ScratchPath("back115.wmv");
    ASSERT_TRUE(badmovies::WriteHlsPlaylist(playlist, lookout.Port()));
    ASSERT_TRUE(badmovies::WriteConcatList(toPipe, "stalls"));
    ASSERT_TRUE(badmovies::WriteConcatList(toItself, "back103.wmv"));
    ASSERT_TRUE(badmovies::WriteQuickTimeSampleFlood(quickTime, 40000000));
    ASSERT_TRUE(badmovies::WriteSparseMjpeg(mjpeg, 64, 48, 1LL << 30));
    ASSERT_TRUE(badmovies::WriteAsfMjpegMovie(asfMjpeg, 64, 48, Fps, 5));
    std::filesystem::copy_file(LongMovie(), bigHeader);
    ASSERT_TRUE(badmovies::PadAsfHeader(bigHeader, 1 << 20));
    std::string headerSays = "header of " + std::to_string(HeaderBytes(LongMovie()) + (1 << 20));
    std::filesystem::copy_file(LongMovie(), longIndex);
    ASSERT_TRUE(badmovies::LengthenAsfIndex(longIndex, 70000));
    std::filesystem::copy_file(LongMovie(), hiddenData);
    ASSERT_TRUE(badmovies::HideAsfDataInHeader(hiddenData));
    std::filesystem::copy_file(LongMovie(), overrun);
    ASSERT_TRUE(badmovies::OverrunAsfHeader(overrun));
    const struct {
        const std::string& path;
        uint64_t bytes;
    } dataSizes[] = {{noDataSize, 0}, {tinyData, 99}, {endlessData, ~uint64_t(0)}};
    for (const auto& d : dataSizes) {
        std::filesystem::copy_file(LongMovie(), d.path);
        ASSERT_TRUE(badmovies::DeclareAsfDataBytes(d.path, d.bytes));
    }
    std::filesystem::copy_file(LongMovie(), broadcast);
    ASSERT_TRUE(badmovies::MarkAsfBroadcast(broadcast, false));
    std::filesystem::copy_file(LongMovie(), nestedBroadcast);
    ASSERT_TRUE(badmovies::MarkAsfBroadcast(nestedBroadcast, true));
    // Frames that grow part-way: a 16 x 16 motion JPEG frame, then larger ones.
    std::string grows = ScratchPath("grows.avi");
    std::string frames = JpegBytes(16, 16, 0x808080, false);
    for (int i = 0; i < 10; i++) frames += JpegBytes(64, 64, 0xFFFFFF, false);
    WriteBytes(grows, frames);
    std::string padded = ScratchPath("padded.wmv");
    std::filesystem::copy_file(NumberedMovie(), padded);
    ASSERT_EQ(truncate(padded.c_str(), (1LL << 30) + 1), 0);  // sparse: no disk taken
    std::string pipe = ScratchPath("back100.wmv");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    std::string folder = ScratchPath("back200.wmv");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    std::string device = ScratchPath("back300.wmv");
    std::filesystem::create_symlink("/dev/zero", device);
    const struct {
        std::string path;
        std::string says;
    } cases[] = {
        {playlist, "not a Windows Media movie"},
        {toPipe, "not a Windows Media movie"},
        {toItself, "not a Windows Media movie"},
        {quickTime, "not a Windows Media movie"},
        {mjpeg, "not a Windows Media movie"},
        {grows, "not a Windows Media movie"},
        {asfMjpeg, "holds mjpeg pictures, not Windows Media Video"},
        {bigHeader, headerSays},
        {longIndex, "index of 70000 entries"},
        {hiddenData, "header does not lead to its data"},
        {overrun, "damaged (FFmpeg: "},
        {noDataSize, "data declared 0 bytes long"},
        {tinyData, "data declared 99 bytes long"},
        {endlessData, "data declared 18446744073709551615 bytes long"},
        {broadcast, "live broadcast"},
        {nestedBroadcast, "live broadcast"},
        {MovieClaiming("huge.wmv", 16000, 16000), "16000x16000"},
        {MovieClaiming("too-wide.wmv", 2049, 16), "2049x16"},
        {MovieClaiming("too-tall.wmv", 16, 4000), "16x4000"},
        {padded, "1073741825 bytes"},
        {pipe, "pipe"},
        {folder, "folder"},
        {device, "device"},
        {ScratchPath("not-there.wmv"), "No such file"},
    };
    for (const auto& c : cases)
        ExpectRefused(c.path, c.says.c_str(), [&] { return LoadImageFile(c.path.c_str(), 0); },
                      DecodedMovieFrames);
    EXPECT_EQ(lookout.Connections(), 0) << "a movie's load connected to the listener";
    EXPECT_EQ(lookout.PipeReaders(), 0) << "a movie's load opened the pipe a list names";

    // The widest movie the kit plays: 2048 x 16, one grey frame.
    std::string widest = ScratchPath("widest.wmv");
    ASSERT_TRUE(WriteMovie(widest, 2048, 16, Fps, 1, 2048, 16, [](int, uint8_t* rgb, int w, int h) {
        std::memset(rgb, 128, size_t(w) * h * 3);
    }));
    int movie = LoadImageFile(widest.c_str(), 0);
    ASSERT_GT(movie, 0);
    int w = 0, h = 0;
    GetImageSize(movie, &w, &h);
    EXPECT_EQ(w, 2048);
    EXPECT_EQ(h, 16);
    DrawImage(-1000, 0, movie, 0);
    EXPECT_NEAR(Green(Pixel(320, 8)), 128, 2);
    DeleteImage(movie, 0);
}


// A movie too dense to play (a thousand frames a second) cannot keep up with the clock: a
// step that brings it up to the clock (here, each draw) decodes at most 48 frames. Still
// behind then, it holds the last of them and passes over the packets after it, reading 96 a
// step and decoding none, up to its next key frame; the game's frame goes on. With one key
// frame, at its start, a draw a second into it shows frame 1 + 48 (frame 1 was decoded ahead
// with the first), and no draw after it decodes a frame, to the movie's end. Played round
// and round, it goes back to its start there: a draw half a second into its second round
// decodes frames 0 to 47 from its key frame, shows the last, and has fallen behind again.
TEST_F(MovieTest, AMovieTooDenseToPlayFallsBehindAndDecodesNothingItCannotShowInTime) {
    std::string dense = ScratchPath("dense.wmv");
    ASSERT_TRUE(badmovies::WriteDenseMovie(dense, 64, 48, 1000, 3000, 3000));
    int movie = LoadImageFile(dense.c_str(), 0);
    ASSERT_GT(movie, 0);
    PlayImageMovie(movie, 3, 0);
    long decodes = 0;
    EXPECT_EQ(DrawDenseAt(movie, 1000, &decodes), 1 + 48);
    EXPECT_EQ(decodes, 48);
    // Drawn every 17 ms to its end: no frame decoded, frame 49 held.
    long decodedAfter = 0;
    int fewestShown = 1 << 30, mostShown = -1;
    for (int ms = 1017; ms < 3000; ms += 17) {
        int shown = DrawDenseAt(movie, ms, &decodes);
        decodedAfter += decodes;
        fewestShown = std::min(fewestShown, shown);
        mostShown = std::max(mostShown, shown);
    }
    EXPECT_EQ(decodedAfter, 0);
    EXPECT_EQ(fewestShown, 1 + 48);
    EXPECT_EQ(mostShown, 1 + 48);
    EXPECT_EQ(GetImageMovieState(movie), 1);
    // Round again.
    EXPECT_EQ(DrawDenseAt(movie, 3500, &decodes), 47);
    EXPECT_EQ(decodes, 48);
    EXPECT_EQ(DrawDenseAt(movie, 3517, &decodes), 47);
    EXPECT_EQ(decodes, 0);
    EXPECT_EQ(GetImageMovieState(movie), 1);
    DeleteImage(movie, 0);
}

// The same movie with a key frame every 300 frames, drawn every 60 ms as a game too slow for
// it might: each draw is due 60 frames, more than a step decodes. What the rules give for a
// draw: the one 60 ms after a key frame falls behind, decoding 48 frames from the frame after
// the key frame (decoded ahead), and shows key frame + 49; the next two pass over 96 packets
// each; the one after reads the next key frame and decodes it ahead; it is shown when due,
// with the frame after it decoded ahead. So it shows each key frame as it comes, and the
// frame shown never goes back.
//
// Its index has an entry a second, at 0.9, 1.9 and 2.9 s (the file's preroll before them),
// each leading to the key frame at or before it. At 1.92 s the movie, behind at frame 1849,
// jumps to the entry at 1.9 s, which leads to the key frame at 1.8 s: not later than the
// frame shown, it is passed over with the rest, and the movie decodes nothing. Reading from
// there, it reaches the key frame at 2.1 s only once it is due, and decodes it and the frame
// after it then.
TEST_F(MovieTest, ADenseMovieFallenBehindPassesOverToEachKeyFrameAsItComes) {
    std::string dense = ScratchPath("dense-keyed.wmv");
    ASSERT_TRUE(badmovies::WriteDenseMovie(dense, 64, 48, 1000, 2500, 300));
    int movie = LoadImageFile(dense.c_str(), 0);
    ASSERT_GT(movie, 0);
    PlayImageMovie(movie, 1, 0);
    struct Draw {
        int shown;
        long decodes;
    };
    auto rule = [](int ms) -> Draw {
        // Read from the key frame at 1.8 s since the draw at 1.92 s.
        if (ms == 2040) return {1849, 0};
        if (ms == 2100) return {2100, 2};
        int key = ms / 300 * 300, after = ms - key;
        if (after == 0) return {ms, 1};
        return {key + 49, after == 60 ? 48 : after == 240 ? 1 : 0};
    };
    for (int ms = 60; ms <= 2400; ms += 60) {
        long decodes = 0;
        Draw expected = rule(ms);
        EXPECT_EQ(DrawDenseAt(movie, ms, &decodes), expected.shown) << "at " << ms << " ms";
        EXPECT_EQ(decodes, expected.decodes) << "at " << ms << " ms";
    }
    DeleteImage(movie, 0);
}

// A movie whose packets are damaged from half-way on plays what comes before as plain playing
// does, then reads as ended, in one line naming the file: nothing of FFmpeg's own is said,
// and it is not read on through.
TEST_F(MovieTest, AMovieDamagedPartWayEndsThereSaidOnceNamingTheFile) {
    ASSERT_FALSE(LongMovie().empty());
    std::string damaged = ScratchPath("damaged.wmv");
    std::filesystem::copy_file(LongMovie(), damaged);
    ASSERT_TRUE(badmovies::DamageAsfData(damaged));
    int plain = LoadImageFile(LongMovie().c_str(), 0);
    ASSERT_GT(plain, 0);
    PlayImageMovie(plain, 1, 0);
    ::testing::internal::CaptureStderr();
    int movie = LoadImageFile(damaged.c_str(), 0);
    PlayImageMovie(movie, 1, 0);
    bool sameAtOneSecond = false;
    int stateAtEleven = -1;
    for (int ms = 0; ms <= 11000; ms += 100) {
        SetTestClock(10000 + ms);
        ClearDrawTarget();
        DrawImage(0, 0, movie, 0);
        if (ms == 1000) {
            std::vector<unsigned> shown = Screen();
            ClearDrawTarget();
            DrawImage(0, 0, plain, 0);
            sameAtOneSecond = shown == Screen();
        }
    }
    stateAtEleven = GetImageMovieState(movie);
    std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_GT(movie, 0);
    EXPECT_TRUE(sameAtOneSecond) << "before the damage it plays as the whole movie does";
    EXPECT_EQ(stateAtEleven, 0) << "the whole movie lasts twelve seconds; this one has ended";
    EXPECT_EQ(Lines(said), 1u) << said;
    EXPECT_NE(said.find(damaged), std::string::npos) << said;
    EXPECT_NE(said.find("damaged (FFmpeg: "), std::string::npos) << said;
    DeleteImage(movie, 0);
    DeleteImage(plain, 0);
}

// A movie the budget has no room for is refused, naming the file, before FFmpeg reads a byte of
// it: what FFmpeg would keep as it opens it is worked out from the kit's walk of the file and
// taken first.
TEST_F(MovieTest, AMovieTheBudgetHasNoRoomForIsRefusedBeforeFFmpegReadsAByte) {
    ASSERT_FALSE(NumberedMovie().empty());
    std::string movie = ScratchPath("no-room.wmv");
    std::filesystem::copy_file(NumberedMovie(), movie);
    SetAssetBudget(AssetBytesHeld() + 1);
    ExpectRefused(movie, "read ahead", [&] { return LoadImageFile(movie.c_str(), 0); },
                  MovieBytesRead);
}

// FFmpeg reads no byte of a movie's file past the part the kit walked: the header, the data and
// up to eight whole objects after it (a movie's indexes). After the index of a movie come bytes
// that are no object, too few bytes for an object's head, or more objects than a movie has;
// opened (which reads the index) and played to its end, the movie has been read up to its
// index's end at least and never past the walked part. While FFmpeg reads the header it reads
// nothing past the head of the data the header declares itself to lead to: of a header that
// declares itself to end inside one of its objects, no further.
TEST_F(MovieTest, FFmpegReadsNothingOfAMoviePastThePartTheKitWalked) {
    ASSERT_FALSE(LongMovie().empty());
    AsfEnds ends = EndsOf(LongMovie());
    ASSERT_GT(ends.index, ends.data);
    const long long objectBytes = 4096;
    const struct {
        const char* name;
        int objects;
        size_t junk;
        long long walked;  // where the walked part ends
    } trails[] = {
        {"junk.wmv", 0, 65536, ends.index},
        {"short-junk.wmv", 0, 20, ends.index},
        // Eight objects after the data are walked: the index and seven of the eight after it.
        {"objects.wmv", 8, 0, ends.index + 7 * objectBytes},
    };
    for (const auto& t : trails) {
        SCOPED_TRACE(t.name);
        std::string path = ScratchPath(t.name);
        std::filesystem::copy_file(LongMovie(), path);
        ASSERT_TRUE(badmovies::TrailAsfIndex(path, t.objects, objectBytes, t.junk));
        int movie = LoadImageFile(path.c_str(), 0);
        ASSERT_GT(movie, 0);
        SetTestClock(10000);
        PlayImageMovie(movie, 1, 0);
        SetTestClock(10000 + 13000);  // past its twelve seconds
        DrawImage(0, 0, movie, 0);
        EXPECT_EQ(GetImageMovieState(movie), 0);
        EXPECT_GE(MovieFurthestByteRead(), ends.index);
        EXPECT_LE(MovieFurthestByteRead(), t.walked);
        DeleteImage(movie, 0);
    }
    std::string overrun = ScratchPath("header-overrun.wmv");
    std::filesystem::copy_file(LongMovie(), overrun);
    ASSERT_TRUE(badmovies::OverrunAsfHeader(overrun));
    EXPECT_EQ(LoadImageFile(overrun.c_str(), 0), -1);
    EXPECT_GT(MovieFurthestByteRead(), 0);
    EXPECT_LE(MovieFurthestByteRead(), HeaderBytes(overrun) + 50);  // and the data's head
}

// A movie of noise, so that its packets are many and large: four seconds of 160 x 120 at ten
// frames a second.
const std::string& NoisyMovie() {
    static const std::string path = [] {
        std::string p = ScratchPath("noisy.wmv");
        bool ok = WriteMovie(p, 160, 120, Fps, 40, 160, 120, [](int f, uint8_t* rgb, int w, int h) {
            uint32_t state = 2654435761u * uint32_t(f + 1);
            for (size_t i = 0; i < size_t(w) * h * 3; i++) {
                state = state * 1664525u + 1013904223u;
                rgb[i] = uint8_t(state >> 24);
            }
        });
        return ok ? p : std::string();
    }();
    return path;
}

// FFmpeg reads nothing more of a movie once it has complained about it: of a movie damaged from
// half-way on, what it reads ends within its buffer (32 KB) past the packet it complained of,
// the first damaged one, far before the data's end; and drawing, moving and playing the movie
// after it has ended there read and decode nothing.
TEST_F(MovieTest, AMovieDamagedPartWayIsReadNoFurtherThanFFmpegsFirstComplaint) {
    ASSERT_FALSE(NoisyMovie().empty());
    std::string damaged = ScratchPath("damaged-noise.wmv");
    std::filesystem::copy_file(NoisyMovie(), damaged);
    long long damagedFrom = 0, packet = 0;
    ASSERT_TRUE(badmovies::DamageAsfData(damaged, &damagedFrom, &packet));
    const long long buffer = 32768;  // FFmpeg's buffer over the kit's reading
    ASSERT_GT(EndsOf(damaged).data, damagedFrom + packet + 4 * buffer) << "too little damaged";
    ::testing::internal::CaptureStderr();
    int movie = LoadImageFile(damaged.c_str(), 0);
    PlayImageMovie(movie, 1, 0);
    for (int ms = 0; ms <= 5000 && GetImageMovieState(movie) == 1; ms += 100) {
        SetTestClock(10000 + ms);
        DrawImage(0, 0, movie, 0);
    }
    std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_GT(movie, 0);
    EXPECT_NE(said.find("damaged (FFmpeg: "), std::string::npos) << said;
    EXPECT_LE(MovieLatestByteRead(), damagedFrom + packet + buffer);
    long read = MovieBytesRead(), decoded = DecodedMovieFrames();
    SetTestClock(10000 + 6000);
    DrawImage(0, 0, movie, 0);
    SeekImageMovie(movie, 0);
    PlayImageMovie(movie, 3, 0);
    SetTestClock(10000 + 6500);
    DrawImage(0, 0, movie, 0);
    EXPECT_EQ(MovieBytesRead(), read);
    EXPECT_EQ(DecodedMovieFrames(), decoded);
    DeleteImage(movie, 0);
}

// Each guard a movie is opened under holds by itself (the others turned off by a hook for the
// kit's tests): a playlist whose segment is on a listener here and a list of files naming a pipe
// beside it are refused in one line naming the file, nothing connects to the listener and
// nothing opens the pipe. With every guard off, both reach what they name. The refused opening
// and the nameless one hold against the playlist only: FFmpeg's list reader opens the files a
// list names by itself, keeping the protocol whitelist but not the kit's refusal, and finds a
// bare name from the working folder, the game's own folder.
TEST_F(MovieTest, EachGuardAloneKeepsWhatAMovieNamesUnopened) {
    std::string pipe = ScratchPath("named-pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    Lookout lookout(pipe);
    ASSERT_GT(lookout.Port(), 0);
    const struct {
        int guard;
        const char* playlistSays;
        const char* listSays;  // nullptr: the guard alone does not hold against a list
    } rows[] = {
        {MovieGuardWalk, "not a Windows Media movie", "not a Windows Media movie"},
        {MovieGuardProtocols, "Protocol 'http' not on", "Protocol 'file' not on"},
        {MovieGuardNestedOpens, "names another file to open", nullptr},
        {MovieGuardAsfReader, "damaged (FFmpeg: ", "damaged (FFmpeg: "},
        {MovieGuardFormatWhitelist, "Format not on whitelist", "Format not on whitelist"},
        {MovieGuardNoName, "damaged (FFmpeg: ", nullptr},
    };
    int number = 150;
    auto playlistAndList = [&](std::string* playlist, std::string* list) {
        *playlist = ScratchPath("back" + std::to_string(number++) + ".wmv");
        *list = ScratchPath("back" + std::to_string(number++) + ".wmv");
        return badmovies::WriteHlsPlaylist(*playlist, lookout.Port()) &&
               badmovies::WriteConcatList(*list, "named-pipe");
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.guard);
        std::string playlist, list;
        ASSERT_TRUE(playlistAndList(&playlist, &list));
        int connections = lookout.Connections(), readers = lookout.PipeReaders();
        SetMovieGuards(r.guard);
        ExpectRefused(playlist, r.playlistSays,
                      [&] { return LoadImageFile(playlist.c_str(), 0); }, DecodedMovieFrames);
        if (r.listSays)
            ExpectRefused(list, r.listSays, [&] { return LoadImageFile(list.c_str(), 0); },
                          DecodedMovieFrames);
        EXPECT_EQ(lookout.Connections(), connections);
        EXPECT_EQ(lookout.PipeReaders(), readers);
    }
    std::string playlist, list;
    ASSERT_TRUE(playlistAndList(&playlist, &list));
    SetMovieGuards(0);
    EXPECT_EQ(LoadWatched(playlist, [&] { return LoadImageFile(playlist.c_str(), 0); }).result, -1);
    EXPECT_EQ(LoadWatched(list, [&] { return LoadImageFile(list.c_str(), 0); }).result, -1);
    EXPECT_GT(lookout.Connections(), 0) << "with no guard the playlist reaches its listener";
    EXPECT_GT(lookout.PipeReaders(), 0) << "with no guard the list opens the pipe";
}

}  // namespace
}  // namespace kittest
