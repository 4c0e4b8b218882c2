/*
 * Tests loading and saving of the save files against their exact byte layout. Each file is a run
 * of little-endian 32-bit words, with the arrays laid out one after another and the last index
 * varying fastest. The helpers fill the globals with values that encode their own indices, build
 * the expected bytes independently of the save code, and zero everything as it stands before the
 * first load. Every fixture test writes into the fixture's own directory, and TearDown restores
 * the default bindings and options for later tests. The cases cover missing, short, long and bad
 * files, failed writes, and the bounds checks of the entry accessors.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "support/fake_kit.h"
#include "support/world.h"
#include "support/temp_dir.h"

namespace {

using testsupport::FileExists;
using testsupport::ReadFile;
using testsupport::WriteFile;

// Little-endian 32-bit words, the save files' only data type.
std::string Words(const std::vector<int32_t>& values) {
    // Each value is cast to uint32_t so a negative one keeps its two's-complement bits; byte b
    // holds bits 8b to 8b+7, lowest first, so 0x01020304 is written as 04 03 02 01.
    std::string s;
    for (int32_t v : values) {
        uint32_t u = uint32_t(v);
        for (int b = 0; b < 4; b++) s.push_back(char((u >> (8 * b)) & 0xFF));
    }
    return s;
}

// Marks every save value with a number that tells where it sits, so a layout mistake shows.
void FillKnownValues() {
    // Bindings run from 15 down to 7. The base 0x01020304 has four distinct bytes, which exposes a
    // byte-order slip, and r × 100 + c × 10 + w tells which score landed where.
    for (int i = 0; i < 9; i++) KeyBinding[i] = 15 - i;
    for (int i = 0; i < 5; i++) Config[i] = 60 + i;
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 3; c++)
            for (int w = 0; w < 3; w++) {
                HiScore[r][c][w] = 0x01020304 + r * 100 + c * 10 + w;
                for (int s = 0; s < 7; s++) ClearFlags[r][c][w][s] = (r + c + w + s) % 3;
            }
    for (int c = 0; c < 3; c++)
        for (int w = 0; w < 3; w++) {
            for (int k = 0; k < 40; k++) {
                // Card high scores are negative, so sign handling is exercised as well.
                CardHiScore[c][w][k] = -(c * 1000 + w * 100 + k);
                CardModeSpellStats[c][w][k][0] = c * 10000 + w * 1000 + k;
                CardModeSpellStats[c][w][k][1] = k / 2;
            }
            for (int k = 0; k < 160; k++) {
                SpellStats[c][w][k][0] = 1000000 * c + 100000 * w + k;
                SpellStats[c][w][k][1] = -k;
            }
        }
}

// The expected bytes, built from the layout: the arrays one after the other, last index
// fastest.
std::string ExpectedProgressFile() {
    // 9 bindings, 5 options and 5 × 3 × 3 × 7 = 315 clear flags make 329 words, or 1316 bytes; the
    // high scores go to a file of their own.
    std::vector<int32_t> v;
    for (int i = 0; i < 9; i++) v.push_back(15 - i);
    for (int i = 0; i < 5; i++) v.push_back(60 + i);
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 3; c++)
            for (int w = 0; w < 3; w++)
                for (int s = 0; s < 7; s++) v.push_back((r + c + w + s) % 3);
    return Words(v);
}
std::string ExpectedHiScoreFile() {
    std::vector<int32_t> v;
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 3; c++)
            for (int w = 0; w < 3; w++) v.push_back(0x01020304 + r * 100 + c * 10 + w);
    return Words(v);
}
// This file is only ever written by the tests, because saving never produces it; it is used to
// feed LoadSaveData.
std::string ExpectedCardHiScoreFile() {
    std::vector<int32_t> v;
    for (int c = 0; c < 3; c++)
        for (int w = 0; w < 3; w++)
            for (int k = 0; k < 40; k++) v.push_back(-(c * 1000 + w * 100 + k));
    return Words(v);
}
std::string ExpectedSpellStatsFile() {
    std::vector<int32_t> v;
    for (int c = 0; c < 3; c++)
        for (int w = 0; w < 3; w++)
            for (int k = 0; k < 160; k++) {
                // The two words of one spell entry sit side by side: [k][0] then [k][1].
                v.push_back(1000000 * c + 100000 * w + k);
                v.push_back(-k);
            }
    return Words(v);
}
std::string ExpectedCardModeStatsFile() {
    std::vector<int32_t> v;
    for (int c = 0; c < 3; c++)
        for (int w = 0; w < 3; w++)
            for (int k = 0; k < 40; k++) {
                v.push_back(c * 10000 + w * 1000 + k);
                v.push_back(k / 2);
            }
    return Words(v);
}

// Every save value to 0, as the program holds them before the first load.
void ZeroAll() {
    for (int& v : KeyBinding) v = 0;
    for (int& v : Config) v = 0;
    std::memset(ClearFlags, 0, sizeof ClearFlags);
    std::memset(HiScore, 0, sizeof HiScore);
    std::memset(CardHiScore, 0, sizeof CardHiScore);
    std::memset(SpellStats, 0, sizeof SpellStats);
    std::memset(CardModeSpellStats, 0, sizeof CardModeSpellStats);
}

void ExpectProgressDefaults() {
    const int bindings[9] = {1, 2, 3, 0, 5, 4, 11, 13, 6};
    for (int i = 0; i < 9; i++) EXPECT_EQ(KeyBinding[i], bindings[i]) << i;
    const int config[5] = {0, 100, 80, 1, 0};
    for (int i = 0; i < 5; i++) EXPECT_EQ(Config[i], config[i]) << i;
}

class SaveData : public ::testing::Test {
protected:
    void SetUp() override {
        // ResetWorld runs first and ZeroAll after it, so every load starts from zeros and any
        // value it does not set stays visibly 0.
        ResetWorld();
        ZeroAll();
    }
    // Later tests in this program expect the start-up bindings and options.
    void TearDown() override {
        ZeroAll();
        for (int i = 0; i < 9; i++) KeyBinding[i] = DefaultKeyBinding[i];
        for (int i = 0; i < 5; i++) Config[i] = DefaultConfig[i];
    }
    testsupport::ScopedWorkingDir dir;
};

TEST_F(SaveData, WithNoFilesEverythingTakesItsDefaults) {
    // Filling first proves that a missing file overwrites old values with defaults rather than
    // leaving them in place.
    FillKnownValues();
    LoadSaveData();
    ExpectProgressDefaults();
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 3; c++)
            for (int w = 0; w < 3; w++) {
                // The default for a stage high score is 10000000 and for a card high score 10000,
                // while spell statistics default to 0.
                EXPECT_EQ(HiScore[r][c][w], 10000000);
                for (int s = 0; s < 7; s++) EXPECT_EQ(ClearFlags[r][c][w][s], 0);
            }
    for (int c = 0; c < 3; c++)
        for (int w = 0; w < 3; w++) {
            for (int k = 0; k < 40; k++) {
                EXPECT_EQ(CardHiScore[c][w][k], 10000);
                EXPECT_EQ(CardModeSpellStats[c][w][k][0], 0);
                EXPECT_EQ(CardModeSpellStats[c][w][k][1], 0);
            }
            for (int k = 0; k < 160; k++) {
                EXPECT_EQ(SpellStats[c][w][k][0], 0);
                EXPECT_EQ(SpellStats[c][w][k][1], 0);
            }
        }
}

TEST_F(SaveData, SavingWritesEachFileByteForByte) {
    FillKnownValues();
    SaveProgress();
    SaveSpellStats();
    // Sizes are word counts × 4: 329 → 1316, 3 × 3 × 160 × 2 = 2880 → 11520, and 3 × 3 × 40 × 2 =
    // 720 → 2880.
    const struct {
        const char* name;
        size_t size;
        std::string bytes;
    } files[] = {
        {"ob_sorimbado01.dat", 1316, ExpectedProgressFile()},
        {"ob_sorimbado_score00.dat", 180, ExpectedHiScoreFile()},
        {"ob_sorimbado_spell01.dat", 11520, ExpectedSpellStatsFile()},
        {"ob_sorimbado_spell10.dat", 2880, ExpectedCardModeStatsFile()},
    };
    for (const auto& f : files) {
        std::string got = ReadFile(f.name);
        EXPECT_EQ(got.size(), f.size) << f.name;
        EXPECT_TRUE(got == f.bytes) << f.name;
    }
    // The Omniverse high scores are never written.
    EXPECT_FALSE(FileExists("ob_sorimbado_score10.dat"));
    // Nothing is left beside them.
    int entries = 0;
    // Counting the directory entries catches any stray file, such as a leftover temporary, beside
    // the four expected ones.
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
        (void)e;
        entries++;
    }
    EXPECT_EQ(entries, 4);
}

TEST_F(SaveData, SaveProgressWritesOnlyItsTwoFiles) {
    // Only the progress and stage high-score files come from SaveProgress; the two
    // spell-statistics files are written by SaveSpellStats alone.
    SaveProgress();
    EXPECT_TRUE(FileExists("ob_sorimbado01.dat"));
    EXPECT_TRUE(FileExists("ob_sorimbado_score00.dat"));
    EXPECT_FALSE(FileExists("ob_sorimbado_spell01.dat"));
    EXPECT_FALSE(FileExists("ob_sorimbado_spell10.dat"));
}

TEST_F(SaveData, LoadingReadsEveryFileIntoItsArrays) {
    WriteFile("ob_sorimbado01.dat", ExpectedProgressFile());
    WriteFile("ob_sorimbado_score00.dat", ExpectedHiScoreFile());
    WriteFile("ob_sorimbado_score10.dat", ExpectedCardHiScoreFile());
    WriteFile("ob_sorimbado_spell01.dat", ExpectedSpellStatsFile());
    WriteFile("ob_sorimbado_spell10.dat", ExpectedCardModeStatsFile());
    LoadSaveData();
    // Worked values: KeyBinding[8] = 15 - 8 = 7, Config[4] = 60 + 4, and HiScore[3][1][2] is the
    // base plus 300 + 10 + 2.
    EXPECT_EQ(KeyBinding[0], 15);
    EXPECT_EQ(KeyBinding[8], 7);
    EXPECT_EQ(Config[4], 64);
    EXPECT_EQ(ClearFlags[4][2][1][6], (4 + 2 + 1 + 6) % 3);
    EXPECT_EQ(ClearFlags[1][0][2][3], (1 + 0 + 2 + 3) % 3);
    EXPECT_EQ(HiScore[3][1][2], 0x01020304 + 312);
    EXPECT_EQ(CardHiScore[2][1][39], -(2000 + 100 + 39));
    EXPECT_EQ(SpellStats[1][2][159][0], 1000000 + 200000 + 159);
    EXPECT_EQ(SpellStats[1][2][159][1], -159);
    // 2 × 10000 + 0 × 1000 + 17 = 20017, and 17 / 2 truncates to 8.
    EXPECT_EQ(CardModeSpellStats[2][0][17][0], 20017);
    EXPECT_EQ(CardModeSpellStats[2][0][17][1], 8);
    // Saved again, the files come out the same.
    SaveProgress();
    SaveSpellStats();
    EXPECT_TRUE(ReadFile("ob_sorimbado01.dat") == ExpectedProgressFile());
    EXPECT_TRUE(ReadFile("ob_sorimbado_spell01.dat") == ExpectedSpellStatsFile());
}

TEST_F(SaveData, AHundredByteProgressFileRestoresBindingsOptionsAndElevenClearFlags) {
    // 25 words = 100 bytes. The flags fill the flattened order ((r × 3 + c) × 3 + w) × 7 + s, so
    // flag index 10 is [0][0][1][3].
    std::vector<int32_t> v = {4, 5, 6, 7, 8, 9, 10, 12, 14,  // bindings
                              1, 55, 66, 0, 3,               // options
                              2, 1, 2, 1, 2, 1, 2, 2, 1, 2, 1};  // 11 clear flags
    ASSERT_EQ(Words(v).size(), 100u);
    WriteFile("ob_sorimbado01.dat", Words(v));
    // Loaded twice, as start-up does.
    for (int pass = 0; pass < 2; pass++) {
        LoadSaveData();
        for (int i = 0; i < 9; i++) EXPECT_EQ(KeyBinding[i], v[i]) << i;
        for (int i = 0; i < 5; i++) EXPECT_EQ(Config[i], v[9 + i]) << i;
        const int* flags = &ClearFlags[0][0][0][0];
        for (int i = 0; i < 11; i++) EXPECT_EQ(flags[i], v[14 + i]) << i;
        EXPECT_EQ(ClearFlags[0][0][1][3], 1);  // the 11th
        // The remaining 304 of the 315 flags keep the zeros ZeroAll left.
        for (int i = 11; i < 315; i++) EXPECT_EQ(flags[i], 0) << i;
    }
}

TEST_F(SaveData, AShortFileKeepsTheDefaultsOfWhatItDoesNotReach) {
    // Five bindings and two bytes of a sixth: before the fix the rest stayed 0 (every input
    // on pad slot 0, both volumes 0).
    std::string bytes = Words({7, 8, 9, 10, 12}) + std::string("\x0e\x00", 2);
    WriteFile("ob_sorimbado01.dat", bytes);
    WriteFile("ob_sorimbado_score00.dat", Words({123, 456}));
    testing::internal::CaptureStderr();
    LoadSaveData();
    std::string err = testing::internal::GetCapturedStderr();
    // Bindings 5 to 8 keep their defaults of 4, 11, 13 and 6, and the options keep 100, 80 and 1.
    // The two-word score file sets only the first two high scores, and each short file is named on
    // stderr.
    const int bindings[9] = {7, 8, 9, 10, 12, 4, 11, 13, 6};
    for (int i = 0; i < 9; i++) EXPECT_EQ(KeyBinding[i], bindings[i]) << i;
    EXPECT_EQ(Config[1], 100);
    EXPECT_EQ(Config[2], 80);
    EXPECT_EQ(Config[3], 1);
    EXPECT_EQ(HiScore[0][0][0], 123);
    EXPECT_EQ(HiScore[0][0][1], 456);
    EXPECT_EQ(HiScore[0][0][2], 10000000);
    EXPECT_EQ(HiScore[4][2][2], 10000000);
    EXPECT_NE(err.find("ob_sorimbado01.dat"), std::string::npos) << err;
    EXPECT_NE(err.find("ob_sorimbado_score00.dat"), std::string::npos) << err;
}

TEST_F(SaveData, EachFileStandsAlone) {
    FillKnownValues();
    SaveProgress();
    SaveSpellStats();
    // Removing the high-score file leaves the other saved files in place for the load.
    std::filesystem::remove("ob_sorimbado_score00.dat");
    ZeroAll();
    LoadSaveData();
    // A missing high-score file resets only the high scores.
    EXPECT_EQ(KeyBinding[0], 15);
    EXPECT_EQ(Config[1], 61);
    EXPECT_EQ(HiScore[2][2][2], 10000000);
    EXPECT_EQ(SpellStats[2][2][10][0], 2000000 + 200000 + 10);

    // And a missing progress file resets only the bindings, options and clear flags.
    FillKnownValues();
    SaveProgress();
    std::filesystem::remove("ob_sorimbado01.dat");
    ZeroAll();
    LoadSaveData();
    ExpectProgressDefaults();
    // With FillKnownValues this flag would be (0 + 1 + 1 + 0) % 3 = 2, so 0 shows that the default
    // was applied; HiScore still carries the base plus 222 from its own file.
    EXPECT_EQ(ClearFlags[0][1][1][0], 0);
    EXPECT_EQ(HiScore[2][2][2], 0x01020304 + 222);
}

TEST_F(SaveData, ABindingOutsideThePadSlotsGoesBackToItsDefault) {
    // Bindings 16, -1 and 1000 revert to their defaults 2, 0 and 11, while 15 and 0 are kept as
    // stored.
    std::vector<int32_t> v = {1, 16, 3, -1, 5, 4, 1000, 15, 0, 0, 100, 80, 1, 0};
    // Padding to 329 words gives a full-size file, so only the binding checks are under test.
    v.resize(329, 0);
    WriteFile("ob_sorimbado01.dat", Words(v));
    testing::internal::CaptureStderr();
    LoadSaveData();
    std::string err = testing::internal::GetCapturedStderr();
    const int bindings[9] = {1, 2, 3, 0, 5, 4, 11, 15, 0};
    for (int i = 0; i < 9; i++) EXPECT_EQ(KeyBinding[i], bindings[i]) << i;
    EXPECT_NE(err.find("ob_sorimbado01.dat"), std::string::npos) << err;
    // The layout stays: saving writes the mended values in the same 1316 bytes.
    SaveProgress();
    std::string bytes = ReadFile("ob_sorimbado01.dat");
    ASSERT_EQ(bytes.size(), 1316u);
    // The first 36 bytes are the nine bindings after they were mended.
    EXPECT_EQ(bytes.substr(0, 36), Words({1, 2, 3, 0, 5, 4, 11, 15, 0}));
}

TEST_F(SaveData, VolumesAreKeptWithinZeroToAHundred) {
    const struct {
        int bgm, se, keptBgm, keptSe;
    } cases[] = {{150, -5, 100, 0}, {-1, 101, 0, 100}, {0, 100, 0, 100}, {37, 64, 37, 64}};
    for (const auto& c : cases) {
        std::vector<int32_t> v = {1, 2, 3, 0, 5, 4, 11, 13, 6, 0, c.bgm, c.se, 1, 0};
        WriteFile("ob_sorimbado01.dat", Words(v));
        testing::internal::CaptureStderr();
        LoadSaveData();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(Config[1], c.keptBgm) << c.bgm;
        EXPECT_EQ(Config[2], c.keptSe) << c.se;
    }
}

TEST_F(SaveData, LoadingAppliesTheStoredVolumes) {
    // Loading the assets creates the sound handles that LoadSaveData sets volumes on; the music
    // follows Config[1] and the checked effects follow Config[2].
    LoadAssets(1);
    BgmHandle = LoadSoundFile("bgm/bgm10.mp3", 3, -1);
    std::vector<int32_t> v = {1, 2, 3, 0, 5, 4, 11, 13, 6, 0, 60, 20, 1, 0};
    WriteFile("ob_sorimbado01.dat", Words(v));
    testing::internal::CaptureStderr();
    LoadSaveData();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(fakekit::Volume(BgmHandle), 153);                  // 0.6 x 255
    EXPECT_EQ(fakekit::Volume(SoundHandles[SoundGraze]), 51);    // 0.2 x 255
    EXPECT_EQ(fakekit::Volume(SoundHandles[SoundSwitch]), 51);
}

TEST_F(SaveData, AFailedWriteKeepsTheOldFileSaysSoAndTheNextFileIsStillWritten) {
    FillKnownValues();
    SaveProgress();
    std::string before = ReadFile("ob_sorimbado01.dat");
    // Something in the way of the new file.
    std::filesystem::create_directory("ob_sorimbado01.dat.tmp");
    KeyBinding[0] = 3;
    HiScore[0][0][0] = 77;
    testing::internal::CaptureStderr();
    SaveProgress();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(ReadFile("ob_sorimbado01.dat") == before);
    EXPECT_NE(err.find("ob_sorimbado01.dat"), std::string::npos) << err;
    // The high-score file is still saved in the same call, with 77 as its first word.
    EXPECT_EQ(ReadFile("ob_sorimbado_score00.dat").substr(0, 4), Words({77}));
}

TEST_F(SaveData, AFileThatCannotBeReplacedIsReportedAndNoTemporaryIsLeft) {
    // A directory in place of the target stops the replacement. It is reported, no temporary is
    // left, and the progress file from the same call is still written whole.
    std::filesystem::create_directory("ob_sorimbado_score00.dat");
    testing::internal::CaptureStderr();
    SaveProgress();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("ob_sorimbado_score00.dat"), std::string::npos) << err;
    EXPECT_FALSE(FileExists("ob_sorimbado_score00.dat.tmp"));
    EXPECT_EQ(ReadFile("ob_sorimbado01.dat").size(), 1316u);
}

TEST_F(SaveData, AFileLongerThanItsFormatGivesOnlyItsOwnValues) {
    // The three extra words are ignored, and the last real entry still reads the base plus 422.
    std::string bytes = ExpectedHiScoreFile() + Words({1, 2, 3});
    WriteFile("ob_sorimbado_score00.dat", bytes);
    LoadSaveData();
    EXPECT_EQ(HiScore[4][2][2], 0x01020304 + 422);
}

TEST(SaveEntries, IndicesAreCheckedBeforeTheyReachAnArray) {
    // Each accessor returns a pointer into its array, or nullptr when any index is out of range.
    // Card numbers 153 to 192 map to card entries 0 to 39.
    EXPECT_EQ(HiScoreEntry(4, 2, 2), &HiScore[4][2][2]);
    EXPECT_EQ(HiScoreEntry(0, 0, 0), &HiScore[0][0][0]);
    EXPECT_EQ(ClearFlagEntry(4, 2, 2, 6), &ClearFlags[4][2][2][6]);
    EXPECT_EQ(CardHiScoreEntry(2, 2, 192), &CardHiScore[2][2][39]);
    EXPECT_EQ(CardHiScoreEntry(0, 0, 153), &CardHiScore[0][0][0]);
    // A first argument of 5 selects the card-mode statistics, indexed by card number minus 153; 0
    // and 4 select SpellStats, indexed directly from 0 to 159.
    EXPECT_EQ(CardStatsEntry(5, 1, 2, 153), CardModeSpellStats[1][2][0]);
    EXPECT_EQ(CardStatsEntry(5, 1, 2, 192), CardModeSpellStats[1][2][39]);
    EXPECT_EQ(CardStatsEntry(0, 1, 2, 159), SpellStats[1][2][159]);
    EXPECT_EQ(CardStatsEntry(4, 0, 0, 0), SpellStats[0][0][0]);
    const struct {
        int rank, character, weapon;
    } badHiScores[] = {{5, 0, 0}, {-1, 0, 0}, {0, 3, 0}, {0, -1, 0}, {0, 0, 3}, {0, 0, -1}};
    for (const auto& b : badHiScores) {
        EXPECT_EQ(HiScoreEntry(b.rank, b.character, b.weapon), nullptr) << b.rank;
        EXPECT_EQ(ClearFlagEntry(b.rank, b.character, b.weapon, 0), nullptr) << b.rank;
    }
    // Stage indexes run from 0 to 6, so 7 and -1 are both rejected.
    EXPECT_EQ(ClearFlagEntry(0, 0, 0, 7), nullptr);
    EXPECT_EQ(ClearFlagEntry(0, 0, 0, -1), nullptr);
    EXPECT_EQ(CardHiScoreEntry(0, 0, 152), nullptr);
    EXPECT_EQ(CardHiScoreEntry(0, 0, 193), nullptr);
    EXPECT_EQ(CardHiScoreEntry(3, 0, 153), nullptr);
    EXPECT_EQ(CardStatsEntry(5, 0, 0, 152), nullptr);
    EXPECT_EQ(CardStatsEntry(5, 0, 0, 193), nullptr);
    EXPECT_EQ(CardStatsEntry(1, 0, 0, 160), nullptr);
    EXPECT_EQ(CardStatsEntry(1, 0, 0, -1), nullptr);
    EXPECT_EQ(CardStatsEntry(1, 0, 3, 10), nullptr);
    // Card mode also checks the character, here -1.
    EXPECT_EQ(CardStatsEntry(5, -1, 0, 160), nullptr);
}

}  // namespace
