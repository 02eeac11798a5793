// A program killed while it writes loses nothing that had returned, leaves no action half done,
// and starts again.
#include "app/settings.h"
#include "runtime/files.h"
#include "support/window_test.h"

#include <QProcess>

#include <chrono>
#include <thread>

// Runs a second program that books, saves settings or exports without end, kills it in the middle
// of a write, and starts the application again on what is left in the test's folder. The program
// prints "start" as a write begins and a line of its own once the write is done. Those lines,
// gathered over the rounds, are what the stored rows, the log and the files are checked against.
// The application is quit before the program runs and started before each check, so the two don't
// share the folder at the same time.
class KilledTest : public WindowTest {
    Q_OBJECT

    /// Kills the working program during its given write, `delay` after that has begun: after it
    /// has begun its journal, when `from_journal`. Returns the writes that it reported as done.
    QStringList work_until_killed(const QString& work, int writes, std::chrono::microseconds delay,
                                  bool from_journal = false) {
        QProcess working;
        working.setWorkingDirectory(path(""));
        working.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        working.start(ENDLESS_BOOKING, {work});
        QByteArray output;
        // The loop also ends when the program stays silent for a minute or has gone; the count of
        // "start" lines below then fails the test.
        while (output.count("start\n") < writes && working.waitForReadyRead(60'000))
            output += working.readAll();

        // A timer of 0 has expired at once, so without from_journal there is no wait here. With
        // it, a write whose journal is never seen is given up after 200 ms.
        const QDeadlineTimer patience(from_journal ? 200 : 0);
        while (!QFile::exists(path("tobrelin.db-journal")) && !patience.hasExpired())
            std::this_thread::yield();
        std::this_thread::sleep_for(delay);
        working.kill();
        working.waitForFinished();

        QStringList done = QString(output + working.readAll()).split(u'\n', Qt::SkipEmptyParts);
        if (done.removeAll("start") < writes)
            fail("the working program ended by itself", Where::current());
        return done;
    }

    /// Kills the working program thirty times, mostly within the first milliseconds of a write,
    /// and runs `check` after each start with the writes reported done so far.
    void kill_repeatedly(const QString& work,
                         const std::function<void(const QStringList& done)>& check) {
        QStringList done;
        for (int round = 0; round < 30; ++round) {
            quit();
            // The delay grows with the square of the round: round 1 waits 30 µs, round 10 waits 3
            // ms, round 29 about 25 ms.
            done += work_until_killed(work, 1 + round % 3,
                                      std::chrono::microseconds(round * round * 30));
            start();
            check(done);
            // A failed comparison returns only from check, so the rounds have to be stopped here.
            if (QTest::currentTestFailed())
                return;
            COMPARE_LIST(staged_files());
        }
        // Too few reported writes would let the checks pass with next to nothing to compare.
        QVERIFY(done.size() >= 10);
    }

    QStringList staged_files() const { return QDir(path("")).entryList({"*.pending*"}); }

private slots:
    void nothing_that_had_returned_is_lost() {
        add_master_data();
        QStringList done;
        for (int round = 0; round < 16; ++round) {
            quit();
            done += work_until_killed("", 1 + round % 5,
                                      std::chrono::microseconds(round * round * 40), true);
            start();

            COMPARE_LIST(stored("PRAGMA integrity_check"), "ok");
            const QStringList lines =
                stored("SELECT 'line ' || giid || ' ' || gid FROM goodsininfo");
            const QStringList orders = stored("SELECT 'order ' || giid FROM goodsin");
            for (const QString& write : done)
                QVERIFY2((lines + orders).contains(write), qPrintable(write));
            // Equal counts show that a record and its log row were stored together or not at all.
            QCOMPARE(log().filter("新增入库货品信息").size(), lines.size());
            QCOMPARE(log().filter("新增进货管理").size(), orders.size());
            // Lists orders whose sum differs from their lines. The left join keeps an order
            // without lines, for which total() gives 0 and not NULL, so it is compared too.
            COMPARE_LIST(stored(R"(
                SELECT giid FROM goodsin LEFT JOIN goodsininfo USING (giid)
                GROUP BY giid HAVING gisum <> round(total(giamount), 2))"));
        }
        QVERIFY(done.filter("order").size() >= 3);
    }

    void settings_are_saved_whole_or_not_at_all() {
        sql("INSERT INTO users VALUES ('夜班', 'x', '高级用户', '')");
        write_file(path("tb.ini"), "[System]\nUserAffiliation=单位100\nThresholdValue=100\n"
                                   "DefaultUser=主管\n");
        const auto check = [&](const QStringList& done) {
            // Each save raises the threshold by one and changes the other two keys with it.
            const auto setting = [&](const char* key) {
                return f_get_profile(app(), "System", key);
            };
            const QString threshold = setting("ThresholdValue");
            // With threshold 103, three saves went through: the affiliation must be 单位103, the
            // user 夜班 as 3 is odd, and the log must hold three rows.
            const int saved = threshold.toInt() - 100;
            QCOMPARE(setting("UserAffiliation"), "单位" + threshold);
            QCOMPARE(setting("DefaultUser"), saved % 2 == 0 ? "主管" : "夜班");
            const QStringList saves = log().filter("参数设置");
            QCOMPARE(saves.size(), saved);
            if (saved > 0) {
                QCOMPARE(saves.last(), "参数设置，相关参数: 单位" + threshold + " " + threshold +
                                           " " + setting("DefaultUser"));
            }
            // A save may be stored and its report still cut off by the kill, so the threshold can
            // be ahead of the last report but not behind it.
            if (!done.isEmpty())
                QVERIFY(done.last().split(u' ').last().toInt() <= threshold.toInt());
        };
        kill_repeatedly("settings", check);
    }

    void every_export_has_its_log_row() {
        const QByteArray headings = "\xEF\xBB\xBF日期\t时间\t用户名称\t信息\r\n";
        const auto check = [&](const QStringList& done) {
            QStringList logged;
            for (const QString& row : log().filter("备份日志到文件: "))
                logged += QFileInfo(row.section(": ", 1)).fileName();
            QStringList exports = QDir(path("")).entryList({"*.txt"});
            exports.sort();
            logged.sort();
            // Finds a file without a log row as well as a log row without its file.
            QCOMPARE(exports, logged);
            for (const QString& name : exports) {
                const QByteArray text = read_file(path(name)).value_or("");
                // Headings at the start and a line end at the close rule out a file cut within a
                // row; one that can't be read counts as empty and fails.
                QVERIFY2(text.startsWith(headings) && text.endsWith("\r\n"), qPrintable(name));
            }
            for (const QString& write : done)
                QVERIFY2(logged.contains(QFileInfo(write.section(' ', 1)).fileName()),
                         qPrintable(write));
        };
        kill_repeatedly("export", check);
    }
};

QTEST_MAIN(KilledTest)
#include "test_killed.moc"
