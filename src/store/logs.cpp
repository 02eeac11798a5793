// The log.
#include "store/logs.h"

#include "runtime/text.h"

namespace store {

// Writes and lists log entries, and turns a stored row into one text by which a caller can tell
// whether a row number still stands for the same entry.
Rows log_rows(Transaction& sqlca) {
    return sqlca.select(
        "SELECT ldate, ltime, luname, linfo FROM logs ORDER BY ldate, ltime, rowid");
}

qint64 insert_log_row(Transaction& sqlca, const QDateTime& when, const QString& user,
                      const QString& text) {
    sqlca.execute("INSERT INTO logs VALUES (?, ?, ?, ?)",
                  {when.date(), time_text(when.time()), user, text});
    // SQLite reports the connection's latest insert, so no other insert may come between.
    return sqlca.select("SELECT last_insert_rowid()").integer(0, 0);
}

std::optional<QByteArray> log_row_content(Transaction& sqlca, qint64 row) {
    const Rows rows =
        sqlca.select("SELECT ldate, ltime, luname, linfo FROM logs WHERE rowid = ?", {row});
    if (rows.empty())
        return std::nullopt;
    QByteArray content;
    for (int field = 0; field < 4; ++field) {
        const QByteArray text = rows.text(0, field).toUtf8();
        // The length in bytes marks where a field ends: "ab", "c" gives 2:ab1:c, but "a", "bc"
        // gives 1:a2:bc.
        content += QByteArray::number(text.size()) + ':' + text;
    }
    return content;
}

} // namespace store
