// The game's own loader over the real kit (offscreen) and a generated stand-in set: every
// handle it fills is valid, grids are cut at their cell sizes, every sound loads, every
// music track opens, and the pictures the background, title-card and staff-roll code loads
// later open at sizes that cover the places they are drawn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/sound.h"
#include "platform/kit.h"
#include "standin_set.h"

namespace {

class LoadAssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ready = EnterStandinKit(1);
    }
    static void TearDownTestSuite() {
        LeaveStandinKit();
    }
    void SetUp() override { ASSERT_TRUE(ready) << "no stand-in set or no kit"; }

    static bool ready;
};
bool LoadAssetsTest::ready = false;

void ExpectSize(int handle, int w, int h, const std::string& what) {
    int gw = -1, gh = -1;
    EXPECT_EQ(GetImageSize(handle, &gw, &gh), 0) << what;
    EXPECT_EQ(gw, w) << what;
    EXPECT_EQ(gh, h) << what;
}

std::string Label(const char* table, int i, int j = -1) {
    char buf[96];
    if (j < 0) std::snprintf(buf, sizeof buf, "%s[%d]", table, i);
    else std::snprintf(buf, sizeof buf, "%s[%d][%d]", table, i, j);
    return buf;
}

TEST_F(LoadAssetsTest, EveryLoadedPictureHasAValidHandle) {
    std::vector<std::pair<std::string, int>> handles = {
        {"HitboxImage", HitboxImage},       {"TalkBoxImage", TalkBoxImage},
        {"BossMarkerImage", BossMarkerImage}, {"StaffRollBackImage", StaffRollBackImage},
        {"LifeStarImage", LifeStarImage},   {"BombStarImage", BombStarImage},
    };
    for (int i = 0; i < 4; ++i) handles.push_back({Label("BoardFrameImages", i), BoardFrameImages[i]});
    for (int i = 0; i < 2; ++i) handles.push_back({Label("SpellResultImages", i), SpellResultImages[i]});
    for (int i = 0; i < 4; ++i) handles.push_back({Label("GaugeImages", i), GaugeImages[i]});
    for (int i = 0; i < 3; ++i) handles.push_back({Label("MainShotImages", i), MainShotImages[i]});
    for (int i = 0; i < 9; ++i) {
        if (i != 6) handles.push_back({Label("ShotImages", i), ShotImages[i]});
        if (i != 6 && i != 7) handles.push_back({Label("OptionImages", i), OptionImages[i]});
        if (i != 7) handles.push_back({Label("BombImages", i), BombImages[i]});
    }
    for (int c = 0; c < 3; ++c)
        for (int e = 0; e < 8; ++e) handles.push_back({Label("PlayerPortraitImages", c, e), PlayerPortraitImages[c][e]});
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 4; ++j) handles.push_back({Label("EnemyImages", i, j), EnemyImages[i][j]});
    const int expressions[8] = {3, 4, 1, 4, 5, 5, 4, 5};
    for (int b = 0; b < 8; ++b)
        for (int e = 0; e < expressions[b]; ++e) handles.push_back({Label("BossPortraitImages", b, e), BossPortraitImages[b][e]});
    for (int i = 0; i < 2; ++i) handles.push_back({Label("BossCircleImages", i), BossCircleImages[i]});
    for (int i = 0; i < 7; ++i) handles.push_back({Label("BossNameImages", i), BossNameImages[i]});
    for (int i = 0; i < 8; ++i) handles.push_back({Label("ItemImages", i), ItemImages[i]});
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 5; ++k) handles.push_back({Label("EndingImages", c, k), EndingImages[c][k]});
    for (int i = 0; i < 5; ++i) handles.push_back({Label("TitleMenuImages", i), TitleMenuImages[i]});
    for (int i = 0; i < 6; ++i) handles.push_back({Label("RankImages", i), RankImages[i]});
    for (auto& [name, handle] : handles) {
        EXPECT_GT(handle, 0) << name;
        int w = 0, h = 0;
        EXPECT_EQ(GetImageSize(handle, &w, &h), 0) << name;
        EXPECT_GT(w, 0) << name;
    }
    // The slots that no file fills stay 0.
    EXPECT_EQ(ShotImages[6], 0);
    EXPECT_EQ(OptionImages[6], 0);
    EXPECT_EQ(OptionImages[7], 0);
    EXPECT_EQ(BombImages[7], 0);
}

TEST_F(LoadAssetsTest, BulletRowsHoldTheirVariantsAndNothingElse) {
    // Variants per row; row 18 holds shape 31.
    const int variants[BulletImageRows] = {2, 3, 2, 2, 2, 1, 0, 0, 0, 2, 2, 2, 2, 0, 0, 0, 2, 2, 1};
    for (int r = 0; r < BulletImageRows; ++r)
        for (int v = 0; v < BulletImageVariants; ++v) {
            if (v < variants[r]) EXPECT_GT(BulletImages[r][v], 0) << Label("BulletImages", r, v);
            else EXPECT_EQ(BulletImages[r][v], 0) << Label("BulletImages", r, v);
        }
}

TEST_F(LoadAssetsTest, GridCellsHaveTheirCellSize) {
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 12; ++k) ExpectSize(PlayerSpriteImages[c][k], 48, 48, Label("PlayerSpriteImages", c, k));
    struct Sheet {
        int cells, w, h;
    };
    const Sheet sheets[9] = {{16, 119, 83}, {16, 110, 91}, {4, 100, 67},   {16, 100, 86}, {16, 107, 84},
                             {16, 111, 93}, {16, 125, 114}, {16, 96, 126}, {12, 115, 63}};
    for (int r = 0; r < 9; ++r)
        for (int k = 0; k < 16; ++k) {
            if (k < sheets[r].cells) ExpectSize(BossSheetImages[r][k], sheets[r].w, sheets[r].h, Label("BossSheetImages", r, k));
            else EXPECT_EQ(BossSheetImages[r][k], 0) << Label("BossSheetImages", r, k);
        }
}

// The frame pieces drawn at (0, 0), (32, 0), (32, 464) and (416, 0) cover the screen
// around the 384x448 field.
TEST_F(LoadAssetsTest, FramePiecesCoverTheScreenAroundTheField) {
    ExpectSize(BoardFrameImages[0], 32, 480, "left");
    ExpectSize(BoardFrameImages[1], 384, 16, "top");
    ExpectSize(BoardFrameImages[2], 384, 16, "bottom");
    ExpectSize(BoardFrameImages[3], 224, 480, "side panel");
}

TEST_F(LoadAssetsTest, EverySoundWithAFileLoadsAndTheOthersStayEmpty) {
    const int withFile[] = {SoundOk, SoundBack, SoundSelect, SoundPlayerDeath, SoundGraze,
                            SoundPowerUp, SoundExtraLife, SoundExtraBomb, SoundBubble, SoundEnemyDeath,
                            SoundEnemyHit, SoundCharge, SoundBossDeath, SoundShot02, SoundSwitch};
    bool expected[SoundCount] = {};
    for (int n : withFile) expected[n] = true;
    for (int n = 0; n < SoundCount; ++n) {
        if (expected[n]) EXPECT_GT(SoundHandles[n], 0) << "sound " << n;
        else EXPECT_EQ(SoundHandles[n], 0) << "sound " << n;
    }
}

TEST_F(LoadAssetsTest, EveryFontIsCreated) {
    for (int i = 0; i < 16; ++i) EXPECT_GT(FontHandles[i], 0) << Label("FontHandles", i);
}

TEST_F(LoadAssetsTest, EveryMusicTrackOpensAsAStream) {
    for (int track = 0; track <= 17; ++track) {
        char name[32];
        if (track == 0) std::snprintf(name, sizeof name, "bgm/bgm00.mp3");
        else std::snprintf(name, sizeof name, "bgm/bgm%d%d.mp3", (track + 1) / 2, 1 - track % 2);
        SetSoundLoadMode(2);
        int handle = LoadSoundFile(name, 3, -1);
        EXPECT_GT(handle, 0) << name;
        DeleteSound(handle);
    }
    SetSoundLoadMode(0);
}

struct LaterPicture {
    const char* path;
    int minW, minH;  // the least size that covers where it is drawn
};

// Pictures loaded by the stage backgrounds, the 3-D layers, the stage title
// cards and the staff roll, with the sizes their drawing needs.
const LaterPicture LaterPictures[] = {
    // Title set: the backdrop fills the screen.
    {"dat/img/back/back000.jpg", 640, 480}, {"dat/img/back/back001.png", 1, 1}, {"dat/img/back/back002.png", 1, 1},
    // Drawn with the top-left corner at the field's.
    {"dat/img/back/back110.jpg", 384, 448}, {"dat/img/back/back210.jpg", 384, 448},
    {"dat/img/back/back310.jpg", 384, 448}, {"dat/img/back/back311.png", 384, 448},
    // Two pictures centred at x 192, 424 apart, cycling through 848: each must be 448 high.
    {"dat/img/back/back111.png", 384, 448}, {"dat/img/back/back112.png", 384, 448},
    {"dat/img/back/back211.png", 1, 1},
    // The road scrolls from y 0 up to -1552.
    {"dat/img/back/back400.jpg", 384, 448 + 1552},
    // Centred at x 192 +- 192, scale 1.024: half the width times 1.024 reaches 384.
    {"dat/img/back/back410.jpg", 750, 438}, {"dat/img/back/back411.jpg", 750, 438},
    {"dat/img/back/back510.jpg", 384, 448}, {"dat/img/back/back520.bmp", 1, 1},
    // Top-left at field (-160, -80).
    {"dat/img/back/back610.jpg", 384 + 160, 448 + 80},
    // Two copies 768 apart at x -300..0: at least 684 wide and 768 high.
    {"dat/img/back/back700.png", 684, 768},
    // Top-left at (192 - 1075 + 500 cos a, 224 - 1075 + 500 sin a).
    {"dat/img/back/back710.png", 384 + 1383, 448 + 1351},
    {"dat/img/back/back711.png", 384 + 1383, 448 + 1351},
    {"dat/img/back/back712.png", 384 + 1383, 448 + 1351},
    // 3-D layer textures: 512 square.
    {"dat/img/back/back500.jpg", 512, 512}, {"dat/img/back/back501.jpg", 512, 512},
    {"dat/img/back/back502.jpg", 512, 512}, {"dat/img/back/back503.jpg", 512, 512},
    {"dat/img/back/back600.png", 512, 512}, {"dat/img/back/back601.png", 512, 512},
    {"dat/img/back/back701.bmp", 512, 512},
    // Stage title cards.
    {"dat/img/board/title0.png", 1, 1}, {"dat/img/board/title1.png", 1, 1},
    {"dat/img/board/title2_0.png", 1, 1}, {"dat/img/board/title2_1.png", 1, 1},
    {"dat/img/board/title2_2.png", 1, 1}, {"dat/img/board/title2_3.png", 1, 1},
    {"dat/img/board/title2_4.png", 1, 1}, {"dat/img/board/title2_5.png", 1, 1},
    {"dat/img/board/title3.png", 1, 1}, {"dat/img/board/title4.png", 1, 1},
    {"dat/img/board/title5.png", 1, 1}, {"dat/img/board/title6.png", 1, 1},
    // Staff roll pages.
    {"dat/img/ending/staff00.png", 1, 1}, {"dat/img/ending/staff01.png", 1, 1},
    {"dat/img/ending/staff02.png", 1, 1}, {"dat/img/ending/staff03.png", 1, 1},
    {"dat/img/ending/staff04.png", 1, 1}, {"dat/img/ending/staff05.png", 1, 1},
    {"dat/img/ending/staff06.png", 1, 1}, {"dat/img/ending/staff07.png", 1, 1},
    {"dat/img/ending/staff08.png", 1, 1}, {"dat/img/ending/staff09.png", 1, 1},
};

TEST_F(LoadAssetsTest, BackgroundTitleAndStaffPicturesOpenAndCoverTheirPlaces) {
    for (const LaterPicture& p : LaterPictures) {
        int handle = LoadImageFile(p.path, 0);
        EXPECT_GT(handle, 0) << p.path;
        int w = 0, h = 0;
        EXPECT_EQ(GetImageSize(handle, &w, &h), 0) << p.path;
        EXPECT_GE(w, p.minW) << p.path;
        EXPECT_GE(h, p.minH) << p.path;
        DeleteImage(handle, 0);
    }
}

}  // namespace
