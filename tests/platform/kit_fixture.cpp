#include "kit_fixture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>

#include "bad_file_bytes.h"

namespace kittest {
namespace {

// Where the scratch folder's name is handed down to the copies of this program that gtest
// starts for its death tests. Such a copy ends at once when its test does, never reaching the
// environment's TearDown, so it works in the folder of the program that started it (as it
// finds it) rather than leave one of its own behind.
constexpr const char* ScratchVariable = "LATTICE_KIT_TEST_SCRATCH";
bool scratchIsOurs = false;  // made by this process, which removes it as it ends

// Ends the kit when the test program ends, so leak checks see a clean shutdown.
// Headless unless told otherwise (ctest sets the same). The scratch folder is made first,
// while the program has one thread (its name is handed down through the environment).
class KitEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ScratchDir();
    }
    void TearDown() override {
        EndKit();
        std::error_code ignored;
        if (scratchIsOurs) std::filesystem::remove_all(ScratchDir(), ignored);
    }
};
::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new KitEnvironment);

SDL_Surface* SurfaceOf(int w, int h, const std::vector<unsigned>& argb) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; y++)
        std::memcpy(static_cast<char*>(s->pixels) + y * s->pitch, &argb[size_t(y) * w], size_t(w) * 4);
    return s;
}

}  // namespace

std::string ScratchDir() {
    static std::string dir;
    if (dir.empty()) {
        const char* parents = std::getenv(ScratchVariable);
        if (parents && *parents && !GTEST_FLAG_GET(internal_run_death_test).empty()) {
            dir = parents;
        } else {
            auto path = std::filesystem::temp_directory_path() /
                        ("lattice-kit-test-" + std::to_string(getpid()));
            std::filesystem::remove_all(path);
            std::filesystem::create_directories(path);
            dir = path.string();
            scratchIsOurs = true;
            setenv(ScratchVariable, dir.c_str(), 1);
        }
    }
    return dir;
}

std::string ScratchPath(const std::string& name) { return ScratchDir() + "/" + name; }

void WritePng(const std::string& path, int w, int h, const std::vector<unsigned>& argb) {
    SDL_Surface* s = SurfaceOf(w, h, argb);
    ASSERT_EQ(0, IMG_SavePNG(s, path.c_str())) << IMG_GetError();
    SDL_FreeSurface(s);
}

void WriteBmp(const std::string& path, int w, int h, const std::vector<unsigned>& argb) {
    SDL_Surface* s = SurfaceOf(w, h, argb);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    ASSERT_EQ(0, SDL_SaveBMP(rgb, path.c_str())) << SDL_GetError();
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(s);
}

std::string JpegBytes(int w, int h, unsigned rgb, bool progressive) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(w);
    info.image_height = JDIMENSION(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(size_t(w) * 3);
    for (int x = 0; x < w; x++) {
        row[3 * x] = (rgb >> 16) & 255;
        row[3 * x + 1] = (rgb >> 8) & 255;
        row[3 * x + 2] = rgb & 255;
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<char*>(out), size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

int SolidPicture(int w, int h, unsigned argb) {
    static int count = 0;
    std::string path = ScratchPath("solid" + std::to_string(count++) + ".png");
    WritePng(path, w, h, std::vector<unsigned>(size_t(w) * h, argb));
    return LoadImageFile(path.c_str(), 0);
}

void WriteWav(const std::string& path, double seconds) {
    int frames = int(44100 * seconds);
    std::vector<int16_t> samples(size_t(frames) * 2);
    for (int i = 0; i < frames; i++) samples[2 * i] = samples[2 * i + 1] = (i / 50) % 2 ? 2000 : -2000;
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    uint32_t data = uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + data);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(2);
    u32(44100);
    u32(44100 * 4);
    u16(4);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(data);
    std::fwrite(samples.data(), 2, samples.size(), f);
    std::fclose(f);
}

WatchedLoad LoadWatched(const std::string& path, const std::function<int()>& load) {
    struct stat info;
    bool pipe = stat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false, stuck = false;
    std::thread watch([&] {
        if (!pipe) return;
        std::unique_lock<std::mutex> lock(mutex);
        if (ended.wait_for(lock, std::chrono::seconds(10), [&] { return done; })) return;
        // Opening the writing end succeeds only while something has the reading end open; a
        // load may open the pipe more than once.
        while (!done) {
            int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                stuck = true;
                close(fd);
            }
            ended.wait_for(lock, std::chrono::milliseconds(10));
        }
    });
    WatchedLoad outcome;
    // A load that throws fails its row by name; the watcher and the capture of stderr end
    // all the same, so the next row starts clean.
    std::string thrown;
    ::testing::internal::CaptureStderr();
    try {
        outcome.result = load();
    } catch (const std::exception& e) {
        thrown = std::string("an exception: ") + e.what();
    } catch (...) {
        thrown = "something that is not a std::exception";
    }
    outcome.said = ::testing::internal::GetCapturedStderr();
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    ended.notify_all();
    watch.join();
    outcome.stuck = stuck;
    if (!thrown.empty()) {
        ADD_FAILURE() << "the load of " << path << " threw " << thrown << "\n" << outcome.said;
    }
    return outcome;
}

void ExpectRefused(const std::string& path, const char* says, const std::function<int()>& load,
                   long (*decodes)()) {
    SCOPED_TRACE(path);
    long before = decodes ? decodes() : 0;
    WatchedLoad outcome = LoadWatched(path, load);
    EXPECT_FALSE(outcome.stuck) << "the load waited on the pipe";
    EXPECT_EQ(outcome.result, -1);
    if (decodes) {
        EXPECT_EQ(decodes(), before) << "the decoder was reached";
    }
    EXPECT_EQ(Lines(outcome.said), 1u) << outcome.said;
    EXPECT_NE(outcome.said.find(path), std::string::npos) << outcome.said;
    // The reason is looked for beside the file's name, never in it: a row whose name holds
    // the word would pass on a refusal for any reason.
    std::string besideName = outcome.said;
    for (size_t at = besideName.find(path); at != std::string::npos; at = besideName.find(path, at))
        besideName.erase(at, path.size());
    EXPECT_NE(besideName.find(says), std::string::npos) << outcome.said;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(badfiles::WriteFileBytes(path, bytes)) << path;
}

size_t Lines(const std::string& text) {
    size_t count = 0;
    for (char c : text) count += c == '\n';
    return count;
}

void KitTest::SetUp() {
    ASSERT_EQ(0, InitKit());
    ASSERT_EQ(0, SetDrawTarget(-2));
    SetBlendMode(0, 255);
    SetDrawTint(255, 255, 255);
    SetDrawClipRect(0, 0, 640, 480);
    SetTextureFilter(0);
    ASSERT_EQ(0, ClearDrawTarget());
}

std::vector<unsigned> KitTest::Screen() {
    std::vector<unsigned> pixels(640 * 480);
    EXPECT_EQ(0, ReadBackScreenPixels(pixels.data()));
    return pixels;
}

unsigned KitTest::Pixel(int x, int y) {
    unsigned p = 0;
    EXPECT_EQ(0, ReadBackScreenPixel(x, y, &p));
    return p;
}

int KitTest::LitPixels() {
    int n = 0;
    for (unsigned p : Screen())
        if (p & 0xFFFFFF) n++;
    return n;
}

}  // namespace kittest
