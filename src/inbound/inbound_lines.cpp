// The lines windows of a new and of a stored inbound order.
#include "inbound/inbound_lines.h"

namespace {

// Describes the inbound lines window as a LinesForm variant, once for a new and once for a stored
// order. The stored order's variant starts as a copy of the new order's and overrides what
// differs, so a text changed in the first reaches both windows unless it is overridden. Each
// constructor builds its variant afresh and passes it to LinesForm with `giid`.
QString added_text(const OrderLine& line) {
    return QString("新增入库货品信息，货品编码: %1 进货数量: %2").arg(line.gid).arg(line.quantity);
}

// Designated initializers must follow the order in which LinesForm::Variant declares its members,
// so a new entry has to go in at its declared place. `tab_order` repeats control names from the
// entries above it, such as `sle_ginum`; a control that is renamed must be renamed there and in
// `stored_order` too.
LinesForm::Variant new_order() {
    // clang-format off
    return {
        .direction        = Direction::inbound,
        .types            = CodeKind::inbound_type,
        .default_price_of = &Goods::ginprice,
        .refused_amount   = 0,

        .window      = "w_tb_goodsin_addnew_goodsininfo",
        .title       = "入库货品管理",
        .height      = 2092,
        .headings    = {"入库单编码", "入库类型", "货品编码", "名称及型号", "入库数量",
                        "缺省入库价格", "实际入库价格", "入库金额", "备注"},
        .add_text    = "新增入库货品",
        .delete_text = "删除入库货品",
        .id_label    = "入库单编码: ",
        .id_name     = "st_giid",

        .default_price = {{"st_5", "缺省入库单价: ",   1047, 366}, "sle_gidprice", {1408,  884,  526, 92}},
        .goods_name    = {{"st_4", "名称/型号/仓位: ",   55, 393}, "sle_gname",    { 448, 1000, 1486, 92}},
        .type          = {{"st_2", "入库类型: ",         55, 347}, "ddlb_gitype",  { 375, 1144,  567, 92}},
        .quantity      = {{"st_6", "入库数量: ",         55, 366}, "sle_ginum",    { 375, 1248,  567, 92}, "#,###,###,###"},
        .price         = {{"st_7", "实际入库价格: ",    997, 366}, "sle_girprice", {1362, 1240,  567, 92}, "###,###,###.00"},
        .amount        = {{"st_8", "入库金额: ",         55, 366}, "sle_giamount", { 375, 1356,  567, 92}, "###,###,###,###.00"},
        .remark_name   = "mle_gibak",

        .enter_picks_goods = true,
        .tab_order = {"ddlb_gitype", "sle_ginum", "sle_girprice", "mle_gibak",
                      "cb_new", "cb_del", "cb_1", "cb_clear", "cb_2", "lv_1"},

        .no_types          = "入库类型代码为空，请首先设置入库类型代码！",
        .no_goods          = "请首先选择新增货品名称！",
        .bad_quantity      = "入库数量应当为整数！",
        .negative_quantity = "您输入的入库数量为负数，该入库数量无效！",
        .bad_price         = "实际入库价格应当为数字！",
        .bad_amount        = "入库金额应当为数字！",
        .duplicate         = "该入库货品已经存在，一张入库单中不能出现两种相同的入库货品！",
        .no_selection      = "请首先选中一个货品信息记录！",
        .delete_question   = "您真的要删除选中的货品编码为: %1 的入库货品吗？",

        .added_log_text   = added_text,
        .deleted_log_text = "删除入库货品信息，货品编码: %1 进货价格: %2",
    };
    // clang-format on
}

LinesForm::Variant stored_order() {
    LinesForm::Variant variant = new_order();
    // clang-format off
    variant.window        = "w_tb_goodsin_modify_goodsininfo";
    variant.height        = 2104;
    // The whole field is replaced, because the label and the place of the edit change together.
    // The edit starts 73 units further left and is 73 wider, so its right edge stays: 448 + 1486
    // and 375 + 1559 are both 1934.
    variant.goods_name    = {{"st_4", "名称及型号: ", 55, 347}, "sle_gname", {375, 1000, 1559, 92}};
    // Only the masks change in these three fields; label, name and place stay as copied. The
    // quantity has five digit places here and ten in the new order's mask.
    variant.quantity.mask = "#####";
    variant.price.mask    = "###,###.00";
    variant.amount.mask   = "###,###.00";
    // Here `lv_1` comes straight after `cb_del`, not last, so the list is given again in full.
    variant.tab_order     = QStringList{"ddlb_gitype", "sle_ginum", "sle_girprice", "mle_gibak",
                                        "cb_new", "cb_del", "lv_1", "cb_1", "cb_clear", "cb_2"};
    variant.no_goods      = "请首先选择新增货品！";
    // clang-format on
    return variant;
}

} // namespace

w_tb_goodsin_addnew_goodsininfo::w_tb_goodsin_addnew_goodsininfo(tb& app, QWidget* parent,
                                                                 qint32 giid)
    : LinesForm(app, parent, new_order(), giid) {}

w_tb_goodsin_modify_goodsininfo::w_tb_goodsin_modify_goodsininfo(tb& app, QWidget* parent,
                                                                 qint32 giid)
    : LinesForm(app, parent, stored_order(), giid) {}
