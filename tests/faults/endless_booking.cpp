// Books inbound orders through the real windows until it is killed. It prints "start" before each
// write and a line naming the write once that has returned.
#include "controls/look.h"
#include "mainwin/w_tb_main.h"
#include "support/robot.h"

#include <QApplication>
#include <QDir>

#include <iostream>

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

    const auto write = [&](const QString& button, const QString& done) {
        std::cout << "start" << std::endl;
        robot.click(button);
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
    // Bounded, in case the test dies before it can kill this.
    for (int order = 0; order < 1000; ++order)
        robot.pop_up("新增记录", {robot.window("w_tb_goodsin_addnew", book_order)});
    return EXIT_SUCCESS;
}
