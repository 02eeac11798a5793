// A program killed while it books loses nothing that had returned, and starts again.
#include "support/window_test.h"

#include <QProcess>

#include <chrono>
#include <thread>

class KilledTest : public WindowTest {
    Q_OBJECT

    /// Kills the booking program during its given write: once that has begun its journal, and
    /// `delay` later. Returns the writes that it reported as done.
    QStringList book_until_killed(int writes, std::chrono::microseconds delay) {
        QProcess booking;
        booking.setWorkingDirectory(path(""));
        booking.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        booking.start(ENDLESS_BOOKING, QStringList());
        QByteArray output;
        while (output.count("start\n") < writes && booking.waitForReadyRead(60'000))
            output += booking.readAll();

        const QDeadlineTimer patience(200);
        while (!QFile::exists(path("tobrelin.db-journal")) && !patience.hasExpired())
            std::this_thread::yield();
        std::this_thread::sleep_for(delay);
        booking.kill();
        booking.waitForFinished();

        QStringList done = QString(output + booking.readAll()).split(u'\n', Qt::SkipEmptyParts);
        if (done.removeAll("start") < writes)
            fail("the booking program ended by itself", Where::current());
        return done;
    }

private slots:
    void nothing_that_had_returned_is_lost() {
        add_master_data();
        QStringList done;
        for (int round = 0; round < 16; ++round) {
            quit();
            done += book_until_killed(1 + round % 5, std::chrono::microseconds(round * round * 40));
            start();

            COMPARE_LIST(stored("PRAGMA integrity_check"), "ok");
            const QStringList lines =
                stored("SELECT 'line ' || giid || ' ' || gid FROM goodsininfo");
            const QStringList orders = stored("SELECT 'order ' || giid FROM goodsin");
            for (const QString& write : done)
                QVERIFY2((lines + orders).contains(write), qPrintable(write));
            QCOMPARE(log().filter("新增入库货品信息").size(), lines.size());
            QCOMPARE(log().filter("新增进货管理").size(), orders.size());
            COMPARE_LIST(stored(R"(
                SELECT giid FROM goodsin LEFT JOIN goodsininfo USING (giid)
                GROUP BY giid HAVING gisum <> round(total(giamount), 2))"));
        }
        QVERIFY(done.filter("order").size() >= 3);
    }
};

QTEST_MAIN(KilledTest)
#include "test_killed.moc"
