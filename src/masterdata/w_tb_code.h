// The window that keeps one of the seven code tables.
#pragma once

#include "app/window.h"
#include "controls/text_lists.h"
#include "store/records.h"

class w_tb_code : public Window {
public:
    /// `parm` is one of the seven titles, such as "货品类别管理".
    w_tb_code(tb& app, QWidget* parent, const QString& parm);

    static bool is_title(const QString& text);

private:
    void load() override { wf_init(); }
    void wf_init();
    void wf_clear();
    void pick_code();
    void add_code();
    void delete_code();
    void rename_code();
    void refuse_as_listed(LineEdit* box);

    QString parm_;
    CodeKind kind_;
    ListBox* codes_;
    LineEdit* code_;
    LineEdit* new_code_;
};
