// A file or folder that the account running the tests may not change.
#include "faults/unwritable.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Reads or writes the flags word that holds the immutable flag. Returns 0, or the error.
int flags_word(const char* path, unsigned long request, int* flags) {
    const int handle = ::open(path, O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return errno;
    const int error = ::ioctl(handle, request, flags) == 0 ? 0 : errno;
    ::close(handle);
    return error;
}

/// Waits for the child to end, and tells whether it ended well.
bool ends_well(pid_t child) {
    int status = 0;
    pid_t ended = 0;
    do
        ended = ::waitpid(child, &status, 0);
    while (ended < 0 && errno == EINTR);
    return ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

Unwritable::Unwritable(const QString& path) : path_(QFile::encodeName(path)) {
    struct stat status {};
    if (::stat(path_.constData(), &status) != 0)
        return;
    mode_before_ = status.st_mode & 07777;
    flagged_ = ::geteuid() == 0;
    if (flagged_) {
        int error = flags_word(path_.constData(), FS_IOC_GETFLAGS, &flags_before_);
        if (error == 0) {
            int flags = flags_before_ | FS_IMMUTABLE_FL;
            error = flags_word(path_.constData(), FS_IOC_SETFLAGS, &flags);
        }
        // The file system has no such flag, or this root may not set it.
        if (error == ENOTTY || error == EOPNOTSUPP || error == EINVAL || error == EPERM)
            impossible_ = "root passes the mode bits, and the immutable flag can't be set on " +
                          path + ": " + qt_error_string(error);
        if (error != 0)
            return;
    } else if (::chmod(path_.constData(), mode_before_ & ~0222) != 0) {
        return;
    }
    // A place that can't be put back after a kill is not left changed.
    if (!watch()) {
        put_back();
        return;
    }
    holds_ = ::access(path_.constData(), W_OK) != 0;
}

Unwritable::~Unwritable() {
    if (watcher_ < 0)
        return; // nothing was left changed
    put_back();
    // The watcher must not put it back again later, over a change made since.
    const char done = 1;
    ::send(watcher_, &done, 1, MSG_NOSIGNAL);
    ::close(watcher_);
}

/// With system calls only, since the watcher calls it too.
void Unwritable::put_back() const {
    if (flagged_) {
        int flags = flags_before_;
        flags_word(path_.constData(), FS_IOC_SETFLAGS, &flags);
    } else {
        ::chmod(path_.constData(), mode_before_);
    }
}

/// A test stopped midway, by a crash, a kill or a time-out, must not leave the place so that the
/// next run, or removing the test's files, fails. A process of its own waits for this one to end
/// and puts the place back unless told that it is back already. It is a grandchild in a session of
/// its own, so that no kill of the test's process tree or group reaches it.
bool Unwritable::watch() {
    int line[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, line) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        // One thread's copy of a process that has several: nothing but system calls from here on.
        // Only its end of the line stays open, so that it holds no file or lock of the test's.
        ::dup2(line[0], STDIN_FILENO);
        ::close_range(STDIN_FILENO + 1, ~0U, 0);
        const pid_t watcher = ::fork();
        if (watcher == 0) {
            ::setsid();
            char done = 0;
            ssize_t got = 0;
            do
                got = ::read(STDIN_FILENO, &done, 1);
            while (got < 0 && errno == EINTR);
            if (got != 1)
                put_back();
            ::_exit(0);
        }
        ::_exit(watcher > 0 ? 0 : 1);
    }
    ::close(line[0]);
    if (child < 0 || !ends_well(child)) {
        ::close(line[1]);
        return false;
    }
    watcher_ = line[1];
    return true;
}
