// The record list's pop-up menu.
#include "mainwin/m_tb_pop1.h"

#include "controls/message_box.h"

// Offers the operations on the record list, for whichever table `currentlvfunc` names at the
// moment of the choice. Modifying and deleting both begin with `selection()`, which collects the
// table's functions and the row's key and label; the display entries go straight to the list.
// Adding refills the list when the window signals it, modifying always does so at the end, and
// deleting does so only after success.
m_tb_pop1::m_tb_pop1(QWidget* window, tb& app, RecordList& list)
    : QMenu(window), app_(app), list_(list) {
    setObjectName("m_tb_pop1");
    // clang-format off
    add_item("m_1", "新增记录",           [this] { add_record(); });
    add_item("m_2", "删除记录",           [this] { delete_record(); });
    add_item("m_3", "修改记录",           [this] { modify_record(); });
    // An ordinary entry with an empty action, so choosing it does nothing but close the menu.
    add_item("m_4", "------------------", [] {});
    add_item("m_5", "图标方式显示",       [this] { list_.show_icons(); });
    add_item("m_6", "列表方式显示",       [this] { list_.show_report(); });
    add_item("m_7", "------------------", [] {});
    add_item("m_8", "按升序排列",         [this] { list_.set_sort_order(Qt::AscendingOrder); });
    add_item("m_9", "按降序排列",         [this] { list_.set_sort_order(Qt::DescendingOrder); });
    // clang-format on
}

void m_tb_pop1::add_item(const QString& name, const QString& text, const Action& action) {
    addAction(text, this, action)->setObjectName(name);
}

std::optional<m_tb_pop1::Selection> m_tb_pop1::selection() {
    const ListFunction* function = find_list_function(app_.currentlvfunc);
    if (!function)
        return std::nullopt;
    const auto line = list_.selected_line();
    if (!line) {
        show_notice(parentWidget(), function->no_selection);
        return std::nullopt;
    }
    // A line is a position as shown, and a row is an index into the data. Sorting can make them
    // differ, so the line must be translated before a text is read.
    const int row = list_.table().row_at(*line);
    return Selection{*function, *line, list_.table().rows().text(row, RecordList::key_field),
                     list_.label_of(row)};
}

void m_tb_pop1::add_record() {
    const ListFunction* function = find_list_function(app_.currentlvfunc);
    if (!function)
        return;
    const auto window = function->add_window(app_, parentWidget());
    // Connected before `run()`, so the list can be refilled while the window is still open.
    connect(window.get(), &Window::list_outdated, this, [this] { refill(app_, list_); });
    window->run();
}

void m_tb_pop1::modify_record() {
    const auto selected = selection();
    if (!selected)
        return;
    // `Selection` holds copies of the key and the label, so the key is still there for the window
    // after the line is gone.
    list_.remove_line(selected->line);
    selected->function.modify_window(app_, parentWidget(), selected->key)->run();
    refill(app_, list_); // brings the row back, however the window was closed
}

void m_tb_pop1::delete_record() {
    const auto selected = selection();
    if (!selected)
        return;
    const ListFunction& function = selected->function;
    // The question names the row by its label, which for an order is number, party and date, while
    // the deletion below uses the key.
    if (!confirm(parentWidget(), "删除确认",
                 QString(function.delete_question).arg(selected->label)))
        return;
    // After a failed deletion the list is not read again and stays as it was.
    if (guarded_change(parentWidget(), app_, unlogged,
                       [&] { function.delete_record(app_.sqlca, selected->key); }))
        refill(app_, list_);
}
