// The sign-in window.
#include "app/w_tb_login.h"

#include "app/passwords.h"
#include "app/settings.h"
#include "controls/arranging.h"
#include "controls/look.h"
#include "runtime/text.h"
#include "store/users.h"

#include <QFormLayout>

// Asks for a user name and a password and accepts only when they match a stored user and the
// sign-in has been logged. load fills the list of names and picks the default user from the
// settings, so that usually only the password is left to type. sign_in checks the form of the
// password before it reads the database, and each refusal leaves the window open for another try.
w_tb_login::w_tb_login(tb& app) : Window(app, nullptr, "w_tb_login", "软件登录") {
    set_size(1463, 800);

    auto* heading = named<Label>(this, "st_1", "Tobrelin软件");
    QFont large = heading->font();
    large.setPointSize(16);
    heading->setFont(large);
    make_bold(*heading);
    heading->setAlignment(Qt::AlignCenter);

    auto* emblem = new QLabel(this);
    emblem->setPixmap(windowIcon().pixmap(pixels_across(330)));
    emblem->setAlignment(Qt::AlignCenter);

    user_ = named<DropList>(this, "ddlb_user");
    password_ = named<LineEdit>(this, "sle_pass");
    password_->setEchoMode(QLineEdit::Password);
    auto* enter = button("cb_1", "登录", [this] { sign_in(); });
    auto* leave = button("cb_3", "退出", [this] { reject(); });

    auto* form = new QFormLayout;
    form->addRow(named<Label>(this, "st_3", "用户名称: "), user_);
    form->addRow(named<Label>(this, "st_4", "用户密码: "), password_);
    form->addRow(row_of({stretch, enter, leave}));

    auto* page = new QGridLayout(this);
    page->addWidget(heading, 0, 0, 1, 2);
    page->addWidget(emblem, 1, 0);
    page->addWidget(framed(this, "gb_1", form), 1, 1);
    page->setRowStretch(0, 1);
    page->setColumnStretch(0, 1);
    page->setColumnStretch(1, 2);

    set_default_button(enter);
    set_tab_order({user_, password_, enter, leave});
}

void w_tb_login::load() {
    user_->set_items(store::user_names(app_.sqlca));
    // Without users nobody can sign in, so the message asks the user to leave.
    if (user_->count() == 0)
        return refuse("当前没有任何操作人员记录，请退出！");
    // Every name begins with the empty text, so no default user means the first.
    user_->select_prefix(f_get_profile(app_, "system", "defaultuser"));
    password_->setFocus();
}

void w_tb_login::sign_in() {
    // The name is set before the checks because the lookup uses it and the log row is written
    // under it.
    app_.currentuser = user_->entry();
    const QString password = password_->entry();
    if (password.isEmpty())
        return refuse("请输入用户密码！", password_);
    if (!f_check_pass(password))
        return refuse_password("用户密码必须全部由数字0-9组成！");
    if (password.size() > longest_password)
        return refuse_password("用户密码长度不能超过20个数字！");

    bool matches = false;
    const auto check = [&] {
        const auto user = store::find_user(app_.sqlca, app_.currentuser);
        // An unknown user leaves this false, so a wrong name and a wrong password get the same
        // message.
        matches = user && password_matches(password, user->upass);
    };
    // A failed read has already been reported, and must not be shown as a wrong password.
    if (!read(check))
        return;
    if (!matches)
        return refuse_password("用户密码错误，请重新输入！");

    // The clock is read once, so the time in the text and the time of the log row agree.
    const QDateTime now = QDateTime::currentDateTime();
    const QString text = app_.currentuser + "于" + date_text(now.date()) + " " +
                         time_text(now.time()) + "登录进入Tobrelin软件！";
    // The action is empty because the log row is the whole change. If it can't be stored, the
    // sign-in does not go through.
    if (change(LogEntry(text, now), [] {}))
        accept();
}

void w_tb_login::refuse_password(const QString& message) {
    refuse(message, password_);
    // The rejected password is removed so that the next one is typed into an empty field.
    password_->clear();
}
