// Reading and replacing the game's own files on a POSIX file system.
#include "core/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

void (*GameFileWriteStep)() = nullptr;

namespace {

// Pieces of at most this many bytes are written at a time.
constexpr size_t WritePiece = 1024;

void Step() {
    if (GameFileWriteStep) GameFileWriteStep();
}

// Why something that is not a regular file cannot stand in for one.
std::string NotAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a file";
    if (S_ISFIFO(mode)) return "it is a pipe (FIFO), not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is not a regular file";
}

// The folder that holds `path` ("." for a bare name).
std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file a write to `path` should replace: the target when `path` is a link that leads
// to something, `path` itself otherwise.
std::string WriteTarget(const char* path) {
    struct stat info;
    if (lstat(path, &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char resolved[PATH_MAX];
    if (!realpath(path, resolved)) return path;
    return resolved;
}

bool WriteAll(int fd, const unsigned char* data, size_t size, std::string* why) {
    size_t done = 0;
    while (done < size) {
        size_t piece = size - done < WritePiece ? size - done : WritePiece;
        ssize_t n = write(fd, data + done, piece);
        if (n < 0) {
            if (errno == EINTR) continue;
            *why = std::strerror(errno);
            return false;
        }
        if (n == 0) {
            *why = "nothing could be written";
            return false;
        }
        done += size_t(n);
        Step();
    }
    return true;
}

// Some file systems cannot flush a folder; the rename has happened all the same.
void FlushFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
    Step();
}

}  // namespace

GameFileRead ReadGameFile(const char* path, size_t limit, std::vector<unsigned char>* bytes,
                          std::string* why) {
    bytes->clear();
    // Non-blocking, so that a pipe without a writer opens at once instead of waiting; the
    // type check below then turns it away before anything is read.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return GameFileMissing;
        *why = std::strerror(errno);
        return GameFileUnreadable;
    }
    struct stat info;
    if (fstat(fd, &info) != 0) {
        *why = std::strerror(errno);
        close(fd);
        return GameFileUnreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        *why = NotAFile(info.st_mode);
        close(fd);
        return GameFileUnreadable;
    }
    bytes->resize(limit);
    size_t got = 0;
    while (got < limit) {
        ssize_t n = read(fd, bytes->data() + got, limit - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            *why = std::strerror(errno);
            close(fd);
            bytes->clear();
            return GameFileUnreadable;
        }
        if (n == 0) break;
        got += size_t(n);
    }
    close(fd);
    bytes->resize(got);
    return GameFileReadOk;
}

bool ReplaceGameFile(const char* path, const unsigned char* data, size_t size,
                     std::string* why) {
    std::string target = WriteTarget(path);
    std::string temp = target + ".tmp";
    // Non-blocking for the same reason as reading: a pipe in the temporary file's place
    // must not hold the game up.
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        *why = temp + ": " + std::strerror(errno);
        return false;
    }
    struct stat info;
    if (fstat(fd, &info) != 0) {
        *why = temp + ": " + std::strerror(errno);
        close(fd);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        *why = temp + ": " + NotAFile(info.st_mode);
        close(fd);
        return false;
    }
    Step();
    bool written = WriteAll(fd, data, size, why);
    if (written) {
        if (fsync(fd) == 0) {
            Step();
        } else {
            *why = std::string("cannot flush it to the disk: ") + std::strerror(errno);
            written = false;
        }
    }
    if (close(fd) != 0 && written) {
        *why = std::strerror(errno);
        written = false;
    }
    if (written) {
        Step();
        if (std::rename(temp.c_str(), target.c_str()) == 0) {
            Step();
            FlushFolder(FolderOf(target));
            return true;
        }
        *why = std::strerror(errno);
    }
    unlink(temp.c_str());
    return false;
}
