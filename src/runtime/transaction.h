// The program's one connection to its database.
#pragma once

#include "runtime/rows.h"

#include <QString>

#include <memory>

class QLockFile;
namespace SQLite {
class Database;
}

/// Automatic commit is off: nothing that `execute` changes is stored until `commit`.
/// Every failure is a DatabaseError.
class Transaction {
public:
    Transaction();
    ~Transaction();

    /// Opens an existing file, and holds it against other Tobrelins for this object's life.
    void connect(const QString& file);
    /// Lets go of the file but keeps the hold on it, so that `reconnect` finds it free.
    void disconnect();
    void reconnect();
    const QString& file() const { return file_; }

    /// Starts the transaction now, so that what is read next can't change before the commit.
    void begin();
    void commit();
    void rollback() noexcept;

    /// Runs one changing statement and returns the number of rows it changed.
    int execute(const QString& sql, Values values = {});
    /// Returns every row or fails: an error is never taken for the end of the rows.
    Rows select(const QString& sql, Values values = {});

private:
    SQLite::Database& database();
    bool in_transaction() const;

    QString file_;
    std::unique_ptr<QLockFile> hold_;
    std::unique_ptr<SQLite::Database> database_;
};
