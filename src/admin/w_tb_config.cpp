// The settings window.
#include "admin/w_tb_config.h"

#include "admin/w_tb_select_user.h"
#include "app/settings.h"
#include "runtime/text.h"

namespace {

// Stands in for an empty threshold box, and is put back into the box when a value is refused.
constexpr int default_threshold = 10000;

} // namespace

w_tb_config::w_tb_config(tb& app, QWidget* parent)
    : Window(app, parent, "w_tb_config", "软件参数设置") {
    set_size(1403, 856);
    // clang-format off
    add<GroupBox>("gb_1", {23,   0, 1344, 536});
    add<GroupBox>("gb_2", {23, 496, 1344, 200});

    // Each field comes with its label; these three are what `load` fills and `save` reads back.
    organisation_ = field<LineEdit>  ({"st_1", "用户单位名称: ", 69, 375}, "sle_1", {434,  68, 891, 92});
    threshold_    = field<NumberBox> ({"st_3", "库存报警阈值: ", 69, 375}, "sle_3", {434, 176, 891, 92}, "#####", NumberBox::Spin::from_zero);
    default_user_ = field<DisplayBox>({"st_4", "缺省登录用户: ", 69, 375}, "sle_4", {434, 288, 891, 92});

    auto* pick  = button("cb_3", "选择用户名称", { 864, 396, 462, 108}, [this] { pick_user(); });
    auto* leave = button("cb_2", "关闭",         {1079, 560, 247, 108}, [this] { save(); });
    // clang-format on
    set_tab_order({organisation_, threshold_, pick, leave});
}

// A threshold that is missing or not a number shows as 0. `save` refuses 0, so the user has to
// enter a real one before the settings can be saved.
void w_tb_config::load() {
    organisation_->set_text(f_get_profile(app_, "System", "UserAffiliation"));
    threshold_->set_value(to_integer(f_get_profile(app_, "System", "ThresholdValue")).value_or(0));
    default_user_->set_text(f_get_profile(app_, "System", "defaultuser"));
}

void w_tb_config::pick_user() {
    // An empty name means that no user was picked, and the current default user then stays.
    if (const QString name = w_tb_select_user::pick(app_, this); !name.isEmpty())
        default_user_->set_text(name);
}

// Checks the threshold, then hands the log text and the new settings to `change` together. The
// window closes only if that succeeds; otherwise it stays open with the entries in it.
void w_tb_config::save() {
    const QString organisation = organisation_->entry();
    // An emptied box counts as 10000 and passes the check below; only a number that is really
    // there can be refused.
    const QString threshold = number_text(threshold_->value().value_or(default_threshold));
    const QString user = default_user_->entry();
    // An entry of 0 ends here: nothing is written, the box shows 10000 and its text is selected,
    // so that typing replaces it at once.
    if (to_integer(threshold).value_or(0) <= 0) {
        refuse("缺省库存报警阈值必须大于0！", threshold_);
        threshold_->set_value(default_threshold);
        return threshold_->selectAll();
    }

    // All three keys go into the file in one replacement, so that it never holds only some.
    const auto settings = [&] {
        // This is a function, not finished text, so the new contents are worked out when `change`
        // calls for them and not before.
        return changed_settings(app_, {{"system", "UserAffiliation", organisation},
                                       {"system", "ThresholdValue", threshold},
                                       {"system", "DefaultUser", user}});
    };
    const QString log = "参数设置，相关参数: " + organisation + " " + threshold + " " + user;
    if (change(log, {}, FileChange{settings_path(app_), settings}))
        accept();
}
