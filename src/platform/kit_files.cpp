// Opening the asset files the kit reads: pictures, sounds, music, movies and fonts. Players
// bring their own asset sets, so whatever stands at an asset's name is taken as it comes: a
// pipe, a device or a folder there must never hold the game up, and a file far larger than
// any of its kind must not be read into memory. Such a file is turned away before it is
// opened for reading, in one line on stderr naming it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "platform/kit_internal.h"

namespace kit {
namespace {

// Why something that is not a regular file cannot stand in for an asset file.
const char* NotAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a pipe (FIFO), not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is not a regular file";
}

}  // namespace

void SayOnce(const std::string& line) {
    // A stage loads its pictures and movie again each time it starts; what is wrong with a
    // file is said the first time.
    static std::set<std::string>& said = *new std::set<std::string>;
    if (said.insert(line).second) std::fprintf(stderr, "%s\n", line.c_str());
}

void SayOnceFormatted(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    SayOnce(line);
}

SDL_RWops* OpenAssetFile(const char* path, const char* kind, Sint64 maxBytes, AssetOpen* how) {
    *how = AssetOpen::Unopened;
    if (QuitAsked()) {
        *how = AssetOpen::Refused;
        return nullptr;
    }
    // Non-blocking, so that a pipe without a writer opens at once instead of waiting for
    // one; the type check below turns it away before anything is read.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        SDL_SetError("Couldn't open %s: %s", path, std::strerror(errno));
        return nullptr;
    }
    struct stat info;
    if (fstat(fd, &info) != 0) {
        SDL_SetError("Couldn't read the state of %s: %s", path, std::strerror(errno));
        close(fd);
        return nullptr;
    }
    std::string refusal;
    if (!S_ISREG(info.st_mode)) {
        refusal = std::string("kit: ") + kind + " \"" + path + "\" " + NotAFile(info.st_mode) +
                  "; not loaded";
    } else if (info.st_size > maxBytes) {
        refusal = std::string("kit: ") + kind + " \"" + path + "\" is " +
                  std::to_string(info.st_size) + " bytes, far larger than any " + kind +
                  " of the game (at most " + std::to_string(maxBytes) + "); not loaded";
    }
    if (!refusal.empty()) {
        close(fd);
        SayOnce(refusal);
        *how = AssetOpen::Refused;
        return nullptr;
    }
    // A regular file: reads from here on may wait for the disk as usual.
    int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* file = fdopen(fd, "rb");
    if (!file) {
        SDL_SetError("Couldn't open %s: %s", path, std::strerror(errno));
        close(fd);
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromFP(file, SDL_TRUE);
    if (!source) {
        std::fclose(file);
        return nullptr;
    }
    *how = AssetOpen::Opened;
    return source;
}

}  // namespace kit
