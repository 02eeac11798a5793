// One item's inbound and outbound lines.
#include "queries/w_tb_query_goodsinout.h"

#include "controls/arranging.h"
#include "queries/pages.h"
#include "runtime/text.h"
#include "store/listings.h"

#include <QApplication>
#include <QScreen>

#include <array>

using Field = store::MovementFields;

namespace {

/// The columns show the fields in their order.
struct Grid {
    // Decides which lines retrieve() asks the store for.
    Direction direction;
    // Headings and widths are looked up by field number, so an entry's place must match its field;
    // moving one in a single array mislabels or missizes a column.
    std::array<const char*, 8> headings;
    std::array<int, 8> widths;
    // Formats both the cells and the totals, so the two look alike within a grid. The inbound grid
    // uses grouped_text, the outbound one number_text.
    QString (*number_form)(double);
};

// clang-format off
constexpr Grid dw_tb_query_goodsinout = {
    Direction::inbound,
    {"货品编码", "名称与型号", "入库类型", "入库数量", "入库价格", "入库金额", "备注", "入库日期"},
    {265,        960,          453,        347,        384,        370,        1467,   370},
    grouped_text,
};

constexpr Grid dw_tb_query_goodsinout_out = {
    Direction::outbound,
    {"货品编码", "名称和型号", "出库类型", "出库数量", "出库价格", "出库金额", "备注", "出库日期"},
    {288,        869,          443,        375,        361,        379,        1065,   338},
    number_text,
};
// clang-format on

std::vector<Column> columns_of(const Grid& grid) {
    // The code below finds a column by its field number. That holds only while the fields start at
    // 0 with Field::gid and run without a gap to Field::date.
    std::vector<Column> columns;
    for (int field = Field::gid; field <= Field::date; ++field)
        columns.push_back({grid.headings[field], grid.widths[field], plain(field)});

    for (const int field : {Field::quantity, Field::price, Field::amount}) {
        columns[field].alignment = Qt::AlignRight;
        // The function pointer is copied into the lambda, which therefore does not depend on the
        // `grid` reference after this function returns.
        columns[field].text = [field, form = grid.number_form](const Rows& rows, int row) {
            return form(rows.number(row, field));
        };
    }
    columns[Field::gid].alignment = Qt::AlignRight;
    columns[Field::date].heading_alignment = Qt::AlignLeft;
    // The palette is read each time a style is asked for, not once when the columns are built.
    columns[Field::quantity].style = [](const Rows& /*rows*/, int /*row*/) {
        return CellStyle{.bold = true, .background = QApplication::palette().window().color()};
    };
    return columns;
}

void retrieve(GridView& view, const Grid& grid, Transaction& sqlca, qint32 gid) {
    store::Movements movements = store::movements(sqlca, grid.direction, gid);
    const CellStyle bold{.bold = true};
    // The band is given the row count as its place: 12 for twelve lines, 0 for none. The count and
    // the totals must be taken before the rows are moved into the table below.
    Band totals{movements.rows.size(),
                {
                    {Field::type, "合计: ", bold, Qt::AlignRight},
                    {Field::quantity, grid.number_form(movements.total_quantity), bold},
                    {Field::price, grid.number_form(movements.total_price), bold},
                    {Field::amount, grid.number_form(movements.total_amount), bold},
                }};
    view.table().set_rows(std::move(movements.rows), {std::move(totals)});
}

} // namespace

w_tb_query_goodsinout::w_tb_query_goodsinout(tb& app, QWidget* parent)
    : ItemQuery(app, parent, "w_tb_query_goodsinout", "货品出入库查询", "查询出入库") {
    // The window is 4900 units wide, or as wide as the screen's available area if that is
    // narrower.
    set_size(std::min(4900, to_units(screen()->availableSize()).width()), 2000);
    auto* pages = named<QTabWidget>(this, "tab_1");
    inbound_ = named<GridView>(pages, "dw_1", columns_of(dw_tb_query_goodsinout));
    outbound_ = named<GridView>(pages, "dw_2", columns_of(dw_tb_query_goodsinout_out));
    add_page(*pages, "货品入库", {inbound_});
    add_page(*pages, "货品出库", {outbound_});

    setLayout(column_of({framed(this, "gb_1", row_of({item_row(), query_button()})),
                         framed(this, "gb_2", column_of({pages}))}));
    set_tab_order({pick_button(), query_button(), pages, inbound_, outbound_});
}

void w_tb_query_goodsinout::query(qint32 gid) {
    // Should a read fail, no list may go on showing another item.
    inbound_->table().clear();
    outbound_->table().clear();
    // The inbound list is filled first. If the outbound read then fails, the inbound lines stay,
    // and they belong to the right item.
    retrieve(*inbound_, dw_tb_query_goodsinout, app_.sqlca, gid);
    retrieve(*outbound_, dw_tb_query_goodsinout_out, app_.sqlca, gid);
}
