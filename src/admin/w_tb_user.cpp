// The users window.
#include "admin/w_tb_user.h"

#include "app/passwords.h"
#include "controls/arranging.h"
#include "controls/double_click.h"
#include "controls/message_box.h"
#include "store/users.h"

#include <QFormLayout>

namespace {

// Manages users through one list and one form. A double click copies a stored user into the form,
// adding checks the fields and stores a new user, and deleting removes the user whose name stands
// in the name field. The list is read once, by load, and is then updated by hand after each
// successful change. Closing asks the database, not the list, whether a senior user is left.
constexpr auto no_such_user = "请首先选择一个操作人员记录！";

} // namespace

w_tb_user::w_tb_user(tb& app, QWidget* parent) : Window(app, parent, "w_tb_user", "操作人员设置") {
    set_size(1950, 1200);
    users_ = named<ListBox>(this, "lb_user", ListBox::Order::sorted);
    users_->setFixedWidth(pixels_across(620));
    name_ = named<LineEdit>(this, "sle_uname");
    password_ = named<LineEdit>(this, "sle_upass");
    password_->setEchoMode(QLineEdit::Password);
    senior_ = named<RadioButton>(this, "rb_1", senior_level);
    ordinary_ = named<RadioButton>(this, "rb_2", ordinary_level);
    ordinary_->setChecked(true);
    remark_ = named<MultiLineEdit>(this, "mle_ubak");
    auto* add_it = button("cb_add", "增加", [this] { add_user(); });
    auto* delete_it = button("cb_del", "删除", [this] { delete_user(); });
    auto* leave = button("cb_4", "关闭", [this] { reject(); });

    auto* form = new QFormLayout;
    form->addRow(named<Label>(this, "st_1", "人员名称: "), name_);
    form->addRow(named<Label>(this, "st_2", "登录密码: "), password_);
    form->addRow(named<Label>(this, "st_3", "权限级别: "), row_of({senior_, ordinary_, stretch}));
    form->addRow(named<Label>(this, "st_4", "备注: "), remark_);
    form->addRow(row_of({stretch, add_it, delete_it}));
    auto* list = column_of({users_});
    list->setContentsMargins(0, fontMetrics().height() / 2, 0, 0); // level with the frame's line
    setLayout(row_of({list, column_of({framed(this, "gb_1", form), row_of({stretch, leave})})}));

    on_double_click(*users_->viewport(), [this] { show_user(); });
    set_tab_order(
        {name_, password_, senior_, ordinary_, remark_, add_it, delete_it, leave, users_});
}

void w_tb_user::load() {
    users_->set_items(store::user_names(app_.sqlca));
}

void w_tb_user::reject() {
    bool has_senior = false;
    // A failed read also keeps the window open, because it leaves unknown whether a senior user
    // exists.
    if (!read([&] { has_senior = store::any_senior_user(app_.sqlca); }))
        return;
    if (!has_senior)
        return refuse("Tobrelin软件至少应有一个操作人员信息，并且该人员的用户级别应为高级用户！");
    Window::reject();
}

void w_tb_user::show_user() {
    const QString name = users_->selected_text();
    User user;
    // A name that is no longer stored leaves the User empty, so the form shows that name with the
    // ordinary level and no remark.
    if (name.isEmpty() || !read([&] { user = store::find_user(app_.sqlca, name).value_or(user); }))
        return;
    name_->set_text(name);
    // Only a hash is stored for a new user, so there is no password to show; the field is emptied
    // so that one typed earlier is not taken for this user's.
    password_->clear();
    (user.ulevel == senior_level ? senior_ : ordinary_)->setChecked(true);
    remark_->setPlainText(user.ubak);
}

void w_tb_user::add_user() {
    const QString name = name_->entry();
    const QString password = password_->entry();
    const QString level = senior_->isChecked() ? senior_level : ordinary_level;
    if (name.isEmpty())
        return refuse("人员姓名不能为空！", name_);
    bool taken = false;
    // An existing name is refused further down and never overwritten, so this form can't edit a
    // stored user.
    if (!read([&] { taken = store::find_user(app_.sqlca, name).has_value(); }))
        return;
    if (taken)
        return refuse("人员姓名已经存在！", name_);
    if (password.isEmpty())
        return refuse("登录密码不能为空！", password_);
    if (!f_check_pass(password))
        return refuse("登录密码只能为数字字符！", password_);
    if (password.size() > longest_password)
        return refuse("登录密码长度不能超过20个数字字符！", password_);

    const auto write = [&] {
        // Hashing inside the action lets its DatabaseError be reported like a storage error, with
        // nothing stored.
        store::insert_user(app_.sqlca, {name, hash_password(password), level, remark_->entry()});
    };
    if (change("新增操作人员，操作人员名称: " + name + " 级别: " + level, write))
        users_->add_item(name);
}

void w_tb_user::delete_user() {
    // The name comes from the field, not from the list's selection, so a typed name can be deleted
    // without a double click first.
    const QString name = name_->entry();
    if (name.isEmpty())
        return refuse(no_such_user);
    if (!confirm(this, "删除确认", "您真的要删除操作人员 " + name + " 的信息吗？"))
        return;

    const auto write = [&] {
        // Finding no such user throws a Refusal, which undoes the transaction; the deletion is
        // then not logged and the user sees the message.
        if (!store::delete_user(app_.sqlca, name))
            throw Refusal{no_such_user};
    };
    if (!change("删除操作人员，操作人员名称: " + name, write))
        return;
    // The entry is looked up by name because the list's selection may be on another user.
    users_->remove_item(users_->index_of(name));
    name_->clear();
    password_->clear();
    senior_->setChecked(true);
    remark_->clear();
}
