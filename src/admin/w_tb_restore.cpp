// The instructions for restoring a backup by hand.
#include "admin/w_tb_restore.h"

#include <QDir>

namespace {

// The books live in the program directory, not where the program is installed. A journal left
// there by a crash would be rolled back into the restored file at the next start.
QStringList instructions(const QString& directory) {
    return {
        "Tobrelin数据恢复操作请按照以下步骤进行：",
        "1. 关闭Tobrelin软件；",
        "2. 打开资源管理器，进入您备份数据所在的目录，找到Tobrelin软件数据的备份文件tobrelin.db；",
        "3. 将备份文件拷贝到Tobrelin软件的程序目录 " + QDir::toNativeSeparators(directory) +
            " 中；如果该目录中有文件tobrelin.db-journal，请将其删除；",
        "4. 数据恢复操作完成。",
        "",
        "    您可以重新启动Tobrelin软件，此时您管理和操作的数据即为恢复的Tobrelin数据；",
        "",
        "注意:",
        "1. 数据恢复后的Tobrelin数据不含有您自从上次备份到现在所更新的数据！该部分数据只能重新维护！",
        "2. 如果在拷贝时，提示是否覆盖，则选择确认覆盖即可！",
    };
}

} // namespace

w_tb_restore::w_tb_restore(tb& app, QWidget* parent)
    : Window(app, parent, "w_tb_restore", "Tobrelin数据恢复") {
    set_size(1719, 956);
    add<GroupBox>("gb_1", {27, 20, 1646, 672}, "数据恢复说明");
    auto* text = add<MultiLineEdit>("mle_1", {64, 104, 1568, 552});
    auto* leave = button("cb_3", "关闭", {1335, 704, 297, 108}, [this] { reject(); });

    text->setReadOnly(true);
    text->setPlainText(instructions(app_.currentdirectory).join("\r\n"));
    set_default_button(leave);
    set_tab_order({text, leave});
}
