// Reading and writing the five save files.
#include <cstdint>
#include <iterator>
#include <cstdio>
#include <string>
#include <vector>

#include "core/disk_files.h"
#include "core/game_math.h"
#include "core/input.h"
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

// What the loads of this run found out about each file.
struct SaveFileState {
    // The file is there but could not be read: it is never written over during this run,
    // so that a passing fault (a permission, a disk error) never costs the player's saves.
    bool keep;
    // What the last load said about the file; a load that finds the same says nothing.
    std::string said;
    // What the last save said about the file (why it was not saved, or what it could not
    // keep); a save that finds the same says nothing.
    std::string saveSaid;
};
SaveFileState FileStates[5];

// The bindings the progress file held, as read, when the last load found that they leave the
// menus unusable and played with the defaults instead. Key Config lets a pad player choose
// such a set, so the run's saves write it back as it was read rather than the defaults, until
// the player keeps bindings in Key Config.
bool OnDefaultBindings = false;
int BindingsAsRead[9];

// Defaults first, so that a short file leaves nothing unset; then every whole value the
// file holds. A missing file is the normal first start and says nothing. Anything worth
// saying is added to `said`. One byte more than the file should hold is asked for, to tell
// a file that is too long.
void ReadSaveFile(int index, std::string* said) {
    const SaveFile& file = SaveFiles[index];
    file.setDefaults();
    int total = ValueCount(file);
    std::vector<unsigned char> bytes;
    std::string why;
    switch (ReadGameFile(file.name, size_t(total) * 4 + 1, &bytes, &why)) {
    case GameFileMissing:
        return;
    case GameFileUnreadable:
        FileStates[index].keep = true;
        *said += std::string(file.name) + ": cannot be read (" + why +
                 "); playing with its defaults, and the file is left as it is\n";
        return;
    case GameFileReadOk:
        break;
    }
    char line[160];
    if (bytes.size() > size_t(total) * 4) {
        std::snprintf(line, sizeof line,
                      "%s: longer than its %d bytes; what follows them is not read and is "
                      "not kept when the file is saved\n",
                      file.name, total * 4);
        *said += line;
        bytes.resize(size_t(total) * 4);
    }
    int whole = int(bytes.size() / 4);
    for (int i = 0; i < whole; i++) {
        const unsigned char* p = &bytes[size_t(i) * 4];
        uint32_t word = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                        uint32_t(p[3]) << 24;
        ValueAt(file, i) = int32_t(word);
    }
    if (whole < total) {
        std::snprintf(line, sizeof line, "%s: %d of its %d bytes; the rest keeps its defaults\n",
                      file.name, int(bytes.size()), total * 4);
        *said += line;
    }
}

// The menus are worked with Up, Down, Shot and Bomb. Two of them on one pad slot (as a
// progress file of zeros, left by a power cut, puts all nine) make every press of one the
// other too: the title's first key would start or quit at once, and Key Config, which could
// mend them, could not be reached. No player can choose that from the keyboard, so such
// bindings give way to the defaults for the run; the file keeps them, the run's saves writing
// them back as they were read, until the player keeps bindings in Key Config. Bindings a
// player chose that leave those four apart are kept as they are.
void CheckMenuBindings(std::string* said) {
    const struct {
        int input;
        const char* name;
    } menuInputs[] = {
        {InputUp, "Up"}, {InputDown, "Down"}, {InputShot, "Shot"}, {InputBomb, "Bomb"}};
    for (size_t a = 0; a < std::size(menuInputs); a++) {
        for (size_t b = a + 1; b < std::size(menuInputs); b++) {
            int slot = KeyBinding[menuInputs[a].input];
            if (slot != KeyBinding[menuInputs[b].input]) continue;
            char line[256];
            std::snprintf(line, sizeof line,
                          "%s: key bindings put %s and %s both on pad slot %d, which leaves the "
                          "menus unusable; using the default bindings for this run (the file "
                          "keeps its own until others are chosen in Key Config)\n",
                          ProgressFileName, menuInputs[a].name, menuInputs[b].name, slot);
            *said += line;
            OnDefaultBindings = true;
            for (int i = 0; i < 9; i++) KeyBinding[i] = DefaultKeyBinding[i];
            return;
        }
    }
}

// A binding outside the 16 pad slots would leave that input dead everywhere, even in the
// menus that could mend it; a volume outside 0..100 would reach the mixer.
void CheckProgressValues(std::string* said) {
    char line[160];
    for (int i = 0; i < 9; i++) {
        if (InRange(KeyBinding[i], 16)) continue;
        std::snprintf(line, sizeof line, "%s: key binding %d holds %d; using pad slot %d\n",
                      ProgressFileName, i, KeyBinding[i], DefaultKeyBinding[i]);
        *said += line;
        KeyBinding[i] = DefaultKeyBinding[i];
    }
    CheckMenuBindings(said);
    for (int i = 1; i <= 2; i++) {
        int kept = Config[i] < 0 ? 0 : Config[i] > 100 ? 100 : Config[i];
        if (kept == Config[i]) continue;
        std::snprintf(line, sizeof line, "%s: volume %d out of range; using %d\n",
                      ProgressFileName, Config[i], kept);
        *said += line;
        Config[i] = kept;
    }
}

// The new contents replace the old file only once they are complete and on the disk, so a
// failed or interrupted write never costs the saves already there. A file that could not
// be read at start-up is not written at all.
void WriteSaveFile(int index) {
    if (FileStates[index].keep) return;
    const SaveFile& file = SaveFiles[index];
    int total = ValueCount(file);
    std::vector<unsigned char> bytes(size_t(total) * 4);
    for (int i = 0; i < total; i++) {
        // The progress file starts with the nine bindings.
        bool asRead = index == ProgressFile && i < 9 && OnDefaultBindings;
        uint32_t word = uint32_t(asRead ? BindingsAsRead[i] : ValueAt(file, i));
        unsigned char* p = &bytes[size_t(i) * 4];
        p[0] = word & 0xFF;
        p[1] = (word >> 8) & 0xFF;
        p[2] = (word >> 16) & 0xFF;
        p[3] = (word >> 24) & 0xFF;
    }
    std::string why, note, said;
    if (!ReplaceGameFile(file.name, bytes.data(), bytes.size(), &why, &note))
        said = std::string(file.name) + ": cannot save (" + why + "); the old file is kept\n";
    else if (!note.empty())
        said = std::string(file.name) + ": " + note + "\n";
    if (!said.empty() && said != FileStates[index].saveSaid) std::fputs(said.c_str(), stderr);
    FileStates[index].saveSaid = said;
}

}  // namespace

// Start-up loads the files twice; what the second load finds again is not said again.
void LoadSaveData() {
    for (int index = 0; index < 5; index++) {
        std::string said;
        ReadSaveFile(index, &said);
        if (index == ProgressFile) {
            OnDefaultBindings = false;
            for (int i = 0; i < 9; i++) BindingsAsRead[i] = KeyBinding[i];
            CheckProgressValues(&said);
        }
        if (said != FileStates[index].said) std::fputs(said.c_str(), stderr);
        FileStates[index].said = said;
    }
    SetBgmVolume(Config[1]);
    SetSeVolume(Config[2]);
}

void SaveProgress() {
    WriteSaveFile(ProgressFile);
    WriteSaveFile(HiScoreFile);
}

// The Omniverse high scores are only ever read: no screen changes them.
void SaveSpellStats() {
    WriteSaveFile(SpellStatsFile);
    WriteSaveFile(CardModeStatsFile);
}

void KeepKeyBindings(const int bindings[9]) {
    bool changed = false;
    for (int i = 0; i < 9; i++) {
        changed = changed || KeyBinding[i] != bindings[i];
        KeyBinding[i] = bindings[i];
    }
    // Leaving Key Config without a change is no choice: the file's own bindings are still
    // what the run's saves write.
    if (changed) OnDefaultBindings = false;
}

void ForgetSaveFileStates() {
    for (SaveFileState& state : FileStates) state = SaveFileState{};
    OnDefaultBindings = false;
}
