// The backup window: copies the database file into a folder.
#pragma once

#include "app/window.h"

class w_tb_backup : public Window {
public:
    w_tb_backup(tb& app, QWidget* parent);

private:
    void choose_folder();
    void back_up();
    void copy_database(const QString& folder);

    LineEdit* folder_;
};
