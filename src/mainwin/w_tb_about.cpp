// The about window.
#include "mainwin/w_tb_about.h"

#include "controls/look.h"

// Builds a fixed window of labels that name the program and its version, with one button that
// rejects the dialog; that button is the default and the sole entry in the tab order.
w_tb_about::w_tb_about(tb& app, QWidget* parent)
    : Window(app, parent, "w_tb_about", "关于Tobrelin软件") {
    set_size(1271, 652);
    add<GroupBox>("gb_1", {32, 0, 1207, 392});
    auto* heading = add<Label>("st_1", {178, 60, 937, 76}, "Tobrelin软件");
    auto* name = add<Label>("st_2", {178, 128, 937, 76}, "Tobrelin");
    add<Label>("st_3", {581, 220, 617, 76}, "小型仓库的库存管理软件");
    add<Label>("st_4", {581, 288, 617, 76}, "版本：V1.1");
    auto* leave = button("cb_1", "关闭", {960, 404, 247, 108}, [this] { reject(); });

    make_bold(*heading);
    heading->setAlignment(Qt::AlignCenter);
    name->setAlignment(Qt::AlignCenter);
    set_default_button(leave);
    set_tab_order({leave});
}
