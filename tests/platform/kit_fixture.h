// The real kit, offscreen, for its own tests: a black 640x480 back screen with the default
// draw state before every test, pixels read back, and small pictures and sounds written to a
// scratch folder by the test itself.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/kit_testing.h"

namespace kittest {

inline int Red(unsigned argb) { return (argb >> 16) & 255; }
inline int Green(unsigned argb) { return (argb >> 8) & 255; }
inline int Blue(unsigned argb) { return argb & 255; }
constexpr unsigned Rgb(int r, int g, int b) { return 0xFF000000u | unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b); }

// A scratch folder for this test program, emptied when the program starts and removed when it
// ends; the copy of the program gtest starts for a death test works in its starter's folder.
std::string ScratchDir();
std::string ScratchPath(const std::string& name);
// Writes a PNG with an alpha channel; pixels are 0xAARRGGBB, row by row.
void WritePng(const std::string& path, int w, int h, const std::vector<unsigned>& argb);
// Writes a 24-bit BMP (no alpha channel); the alpha bytes of the pixels are ignored.
void WriteBmp(const std::string& path, int w, int h, const std::vector<unsigned>& argb);
// The bytes of a w x h JPEG of one colour (0xRRGGBB), progressive (about ten scans) or
// baseline (one).
std::string JpegBytes(int w, int h, unsigned rgb, bool progressive);
// A w x h picture of one colour, written as PNG and loaded; returns the handle.
int SolidPicture(int w, int h, unsigned argb);
// Writes a 16-bit stereo 44100 Hz WAV of the given length (a quiet square wave).
void WriteWav(const std::string& path, double seconds);

// What a load of a file did: the load's result, what it said on stderr, and whether it was
// found waiting on a pipe at `path`. From ten seconds into a load on, a pipe there has its
// writing end opened and closed whenever something waits to read it, which ends a load stuck
// on it: such a load fails its test instead of hanging it. A load that throws fails its test
// too, naming `path` and what was thrown, and leaves the result 0.
struct WatchedLoad {
    int result = 0;
    std::string said;
    bool stuck = false;
};
WatchedLoad LoadWatched(const std::string& path, const std::function<int()>& load);
// A load of `path` that must be refused: -1, without waiting on a pipe there, in one line on
// stderr naming the file and holding `says` beside the name, and with `decodes` (a count of
// the decoder's work, when given) where it was.
void ExpectRefused(const std::string& path, const char* says, const std::function<int()>& load,
                   long (*decodes)() = nullptr);
// Writes the bytes as the whole file (badfiles::WriteFileBytes), failing the test when it
// cannot.
void WriteBytes(const std::string& path, const std::string& bytes);
// The number of lines in text.
size_t Lines(const std::string& text);

class KitTest : public ::testing::Test {
protected:
    void SetUp() override;
    // The whole back screen, row by row.
    std::vector<unsigned> Screen();
    unsigned Pixel(int x, int y);
    // How many pixels of the back screen are not black.
    int LitPixels();
};

}  // namespace kittest
