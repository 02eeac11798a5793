// The program on one warehouse, timed.
#include "workbench.h"

#include "app/w_tb_login.h"
#include "controls/uo_comctl_datetime.h"
#include "store/goods.h"
#include "timing.h"
#include "warehouse.h"

#include <QComboBox>
#include <QTabWidget>

namespace {

// The stock history of item 1, which is busiest_gid and must change with it. The inner sums are
// per date and the outer one runs over the dates: 50 in on the first day and 20 out on the next
// give balances of 50 and 30.
const QString history_floor = R"(
    SELECT dt, sum(i), sum(o), sum(sum(i) - sum(o)) OVER (ORDER BY dt)
    FROM (SELECT gidate dt, ginum i, 0 o FROM goodsininfo JOIN goodsin USING (giid) WHERE gid = 1
          UNION ALL
          SELECT godate, 0, gonum FROM goodsoutinfo JOIN goodsout USING (goid) WHERE gid = 1)
    GROUP BY dt)";

// Two statements, inbound and outbound, whose times floor_of adds up in one run.
const QStringList movements_floor = {
    R"(SELECT gid, gname, gitype, ginum, girprice, giamount, l.gibak, gidate
       FROM goodsininfo l JOIN goodsin USING (giid) WHERE gid = 1)",
    R"(SELECT gid, gname, gotype, gonum, gorprice, goamount, l.gobak, godate
       FROM goodsoutinfo l JOIN goodsout USING (goid) WHERE gid = 1)"};

// total() gives 0 where sum() would give NULL, so an item without any lines still gets a number.
const QString alert_floor = R"(
    SELECT gid, gname, (SELECT total(ginum) FROM goodsininfo WHERE gid = g.gid) -
                       (SELECT total(gonum) FROM goodsoutinfo WHERE gid = g.gid)
    FROM goods g)";

// The %1 takes a WHERE clause for one party, or nothing for all of them. In SQLite, CROSS JOIN
// fixes the join order: the headers are read first and the lines are looked up for each.
const QString dealings_floor = R"(
    SELECT DISTINCT h.giid, gidate, gitype, gid, gname, ginum, gidprice, girprice, giamount,
                    l.gibak, giinputer
    FROM goodsin h CROSS JOIN goodsininfo l ON l.giid = h.giid %1 ORDER BY gidate, h.giid)";

} // namespace

// Only the directory is kept here. The program and its main window stay null until
// everyday_actions makes them, so the other two measurements cannot run before it.
Workbench::Workbench(QString directory) : directory_(std::move(directory)) {}

Measurements Workbench::everyday_actions() {
    // time_start leaves the program of its last run in app_, and the rest of the benchmark works
    // with that one.
    Measurements all = {{"start to the sign-in window", time_start()}};
    // No one signs in: the user is set directly, with the name that the generated warehouse
    // contains.
    app_->currentuser = "主管";
    main_ = std::make_unique<w_tb_main>(*app_);
    main_->open();
    work_in(*main_);

    click("pb_out");
    const auto add_order = [this](const Reaction& header) { pop_up("新增记录", {header}); };
    all.push_back({"open a header", time_to_open("w_tb_goodsout_addnew", add_order)});
    // Runs while the header window is open. The lines window is first opened and closed for its
    // own time, then opened once more so that time_lines can work inside it.
    const auto in_header = [&] {
        const auto open_lines = [this](const Reaction& lines) { click("cb_3", {lines}); };
        const QString lines = "w_tb_goodsout_modify_goodsoutinfo";
        all.push_back({"open a lines window", time_to_open(lines, open_lines)});
        open_lines(visit(lines, [&] { std::ranges::copy(time_lines(), back_inserter(all)); }));
    };
    // Each generated order carries this name, so the text can be found in a warehouse of any size.
    double_click_text("lv_list", "主管", {visit("w_tb_goodsout_modify", in_header)});
    return all;
}

double Workbench::time_start() {
    return median_of([this] {
        // The previous run's program is destroyed before the clock starts, so its shutdown is not
        // counted.
        app_.reset();
        double time = 0;
        const Stopwatch watch;
        app_ = std::make_unique<tb>(directory_);
        if (!app_->start())
            qFatal("no connection");
        // The time is read by the script inside the sign-in window, because run() returns only
        // after that window has closed.
        act([this] { w_tb_login(*app_).run(); },
            {visit("w_tb_login", [&] { time = watch.elapsed(); })});
        return time;
    });
}

// Must run inside an open lines window. The ordinary item is used so that the figures do not hinge
// on the one item with an unusually long history.
Measurements Workbench::time_lines() {
    const QString name = goods_name(ordinary_gid);
    // The clock starts again once the item has been double-clicked, so opening the picker and
    // finding the row in it are left out.
    const auto pick = [&] {
        Stopwatch watch;
        click("cb_2", {window("w_tb_select_goods", [&] {
                  double_click_text("dw_1", name);
                  watch.restart();
              })});
        return watch.elapsed();
    };
    const auto add = [&] {
        pick();
        type("sle_gonum", "1");
        const Stopwatch watch;
        click("cb_new");
        return watch.elapsed();
    };
    const auto remove = [&] {
        // The reaction is wrapped so that the clock starts when the question is answered, not when
        // it is asked. The old response is copied into the lambda first, since the assignment
        // replaces the one it came from.
        Reaction yes =
            agree("删除确认",
                  QString("您真的要删除选中的货品编码为: %1 的出库货品吗？").arg(ordinary_gid));
        Stopwatch watch;
        yes.respond = [&, answer = yes.respond] {
            watch.restart();
            answer();
        };
        click_text("lv_1", name + "  /  单位仓库");
        click("cb_del", {yes});
        return watch.elapsed();
    };
    // Each timed add is followed by an untimed delete, and each timed delete comes after an
    // untimed add. All seven runs thus start from the same lines, and the order ends up as it was.
    const auto time_add = [&] {
        const double time = add();
        remove();
        return time;
    };
    const auto time_remove = [&] {
        add();
        return remove();
    };
    return {{"pick an ordinary item, once the picker has closed", median_of(pick)},
            {"add a line, commit included", median_of(time_add)},
            {"delete a line, commit included", median_of(time_remove)}};
}

Measurements Workbench::large_results() {
    Measurements all;
    // The time is an argument, so the action has been measured before its floor is taken. The
    // floor reads the same database file through a connection of its own.
    const auto record = [&](const QString& action, double time, const QStringList& floor) {
        all.push_back({action, time, floor_of(app_->sqlca.file(), floor)});
    };
    const auto time_click = [this](const QString& button) {
        return time_of([&] { click(button); });
    };

    // Each entry holds the label to print, the tree item to click and the table whose full scan is
    // the floor.
    const QStringList lists[] = {{"inbound orders", "入库管理", "goodsin"},
                                 {"outbound orders", "出库管理", "goodsout"},
                                 {"goods", "货品信息管理", "goods"},
                                 {"suppliers", "供货方管理", "inputer"},
                                 {"receivers", "收货方管理", "outputer"}};
    for (const QStringList& list : lists) {
        record("record list: " + list[0], time_of([&] { click_text("tv_list", list[1]); }),
               {"SELECT * FROM " + list[2]});
    }
    in_window("w_tb_query_goods", "货品库存查询", [&] {
        const auto open = [this](const Reaction& picker) { click("cb_1", {picker}); };
        record("goods picker", time_to_open("w_tb_select_goods", open),
               {"SELECT gtype, gname, gid FROM goods"});
        // The timed openings choose nothing, so the picker is opened once more to select the item
        // that the history needs.
        open(pick_goods(goods_name(busiest_gid)));
        record("history of the busiest item", time_click("cb_2"), {history_floor});
    });
    in_window("w_tb_query_goodsinout", "货品出入库查询", [&] {
        click("cb_1", {pick_goods(goods_name(busiest_gid))});
        record("movements of the busiest item", time_click("cb_2"), movements_floor);
    });
    in_window("w_tb_query_alert", "库存报警查询",
              [&] { record("alert table", time_click("cb_1"), {alert_floor}); });
    in_window("w_tb_query_inputer_trans", "供货方交易查询", [&] {
        // The floor takes its party from the box after the selection, so both sides query the same
        // one.
        find<QComboBox>("ddlb_1").setCurrentIndex(0);
        record("dealings with one party", time_click("cb_2"),
               {dealings_floor.arg("WHERE giinputer = '" + text("ddlb_1") + "'")});
    });
    // Here the opening of the window is timed and no button is clicked; the floor has no party
    // filter to match.
    record("dealings with all parties", time_to_open("w_tb_query_inputer_trans", "供货方交易查询"),
           {dealings_floor.arg("")});
    record("log window", time_to_open("w_tb_log", "软件日志设置"),
           {"SELECT * FROM logs ORDER BY ldate, ltime"});
    return all;
}

Measurements Workbench::presentation() {
    Measurements all;
    // Timed apart from its query: the graph is filled behind the table page, and then brought up.
    const auto time_graphs = [&](const QString& graph, const QString& styles, const Script& fill) {
        for (const auto& [style, kind] : {std::pair("柱状图", "columns"), {"线形图", "lines"}}) {
            choose(styles, style);
            const auto draw = [&] {
                auto& pages = find<QTabWidget>("tab_1");
                // Each run goes back to page 0, since Qt does nothing when asked for the page that
                // is already current, and the second switch would then measure no drawing.
                act([&] {
                    fill();
                    pages.setCurrentIndex(0);
                });
                const Stopwatch watch;
                act([&] { pages.setCurrentIndex(1); });
                return watch.elapsed();
            };
            all.push_back({"draw the " + graph + " as " + kind, median_of(draw)});
        }
    };
    in_window("w_tb_query_goods", "货品库存查询", [&] {
        click("cb_1", {pick_goods(goods_name(busiest_gid))});
        click("rb_2");
        // A start date far before the first order brings all ten years into the graph.
        wf_setdate(&find<uo_comctl_datetime>("uo_h1"), QDate(1900, 1, 1));
        // This runs inside the robot's act, so the widgets are driven directly and not through the
        // robot's click.
        time_graphs("ten years' history", "ddlb_h1", [this] {
            find<QTabWidget>("tab_1").setCurrentIndex(1);
            settle();
            find<QPushButton>("cb_2").click();
        });
    });
    in_window("w_tb_query_alert", "库存报警查询", [&] {
        time_graphs("alert of all goods", "ddlb_1", [this] { find<QPushButton>("cb_1").click(); });
    });

    // The inbound list is brought up again before each run and outside the time, so only the menu
    // command is measured.
    const auto time_menu_item = [this](const QString& item) {
        return median_of([&] {
            click("pb_in");
            const Stopwatch watch;
            pop_up(item);
            return watch.elapsed();
        });
    };
    all.push_back({"switch the inbound orders to the icon view", time_menu_item("图标方式显示")});
    all.push_back({"sort the inbound orders", time_menu_item("按降序排列")});
    return all;
}

// Counts the whole action until it returns. time_to_open stops earlier, inside the opened window,
// and so leaves out the closing.
double Workbench::time_of(const Script& action) {
    return median_of([&] {
        const Stopwatch watch;
        action();
        return watch.elapsed();
    });
}

double Workbench::time_to_open(const QString& name,
                               const std::function<void(const Reaction&)>& open) {
    return median_of([&] {
        double time = 0;
        const Stopwatch watch;
        // `visit` runs the script once the window is there; the time is noted at that point and
        // carried out through the captured variable.
        open(visit(name, [&] { time = watch.elapsed(); }));
        return time;
    });
}

double Workbench::time_to_open(const QString& name, const QString& function) {
    return time_to_open(name,
                        [&](const Reaction& opens) { click_text("tv_list", function, {opens}); });
}

// The script runs while the window is open, so clicks and look-ups in it are meant for that
// window.
void Workbench::in_window(const QString& name, const QString& function, const Script& script) {
    click_text("tv_list", function, {visit(name, script)});
}

QString Workbench::goods_name(int gid) {
    return store::goods_name(app_->sqlca, gid);
}
