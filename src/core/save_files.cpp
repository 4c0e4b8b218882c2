// Reading and writing the five save files.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/game_math.h"
#include "core/save_data.h"

namespace {

// One array of a file, seen as its values in row-major order.
struct SaveBlock {
    int* values;
    int count;
};

struct SaveFile {
    const char* name;
    SaveBlock blocks[3];
    int blockCount;
    void (*setDefaults)();
};

template <typename T>
SaveBlock Block(T& array) {
    return {reinterpret_cast<int*>(&array), int(sizeof array / sizeof(int))};
}

void Fill(SaveBlock block, int value) {
    for (int i = 0; i < block.count; i++) block.values[i] = value;
}

void ProgressDefaults() {
    for (int i = 0; i < 9; i++) KeyBinding[i] = DefaultKeyBinding[i];
    for (int i = 0; i < 5; i++) Config[i] = DefaultConfig[i];
    Fill(Block(ClearFlags), 0);
}
void HiScoreDefaults() { Fill(Block(HiScore), 10000000); }
void CardHiScoreDefaults() { Fill(Block(CardHiScore), 10000); }
void SpellStatsDefaults() { Fill(Block(SpellStats), 0); }
void CardModeStatsDefaults() { Fill(Block(CardModeSpellStats), 0); }

enum { ProgressFile, HiScoreFile, CardHiScoreFile, SpellStatsFile, CardModeStatsFile };

const SaveFile SaveFiles[5] = {
    {ProgressFileName, {Block(KeyBinding), Block(Config), Block(ClearFlags)}, 3,
     ProgressDefaults},
    {HiScoreFileName, {Block(HiScore)}, 1, HiScoreDefaults},
    {CardHiScoreFileName, {Block(CardHiScore)}, 1, CardHiScoreDefaults},
    {SpellStatsFileName, {Block(SpellStats)}, 1, SpellStatsDefaults},
    {CardModeStatsFileName, {Block(CardModeSpellStats)}, 1, CardModeStatsDefaults},
};

int ValueCount(const SaveFile& file) {
    int count = 0;
    for (int b = 0; b < file.blockCount; b++) count += file.blocks[b].count;
    return count;
}

// The value at position index counted across the file's arrays.
int& ValueAt(const SaveFile& file, int index) {
    for (int b = 0;; b++) {
        if (index < file.blocks[b].count) return file.blocks[b].values[index];
        index -= file.blocks[b].count;
    }
}

// Defaults first, so that a short file leaves nothing unset; then every whole value the
// file holds. A missing file is the normal first start and says nothing.
void ReadSaveFile(const SaveFile& file) {
    file.setDefaults();
    std::FILE* f = std::fopen(file.name, "rb");
    if (!f) return;
    int total = ValueCount(file);
    std::vector<unsigned char> bytes(size_t(total) * 4);
    size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    int whole = int(got / 4);
    for (int i = 0; i < whole; i++) {
        const unsigned char* p = &bytes[size_t(i) * 4];
        uint32_t word = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                        uint32_t(p[3]) << 24;
        ValueAt(file, i) = int32_t(word);
    }
    if (whole < total)
        std::fprintf(stderr, "%s: %d of its %d bytes; the rest keeps its defaults\n", file.name,
                     int(got), total * 4);
}

// A binding outside the 16 pad slots would leave that input dead everywhere, even in the
// menus that could mend it; a volume outside 0..100 would reach the mixer.
void CheckProgressValues() {
    for (int i = 0; i < 9; i++) {
        if (InRange(KeyBinding[i], 16)) continue;
        std::fprintf(stderr, "%s: key binding %d holds %d; using pad slot %d\n",
                     ProgressFileName, i, KeyBinding[i], DefaultKeyBinding[i]);
        KeyBinding[i] = DefaultKeyBinding[i];
    }
    for (int i = 1; i <= 2; i++) {
        int kept = Config[i] < 0 ? 0 : Config[i] > 100 ? 100 : Config[i];
        if (kept == Config[i]) continue;
        std::fprintf(stderr, "%s: volume %d out of range; using %d\n", ProgressFileName,
                     Config[i], kept);
        Config[i] = kept;
    }
}

// The new contents go to a file beside the old one, which is replaced only once they are
// complete, so a failed or interrupted write never costs the saves already there.
void WriteSaveFile(const SaveFile& file) {
    int total = ValueCount(file);
    std::vector<unsigned char> bytes(size_t(total) * 4);
    for (int i = 0; i < total; i++) {
        uint32_t word = uint32_t(ValueAt(file, i));
        unsigned char* p = &bytes[size_t(i) * 4];
        p[0] = word & 0xFF;
        p[1] = (word >> 8) & 0xFF;
        p[2] = (word >> 16) & 0xFF;
        p[3] = (word >> 24) & 0xFF;
    }
    std::string temp = std::string(file.name) + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "%s: cannot save (%s): %s\n", file.name, temp.c_str(),
                     std::strerror(errno));
        return;
    }
    int error = 0;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() &&
                   std::fflush(f) == 0;
    if (!written) error = errno;
    if (std::fclose(f) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written) {
        if (std::rename(temp.c_str(), file.name) == 0) return;
        error = errno;
    }
    std::fprintf(stderr, "%s: cannot save: %s; the old file is kept\n", file.name,
                 std::strerror(error));
    std::remove(temp.c_str());
}

}  // namespace

void LoadSaveData() {
    for (const SaveFile& file : SaveFiles) {
        ReadSaveFile(file);
        if (&file == &SaveFiles[ProgressFile]) CheckProgressValues();
    }
    SetBgmVolume(Config[1]);
    SetSeVolume(Config[2]);
}

void SaveProgress() {
    WriteSaveFile(SaveFiles[ProgressFile]);
    WriteSaveFile(SaveFiles[HiScoreFile]);
}

// The Omniverse high scores are only ever read: no screen changes them.
void SaveSpellStats() {
    WriteSaveFile(SaveFiles[SpellStatsFile]);
    WriteSaveFile(SaveFiles[CardModeStatsFile]);
}
