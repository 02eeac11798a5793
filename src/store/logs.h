// The log: who did what, and when.
#pragma once

#include "runtime/transaction.h"

#include <QDateTime>

#include <optional>

namespace store {

struct LogFields {
    enum { ldate, ltime, luname, linfo };
};
/// Oldest first; rows of the same second in the order they were written.
Rows log_rows(Transaction& sqlca);

/// Returns the new row's number, which stays its own while the row is stored.
qint64 insert_log_row(Transaction& sqlca, const QDateTime& when, const QString& user,
                      const QString& text);
/// What the row holds, in one text that tells every field apart; nothing when there is no such row.
/// A row that a restore or a new log put under an old number holds something else.
std::optional<QByteArray> log_row_content(Transaction& sqlca, qint64 row);

} // namespace store
