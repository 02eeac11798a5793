// Works the real windows until it is killed: books inbound orders, or with "settings" saves the
// settings, or with "export" exports the log. It prints "start" before each write and a line
// naming the write once that has returned.
#include "app/log_export.h"
#include "controls/look.h"
#include "mainwin/w_tb_main.h"
#include "support/robot.h"

#include <QApplication>
#include <QDir>

#include <iostream>

namespace {

// Bounded, in case the test dies before it can kill this.
constexpr int rounds = 1000;

} // namespace

int main(int argc, char* argv[]) {
    const QApplication qt(argc, argv);
    set_up_look();
    tb app(QDir::currentPath());
    Robot robot;
    if (!app.start())
        return EXIT_FAILURE;
    app.currentuser = "主管";
    w_tb_main window(app);
    window.open();
    robot.work_in(window);

    const auto write = [&](const QString& button, const QString& done, Reactions expected = {}) {
        std::cout << "start" << std::endl;
        robot.click(button, std::move(expected));
        std::cout << done.toStdString() << std::endl;
    };
    const auto book_lines = [&] {
        const QStringList names = {"冰箱", "饼干", "空调"};
        // Lines that the last kill left are listed already.
        for (qsizetype next = robot.items("lv_1").size(); next < names.size(); ++next) {
            robot.click("cb_2", {robot.pick_goods(names[next])});
            robot.type("sle_ginum", "3");
            write("cb_new", "line " + robot.text("st_giid") + " " + robot.text("sle_gid"));
        }
    };
    const auto book_order = [&] {
        robot.click("cb_3", {robot.visit("w_tb_goodsin_addnew_goodsininfo", book_lines)});
        write("cb_1", "order " + robot.text("sle_giid"));
    };
    // Every save changes all three settings, so that a file with only some of them shows.
    const auto save_settings = [&] {
        const int threshold = robot.text("sle_3").toInt() + 1;
        const QString user = threshold % 2 == 0 ? "主管" : "夜班";
        robot.type("sle_1", "单位" + QString::number(threshold));
        robot.type("sle_3", QString::number(threshold));
        const auto pick = [&] { robot.double_click_text("lb_user", user); };
        robot.click("cb_3", {robot.window("w_tb_select_user", pick)});
        write("cb_2", "settings " + QString::number(threshold));
    };
    const auto export_log = [&] {
        const QString path = free_export_path(app.currentdirectory, QDate::currentDate());
        write("cb_2", "export " + path, {robot.notice("所有日志已经备份到文件: " + path + "中！")});
    };

    const QString work = argc > 1 ? argv[1] : "";
    for (int round = 0; round < rounds; ++round) {
        if (work == "settings")
            robot.click("pb_config", {robot.window("w_tb_config", save_settings)});
        else if (work == "export")
            robot.menu("m_4_2", {robot.visit("w_tb_log", export_log)});
        else
            robot.pop_up("新增记录", {robot.window("w_tb_goodsin_addnew", book_order)});
    }
    return EXIT_SUCCESS;
}
