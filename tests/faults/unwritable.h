// A file or folder that the account running the tests may not change.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

/// While it lives, the account running the tests may change nothing in the file or folder: no
/// write, and in a folder, no file made, renamed or removed. The files inside a folder stay as
/// writable as they were.
///
/// An ordinary account is stopped by the mode bits: a folder becomes 0555, a file 0444. Root,
/// whom the mode bits don't stop, is stopped by the file system's immutable flag. What was changed
/// is put back when this goes out of scope, and also when the test process dies first.
class Unwritable {
public:
    explicit Unwritable(const QString& path);
    ~Unwritable();
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    /// Whether the account is refused every change now.
    bool holds() const { return holds_; }
    /// Why neither way works here, as for root on a file system without the flag: a reason to
    /// skip the test. Empty when one of them should have worked, even if it failed.
    QString impossible() const { return impossible_; }

private:
    void put_back() const;
    bool watch();

    QByteArray path_;
    bool flagged_ = false; // root's way, else the mode bits
    int flags_before_ = 0;
    mode_t mode_before_ = 0;
    int watcher_ = -1; // this process's end of the line to the watcher, while the place is changed
    bool holds_ = false;
    QString impossible_;
};
