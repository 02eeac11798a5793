// Taking medians, and timing the bare database engine.
#include "timing.h"

#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>

double median_of(const std::function<double()>& run) {
    // An odd number of runs leaves one in the middle: 7 / 2 is index 3, the fourth smallest, so up
    // to three slow outliers cannot move the result.
    std::array<double, 7> times{};
    std::ranges::generate(times, run);
    std::ranges::sort(times);
    return times[times.size() / 2];
}

double floor_of(const QString& database, const QStringList& statements) {
    sqlite3* engine = nullptr;
    // Read-only, so that taking a floor cannot change the warehouse. The connection stays in this
    // function and thread, so SQLite's own locking can be left out.
    sqlite3_open_v2(qUtf8Printable(database), &engine, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    const double time = median_of([&] {
        const Stopwatch watch;
        for (const QString& sql : statements) {
            sqlite3_stmt* statement = nullptr;
            int result = sqlite3_prepare_v2(engine, qUtf8Printable(sql), -1, &statement, nullptr);
            // A successful prepare gives SQLITE_OK, which leads into the first step. Each row then
            // keeps the loop going until SQLITE_DONE or an error.
            while (result == SQLITE_OK || result == SQLITE_ROW)
                result = sqlite3_step(statement);
            if (result != SQLITE_DONE)
                qFatal("%s: %s", qUtf8Printable(sql), sqlite3_errmsg(engine));
            sqlite3_finalize(statement);
        }
        return watch.elapsed();
    });
    sqlite3_close(engine);
    return time;
}

double peak_memory_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in KiB, so one division gives MiB.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}
