// The helpers through which every read and every write goes.
#include "app/guarded.h"

#include "controls/message_box.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "store/logs.h"

namespace {

// Runs database actions and turns their known exceptions into a message for the user and a bool
// for the caller. failure_of does the catching and report does the telling; the guarded functions
// differ in the transaction work around them and in the heading given to a database error.
constexpr auto write_failed = "数据库操作失败，本次更改未保存！\n";
constexpr auto read_failed = "数据库读取失败！\n";
constexpr auto connection_failed = "数据库连接失败，请退出！";

/// What to tell the user if the action fails.
std::optional<QString> failure_of(const Action& action, const char* database_failed) {
    // Refusals and file errors bring their own text, and only database errors get the heading
    // passed in. Other exceptions go through to the caller.
    try {
        action();
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return refusal.message;
    } catch (const FileError& error) {
        return "无法写入文件: " + error.path() + "\n" + error.cause();
    } catch (const DatabaseError& error) {
        return database_failed + error.cause();
    }
}

bool report(QWidget* window, const std::optional<QString>& failure) {
    if (failure)
        show_notice(window, *failure);
    return !failure;
}

} // namespace

bool guarded_change(QWidget* window, tb& app, const std::optional<LogEntry>& log,
                    const Action& change, const std::optional<FileChange>& file) {
    Q_ASSERT(log || !file);
    std::optional<StagedFile> staged;
    const auto whole_action = [&] {
        app.sqlca.begin();
        // The action may be empty, as when only a file and its log row are written.
        if (change)
            change();
        if (file)
            staged.emplace(file->path, file->bytes());
        if (log) {
            const qint64 row =
                store::insert_log_row(app.sqlca, log->when, app.currentuser, log->text);
            // The staged file is tied to the log row before the commit, so that a later start can
            // tell from that row whether the change was committed.
            if (staged)
                staged->tie_to(row, store::log_row_content(app.sqlca, row).value());
        }
        app.sqlca.commit();
        // The file takes its place only after the commit; before that, a failed commit would leave
        // a new file without its log row.
        if (staged)
            staged->put_in_place();
    };
    const std::optional<QString> failure = failure_of(whole_action, write_failed);
    if (!failure)
        return true;

    // The transaction and the staged file are given up before the notice is shown, so neither is
    // held while the user reads it.
    app.sqlca.rollback();
    staged.reset();
    return report(window, failure);
}

bool guarded_commit(QWidget* window, tb& app) {
    const auto failure = failure_of([&] { app.sqlca.commit(); }, write_failed);
    app.sqlca.rollback();
    return report(window, failure);
}

bool guarded_read(QWidget* window, const Action& read) {
    return report(window, failure_of(read, read_failed));
}

bool guarded_connect(QWidget* window, const Action& connect) {
    return report(window, failure_of(connect, connection_failed));
}
