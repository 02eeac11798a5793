// Code tables, goods, suppliers, receivers and the goods picker.
#include "masterdata/w_tb_select_goods.h"
#include "support/window_test.h"

#include <QHeaderView>

namespace {

// Works the windows for codes, goods, suppliers and receivers, and compares the forms, the lists,
// the stored rows and the log. The tests of adding and editing follow one path: open the list,
// open the form from the pop-up menu or by a double click, run a script while the form is up, and
// look at the stored rows once it has closed. Refusals come early in these scripts, since the
// click that saves ends the form. The data-driven tests run one script over tables that differ in
// name and column prefix.
const QString awkward_name = "a'b\"c %1 ;& <b>x</b>\t😀" + QString("长").repeated(300);

// The lists show a tab as a space; stored rows, log and messages keep it.
QString shown(QString text) {
    return text.replace(u'\t', u' ');
}

} // namespace

class MasterDataTest : public WindowTest {
    Q_OBJECT

private slots:
    void codes_are_added_renamed_and_deleted_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("referrer");
        QTest::addColumn<QString>("column");
        const QStringList kinds[] = {{"货品类别", "goodstype", "goods", "gtype"},
                                     {"货品单位", "goodsunit", "goods", "gunit"},
                                     {"存货仓位", "goodsstore", "goods", "gstore"},
                                     {"供货方类型", "inputertype", "inputer", "itype"},
                                     {"收货方类型", "outputertype", "outputer", "otype"},
                                     {"入库类型", "goodsintype", "goodsininfo", "gitype"},
                                     {"出库类型", "goodsouttype", "goodsoutinfo", "gotype"}};
        for (const QStringList& kind : kinds)
            QTest::newRow(qPrintable(kind[1])) << kind[0] << kind[1] << kind[2] << kind[3];
    }
    void codes_are_added_renamed_and_deleted() {
        QFETCH(QString, subject);
        QFETCH(QString, table);
        QFETCH(QString, referrer);
        QFETCH(QString, column);
        const QString title = subject + "管理";
        sql("DELETE FROM " + table);
        // The two values differ in case only: renaming abc must reach the first and leave ABC
        // alone.
        sql("INSERT INTO " + referrer + " (" + column + ") VALUES ('abc'), ('ABC')");
        open_main();
        const auto script = [&] {
            QCOMPARE(text("st_type"), "输入" + subject);
            type("sle_1", " abc ");
            click("cb_add");
            // The code was typed with spaces around it and is found without them.
            double_click_text("lb_1", "abc");
            type("sle_2", "乙");
            click("cb_2", {agree("修改确认", "您真的要将 abc 修改为 乙 吗？")});
            COMPARE_LIST(stored("SELECT " + column + " FROM " + referrer), "乙", "ABC");
            COMPARE_LIST(stored("SELECT * FROM " + table), "乙");

            click_text("lb_1", "乙");
            const Reaction yes = agree("删除确认", "您真的要删除 乙 吗？");
            // The question comes first, and the use by another table is found after it. The rename
            // above moved the referring row to 乙, which is why 乙 is in use.
            click("cb_del", {yes, notice(subject + ": 乙 正在使用中，不能被删除！")});
            sql("DELETE FROM " + referrer);
            click("cb_del", {yes});
            COMPARE_LIST(items("lb_1") + stored("SELECT * FROM " + table));
        };
        click_text("tv_list", title, {visit("w_tb_code", script)});
        // The add, the rename and the delete log a row each; the refused delete logs none.
        COMPARE_LIST(log(), "代码管理: " + title + ", 相关数值: abc",
                     "代码管理，修改代码: abc为 乙  代码类型=" + title,
                     "代码管理，相关代码: 乙代码类型=" + title);
    }

    void the_code_window_refuses_and_changes_its_list_only_after_the_commit() {
        open_main();
        const auto script = [&] {
            COMPARE_LIST(tab_order(), "sle_1", "cb_add", "cb_del", "sle_2", "cb_2", "lb_1", "cb_1");
            // Adding with no text just moves the focus, and deleting with nothing selected changes
            // nothing. Neither brings up a message.
            click("cb_add");
            QCOMPARE(focus(), "sle_1");
            click("cb_del");
            click("cb_2", {notice("请选择需要修改的入库类型管理！")});
            type("sle_1", "购买");
            click("cb_2", {notice("请输入修改后的入库类型管理！")});
            type("sle_2", "赠送");
            click("cb_2", {notice("赠送 已经存在！")});
            // A refused new name is cleared and gets the focus, while the old one stays for
            // another try.
            COMPARE_LIST(texts({"sle_1", "sle_2"}) << focus(), "购买", "", "sle_2");
            click("cb_add", {notice("购买 已经存在！")});

            type("sle_1", "未列出");
            type("sle_2", awkward_name);
            const Reaction yes =
                agree("修改确认", "您真的要将 未列出 修改为 " + awkward_name + " 吗？");
            // The log row stands or falls with the code. Refusing it has to undo the change to the
            // table, and the list in the window must not run ahead of what is stored.
            refuse_every("INSERT ON logs");
            click("cb_add", {write_failure()});
            click("cb_2", {yes, write_failure()});
            COMPARE_LIST(items("lb_1"), "购买", "赠送");
            sql("DROP TRIGGER refusal");
            // 未列出 was never stored, as its add failed. Changing a code that isn't listed still
            // adds the new name.
            click("cb_2", {yes});
            COMPARE_LIST(items("lb_1"), "购买", "赠送", shown(awkward_name));
        };
        menu("m_3_6", {visit("w_tb_code", script)});
        COMPARE_LIST(stored("SELECT * FROM goodsintype"), "购买", "赠送", awkward_name);
    }

    void new_goods_are_checked_in_order_and_stored_whole() {
        add_master_data();
        add_line("out", 1, 40000, 0); // of an item deleted since
        open_main();
        menu("m_1_6");
        const auto refused = [&](const QString& message, const QString& field) {
            click("cb_1", {notice(message)});
            QCOMPARE(focus(), field);
        };
        const auto enter = [&] {
            // The new number is one above the highest in use, in goods or in order lines: the
            // goods end at 3, the line names 40000, so it is 40001. Giving out 40000 again would
            // tie the old line to the new item.
            COMPARE_LIST(texts({"sle_gid", "ddlb_gtype", "ddlb_gunit"}), "40001", "服装", "本");
            COMPARE_LIST(tab_order(), "sle_gname", "ddlb_gtype", "ddlb_gunit", "sle_ginprice",
                         "sle_goutprice", "ddlb_gstore", "mle_gbak", "cb_1", "cb_2");
            // Neither key may save or close the form: the typing that follows still needs it.
            press(Qt::Key_Return);
            press(Qt::Key_Escape);
            // Spaces alone count as no name, and the next name is found to be taken in spite of
            // the spaces around it.
            type("sle_gname", "  ");
            refused("名称及型号不能为空！", "sle_gname");
            type("sle_gname", " 冰箱 ");
            refused("名称及型号:冰箱 已经存在！", "sle_gname");
            type("sle_gname", awkward_name);
            refused("缺省入库价格数据格式有错误，应为数字！", "sle_ginprice");
            type("sle_ginprice", "1234.5");
            refused("缺省出库价格数据格式有错误，应为数字！", "sle_goutprice");
            // 0 is accepted as a price, while the empty field was not.
            type("sle_goutprice", "0");
            choose("ddlb_gtype", "玩具");
            type("mle_gbak", " 一\n二 ");
            click("cb_1");
        };
        pop_up("新增记录", {window("w_tb_goods_addnew", enter)});
        COMPARE_LIST(stored("SELECT * FROM goods WHERE gid > 3"),
                     "40001|" + awkward_name + "|玩具|本|1234.5|0|单位仓库|一\n二");
        COMPARE_LIST(log(), "新增货品信息，货品编码: 40001 货品名称: " + awkward_name);
        QCOMPARE(items("lv_list").last(), "40001:" + shown(awkward_name));
    }

    void editing_goods_changes_only_what_the_user_changed() {
        add_master_data();
        // This type, the price with three decimals and, with its code table emptied below, the
        // unit must come through a save unchanged when the user has touched only the other price.
        sql("UPDATE goods SET gtype = '家', ginprice = 1234567890.125 WHERE gid = 3");
        sql("DELETE FROM goodsunit");
        open_main();
        menu("m_1_6");
        const auto edit = [&] {
            // One of the three goods is missing from the list while the form is open. Once it has
            // closed, saved or not, the list is back at three.
            QCOMPARE(main_window().controls().lv_list->table().rowCount(), 2);
            type("sle_gname", "饼干");
            type("sle_goutprice", "");
            // Here the price is checked before the taken name, the other way round from a new
            // item.
            click("cb_1", {notice("缺省出库价格数据格式有错误，应为数字！")});
            type("sle_goutprice", "9");
            click("cb_1", {notice("名称及型号:饼干 已经存在！")});
            type("sle_gname", "空调");
            click("cb_1");
        };
        const Reaction no_units = notice("您尚未设置货品单位代码！");
        double_click_text("lv_list", "空调", {no_units, window("w_tb_goods_modify", edit)});
        COMPARE_LIST(stored("SELECT * FROM goods WHERE gid = 3"),
                     "3|空调|家|台|1234567890.125|9||");
        COMPARE_LIST(log(), "修改货品信息，货品编码: 3 货品名称: 空调");

        double_click_text("lv_list", "空调", {no_units, visit("w_tb_goods_modify")});
        COMPARE_LIST(items("lv_list"), "1:冰箱", "2:饼干", "3:空调");
        sql("DELETE FROM goods WHERE gid = 3");
        // The list still shows the deleted item, so opening it fails at the read and no form
        // appears.
        double_click_text("lv_list", "空调", {no_units, read_failure()});
    }

    void parties_are_added_and_changed_data() {
        QTest::addColumn<QString>("noun");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("other_name");
        QTest::newRow("supplier") << "供货方"
                                  << "inputer"
                                  << "东方厂";
        QTest::newRow("receiver") << "收货方"
                                  << "outputer"
                                  << "西城店";
    }
    void parties_are_added_and_changed() {
        QFETCH(QString, noun);
        QFETCH(QString, table);
        QFETCH(QString, other_name);
        // Puts the first letter of the table, i or o, in place of %1: sle_%1name becomes sle_iname
        // or sle_oname.
        const auto own = [&](const QString& name) { return name.arg(table.front()); };
        const QString name = own("sle_%1name");
        // The party from the master data has no zip code, so this finds just the one entered
        // through the form.
        const QString select = own("SELECT * FROM " + table + " WHERE %1zipcode NOTNULL");
        const Reaction taken = notice(noun + "名称:" + other_name + " 已经存在！");
        add_master_data();
        open_main();
        click_text("tv_list", noun + "管理");

        const auto enter = [&] {
            click("cb_1", {notice(noun + "名称不能为空！")});
            type(name, other_name);
            click("cb_1", {taken});
            QCOMPARE(focus(), name);
            type(name, awkward_name);
            for (const QString field :
                 {"address", "zipcode", "person", "title", "tel", "fax", "mobile", "email"})
                type(own("sle_%1" + field), " " + field + " ");
            type(own("mle_%1bak"), "bak");
            click("cb_1");
        };
        pop_up("新增记录", {window("w_tb_" + table + "_addnew", enter)});
        const QString details = "|address|zipcode|person|title|tel|fax|mobile|email|bak";
        COMPARE_LIST(stored(select), awkward_name + "|经销商" + details);

        sql(own("UPDATE " + table + " SET %1type = '经'"));
        const auto rename = [&] {
            type(name, other_name);
            click("cb_1", {taken});
            type(name, "新名");
            // A changed party is written by an INSERT, so this makes the save fail. The row it was
            // to replace must still be there whole, and the form still open for another try.
            refuse_every("INSERT ON " + table);
            click("cb_1", {write_failure()});
            COMPARE_LIST(stored(select), awkward_name + "|经" + details);
            sql("DROP TRIGGER refusal");
            click("cb_1");
        };
        const QString modify = "w_tb_" + table + "_modify";
        double_click_text("lv_list", shown(awkward_name), {window(modify, rename)});
        // Saving without a change is accepted, since the party's own name doesn't count as taken,
        // and it logs a second row.
        double_click_text("lv_list", "新名", {window(modify, [&] { click("cb_1"); })});
        COMPARE_LIST(stored(select), "新名|经" + details);
        COMPARE_LIST(items("lv_list"), other_name, "新名");
        const QString changed = "修改" + noun + "，" + noun + "名称: 新名";
        COMPARE_LIST(log(), "新增" + noun + "，" + noun + "名称: " + awkward_name, changed,
                     changed);

        // Another program may have stored a namesake. A save replaces only the row that the form
        // was filled from, and takes the namesake for another party.
        sql(own("INSERT INTO " + table + " (%1name, %1bak) VALUES ('新名', '同名')"));
        click_text("tv_list", noun + "管理");
        const auto keep_namesake = [&] {
            click("cb_1", {notice(noun + "名称:新名 已经存在！")});
            type(name, "另名");
            click("cb_1");
        };
        double_click_text("lv_list", "新名", {window(modify, keep_namesake)});
        // The edited party was stored before the namesake but now comes after it by row number:
        // the save gave it a new row.
        COMPARE_LIST(stored(own("SELECT %1name, %1bak FROM " + table + " WHERE %1name <> '") +
                            other_name + "' ORDER BY rowid"),
                     "新名|同名", "另名|bak");
    }

    void a_save_keeps_a_party_that_took_over_the_row_it_was_read_from_data() {
        parties_are_added_and_changed_data();
    }
    void a_save_keeps_a_party_that_took_over_the_row_it_was_read_from() {
        QFETCH(QString, noun);
        QFETCH(QString, table);
        const auto own = [&](const QString& text) { return text.arg(table.front()); };
        const QString name = own("sle_%1name");
        const QString rows = own("SELECT rowid, %1name, %1bak FROM " + table + " ORDER BY rowid");
        add_master_data();
        sql(own("INSERT INTO " + table + " (%1name, %1bak) VALUES ('旧名', '旧')"));
        open_main();
        click_text("tv_list", noun + "管理");

        // Behind the form's back, another program deletes the party and adds another, which
        // takes over its row number. The newcomer counts as another party, and the save stores the
        // edited one anew.
        const auto edit = [&] {
            sql(own("DELETE FROM " + table + " WHERE %1name = '旧名'"));
            sql(own("INSERT INTO " + table + " (%1name, %1bak) VALUES ('新来', '别家')"));
            // 旧名 had row 2. With it deleted the highest row number is 1, so SQLite gives the next
            // row 2 again. Leaving out the first entry skips the party from the master data.
            COMPARE_LIST(stored(rows).mid(1), "2|新来|别家");
            type(name, "新来");
            click("cb_1", {notice(noun + "名称:新来 已经存在！")});
            // The old name is free, since its row is gone. The save stores it as row 3 and leaves
            // the newcomer in row 2.
            type(name, "旧名");
            type(own("mle_%1bak"), "新");
            click("cb_1");
        };
        double_click_text("lv_list", "旧名", {window("w_tb_" + table + "_modify", edit)});
        COMPARE_LIST(stored(rows).mid(1), "2|新来|别家", "3|旧名|新");
        COMPARE_LIST(log(), "修改" + noun + "，" + noun + "名称: 旧名");
    }

    void the_picker_returns_its_current_row() {
        const auto pick = [&](const Reaction& reaction) {
            std::optional<qint32> gid;
            act([&] { gid = w_tb_select_goods::pick(app(), nullptr); }, {reaction});
            // No pick becomes 0, a number that none of the goods here has.
            return gid.value_or(0);
        };
        // Looks the list up only when run, as it belongs to the picker, which is open just while
        // pick waits.
        const auto below_the_rows = [&] { double_click_at(*view("dw_1").viewport(), {30, 200}); };
        QCOMPARE(pick(visit("w_tb_select_goods", below_the_rows)), 0);

        add_master_data();
        sql("INSERT INTO goods (gid, gname, gtype) VALUES (40000, '电视', '家电')");
        QCOMPARE(pick(pick_goods("电视")), 40000);
        const auto second_click_on_the_button_that_opened_it = [&] {
            // A lone double-click event, with no press in the picker before it. It must not pick,
            // though it is delivered to the list.
            QMouseEvent second(QEvent::MouseButtonDblClick, {30, 30}, {30, 30}, Qt::LeftButton,
                               Qt::LeftButton, {});
            QApplication::sendEvent(view("dw_1").viewport(), &second);
        };
        QCOMPARE(pick(visit("w_tb_select_goods", second_click_on_the_button_that_opened_it)), 0);
        const auto on_the_header = [&] {
            COMPARE_LIST(cells("dw_1"), {"家电", "冰箱", "1"}, {"家电", "电视", "40000"},
                         {"家电", "空调", "3"}, {"食品", "饼干", "2"});
            double_click_at(*find<QTableView>("dw_1").horizontalHeader(), {30, 5});
        };
        // A double click on the header takes the current row too, which at first is the top one.
        QCOMPARE(pick(window("w_tb_select_goods", on_the_header)), 1);
        const auto move_down = [&] {
            press(Qt::Key_Down);
            below_the_rows();
        };
        // Where the click lands doesn't decide the result: one step down and a double click below
        // the rows give the second row, 电视.
        QCOMPARE(pick(window("w_tb_select_goods", move_down)), 40000);
    }
};

QTEST_MAIN(MasterDataTest)
#include "test_masterdata.moc"
