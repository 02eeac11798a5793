// The order lines of one or of all suppliers, or receivers.
#include "queries/dealings_query.h"

#include "runtime/text.h"
#include "store/listings.h"
#include "store/parties.h"

using Field = store::DealingFields;

namespace {

// clang-format off
constexpr DealingsQuery::Variant of_suppliers = {
    .direction   = Direction::inbound,
    .window      = "w_tb_query_inputer_trans",
    .title       = "供货方交易查询",
    .label       = "选择供货方: ",
    .query_text  = "查询供货方交易",
    .all_parties = "所有供货方",
    .headings    = {"入库单编码", "入库日期", "入库类型", "货品编码", "名称和型号", "入库数量",
                    "缺省入库价格", "实际入库价格", "入库金额", "备注", "供货方"},
    .date_first  = false,
    .height      = 2072,
    .upper_frame = {  27,   4, 3342,  168},
    .lower_frame = {  27, 136, 3342, 1780},
    .button      = {1449,  56,  430,   92},
    .grid        = {  55, 188, 3273, 1700},
};

// The headings are looked up by field number, so they stay in field order, id before date, even
// though date_first shows the date first.
constexpr DealingsQuery::Variant of_receivers = {
    .direction   = Direction::outbound,
    .window      = "w_tb_query_outputer_trans",
    .title       = "收货方交易查询",
    .label       = "选择收货方: ",
    .query_text  = "查询收货方交易",
    .all_parties = "所有收货方",
    .headings    = {"出库单编码", "出库日期", "出库类型", "货品编码", "名称和型号", "出库数量",
                    "缺省出库价格", "实际出库价格", "出库金额", "备注", "收货方"},
    .date_first  = true,
    .height      = 2152,
    .upper_frame = {  27,   4, 3337,  168},
    .lower_frame = {  27, 136, 3337, 1864},
    .button      = {1454,  52,  430,   92},
    .grid        = {  55, 188, 3269, 1784},
};

// The columns are listed in field order, so until the swap a column's position equals its field
// number. Code that addresses a column by its field, as bands_of() does for price and amount,
// depends on that.
std::vector<Column> columns_of(const DealingsQuery::Variant& variant) {
    const auto& heading = variant.headings;
    std::vector<Column> columns = {
        {heading[Field::id],            250, plain(Field::id),              Qt::AlignRight},
        {heading[Field::date],          275, plain(Field::date)},
        {heading[Field::type],          210, plain(Field::type)},
        {heading[Field::gid],           210, plain(Field::gid),             Qt::AlignRight},
        {heading[Field::gname],         555, plain(Field::gname)},
        {heading[Field::quantity],      215, grouped(Field::quantity),      Qt::AlignRight},
        {heading[Field::default_price], 295, grouped(Field::default_price), Qt::AlignRight},
        {heading[Field::price],         295, grouped(Field::price),         Qt::AlignRight},
        {heading[Field::amount],        330, grouped(Field::amount),        Qt::AlignRight},
        {heading[Field::remark],        200, plain(Field::remark)},
        {heading[Field::party],         365, plain(Field::party),           Qt::AlignLeft, Qt::AlignLeft},
    };
    // Swapping whole columns moves heading, width and alignment together. The date then stands in
    // column 0, the number that retrieve() passes on for this variant.
    if (variant.date_first)
        std::swap(columns[Field::id], columns[Field::date]);
    return columns;
}
// clang-format on

std::vector<Band> bands_of(const store::Dealings& dealings, int date_column) {
    const CellStyle red{.text = Qt::red};
    const CellStyle bold{.bold = true};
    const CellStyle bold_red{.bold = true, .text = Qt::red};

    std::vector<Band> bands;
    // Each day gets a band with its date at its first row and one with its amount at its end. Days
    // covering 0 to 3 and 3 to 5 give bands at 0, 3, 3 and 5; at the shared 3, the first day's
    // amount is pushed before the next day's date.
    for (const auto& [first, end, amount] : dealings.days) {
        const QString date = dealings.rows.text(first, Field::date);
        // The date's column is passed in because the swap can move it; price and amount keep their
        // places, so their field numbers will do.
        bands.push_back({first, {{date_column, date, red}}, Qt::TopEdge | Qt::BottomEdge});
        bands.push_back({end, {{Field::amount, grouped_text(amount), bold}}, Qt::TopEdge});
    }
    // Added outside the loop, so an empty result still gets its total, in a single band at 0. The
    // caption sits in the price column, next to the amount.
    bands.push_back({dealings.rows.size(),
                     {{Field::price, "合计：", bold_red},
                      {Field::amount, grouped_text(dealings.total_amount), bold_red}}});
    return bands;
}

} // namespace

w_tb_query_inputer_trans::w_tb_query_inputer_trans(tb& app, QWidget* parent)
    : DealingsQuery(app, parent, of_suppliers) {}

w_tb_query_outputer_trans::w_tb_query_outputer_trans(tb& app, QWidget* parent)
    : DealingsQuery(app, parent, of_receivers) {}

DealingsQuery::DealingsQuery(tb& app, QWidget* parent, const Variant& variant)
    : Window(app, parent, variant.window, variant.title), variant_(variant) {
    set_size(3392, variant.height);
    add<GroupBox>("gb_1", variant.upper_frame);
    add<GroupBox>("gb_2", variant.lower_frame);
    party_ = field<DropList>({"st_1", variant.label, 55, 311}, "ddlb_1", {366, 56, 1079, 92});
    auto* ask = button("cb_2", variant.query_text, variant.button,
                       [this] { read([this] { retrieve(); }); });
    lines_ = add<GridView>("dw_1", variant.grid, columns_of(variant));

    // Makes the Enter key run the query.
    set_default_button(ask);
    set_tab_order({ask, party_, lines_});
}

void DealingsQuery::load() {
    party_->set_items(store::party_names(app_.sqlca, variant_.direction));
    // The entry for all parties is remembered by index and not by text, so a party that happens to
    // bear the same name can still be queried by itself.
    all_parties_index_ = party_->add_item(variant_.all_parties);
    party_->setCurrentIndex(all_parties_index_);
    // The window opens with the lines of all parties already listed.
    retrieve();
}

void DealingsQuery::retrieve() {
    // Stays empty when all parties are chosen, which asks the store for lines without a party
    // filter.
    std::optional<QString> party;
    if (party_->currentIndex() != all_parties_index_)
        party = party_->entry();

    lines_->table().clear(); // first, so that two large results are never held at once
    store::Dealings dealings = store::dealings(app_.sqlca, variant_.direction, party);
    // The bands must be built before the next statement, because they read the dates from the rows
    // that it moves away.
    std::vector<Band> bands = bands_of(dealings, variant_.date_first ? 0 : 1);
    lines_->table().set_rows(std::move(dealings.rows), std::move(bands));
}
