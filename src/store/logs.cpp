// The log.
#include "store/logs.h"

#include "runtime/text.h"

namespace store {

Rows log_rows(Transaction& sqlca) {
    return sqlca.select(
        "SELECT ldate, ltime, luname, linfo FROM logs ORDER BY ldate, ltime, rowid");
}

void insert_log_row(Transaction& sqlca, const QDateTime& when, const QString& user,
                    const QString& text) {
    sqlca.execute("INSERT INTO logs VALUES (?, ?, ?, ?)",
                  {when.date(), time_text(when.time()), user, text});
}

} // namespace store
