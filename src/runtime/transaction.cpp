// The program's one connection to its database.
#include "runtime/transaction.h"

#include "runtime/causes.h"
#include "runtime/error.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Long enough for another tool's read to end, short enough not to feel like a hang.
constexpr int busy_timeout_ms = 2000;

auto with_own_errors(const QString& file, const auto& work) {
    try {
        return work();
    } catch (const SQLite::Exception& error) {
        throw DatabaseError(database_cause(error.getErrorCode(), error.what(), file));
    }
}

void bind_all(SQLite::Statement& statement, Values values) {
    int index = 0;
    for (const Value& value : values)
        value.visit([&](const auto& content) { statement.bind(++index, content); });
}

void add_cell(Rows& rows, sqlite3_value* cell) {
    const int type = sqlite3_value_type(cell);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return rows.add_cell(sqlite3_value_double(cell));
    // As a blob the text comes without a copy made only to end it with a zero.
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(cell));
    rows.add_cell(std::string_view(bytes, sqlite3_value_bytes(cell)));
}

/// Whether a running program holds the lock file: its owner keeps the system's lock on it for as
/// long as it runs. A file that can't be looked at is taken to be held.
bool is_held(const QString& lock_file) {
    const int handle = ::open(QFile::encodeName(lock_file).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return true;
    const bool held = ::flock(handle, LOCK_SH | LOCK_NB) != 0;
    ::close(handle);
    return held;
}

std::unique_ptr<QLockFile> take_hold(const QFileInfo& file) {
    const QString lock_file = file.canonicalFilePath() + ".lock";
    auto hold = std::make_unique<QLockFile>(lock_file);
    // QLockFile never removes a file whose owner still has the system's lock on it, and that lock
    // ends with the owner. Calling every file stale leaves the decision to it alone, whatever has
    // become of the process id or the host name that the file records.
    hold->setStaleLockTime(1);
    if (hold->tryLock(0))
        return hold;
    // QLockFile fails in the same way when it can't remove a file that no one holds any more,
    // as in a folder that may no longer be written.
    const bool in_use = hold->error() == QLockFile::LockFailedError && is_held(lock_file);
    throw DatabaseError(in_use ? "数据库正被另一个Tobrelin使用: " + file.filePath()
                               : "无法在数据库所在目录中写入: " + file.path());
}

} // namespace

Transaction::Transaction() = default;
Transaction::~Transaction() = default;

void Transaction::connect(const QString& file) {
    const QFileInfo info(file);
    if (!info.isFile())
        throw DatabaseError("找不到数据库文件: " + file);
    hold_ = take_hold(info);
    file_ = file;
    reconnect();
}

void Transaction::disconnect() {
    database_.reset();
}

void Transaction::reconnect() {
    with_own_errors(file_, [this] {
        auto opened = std::make_unique<SQLite::Database>(
            file_.toStdString(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, busy_timeout_ms);
        opened->exec("PRAGMA synchronous = FULL");
        database_ = std::move(opened);
    });
}

void Transaction::begin() {
    if (!in_transaction())
        with_own_errors(file_, [this] { database().exec("BEGIN IMMEDIATE"); });
}

void Transaction::commit() {
    if (in_transaction())
        with_own_errors(file_, [this] { database().exec("COMMIT"); });
}

void Transaction::rollback() noexcept {
    // If this fails too, the journal stays, and SQLite finishes the job before the next read.
    if (in_transaction())
        database_->tryExec("ROLLBACK");
}

int Transaction::execute(const QString& sql, Values values) {
    begin();
    return with_own_errors(file_, [&] {
        SQLite::Statement statement(database(), sql.toStdString());
        bind_all(statement, values);
        return statement.exec();
    });
}

Rows Transaction::select(const QString& sql, Values values) {
    return with_own_errors(file_, [&] {
        SQLite::Statement statement(database(), sql.toStdString());
        bind_all(statement, values);
        const int fields = statement.getColumnCount();
        // A SQLite::Column for each of millions of cells adds about a seventh to a large read, so
        // they are taken from the engine's statement, which is the only one on the connection.
        sqlite3_stmt* cursor = sqlite3_next_stmt(database().getHandle(), nullptr);
        Rows rows(fields);
        while (statement.executeStep()) {
            for (int field = 0; field < fields; ++field)
                add_cell(rows, sqlite3_column_value(cursor, field));
        }
        return rows;
    });
}

SQLite::Database& Transaction::database() {
    if (!database_)
        throw DatabaseError("数据库未连接");
    return *database_;
}

bool Transaction::in_transaction() const {
    // Asked of the engine, which ends a transaction by itself on some errors.
    return database_ && sqlite3_get_autocommit(database_->getHandle()) == 0;
}
