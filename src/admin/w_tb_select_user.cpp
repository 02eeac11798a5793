// The user picker.
#include "admin/w_tb_select_user.h"

#include "controls/double_click.h"
#include "controls/look.h"
#include "store/users.h"

// Lets the user choose one name from a sorted list. pick runs the window and reads the selection
// only after a double click has accepted it; cancelling rejects the window and gives a null
// QString, which callers can test with isEmpty.
QString w_tb_select_user::pick(tb& app, QWidget* parent) {
    w_tb_select_user picker(app, parent);
    return picker.run() ? picker.users_->selected_text() : QString();
}

w_tb_select_user::w_tb_select_user(tb& app, QWidget* parent)
    : Window(app, parent, "w_tb_select_user", "选择用户名") {
    set_size(805, 1052);
    users_ = add<ListBox>("lb_user", {14, 16, 763, 788}, ListBox::Order::sorted);
    users_->setFont(song_font(9));
    add<Label>("st_1", {18, 832, 393, 76}, "双击选择用户名");
    auto* cancel = button("cb_1", "取消", {530, 816, 247, 108}, [this] { reject(); });

    on_double_click(*users_->viewport(), [this] { accept(); });
    set_tab_order({users_, cancel});
}

void w_tb_select_user::load() {
    users_->set_items(store::user_names(app_.sqlca));
}
