// One item's stock history.
#include "queries/w_tb_query_goods.h"

#include "controls/arranging.h"
#include "runtime/text.h"
#include "store/orders.h"
#include "store/stock.h"

using Field = store::HistoryFields;

namespace {

// clang-format off
const std::vector<Column> dw_tb_query_goods_list = {
    {"日期",     560, plain(Field::dt)},
    {"入库数量", 590, plain(Field::goodsinnum),  Qt::AlignRight},
    {"出库数量", 590, plain(Field::goodsoutnum), Qt::AlignRight},
    {"库存数量", 590, plain(Field::goodsnum),    Qt::AlignRight},
};
// clang-format on

} // namespace

// The order of the steps matters: build_pages() creates pages_ before the layout takes it, and
// mode_row(), called while the layout is put together, creates the date boxes and the style list
// that the lines after it use.
w_tb_query_goods::w_tb_query_goods(tb& app, QWidget* parent)
    : ItemQuery(app, parent, "w_tb_query_goods", "货品库存查询", "查询库存") {
    build_pages();
    setLayout(column_of({framed(this, "gb_1", column_of({item_row(), mode_row()})),
                         framed(this, "gb_2", column_of({pages_}))}));

    wf_setdate(last_day_, QDate::currentDate());
    // Both ends count, so the graph at first covers 31 days: today and the 30 days before it.
    wf_setdate(first_day_, QDate::currentDate().addDays(-30));
    set_tab_order({pick_button(), query_button(), style_, pages_, history_});
}

QLayout* w_tb_query_goods::mode_row() {
    constexpr auto short_date = uo_comctl_datetime::Format::short_date;
    auto* as_table = named<RadioButton>(this, "rb_1", "表格显示");
    as_table->setChecked(true);
    as_graph_ = named<RadioButton>(this, "rb_2", "图形显示");
    first_day_ = named<uo_comctl_datetime>(this, "uo_h1", short_date);
    last_day_ = named<uo_comctl_datetime>(this, "uo_h2", short_date);
    first_day_->setFixedWidth(pixels_across(380));
    last_day_->setFixedWidth(pixels_across(380));
    style_ = named<GraphStyleList>(this, "ddlb_h1");
    auto* first_label = named<Label>(this, "st_h1", "开始日期: ");
    auto* last_label = named<Label>(this, "st_h2", "终止日期: ");
    auto* style_label = named<Label>(this, "st_h3", "样式:");

    // Click focus keeps these controls out of the Tab chain, which is why set_tab_order() in the
    // constructor leaves them out.
    for (QWidget* control : QWidgetList{as_table, as_graph_, first_day_, last_day_})
        control->setFocusPolicy(Qt::ClickFocus);
    for (QWidget* option :
         QWidgetList{first_label, last_label, first_day_, last_day_, style_label, style_}) {
        // A hidden option keeps its space, so the row does not shift when the user switches
        // between table and graph.
        QSizePolicy keeps_its_room = option->sizePolicy();
        keeps_its_room.setRetainSizeWhenHidden(true);
        option->setSizePolicy(keeps_its_room);
        option->hide();
        // The table button starts checked, so the options start hidden. The graph button's
        // toggled(bool) then shows them when it is checked and hides them when it is not.
        connect(as_graph_, &QRadioButton::toggled, option, &QWidget::setVisible);
    }

    return row_of({named<Label>(this, "st_3", "查询结果显示方式:  "),
                   column_of({as_table, as_graph_}), stretch,
                   column_of({row_of({first_label, first_day_}), row_of({last_label, last_day_})}),
                   stretch, style_label, style_, stretch, query_button()});
}

void w_tb_query_goods::build_pages() {
    pages_ = named<QTabWidget>(this, "tab_1");
    history_ = named<GridView>(pages_, "dw_1", dw_tb_query_goods_list);
    history_->setShowGrid(true);
    graph_ = named<Graph>(pages_, "gr_1");
    graph_->setMinimumSize(to_pixels({2432, 1044}));
    add_page(*pages_, "表格显示", {history_});
    add_page(*pages_, "图形显示", {graph_});
}

void w_tb_query_goods::query(qint32 gid) {
    // The indexes follow the add_page() calls in build_pages(): 0 is the table, 1 the graph.
    pages_->setCurrentIndex(as_graph_->isChecked() ? 1 : 0);
    if (!as_graph_->isChecked())
        return f_set_query_goods_lv(gid);
    graph_->set_graphtype(style_->type());
    f_set_query_goods_gr(gid);
}

void w_tb_query_goods::f_set_query_goods_lv(qint32 gid) {
    // Cleared before either read, so a failure can't leave another item's rows in the table.
    history_->table().clear();
    if (!store::any_order_exists(app_.sqlca)) {
        // The graph is emptied too, since this path also runs in table mode, where nothing else
        // has reset it.
        graph_->reset();
        return refuse("目前没有入库单、出库单、入库货品和出库货品信息！");
    }
    history_->table().set_rows(store::stock_history(app_.sqlca, gid));
}

void w_tb_query_goods::f_set_query_goods_gr(qint32 gid) {
    // Reset comes before the reads, so a storage error leaves an empty graph.
    graph_->reset();
    // The graph has no read of its own: this call fills the table, and the points are taken from
    // its rows.
    f_set_query_goods_lv(gid);
    const Rows& history = history_->table().rows();
    // Empty after the refusal above or for an item without history; the graph then gets no series.
    if (history.empty())
        return;

    // The numbers follow the sorted names, 出库数量, 库存数量, 入库数量, and not the add_series() calls below.
    // 入库数量 is added first but is series 3, so a new name needs its number checked.
    enum { issued = 1, stock, received }; // the graph numbers its series in pinyin order
    graph_->add_series("入库数量");
    graph_->add_series("出库数量");
    graph_->add_series("库存数量");
    const QDate first = wf_getdate(first_day_);
    const QDate last = wf_getdate(last_day_);
    for (int row = 0; row < history.size(); ++row) {
        const QString day = history.text(row, Field::dt);
        // The dates limit the graph alone; the table keeps the whole history. Both ends are
        // included: from 1 to 31 March, a row of either day is drawn and one of 28 February is
        // skipped. If the first day is after the last, no row is drawn.
        if (const QDate date = to_date(day); date < first || date > last)
            continue;
        graph_->add_data(issued, history.number(row, Field::goodsoutnum), day);
        graph_->add_data(stock, history.number(row, Field::goodsnum), day);
        graph_->add_data(received, history.number(row, Field::goodsinnum), day);
    }
}
