// The program on one warehouse, with a robot that times what a user waits for.
#pragma once

#include "app/tb.h"
#include "mainwin/w_tb_main.h"
#include "support/robot.h"

#include <memory>
#include <vector>

struct Measurement {
    QString action;
    double time;
    double floor = 0;
};
using Measurements = std::vector<Measurement>;

/// All times are medians in milliseconds, from the user's action to the painted result.
class Workbench : private Robot {
public:
    explicit Workbench(QString directory);

    /// What must not grow with the warehouse. Run it first: it starts the program.
    Measurements everyday_actions();
    /// What shows many rows, each beside its floor.
    Measurements large_results();
    /// What drawing and sorting add.
    Measurements presentation();

private:
    double time_start();
    Measurements time_lines();
    double time_of(const Script& action);
    /// `open` brings up the window through the reaction that it is given.
    double time_to_open(const QString& name, const std::function<void(const Reaction&)>& open);
    double time_to_open(const QString& name, const QString& function);
    void in_window(const QString& name, const QString& function, const Script& script);
    QString goods_name(int gid);

    QString directory_;
    std::unique_ptr<tb> app_;
    std::unique_ptr<w_tb_main> main_;
};
