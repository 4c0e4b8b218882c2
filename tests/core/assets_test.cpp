/*
 * These tests check LoadAssets and PrepareRunAssets against a fake kit that records each load
 * request as a "kind:path" string and maps every handle back to its path. The Expected… helpers
 * rebuild the exact request order: pictures, then sounds, then fonts. The tests compare the
 * recorded loads, read handle table slots through fakekit::PathOf, measure grid cells, and force
 * load failures. The MissingAssets tests capture stderr in a scratch working directory and call
 * fakekit::Reset before each case, because they do not use the fixture's ResetWorld.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/game_state.h"
#include "core/sound.h"
#include "support/fake_kit.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace {

// Formats one int into a 128-byte buffer; the short path patterns used here fit easily.
std::string F(const char* format, int a) {
    char s[128];
    std::snprintf(s, sizeof s, format, a);
    return s;
}
std::string F(const char* format, int a, int b) {
    char s[128];
    std::snprintf(s, sizeof s, format, a, b);
    return s;
}

// Order matters because the tests compare whole vectors element by element. Single pictures are
// tagged "image:" and sheets cut into cells are tagged "grid:". The lists add up to 201 pictures:
// 16 + 25 + 3 + 26 + 24 + 9 + 31 + 2 + 7 + 24 + 8 + 15 + 5 + 6.
std::vector<std::string> ExpectedPictureLoads() {
    std::vector<std::string> v;
    auto image = [&](const std::string& path) { v.push_back("image:" + path); };
    for (const char* p :
         {"dat/img/board/frame00.png", "dat/img/board/frame01.png", "dat/img/board/frame02.png",
          "dat/img/board/frame03.png", "dat/img/char/atari.png", "dat/img/board/getSpell0.png",
          "dat/img/board/getSpell1.png", "dat/img/board/talkBack.png", "dat/img/enemy/enemy.png",
          "dat/img/back/back610.jpg", "dat/img/board/starLife.png", "dat/img/board/starBomb.png",
          "dat/img/board/lineO_Now.png", "dat/img/board/lineO_Max.png",
          "dat/img/board/lineH_Now.png", "dat/img/board/lineH_Max.png"})
        image(p);
    // Bullet picture names skip several numbers; the loader's rows follow these numbers, so the
    // gaps show up as empty rows in HandlesLandInTheirTableSlots.
    for (const char* p :
         {"tama0_0", "tama0_1", "tama1_0", "tama1_1", "tama1_2", "tama2_0", "tama2_1",
          "tama3_0", "tama3_1", "tama4_0", "tama4_1", "tama5_0", "tama9_0", "tama9_1",
          "tama10_0", "tama10_1", "tama11_0", "tama11_1", "tama12_0", "tama12_1", "tama16_0",
          "tama16_1", "tama17_0", "tama17_1", "tama31_0"})
        image(std::string("dat/img/tama/") + p + ".bmp");
    for (const char* p : {"p0", "p1", "p2"}) v.push_back(std::string("grid:dat/img/char/") + p + ".png");
    for (const char* p :
         {"main0.png", "main1.png", "main2.png", "shot00.png", "shot01.bmp", "shot02.png",
          "shot10.png", "shot11.png", "shot12.png", "shot22_1.png", "shot22_0.png",
          "option00.png", "option01.png", "option02.png", "option10.png", "option11.png",
          "option12.png", "option22.png", "bomb00.png", "bomb01.png", "bomb02.png",
          "bomb10.png", "bomb11.png", "bomb12.png", "bomb20.png", "bomb22.png"})
        image(std::string("dat/img/shot/") + p);
    // Row-major order, so q53 is the last of the 24 and is the one checked in EnemyImages[5][3].
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 4; j++) image(F("dat/img/enemy/q%d%d.png", i, j));
    for (const char* p : {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b10"})
        v.push_back(std::string("grid:dat/img/enemy/") + p + ".png");
    // Number of portraits per boss, 31 in all. Boss 2 has only boss20, which is why
    // BossPortraitImages[2][1] stays 0.
    const int portraits[8] = {3, 4, 1, 4, 5, 5, 4, 5};
    for (int b = 0; b < 8; b++)
        for (int e = 0; e < portraits[b]; e++) image(F("dat/img/enemy/boss%d%d.png", b, e));
    image("dat/img/enemy/red.png");
    image("dat/img/enemy/blue.png");
    for (int i = 0; i < 7; i++) image(F("dat/img/enemy/name%d.png", i));
    for (int c = 0; c < 3; c++)
        for (int e = 0; e < 8; e++) image(F("dat/img/char/player%d%d.png", c, e));
    for (const char* p : {"item00", "item01", "item02", "item10", "item20", "item21", "item30",
                          "item31"})
        image(std::string("dat/img/item/") + p + ".png");
    // Three names times five endings; pelune is index 1 and " bad 1" is index 3, giving the
    // EndingImages[1][3] check.
    for (const char* who : {"kesta", "pelune", "tovil"})
        for (const char* p : {" good 1", " good 2", " good 3", " bad 1", " bad 2"})
            image(std::string("dat/img/ending/") + who + p + ".png");
    for (int i = 0; i < 5; i++) image(F("dat/img/menu/title0%d.png", i));
    for (int i = 0; i < 6; i++) image(F("dat/img/menu/level%d.png", i));
    return v;
}

// Fifteen effects; added to the 201 pictures they make the 216 files the MissingAssets tests
// count.
std::vector<std::string> ExpectedSoundLoads() {
    std::vector<std::string> v;
    for (const char* p : {"ok", "back", "select", "pDeath", "graze", "powerUp", "oUp", "hUp",
                          "awa00", "qDeath", "qHit", "tame", "bDeath", "qShot02",
                          "maborosiKirikae"})
        v.push_back(std::string("sound:dat/se/") + p + ".wav");
    return v;
}

// Sixteen requests by face name, repeats included, so each entry gets its own slot: index 12 is
// "Courier New". Fonts are not files and add no path under dat/.
std::vector<std::string> ExpectedFontLoads() {
    std::vector<std::string> v;
    for (const char* face :
         {"ＭＳ ゴシック", "HGP行書体", "HG教科書体", "ＭＳ 明朝", "ＭＳ ゴシック", "ＭＳ ゴシック",
          "ＭＳ ゴシック", "ＭＳ ゴシック", "HGP行書体", "GungsuhChe", "GungsuhChe",
          "ＭＳ ゴシック", "Courier New", "ＭＳ ゴシック", "ＭＳ ゴシック", "HG教科書体"})
        v.push_back(std::string("font:") + face);
    return v;
}

// Concatenates the lists in argument order, matching the order in which LoadAssets issues
// requests.
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> v;
    for (auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

class AssetLoading : public ::testing::Test {
protected:
    void SetUp() override { ResetWorld(); }
};

TEST_F(AssetLoading, AsksForExactlyTheListedFilesInOrder) {
    LoadAssets(1);
    EXPECT_EQ(fakekit::Loads(),
              Join({ExpectedPictureLoads(), ExpectedSoundLoads(), ExpectedFontLoads()}));
    // Effects are loaded whole, not streamed like the music.
    for (int mode : fakekit::SoundLoadModes()) EXPECT_NE(mode, 2);
}

// With 0 the whole sound block is skipped, and the fonts follow the pictures directly.
TEST_F(AssetLoading, WithoutSoundsLoadsPicturesThenFonts) {
    LoadAssets(0);
    EXPECT_EQ(fakekit::Loads(), Join({ExpectedPictureLoads(), ExpectedFontLoads()}));
}

TEST_F(AssetLoading, HandlesLandInTheirTableSlots) {
    LoadAssets(1);
    EXPECT_EQ(fakekit::PathOf(HitboxImage), "dat/img/char/atari.png");
    EXPECT_EQ(fakekit::PathOf(GaugeImages[2]), "dat/img/board/lineH_Now.png");
    // Bullet rows follow the tama number up to 17 and tama31 takes row 18, so rows 6–8 and 13–15
    // get no picture and stay 0.
    EXPECT_EQ(fakekit::PathOf(BulletImages[18][0]), "dat/img/tama/tama31_0.bmp");
    EXPECT_EQ(fakekit::PathOf(BulletImages[1][2]), "dat/img/tama/tama1_2.bmp");
    for (int row : {6, 7, 8, 13, 14, 15}) EXPECT_EQ(BulletImages[row][0], 0) << row;
    EXPECT_EQ(BulletImages[5][1], 0);
    // Shot slots 0–5 hold shot00–shot12, slot 6 is empty, and shot22_1 comes before shot22_0, just
    // as in the load list.
    EXPECT_EQ(ShotImages[6], 0);
    EXPECT_EQ(fakekit::PathOf(ShotImages[7]), "dat/img/shot/shot22_1.png");
    EXPECT_EQ(fakekit::PathOf(ShotImages[8]), "dat/img/shot/shot22_0.png");
    EXPECT_EQ(OptionImages[6], 0);
    EXPECT_EQ(OptionImages[7], 0);
    EXPECT_EQ(fakekit::PathOf(BombImages[6]), "dat/img/shot/bomb20.png");
    EXPECT_EQ(BombImages[7], 0);
    EXPECT_EQ(fakekit::PathOf(EnemyImages[5][3]), "dat/img/enemy/q53.png");
    EXPECT_EQ(fakekit::PathOf(BossPortraitImages[2][0]), "dat/img/enemy/boss20.png");
    EXPECT_EQ(BossPortraitImages[2][1], 0);
    EXPECT_EQ(fakekit::PathOf(PlayerPortraitImages[2][7]), "dat/img/char/player27.png");
    EXPECT_EQ(fakekit::PathOf(EndingImages[1][3]), "dat/img/ending/pelune bad 1.png");
    EXPECT_EQ(fakekit::PathOf(RankImages[5]), "dat/img/menu/level5.png");
    EXPECT_EQ(fakekit::PathOf(SoundHandles[SoundCharge]), "dat/se/tame.wav");
    EXPECT_EQ(fakekit::PathOf(FontHandles[12]), "Courier New");
}

// GetImageSize returns 0 for a valid handle. Sheets b0–b7 and b10 fill rows 0–8, and cells past a
// sheet's count must stay 0; for example, row 2 has only 4 cells.
TEST_F(AssetLoading, GridsAreCutIntoTheirCells) {
    LoadAssets(1);
    int w = 0, h = 0;
    for (int c = 0; c < 3; c++)
        for (int cell = 0; cell < 12; cell++) {
            ASSERT_EQ(GetImageSize(PlayerSpriteImages[c][cell], &w, &h), 0);
            EXPECT_EQ(w, 48);
            EXPECT_EQ(h, 48);
        }
    const struct {
        int row, cells, width, height;
    } sheets[] = {{0, 16, 119, 83}, {1, 16, 110, 91}, {2, 4, 100, 67},  {3, 16, 100, 86},
                  {4, 16, 107, 84}, {5, 16, 111, 93}, {6, 16, 125, 114}, {7, 16, 96, 126},
                  {8, 12, 115, 63}};
    for (const auto& s : sheets) {
        for (int cell = 0; cell < 16; cell++) {
            if (cell < s.cells) {
                ASSERT_EQ(GetImageSize(BossSheetImages[s.row][cell], &w, &h), 0) << s.row;
                EXPECT_EQ(w, s.width);
                EXPECT_EQ(h, s.height);
            } else {
                EXPECT_EQ(BossSheetImages[s.row][cell], 0) << s.row << " " << cell;
            }
        }
    }
}

// A run readies every picture it can draw (all the play pictures, of the player portraits
// only the running character's, none of the title, ending and staff-roll pictures) and every
// font.
TEST_F(AssetLoading, ARunReadiesThePicturesItCanDraw) {
    const struct {
        int character;
        const char* portraits;  // the running character's portraits, "dat/img/char/playerN"
    } cases[] = {{0, "dat/img/char/player0"}, {1, "dat/img/char/player1"},
                 {2, "dat/img/char/player2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character);
        ResetWorld();
        LoadAssets(0);
        PlayerCharacter = c.character;
        PrepareRunAssets();
        // A set is used so order and repeated handles do not matter; the repeated font faces
        // collapse to one entry.
        std::set<std::string> prepared;
        for (int handle : fakekit::PrepareCalls()) prepared.insert(fakekit::PathOf(handle));
        std::set<std::string> expected;
        for (const std::string& load : ExpectedPictureLoads()) {
            // Drops the "image:" or "grid:" tag.
            std::string path = load.substr(load.find(':') + 1);
            // rfind with position 0 only tests whether the path starts with the prefix.
            bool portrait = path.rfind("dat/img/char/player", 0) == 0;
            if (portrait && path.rfind(c.portraits, 0) != 0) continue;
            if (path.rfind("dat/img/ending/", 0) == 0 || path.rfind("dat/img/menu/", 0) == 0 ||
                path == "dat/img/back/back610.jpg")
                continue;
            expected.insert(path);
        }
        // substr(5) drops "font:".
        for (const std::string& load : ExpectedFontLoads()) expected.insert(load.substr(5));
        EXPECT_EQ(prepared, expected);
    }
}

// Character 3 is outside 0–2, so no prepared path may start with the portrait prefix.
TEST_F(AssetLoading, AnUnknownCharacterReadiesNoPortrait) {
    LoadAssets(0);
    PlayerCharacter = 3;
    PrepareRunAssets();
    for (int handle : fakekit::PrepareCalls())
        EXPECT_EQ(fakekit::PathOf(handle).rfind("dat/img/char/player", 0), std::string::npos);
}

// Loads whose path contains these strings fail. That covers both tama2 pictures and the whole b3
// sheet, whose last cell is checked. Every request is still made, so the count stays 201 + 15 +
// 16.
TEST_F(AssetLoading, AMissingFileLeavesMinusOneAndTheRestStillLoads) {
    fakekit::FailLoadsContaining("tama2_");
    fakekit::FailLoadsContaining("b3.png");
    LoadAssets(1);
    EXPECT_EQ(BulletImages[2][0], -1);
    EXPECT_EQ(BulletImages[2][1], -1);
    EXPECT_EQ(BossSheetImages[3][15], -1);
    EXPECT_EQ(fakekit::PathOf(BulletImages[3][0]), "dat/img/tama/tama3_0.bmp");
    EXPECT_EQ(fakekit::Loads().size(),
              ExpectedPictureLoads().size() + ExpectedSoundLoads().size() + 16);
}

// The missing files are summed up in one line, naming the first five, while the kit is
// asked to stay quiet about each of them.
TEST(MissingAssets, ASummaryLineForAnEmptyFolder) {
    ResetWorld();
    testsupport::ScopedWorkingDir dir;
    std::string folder = std::filesystem::current_path().string();
    const struct {
        int withSounds;
        int files;
    } cases[] = {{1, 201 + 15}, {0, 201}};
    for (const auto& c : cases) {
        fakekit::Reset();
        testing::internal::CaptureStderr();
        LoadAssets(c.withSounds);
        std::string errors = testing::internal::GetCapturedStderr();
        // The first five requests are named and the rest are counted; with 216 files the line ends
        // "and 211 more".
        std::string summary = std::to_string(c.files) + " of " + std::to_string(c.files) +
                              " asset files missing in " + folder +
                              ": dat/img/board/frame00.png, dat/img/board/frame01.png, "
                              "dat/img/board/frame02.png, dat/img/board/frame03.png, "
                              "dat/img/char/atari.png and " + std::to_string(c.files - 5) +
                              " more\n";
        ASSERT_EQ(errors.substr(0, summary.size()), summary);
        // Then one line on where the assets come from.
        std::string hint = errors.substr(summary.size());
        EXPECT_EQ(std::count(hint.begin(), hint.end(), '\n'), 1) << hint;
        EXPECT_NE(hint.find("no dat/ folder in " + folder), std::string::npos) << hint;
        EXPECT_NE(hint.find("scripts/play"), std::string::npos) << hint;
        EXPECT_NE(hint.find("build/standin-assets FOLDER"), std::string::npos) << hint;
        // Each file load asks the kit to be quiet, and the loader itself reports once.
        EXPECT_EQ(fakekit::QuietFileLoads(), c.files);
        EXPECT_EQ(fakekit::MissingFileReports(), 1);
    }
}

TEST(MissingAssets, OneMissingPictureIsNamedAndACompleteSetSaysNothing) {
    ResetWorld();
    testsupport::ScopedWorkingDir dir;
    std::string folder = std::filesystem::current_path().string();
    // Every file the loader asks for, as an empty file: only being there counts.
    for (const std::string& load : Join({ExpectedPictureLoads(), ExpectedSoundLoads()})) {
        std::filesystem::path path = load.substr(load.find(':') + 1);
        std::filesystem::create_directories(path.parent_path());
        // The stream creates an empty file and closes it at the end of the loop body.
        std::ofstream created(path);
    }
    // Removals add up from case to case, so the third case lacks both files. They are reported in
    // load order: the picture comes before the sound. When files are present there is no hint
    // line, and the whole output is the summary.
    const struct {
        const char* removed;
        std::string said;
    } cases[] = {
        {nullptr, ""},
        {"dat/img/enemy/red.png",
         "1 of 216 asset files missing in " + folder + ": dat/img/enemy/red.png\n"},
        {"dat/se/tame.wav", "2 of 216 asset files missing in " + folder +
                                ": dat/img/enemy/red.png, dat/se/tame.wav\n"},
    };
    for (const auto& c : cases) {
        if (c.removed) std::filesystem::remove(c.removed);
        fakekit::Reset();
        testing::internal::CaptureStderr();
        LoadAssets(1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    }
}

}  // namespace
