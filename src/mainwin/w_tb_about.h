// The about window.
#pragma once

#include "app/window.h"

class w_tb_about : public Window {
public:
    w_tb_about(tb& app, QWidget* parent);
};
