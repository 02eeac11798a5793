// The log window.
#include "admin/w_tb_log.h"

#include "app/log_export.h"
#include "controls/message_box.h"
#include "store/logs.h"
#include "store/schema.h"

using Field = store::LogFields;

namespace {

// clang-format off
const std::vector<Column> dw_tb_logs = {
    {"日期",      265, plain(Field::ldate)},
    {"时间",      256, plain(Field::ltime)},
    {"用户名称",  549, plain(Field::luname)},
    {"信息",     1682, plain(Field::linfo)},
};
// clang-format on

} // namespace

// Shows the stored log rows in a grid, from which the user can clear the log or save it to a text
// file. The rows are read once, by load, and the export works from that copy, so it writes what
// the grid shows and not what the log has gained since.
w_tb_log::w_tb_log(tb& app, QWidget* parent) : Window(app, parent, "w_tb_log", "软件日志设置") {
    set_size(2569, 1556);
    log_ = add<GridView>("dw_1", {18, 16, 2519, 1280}, dw_tb_logs);
    log_->setShowGrid(true);
    // clang-format off
    auto* leave   = button("cb_1", "关闭", {2290, 1308, 247, 108}, [this] { reject(); });
    auto* save_it = button("cb_2", "备份", {  18, 1308, 247, 108}, [this] { export_log(); });
    auto* empty   = button("cb_3", "清除", { 270, 1308, 247, 108}, [this] { clear_log(); });
    // clang-format on
    set_tab_order({log_, leave, save_it, empty});
}

void w_tb_log::load() {
    log_->table().set_rows(store::log_rows(app_.sqlca));
}

void w_tb_log::clear_log() {
    if (!confirm(this, "删除确认", "您真的要清除日志记录吗？"))
        return;
    // The grid is emptied only once the change has succeeded, so a failed clearing leaves the rows
    // in view.
    if (change("清除日志记录！", [this] { store::empty_table(app_.sqlca, Table::logs); }))
        log_->table().clear();
}

void w_tb_log::export_log() {
    QStringList headings;
    for (const Column& column : dw_tb_logs)
        headings += column.heading;

    // The path is settled first because both the log text and the file change carry it.
    const QString path = free_export_path(app_.currentdirectory, QDate::currentDate());
    const auto text = [&] { return export_text(headings, log_->table().rows()); };
    // No database action is needed here, but the log text is, since a file change must have a log
    // row.
    if (change("备份日志到文件: " + path, {}, FileChange{path, text}))
        show_notice(this, "所有日志已经备份到文件: " + path + "中！");
}
