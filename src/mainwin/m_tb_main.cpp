// The main window's menu bar.
#include "mainwin/m_tb_main.h"

#include "mainwin/dispatcher.h"
#include "mainwin/w_tb_main.h"
#include "masterdata/w_tb_code.h"

namespace {

// Builds the menu bar from a table of titles and items, and acts on a chosen item by its text. A
// dash makes a separator, the quit text closes the main window, a code table title opens
// `w_tb_code`, and other texts go to `f_click_tv`. Item texts must therefore match the
// dispatcher's function texts exactly, or choosing the item opens nothing. The object names play
// no part in this.
constexpr auto separator = "-";
constexpr auto quit = "退出Tobrelin";

struct Item {
    const char* name;
    QString text;
};

struct Menu {
    Item title;
    std::vector<Item> items;
};

// clang-format off
const Menu menus[] = {
    {{"m_1", "仓储信息管理"}, {
        {"m_1_1", "入库管理"},
        {"m_1_2", "出库管理"},
        {"m_-3",  separator},
        {"m_1_4", "供货方管理"},
        {"m_1_5", "收货方管理"},
        {"m_1_6", "货品信息管理"},
        {"m_1_7", separator},
        {"m_1_8", quit}}},
    {{"m_2", "仓储查询统计"}, {
        {"m_2_1", "货品库存查询"},
        {"m_2_2", "库存报警查询"},
        {"m_2_3", "货品出入库查询"},
        {"m_-2",  separator},
        {"m_",    "供货方交易查询"},
        {"m_6",   "收货方交易查询"}}},
    {{"m_3", "仓储代码管理"}, {
        {"m_3_1", "货品类别管理"},
        {"m_3_2", "货品单位管理"},
        {"m_3_3", "存货仓位管理"},
        {"m_3_8", separator},
        {"m_3_4", "供货方类型管理"},
        {"m_3_5", "收货方类型管理"},
        {"m_3_9", separator},
        {"m_3_6", "入库类型管理"},
        {"m_3_7", "出库类型管理"}}},
    {{"m_4", "软件设置"}, {
        {"m_4_1", "软件参数设置"},
        {"m_4_2", "软件日志设置"},
        {"m_4_3", "操作人员设置"},
        {"m_-",   separator},
        {"m_4_4", "初始化软件数据"},
        {"m_-1",  separator},
        {"m_4_5", "Tobrelin数据备份"},
        {"m_4_6", "Tobrelin数据恢复"}}},
    {{"m_5", "软件帮助"}, {
        {"m_5_1", "帮助主题"},
        {"m_5_2", separator},
        {"m_5_3", "关于Tobrelin软件"}}},
};
// clang-format on

void choose(w_tb_main& window, const QString& text) {
    // The order matters: whatever the first two tests do not take goes to the dispatcher. A code
    // table opened from here also skips the dispatcher's setting of `currentfunc`.
    if (text == quit)
        window.close();
    else if (w_tb_code::is_title(text)) // past the dispatcher: the operations button stays
        w_tb_code(window.app(), &window, text).run();
    else
        f_click_tv(window, text);
}

} // namespace

m_tb_main::m_tb_main(w_tb_main& window) : QMenuBar(&window) {
    setObjectName("m_tb_main");
    for (const auto& [title, items] : menus) {
        QMenu* menu = addMenu(title.text);
        menu->setObjectName(title.name);
        // `item` has to stay a reference into the static table. The lambda below captures it by
        // reference and runs long after this loop has ended, so a copy made here would be gone by
        // then. The captured `window` is the menu bar's parent.
        for (const Item& item : items) {
            QAction* action =
                item.text == separator
                    ? menu->addSeparator()
                    : menu->addAction(item.text, this, [&] { choose(window, item.text); });
            action->setObjectName(item.name);
        }
    }
}
