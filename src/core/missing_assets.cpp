// Counting the asset files that are missing from the working directory.
#include "core/missing_assets.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/kit.h"

namespace {

// How many missing files the summary names.
constexpr int NamedMissingFiles = 5;

// Both persist from BeginAssetCount, which clears them, to ReportMissingAssets, which reads them.
int CountedFiles = 0;
std::vector<std::string> MissingFiles;

// Nothing by that name (a file that is there but unreadable is the kit's to report).
bool IsMissing(const char* path) {
    struct stat info;
    // errno is read only after stat fails; any other failure, such as a denied permission, counts
    // the file as present.
    return stat(path, &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

std::string WorkingFolder() {
    std::vector<char> buffer(4096);
    // If getcwd fails, for example on a path over 4096 bytes, the message names "." instead.
    if (getcwd(buffer.data(), buffer.size())) return buffer.data();
    return ".";
}

}  // namespace

void BeginAssetCount() {
    CountedFiles = 0;
    MissingFiles.clear();
    // Per-file reports stay off until ReportMissingAssets turns them back on, which it does even
    // when no file is missing.
    SetMissingFileReports(0);
}

void CountAssetFile(const char* path) {
    if (!path) return;
    CountedFiles++;
    if (IsMissing(path)) MissingFiles.push_back(path);
}

void ReportMissingAssets() {
    SetMissingFileReports(1);
    if (MissingFiles.empty()) return;
    std::string folder = WorkingFolder();
    std::string line = std::to_string(MissingFiles.size()) + " of " +
                       std::to_string(CountedFiles) + " asset files missing in " + folder + ":";
    // For 8 missing of 120, the line names the first five and ends with "and 3 more".
    int named = 0;
    for (const std::string& name : MissingFiles) {
        if (named == NamedMissingFiles) break;
        line += (named == 0 ? " " : ", ") + name;
        named++;
    }
    int rest = int(MissingFiles.size()) - named;
    if (rest > 0) line += " and " + std::to_string(rest) + " more";
    std::fprintf(stderr, "%s\n", line.c_str());
    struct stat info;
    // Only reached when a file is missing; the hint is printed when dat is absent or is not a
    // directory.
    if (stat("dat", &info) != 0 || !S_ISDIR(info.st_mode))
        std::fprintf(stderr,
                     "There is no dat/ folder in %s: start the game in the folder that holds "
                     "its assets. The stand-in set comes from scripts/play, which writes it "
                     "into build/run/ and plays there, or from build/standin-assets FOLDER, "
                     "which writes it into FOLDER.\n",
                     folder.c_str());
}
