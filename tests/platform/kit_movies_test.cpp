// Movies: a small movie of numbered grey frames, written here with the stand-in generator's
// encoder, played against a held kit clock: it advances with the clock, pauses, seeks,
// stops at its end, and two handles on one file play independently.
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <cstring>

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
    void TearDown() override { SetTestClock(-1); }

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

// A YUV4MPEG movie whose header claims w x h pixels, with `bytes` bytes of grey after its
// first frame mark.
std::string Yuv4MpegMovie(int w, int h, size_t bytes) {
    std::string s = "YUV4MPEG2 W" + std::to_string(w) + " H" + std::to_string(h) +
                    " F10:1 Ip A1:1 C420jpeg\nFRAME\n";
    return s + std::string(bytes, '\x80');
}

// A movie whose frames grow partway (motion JPEG: a 16 x 16 frame, then larger ones) plays its
// frames of its own size and skips the others, saying so once, naming the file.
TEST_F(MovieTest, FramesOfAnotherSizeAreSkippedAndSaidOnceNamingTheFile) {
    std::string path = ScratchPath("grows.avi");
    std::string frames = JpegBytes(16, 16, 0x808080, false);
    for (int i = 0; i < 10; i++) frames += JpegBytes(64, 64, 0xFFFFFF, false);
    WriteBytes(path, frames);
    ::testing::internal::CaptureStderr();
    int movie = LoadImageFile(path.c_str(), 0);
    int w = 0, h = 0;
    GetImageSize(movie, &w, &h);
    PlayImageMovie(movie, 1, 0);
    for (int ms = 10000; ms <= 12000; ms += 100) {
        SetTestClock(ms);
        ClearDrawTarget();
        DrawImage(0, 0, movie, 0);
    }
    std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_GT(movie, 0);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(Lines(said), 1u) << said;
    EXPECT_NE(said.find(path), std::string::npos) << said;
    EXPECT_NE(said.find("another size"), std::string::npos) << said;
    EXPECT_NEAR(Green(Pixel(8, 8)), 0x80, 3);  // the first frame, still shown
    DeleteImage(movie, 0);
}

// A movie far beyond what the screen shows (a side above 2048 pixels, as its header claims
// it), a movie file larger than 1 GB, or a pipe, folder or device in a movie's place is
// refused as it is opened, in one line naming it, before a frame is read or decoded: a 4 KB
// file that claims 16000 x 16000 pixels must not take gigabytes. The stage then plays on
// without it, as without a missing movie. Up to 2048 a side a movie plays.
TEST_F(MovieTest, AMovieBeyondTheLargestOrNoPlainFileIsRefusedWhenOpened) {
    ASSERT_FALSE(NumberedMovie().empty());
    WriteBytes(ScratchPath("huge.wmv"), Yuv4MpegMovie(16000, 16000, 4000));
    WriteBytes(ScratchPath("too-wide.wmv"), Yuv4MpegMovie(2049, 16, 2049 * 24));
    WriteBytes(ScratchPath("too-tall.wmv"), Yuv4MpegMovie(16, 4000, 16 * 6000));
    std::string padded = ScratchPath("padded.wmv");
    std::filesystem::copy_file(NumberedMovie(), padded);
    ASSERT_EQ(truncate(padded.c_str(), (1LL << 30) + 1), 0);  // sparse: no disk taken
    // The last three named as the game's own movies are: the word a row expects can come
    // only from the reason the kit gives.
    std::string pipe = ScratchPath("back100.wmv");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    std::string folder = ScratchPath("back200.wmv");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    std::string device = ScratchPath("back300.wmv");
    std::filesystem::create_symlink("/dev/zero", device);
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {ScratchPath("huge.wmv"), "16000x16000"},
        {ScratchPath("too-wide.wmv"), "2049x16"},
        {ScratchPath("too-tall.wmv"), "16x4000"},
        {padded, "1073741825 bytes"},
        {pipe, "pipe"},
        {folder, "folder"},
        {device, "device"},
        {ScratchPath("not-there.wmv"), "No such file"},
    };
    for (const auto& c : cases)
        ExpectRefused(c.path, c.says, [&] { return LoadImageFile(c.path.c_str(), 0); },
                      DecodedMovieFrames);

    // The widest movie the kit plays: 2048 x 16, one grey frame.
    std::string widest = ScratchPath("widest.wmv");
    WriteBytes(widest, Yuv4MpegMovie(2048, 16, 2048 * 24));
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

}  // namespace
}  // namespace kittest
