// The headers of a new and of a stored outbound order.
#include "outbound/outbound_header.h"

#include "outbound/outbound_lines.h"
#include "runtime/text.h"

namespace {

// Supplies the shared header form with the outbound texts, control names and functions, one
// variant for new and one for stored orders. The windows at the end add no behaviour of their own:
// passing no id makes the form enter a new order, passing goid makes it edit that one. The form
// keeps references to these tables, so they must outlive each window, as constants at namespace
// scope do.
constexpr HeaderForm::Side outbound = {
    .direction = Direction::outbound,
    .title = "出库管理",
    .id = {"出库单编码: ", "sle_goid"},
    .date = {"出库日期: ", "uo_godate"},
    .party = {"收货方: ", "ddlb_gooutputer"},
    .sum = {"出库金额: ", "sle_gosum"},
    .user_name = "sle_gouser",
    .remark_name = "mle_gobak",
    .lines_text = "出库货品>>",

    .no_parties = "目前没有任何收货方信息，请首先设置收货方信息！",
    .no_id = "请首先设置出库单编码！",
    .no_sum = "出库金额应为数字，并且不能为空！",
    .zero_sum = "请输入该出库单对应的出库货品信息！",
};

QString added_text(const OrderHeader& order) {
    return "新增出库记录，出库单编码: " + QString::number(order.id) + " 收货方名称: " + order.party;
}

QString changed_text(const OrderHeader& order) {
    return "修改出库单信息，出库单编码: " + QString::number(order.id) +
           " 出库金额: " + number_text(order.sum);
}

constexpr HeaderForm::Variant new_order = {
    .side = outbound,
    .window = "w_tb_goodsout_addnew",
    .height = 1248,
    .save_text = "新增出库单",
    .log_text = added_text,
    .book_lines = LinesForm::book<w_tb_goodsout_addnew_goodsoutinfo>,
};

// Changes are logged with the sum, whereas a new order is logged with its receiver.
constexpr HeaderForm::Variant stored_order = {
    .side = outbound,
    .window = "w_tb_goodsout_modify",
    .height = 1248,
    .save_text = "修改出库单",
    .log_text = changed_text,
    .book_lines = LinesForm::book<w_tb_goodsout_modify_goodsoutinfo>,
};

} // namespace

w_tb_goodsout_addnew::w_tb_goodsout_addnew(tb& app, QWidget* parent)
    : HeaderForm(app, parent, new_order, std::nullopt) {}

w_tb_goodsout_modify::w_tb_goodsout_modify(tb& app, QWidget* parent, qint32 goid)
    : HeaderForm(app, parent, stored_order, goid) {}
