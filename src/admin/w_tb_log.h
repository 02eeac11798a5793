// The log window: shows the log as it was at opening, clears it, and saves it to a file.
#pragma once

#include "app/window.h"
#include "controls/grid_view.h"

class w_tb_log : public Window {
public:
    w_tb_log(tb& app, QWidget* parent);

private:
    void load() override;
    void clear_log();
    void export_log();

    GridView* log_;
};
