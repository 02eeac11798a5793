// The settings window. Its close button saves; its close box does not.
#pragma once

#include "app/window.h"
#include "controls/number_box.h"

/// `run` returns whether the settings were saved.
class w_tb_config : public Window {
public:
    w_tb_config(tb& app, QWidget* parent);

private:
    void load() override;
    void pick_user();
    void save();

    LineEdit* organisation_;
    NumberBox* threshold_;
    DisplayBox* default_user_;
};
