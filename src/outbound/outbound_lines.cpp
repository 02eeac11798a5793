// The lines windows of a new and of a stored outbound order.
#include "outbound/outbound_lines.h"

#include "runtime/text.h"

namespace {

// Sets up the two outbound lines windows as variants of one form and gives each its own stock box.
// The variant for stored orders starts as a copy of the one for new orders, so a change in
// new_order() reaches both windows unless stored_order() overwrites that field. StockCheckedLines
// decides when the stock figure changes and passes it to show_stock(). The base constructor runs
// before the stock boxes exist, so it must not lead to that call.
QString added_with_quantity(const OrderLine& line) {
    return QString("新增出库货品信息，货品编码: %1 出库数量: %2").arg(line.gid).arg(line.quantity);
}

QString added_with_price(const OrderLine& line) {
    const QString price = number_text(line.price);
    return QString("新增出库货品信息，货品编码: %1 出库价格: %2").arg(line.gid).arg(price);
}

// The designated initialisers have to follow the order in which Variant declares its fields; C++
// rejects any other order.
LinesForm::Variant new_order() {
    // clang-format off
    return {
        .direction        = Direction::outbound,
        .types            = CodeKind::outbound_type,
        .default_price_of = &Goods::goutprice,
        .refused_amount   = std::nullopt,

        .window      = "w_tb_goodsout_addnew_goodsoutinfo",
        .title       = "出库货品管理",
        .height      = 2112,
        .headings    = {"出库单编码", "出库类型", "货品编码", "名称及型号", "出库数量",
                        "缺省出库价格", "实际出库价格", "出库金额", "备注"},
        .add_text    = "新增出库货品",
        .delete_text = "删除出库货品",
        .id_label    = "出库单编码: ",
        .id_name     = "st_goid",

        .default_price = {{"st_5", "缺省出库单价: ", 1047, 366}, "sle_godprice", {1408,  884, 526, 92}},
        .goods_name    = {{"st_4", "名称及型号: ",     55, 347}, "sle_gname",    { 375, 1000, 649, 92}},
        .goods_name_enabled = true,
        .type          = {{"st_2", "出库类型: ",       55, 347}, "ddlb_gotype",  { 375, 1144, 567, 92}},
        .quantity      = {{"st_6", "出库数量: ",       55, 366}, "sle_gonum",    { 375, 1248, 567, 92}, "######"},
        .price         = {{"st_7", "实际出库价格: ",   55, 366}, "sle_gorprice", { 421, 1352, 567, 92}, "###,###.00"},
        .amount        = {{"st_8", "出库金额: ",     1102, 366}, "sle_goamount", {1362, 1352, 567, 92}, "###,###.00"},
        .remark_name   = "mle_gobak",

        .enter_picks_goods = false,
        .tab_order = {"ddlb_gotype", "sle_gonum", "sle_gorprice", "mle_gobak",
                      "lv_1", "cb_new", "cb_1", "cb_clear", "cb_2", "cb_del"},

        .no_types          = "出库类型代码为空，请首先设置出库类型代码！",
        .no_goods          = "请首先选择货品！",
        .bad_quantity      = "出库数量应当为整数！",
        .negative_quantity = "您输入的出库数量为负数，该出库数量无效！",
        .bad_price         = "实际出库价格应当为数字！",
        .bad_amount        = "出库金额应当为数字！",
        .duplicate         = "该出库货品已经存在，一出入库单中不能出现两种相同的出库货品！",
        .no_selection      = "请首先选中一个货品信息记录！",
        .delete_question   = "您真的要删除选中的货品编码为: %1 的出库货品吗？",

        .added_log_text   = added_with_quantity,
        .deleted_log_text = "删除出库货品信息，货品编码: %1 出库价格: %2",
    };
    // clang-format on
}

LinesForm::Variant stored_order() {
    LinesForm::Variant variant = new_order();
    // clang-format off
    variant.window             = "w_tb_goodsout_modify_goodsoutinfo";
    variant.height             = 2108;
    // This window has no inbound price box, so the name may run on to 375 + 1559 = 1934. In the
    // new order's window it ends at 375 + 649 = 1024, just before that box's label at 1047.
    variant.goods_name.place   = {375, 1000, 1559, 92};
    variant.goods_name_enabled = false;
    variant.quantity.mask      = "#####";
    variant.price.label.x      = 59;
    variant.price.place        = {425, 1356, 567, 92};
    variant.amount.label.x     = 1115;
    variant.amount.place       = {1367, 1356, 567, 92};
    variant.tab_order          = QStringList{"ddlb_gotype", "sle_gonum", "sle_gorprice", "mle_gobak",
                                             "lv_1", "cb_new", "cb_del", "cb_1", "cb_clear", "cb_2"};
    variant.bad_quantity       = "出库数量应当为整数，并且不能为空！";
    variant.bad_amount         = "出库金额应当为数字，并且不能为空！";
    variant.duplicate          = "该出库货品已经存在，一张出库单中不能出现两种相同的出库货品！";
    variant.no_selection       = "请首先选中一个出库货品记录！";
    variant.added_log_text     = added_with_price;
    // clang-format on
    return variant;
}

} // namespace

w_tb_goodsout_addnew_goodsoutinfo::w_tb_goodsout_addnew_goodsoutinfo(tb& app, QWidget* parent,
                                                                     qint32 goid)
    : StockCheckedLines(app, parent, new_order(), goid) {
    // clang-format off
    inbound_price_ = field<DisplayBox>({"st_11", "缺省入库单价: ", 1047, 366}, "sle_gidprice", {1408, 1000, 526, 92});
    stock_box_     = field<NumberBox> ({"st_10", "当前库存数量:",   997, 352}, "sle_goodsnum", {1362, 1252, 567, 92}, "#####");
    // clang-format on
    make_display_box(*stock_box_);
}

void w_tb_goodsout_addnew_goodsoutinfo::load() {
    // The base has to load first, since has_lines() looks at the table it fills. Only an order
    // that already has lines starts with a quantity of 0.
    StockCheckedLines::load();
    if (has_lines())
        quantity_box().set_value(0);
}

void w_tb_goodsout_addnew_goodsoutinfo::pick_changed() {
    // Set before the base call, which reads the stock and may throw a storage error. In that case
    // pick_goods() drops the pick and calls this again, which empties the box.
    inbound_price_->set_text(picked() ? number_text(picked()->ginprice) : "");
    StockCheckedLines::pick_changed();
}

void w_tb_goodsout_addnew_goodsoutinfo::show_stock(std::optional<qint64> stock) {
    // The empty optional is handed on as it is, so a missing figure stays distinct from a stock of
    // 0.
    stock_box_->set_value(stock);
}

w_tb_goodsout_modify_goodsoutinfo::w_tb_goodsout_modify_goodsoutinfo(tb& app, QWidget* parent,
                                                                     qint32 goid)
    : StockCheckedLines(app, parent, stored_order(), goid) {
    // A text box here, unlike the number box of the other window, which is why the two windows
    // need separate versions of show_stock().
    stock_box_ = field<DisplayBox>({"st_10", "当前库存数量:", 1006, 352}, "sle_goodsnum",
                                   {1367, 1248, 567, 92});
}

void w_tb_goodsout_modify_goodsoutinfo::show_stock(std::optional<qint64> stock) {
    // The test asks whether there is a figure, not whether it is zero: a stock of 0 shows as 0, an
    // unknown one as an empty box.
    stock_box_->set_text(stock ? QString::number(*stock) : "");
}
