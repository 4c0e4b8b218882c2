// The real kit, offscreen, over the stand-in asset set: shared by the benchmarks that run game
// code on real pixels.
//
// The stand-in set is the one the screen tests generate in the build folder
// (build/standin-test-set); when it is missing the generator writes a fresh one into a
// temporary folder.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/kit.h"

namespace benchkit {

namespace fs = std::filesystem;

inline fs::path BuildFolder() {
    if (const char* build = std::getenv("GAME_BUILD_DIR")) return build;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path(".") : exe.parent_path().parent_path();  // build/bench/<program>
}

// The folder of the stand-in set; "" when there is none and none could be made.
inline std::string StandinFolder() {
    fs::path build = BuildFolder();
    std::error_code ec;
    if (fs::exists(build / "standin-test-set" / ".complete", ec))
        return fs::absolute(build / "standin-test-set").string();
    fs::path folder = fs::temp_directory_path() / ("lattice-bench-set-" + std::to_string(getpid()));
    std::string command = "'" + (build / "standin-assets").string() + "' '" + folder.string() + "'";
    if (std::system(command.c_str()) != 0) return "";
    return folder.string();
}

// Starts the kit offscreen in a 640x480 window drawing to the back screen with bilinear
// filtering, with `folder` as the working directory. false (with the reason on stderr) when
// it cannot.
inline bool StartKitIn(const std::string& folder) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (folder.empty() || chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "no stand-in asset set\n");
        return false;
    }
    ChangeWindowMode(1);
    if (InitKit() != 0 || SetDrawTarget(-2) != 0) return false;
    SetTextureFilter(1);
    return true;
}

// The process's resident memory in megabytes (VmRSS), -1 when it cannot be read.
inline double ResidentMegabytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    double kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %lf kB", &kb) == 1) break;
    std::fclose(status);
    return kb < 0 ? -1 : kb / 1024.0;
}

}  // namespace benchkit
