// A file or folder that not even root may change.
#pragma once

#include <QString>

/// While it lives, the system refuses every change to the file or folder, to root as well: no
/// write, and in a folder, no file made, renamed or removed. The files inside a folder stay as
/// writable as they were.
class Frozen {
public:
    explicit Frozen(QString path);
    ~Frozen();
    Frozen(const Frozen&) = delete;
    Frozen& operator=(const Frozen&) = delete;

    /// False where the file system has no such flag, or the process may not set it.
    bool holds() const { return holds_; }

private:
    QString path_;
    bool holds_ = false;
};
