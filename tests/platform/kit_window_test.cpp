// Start-up and shut-down, the renderer, clearing and flipping, the clock and the kit's own
// random generator.
#include <SDL.h>

#include <cstdlib>
#include <set>

#include "kit_fixture.h"

namespace kittest {
namespace {

using WindowTest = KitTest;

TEST_F(WindowTest, TheRendererIsOpenGlEs2) { EXPECT_STREQ(RendererName(), "opengles2"); }

// A full-screen white rectangle is drawn first, so a clear that honoured the 10,10 to 20,20 clip
// would leave lit pixels outside it and fail the check.
TEST_F(WindowTest, ClearingBlackensTheWholeScreenWhateverTheClip) {
    DrawRectShape(0, 0, 640, 480, ColorFromRgb(255, 255, 255), 1);
    SetDrawClipRect(10, 10, 20, 20);
    EXPECT_EQ(0, ClearDrawTarget());
    EXPECT_EQ(LitPixels(), 0);
}

TEST_F(WindowTest, FlippingKeepsTheBackScreenAndItsDrawState) {
    SetBlendMode(2, 255);
    DrawRectShape(0, 0, 10, 10, ColorFromRgb(100, 0, 0), 1);
    EXPECT_EQ(0, FlipScreen());
    EXPECT_EQ(Pixel(5, 5), Rgb(100, 0, 0));
    // The flip must keep both the 100 red on the back screen and blend mode 2, so a second 100
    // adds up to 200.
    DrawRectShape(0, 0, 10, 10, ColorFromRgb(100, 0, 0), 1);  // still additive
    EXPECT_EQ(Pixel(5, 5), Rgb(200, 0, 0));
}

TEST_F(WindowTest, OnlyTheBackScreenIsADrawTarget) {
    // Only -2 names the back screen; 0 and 5 are refused with -1.
    EXPECT_EQ(0, SetDrawTarget(-2));
    EXPECT_EQ(-1, SetDrawTarget(0));
    EXPECT_EQ(-1, SetDrawTarget(5));
}

TEST_F(WindowTest, StartingFailsWithMinusOneAndAReason) {
    EndKit();
    const char* old = std::getenv("SDL_VIDEODRIVER");
    std::string saved = old ? old : "";
    // An unknown video driver makes start-up fail, and the reason written to stderr must carry the
    // "kit:" prefix.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(-1, InitKit());
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("kit:"), std::string::npos);
    // The driver setting is put back before the checks that follow, so the InitKit call at the end
    // of the test can start again.
    if (old) setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
    // Everything is a quiet no-op while the kit is down.
    EXPECT_EQ(-1, DrawImage(0, 0, 1, 1));
    EXPECT_EQ(-1, DrawRectShape(0, 0, 9, 9, 0, 1));
    EXPECT_EQ(-1, ClearDrawTarget());
    EXPECT_EQ(-1, FlipScreen());
    // While the kit is down, ProcessWindowMessages returns 0, unlike the drawing calls, which
    // return -1.
    EXPECT_EQ(0, ProcessWindowMessages());
    EXPECT_EQ(-1, DrawFormattedString(0, 0, 0, "%d", 1));
    // And it starts again afterwards.
    EXPECT_EQ(0, InitKit());
    EXPECT_EQ(0, SetDrawTarget(-2));
}

TEST_F(WindowTest, SettingsBeforeStartUpShapeTheWindow) {
    EndKit();
    SetScreenMode(800, 600, 32, 60);
    ChangeWindowMode(1);
    // 800 by 600 at a scale of 1.5 gives the 1200 by 900 window checked below.
    SetWindowScale(1.5, -1.0);
    SetWindowStartPosition(16, 16);
    SetWindowTitle("朧谷澪仙閣　～ Lattice Embers.");
    SetHardwareRendering(0);
    SetRunWhenInactive(1);
    ASSERT_EQ(0, InitKit());
    int found = 0;
    // The window is found by trying SDL window ids 1 through 15 and taking the first that exists.
    for (Uint32 id = 1; id < 16 && !found; id++) {
        SDL_Window* w = SDL_GetWindowFromID(id);
        if (!w) continue;
        found = 1;
        int width = 0, height = 0;
        SDL_GetWindowSize(w, &width, &height);
        EXPECT_EQ(width, 1200);
        EXPECT_EQ(height, 900);
        EXPECT_STREQ(SDL_GetWindowTitle(w), "朧谷澪仙閣　～ Lattice Embers.");
        SetWindowTitle("live");
        EXPECT_STREQ(SDL_GetWindowTitle(w), "live");
    }
    EXPECT_TRUE(found);
    // SetHardwareRendering(0) before start-up shows up as LIBGL_ALWAYS_SOFTWARE set to "1".
    EXPECT_STREQ(std::getenv("LIBGL_ALWAYS_SOFTWARE"), "1");
    // The software rasteriser draws the same pictures.
    ASSERT_EQ(0, SetDrawTarget(-2));
    ClearDrawTarget();
    DrawRectShape(0, 0, 10, 10, ColorFromRgb(200, 0, 0), 1);
    SetBlendMode(3, 128);
    DrawRectShape(0, 0, 10, 10, ColorFromRgb(200, 0, 0), 1);
    // The second rectangle, in mode 3 at 128 over red 200, must leave red within 2 of 100.
    EXPECT_NEAR(Red(Pixel(5, 5)), 100, 2);
    SetBlendMode(0, 255);
    // The kit is shut down and the window defaults restored, so later tests again start with the
    // 640 by 480 hardware setup.
    EndKit();
    unsetenv("LIBGL_ALWAYS_SOFTWARE");
    SetHardwareRendering(1);
    SetScreenMode(640, 480, 16, 60);
    SetWindowScale(1.0, -1.0);
}

TEST_F(WindowTest, TheClockCountsMillisecondsAndSleepWaits) {
    int before = GetMilliseconds();
    EXPECT_GE(before, 0);
    Sleep(30);
    int after = GetMilliseconds();
    EXPECT_GE(after - before, 30);
    EXPECT_LT(after - before, 1000);
    // A zero or negative wait must return without hanging.
    Sleep(0);
    Sleep(-5);
}

TEST_F(WindowTest, RandomUpToCoversZeroThroughNAndRepeatsFromASeed) {
    SeedRandomUpTo(1234);
    std::set<int> seen;
    std::vector<int> first;
    for (int i = 0; i < 2000; i++) {
        int v = RandomUpTo(6);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 6);
        seen.insert(v);
        if (i < 20) first.push_back(v);
    }
    // The bound is inclusive, so 2000 draws must hit all seven values from 0 to 6.
    EXPECT_EQ(seen.size(), 7u);
    SeedRandomUpTo(1234);
    for (int i = 0; i < 20; i++) EXPECT_EQ(RandomUpTo(6), first[i]);
    // A bound of zero or below always gives 0.
    EXPECT_EQ(RandomUpTo(0), 0);
    EXPECT_EQ(RandomUpTo(-3), 0);
    SeedRandomUpTo(99);
    std::vector<int> other;
    for (int i = 0; i < 20; i++) other.push_back(RandomUpTo(6));
    EXPECT_NE(other, first);
}

TEST_F(WindowTest, HandlesOfEveryKindComeFromOneRisingCount) {
    int picture = SolidPicture(2, 2, 0xFFFFFFFFu);
    int font = CreateFontToHandle("ＭＳ ゴシック", 12, 3, 0, -1, -1, 0, -1);
    WriteWav(ScratchPath("tick.wav"), 0.05);
    int sound = LoadSoundFile(ScratchPath("tick.wav").c_str(), 3, -1);
    // Handles are made in the order picture, font, sound, so each must be larger than the one
    // before.
    EXPECT_GT(font, picture);
    EXPECT_GT(sound, font);
    // A handle of one kind is no handle of another.
    EXPECT_EQ(-1, DrawImage(0, 0, font, 1));
    EXPECT_EQ(-1, PlaySoundHandle(picture, 1, 1));
    EXPECT_EQ(-1, DrawStringWithFont(0, 0, "A", 0, sound, 0, 0));
}

}  // namespace
}  // namespace kittest
