// The user picker.
#pragma once

#include "app/window.h"
#include "controls/text_lists.h"

class w_tb_select_user : public Window {
public:
    /// Opens the picker and returns the chosen name, or the empty text when it is cancelled.
    static QString pick(tb& app, QWidget* parent);

private:
    w_tb_select_user(tb& app, QWidget* parent);

    void load() override;

    ListBox* users_;
};
