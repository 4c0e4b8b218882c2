// Running a piece of the game in a forked child: as another user (for files the test's
// own user could always read when it is root), or to be killed part-way.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace testsupport {

// Exit code of a child that could not give up root.
constexpr int CannotDropPrivileges = 77;
// A child still running after this many seconds is stopped by SIGALRM: nothing it does
// should ever wait that long, so a child that blocks shows as a failure instead of a hang.
constexpr unsigned ChildWatchdogSeconds = 30;

struct ChildResult {
    int status = 0;      // as waitpid gives it
    std::string errors;  // what the child wrote on stderr

    bool Exited(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
    bool Killed(int signal) const { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }
};

// The user files are made over to when the tests run as root.
inline const passwd* UnprivilegedUser() { return getpwnam("nobody"); }

// When the tests run as root, hands `path` to the unprivileged user so that a child that
// has dropped to it can use it; otherwise does nothing. The mode is set either way.
inline void HandOver(const std::string& path, mode_t mode) {
    if (geteuid() == 0) {
        if (const passwd* user = UnprivilegedUser())
            if (lchown(path.c_str(), user->pw_uid, user->pw_gid) != 0) std::abort();
    }
    if (chmod(path.c_str(), mode) != 0) std::abort();
}

// A child started by StartInChild: its process, and the read end of its stderr.
struct Child {
    pid_t pid = -1;
    int errors = -1;
};

// The threads this process has now: the entries of /proc/self/task.
inline int ThreadCount() {
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return -1;
    int count = 0;
    while (const dirent* entry = readdir(tasks))
        if (entry->d_name[0] != '.') count++;
    closedir(tasks);
    return count;
}

// Runs `body` in a forked child and returns at once. With `dropPrivileges` a child of root
// becomes the unprivileged user first (and exits with CannotDropPrivileges if it cannot).
// The child ends with _exit(0) after `body` unless `body` ends it first.
// Only a process of one thread forks: a child has only the thread that forked it, and could
// wait for ever on a lock that another thread (the kit's, the audio's, the GL driver's) held
// at the fork. A test program that forks with more ends at once, saying so; a test that needs
// the kit started in its parent runs its child as a thread-safe death test instead (which
// starts the program again).
inline Child StartInChild(const std::function<void()>& body, bool dropPrivileges) {
    if (int threads = ThreadCount(); threads != 1) {
        if (threads < 0)
            std::fprintf(stderr, "StartInChild: cannot read /proc/self/task to count this test "
                                 "program's threads before it forks\n");
        else
            std::fprintf(stderr,
                         "StartInChild: this test program has %d threads (counted in "
                         "/proc/self/task), not one, as it is about to fork: a child forked now "
                         "could wait for ever on a lock another thread holds; fork before "
                         "anything starts threads (the kit, audio, the GL driver), or use a "
                         "thread-safe death test\n",
                         threads);
        std::abort();
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) std::abort();
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
        close(pipeFds[0]);
        dup2(pipeFds[1], 2);
        close(pipeFds[1]);
        alarm(ChildWatchdogSeconds);
        if (dropPrivileges && geteuid() == 0) {
            const passwd* user = UnprivilegedUser();
            if (!user || setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 ||
                setuid(user->pw_uid) != 0 || geteuid() == 0)
                _exit(CannotDropPrivileges);
        }
        body();
        std::fflush(nullptr);
        _exit(0);
    }
    close(pipeFds[1]);
    return {pid, pipeFds[0]};
}

// Reads what the child writes on stderr until it is gone, then waits for it. `seen`, when
// given, is called with all that has come so far each time more comes, as it comes (so that
// a caller can tell when a line arrived).
inline ChildResult WaitForChild(const Child& child,
                                const std::function<void(const std::string&)>& seen = {}) {
    ChildResult result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(child.errors, buffer, sizeof buffer)) != 0) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        result.errors.append(buffer, size_t(n));
        if (seen) seen(result.errors);
    }
    close(child.errors);
    while (waitpid(child.pid, &result.status, 0) < 0 && errno == EINTR) {
    }
    return result;
}

// Runs `body` in a forked child (StartInChild) and waits for it.
inline ChildResult RunInChild(const std::function<void()>& body, bool dropPrivileges) {
    return WaitForChild(StartInChild(body, dropPrivileges));
}

}  // namespace testsupport
