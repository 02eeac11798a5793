// The main window: layout, navigation, and the record list with its operations.
#include "app/settings.h"
#include "mainwin/dispatcher.h"
#include "mainwin/help_viewer.h"
#include "support/window_test.h"

#include <QMenu>
#include <QTreeWidgetItemIterator>

// Drives the main window through the pointer, its buttons, the tree, the operations menu and the
// list's pop-up menu, and compares what it then shows, stores and logs. A test prepares its rows,
// opens the window, and hands an action the windows or messages that it must bring up. Where one
// check runs over many cases, a table of places, roads or lists carries the expected values.
// Widgets are found by object name, so renaming one breaks the tests that look for it.
class MainWindowTest : public WindowTest {
    Q_OBJECT

    void move_pointer(const QString& name, QPoint position) {
        // The event goes to the window and not to the widget, so Qt itself works out which widget
        // the pointer enters and leaves.
        QTest::mouseMove(front().windowHandle(), find(name).mapTo(&front(), position));
    }

private slots:
    void it_opens_on_the_inbound_orders_however_often() {
        f_set_profile(app(), "System", "UserAffiliation", "<b>一号库");
        open_main();
        click("pb_out");
        // Opening the window again has to undo the switch to the outbound orders: the menu button
        // is back at 入库管理操作菜单.
        main_window().open();
        QVERIFY(front().isMaximized());
        QCOMPARE(front().windowTitle(), "<b>一号库 Tobrelin软件");
        COMPARE_LIST(texts({"st_user", "cb_menu"}), "当前登录用户: 主管", "入库管理操作菜单");
        COMPARE_LIST(tab_order(), "tv_list", "lv_list", "pb_out", "pb_in", "pb_config", "pb_query",
                     "pb_exit", "cb_menu");
        int items = 0;
        for (QTreeWidgetItemIterator item(&find<QTreeWidget>("tv_list")); *item; ++item)
            ++items;
        QCOMPARE(items, 31);
        click("pb_exit");
        QVERIFY(!front().isVisible());
    }

    void the_layout_follows_the_outer_size() {
        open_main();
        f_resize(main_window().controls(), {3570, 2552});
        const std::pair<QString, Place> expected[] = {
            {"r_top", {20, 5, 3495, 204}},           {"r_bottom", {20, 2214, 3495, 108}},
            {"r_middle", {20, 204, 3495, 2015}},     {"tv_list", {40, 224, 960, 1975}},
            {"sp_1", {1000, 224, 10, 1975}},         {"lv_list", {1010, 224, 2485, 1975}},
            {"cb_menu", {2722, 64, 773, 108}},       {"st_user", {40, 2238, 933, 60}},
            {"st_copyright", {2444, 2238, 1051, 60}}};
        for (const auto& [name, where] : expected)
            QCOMPARE(place_of(find(name)), where);
    }

    void a_dragged_tree_keeps_its_width_and_the_list_never_turns_negative() {
        open_main();
        QWindow* window = front().windowHandle();
        const QPoint bar = find("sp_1").mapTo(&front(), QPoint(1, 50));
        QTest::mousePress(window, Qt::LeftButton, {}, bar);
        QTest::mouseMove(window, bar + QPoint(300, 0));
        // The release lies 300 pixels beyond the last move, and the width has to follow the
        // release.
        QTest::mouseRelease(window, Qt::LeftButton, {}, bar + QPoint(600, 0));
        const int width = find("tv_list").width();
        QVERIFY(qAbs(width - pixels_across(960) - 600) <= 2);

        // The window opens maximized and has to leave that state before it can be made small.
        front().showNormal();
        front().resize(10, 10);
        settle();
        QCOMPARE(find("tv_list").width(), width);
        QVERIFY(place_of(find("lv_list")).width() > 0);
        QVERIFY(find("r_bottom").parentWidget()->rect().contains(find("r_bottom").geometry()));
    }

    void the_hint_shows_until_the_band_is_crossed_or_a_button_clicked() {
        open_main();
        move_pointer("pb_query", {5, 5});
        QCOMPARE(text("st_hint"), "库存查询");
        QCOMPARE(place_of(find("st_hint")), Place(521, 172, 261, 68));
        // A jump straight to the list leaves the hint up; it goes when the pointer reaches r_top.
        move_pointer("lv_list", {50, 50});
        QVERIFY(find("st_hint").isVisible());
        move_pointer("r_top", {500, 30});
        QVERIFY(!find("st_hint").isVisible());
        move_pointer("pb_query", {5, 5});
        click("pb_query", {visit("w_tb_query_alert")});
        QVERIFY(!find("st_hint").isVisible());
    }

    void tree_and_menu_reach_every_window() {
        struct Road {
            QString function;
            QString item;
            QString window;
        };
        const Road roads[] = {{"货品库存查询", "m_2_1", "w_tb_query_goods"},
                              {"库存报警查询", "m_2_2", "w_tb_query_alert"},
                              {"货品出入库查询", "m_2_3", "w_tb_query_goodsinout"},
                              {"供货方交易查询", "m_", "w_tb_query_inputer_trans"},
                              {"收货方交易查询", "m_6", "w_tb_query_outputer_trans"},
                              {"货品类别管理", "m_3_1", "w_tb_code"},
                              {"出库类型管理", "m_3_7", "w_tb_code"},
                              {"软件参数设置", "m_4_1", "w_tb_config"},
                              {"软件日志设置", "m_4_2", "w_tb_log"},
                              {"操作人员设置", "m_4_3", "w_tb_user"},
                              {"Tobrelin数据备份", "m_4_5", "w_tb_backup"},
                              {"Tobrelin数据恢复", "m_4_6", "w_tb_restore"},
                              {"关于Tobrelin软件", "m_5_3", "w_tb_about"}};
        open_main();
        for (const Road& road : roads) {
            const Reaction opens =
                visit(road.window, [&] { QCOMPARE(front().windowTitle(), road.function); });
            // Whether the menu button stays depends on the window and on the way to it: data
            // backup and restore keep it by menu and by tree, a code window by menu alone, the
            // others by neither.
            const bool keeps_button = road.function.startsWith("Tobrelin数据");
            // Puts every round back on the outbound orders, so that what the previous window left
            // behind doesn't decide this one.
            click("pb_out");
            menu(road.item, {opens});
            QCOMPARE(find("cb_menu").isVisible(), keeps_button || road.window == "w_tb_code");
            click_text("tv_list", road.function, {opens});
            QCOMPARE(find("cb_menu").isVisible(), keeps_button);
            // Opening a window changes the current function but not that of the list, which stays
            // at 出库管理 from the click above.
            COMPARE_LIST(QStringList({app().currentfunc, app().currentlvfunc}), road.function,
                         "出库管理");
        }
    }

    void a_double_click_opens_once_and_other_texts_do_nothing() {
        open_main();
        double_click_text("tv_list", "关于Tobrelin软件",
                          {window("w_tb_about", [&] { press(Qt::Key_Return); })});
        click_text("tv_list", "仓储查询统计");
        QCOMPARE(app().currentfunc, "关于Tobrelin软件");
        // Texts are matched exactly: with a space at its end, 出库管理 is no function, and the list
        // stays on the inbound orders.
        act([&] { f_click_tv(main_window(), "出库管理 "); });
        QCOMPARE(app().currentlvfunc, "入库管理");
    }

    void the_help_opens_its_topic() {
        open_main();
        menu("m_5_1");
        const QWidgetList windows = QApplication::topLevelWidgets();
        // The help is still open after the menu call has returned, so it is looked up by object
        // name. The cast below relies on that name belonging to a HelpViewer.
        const auto help = std::ranges::find(windows, "help_viewer", &QObject::objectName);
        QVERIFY(help != windows.end() && (*help)->isVisible());
        QVERIFY(static_cast<HelpViewer*>(*help)->toPlainText().startsWith("欢迎使用Tobrelin软件"));
    }

    void an_ordinary_user_is_refused_on_every_road() {
        sql("INSERT INTO users VALUES ('小王', '1', '普通用户', '')");
        open_main("小王");
        const Reaction refusal = notice("您是普通用户，没有权限做此操作！");
        for (const char* function :
             {"软件参数设置", "软件日志设置", "操作人员设置", "初始化软件数据"})
            click_text("tv_list", function, {refusal});
        for (const char* item : {"m_4_1", "m_4_2", "m_4_3", "m_4_4"})
            menu(item, {refusal});
        click("pb_config", {refusal});
        QVERIFY(!find("cb_menu").isVisible());
    }

    void each_list_shows_its_table() {
        add_master_data();
        add_line("in", 40000, 1, 3);
        add_order("in", 40000, "2003-06-02", "东方厂");
        add_order("out", 7, "2003-12-25", "西城店");
        sql("UPDATE inputer SET iperson = '人', itel = '电', ifax = '传', imobile = '手', "
            "iemail = '邮', ibak = '备' || char(10) || '注', iaddress = '址'");
        open_main();
        // Each entry holds the menu item, the headings and the first row. Dates lose their leading
        // zeros (2003-06-02 becomes 2003年6月2日), an order without lines sums to 0, and a line break
        // in a remark shows as a space.
        const QStringList lists[] = {
            {"m_1_1", "入库单编码|入库日期|供货方|入库金额|操作用户|备注",
             "40000:东方厂(2003-06-02)|2003年6月2日|东方厂|6|前任|"},
            {"m_1_2", "出库单编码|出库日期|收货方|出库金额|操作用户|备注",
             "7:西城店(2003-12-25)|2003年12月25日|西城店|0|前任|"},
            {"m_1_4", "供货方名称|类型|联系人|电话|传真|手机|电子邮件|备注",
             "东方厂|生产商|人|电|传|手|邮|备 注"},
            {"m_1_5", "收货方名称|类型|联系人|电话|传真|手机|电子邮件|备注", "西城店|零售商||||||"},
            {"m_1_6", "货品编码|名称及型号|类型|单位|缺省入库价格|缺省出库价格|缺省仓位|备注",
             "1:冰箱|冰箱|家电|台|1500|1999.5|单位仓库|"}};
        for (const QStringList& list : lists) {
            menu(list[0]);
            QCOMPARE(headings("lv_list").join(u'|'), list[1]);
            QCOMPARE(cells("lv_list").first().join(u'|'), list[2]);
        }
        sql("DROP TABLE inputer");
        menu("m_1_4", {read_failure()});
        // A failed read leaves the list empty, not with the goods of the fill before.
        COMPARE_LIST(items("lv_list"));
    }

    void sorting_goes_by_value_and_outlasts_a_fill_as_the_view_does_not() {
        for (const int id : {2, 10, 9})
            add_order("in", id, "2020-01-01", "甲");
        sql("INSERT INTO inputer (iname) VALUES ('安'), ('张'), ('李')");
        open_main();
        click_text("lv_list", "2:甲(2020-01-01)");
        pop_up("按降序排列");
        // Sorted as text, descending order would be 9, 2, 10.
        COMPARE_LIST(items("lv_list"), "10:甲(2020-01-01)", "9:甲(2020-01-01)", "2:甲(2020-01-01)");
        pop_up("图标方式显示");
        QVERIFY(view("lv_list").inherits("QListView"));
        // Nothing is selected anew: the order clicked before the sort and the change of view is
        // still the one deleted.
        pop_up("删除记录",
               {agree("删除确认",
                      "您真的要删除入库单记录: 2:甲(2020-01-01) 及对应的入库货品信息吗？")});
        COMPARE_LIST(stored("SELECT giid FROM goodsin"), "9", "10");
        // The delete fills the list again, which brings back the table view but keeps the
        // descending order, for the next list as well.
        QVERIFY(view("lv_list").inherits("QTableView"));
        menu("m_1_4");
        // Descending by pinyin: zhang, li, an. By code point 李 would come first.
        COMPARE_LIST(items("lv_list"), "张", "李", "安");
    }

    void a_delete_hits_the_selected_record_only_and_leaves_no_log_row() {
        add_master_data();
        // The list shows the tab as a space, while the question and the delete use the stored
        // name. The plain 东方厂 beside it must survive.
        sql("INSERT INTO inputer (iname) VALUES (?)", {"东方厂\t二部"});
        add_line("in", 1, 1, 5);
        add_order("in", 1, "2020-01-01", "东方厂\t二部");
        open_main();
        menu("m_1_4");
        pop_up("删除记录", {notice("请首先选中一个供货方记录！")});
        click_text("lv_list", "东方厂 二部");
        const QString question = "您真的要删除供货方记录: 东方厂\t二部 吗？";
        // Declining must change nothing, or the same question couldn't come up in the next step.
        pop_up("删除记录", {decline("删除确认", question)});
        pop_up("删除记录", {agree("删除确认", question)});
        COMPARE_LIST(items("lv_list"), "东方厂");

        menu("m_1_6");
        click_text("lv_list", "冰箱");
        act(
            [&] {
                // A double click away from the rows clears the selection, so there is no record
                // left to open.
                double_click_at(*view("lv_list").viewport(), {50, 300});
            },
            {notice("请首先选中一个货品信息记录！")});
        click_text("lv_list", "冰箱");
        pop_up("删除记录", {agree("删除确认", "您真的要删除货品信息记录: 1:冰箱 吗？")});
        // The order outlives its supplier, and its line outlives the goods item that it names.
        COMPARE_LIST(stored("SELECT giid, gid FROM goodsin JOIN goodsininfo USING (giid)"), "1|1");
        COMPARE_LIST(log());
    }

    void an_order_goes_with_its_lines_or_not_at_all() {
        add_line("out", 1, 1, 5);
        // Order 2 has a line but no row of its own. That line must survive, which catches a delete
        // that isn't limited to order 1.
        add_line("out", 2, 1, 5);
        add_order("out", 1, "2020-01-01", "乙");
        // With the delete of the lines refused, the order's own row must still be there after the
        // failure.
        refuse_every("DELETE ON goodsoutinfo");
        open_main();
        click("pb_out");
        click_text("lv_list", "乙");
        const Reaction yes =
            agree("删除确认", "您真的要删除出库单记录: 1:乙(2020-01-01) 及对应的出库货品信息吗？");
        pop_up("删除记录", {yes, write_failure()});
        COMPARE_LIST(stored("SELECT goid FROM goodsout"), "1");
        sql("DROP TRIGGER refusal");
        pop_up("删除记录", {yes});
        COMPARE_LIST(stored("SELECT goid FROM goodsout UNION SELECT goid FROM goodsoutinfo"), "2");
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_mainwin.moc"
