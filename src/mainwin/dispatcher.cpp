// Turns a function text into an action.
#include "mainwin/dispatcher.h"

#include "admin/w_tb_backup.h"
#include "admin/w_tb_config.h"
#include "admin/w_tb_init.h"
#include "admin/w_tb_log.h"
#include "admin/w_tb_restore.h"
#include "admin/w_tb_user.h"
#include "app/passwords.h"
#include "controls/message_box.h"
#include "mainwin/list_functions.h"
#include "mainwin/w_tb_about.h"
#include "mainwin/w_tb_main.h"
#include "masterdata/w_tb_code.h"
#include "queries/dealings_query.h"
#include "queries/w_tb_query_alert.h"
#include "queries/w_tb_query_goods.h"
#include "queries/w_tb_query_goodsinout.h"

namespace {

// Runs the action behind a function text. `f_click_tv` tries three sources in turn: the list
// functions, which refill the record list in place, the code table titles, which open `w_tb_code`,
// and the table in this file, whose entries call a plain function on the main window. This
// template supplies such a function for each modal window class that needs nothing more. An entry
// can also demand a senior user or leave the operations button as it is.
template <class ModalWindow>
void open(w_tb_main& window) {
    ModalWindow(window.app(), &window).run();
}

void open_help(w_tb_main& window) {
    window.ue_help();
}

void open_settings(w_tb_main& window) {
    if (w_tb_config(window.app(), &window).run())
        window.update_title();
}

void open_initialisation(w_tb_main& window) {
    w_tb_init initialisation(window.app(), &window);
    // Connected before `run()`, so that a signal sent while the window is up already reaches the
    // main window.
    QObject::connect(&initialisation, &w_tb_init::initialised, &window, &w_tb_main::open);
    initialisation.run();
}

enum class Users { all, senior };
enum class OperationsButton { hidden, unchanged };

struct Function {
    const char* text;
    void (*run)(w_tb_main& window);
    Users users = Users::all;
    OperationsButton button = OperationsButton::hidden;
};

// The list functions and the code tables have tables of their own.
// clang-format off
constexpr Function functions[] = {
    {"关于Tobrelin软件", open<w_tb_about>},
    {"帮助主题",         open_help},
    {"软件参数设置",     open_settings,       Users::senior},
    {"软件日志设置",     open<w_tb_log>,      Users::senior},
    {"操作人员设置",     open<w_tb_user>,     Users::senior},
    {"初始化软件数据",   open_initialisation, Users::senior},
    {"Tobrelin数据备份", open<w_tb_backup>,   Users::all, OperationsButton::unchanged},
    {"Tobrelin数据恢复", open<w_tb_restore>,  Users::all, OperationsButton::unchanged},
    {"货品库存查询",     open<w_tb_query_goods>},
    {"库存报警查询",     open<w_tb_query_alert>},
    {"货品出入库查询",   open<w_tb_query_goodsinout>},
    {"供货方交易查询",   open<w_tb_query_inputer_trans>},
    {"收货方交易查询",   open<w_tb_query_outputer_trans>},
};
// clang-format on

bool admit_senior(w_tb_main& window) {
    tb& app = window.app();
    bool senior = false;
    // A failed read ends here with a refusal. The notice below therefore appears only when the
    // level was read and was not senior.
    if (!guarded_read(&window, [&] { senior = f_check_userlevel(app.sqlca, app.currentuser); }))
        return false;
    if (!senior)
        show_notice(&window, "您是普通用户，没有权限做此操作！");
    return senior;
}

void run(w_tb_main& window, const Function& function) {
    // This comes before the check of the user's level, so the button disappears even when the user
    // is then refused.
    if (function.button == OperationsButton::hidden)
        window.controls().cb_menu->hide();
    if (function.users == Users::all || admit_senior(window))
        function.run(window);
}

void show_list(w_tb_main& window, const QString& func) {
    window.controls().cb_menu->show();
    window.controls().cb_menu->setText(func + "操作菜单");
    // Must be set before `refill`, which finds the table to read by this text.
    window.app().currentlvfunc = func;
    refill(window.app(), *window.controls().lv_list);
}

void open_code_table(w_tb_main& window, const QString& func) {
    window.controls().cb_menu->hide();
    w_tb_code(window.app(), &window, func).run();
}

} // namespace

void f_click_tv(w_tb_main& window, const QString& func) {
    // Set before any lookup, whatever the text turns out to be. `currentlvfunc`, by contrast, is
    // set in `show_list` alone here, so opening a query does not by itself change which table the
    // record list belongs to.
    window.app().currentfunc = func;
    if (find_list_function(func))
        return show_list(window, func);
    if (w_tb_code::is_title(func))
        return open_code_table(window, func);
    for (const Function& function : functions) {
        if (func == function.text)
            return run(window, function);
    }
}
