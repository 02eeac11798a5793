// The instructions for restoring a backup by hand.
#pragma once

#include "app/window.h"

class w_tb_restore : public Window {
public:
    w_tb_restore(tb& app, QWidget* parent);
};
