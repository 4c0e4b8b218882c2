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

#include "platform/kit.h"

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

// Why a link that leads to nothing cannot be read or replaced: its drive may only be
// unplugged, and the file it leads to must not be orphaned by one put in the link's place.
std::string LeadsNowhere(const char* path) {
    char target[PATH_MAX];
    ssize_t length = readlink(path, target, sizeof target - 1);
    if (length < 0) return "it is a link that leads nowhere";
    target[length] = '\0';
    return std::string("it is a link to \"") + target + "\", which leads nowhere";
}

// The file a write to `path` should replace: the target when `path` is a link, `path`
// itself otherwise. False, with the reason, for a link that leads to nothing.
bool WriteTarget(const char* path, std::string* target, std::string* why) {
    struct stat info;
    if (lstat(path, &info) != 0 || !S_ISLNK(info.st_mode)) {
        *target = path;
        return true;
    }
    char resolved[PATH_MAX];
    if (realpath(path, resolved)) {
        *target = resolved;
        return true;
    }
    *why = errno == ENOENT ? LeadsNowhere(path) : std::strerror(errno);
    return false;
}

// Opens `temp` as a new, empty file of our own. Whatever is at that name already (what an
// interrupted save left, or a link or second name of some other file planted there) is
// removed first, and the name is then created exclusively, never through a link: the new
// contents can only ever go into a file made here and now.
int CreateTemporaryFile(const std::string& temp, std::string* why) {
    if (unlink(temp.c_str()) != 0 && errno != ENOENT) {
        *why = temp + ": " + std::strerror(errno);
        return -1;
    }
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) *why = temp + ": " + std::strerror(errno);
    return fd;
}

// A file the player has made read-only (or that belongs to someone the game may not write
// for) is theirs to keep as it is: replacing it by a rename would go round its permissions.
// The system's own check decides, for the user the game runs as (so root may write it).
bool MayWrite(const std::string& target, std::string* why) {
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT)
        return true;
    if (errno == EACCES || errno == EPERM)
        *why = "the game may not write it (its permissions do not allow it); it is left as it is";
    else
        *why = std::strerror(errno);
    return false;
}

// The new file keeps the owner and group of the one it replaces, so that a save made by
// another user (root, say) in a player's folder stays the player's. Only where the system
// does not allow it (an ordinary user cannot give a file away) does it stay the game's user's,
// and `note` says so; the save goes ahead all the same.
void KeepOwner(int fd, const struct stat& old, std::string* note) {
    struct stat now;
    if (fstat(fd, &now) != 0 || (now.st_uid == old.st_uid && now.st_gid == old.st_gid)) return;
    if (fchown(fd, old.st_uid, old.st_gid) == 0) return;
    int error = errno;
    // The group alone may still be kept (a group the game's user belongs to).
    if (now.st_gid != old.st_gid && fchown(fd, uid_t(-1), old.st_gid) == 0) now.st_gid = old.st_gid;
    char line[256];
    std::snprintf(line, sizeof line,
                  "saved, but the new file belongs to user %u and group %u where the old one "
                  "belonged to user %u and group %u (%s)",
                  unsigned(now.st_uid), unsigned(now.st_gid), unsigned(old.st_uid),
                  unsigned(old.st_gid), std::strerror(error));
    *note = line;
}

// The new file takes the permissions of the one it replaces, so that a save the player made
// private stays so. Where the file system cannot keep them the save still goes ahead: its
// contents matter more than its mode.
void KeepMode(int fd, const struct stat& old) { fchmod(fd, old.st_mode & 07777); }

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

// A quit signal does not end the program while a file is being replaced: from the temporary
// file's start to the folder's flush, the save is finished first.
struct SaveUnderWay {
    explicit SaveUnderWay(const char* path) { BeginFileSave(path); }
    ~SaveUnderWay() { EndFileSave(); }
    SaveUnderWay(const SaveUnderWay&) = delete;
    SaveUnderWay& operator=(const SaveUnderWay&) = delete;
};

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
        int error = errno;
        struct stat info;
        if (error == ENOENT && lstat(path, &info) == 0 && S_ISLNK(info.st_mode)) {
            *why = LeadsNowhere(path);
            return GameFileUnreadable;
        }
        if (error == ENOENT) return GameFileMissing;
        *why = std::strerror(error);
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
                     std::string* why, std::string* note) {
    SaveUnderWay saving(path);
    note->clear();
    std::string target;
    if (!WriteTarget(path, &target, why) || !MayWrite(target, why)) return false;
    struct stat old;
    bool replacing = stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    std::string temp = target + ".tmp";
    int fd = CreateTemporaryFile(temp, why);
    if (fd < 0) return false;
    Step();
    bool written = WriteAll(fd, data, size, why);
    if (written && replacing) {
        KeepOwner(fd, old, note);  // before the mode: a change of owner clears set-id bits
        KeepMode(fd, old);
    }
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
