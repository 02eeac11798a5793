// Text forms, collation, the profile format and the transaction.
#include "faults/unwritable.h"
#include "runtime/causes.h"
#include "runtime/collation.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/profile.h"
#include "runtime/text.h"
#include "runtime/transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

#include <csignal>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

// Checks the runtime functions on literal values and on real files. Every test that needs storage
// makes its own temporary directory, so the tests share no state and may run in any order. The
// database tests start from an empty file and drive a Transaction through connect, execute and
// commit; the staged-file tests leave files as an interrupted program would and let
// settle_staged_files() sort them out. Failures are expected as exceptions, judged by type or by
// cause(). Two tests take write access away through Unwritable and skip themselves where that
// can't be done.
class RuntimeTest : public QObject {
    Q_OBJECT

private slots:
    // Of the white space at the ends only U+0020 goes. The tab and the full-width space (U+3000)
    // stay, though QString::trimmed() would take them too.
    void only_spaces_are_trimmed() { QCOMPARE(trim("  \t甲 乙　  "), "\t甲 乙　"); }

    void numbers_read_back_as_written() {
        const std::pair<double, QString> cases[] = {
            {113, "113"},        {-0.0, "0"},
            {0.5, "0.5"},        {1234567.89, "1234567.89"},
            {1e-7, "0.0000001"}, {-1e18, "-1000000000000000000"}};
        for (const auto& [number, text] : cases) {
            QCOMPARE(number_text(number), text);
            // Compared without a tolerance, so the text must carry enough digits to give the same
            // double. -0.0 passes because its text "0" reads back as 0, which equals -0.0.
            QVERIFY(to_number(text) == number);
        }
        // Grouping also rounds to two decimals and drops idle zeros: .789 becomes .79, and 1000
        // gets no ".00". -0.001 rounds to zero and must lose its sign with it.
        QCOMPARE(grouped_text(-123456.789), "-123,456.79");
        QCOMPARE(grouped_text(1000), "1,000");
        QCOMPARE(grouped_text(-0.001), "0");
    }

    void only_plain_digits_are_numbers() {
        // strtod() would take "nan", "inf", "1e3" and "0x10", and QChar::isDigit() the full-width
        // digits, so neither can decide alone what counts as a number.
        for (const char* text : {"", "-", ".", "nan", "inf", "1e3", "１２", "1 2", "1\n", "0x10"})
            QVERIFY2(!to_number(text), text);
        QVERIFY(to_number(" 1,234.50 ") == 1234.5);
        // The largest signed 32-bit value passes, and one more is refused instead of wrapping to a
        // negative number.
        QVERIFY(to_integer("2,147,483,647") == 2147483647);
        QVERIFY(!to_integer("2147483648"));
        QVERIFY(!to_integer("1.5"));
    }

    void texts_sort_by_pinyin() {
        // The readings are chu, ku, ru. By code point 入 (U+5165) would come first, before 出
        // (U+51FA) and 库 (U+5E93).
        QCOMPARE(collated({"入库数量", "库存数量", "出库数量"}),
                 QStringList({"出库数量", "库存数量", "入库数量"}));
    }

    void a_profile_change_touches_one_line() {
        // The bytes B2 E2 are not valid UTF-8 and the last line has no line end. Decoding and
        // encoding the whole content would damage the first, so lines that aren't set must be kept
        // as bytes.
        Profile profile("\xEF\xBB\xBF; \xB2\xE2\r\n[Other]\r\nKey=x\r\n[system]\r\n"
                        "DefaultUser = old\r\n\r\n[Last]\r\nA=1");
        // Section and key match in any case, and the spaces around the value are dropped. Key
        // stands only under [Other], so asking for it in System gives an empty text.
        QCOMPARE(profile.value("System", "defaultuser"), "old");
        QCOMPARE(profile.value("System", "Key"), "");

        // Only what follows the "=" is replaced, so the key keeps its spelling and the space after
        // it. The line break in the next value becomes a space, or "[Other]" would open a section.
        // A new key goes before the blank line that ends its section, and a new section goes last,
        // after the missing line end is supplied.
        profile.set_value("SYSTEM", "defaultuser", "new");
        profile.set_value("System", "Key", "y\n[Other]");
        profile.set_value("More", "B", "2");
        QCOMPARE(profile.content(),
                 "\xEF\xBB\xBF; \xB2\xE2\r\n[Other]\r\nKey=x\r\n[system]\r\nDefaultUser =new\r\n"
                 "Key=y [Other]\r\n\r\n[Last]\r\nA=1\r\n[More]\r\nB=2\r\n");
    }

    void profile_values_are_literal() {
        const QString value = R"("甲,乙" = 'c'; #d \e)";
        Profile profile;
        profile.set_value("System", "Key", value);
        // Read through a second Profile, so that the written form is tested and not a value held
        // in memory.
        QCOMPARE(Profile(profile.content()).value("System", "Key"), value);
    }

    void nothing_is_stored_before_the_commit() {
        const QTemporaryDir directory;
        // SQLite takes an empty file as a database without tables.
        write_file(directory.filePath("a.db"), {});
        Transaction sqlca;
        sqlca.connect(directory.filePath("a.db"));
        sqlca.execute("CREATE TABLE t (a, b)");
        // A quote, a comment mark, a character outside the BMP and a NUL: the value must travel as
        // a bound parameter with its length, since pasted SQL or a NUL-terminated string would
        // break or shorten it.
        const QString odd = QString("'; --😀") + QChar(0) + "x";
        sqlca.execute("INSERT INTO t VALUES (?, NULL), (?, ?)", {odd, "", qint64(1) << 40});
        sqlca.commit();
        sqlca.execute("DELETE FROM t");
        // The DELETE is not committed, so disconnecting must discard it; both rows are expected
        // again below.
        sqlca.disconnect();

        Transaction other;
        // A second Transaction is refused even though the first has disconnected, while the first
        // can still come back with reconnect().
        QVERIFY_THROWS_EXCEPTION(DatabaseError, other.connect(directory.filePath("a.db")));
        sqlca.reconnect();
        // The condition shows that "" was stored as text and not as NULL. texts() takes a column,
        // where a NULL reads as "" and 1 << 40 keeps all its digits.
        const Rows rows = sqlca.select("SELECT * FROM t WHERE a IS NOT NULL");
        QCOMPARE(rows.texts(0), QStringList({odd, ""}));
        QCOMPARE(rows.texts(1), QStringList({"", "1099511627776"}));
    }

    void causes_are_told_in_chinese() {
        const QTemporaryDir directory;
        // Gives an empty text when nothing is thrown, so work that wrongly succeeds fails the
        // comparison. Other exception types pass through and fail the test.
        const auto cause_of = [](const auto& work) {
            try {
                work();
            } catch (const StorageError& error) {
                return error.cause();
            }
            return QString();
        };
        QCOMPARE(cause_of([&] { write_file(directory.filePath("no/such/folder"), "x"); }),
                 "找不到该文件或目录");
        QCOMPARE(cause_of([&] { read_file(directory.path()); }), "该路径是一个目录，不是文件");

        // Without SQLite's header the file is no database. Opening alone doesn't read it, so
        // connect() must touch the content to notice.
        write_file(directory.filePath("a.db"), QByteArray(4096, 'x'));
        Transaction sqlca;
        QCOMPARE(cause_of([&] { sqlca.connect(directory.filePath("a.db")); }),
                 "该文件不是数据库，或已经损坏");
        // A cause that has no words of its own keeps the engine's.
        write_file(directory.filePath("b.db"), {});
        sqlca.connect(directory.filePath("b.db"));
        QCOMPARE(cause_of([&] { sqlca.select("SELECT * FROM nowhere"); }),
                 "no such table: nowhere");
    }

    /// An ordinary account meets the mode bits and root the immutable flag, and the system and
    /// SQLite answer each in its own way. A run can make only its own account's refusal, so the
    /// other's answers are given here as they come.
    void a_refusal_reads_alike_for_either_account() {
        for (const int refusal : {EACCES, EPERM}) {
            QCOMPARE(system_cause(refusal), "没有访问该文件或目录的权限");
            // The same refusal as the system's message text, which must lead to the same words as
            // the number does.
            QCOMPARE(system_cause(qt_error_string(refusal)), "没有访问该文件或目录的权限");
        }
        const QTemporaryDir directory;
        const QString file = directory.filePath("a.db");
        write_file(file, {});
        Transaction sqlca;
        sqlca.connect(file);
        sqlca.execute("CREATE TABLE t (a)");
        sqlca.commit();
        // Taken only after the table is committed, since that needs a journal in this folder.
        // Declared after the directory, it is also destroyed before it.
        const Unwritable unwritable(directory.path());
        if (!unwritable.impossible().isEmpty())
            QSKIP(qPrintable(unwritable.impossible()));
        QVERIFY(unwritable.holds());
        try {
            sqlca.execute("INSERT INTO t VALUES (1)"); // and its journal can't be made
            QFAIL("written in a folder that can't be written");
        } catch (const DatabaseError& error) {
            QCOMPARE(error.cause(), "数据库所在目录不能写入");
        }
        sqlca.rollback();
        // What the mode bits give, and what the flag gives.
        for (const int code : {SQLITE_READONLY_DIRECTORY, SQLITE_CANTOPEN})
            QCOMPARE(database_cause(code, "", file), "数据库所在目录不能写入");
    }

    /// Else the next run, or removing the test's files, would fail where a test was stopped.
    void a_killed_test_leaves_nothing_unwritable() {
        const QTemporaryDir directory;
        const QString file = directory.filePath("a");
        write_file(file, {});
        for (const QString& place : {directory.path(), file}) {
            const pid_t test = ::fork();
            // The child reports by how it ends: status 2 if the place can't be made unwritable, 1
            // if it stayed writable, and SIGKILL once it holds. No destructor runs after SIGKILL,
            // so the child can't restore anything itself.
            if (test == 0) {
                const Unwritable unwritable(place);
                if (!unwritable.impossible().isEmpty())
                    ::_exit(2);
                if (!unwritable.holds())
                    ::_exit(1);
                ::raise(SIGKILL);
            }
            int status = 0;
            QCOMPARE(::waitpid(test, &status, 0), test);
            if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
                QSKIP(qPrintable(Unwritable(place).impossible()));
            QVERIFY(WIFSIGNALED(status));
            // Polled, because the access comes back from outside the killed child and may do so a
            // little after waitpid() returns.
            QTRY_VERIFY(::access(QFile::encodeName(place).constData(), W_OK) == 0);
        }
    }

    void only_what_was_staged_with_its_own_row_goes_in_place() {
        const QTemporaryDir directory;
        const auto file = [&](const QString& name) { return directory.filePath(name); };
        const std::map<qint64, QByteArray> rows = {{7, "row 7"}, {9, "row 9"}, {10, "row 10"}};
        // Stands in for the table of stored rows: a staged file may go in place only if its row is
        // found here with the very content it was tied to.
        const auto row_content = [&](qint64 row) -> std::optional<QByteArray> {
            const auto found = rows.find(row);
            return found == rows.end() ? std::nullopt : std::optional(found->second);
        };
        // What a program leaves that ends between its commit and putting the file in place.
        const auto leave_staged = [&](const QString& target, const QByteArray& bytes, qint64 row,
                                      const QByteArray& content) {
            // The new file is found by comparing listings and copied while the StagedFile lives,
            // so the copy outlasts whatever its destructor does.
            const QStringList before = QDir(directory.path()).entryList(QDir::Files);
            StagedFile staged(file(target), bytes);
            staged.tie_to(row, content);
            for (const QString& name : QDir(directory.path()).entryList(QDir::Files)) {
                if (!before.contains(name))
                    QFile::copy(file(name), file(name + ".kept"));
            }
        };
        const auto keep_left = [&] {
            for (const QString& name : QDir(directory.path()).entryList({"*.kept"}))
                QFile::rename(file(name), file(name.chopped(5)));
        };
        write_file(file("tb.ini"), "old");
        // Row 10 is left before row 9, so the row number must decide and not the age of the file.
        // Row 7 exists, but with other content, so its number alone must not let a.txt in.
        leave_staged("tb.ini", "tenth", 10, "row 10");
        leave_staged("tb.ini", "ninth", 9, "row 9");
        leave_staged("a.txt", "of a row now gone", 7, "the row 7 that a backup replaced");
        keep_left();
        write_file(file("b.txt.pending"), "never tied");
        // The names without their endings are not targets, so these files must survive the
        // settling.
        for (const char* foreign :
             {"notes.pending", "report.txt.pending-1", "tobrelin.db.pending-7"})
            write_file(file(foreign), "someone else's");
        {
            StagedFile unfinished(file("tb.ini"), "rolled back");
            unfinished.tie_to(11, "row 11");
        }

        const auto is_target = [](const QString& name) {
            return QStringList({"tb.ini", "a.txt", "b.txt"}).contains(name);
        };
        settle_staged_files(directory.path(), is_target, row_content);
        // Rows 10 and 9 are both stored, and 10 came later: it never goes under 9.
        QCOMPARE(*read_file(file("tb.ini")), "tenth");
        QCOMPARE(QDir(directory.path()).entryList(QDir::Files),
                 QStringList(
                     {"notes.pending", "report.txt.pending-1", "tb.ini", "tobrelin.db.pending-7"}));

        // A finished change stands over one that was left before it.
        leave_staged("tb.ini", "left", 9, "row 9");
        keep_left();
        // Row 9 is still stored as the leftover expects, so settling would put "left" over "new"
        // if the leftover were still there.
        StagedFile committed(file("tb.ini"), "new");
        committed.tie_to(12, "row 12");
        committed.put_in_place();
        settle_staged_files(directory.path(), is_target, row_content);
        QCOMPARE(*read_file(file("tb.ini")), "new");
        QVERIFY(!has_staged_file(file("tb.ini")));
    }

    void a_linked_file_stays_linked_and_a_read_only_one_unchanged() {
        const QTemporaryDir directory;
        const auto file = [&](const QString& name) { return directory.filePath(name); };
        QDir().mkpath(file("elsewhere"));
        write_file(file("elsewhere/tb.ini"), "old");
        QFile::link(file("elsewhere/tb.ini"), file("tb.ini"));
        StagedFile linked(file("tb.ini"), "new");
        linked.tie_to(1, "row 1");
        linked.put_in_place();
        // Renaming the staged file onto the link's own path would replace the link by a plain
        // file; the file it points to must change instead.
        QVERIFY(QFileInfo(file("tb.ini")).isSymLink());
        QCOMPARE(*read_file(file("elsewhere/tb.ini")), "new");
        QCOMPARE(QDir(directory.path()).entryList(QDir::Files), QStringList({"tb.ini"}));

        QFile::setPermissions(file("elsewhere/tb.ini"), QFile::ReadOwner | QFile::ReadOther);
        // A rename needs write access only to the folder, so a read-only file has to be refused on
        // purpose. That happens on construction, before a row can be tied to it.
        QVERIFY_THROWS_EXCEPTION(FileError, StagedFile(file("tb.ini"), "newer"));
        QCOMPARE(*read_file(file("tb.ini")), "new");
    }

    void an_error_among_the_rows_is_not_their_end() {
        const QTemporaryDir directory;
        write_file(directory.filePath("a.db"), {});
        Transaction sqlca;
        sqlca.connect(directory.filePath("a.db"));
        // The first row arrives, and the second fails because abs() of the smallest 64-bit integer
        // overflows. A loop that took any result but a row for the end would return one row as if
        // complete.
        QVERIFY_THROWS_EXCEPTION(
            DatabaseError, sqlca.select("SELECT 1 UNION ALL SELECT abs(-9223372036854775808)"));
    }
};

QTEST_GUILESS_MAIN(RuntimeTest)
#include "test_runtime.moc"
