// The log.
#include "store/logs.h"

#include "runtime/text.h"

namespace store {

Rows log_rows(Transaction& sqlca) {
    return sqlca.select(
        "SELECT ldate, ltime, luname, linfo FROM logs ORDER BY ldate, ltime, rowid");
}

qint64 insert_log_row(Transaction& sqlca, const QDateTime& when, const QString& user,
                      const QString& text) {
    sqlca.execute("INSERT INTO logs VALUES (?, ?, ?, ?)",
                  {when.date(), time_text(when.time()), user, text});
    return sqlca.select("SELECT last_insert_rowid()").integer(0, 0);
}

bool log_row_exists(Transaction& sqlca, qint64 row) {
    return !sqlca.select("SELECT 1 FROM logs WHERE rowid = ?", {row}).empty();
}

} // namespace store
