// Stock history, stock alert, movements and dealings.
#include "app/settings.h"
#include "controls/graph.h"
#include "controls/uo_comctl_datetime.h"
#include "runtime/text.h"
#include "support/window_test.h"

#include <QTabWidget>

#include <map>
#include <random>

// Opens each query window from the main window and compares its grid and graph with figures worked
// out by hand, then checks the stock figures against one another on a larger set of orders. rows()
// and plotted() flatten a grid or a graph into plain texts so that a whole result fits in one
// comparison. book() adds a line with its dated header, while add_line() alone leaves a line
// without one. The history, movements and dealings leave such lines out; the alert counts them.
class QueriesTest : public WindowTest {
    Q_OBJECT

    QStringList rows(const QString& grid) const {
        // An empty cell leaves nothing between two bars, so the number of bars in an expected text
        // fixes the column of each value.
        QStringList joined;
        for (const QStringList& row : cells(grid))
            joined += row.join(u'|');
        return joined;
    }

    /// A text for each series: its name, then its values in the order of the categories.
    QStringList plotted() const {
        // The graph numbers its series from 1 and the list of names starts at 0, hence index + 1.
        const Graph& graph = find<Graph>("gr_1");
        QStringList series = graph.series_names();
        for (int index = 0; index < series.size(); ++index) {
            for (const QString& category : graph.categories())
                series[index] += " " + number_text(graph.value(index + 1, category));
        }
        return series;
    }

    // cb_1 picks the item and cb_2 runs the query. The order matters in the history window, where
    // cb_2 is disabled until an item is picked.
    void ask_about(const QString& gname) {
        click("cb_1", {pick_goods(gname)});
        click("cb_2");
    }

    void book(const QString& direction, int order, const QString& date, int gid, int quantity) {
        add_line(direction, order, gid, quantity);
        add_order(direction, order, date, direction == "in" ? "东方厂" : "西城店");
    }

private slots:
    void the_history_runs_by_date_and_its_graph_keeps_the_earlier_stock() {
        add_master_data();
        open_main();
        const auto script = [&] {
            QVERIFY(!find("cb_2").isEnabled() && !find("uo_h1").isVisible());
            press(Qt::Key_Return, {pick_goods("冰箱")});
            click("cb_2", {notice("目前没有入库单、出库单、入库货品和出库货品信息！")});

            // The orders are booked out of date order, and equal dates must be merged. The stock
            // runs on from row to row: 5, then 5 - 8 = -3, then -3 + 60000 - 1 = 59996, then
            // 59995. Order 99 would add 1000 if it were counted.
            book("in", 1, "2021-01-02", 1, 30000);
            book("in", 2, "2020-09-30", 1, 5);
            book("in", 3, "2021-01-02", 1, 30000);
            book("out", 1, "2020-10-01", 1, 8);
            book("out", 2, "2021-01-02", 1, 1);
            book("out", 3, "2021-01-03", 1, 1);
            add_line("in", 99, 1, 1000); // has no header
            click("cb_2");
            COMPARE_LIST(rows("dw_1"), "2020-09-30|5|0|5", "2020-10-01|0|8|-3",
                         "2021-01-02|60000|1|59996", "2021-01-03|0|1|59995");

            click("rb_2");
            QCOMPARE(text("uo_h1"), date_text(QDate::currentDate().addDays(-30)));
            // Both ends of the range are included. The receipt of 5 lies a day before it but still
            // counts in the opening stock, so the first point is -3 and not -8.
            wf_setdate(&find<uo_comctl_datetime>("uo_h1"), {2020, 10, 1});
            wf_setdate(&find<uo_comctl_datetime>("uo_h2"), {2021, 1, 2});
            choose("ddlb_h1", "线形图");
            click("cb_2");
            QVERIFY(find("gr_1").isVisible());
            QCOMPARE(find<Graph>("gr_1").graphtype(), Graph::Type::line);
            COMPARE_LIST(find<Graph>("gr_1").categories(), "2020-10-01", "2021-01-02");
            COMPARE_LIST(plotted(), "出库数量 8 1", "库存数量 -3 59996", "入库数量 0 60000");

            // Leaving the picker without a choice empties the item and disables the query, but the
            // last result stays on show. Asking about an item with no movements then clears grid
            // and graph.
            click("cb_1", {visit("w_tb_select_goods")});
            QVERIFY(!find("cb_2").isEnabled() && text("sle_gid").isEmpty());
            QCOMPARE(rows("dw_1").size(), 4);
            ask_about("饼干");
            COMPARE_LIST(rows("dw_1") + plotted());
        };
        menu("m_2_1", {visit("w_tb_query_goods", script)});
    }

    void the_alert_colours_the_difference() {
        add_master_data();
        // The stocks lie on, just above and far below the threshold of 40000: a difference of 0 is
        // grey, 1 is white and -40002 is red. Item 3 has only been issued, so its stock is
        // negative.
        add_line("in", 1, 1, 40000);
        add_line("in", 1, 2, 40001);
        add_line("out", 1, 3, 2);
        // The script doesn't type a threshold before its first query, so the 40000 it expects must
        // come from this setting.
        f_set_profile(app(), "System", "ThresholdValue", "40000");
        open_main();
        const auto script = [&] {
            COMPARE_LIST(tab_order(), "sle_tv", "ddlb_1", "cb_1", "tab_1", "dw_1");
            press(Qt::Key_Return);
            const QStringList listed = {"1|冰箱|40000|40000|0", "2|饼干|40001|40000|1",
                                        "3|空调|-2|40000|-40002"};
            QCOMPARE(rows("dw_1"), listed);
            QStringList colours;
            for (int row = 0; row < 3; ++row)
                colours += view("dw_1").model()->index(row, 4).data(Qt::BackgroundRole).toString();
            COMPARE_LIST(colours, "#c0c0c0", "#ffffff", "#ff0000");
            COMPARE_LIST(plotted(), "差异 0 1 -40002", "库存 40000 40001 -2",
                         "阈值 40000 40000 40000");

            // An empty threshold is refused, set to 0 and given the focus, and the earlier result
            // is left as it was.
            type("sle_tv", "");
            click("cb_1", {notice("库存报警阈值必须大于0！")});
            COMPARE_LIST(QStringList({text("sle_tv"), focus()}), "0", "sle_tv");
            QCOMPARE(rows("dw_1"), listed);
        };
        click("pb_query", {visit("w_tb_query_alert", script)});
    }

    void the_movements_have_totals_in_each_lists_own_format() {
        add_master_data();
        book("in", 1, "2020-01-01", 1, 1234);
        book("in", 2, "2020-01-02", 1, 1);
        book("out", 1, "2020-01-03", 1, 1234);
        add_line("out", 2, 1, 5); // has no header
        // Gives the second receipt a fraction, so the totals become 1234 + 1 = 1235 pieces, 2 +
        // 0.5 = 2.5 in the price column and 2468 + 0.5 = 2468.5 in amount. The price total is a
        // plain sum, not an average.
        sql("UPDATE goodsininfo SET girprice = 0.5, giamount = 0.5 WHERE giid = 2");
        open_main();
        const auto script = [&] {
            ask_about("冰箱");
            COMPARE_LIST(rows("dw_1"), "1|货品1|购买|1,234|2|2,468||2020-01-01",
                         "1|货品1|购买|1|0.5|0.5||2020-01-02", "||合计: |1,235|2.5|2,468.5||");
            // The outbound list writes 1234 without the comma that the inbound list uses. The 5
            // pieces without a header are missing from its total.
            COMPARE_LIST(rows("dw_2"), "1|货品1|购买|1234|2|2468||2020-01-03",
                         "||合计: |1234|2|2468||");
            ask_about("饼干");
            COMPARE_LIST(rows("dw_1"), "||合计: |0|0|0||");
        };
        menu("m_2_3", {visit("w_tb_query_goodsinout", script)});
    }

    void the_dealings_are_grouped_by_date() {
        add_master_data();
        // This supplier bears the same name as the entry that stands for every supplier, so the
        // list offers that text twice.
        sql("INSERT INTO inputer (iname) VALUES ('所有供货方')");
        add_line("in", 1, 1, 1000);
        book("in", 1, "2020-02-01", 1, 1000); // a second, identical line
        book("in", 3, "2020-01-01", 2, 1);
        add_line("in", 2, 2, 2);
        add_order("in", 2, "2020-01-01", "所有供货方");
        add_line("in", 4, 2, 7); // has no header
        book("out", 5, "2020-03-01", 1, 1);
        open_main();
        const auto suppliers = [&] {
            // Each date has a heading row, its lines in order of number and a subtotal in the
            // ninth cell: 4 + 2 = 6 for January and 2,000 for February, 2,006 together. The two
            // identical lines of order 1 appear, and count, once.
            COMPARE_LIST(rows("dw_1"), "|2020-01-01|||||||||",
                         "2|2020-01-01|购买|2|货品2|2|1|2|4||所有供货方",
                         "3|2020-01-01|购买|2|货品2|1|1|2|2||东方厂", "||||||||6||",
                         "|2020-02-01|||||||||",
                         "1|2020-02-01|购买|1|货品1|1,000|1|2|2,000||东方厂", "||||||||2,000||",
                         "|||||||合计：|2,006||");
            choose("ddlb_1", "所有供货方"); // the first of the two is the supplier
            press(Qt::Key_Return);
            // With the supplier chosen, order 2 alone is left: 2 pieces at 2 make 4.
            QCOMPARE(rows("dw_1").last(), "|||||||合计：|4||");
        };
        menu("m_", {visit("w_tb_query_inputer_trans", suppliers)});
        const auto receivers = [&] {
            COMPARE_LIST(headings("dw_1").first(2), "出库日期", "出库单编码");
            COMPARE_LIST(rows("dw_1").first(2), "2020-03-01||||||||||",
                         "2020-03-01|5|购买|1|货品1|1|1|2|2||西城店");
        };
        menu("m_6", {visit("w_tb_query_outputer_trans", receivers)});
    }

    void no_number_is_cut_wherever_it_stands() {
        // The one wide number stands far down, in order 35 of 40. The column starts out too narrow
        // for it and must have widened once the number has been brought into view and clicked.
        for (int order = 1; order <= 40; ++order)
            book("in", order, "2020-01-01", 1, order == 35 ? 2'000'000'000 : 1);
        open_main();
        const auto script = [&] {
            auto& grid = find<QTableView>("dw_1");
            const int needed = grid.fontMetrics().horizontalAdvance("2,000,000,000");
            QVERIFY(grid.columnWidth(5) < needed);
            click_text("dw_1", "2,000,000,000");
            QVERIFY(grid.columnWidth(5) > needed);
        };
        menu("m_", {visit("w_tb_query_inputer_trans", script)});
    }

    void every_figure_agrees_with_a_sum_made_by_hand() {
        add_master_data();
        const QStringList names = {"冰箱", "饼干", "空调"};
        // The fixed seed gives the same figures in every run. The remainder is taken directly
        // because the standard fixes this generator's numbers but not those of its distributions.
        std::mt19937 random(7);
        std::map<QString, qint64> stock;
        qint64 received = 0;
        for (int order = 1; order <= 60; ++order) {
            // Every third order is outbound, so 40 orders come in and 20 go out. With the smaller
            // range for issues as well, the stocks tend to stay well above zero.
            const bool inbound = order % 3 != 0;
            for (int gid = 1; gid <= 3; ++gid) {
                const int quantity = static_cast<int>(random() % (inbound ? 90000 : 30000));
                add_line(inbound ? "in" : "out", order, gid, quantity);
                stock[names[gid - 1]] += inbound ? quantity : -quantity;
                received += inbound ? quantity : 0;
            }
            const QDate date = QDate(2019, 12, 20).addDays(static_cast<int>(random() % 25));
            add_order(inbound ? "in" : "out", order, date_text(date), "某方");
        }
        const auto number = [](const QString& text) { return qint64(to_number(text).value_or(0)); };
        // Turns a way of reading one item's stock into a script that checks the three items.
        // figure is captured by value because the script runs after this call has returned; the
        // rest is captured by reference and lives until the test ends.
        const auto for_each_item = [&](const std::function<QString(const QString&)>& figure) {
            return [&, figure] {
                for (const QString& name : names)
                    QCOMPARE(number(figure(name)), stock[name]);
            };
        };
        f_set_profile(app(), "System", "ThresholdValue", "1");
        open_main();

        menu("m_2_1", {visit("w_tb_query_goods", for_each_item([&](const QString& name) {
                                 ask_about(name);
                                 return cells("dw_1").last().at(3);
                             }))});
        // The alert lists the items by number, in the same order as names, so the position of a
        // name is also its row.
        menu("m_2_2", {visit("w_tb_query_alert", for_each_item([&](const QString& name) {
                                 click("cb_1");
                                 return cells("dw_1").at(names.indexOf(name)).at(2);
                             }))});
        // The last row of each list holds its totals, so the stock is the received quantity less
        // the issued one.
        menu("m_2_3", {visit("w_tb_query_goodsinout", for_each_item([&](const QString& name) {
                                 ask_about(name);
                                 return QString::number(number(cells("dw_1").last().at(3)) -
                                                        number(cells("dw_2").last().at(3)));
                             }))});
        // Built before the windows that lead to it are opened, and run only when cb_3 is clicked
        // in the new order's header. The figure read is the stock that limits an outbound line.
        const Reaction lines =
            visit("w_tb_goodsout_addnew_goodsoutinfo", for_each_item([&](const QString& name) {
                      click("cb_2", {pick_goods(name)});
                      return text("sle_goodsnum");
                  }));
        click("pb_out");
        pop_up("新增记录", {visit("w_tb_goodsout_addnew", [&] { click("cb_3", {lines}); })});

        const auto subtotals_add_up = [&] {
            Table shown = cells("dw_1");
            // takeLast() also removes the grand total from the table, so the loop can't count it
            // as a subtotal. Date headings have an empty first cell too, but their empty amount
            // counts as 0.
            const qint64 total = number(shown.takeLast().at(8));
            qint64 subtotals = 0;
            for (const QStringList& row : shown)
                subtotals += row[0].isEmpty() ? number(row[8]) : 0;
            QCOMPARE(subtotals, total);
            // Lines added by add_line() cost 2 apiece, so the grand total must be twice the number
            // of pieces received.
            QCOMPARE(total, received * 2);
        };
        menu("m_", {visit("w_tb_query_inputer_trans", subtotals_add_up)});
    }
};

QTEST_MAIN(QueriesTest)
#include "test_queries.moc"
