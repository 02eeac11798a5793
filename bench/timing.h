// Taking medians, and timing the bare database engine.
#pragma once

#include <QElapsedTimer>
#include <QStringList>

#include <functional>

/// Milliseconds since it was made or restarted.
class Stopwatch {
public:
    Stopwatch() { restart(); }

    void restart() { timer_.start(); }
    double elapsed() const { return static_cast<double>(timer_.nsecsElapsed()) / 1e6; }

private:
    QElapsedTimer timer_;
};

/// The median of seven runs, each of which returns its own time.
double median_of(const std::function<double()>& run);

/// What SQLite alone needs to step through the statements' rows, reading no column.
double floor_of(const QString& database, const QStringList& statements);

double peak_memory_mib();
