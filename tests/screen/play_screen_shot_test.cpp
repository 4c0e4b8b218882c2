// A busy play frame drawn by the game over the real kit with the stand-in assets: written to
// build/screens/play.png for a person to look at, and checked at a few places.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/random.h"
#include "platform/kit.h"
#include "platform/kit_testing.h"
#include "play_scene.h"
#include "presentation/play_screen.h"
#include "screenshot.h"
#include "standin_set.h"

namespace {

constexpr int ScreenW = 640, ScreenH = 480;

class PlayScreenShot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ready = EnterStandinPlayKit();
    }
    static void TearDownTestSuite() {
        LeaveStandinKit();
    }
    void SetUp() override { ASSERT_TRUE(ready) << "no stand-in set or no kit"; }

    static std::vector<unsigned> Screen() {
        std::vector<unsigned> pixels(ScreenW * ScreenH);
        EXPECT_EQ(ReadBackScreenPixels(pixels.data()), 0);
        return pixels;
    }
    static unsigned At(const std::vector<unsigned>& pixels, int x, int y) {
        return pixels[y * ScreenW + x] & 0xFFFFFFu;
    }

    static bool ready;
};
bool PlayScreenShot::ready = false;

int Red(unsigned p) { return (p >> 16) & 0xFF; }
int Green(unsigned p) { return (p >> 8) & 0xFF; }
int Blue(unsigned p) { return p & 0xFF; }

TEST_F(PlayScreenShot, ABusyFrameShowsTheFrameBulletsBossHudAndPanel) {
    // The frame pictures alone, for comparison.
    ClearDrawTarget();
    DrawImage(0, 0, BoardFrameImages[0], 0);
    DrawImage(32, 0, BoardFrameImages[1], 0);
    DrawImage(32, 464, BoardFrameImages[2], 0);
    DrawImage(416, 0, BoardFrameImages[3], 0);
    std::vector<unsigned> frameOnly = Screen();

    playscene::BuildPlayScene(400, 12, 20, 6);
    ClearDrawTarget();
    DrawPlayScreen();
    std::vector<unsigned> play = Screen();
    std::string path = ScreenshotFolder() + "/play.png";
    EXPECT_TRUE(WritePngFile(path, ScreenW, ScreenH, play)) << path;

    // The frame covers the strips around the field, whatever the objects did.
    for (auto [x, y] : {std::pair{10, 240}, {20, 470}, {200, 8}, {40, 472}, {400, 472}, {630, 300}}) {
        EXPECT_EQ(At(play, x, y), At(frameOnly, x, y)) << x << "," << y;
    }
    int framePixels = 0;
    for (int y = 0; y < ScreenH; y++)
        for (int x = 0; x < 32; x++) framePixels += At(play, x, y) != 0;
    EXPECT_GT(framePixels, 32 * ScreenH / 2) << "the left frame strip is mostly black";

    // The red marker ball at field (60, 380) is red at its centre.
    unsigned marker = At(play, 60 + 32, 380 + 16);
    EXPECT_GE(Red(marker), 64) << std::hex << marker;
    EXPECT_LE(Green(marker), 24) << std::hex << marker;
    EXPECT_LE(Blue(marker), 24) << std::hex << marker;

    // The boss's health bar: 600 of 1000 hit points is 192 of 320 pixels, in (255, 240, 240)
    // under the reset tint of 254.
    unsigned bar = At(play, 100, 24);
    EXPECT_NEAR(Red(bar), 255 * 254 / 255.0, 1) << std::hex << bar;
    EXPECT_NEAR(Green(bar), 240 * 254 / 255.0, 1) << std::hex << bar;
    EXPECT_NEAR(Blue(bar), 240 * 254 / 255.0, 1) << std::hex << bar;
    EXPECT_NE(At(play, 300, 24), bar) << "the bar ends at screen x 232";

    // The score digits change the side panel at (506, 59).
    int changed = 0;
    for (int y = 59; y < 80; y++)
        for (int x = 506; x < 600; x++) changed += At(play, x, y) != At(frameOnly, x, y);
    EXPECT_GT(changed, 40);

    // Most of the field is not the background black any more.
    int lit = 0;
    for (int y = 16; y < 464; y += 4)
        for (int x = 32; x < 416; x += 4) lit += At(play, x, y) != 0;
    EXPECT_GT(lit, 500);
}

}  // namespace
