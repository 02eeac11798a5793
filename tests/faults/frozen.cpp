// A file or folder that not even root may change: the system's immutable flag.
#include "faults/frozen.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <utility>

namespace {

// Holds the file system's immutable flag on a path for an object's lifetime, by ioctl on a
// read-only handle that is closed on either outcome.
bool set_immutable(const QString& path, bool immutable) {
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return false;
    // Reads the flags first, as the set call replaces them all.
    int flags = 0;
    bool done = ::ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(handle);
    return done;
}

} // namespace

Frozen::Frozen(QString path) : path_(std::move(path)), holds_(set_immutable(path_, true)) {}

Frozen::~Frozen() {
    // A flag that could not be set is not cleared.
    if (holds_)
        set_immutable(path_, false);
}
