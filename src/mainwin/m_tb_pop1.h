// The record list's pop-up menu, and the operations behind it.
#pragma once

#include "mainwin/list_functions.h"

#include <QMenu>

#include <optional>

class m_tb_pop1 : public QMenu {
public:
    m_tb_pop1(QWidget* window, tb& app, RecordList& list);

    void modify_record();

private:
    struct Selection {
        const ListFunction& function;
        int line;
        QString key;
        QString label;
    };

    void add_item(const QString& name, const QString& text, const Action& action);
    /// Tells the user when no row is selected.
    std::optional<Selection> selection();
    void add_record();
    void delete_record();

    tb& app_;
    RecordList& list_;
};
