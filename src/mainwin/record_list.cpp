// The main window's record list.
#include "mainwin/record_list.h"

#include "controls/look.h"
#include "controls/pictures.h"
#include "runtime/text.h"
#include "store/goods.h"
#include "store/orders.h"
#include "store/parties.h"

using store::GoodsFields;
using store::OrderFields;
using store::PartyFields;

namespace {

// Fills the record list with orders, goods or parties and keeps the chosen sort order. Each
// `f_set_lv_` function gives `fill` the columns and a callback that reads the rows. The first
// column has a double role: its text is also the row's label and what the list is sorted by. For
// an order numbered 12 from party A that text is `12:A` followed by the date in brackets.
QString order_label(const Rows& rows, int row) {
    return rows.text(row, OrderFields::id) + u':' + rows.text(row, OrderFields::party) + u'(' +
           rows.text(row, OrderFields::date) + u')';
}

// Parses the stored text and writes it in the long form, while the first column shows the date as
// stored.
QString order_date(const Rows& rows, int row) {
    return long_date_text(to_date(rows.text(row, OrderFields::date)));
}

QString goods_label(const Rows& rows, int row) {
    return rows.text(row, GoodsFields::gid) + u':' + rows.text(row, GoodsFields::gname);
}

// clang-format off
std::vector<Column> order_columns(const QString& movement, const QString& party) {
    // `movement` is a prefix: 入库 gives the headings 入库单编码, 入库日期 and 入库金额.
    return {
        {movement + "单编码", 1000, order_label},
        {movement + "日期",    500, order_date},
        {party,               1000, plain(OrderFields::party)},
        {movement + "金额",    400, plain(OrderFields::sum)},
        {"操作用户",           400, plain(OrderFields::user)},
        {"备注",              2000, plain(OrderFields::remark)},
    };
}

std::vector<Column> goods_columns() {
    return {
        {"货品编码",      500, goods_label},
        {"名称及型号",   1000, plain(GoodsFields::gname)},
        {"类型",          400, plain(GoodsFields::gtype)},
        {"单位",          400, plain(GoodsFields::gunit)},
        {"缺省入库价格",  500, plain(GoodsFields::ginprice)},
        {"缺省出库价格",  500, plain(GoodsFields::goutprice)},
        {"缺省仓位",      500, plain(GoodsFields::gstore)},
        {"备注",         2000, plain(GoodsFields::gbak)},
    };
}

std::vector<Column> party_columns(const QString& party) {
    return {
        {party + "名称", 1000, plain(PartyFields::name)},
        {"类型",          400, plain(PartyFields::type)},
        {"联系人",        400, plain(PartyFields::person)},
        {"电话",          400, plain(PartyFields::tel)},
        {"传真",          400, plain(PartyFields::fax)},
        {"手机",          400, plain(PartyFields::mobile)},
        {"电子邮件",     1000, plain(PartyFields::email)},
        {"备注",         2000, plain(PartyFields::remark)},
    };
}
// clang-format on

} // namespace

RecordList::RecordList(QWidget* parent, const QString& currentdirectory) : ListView(parent) {
    setFont(song_font(10));
    // The picture is loaded once, when the lambda is made, and is the same for each row.
    table().set_picture([item = picture(currentdirectory, "item.bmp")](int) { return item; });
}

void RecordList::fill(std::vector<Column> columns, const std::function<Rows()>& read_rows) {
    // The columns must be set before the rows are sorted, because `sort` applies the first
    // column's text function to the new rows.
    set_columns(std::move(columns));
    // A refill thus also leaves the icon view, if that was on.
    show_report();
    table().set_rows(read_rows());
    sort();
}

void RecordList::set_sort_order(Qt::SortOrder order) {
    // The selection is remembered by row, since sorting changes the line on which a row appears.
    // With nothing selected, -1 is passed on to `select_row`.
    const auto selected = selected_line();
    const int selected_row = selected ? table().row_at(*selected) : -1;
    sort_order_ = order;
    sort();
    select_row(selected_row);
}

// Takes a row, not a line; `m_tb_pop1::selection` translates before it calls this.
QString RecordList::label_of(int row) const {
    return table().columns().front().text(table().rows(), row);
}

void RecordList::sort() {
    // Until an order is chosen, the rows stay as the store returned them. A chosen order then also
    // holds for later fills, including those from another table.
    if (sort_order_)
        table().sort_by(table().columns().front().text, Digits::by_value, *sort_order_);
}

void f_set_lv_goodsin(Transaction& sqlca, RecordList& list) {
    // `fill` calls the callback before it returns and does not keep it, so capturing by reference
    // is enough here and in the functions below.
    list.fill(order_columns("入库", "供货方"),
              [&] { return store::order_list(sqlca, Direction::inbound); });
}

void f_set_lv_goodsout(Transaction& sqlca, RecordList& list) {
    list.fill(order_columns("出库", "收货方"),
              [&] { return store::order_list(sqlca, Direction::outbound); });
}

void f_set_lv_goods(Transaction& sqlca, RecordList& list) {
    list.fill(goods_columns(), [&] { return store::goods_list(sqlca); });
}

void f_set_lv_inputer(Transaction& sqlca, RecordList& list) {
    list.fill(party_columns("供货方"),
              [&] { return store::party_list(sqlca, Direction::inbound); });
}

// Suppliers and receivers share one column layout and one store call; the heading word and the
// direction tell them apart, and the two must be changed together.
void f_set_lv_outputer(Transaction& sqlca, RecordList& list) {
    list.fill(party_columns("收货方"),
              [&] { return store::party_list(sqlca, Direction::outbound); });
}
