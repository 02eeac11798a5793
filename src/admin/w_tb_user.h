// The users window: lists, shows, adds and deletes users.
#pragma once

#include "app/window.h"
#include "controls/text_lists.h"

class w_tb_user : public Window {
public:
    w_tb_user(tb& app, QWidget* parent);

    /// Closes only while a senior user exists: without one, the next start would bring back the
    /// default account and its known password.
    void reject() override;

private:
    void load() override;
    void show_user();
    void add_user();
    void delete_user();

    ListBox* users_;
    LineEdit* name_;
    LineEdit* password_;
    RadioButton* senior_;
    RadioButton* ordinary_;
    MultiLineEdit* remark_;
};
