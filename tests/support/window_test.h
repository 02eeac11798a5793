// The base of the tests that work windows: each test gets a fresh program directory.
#pragma once

#include "app/tb.h"
#include "mainwin/w_tb_main.h"
#include "support/robot.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

class WindowTest : public Robot {
    Q_OBJECT

public:
    WindowTest();

protected:
    /// Starts the program on the directory as it is, without a window.
    void start();
    void quit();
    /// Opens the main window as after a sign-in.
    void open_main(const QString& user = "主管");

    /// Runs one statement behind the program's back, and commits it.
    void sql(const QString& statement, Values values = {});
    /// What another program would find in the file: a text for each row, its cells joined by "|".
    QStringList stored(const QString& select) const;
    QStringList log() const { return stored("SELECT linfo FROM logs ORDER BY rowid"); }
    /// Every row of every table.
    QStringList everything() const;
    /// From now on the database refuses, for instance, every "INSERT ON logs".
    void refuse_every(const QString& event);

    /// Three goods, a supplier and a receiver.
    void add_master_data();
    /// Books a line at the price of 2; `direction` is "in" or "out".
    void add_line(const QString& direction, int order, int gid, qint64 quantity);
    /// Adds the header for lines that are booked already.
    void add_order(const QString& direction, int order, const QString& date, const QString& party);

    QString path(const QString& name) const { return directory_->filePath(name); }
    tb& app() { return *app_; }
    w_tb_main& main_window() { return *main_; }

    void fail(const QString& message, Where where) override;

private slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<QTemporaryDir> directory_;
    std::unique_ptr<tb> app_;
    std::unique_ptr<w_tb_main> main_;
};

/// Compares with a list written in place.
#define COMPARE_LIST(actual, ...)                                                                  \
    QCOMPARE(actual, (std::remove_cvref_t<decltype(actual)>{__VA_ARGS__}))
