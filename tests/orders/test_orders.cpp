// Inbound and outbound orders, and the stock check.
#include "support/window_test.h"

#include <string_view>

namespace {

// The notice expected wherever the outbound lines window refuses a quantity above the stock: on
// leaving the field, on cb_new and on cb_clear.
constexpr auto above_stock = "您输入的出库数量超过了该货品的库存数量，该出库数量无效！";

} // namespace

// Drives the order windows by clicks and typing, then compares database rows and log texts with
// what should have been written. Most tests run once for each direction: open_list() sets
// direction_, and own() and by_direction() turn shared templates into the names and texts of that
// direction. Scripts nest as the windows do: new_order() or stored_order() opens a header, lines()
// opens the lines window from it, and a script runs while its window is in front. The remaining
// tests fix one direction and mostly spell the names out.
class OrdersTest : public WindowTest {
    Q_OBJECT

    QString direction_;

    /// Writes a name or a text for the direction under test: # is i or o, @ is in or out, and
    /// ~ is 入库 or 出库.
    QString own(QString text) const {
        // The copy in text is changed in place. For "in", sle_g#num becomes sle_ginum and
        // w_tb_goods@_addnew becomes w_tb_goodsin_addnew. direction_ must be set first, because
        // first(1) needs at least one character. The marks are replaced wherever they stand, so a
        // text or an SQL statement passed in can't use #, @ or ~ for anything else.
        return text.replace(u'#', direction_.first(1))
            .replace(u'@', direction_)
            .replace(u'~', direction_ == "in" ? "入库" : "出库");
    }
    QString by_direction(const QString& inbound, const QString& outbound) const {
        return direction_ == "in" ? inbound : outbound;
    }

    // direction_ has to be set before the click, since own() builds the button's name from it.
    void open_list(const QString& direction) {
        direction_ = direction;
        open_main();
        click(own("pb_@"));
    }
    void new_order(const Script& script) {
        pop_up("新增记录", {window(own("w_tb_goods@_addnew"), script)});
    }
    // The order is found by its party's name in the list, so a test must first give the order a
    // party it can look for.
    void stored_order(const QString& party, const Script& script) {
        double_click_text("lv_list", party, {window(own("w_tb_goods@_modify"), script)});
    }
    /// Runs the script in the lines window of the header in front, and returns from there.
    void lines(const Script& script) {
        // The name is built from the header in front, so this works for new and stored orders
        // alike: w_tb_goodsin_addnew leads to w_tb_goodsin_addnew_goodsininfo. It is read before
        // the click, while the header is still in front. The script must end with the lines window
        // in front again, because cb_1 is then clicked there.
        click("cb_3", {window(front().objectName() + own("_goods@info"), [&] {
                  script();
                  click("cb_1");
              })});
    }
    // Leaves the header by cb_2 and not by cb_1, the button that stores the order, so a script has
    // to check the database while it is still running.
    void lines_of_a_new_order(const Script& script) {
        new_order([&] {
            lines(script);
            click("cb_2");
        });
    }
    // Fills in a line without adding it, so that a test can change other fields or provoke a
    // refusal before cb_new. The quantity is typed after the pick and so belongs to the new item.
    void enter(const QString& gname, const QString& quantity) {
        click("cb_2", {pick_goods(gname)});
        type(own("sle_g#num"), quantity);
    }
    void book(const QString& gname, const QString& quantity) {
        enter(gname, quantity);
        click("cb_new");
    }
    // Takes the item's number and not its name, because the question quotes the number.
    Reaction agree_to_delete(const QString& gid) {
        return agree("删除确认", own("您真的要删除选中的货品编码为: " + gid + " 的~货品吗？"));
    }

    // Shared by the _data slots; the value in each row is what the test fetches and hands to
    // prepare().
    static void both_directions() {
        QTest::addColumn<QString>("direction");
        QTest::newRow("inbound") << "in";
        QTest::newRow("outbound") << "out";
    }
    /// Master data, and for an outbound test 50,000 of each item in stock.
    void prepare(const QString& direction) {
        add_master_data();
        // The direction stands in the loop condition, so an inbound test adds nothing here. The
        // lines get order number 9, away from order 1 which the tests work on, and need no header
        // to count as stock. 50,000 is enough for the 40,000 issued below.
        for (int gid = 1; gid <= 3 && direction == "out"; ++gid)
            add_line("in", 9, gid, 50000);
        open_list(direction);
    }

private slots:
    void an_order_is_booked_and_changed_data() { both_directions(); }
    void an_order_is_booked_and_changed() {
        QFETCH(QString, direction);
        prepare(direction);
        // No step picks a party, so this is the one a new order's window offers by itself.
        const QString party = by_direction("东方厂", "西城店");
        const QString today = QDate::currentDate().toString(Qt::ISODate);

        new_order([&] {
            // Two refusals come in turn. Before the lines window has been opened the sum is not a
            // number; after an empty visit the sum passes, but the order still has no lines.
            click("cb_1", {notice(own("~金额应为数字，并且不能为空！"))});
            lines([] {});
            click("cb_1", {notice(own("请输入该~单对应的~货品信息！"))});
            lines([&] {
                enter("冰箱", "40000");
                type(own("sle_g#rprice"), "600");
                choose(own("ddlb_g#type"), "赠送");
                // The outer spaces are cut off on saving and the tab inside is kept, as the stored
                // line shows further down.
                type(own("mle_g#bak"), " 备\t注 ");
                QCOMPARE(text(own("sle_g#amount")), "24,000,000.00");
                click("cb_new");
                // Adding a line empties the entry fields and puts the type back from 赠送 to 购买, so
                // nothing carries over into the next line.
                COMPARE_LIST(texts({"sle_gid", own("sle_g#num"), own("ddlb_g#type")}), "", "",
                             "购买");
                // 3 times 0.1 has no exact binary form, so this line checks that 0.3 is shown, and
                // 24000000.3 in the sum, without stray digits.
                enter("空调", "3");
                type(own("sle_g#rprice"), "0.1");
                click("cb_new");
                // The sixth cell is the item's own price, which differs by direction; the 0.1
                // typed above is the cell after it.
                QCOMPARE(cells("lv_1").last().join(u'|'),
                         "1|购买|3|空调  /|3|" + by_direction("0.1", "0.2") + "|0.1|0.3|");
            });
            QCOMPARE(text(own("sle_g#sum")), "24000000.3");
            type(own("mle_g#bak"), "急件");
            click("cb_1");
        });
        COMPARE_LIST(stored(own("SELECT * FROM goods@")),
                     "1|" + today + "|" + party + "|24000000.3|主管|急件");
        QCOMPARE(stored(own("SELECT * FROM goods@info")).first(),
                 "1|赠送|1|冰箱  /  单位仓库|40000|" + by_direction("1500", "1999.5") +
                     "|600|24000000|备\t注");

        // A date and a user unlike the present ones show what a change keeps: the old date
        // survives the save, while the user is replaced by 主管 as soon as the window opens.
        sql(own("UPDATE goods@ SET g#date = '2003-06-02', g#user = '前任'"));
        stored_order(party, [&] {
            COMPARE_LIST(texts({own("uo_g#date"), own("sle_g#user")}), "2003年6月2日", "主管");
            lines([&] {
                click_text("lv_1", "冰箱  /  单位仓库");
                click("cb_del", {agree_to_delete("1")});
                // The 冰箱 line is gone and 空调 still counts 0.3, so 2 times 0.1 brings the new sum
                // to 0.5.
                enter("饼干", "2");
                type(own("sle_g#rprice"), "0.1");
                click("cb_new");
            });
            click("cb_1");
        });
        COMPARE_LIST(stored(own("SELECT * FROM goods@")),
                     "1|2003-06-02|" + party + "|0.5|主管|急件");
        // The two directions log different facts, so one template can't serve both. For a line
        // added to a stored order, inbound logs the quantity and outbound the price; for the
        // changed header, inbound logs the party and outbound the sum.
        if (direction == "in") {
            COMPARE_LIST(log(), "新增入库货品信息，货品编码: 1 进货数量: 40000",
                         "新增入库货品信息，货品编码: 3 进货数量: 3",
                         "新增进货管理，进货单编码: 1 供货方: 东方厂",
                         "删除入库货品信息，货品编码: 1 进货价格: 600",
                         "新增入库货品信息，货品编码: 2 进货数量: 2",
                         "修改进货管理，进货单编码: 1 供货方: 东方厂");
        } else {
            COMPARE_LIST(log(), "新增出库货品信息，货品编码: 1 出库数量: 40000",
                         "新增出库货品信息，货品编码: 3 出库数量: 3",
                         "新增出库记录，出库单编码: 1 收货方名称: 西城店",
                         "删除出库货品信息，货品编码: 1 出库价格: 600",
                         "新增出库货品信息，货品编码: 2 出库价格: 0.1",
                         "修改出库单信息，出库单编码: 1 出库金额: 0.5");
        }
    }

    // The messages stand in a fixed order that the test reads by index: no item picked, quantity
    // not a whole number, item already on the order, no line selected for deletion. The texts are
    // written out because the four windows word them differently. The buttons are the rest of the
    // tab order after the four entry fields.
    void each_lines_window_has_its_own_refusals_and_tab_order_data() {
        QTest::addColumn<QString>("direction");
        QTest::addColumn<bool>("is_new");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("buttons");
        const QString twice_in = "该入库货品已经存在，一张入库单中不能出现两种相同的入库货品！";
        const QString no_row = "请首先选中一个货品信息记录！";
        QTest::newRow("new inbound")
            << "in" << true
            << QStringList{"请首先选择新增货品名称！", "入库数量应当为整数！", twice_in, no_row}
            << "cb_new cb_del cb_1 cb_clear cb_2 lv_1";
        QTest::newRow("stored inbound")
            << "in" << false
            << QStringList{"请首先选择新增货品！", "入库数量应当为整数！", twice_in, no_row}
            << "cb_new cb_del lv_1 cb_1 cb_clear cb_2";
        QTest::newRow("new outbound")
            << "out" << true
            << QStringList{"请首先选择货品！", "出库数量应当为整数！",
                           "该出库货品已经存在，一出入库单中不能出现两种相同的出库货品！", no_row}
            << "lv_1 cb_new cb_1 cb_clear cb_2 cb_del";
        QTest::newRow("stored outbound")
            << "out" << false
            << QStringList{"请首先选择货品！", "出库数量应当为整数，并且不能为空！",
                           "该出库货品已经存在，一张出库单中不能出现两种相同的出库货品！",
                           "请首先选中一个出库货品记录！"}
            << "lv_1 cb_new cb_del cb_1 cb_clear cb_2";
    }
    void each_lines_window_has_its_own_refusals_and_tab_order() {
        QFETCH(QString, direction);
        QFETCH(bool, is_new);
        QFETCH(QStringList, messages);
        QFETCH(QString, buttons);
        // Puts item 2, 饼干, on order 1 so that entering it again is refused as a duplicate. A new
        // order takes number 1 too and finds this line waiting; a stored order needs the header
        // added below.
        add_line(direction, 1, 2, 4);
        if (!is_new)
            add_order(direction, 1, "2020-01-01", "某方");
        prepare(direction);

        const auto script = [&] {
            const QString quantity = own("sle_g#num");
            QCOMPARE(text(quantity), is_new && direction == "out" ? "0" : "");
            QCOMPARE(tab_order().join(u' '),
                     own("ddlb_g#type sle_g#num sle_g#rprice mle_g#bak ") + buttons);
            // Return opens the item picker in the inbound windows and does nothing in the outbound
            // ones.
            press(Qt::Key_Return,
                  direction == "in" ? Reactions{visit("w_tb_select_goods")} : Reactions{});
            click("cb_del", {notice(messages[3])});
            click("cb_new", {notice(messages[0])});
            enter("饼干", "");
            click("cb_new", {notice(messages[1])});
            QCOMPARE(focus(), quantity);

            // A negative quantity is set back to 0. The amount then reads 0.00 inbound but is
            // blank outbound.
            type(quantity, "-1");
            click("cb_new", {notice(own("您输入的~数量为负数，该~数量无效！"))});
            COMPARE_LIST(texts({quantity, own("sle_g#amount")}), "0", by_direction("0.00", ""));
            // The checks run in the order item, quantity, price, duplicate. The quantity is now 0,
            // which passes, so the empty price is reached; once the price is 1, the duplicate is
            // refused and the entry fields are emptied.
            type(own("sle_g#rprice"), "");
            click("cb_new", {notice(own("实际~价格应当为数字！"))});
            QCOMPARE(focus(), own("sle_g#rprice"));
            type(own("sle_g#rprice"), "1");
            click("cb_new", {notice(messages[2])});
            COMPARE_LIST(texts({"sle_gid", quantity}), "", "");
        };
        const auto header = [&] {
            lines(script);
            click("cb_2");
        };
        is_new ? new_order(header) : stored_order("某方", header);
        // An empty log shows that none of the refused clicks added or deleted a line.
        COMPARE_LIST(log());
    }

    void closing_a_new_order_deletes_its_lines_data() { both_directions(); }
    void closing_a_new_order_deletes_its_lines() {
        QFETCH(QString, direction);
        add_line(direction, 1, 2, 4); // left by a crash
        prepare(direction);
        new_order([&] {
            // The script doesn't press cb_1 as lines() would, yet the header's sum must follow.
            // The line left over counts 4 times 2, which is 8, and the new line of 0 adds nothing.
            click("cb_3",
                  {visit(own("w_tb_goods@_addnew_goods@info"), [&] { book("冰箱", "0"); })});
            QCOMPARE(text(own("sle_g#sum")), "8");
            // The trigger makes the deletion fail. The window must then report it and stay open,
            // so that closing can be tried again once the trigger is dropped; the second attempt
            // removes both the new line and the one left over.
            refuse_every(own("DELETE ON goods@info"));
            close_box({write_failure()});
            QVERIFY(front().isVisible());
            sql("DROP TRIGGER refusal");
            close_box();
        });
        COMPARE_LIST(stored(own("SELECT * FROM goods@info")));
    }

    void a_cancelled_order_keeps_its_line_changes_and_its_sum_follows_data() { both_directions(); }
    void a_cancelled_order_keeps_its_line_changes_and_its_sum_follows() {
        QFETCH(QString, direction);
        add_line(direction, 1, 2, 4);
        add_line(direction, 1, 2, 4);
        add_order(direction, 1, "2020-01-01", "某方");
        prepare(direction);
        stored_order("某方", [&] {
            lines([&] {
                click_text("lv_1", "货品2");
                // Deleting a line and logging it succeed or fail together: when the log can't be
                // written, both lines must still be there.
                refuse_every("INSERT ON logs");
                click("cb_del", {agree_to_delete("2"), write_failure()});
                QCOMPARE(items("lv_1").size(), 2);
                sql("DROP TRIGGER refusal");
                click("cb_del", {agree_to_delete("2")}); // one of two identical lines
                // The header row's sum is already 8, which is 4 times 2, while the header window
                // is still open and unsaved.
                COMPARE_LIST(stored(own("SELECT g#sum FROM goods@")), "8");
                book("空调", "10");
            });
            close_box();
        });
        // The remaining 8 plus 10 pieces at the item's own price: 0.1 inbound makes 9, and 0.2
        // outbound makes 10. The list shows this although the header was closed without saving.
        QCOMPARE(cells("lv_list").first().at(3), by_direction("9", "10"));
        COMPARE_LIST(stored(own("SELECT gid FROM goods@info")), "2", "3");
    }

    void saving_never_moves_an_order_to_another_party() {
        // 东方 is also the beginning of 东方厂, so a choice made by prefix could land on the wrong
        // party. Both must be listed, and saving an untouched order must leave 东方 in place.
        add_line("in", 1, 1, 1);
        add_order("in", 1, "2020-01-01", "东方");
        prepare("in");
        stored_order("东方", [&] {
            COMPARE_LIST(tab_order(), "ddlb_giinputer", "mle_gibak", "cb_1", "cb_2", "cb_3",
                         "uo_gidate");
            COMPARE_LIST(items("ddlb_giinputer"), "东方", "东方厂");
            click("cb_1");
        });
        COMPARE_LIST(stored("SELECT giinputer FROM goodsin"), "东方");
    }

    void an_order_takes_its_date_as_it_is_typed() {
        add_line("in", 1, 1, 1);
        add_order("in", 1, "2020-01-30", "东方厂");
        prepare("in");
        stored_order("东方厂", [&] {
            // The date comes last in the tab order, so one Tab leaves it as a whole and wraps
            // round to the party.
            click("uo_gidate");
            press(Qt::Key_Tab);
            QCOMPARE(focus(), "ddlb_giinputer");
            click("uo_gidate");
            // The keys go to the window one at a time, as from a keyboard, so month and day must
            // be accepted with a single digit and the stored 30 must give way to 5.
            for (const char key : std::string_view("2024-1-5"))
                QTest::keyClick(front().windowHandle(), key);
            QCOMPARE(text("uo_gidate"), "2024年1月5日");
            click("cb_1");
        });
        COMPARE_LIST(stored("SELECT gidate FROM goodsin"), "2024-01-05");
    }

    void an_order_needs_no_party_and_no_type() {
        prepare("in");
        sql("DELETE FROM inputer");
        sql("DELETE FROM goodsintype");
        const Reaction no_types = notice("入库类型代码为空，请首先设置入库类型代码！");
        // 2147483647 is the largest 32-bit signed integer, so one more is refused as not a whole
        // number. The missing types bring a notice when the window opens and again after the line
        // is added, but block neither.
        const auto one_line = [&] {
            enter("冰箱", "2147483648");
            click("cb_new", {notice("入库数量应当为整数！")});
            type("sle_ginum", "2147483647");
            click("cb_new", {no_types});
        };
        const auto header = [&] {
            click("cb_3", {no_types, visit("w_tb_goodsin_addnew_goodsininfo", one_line)});
            click("cb_1");
        };
        pop_up("新增记录", {notice("目前没有任何供货方信息，请首先设置供货方信息！"),
                            window("w_tb_goodsin_addnew", header)});
        // 2147483647 times the price of 1500 is 3221225470500, which must be stored in full, next
        // to an empty party and an empty type.
        COMPARE_LIST(stored("SELECT giinputer, gitype, gisum FROM goodsin, goodsininfo"),
                     "||3221225470500");
    }

    void no_more_is_issued_than_is_on_hand() {
        // prepare() is not used here because its 50,000 of each item would hide the limits of 10
        // and 3.
        add_master_data();
        add_line("in", 1, 1, 10);
        add_line("in", 1, 2, 3);
        open_list("out");
        lines_of_a_new_order([&] {
            enter("冰箱", "11");
            press(Qt::Key_Tab, {notice(above_stock)});
            COMPARE_LIST(texts({"sle_gonum", "sle_goamount", "sle_goodsnum"}), "0", "", "10");
            type("sle_gonum", "11");
            click("cb_new", {notice(above_stock)}); // and this click adds no line of 0

            // 10 is allowed for 冰箱 but stays in the field when 饼干, with a stock of 3, is picked.
            // The quantity must therefore be checked again against the new item when the line is
            // added.
            type("sle_gonum", "10");
            click("cb_2", {pick_goods("饼干")});
            click("cb_new", {notice(above_stock)});
            COMPARE_LIST(texts({"sle_gonum", "sle_goamount", "sle_goodsnum"}), "0", "", "3");
            COMPARE_LIST(stored("SELECT * FROM goodsoutinfo") + log());

            type("sle_gonum", "4");
            click("cb_clear", {notice(above_stock)}); // the warning does not swallow the click
            COMPARE_LIST(texts({"sle_gid", "sle_goodsnum", "sle_gidprice"}), "", "", "12.5");
            // A quantity equal to the stock is still accepted.
            book("饼干", "3");
            COMPARE_LIST(stored("SELECT gid, gonum FROM goodsoutinfo"), "2|3");
        });
    }

    void the_stock_figure_is_always_that_of_the_picked_item() {
        add_master_data();
        // 冰箱 has 10 received and 3 issued, so 7 on hand; deleting the issued line must raise the
        // figure to 10 at once, with the item still picked. 饼干 has 8 issued and none received, so
        // its stock is -8, and the field stays empty after the notice.
        add_line("in", 1, 1, 10);
        add_line("out", 1, 1, 3);
        add_line("out", 2, 2, 8);
        add_order("out", 1, "2020-01-01", "某方");
        open_list("out");
        stored_order("某方", [&] {
            lines([&] {
                click("cb_2", {pick_goods("冰箱")});
                QCOMPARE(text("sle_goodsnum"), "7");
                click_text("lv_1", "货品1");
                click("cb_del", {agree_to_delete("1")});
                QCOMPARE(text("sle_goodsnum"), "10");

                click("cb_2", {pick_goods("饼干"),
                               notice("货品:饼干的库存数量有错误，请核对入库单和出库单！")});
                QCOMPARE(text("sle_goodsnum"), "");
                type("sle_gonum", "1");
                press(Qt::Key_Return, {notice(above_stock)});
                click("cb_new"); // 0 passes, even against a negative stock

                click("cb_2", {pick_goods("冰箱")});
                // Leaving the picker without a choice drops the item and its stock figure
                // together, so no old figure stands beside an empty item. The price stays.
                click("cb_2", {visit("w_tb_select_goods")});
                COMPARE_LIST(texts({"sle_gid", "sle_goodsnum", "sle_gorprice"}), "", "",
                             "1,999.50");
            });
            click("cb_2");
        });
        COMPARE_LIST(stored("SELECT gid, gonum FROM goodsoutinfo WHERE goid = 1"), "2|0");
    }
};

QTEST_MAIN(OrdersTest)
#include "test_orders.moc"
