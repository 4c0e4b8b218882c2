// The pictures, sound effects and fonts loaded once at start-up, in a fixed order.
#include "core/assets.h"

#include <cstdarg>
#include <cstdio>

#include "core/game_math.h"
#include "core/game_state.h"
#include "core/missing_assets.h"
#include "core/sound.h"
#include "platform/kit.h"

// These handle slots have static storage, so any slot no loader writes stays 0. That covers table
// gaps, bullet rows missing from BulletFiles, and portrait expressions past a boss's count, and
// Prepare skips all of them.
int BoardFrameImages[4];
int HitboxImage;
int SpellResultImages[2];
int TalkBoxImage;
int BossMarkerImage;
int StaffRollBackImage;
int LifeStarImage;
int BombStarImage;
int GaugeImages[4];
// Only the rows named in BulletFiles are filled, and within a row only variants 0..variants-1. So
// rows 6..8 and 13..15 stay 0, and so does column 3 of every row.
int BulletImages[BulletImageRows][BulletImageVariants];
int PlayerSpriteImages[3][12];
int MainShotImages[3];
int ShotImages[9];
int OptionImages[9];
int BombImages[9];
int PlayerPortraitImages[3][8];
int EnemyImages[6][4];
int BossSheetImages[9][16];
int BossPortraitImages[8][5];
int BossCircleImages[2];
int BossNameImages[7];
int ItemImages[8];
int EndingImages[3][5];
int TitleMenuImages[5];
int RankImages[6];
int FontHandles[16];

namespace {

// Pairs a global slot's address with its file, so the fixed board and HUD pictures load in one
// loop.
struct ImageFile {
    int* handle;
    const char* path;
};

// StaffRollBackImage is loaded here, but PrepareRunAssets never prepares it.
const ImageFile BoardFiles[] = {
    {&BoardFrameImages[0], "dat/img/board/frame00.png"},
    {&BoardFrameImages[1], "dat/img/board/frame01.png"},
    {&BoardFrameImages[2], "dat/img/board/frame02.png"},
    {&BoardFrameImages[3], "dat/img/board/frame03.png"},
    {&HitboxImage, "dat/img/char/atari.png"},
    {&SpellResultImages[0], "dat/img/board/getSpell0.png"},
    {&SpellResultImages[1], "dat/img/board/getSpell1.png"},
    {&TalkBoxImage, "dat/img/board/talkBack.png"},
    {&BossMarkerImage, "dat/img/enemy/enemy.png"},
    {&StaffRollBackImage, "dat/img/back/back610.jpg"},
    {&LifeStarImage, "dat/img/board/starLife.png"},
    {&BombStarImage, "dat/img/board/starBomb.png"},
    {&GaugeImages[0], "dat/img/board/lineO_Now.png"},
    {&GaugeImages[1], "dat/img/board/lineO_Max.png"},
    {&GaugeImages[2], "dat/img/board/lineH_Now.png"},
    {&GaugeImages[3], "dat/img/board/lineH_Max.png"},
};

// The rows of BulletImages that have pictures: the shape number in the file name and how
// many variants (from 0) exist. The other rows stay empty.
struct BulletShapeFiles {
    // The row index into BulletImages; it must stay below BulletImageRows (19).
    int row;
    // The number in the file name. It equals row except in the last entry, where row 18 loads
    // tama31_0.bmp.
    int shape;
    // For example, {1, 1, 3} loads tama1_0.bmp, tama1_1.bmp and tama1_2.bmp into
    // BulletImages[1][0..2]. The count must not exceed BulletImageVariants (4).
    int variants;
};
const BulletShapeFiles BulletFiles[] = {
    {0, 0, 2},   {1, 1, 3},   {2, 2, 2},   {3, 3, 2},   {4, 4, 2},   {5, 5, 1},  {9, 9, 2},
    {10, 10, 2}, {11, 11, 2}, {12, 12, 2}, {16, 16, 2}, {17, 17, 2}, {18, 31, 1},
};

// By PlayerCharacter x 3 + Weapon; null where that weapon has no picture.
const char* const ShotFiles[9] = {
    "dat/img/shot/shot00.png", "dat/img/shot/shot01.bmp",   "dat/img/shot/shot02.png",
    "dat/img/shot/shot10.png", "dat/img/shot/shot11.png",   "dat/img/shot/shot12.png",
    nullptr,                   "dat/img/shot/shot22_1.png", "dat/img/shot/shot22_0.png",
};
// A null entry makes LoadImage return early, so OptionImages[6] and [7] stay 0.
const char* const OptionFiles[9] = {
    "dat/img/shot/option00.png", "dat/img/shot/option01.png", "dat/img/shot/option02.png",
    "dat/img/shot/option10.png", "dat/img/shot/option11.png", "dat/img/shot/option12.png",
    nullptr,                     nullptr,                     "dat/img/shot/option22.png",
};
const char* const BombFiles[9] = {
    "dat/img/shot/bomb00.png", "dat/img/shot/bomb01.png", "dat/img/shot/bomb02.png",
    "dat/img/shot/bomb10.png", "dat/img/shot/bomb11.png", "dat/img/shot/bomb12.png",
    "dat/img/shot/bomb20.png", nullptr,                   "dat/img/shot/bomb22.png",
};

// In every entry cells equals across times down: 16 = 4 x 4, 4 = 4 x 1 for b2, and 12 = 4 x 3 for
// b10. Cells must not exceed 16, the length of a BossSheetImages row that LoadImageGrid writes
// into.
struct GridFile {
    const char* path;
    int cells, across, down, width, height;
};
// Rows 0..7: the sheets of bosses 0..7; row 8: a sheet the bullet drawer uses.
const GridFile BossSheetFiles[9] = {
    {"dat/img/enemy/b0.png", 16, 4, 4, 119, 83},  {"dat/img/enemy/b1.png", 16, 4, 4, 110, 91},
    {"dat/img/enemy/b2.png", 4, 4, 1, 100, 67},   {"dat/img/enemy/b3.png", 16, 4, 4, 100, 86},
    {"dat/img/enemy/b4.png", 16, 4, 4, 107, 84},  {"dat/img/enemy/b5.png", 16, 4, 4, 111, 93},
    {"dat/img/enemy/b6.png", 16, 4, 4, 125, 114}, {"dat/img/enemy/b7.png", 16, 4, 4, 96, 126},
    {"dat/img/enemy/b10.png", 12, 4, 3, 115, 63},
};

// How many portrait expressions each boss has.
const int BossPortraitCounts[8] = {3, 4, 1, 4, 5, 5, 4, 5};

const char* const ItemFiles[8] = {
    "dat/img/item/item00.png", "dat/img/item/item01.png", "dat/img/item/item02.png",
    "dat/img/item/item10.png", "dat/img/item/item20.png", "dat/img/item/item21.png",
    "dat/img/item/item30.png", "dat/img/item/item31.png",
};

// Joined with a picture name by a space, for example c 1 and p 3 give "dat/img/ending/pelune bad
// 1.png" in EndingImages[1][3].
const char* const EndingNames[3] = {"kesta", "pelune", "tovil"};
const char* const EndingPictures[5] = {"good 1", "good 2", "good 3", "bad 1", "bad 2"};

struct SoundFile {
    // Used as the index into SoundHandles.
    int number;
    const char* path;
};
// Effects 10, 40 and 41 have no file and play nothing.
const SoundFile SoundFiles[] = {
    {SoundOk, "dat/se/ok.wav"},
    {SoundBack, "dat/se/back.wav"},
    {SoundSelect, "dat/se/select.wav"},
    {SoundPlayerDeath, "dat/se/pDeath.wav"},
    {SoundGraze, "dat/se/graze.wav"},
    {SoundPowerUp, "dat/se/powerUp.wav"},
    {SoundExtraLife, "dat/se/oUp.wav"},
    {SoundExtraBomb, "dat/se/hUp.wav"},
    {SoundBubble, "dat/se/awa00.wav"},
    {SoundEnemyDeath, "dat/se/qDeath.wav"},
    {SoundEnemyHit, "dat/se/qHit.wav"},
    {SoundCharge, "dat/se/tame.wav"},
    {SoundBossDeath, "dat/se/bDeath.wav"},
    {SoundShot02, "dat/se/qShot02.wav"},
    {SoundSwitch, "dat/se/maborosiKirikae.wav"},
};

// type: bit 0 edged, bit 1 anti-aliased.
struct FontSpec {
    const char* face;
    int size, thickness, type;
};
// One spec per FontHandles slot, in the same order, so the index of a spec is the index of its
// handle.
const FontSpec FontSpecs[16] = {
    {"ＭＳ ゴシック", 26, 3, 3}, {"HGP行書体", 40, 6, 2},      {"HG教科書体", 22, 6, 2},
    {"ＭＳ 明朝", 36, 5, 3},     {"ＭＳ ゴシック", 16, 5, 0},  {"ＭＳ ゴシック", 28, 5, 3},
    {"ＭＳ ゴシック", 21, 8, 3}, {"ＭＳ ゴシック", 17, 6, 3},  {"HGP行書体", 21, 14, 3},
    {"GungsuhChe", 18, 7, 3},    {"GungsuhChe", 14, 3, 3},     {"ＭＳ ゴシック", 16, 0, 2},
    {"Courier New", 10, 1, 0},   {"ＭＳ ゴシック", 16, 5, 2},  {"ＭＳ ゴシック", 16, 0, 2},
    {"HG教科書体", 24, 8, 3},
};

// A null path leaves the slot untouched, at 0. Every real path goes through CountAssetFile before
// loading, within the BeginAssetCount/ReportMissingAssets span of LoadAssets.
void LoadImage(int* handle, const char* path) {
    if (!path) return;
    CountAssetFile(path);
    *handle = LoadImageFile(path, 0);
}

// The format attribute has the compiler check the variadic arguments against the format (argument
// 2, with values from argument 3).
__attribute__((format(printf, 2, 3))) void LoadImageNamed(int* handle, const char* format,
                                                          ...) {
    char path[128];
    va_list args;
    va_start(args, format);
    // vsnprintf truncates a path longer than 127 characters and still ends it with a null. The
    // longest path built here, such as "dat/img/ending/pelune bad 1.png", is far shorter.
    std::vsnprintf(path, sizeof path, format, args);
    va_end(args);
    LoadImage(handle, path);
}

// One sheet file is counted once, yet it fills cells consecutive slots of table.
void LoadGrid(const char* path, int cells, int across, int down, int width, int height,
              int* table) {
    CountAssetFile(path);
    LoadImageGrid(path, cells, across, down, width, height, table, 0);
}

void LoadPictures() {
    for (const ImageFile& file : BoardFiles) LoadImage(file.handle, file.path);
    for (const BulletShapeFiles& shape : BulletFiles)
        for (int v = 0; v < shape.variants; v++)
            LoadImageNamed(&BulletImages[shape.row][v], "dat/img/tama/tama%d_%d.bmp",
                           shape.shape, v);
    for (int c = 0; c < 3; c++) {
        char path[64];
        std::snprintf(path, sizeof path, "dat/img/char/p%d.png", c);
        // Each character sheet p0..p2 gives 12 handles, laid out 4 across by 3 down at 48 x 48,
        // into PlayerSpriteImages[c].
        LoadGrid(path, 12, 4, 3, 48, 48, PlayerSpriteImages[c]);
    }
    for (int c = 0; c < 3; c++) LoadImageNamed(&MainShotImages[c], "dat/img/shot/main%d.png", c);
    for (int i = 0; i < 9; i++) LoadImage(&ShotImages[i], ShotFiles[i]);
    for (int i = 0; i < 9; i++) LoadImage(&OptionImages[i], OptionFiles[i]);
    for (int i = 0; i < 9; i++) LoadImage(&BombImages[i], BombFiles[i]);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 4; j++)
            LoadImageNamed(&EnemyImages[i][j], "dat/img/enemy/q%d%d.png", i, j);
    for (int row = 0; row < 9; row++) {
        const GridFile& g = BossSheetFiles[row];
        LoadGrid(g.path, g.cells, g.across, g.down, g.width, g.height, BossSheetImages[row]);
    }
    // Bounded by BossPortraitCounts, so boss 2 loads only boss20.png, and
    // BossPortraitImages[2][1..4] stay 0.
    for (int boss = 0; boss < 8; boss++)
        for (int e = 0; e < BossPortraitCounts[boss]; e++)
            LoadImageNamed(&BossPortraitImages[boss][e], "dat/img/enemy/boss%d%d.png", boss, e);
    LoadImage(&BossCircleImages[0], "dat/img/enemy/red.png");
    LoadImage(&BossCircleImages[1], "dat/img/enemy/blue.png");
    for (int i = 0; i < 7; i++) LoadImageNamed(&BossNameImages[i], "dat/img/enemy/name%d.png", i);
    for (int c = 0; c < 3; c++)
        for (int e = 0; e < 8; e++)
            LoadImageNamed(&PlayerPortraitImages[c][e], "dat/img/char/player%d%d.png", c, e);
    for (int i = 0; i < 8; i++) LoadImage(&ItemImages[i], ItemFiles[i]);
    for (int c = 0; c < 3; c++)
        for (int p = 0; p < 5; p++)
            LoadImageNamed(&EndingImages[c][p], "dat/img/ending/%s %s.png", EndingNames[c],
                           EndingPictures[p]);
    // %02d pads the index, giving title00.png through title04.png.
    for (int i = 0; i < 5; i++) LoadImageNamed(&TitleMenuImages[i], "dat/img/menu/title%02d.png", i);
    for (int i = 0; i < 6; i++) LoadImageNamed(&RankImages[i], "dat/img/menu/level%d.png", i);
}

// Empty slots (no file for them) are left out.
void Prepare(int image) {
    // Only positive handles reach PrepareImage, so unfilled slots (0) and negative results are
    // skipped.
    if (image > 0) PrepareImage(image);
}

// The array size is deduced from the reference, so each call covers a whole array with no separate
// length to keep in step.
template <int N>
void PrepareAll(const int (&images)[N]) {
    for (int image : images) Prepare(image);
}

// Walks the rows of a two-dimensional table and hands each one to the one-dimensional overload.
template <int M, int N>
void PrepareAll(const int (&images)[M][N]) {
    for (const int(&row)[N] : images) PrepareAll(row);
}

}  // namespace

// No result is checked: a missing file leaves -1 in its slot, which every kit operation
// ignores, so the game runs on without that picture, sound or font. The missing files are
// summed up in one line at the end.
void LoadAssets(int withSounds) {
    // Must come before the first CountAssetFile call.
    BeginAssetCount();
    LoadPictures();
    // With withSounds 0, SoundHandles is left as it was and no sound path is counted.
    if (withSounds != 0)
        for (const SoundFile& file : SoundFiles) {
            CountAssetFile(file.path);
            SoundHandles[file.number] = LoadSoundFile(file.path, 3, -1);
        }
    // Runs after pictures and sounds but before the fonts, so fonts never go through
    // CountAssetFile.
    ReportMissingAssets();
    for (int i = 0; i < 16; i++) {
        const FontSpec& f = FontSpecs[i];
        FontHandles[i] = CreateFontToHandle(f.face, f.size, f.thickness, f.type, -1, -1, 0, -1);
    }
}

// Relies on LoadAssets having run; before that every slot is 0, and Prepare skips all of them.
void PrepareRunAssets() {
    PrepareAll(BoardFrameImages);
    Prepare(HitboxImage);
    PrepareAll(SpellResultImages);
    Prepare(TalkBoxImage);
    Prepare(BossMarkerImage);
    Prepare(LifeStarImage);
    Prepare(BombStarImage);
    PrepareAll(GaugeImages);
    PrepareAll(BulletImages);
    PrepareAll(PlayerSpriteImages);
    PrepareAll(MainShotImages);
    PrepareAll(ShotImages);
    PrepareAll(OptionImages);
    PrepareAll(BombImages);
    // The InRange check guards the row index, so only the running character's eight portraits are
    // prepared, and none when PlayerCharacter is outside 0..2.
    if (InRange(PlayerCharacter, 3)) PrepareAll(PlayerPortraitImages[PlayerCharacter]);
    PrepareAll(EnemyImages);
    PrepareAll(BossSheetImages);
    PrepareAll(BossPortraitImages);
    PrepareAll(BossCircleImages);
    PrepareAll(BossNameImages);
    PrepareAll(ItemImages);
    // The same positive-handle rule as Prepare applies to fonts.
    for (int font : FontHandles)
        if (font > 0) PrepareFont(font);
}
