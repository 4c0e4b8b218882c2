#include "standin_set.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/assets.h"
#include "platform/kit.h"

namespace fs = std::filesystem;

namespace {

std::string Generate() {
    const char* build = std::getenv("GAME_BUILD_DIR");
    fs::path dir = build ? build : ".";
    fs::path generator = dir / "standin-assets", folder = dir / "standin-test-set";
    fs::path stamp = folder / ".complete";
    // One test program at a time decides and generates; the others wait here.
    int lock = open((dir / "standin-test-set.lock").c_str(), O_CREAT | O_RDWR, 0644);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) {
        std::fprintf(stderr, "standin set: cannot lock %s\n", dir.c_str());
        if (lock >= 0) close(lock);
        return "";
    }
    std::error_code ec;
    // The error_code overloads keep a missing file from throwing; the two exists checks run first,
    // so the time comparison only sees real files.
    bool fresh = fs::exists(stamp, ec) && fs::exists(generator, ec) &&
                 fs::last_write_time(stamp, ec) >= fs::last_write_time(generator, ec);
    if (!fresh) {
        // The old folder goes first so that output from an interrupted run cannot be reused, and
        // the stamp is written only when the generator exits with status 0.
        fs::remove_all(folder, ec);
        std::string command = "'" + generator.string() + "' '" + folder.string() + "'";
        if (std::system(command.c_str()) == 0) std::ofstream(stamp) << "ok\n";
        else std::fprintf(stderr, "standin set: %s failed\n", command.c_str());
    }
    // Checking the stamp rather than this run's result also accepts a set another program finished
    // while this one waited on the lock.
    bool ok = fs::exists(stamp, ec);
    flock(lock, LOCK_UN);
    close(lock);
    return ok ? folder.string() : "";
}

}  // namespace

const std::string& StandinSetFolder() {
    static const std::string folder = Generate();
    return folder;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

namespace {
// Empty means no folder to return to; LeaveStandinKit clears it after use so a second call does
// not chdir again.
char leftFolder[4096] = "";
}

bool EnterStandinKit(int loadArgument) {
    const std::string& folder = StandinSetFolder();
    if (folder.empty() || getcwd(leftFolder, sizeof leftFolder) == nullptr ||
        chdir(folder.c_str()) != 0)
        return false;
    ChangeWindowMode(1);
    if (InitKit() != 0) return false;
    SetDrawTarget(-2);
    LoadAssets(loadArgument);
    return true;
}

bool EnterStandinPlayKit() {
    if (!EnterStandinKit(0)) return false;
    SetTextureFilter(1);
    FillRandomTable();
    return true;
}

void LeaveStandinKit() {
    EndKit();
    if (leftFolder[0] && chdir(leftFolder) != 0) std::perror("chdir");
    leftFolder[0] = 0;
}
