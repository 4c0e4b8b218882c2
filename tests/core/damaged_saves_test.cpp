// Saves and settings that are there but cannot be read survive a whole run untouched; a
// save never writes through anything planted beside it and keeps the mode of its file.
// Each case plays a run's file traffic in a child process on the real file system: the
// start-up reads (config.txt, then the save files twice), a change to every save array,
// then both saves. When the tests run as root the child drops to an ordinary user, so that
// file permissions mean what they mean for a player.
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/save_data.h"
#include "support/child_process.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace {

using testsupport::FileExists;
using testsupport::ReadFile;
using testsupport::WriteFile;

// `count` little-endian 32-bit words, each `value`.
std::string Words(int count, int32_t value) {
    std::string s;
    for (int i = 0; i < count; i++)
        for (int b = 0; b < 4; b++) s.push_back(char((uint32_t(value) >> (8 * b)) & 0xFF));
    return s;
}

// The five save files and their sizes in values.
struct SaveFileSize {
    const char* name;
    int values;
};
constexpr SaveFileSize SaveFileSizes[] = {
    {"ob_sorimbado01.dat", 9 + 5 + 315},
    {"ob_sorimbado_score00.dat", 45},
    {"ob_sorimbado_score10.dat", 360},
    {"ob_sorimbado_spell01.dat", 2880},
    {"ob_sorimbado_spell10.dat", 720},
};
// The files a run saves (the Omniverse high scores are only read).
constexpr const char* SavedFiles[] = {"ob_sorimbado01.dat", "ob_sorimbado_score00.dat",
                                      "ob_sorimbado_spell01.dat", "ob_sorimbado_spell10.dat"};

// Every value of the player's profile is 5 (a valid volume, too), but for the bindings of
// Up, Down, Shot and Bomb, which the menus need apart; the others share slot 5, as a player
// may choose.
constexpr int32_t ProfileValue = 5;
constexpr const char* ConfigText = "13511";
constexpr const char* ProgressFileName = "ob_sorimbado01.dat";

std::string ProfileBindings() {
    std::string s;
    for (int32_t slot : {5, 5, 7, 8, 9, 10, 5, 5, 5}) s += Words(1, slot);
    return s;
}

// The player's profile copy of a save file.
std::string Profile(const SaveFileSize& f) {
    if (std::string(f.name) == ProgressFileName)
        return ProfileBindings() + Words(f.values - 9, ProfileValue);
    return Words(f.values, ProfileValue);
}

enum Damage {
    NoReadPermission,  // mode 0000
    WriteOnly,         // mode 0200
    FolderInPlace,
    FifoInPlace,
    EmptyFile,
    DanglingLink,  // a link into a folder that is not there, as on a drive not mounted
};

// Where a dangling link leads: nothing is there, and the name is not any of the files'.
constexpr const char* UnmountedDrive = "unmounted-drive";
constexpr const char* LinkTarget = "unmounted-drive/player-file";

struct DamageCase {
    const char* name;
    const char* file;
    Damage damage;
    const char* reason;  // a part of the message; nullptr when nothing is to be said
};

const DamageCase DamageCases[] = {
    {"UnreadableProgress", "ob_sorimbado01.dat", NoReadPermission, "Permission denied"},
    {"UnreadableHiScores", "ob_sorimbado_score00.dat", NoReadPermission, "Permission denied"},
    {"UnreadableSpellStats", "ob_sorimbado_spell01.dat", NoReadPermission, "Permission denied"},
    {"WriteOnlyCardModeStats", "ob_sorimbado_spell10.dat", WriteOnly, "Permission denied"},
    {"FolderForProgress", "ob_sorimbado01.dat", FolderInPlace, "folder"},
    {"FolderForHiScores", "ob_sorimbado_score00.dat", FolderInPlace, "folder"},
    {"FifoForProgress", "ob_sorimbado01.dat", FifoInPlace, "pipe"},
    {"FifoForCardHiScores", "ob_sorimbado_score10.dat", FifoInPlace, "pipe"},
    {"FifoForCardModeStats", "ob_sorimbado_spell10.dat", FifoInPlace, "pipe"},
    {"WriteOnlyConfig", "config.txt", WriteOnly, "Permission denied"},
    {"UnreadableConfig", "config.txt", NoReadPermission, "Permission denied"},
    {"EmptyConfig", "config.txt", EmptyFile, nullptr},
    {"FolderForConfig", "config.txt", FolderInPlace, "folder"},
    {"FifoForConfig", "config.txt", FifoInPlace, "pipe"},
    {"DanglingLinkForProgress", "ob_sorimbado01.dat", DanglingLink, "leads nowhere"},
    {"DanglingLinkForSpellStats", "ob_sorimbado_spell01.dat", DanglingLink, "leads nowhere"},
    {"DanglingLinkForCardHiScores", "ob_sorimbado_score10.dat", DanglingLink, "leads nowhere"},
    {"DanglingLinkForConfig", "config.txt", DanglingLink, "leads nowhere"},
};

std::string RegularContents(const char* file, Damage damage) {
    if (damage == EmptyFile) return "";
    for (const SaveFileSize& f : SaveFileSizes)
        if (std::string(file) == f.name) return Profile(f);
    return ConfigText;
}

mode_t RegularMode(Damage damage) {
    return damage == NoReadPermission ? 0000 : damage == WriteOnly ? 0200 : 0644;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        count++;
    return count;
}

// A run's file traffic: start-up, a change to every save array, then two rounds of a spell
// card's save and a stage clear's, with `betweenRounds` (when given) done between them. Says
// on stderr what the first binding became.
void PlayARunWith(void (*betweenRounds)()) {
    LoadConfig();
    LoadSaveData();
    LoadSaveData();
    std::fprintf(stderr, "first binding %d\n", KeyBinding[0]);
    ClearFlags[0][0][0][0] = 2;
    HiScore[0][0][0] += 1;
    CountUp(&SpellStats[0][0][0][0]);
    CountUp(&CardModeSpellStats[0][0][0][0]);
    for (int round = 0; round < 2; round++) {
        if (round > 0 && betweenRounds) betweenRounds();
        SaveSpellStats();
        SaveProgress();
    }
}
void PlayARun() { PlayARunWith(nullptr); }

class DamagedFile : public testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override { ResetWorld(); }
    testsupport::ScopedWorkingDir dir_;
};

TEST_P(DamagedFile, IsLeftAsItWasAndReportedOnce) {
    const DamageCase& c = GetParam();
    testsupport::HandOver(dir_.Path().string(), 0755);
    // The player's profile: every save file, with the damaged one in place of its own.
    for (const SaveFileSize& f : SaveFileSizes) {
        if (std::string(f.name) == c.file) continue;
        WriteFile(f.name, Profile(f));
        testsupport::HandOver(f.name, 0644);
    }
    switch (c.damage) {
    case FolderInPlace:
        std::filesystem::create_directory(c.file);
        testsupport::HandOver(c.file, 0755);
        break;
    case FifoInPlace:
        ASSERT_EQ(mkfifo(c.file, 0644), 0);
        testsupport::HandOver(c.file, 0644);
        break;
    case DanglingLink:
        std::filesystem::create_symlink(LinkTarget, c.file);
        break;
    default:
        WriteFile(c.file, RegularContents(c.file, c.damage));
        testsupport::HandOver(c.file, RegularMode(c.damage));
        break;
    }

    testsupport::ChildResult run = testsupport::RunInChild(PlayARun, true);
    if (run.Exited(testsupport::CannotDropPrivileges))
        GTEST_SKIP() << "running as root and cannot become an ordinary user";
    ASSERT_TRUE(run.Exited(0)) << "status " << run.status << "\n" << run.errors;

    // The damaged file is exactly as it was.
    struct stat info;
    ASSERT_EQ(lstat(c.file, &info), 0);
    switch (c.damage) {
    case FolderInPlace:
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_TRUE(std::filesystem::is_empty(c.file));
        break;
    case FifoInPlace:
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
        break;
    case DanglingLink:
        ASSERT_TRUE(S_ISLNK(info.st_mode));
        EXPECT_EQ(std::filesystem::read_symlink(c.file).string(), LinkTarget);
        EXPECT_FALSE(FileExists(UnmountedDrive));
        break;
    default:
        ASSERT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, RegularMode(c.damage));
        chmod(c.file, 0644);
        EXPECT_TRUE(ReadFile(c.file) == RegularContents(c.file, c.damage));
        break;
    }
    EXPECT_FALSE(FileExists(std::string(c.file) + ".tmp"));

    // Said once, with the reason.
    EXPECT_EQ(Occurrences(run.errors, c.file), c.reason ? 1u : 0u) << run.errors;
    if (c.reason) {
        EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
    }

    // The run went on with the defaults for that file and the player's values for the rest.
    bool progressLost = std::string(c.file) == "ob_sorimbado01.dat";
    EXPECT_NE(run.errors.find("first binding " + std::to_string(progressLost ? 1 : ProfileValue)),
              std::string::npos)
        << run.errors;
    // The other files were saved.
    for (const char* saved : SavedFiles) {
        if (std::string(saved) == c.file) continue;
        EXPECT_FALSE(ReadFile(saved) == RegularContents(saved, NoReadPermission)) << saved;
    }
    if (std::string(c.file) != "config.txt") {
        EXPECT_EQ(ReadFile("config.txt"), "00100");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFile, testing::ValuesIn(DamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) {
                             return std::string(info.param.name);
                         });

// A save reached through a link is read through it, and saving replaces the file the link
// leads to, keeping the link.
TEST(LinkedSave, IsReadAndItsTargetReplaced) {
    ResetWorld();
    testsupport::ScopedWorkingDir dir;
    std::filesystem::create_directory("profile");
    // Bomb shares its slot with Right and the last three.
    std::string bindings = Words(1, 9) + Words(1, 4) + Words(1, 3) + Words(1, 0) +
                           Words(1, 5) + Words(4, 4);
    WriteFile("profile/progress.dat", bindings + Words(5 + 315, 1));
    std::filesystem::create_symlink("profile/progress.dat", "ob_sorimbado01.dat");

    LoadSaveData();
    EXPECT_EQ(KeyBinding[0], 9);
    EXPECT_EQ(KeyBinding[8], 4);
    KeyBinding[0] = 12;
    SaveProgress();

    EXPECT_TRUE(std::filesystem::is_symlink("ob_sorimbado01.dat"));
    EXPECT_TRUE(ReadFile("profile/progress.dat") ==
                Words(1, 12) + bindings.substr(4) + Words(5 + 315, 1));
    EXPECT_FALSE(FileExists("profile/progress.dat.tmp"));
    EXPECT_FALSE(FileExists("ob_sorimbado01.dat.tmp"));
    ForgetSaveFileStates();
    for (int i = 0; i < 9; i++) KeyBinding[i] = DefaultKeyBinding[i];
    for (int i = 0; i < 5; i++) Config[i] = DefaultConfig[i];
}

// What a whole run leaves in each file: the profile with the one change PlayARun makes to
// the file's arrays, and config.txt created with its defaults.
std::string SavedContents(const std::string& file) {
    if (file == "config.txt") return "00100";
    if (file == ProgressFileName)  // the first clear flag follows 9 bindings and 5 options
        return ProfileBindings() + Words(5, ProfileValue) + Words(1, 2) + Words(314, ProfileValue);
    for (const SaveFileSize& f : SaveFileSizes)
        if (file == f.name) return Words(1, ProfileValue + 1) + Words(f.values - 1, ProfileValue);
    return "";
}

// Something already at the name of a file's temporary copy (its name with ".tmp").
enum Plant {
    LinkToVictim,      // a link to a file of the player's elsewhere
    LinkToNothing,     // a link to a name where nothing is yet
    HardLinkToVictim,  // a second name of a file of the player's
    StaleFile,         // what a save cut short by a kill leaves
};

struct PlantCase {
    const char* name;
    const char* file;
    Plant plant;
};

const PlantCase PlantCases[] = {
    {"LinkForNewConfig", "config.txt", LinkToVictim},
    {"LinkForSpellStats", "ob_sorimbado_spell01.dat", LinkToVictim},
    {"LinkToNothingForProgress", "ob_sorimbado01.dat", LinkToNothing},
    {"HardLinkForHiScores", "ob_sorimbado_score00.dat", HardLinkToVictim},
    {"HardLinkForNewConfig", "config.txt", HardLinkToVictim},
    {"StaleFileForCardModeStats", "ob_sorimbado_spell10.dat", StaleFile},
};

constexpr const char* VictimText = "a letter the player keeps elsewhere\n";

class PlantedTemporary : public testing::TestWithParam<PlantCase> {
protected:
    void SetUp() override { ResetWorld(); }
    testsupport::ScopedWorkingDir dir_;
};

// A file planted at a temporary copy's name is never written through: the save or the new
// config.txt is a plain file of its own, and whatever the plant led to is untouched.
TEST_P(PlantedTemporary, IsNeverWrittenThrough) {
    const PlantCase& c = GetParam();
    for (const SaveFileSize& f : SaveFileSizes) WriteFile(f.name, Profile(f));
    std::filesystem::create_directory("elsewhere");
    WriteFile("elsewhere/victim.txt", VictimText);
    std::string temp = std::string(c.file) + ".tmp";
    switch (c.plant) {
    case LinkToVictim:
        std::filesystem::create_symlink("elsewhere/victim.txt", temp);
        break;
    case LinkToNothing:
        std::filesystem::create_symlink("elsewhere/new.txt", temp);
        break;
    case HardLinkToVictim:
        std::filesystem::create_hard_link("elsewhere/victim.txt", temp);
        break;
    case StaleFile:
        WriteFile(temp, "half a save");
        break;
    }

    testsupport::ChildResult run = testsupport::RunInChild(PlayARun, false);
    ASSERT_TRUE(run.Exited(0)) << "status " << run.status << "\n" << run.errors;

    EXPECT_EQ(ReadFile("elsewhere/victim.txt"), VictimText);
    EXPECT_FALSE(FileExists("elsewhere/new.txt"));
    struct stat info;
    ASSERT_EQ(lstat(c.file, &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_nlink, 1u);
    EXPECT_TRUE(ReadFile(c.file) == SavedContents(c.file));
    EXPECT_FALSE(FileExists(temp) || std::filesystem::is_symlink(temp));
    EXPECT_EQ(run.errors.find("cannot"), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Cases, PlantedTemporary, testing::ValuesIn(PlantCases),
                         [](const testing::TestParamInfo<PlantCase>& info) {
                             return std::string(info.param.name);
                         });

struct ModeCase {
    const char* name;
    const char* file;
    mode_t mode;
    bool frozen;  // the player may not write it: it is not saved, and that is said once
};

const ModeCase ModeCases[] = {
    {"OwnerOnlyProgress", "ob_sorimbado01.dat", 0600, false},
    {"ReadOnlyProgress", "ob_sorimbado01.dat", 0444, true},
    {"GroupReadHiScores", "ob_sorimbado_score00.dat", 0640, false},
    {"ReadOnlySpellStats", "ob_sorimbado_spell01.dat", 0444, true},
    {"OwnerReadsCardModeStats", "ob_sorimbado_spell10.dat", 0400, true},
    {"EveryoneWritesCardModeStats", "ob_sorimbado_spell10.dat", 0666, false},
};

class NarrowedMode : public testing::TestWithParam<ModeCase> {
protected:
    void SetUp() override { ResetWorld(); }
    testsupport::ScopedWorkingDir dir_;
};

// A save keeps the mode the player gave its file. A file the player made read-only is theirs
// to keep as it is, though the folder would let a new file be put in its place: it is not
// saved, that is said once however often the game saves, and the other files are saved.
TEST_P(NarrowedMode, IsKeptBySaving) {
    const ModeCase& c = GetParam();
    testsupport::HandOver(dir_.Path().string(), 0755);
    for (const SaveFileSize& f : SaveFileSizes) {
        WriteFile(f.name, Profile(f));
        testsupport::HandOver(f.name, std::string(f.name) == c.file ? c.mode : 0644);
    }

    testsupport::ChildResult run = testsupport::RunInChild(PlayARun, true);
    if (run.Exited(testsupport::CannotDropPrivileges))
        GTEST_SKIP() << "running as root and cannot become an ordinary user";
    ASSERT_TRUE(run.Exited(0)) << "status " << run.status << "\n" << run.errors;

    struct stat info;
    ASSERT_EQ(stat(c.file, &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode);
    chmod(c.file, 0644);
    EXPECT_FALSE(FileExists(std::string(c.file) + ".tmp"));
    if (!c.frozen) {
        EXPECT_TRUE(ReadFile(c.file) == SavedContents(c.file));
        EXPECT_EQ(run.errors.find("cannot"), std::string::npos) << run.errors;
        return;
    }
    EXPECT_TRUE(ReadFile(c.file) == RegularContents(c.file, NoReadPermission));
    EXPECT_EQ(Occurrences(run.errors, c.file), 1u) << run.errors;
    EXPECT_NE(run.errors.find("may not write"), std::string::npos) << run.errors;
    for (const char* saved : SavedFiles) {
        if (std::string(saved) == c.file) continue;
        EXPECT_TRUE(ReadFile(saved) == SavedContents(saved)) << saved;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NarrowedMode, testing::ValuesIn(ModeCases),
                         [](const testing::TestParamInfo<ModeCase>& info) {
                             return std::string(info.param.name);
                         });

// A child of root that acts as the player: the player's ids are the effective ones, which
// the file system goes by, while root's stay the real and saved ones, so that root can take
// over again for a moment.
void ActAsPlayer() {
    const passwd* player = testsupport::UnprivilegedUser();
    if (!player || setgroups(0, nullptr) != 0 || setegid(player->pw_gid) != 0 ||
        seteuid(player->pw_uid) != 0)
        _exit(testsupport::CannotDropPrivileges);
}

// Root takes the saved files back, so that each save of the run meets files of someone
// else's, not only the first.
void GiveTheSavesBackToRoot() {
    if (seteuid(0) != 0 || setegid(0) != 0) _exit(testsupport::CannotDropPrivileges);
    for (const char* saved : SavedFiles)
        if (chown(saved, 0, 0) != 0) {
            std::fprintf(stderr, "root cannot take %s back\n", saved);
            _exit(3);
        }
    ActAsPlayer();
}

// The player's run over root's files, root taking them back between the rounds of saves.
void PlayARunOverRootsFiles() {
    ActAsPlayer();
    PlayARunWith(GiveTheSavesBackToRoot);
}

// Saves keep the owner and group of the files they replace. Root may give a file to anyone,
// so a run as root in a player's folder leaves the player's files the player's; an ordinary
// user may not, so a save over a file of someone else's (one everyone may write) is made all
// the same and says once that the new file is now the saver's, however many of the run's
// saves meet such a file. Both need root to set up.
TEST(SaveOwner, IsKeptWhereTheSystemAllowsAndSaidOnceWhereNot) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make files over to another user";
    const passwd* player = testsupport::UnprivilegedUser();
    ASSERT_NE(player, nullptr);
    const struct {
        const char* name;
        uid_t owner;  // of the saves before the run
        gid_t group;
        bool runAsPlayer;
    } cases[] = {
        {"root saves the player's files", player->pw_uid, player->pw_gid, false},
        {"the player saves root's files", 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        testsupport::ScopedWorkingDir dir;
        testsupport::HandOver(dir.Path().string(), 0755);
        for (const SaveFileSize& f : SaveFileSizes) {
            WriteFile(f.name, Profile(f));
            ASSERT_EQ(chown(f.name, c.owner, c.group), 0);
            ASSERT_EQ(chmod(f.name, 0666), 0);
        }

        testsupport::ChildResult run = c.runAsPlayer
                                           ? testsupport::RunInChild(PlayARunOverRootsFiles, false)
                                           : testsupport::RunInChild(PlayARun, false);
        ASSERT_TRUE(run.Exited(0)) << "status " << run.status << "\n" << run.errors;

        for (const char* saved : SavedFiles) {
            SCOPED_TRACE(saved);
            struct stat info;
            ASSERT_EQ(stat(saved, &info), 0);
            EXPECT_TRUE(ReadFile(saved) == SavedContents(saved));
            EXPECT_EQ(info.st_mode & 07777, 0666u);
            if (c.runAsPlayer) {
                EXPECT_EQ(info.st_uid, player->pw_uid);
                EXPECT_EQ(Occurrences(run.errors, saved), 1u) << run.errors;
            } else {
                EXPECT_EQ(info.st_uid, c.owner);
                EXPECT_EQ(info.st_gid, c.group);
                EXPECT_EQ(Occurrences(run.errors, saved), 0u) << run.errors;
            }
        }
        // The file the game only reads is left as it was.
        struct stat info;
        ASSERT_EQ(stat("ob_sorimbado_score10.dat", &info), 0);
        EXPECT_EQ(info.st_uid, c.owner);
        if (c.runAsPlayer) {
            EXPECT_NE(run.errors.find("belonged to user 0"), std::string::npos) << run.errors;
        }
    }
}

// A save whose link stops leading anywhere during a run (its drive taken away) is not
// saved, so the link is still there when the drive comes back.
TEST(LinkedSave, ThatStopsLeadingAnywhereIsKeptAndNotSaved) {
    ResetWorld();
    testsupport::ScopedWorkingDir dir;
    std::filesystem::create_directory("drive");
    WriteFile("drive/progress.dat", Words(9 + 5 + 315, 1));
    std::filesystem::create_symlink("drive/progress.dat", "ob_sorimbado01.dat");
    LoadSaveData();
    std::filesystem::remove_all("drive");

    testing::internal::CaptureStderr();
    SaveProgress();
    std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(std::filesystem::is_symlink("ob_sorimbado01.dat"));
    EXPECT_FALSE(FileExists("drive"));
    EXPECT_EQ(Occurrences(errors, "ob_sorimbado01.dat"), 1u) << errors;
    EXPECT_NE(errors.find("leads nowhere"), std::string::npos) << errors;
    EXPECT_FALSE(FileExists("ob_sorimbado01.dat.tmp"));
    ForgetSaveFileStates();
    for (int i = 0; i < 9; i++) KeyBinding[i] = DefaultKeyBinding[i];
    for (int i = 0; i < 5; i++) Config[i] = DefaultConfig[i];
}

// Start-up reads the saves twice; what is wrong with a file is said at the first read only.
TEST(SaveWarnings, AreGivenOncePerStartUp) {
    ResetWorld();
    testsupport::ScopedWorkingDir dir;
    const struct {
        const char* file;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"ob_sorimbado01.dat", Words(3, 2), "12 of its 1316 bytes"},
        {"ob_sorimbado01.dat", Words(1, 99) + ProfileBindings().substr(4) + Words(320, 1),
         "holds 99"},
        {"ob_sorimbado_spell01.dat", Words(100, 0), "400 of its 11520 bytes"},
        {"ob_sorimbado01.dat", ProfileBindings() + Words(320 + 1, 1), "longer than its 1316 bytes"},
        {"ob_sorimbado_score00.dat", Words(45, 1) + "x", "longer than its 180 bytes"},
        {"ob_sorimbado_spell10.dat", Words(720 * 2, 0), "longer than its 2880 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        ForgetSaveFileStates();
        WriteFile(c.file, c.bytes);
        testing::internal::CaptureStderr();
        LoadSaveData();
        LoadSaveData();
        std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Occurrences(errors, c.file), 1u) << errors;
        EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
        std::filesystem::remove(c.file);
    }
    ForgetSaveFileStates();
    for (int i = 0; i < 9; i++) KeyBinding[i] = DefaultKeyBinding[i];
    for (int i = 0; i < 5; i++) Config[i] = DefaultConfig[i];
}

// Bindings that put two of Up, Down, Shot and Bomb on one pad slot leave the menus unusable:
// a progress file of zeros (a power cut's) made every key every input, and the title's first
// key quit the game. Such a set is said once and the defaults are played with; the file keeps
// it through the run's saves, byte for byte as it was read, since Key Config lets a pad
// player choose it (the Key Config tests show the player's own set then saved). A set a
// player chose that leaves those four apart is kept as it is.
TEST(MenuBindings, ThatLeaveTheMenusUnusableGiveWayToTheDefaults) {
    ResetWorld();
    testsupport::ScopedWorkingDir dir;
    const std::vector<int> defaults = {1, 2, 3, 0, 5, 4, 11, 13, 6};
    auto bindings = [](std::vector<int> slots) {
        std::string s;
        for (int slot : slots) s += Words(1, slot);
        return s + Words(5, ProfileValue) + Words(315, 0);
    };
    const struct {
        const char* name;
        std::string bytes;
        long long sparseSize;  // made this long with zeros after the bytes; 0 to leave it
        const char* says;      // nullptr: kept without a word
        std::vector<int> inUse;
    } cases[] = {
        {"zero-filled", std::string(1316, '\0'), 0, "Up and Down both on pad slot 0", defaults},
        {"sparse 10 GB of zeros", "", 10LL << 30, "Up and Down both on pad slot 0", defaults},
        {"Shot on Bomb", bindings({1, 2, 3, 0, 4, 4, 11, 13, 6}), 0,
         "Shot and Bomb both on pad slot 4", defaults},
        {"Up on Bomb", bindings({1, 2, 4, 0, 5, 4, 11, 13, 6}), 0, "Up and Bomb both on pad slot 4",
         defaults},
        {"Down on Shot", bindings({1, 2, 3, 9, 9, 4, 11, 13, 6}), 0,
         "Down and Shot both on pad slot 9", defaults},
        // Left goes back to its slot, then Up and Down meet on theirs.
        {"Left beyond the slots, Up on Down", bindings({99, 2, 3, 3, 5, 4, 11, 13, 6}), 0,
         "Up and Down both on pad slot 3", defaults},
        {"Left on Right", bindings({2, 2, 3, 0, 5, 4, 11, 13, 6}), 0, nullptr,
         {2, 2, 3, 0, 5, 4, 11, 13, 6}},
        {"Slow, Pause and Skip on Shot", bindings({7, 8, 3, 0, 5, 4, 5, 5, 5}), 0, nullptr,
         {7, 8, 3, 0, 5, 4, 5, 5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetSaveFileStates();
        WriteFile(ProgressFileName, c.bytes);
        if (c.sparseSize > 0) {
            ASSERT_EQ(truncate(ProgressFileName, off_t(c.sparseSize)), 0);
        }
        testing::internal::CaptureStderr();
        LoadSaveData();
        LoadSaveData();
        std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::vector<int>(KeyBinding, KeyBinding + 9), c.inUse);
        EXPECT_EQ(Occurrences(errors, "both on pad slot"), c.says ? 1u : 0u) << errors;
        if (c.says) {
            EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
        }
        // Left as it is by the loads.
        struct stat info;
        ASSERT_EQ(stat(ProgressFileName, &info), 0);
        if (c.sparseSize > 0) {
            EXPECT_EQ(info.st_size, c.sparseSize);
        } else {
            EXPECT_TRUE(ReadFile(ProgressFileName) == c.bytes);
        }
        // The BGM volume changed and saved, as the option menu does, then a second save (a
        // game over's): each saves the change, the bindings as the file held them, and the
        // run goes on with the bindings it had.
        std::string asRead = c.sparseSize > 0 ? std::string(36, '\0') : c.bytes.substr(0, 36);
        Config[1] = 40;
        for (int save = 0; save < 2; save++) {
            SCOPED_TRACE(save);
            SaveProgress();
            std::string saved = ReadFile(ProgressFileName);
            ASSERT_EQ(saved.size(), 1316u);
            EXPECT_TRUE(saved.substr(0, 36) == asRead);
            EXPECT_TRUE(saved.substr(40, 4) == Words(1, 40));
            EXPECT_EQ(std::vector<int>(KeyBinding, KeyBinding + 9), c.inUse);
        }
        std::filesystem::remove(ProgressFileName);
        std::filesystem::remove("ob_sorimbado_score00.dat");
    }
    ForgetSaveFileStates();
    for (int i = 0; i < 9; i++) KeyBinding[i] = DefaultKeyBinding[i];
    for (int i = 0; i < 5; i++) Config[i] = DefaultConfig[i];
}

}  // namespace
