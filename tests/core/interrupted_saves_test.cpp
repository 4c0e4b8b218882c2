// A game killed while it writes its saves or creates config.txt leaves every file with its
// old bytes or its new ones, never a mix and never an empty file. A child process saves and
// is killed at the first step of the writer, then at the second, and so on until it gets
// through; after each kill the files on disk are checked.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "core/config.h"
#include "core/disk_files.h"
#include "core/save_data.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace {

using testsupport::FileExists;
using testsupport::ReadFile;
using testsupport::WriteFile;

std::string Words(int count, int32_t value) {
    std::string s;
    for (int i = 0; i < count; i++)
        for (int b = 0; b < 4; b++) s.push_back(char((uint32_t(value) >> (8 * b)) & 0xFF));
    return s;
}

// The written save files and their sizes in values.
struct SaveFileSize {
    const char* name;
    int values;
};
constexpr SaveFileSize WrittenFiles[] = {
    {"ob_sorimbado01.dat", 9 + 5 + 315},
    {"ob_sorimbado_score00.dat", 45},
    {"ob_sorimbado_spell01.dat", 2880},
    {"ob_sorimbado_spell10.dat", 720},
};
// Every old value on disk is 3; every value the child saves is 7.
constexpr int32_t OldValue = 3;
constexpr int32_t NewValue = 7;

void SetEverySaveValue(int32_t value) {
    auto fill = [value](auto& array) {
        int* first = reinterpret_cast<int*>(&array);
        for (size_t i = 0; i < sizeof array / sizeof(int); i++) first[i] = value;
    };
    fill(KeyBinding);
    fill(Config);
    fill(ClearFlags);
    fill(HiScore);
    fill(SpellStats);
    fill(CardModeSpellStats);
}

int StepsLeft = 0;
void KillAtStep() {
    if (--StepsLeft == 0) raise(SIGKILL);
}

TEST(InterruptedSaves, EveryFileIsOldOrNewWhereverTheGameIsKilled) {
    ResetWorld();
    testsupport::ScopedWorkingDir dir;
    int kills = 0;
    bool finished = false;
    // Files whose write a kill cut short (its temporary file was left beside it).
    std::set<std::string> cutShort;
    for (int step = 1; step < 1000 && !finished; step++) {
        // Old saves on disk, no config.txt (the first start creates it).
        for (const SaveFileSize& f : WrittenFiles) WriteFile(f.name, Words(f.values, OldValue));
        std::filesystem::remove("config.txt");

        testsupport::ChildResult run = testsupport::RunInChild(
            [step] {
                SetEverySaveValue(NewValue);
                StepsLeft = step;
                GameFileWriteStep = KillAtStep;
                SaveProgress();
                SaveSpellStats();
                LoadConfig();
            },
            false);
        if (run.Killed(SIGKILL)) {
            kills++;
            for (const char* name : {"ob_sorimbado01.dat", "ob_sorimbado_score00.dat",
                                     "ob_sorimbado_spell01.dat", "ob_sorimbado_spell10.dat",
                                     "config.txt"})
                if (FileExists(std::string(name) + ".tmp")) cutShort.insert(name);
        } else {
            ASSERT_TRUE(run.Exited(0)) << "status " << run.status << "\n" << run.errors;
            finished = true;
        }

        for (const SaveFileSize& f : WrittenFiles) {
            std::string bytes = ReadFile(f.name);
            bool old = bytes == Words(f.values, OldValue);
            bool fresh = bytes == Words(f.values, NewValue);
            EXPECT_TRUE(old || fresh) << f.name << " after a kill at step " << step << ": "
                                      << bytes.size() << " bytes";
            if (finished) {
                EXPECT_TRUE(fresh) << f.name;
            }
        }
        if (FileExists("config.txt") || finished) {
            EXPECT_EQ(ReadFile("config.txt"), "00100") << "after a kill at step " << step;
        }

        // The next start finds a config.txt it can use, whatever was left behind.
        ResetWorld();
        LoadConfig();
        EXPECT_EQ(ReadFile("config.txt"), "00100");
    }
    EXPECT_TRUE(finished);
    // Every file's write was cut short at least once, at several points in all.
    EXPECT_EQ(cutShort.size(), 5u);
    EXPECT_GE(kills, 10);
}

}  // namespace
