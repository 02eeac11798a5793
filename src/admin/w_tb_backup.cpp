// The backup window.
#include "admin/w_tb_backup.h"

#include "controls/message_box.h"
#include "controls/n_fileprop.h"
#include "runtime/error.h"
#include "runtime/files.h"
#include "store/schema.h"

w_tb_backup::w_tb_backup(tb& app, QWidget* parent)
    : Window(app, parent, "w_tb_backup", "Tobrelin数据备份") {
    set_size(1719, 708);
    // clang-format off
    add<GroupBox>("gb_1", {27,  20, 1646, 412}, "备份选项");
    add<Label>   ("st_1", {69, 112,  777,  76}, "请选择备份数据文件所在目录: ");
    folder_ = add<LineEdit>("sle_folder", {73, 192, 1554, 92});

    auto* choose = button("cb_1", "选择目录", {1321, 296, 306, 100}, [this] { choose_folder(); });
    auto* start  = button("cb_2", "备份",     {1019, 452, 297, 108}, [this] { back_up(); });
    auto* cancel = button("cb_3", "取消",     {1326, 452, 297, 108}, [this] { reject(); });
    // clang-format on

    folder_->setReadOnly(true);
    set_default_button(cancel);
    set_tab_order({folder_, choose, start, cancel});
}

void w_tb_backup::choose_folder() {
    folder_->set_text(n_fileprop::of_browseforfolder(this, "选择备份文件所在目录"));
}

void w_tb_backup::back_up() {
    const QString folder = folder_->entry();
    if (folder.isEmpty())
        return refuse("请选择备份文件所在目录！", folder_);
    if (!guarded_commit(this, app_))
        return;

    const bool copied = read([&] { copy_database(folder); });
    const bool connected = guarded_connect(this, [this] { app_.sqlca.reconnect(); });
    if (!copied || !connected)
        return;
    show_notice(this, "Tobrelin数据已经备份到目录 " + folder + " 下的文件tobrelin.db中！");
    accept();
}

/// Leaves the program disconnected.
void w_tb_backup::copy_database(const QString& folder) {
    Transaction& sqlca = app_.sqlca;
    const QString target = path_in(folder, "tobrelin.db");
    if (is_same_file(folder, app_.currentdirectory) || is_same_file(target, sqlca.file()))
        throw FileError(target, "不能备份到Tobrelin自己的目录，请选择其他目录");

    // A read makes SQLite finish any rollback that a fault cut short. Until then the file is
    // not whole without its journal, and must not replace a good backup.
    store::verify_schema(sqlca);
    sqlca.disconnect();
    copy_file(sqlca.file(), target);
}
