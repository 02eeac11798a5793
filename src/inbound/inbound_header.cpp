// The headers of a new and of a stored inbound order.
#include "inbound/inbound_header.h"

#include "inbound/inbound_lines.h"

namespace {

// Two variant tables turn the shared HeaderForm into the windows for a new and for a stored
// inbound order. Both take their captions, control names and messages from the one `inbound` side,
// and they differ in window name, height, save text, log text and the lines window class they
// name. The constructors hand the matching table to the base class, with no order id for a new
// order and with `giid` for a stored one.
constexpr HeaderForm::Side inbound = {
    .direction = Direction::inbound,
    .title = "入库管理",
    .id = {"入库单编码: ", "sle_giid"},
    .date = {"入库日期: ", "uo_gidate"},
    .party = {"供货方: ", "ddlb_giinputer"},
    .sum = {"入库金额: ", "sle_gisum"},
    .user_name = "sle_giuser",
    .remark_name = "mle_gibak",
    .lines_text = "入库货品>>",

    .no_parties = "目前没有任何供货方信息，请首先设置供货方信息！",
    .no_id = "请首先设置入库单编码！",
    .no_sum = "入库金额应为数字，并且不能为空！",
    .zero_sum = "请输入该入库单对应的入库货品信息！",
};

QString added_text(const OrderHeader& order) {
    return "新增进货管理，进货单编码: " + QString::number(order.id) + " 供货方: " + order.party;
}

QString changed_text(const OrderHeader& order) {
    return "修改进货管理，进货单编码: " + QString::number(order.id) + " 供货方: " + order.party;
}

constexpr HeaderForm::Variant new_order = {
    .side = inbound,
    .window = "w_tb_goodsin_addnew",
    .height = 1252,
    .save_text = "新增入库单",
    .log_text = added_text,
    .book_lines = LinesForm::book<w_tb_goodsin_addnew_goodsininfo>,
};

// The side is shared with `new_order`, so a caption or message changed there changes in both
// windows.
constexpr HeaderForm::Variant stored_order = {
    .side = inbound,
    .window = "w_tb_goodsin_modify",
    .height = 1248,
    .save_text = "修改入库单",
    .log_text = changed_text,
    .book_lines = LinesForm::book<w_tb_goodsin_modify_goodsininfo>,
};

} // namespace

w_tb_goodsin_addnew::w_tb_goodsin_addnew(tb& app, QWidget* parent)
    : HeaderForm(app, parent, new_order, std::nullopt) {}

w_tb_goodsin_modify::w_tb_goodsin_modify(tb& app, QWidget* parent, qint32 giid)
    : HeaderForm(app, parent, stored_order, giid) {}
