// Every stage's background drawn by the game over the real kit with the stand-in assets:
// the title set, stages 0 to 6, an Omniverse fight, the boss circles over a background and
// alone with the Background option off, written to build/screens/background-<name>.png for
// a person to look at and checked at a few places; stage 4's tunnel is checked for its floor
// and its faded far end. Also every stand-in movie opens, plays and advances in the kit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/effects.h"
#include "core/enemies.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "frontend/menus.h"
#include "frontend/frontend.h"
#include "platform/kit.h"
#include "platform/kit_testing.h"
#include "presentation/background.h"
#include "presentation/layers.h"
#include "screenshot.h"
#include "standin_set.h"

namespace {

constexpr int ScreenW = 640, ScreenH = 480;
// The field on the screen.
constexpr int FieldLeft = 32, FieldTop = 16, FieldRight = 416, FieldBottom = 464;
constexpr int ClockStart = 100000;
constexpr int FrameMs = 17;

class BackgroundShot : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ready = EnterStandinPlayKit();
    }
    static void TearDownTestSuite() {
        SetTestClock(-1);
        LeaveStandinKit();
    }
    void SetUp() override {
        ASSERT_TRUE(ready) << "no stand-in set or no kit";
        clock = ClockStart;
        SetTestClock(clock);
    }
    void TearDown() override {
        Config[3] = 1;
        SetTestClock(-1);
    }

    // A run's state at the start of a stage part, as the run start leaves it.
    static void StartScene(int stage, int part, int bossPhase) {
        std::memset(Enemies, 0, sizeof Enemies);
        BossState = BossStateRecord{};
        Player = PlayerRecord{};
        Player.X = 192;
        Player.Y = 400;
        Shake = ShakeRecord{};
        Brightness = 255;
        GameState = 100;
        PlayState = 0;
        PracticeMode = 0;
        Stage = stage;
        StagePart = part;
        BossPhase = bossPhase;
        StageFrame = 0;
        PlayerCharacter = 0;
        Config[3] = 1;
        std::memset(BackgroundParams, 0, sizeof BackgroundParams);
        std::memset(BackgroundState, 0, sizeof BackgroundState);
        LoadStageBackground(stage);
        ResumeStageMovie(1);
    }

    // A boss at field (x, y) with its red circle and a spell card's blue one.
    static void BringBoss(double x, double y) {
        int boss = SpawnBoss(2);
        ASSERT_GE(boss, 0);
        Enemies[boss].X = x;
        Enemies[boss].Y = y;
        StartBossCircle();
        BeginBossPhase(1, 30, 1000, 1);
    }

    // Played frames: the background's step, then the frame drawn; the kit clock moves on
    // one frame each time so the movies play.
    void PlayFrames(int frames) {
        for (int f = 0; f < frames; f++) {
            clock += FrameMs;
            SetTestClock(clock);
            UpdateStageBackground();
            ClearDrawTarget();
            DrawStageBackground();
            StageFrame += 1;
        }
    }

    static std::vector<unsigned> Screen() {
        std::vector<unsigned> pixels(ScreenW * ScreenH);
        EXPECT_EQ(ReadBackScreenPixels(pixels.data()), 0);
        return pixels;
    }
    static std::vector<unsigned> Shoot(const std::string& name) {
        std::vector<unsigned> pixels = Screen();
        std::string path = ScreenshotFolder() + "/background-" + name + ".png";
        EXPECT_TRUE(WritePngFile(path, ScreenW, ScreenH, pixels)) << path;
        return pixels;
    }

    static bool ready;
    int clock = ClockStart;
};
bool BackgroundShot::ready = false;

unsigned At(const std::vector<unsigned>& pixels, int x, int y) {
    return pixels[y * ScreenW + x] & 0xFFFFFFu;
}
int Luma(unsigned p) { return (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3; }
bool Lit(unsigned p) { return Luma(p) >= 4; }

// Share of lit pixels in a screen rectangle (right and bottom excluded).
double LitShare(const std::vector<unsigned>& pixels, int x1, int y1, int x2, int y2) {
    int lit = 0;
    for (int y = y1; y < y2; y++)
        for (int x = x1; x < x2; x++) lit += Lit(At(pixels, x, y));
    return double(lit) / ((x2 - x1) * (y2 - y1));
}
double MeanLuma(const std::vector<unsigned>& pixels, int x1, int y1, int x2, int y2) {
    double sum = 0;
    for (int y = y1; y < y2; y++)
        for (int x = x1; x < x2; x++) sum += Luma(At(pixels, x, y));
    return sum / ((x2 - x1) * (y2 - y1));
}
// Lit pixels outside the field.
int LitOutsideField(const std::vector<unsigned>& pixels) {
    int lit = 0;
    for (int y = 0; y < ScreenH; y++)
        for (int x = 0; x < ScreenW; x++) {
            bool inField = x >= FieldLeft && x < FieldRight && y >= FieldTop && y < FieldBottom;
            if (!inField) lit += Lit(At(pixels, x, y));
        }
    return lit;
}

TEST_F(BackgroundShot, TitleSetFillsTheScreen) {
    StartScene(-1, 0, 0);
    InitTitleBackground();
    StopBgm();
    for (int f = 0; f < 5; f++) {
        ClearDrawTarget();
        DrawLightShafts();
        UpdateBubbles();
    }
    std::vector<unsigned> title = Shoot("title");
    // The backdrop is drawn at (0, 0) at the screen's size.
    EXPECT_GT(LitShare(title, 0, 0, ScreenW, ScreenH), 0.9);
}

struct StageScene {
    const char* name;
    int stage, part, bossPhase;
    double minFieldShare;  // of lit field pixels
};

// Every stage's road background; stage 7 is the Omniverse fight against opponent 0. The
// pictures, movies and layers of these cover the whole field, except stage 4's tunnel with
// its dark far end and stage 7's spell picture, which is drawn very dim under two pictures.
const StageScene StageScenes[] = {
    {"0", 0, 0, 0, 0.9}, {"1", 1, 0, 0, 0.9}, {"2", 2, 0, 0, 0.9}, {"3", 3, 0, 0, 0.9},
    {"4", 4, 0, 0, 0.6}, {"5", 5, 0, 0, 0.9}, {"6", 6, 0, 0, 0.9}, {"7", 7, 0, 1, 0.3},
};

TEST_F(BackgroundShot, EveryStageDrawsItsBackgroundInsideTheField) {
    for (const StageScene& s : StageScenes) {
        SCOPED_TRACE(s.name);
        StartScene(s.stage, s.part, s.bossPhase);
        PlayFrames(8);
        std::vector<unsigned> shot = Shoot(s.name);
        EXPECT_GE(LitShare(shot, FieldLeft, FieldTop, FieldRight, FieldBottom), s.minFieldShare);
        // The painters draw inside the field clip only.
        EXPECT_EQ(0, LitOutsideField(shot));
    }
}

TEST_F(BackgroundShot, Stage6LayerPartShowsTheSheets) {
    StartScene(6, 2, 0);
    PlayFrames(60);
    std::vector<unsigned> shot = Shoot("6-layers");
    EXPECT_EQ(0, LitOutsideField(shot));
    EXPECT_GT(LitShare(shot, FieldLeft, FieldTop, FieldRight, FieldBottom), 0.1);
}

TEST_F(BackgroundShot, TunnelFloorIsDrawnAndItsFarEndFades) {
    StartScene(4, 0, 0);
    PlayFrames(30);
    std::vector<unsigned> shot = Shoot("4-tunnel");
    ASSERT_EQ(10, BgLayerCount);
    // The vanishing point is the field's centre (192, 224): screen (224, 240). A floor point
    // (x, 40, z) is seen at screen y 240 + 200 D / (z + D), D = 415.692: the floor fills the
    // bottom of the field (its last 24 rows at depths 0 to -44, fully opaque).
    EXPECT_GT(LitShare(shot, FieldLeft, 440, FieldRight, FieldBottom), 0.9);
    double floor = MeanLuma(shot, 160, 440, 288, FieldBottom);
    EXPECT_GT(floor, 20);
    // Walls, floor and ceiling end at depth 800, seen at most 200 D / 1215.7 = 68 pixels
    // below or above the vanishing point and 101 pixels to its side; inside that the far
    // end is black.
    EXPECT_LT(MeanLuma(shot, 224 - 40, 240 - 30, 224 + 40, 240 + 30), 1.0);
    // Between depth 600 and 800 the floor fades out: it is seen from 81.9 down to 68.4
    // pixels below the vanishing point. Rows 70 to 75 below it lie at depths 772 to 693,
    // alpha 35 to 136 of 255: well under two thirds of the floor near the viewer.
    double fading = MeanLuma(shot, 200, 240 + 70, 248, 240 + 76);
    EXPECT_LT(fading, floor * 2 / 3);
}

TEST_F(BackgroundShot, BossCirclesTurnOverTheBackground) {
    StartScene(2, 3, 1);
    BringBoss(192, 200);
    PlayFrames(30);
    std::vector<unsigned> withCircles = Shoot("circles");
    EXPECT_GT(LitShare(withCircles, FieldLeft, FieldTop, FieldRight, FieldBottom), 0.9);

    // The same still spell picture without the circles (paused, so nothing moves on): the
    // circles change the picture about the boss at screen (224, 216) and nowhere beyond the
    // blue picture's reach (see below).
    PlayState = 1;
    BossState.BossCircleState = 0;
    BossState.SpellCircleState = 0;
    ClearDrawTarget();
    DrawStageBackground();
    std::vector<unsigned> plain = Screen();
    int changedNear = 0, changedFar = 0;
    for (int y = FieldTop; y < FieldBottom; y++)
        for (int x = FieldLeft; x < FieldRight; x++) {
            if (At(withCircles, x, y) == At(plain, x, y)) continue;
            double r = std::hypot(x - 224, y - 216);
            changedNear += r < 110;
            changedFar += r > 170;
        }
    EXPECT_GT(changedNear, 2000);
    EXPECT_EQ(0, changedFar);
}

TEST_F(BackgroundShot, BackgroundOptionOffLeavesOnlyTheCircles) {
    StartScene(2, 3, 1);
    BringBoss(192, 200);
    Config[3] = 0;
    PlayFrames(30);
    std::vector<unsigned> shot = Shoot("off");
    // The boss stands at screen (224, 216). After 30 frames the blue circle's size has eased
    // to 1.01 (1 - (23/24)^30) = 0.728 of its 320 pixels and the red one has grown to size
    // 60, scale 0.684 of 160: nothing reaches beyond the blue picture's half diagonal,
    // 160 x 0.728 x 1.415 = 165 pixels.
    const int cx = 224, cy = 216;
    int near = 0, far = 0;
    for (int y = 0; y < ScreenH; y++)
        for (int x = 0; x < ScreenW; x++) {
            double r = std::hypot(x - cx, y - cy);
            if (!Lit(At(shot, x, y))) continue;
            if (r < 110) near++;
            if (r > 170) far++;
        }
    EXPECT_GT(near, 2000);
    EXPECT_EQ(0, far);
    // Without a picture the field's corners stay black.
    EXPECT_EQ(0u, At(shot, FieldLeft + 2, FieldBottom - 3));
    EXPECT_EQ(0u, At(shot, FieldRight - 3, FieldTop + 2));
}

class StandinMovies : public BackgroundShot {};

TEST_F(StandinMovies, EveryMovieOpensPlaysAndAdvances) {
    int movies = 0;
    for (const AssetRow& row : AssetTable) {
        if (row.Kind != FileKind::Wmv) continue;
        SCOPED_TRACE(row.Path);
        movies++;
        int movie = LoadImageFile(row.Path, 0);
        ASSERT_GT(movie, 0);
        int w = 0, h = 0;
        EXPECT_EQ(0, GetImageSize(movie, &w, &h));
        EXPECT_EQ(row.Width, w);
        EXPECT_EQ(row.Height, h);
        EXPECT_EQ(0, GetImageMovieState(movie));

        ASSERT_EQ(0, PlayImageMovie(movie, 1, 0));
        EXPECT_EQ(1, GetImageMovieState(movie));
        ClearDrawTarget();
        DrawImage(0, 0, movie, 0);
        std::vector<unsigned> first = Screen();
        SetTestClock(ClockStart + 2000);
        ClearDrawTarget();
        DrawImage(0, 0, movie, 0);
        std::vector<unsigned> later = Screen();
        int changed = 0;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) changed += At(first, x, y) != At(later, x, y);
        EXPECT_GT(changed, w * h / 20) << "two seconds on, the picture should have moved";
        EXPECT_GT(LitShare(later, 0, 0, w, h), 0.5);
        EXPECT_EQ(1, GetImageMovieState(movie));

        // Its length is row.B seconds: half a second after that it has stopped.
        SetTestClock(ClockStart + row.B * 1000 + 500);
        ClearDrawTarget();
        DrawImage(0, 0, movie, 0);
        EXPECT_EQ(0, GetImageMovieState(movie));
        DeleteImage(movie, 0);
        SetTestClock(ClockStart);
    }
    EXPECT_EQ(4, movies);
}

}  // namespace
