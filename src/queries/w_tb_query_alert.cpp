// Every item's stock against the alert threshold.
#include "queries/w_tb_query_alert.h"

#include "app/settings.h"
#include "controls/arranging.h"
#include "runtime/text.h"
#include "store/stock.h"

using Field = store::AlertFields;

namespace {

// Lists stock beside a threshold and draws the same rows as a graph. load() puts the stored
// threshold in the box; query() checks the entry, empties both views, reads the rows into the
// table and hands them to fill_graph(). The difference column gets its colours here, row by row:
// white on red below zero, black on grey at zero, black on white above.
CellStyle colour_of_difference(const Rows& rows, int row) {
    const double difference = rows.number(row, Field::result);
    if (difference < 0)
        return {.bold = true, .text = Qt::white, .background = QColor(255, 0, 0)};
    return {.text = Qt::black, .background = difference == 0 ? QColor(192, 192, 192) : Qt::white};
}

// clang-format off
const std::vector<Column> dw_tb_query_alert_list = {
    {"货品编码",      320, plain(Field::gid),    Qt::AlignRight},
    {"名称及型号",   1280, plain(Field::gname)},
    {"库存数量",      440, plain(Field::gnum),   Qt::AlignRight},
    {"库存报警阈值",  440, plain(Field::tv),     Qt::AlignRight},
    {"差异",          440, plain(Field::result), Qt::AlignRight, {}, colour_of_difference},
};
// clang-format on

} // namespace

w_tb_query_alert::w_tb_query_alert(tb& app, QWidget* parent)
    : Window(app, parent, "w_tb_query_alert", "库存报警查询") {
    threshold_ = named<NumberBox>(this, "sle_tv", "#####", NumberBox::Spin::from_zero);
    threshold_->setAlignment(Qt::AlignCenter);
    threshold_->setFixedWidth(pixels_across(400));
    style_ = named<GraphStyleList>(this, "ddlb_1");
    auto* ask = button("cb_1", "库存报警查询", [this] { query(); });

    auto* pages = named<QTabWidget>(this, "tab_1");
    // The legend puts the colours of colour_of_difference() into words, so the two must change
    // together.
    auto* legend = named<Label>(
        pages, "st_3",
        "红色表示库存小于报警阈值，灰色表示库存等于报警阈值，白色表示库存大于报警阈值。");
    legend->setAlignment(Qt::AlignCenter);
    items_ = named<GridView>(pages, "dw_1", dw_tb_query_alert_list);
    items_->setShowGrid(true);
    graph_ = named<Graph>(pages, "gr_1");
    graph_->setMinimumSize(to_pixels({2999, 1412}));
    add_page(*pages, "表格显示", {legend, items_});
    add_page(*pages, "图形显示", {graph_});

    auto* options = row_of({named<Label>(this, "st_1", "库存报警阈值: "), threshold_,
                            named<Label>(this, "st_2", "样式: "), style_, ask, stretch});
    setLayout(column_of({framed(this, "gb_1", options), pages}));
    set_default_button(ask);
    set_tab_order({threshold_, style_, ask, pages, items_});
}

void w_tb_query_alert::load() {
    threshold_->set_value(to_number(f_get_profile(app_, "System", "ThresholdValue")));
}

void w_tb_query_alert::query() {
    // Text that yields no integer counts as 0 and is refused together with zero and negative
    // numbers.
    const qint32 threshold = to_integer(threshold_->text()).value_or(0);
    if (threshold <= 0) {
        refuse("库存报警阈值必须大于0！", threshold_);
        threshold_->set_value(0);
        // The refusal returns before anything is cleared, so earlier results stay on show. The 0
        // is selected, ready to be typed over.
        return threshold_->selectAll();
    }

    TableModel& table = items_->table();
    // Both views are emptied before the read, so a failed one leaves no results of an earlier
    // threshold.
    table.clear();
    graph_->reset();
    if (read([&] { table.set_rows(store::stock_alert(app_.sqlca, threshold)); }))
        fill_graph(table.rows());
}

void w_tb_query_alert::fill_graph(const Rows& items) {
    // These numbers must follow the sorted names, not the order of the add_series() calls: 库存 is
    // added first but is series 2, because 差异 sorts before it. Renaming a series can change its
    // number.
    enum { difference = 1, stock, threshold }; // the graph numbers its series in pinyin order
    graph_->add_series("库存");
    graph_->add_series("阈值");
    graph_->add_series("差异");
    // The style is read here, once per query.
    graph_->set_graphtype(style_->type());
    for (int row = 0; row < items.size(); ++row) {
        const QString name = items.text(row, Field::gname);
        graph_->add_data(difference, items.number(row, Field::result), name);
        graph_->add_data(stock, items.number(row, Field::gnum), name);
        graph_->add_data(threshold, items.number(row, Field::tv), name);
    }
}
