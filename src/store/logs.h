// The log: who did what, and when.
#pragma once

#include "runtime/transaction.h"

#include <QDateTime>

namespace store {

struct LogFields {
    enum { ldate, ltime, luname, linfo };
};
/// Oldest first; rows of the same second in the order they were written.
Rows log_rows(Transaction& sqlca);

/// Returns the new row's number, which stays its own while the row is stored.
qint64 insert_log_row(Transaction& sqlca, const QDateTime& when, const QString& user,
                      const QString& text);
bool log_row_exists(Transaction& sqlca, qint64 row);

} // namespace store
