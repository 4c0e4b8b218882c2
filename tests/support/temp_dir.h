// A fresh empty working directory for one test: the game reads and writes its settings and
// save files in the working directory.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

// Owns one temporary directory for its lifetime and makes it the process's working directory;
// copying is deleted because two owners would each restore the old directory and delete the same
// one.
class ScopedWorkingDir {
public:
    ScopedWorkingDir() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "lattice-embers-XXXXXX").string();
        // mkdtemp rewrites the trailing XXXXXX in place, which is why the pattern lives in a
        // mutable std::string; if it fails the test process aborts rather than run in the wrong
        // directory.
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    // The old working directory comes back before removal, so the directory being deleted is never
    // the current one; the error_code overload keeps a failed removal from throwing out of the
    // destructor.
    ~ScopedWorkingDir() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScopedWorkingDir(const ScopedWorkingDir&) = delete;
    ScopedWorkingDir& operator=(const ScopedWorkingDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Relative names resolve against the current working directory, which is the scoped directory
// while one is alive.
inline void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
}

inline bool FileExists(const std::string& name) { return std::filesystem::exists(name); }

// A missing file reads as an empty string.
inline std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace testsupport
