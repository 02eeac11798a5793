// Puts a window in the middle of the screen.
#include "app/centring.h"

#include "controls/units.h"

#include <QApplication>
#include <QScreen>

namespace {

// Centres open windows that are found by their object name. f_center first checks the name against
// this list, then passes each top-level window of that name to centre. A window whose name is
// missing here is left where it is.
const QStringList window_names = {
    "w_tb_main",
    "w_tb_login",
    "w_tb_about",
    "w_tb_code",
    "w_tb_config",
    "w_tb_user",
    "w_tb_init",
    "w_tb_goods_addnew",
    "w_tb_goods_modify",
    "w_tb_goodsin_addnew",
    "w_tb_goodsin_addnew_goodsininfo",
    "w_tb_goodsin_modify",
    "w_tb_goodsin_modify_goodsininfo",
    "w_tb_goodsout_addnew",
    "w_tb_goodsout_addnew_goodsoutinfo",
    "w_tb_goodsout_modify",
    "w_tb_goodsout_modify_goodsoutinfo",
    "w_tb_select_goods",
    "w_tb_inputer_addnew",
    "w_tb_inputer_modify",
    "w_tb_outputer_addnew",
    "w_tb_outputer_modify",
    "w_tb_select_user",
    "w_tb_query_goods",
    "w_tb_query_alert",
    "w_tb_query_goodsinout",
    "w_tb_query_inputer_trans",
    "w_tb_query_outputer_trans",
    "w_tb_log",
    "w_tb_backup",
    "w_tb_restore",
};

void centre(QWidget& window) {
    // A window with a parent goes to the parent's screen, even if it would itself have opened on
    // another one.
    const QWidget* opener = window.parentWidget() ? window.parentWidget() : &window;
    const QRect screen = opener->screen()->geometry();
    // The real frame is not known until the window is on the screen.
    const QSize spare = screen.size() - window.size() - to_pixels(window_frame);
    // Adding the screen's corner matters with several screens: with a screen starting at x = 1920
    // and 900 pixels to spare, the window goes to 1920 + 450 = 2370.
    window.move(screen.topLeft() + QPoint(spare.width() / 2, spare.height() / 2));
}

} // namespace

void f_center(const QString& wname) {
    if (!window_names.contains(wname))
        return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == wname)
            centre(*window);
    }
}
