// The helpers through which every read and every write goes. Storage errors end here: the user
// is told, and the caller gets false.
#pragma once

#include "app/tb.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

using Action = std::function<void()>;

struct LogEntry {
    template <class Text>
    requires std::constructible_from<QString, Text>
    LogEntry(const Text& text, QDateTime when = QDateTime::currentDateTime())
        : text(text), when(std::move(when)) {}

    QString text;
    QDateTime when;
};

/// For the few changes that leave no log row.
inline constexpr std::nullopt_t unlogged = std::nullopt;

/// Thrown by a change that finds, inside its transaction, that it must not be made. It is undone,
/// and the user sees this message in place of a failure.
struct Refusal {
    QString message;
};

/// A file that a change replaces, whole, in step with its commit. Its bytes are worked out inside
/// the transaction. The change must be logged: its log row is what ties the file to the commit.
struct FileChange {
    QString path;
    std::function<QByteArray()> bytes;
};

/// One action, one transaction: runs `change`, writes `file` and its log row, and commits. On any
/// failure it rolls back, leaves the file as it was, and tells the user.
bool guarded_change(QWidget* window, tb& app, const std::optional<LogEntry>& log,
                    const Action& change, const std::optional<FileChange>& file = std::nullopt);

/// Commits whatever is pending, without asking for the write lock when nothing is.
bool guarded_commit(QWidget* window, tb& app);

bool guarded_read(QWidget* window, const Action& read);
bool guarded_connect(QWidget* window, const Action& connect);
