// The form on which a goods item is entered or changed.
#include "masterdata/goods_form.h"

#include "controls/look.h"
#include "store/codes.h"
#include "store/goods.h"

namespace {

// Implements the one form behind two windows, which differ in a Variant of texts and positions and
// in whether a stored id is passed. load() obtains the id, fills the three code lists and, for a
// stored item, shows its record on top. save() gathers the controls into a Goods, checks it, and
// inserts or updates it inside change(). is_new_, fixed at construction, decides the branch in
// both.
constexpr GoodsForm::Variant new_goods = {
    .window = "w_tb_goods_addnew",
    .height = 1320,
    .save_text = "新增货品",
    .log_text = "新增货品信息，货品编码: %1 货品名称: %2",
    .in_price = {425, 372, 402, 92},
    .out_price = {1330, 372, 402, 92},
    .out_price_label_x = 955,
};

constexpr GoodsForm::Variant stored_goods = {
    .window = "w_tb_goods_modify",
    .height = 1324,
    .save_text = "修改货品",
    .log_text = "修改货品信息，货品编码: %1 货品名称: %2",
    .in_price = {411, 372, 434, 92},
    .out_price = {1294, 376, 434, 92},
    .out_price_label_x = 928,
};

constexpr auto price_mask = "###,###,###.00";

} // namespace

w_tb_goods_addnew::w_tb_goods_addnew(tb& app, QWidget* parent)
    : GoodsForm(app, parent, new_goods, std::nullopt) {}

w_tb_goods_modify::w_tb_goods_modify(tb& app, QWidget* parent, qint32 gid)
    : GoodsForm(app, parent, stored_goods, gid) {}

GoodsForm::GoodsForm(tb& app, QWidget* parent, const Variant& variant,
                     std::optional<qint32> stored_gid)
    : Window(app, parent, variant.window, "货品信息管理"), variant_(variant), is_new_(!stored_gid),
      gid_(stored_gid.value_or(0)) {
    set_size(1801, variant.height);
    add<GroupBox>("gb_1", {23, 0, 1751, 1048});
    const int out_x = variant.out_price_label_x;
    // clang-format off
    id_          = field<DisplayBox>   ({"st_1", "货品编码: ",        55, 261}, "sle_gid",       { 315,  52,  439,  92});
    name_        = field<LineEdit>     ({"st_2", "名称及型号: ",      55, 311}, "sle_gname",     { 370, 156, 1367,  92});
    type_        = field<DropList>     ({"st_3", "类型: ",            55, 311}, "ddlb_gtype",    { 315, 260,  617,  92});
    unit_        = field<DropList>     ({"st_4", "单位: ",           965, 311}, "ddlb_gunit",    {1120, 264,  617,  92});
    in_price_    = field<NumberBox>    ({"st_5", "缺省入库单价: ",    55, 366}, "sle_ginprice",  variant.in_price,  price_mask);
    out_price_   = field<NumberBox>    ({"st_6", "缺省出库单价: ", out_x, 366}, "sle_goutprice", variant.out_price, price_mask);
    store_place_ = field<DropList>     ({"st_7", "缺省仓位: ",        55, 366}, "ddlb_gstore",   { 315, 480,  617,  92});
    remark_      = field<MultiLineEdit>({"st_8", "备注: ",            55, 366}, "mle_gbak",      { 315, 596, 1422, 420});

    auto* keep   = button("cb_1", variant.save_text, {1207, 1064, 265, 108}, [this] { save(); });
    auto* cancel = button("cb_2", "取消",            {1481, 1064, 265, 108}, [this] { reject(); });
    // clang-format on

    set_colour(*id_, QPalette::Text, Qt::red);
    // id_ is left out because it only displays the id; the record takes its id from gid_.
    set_tab_order(
        {name_, type_, unit_, in_price_, out_price_, store_place_, remark_, keep, cancel});
}

void GoodsForm::load() {
    if (is_new_)
        gid_ = store::next_goods_id(app_.sqlca);
    id_->set_text(QString::number(gid_));
    fill_codes(type_, CodeKind::goods_type, "您尚未设置货品类别代码！");
    fill_codes(unit_, CodeKind::goods_unit, "您尚未设置货品单位代码！");
    fill_codes(store_place_, CodeKind::store_place, "您尚未设置存货仓位代码！");
    // This must follow fill_codes(), which selects the first entry of each list and would
    // otherwise replace the stored choices.
    if (!is_new_)
        show_goods(store::goods(app_.sqlca, gid_));
}

void GoodsForm::fill_codes(DropList* list, CodeKind kind, const QString& warning_if_none) {
    list->set_items(store::codes(app_.sqlca, kind));
    // With nothing to select the user is warned, but loading goes on and the form stays usable.
    if (!list->select_first())
        refuse(warning_if_none);
}

void GoodsForm::show_goods(const Goods& goods) {
    name_->set_text(goods.gname);
    type_->select_stored(goods.gtype);
    unit_->select_stored(goods.gunit);
    in_price_->set_value(goods.ginprice);
    out_price_->set_value(goods.goutprice);
    store_place_->select_stored(goods.gstore);
    remark_->setPlainText(goods.gbak);
}

Goods GoodsForm::entered() const {
    return {.gid = gid_,
            .gname = name_->entry(),
            .gtype = type_->entry(),
            .gunit = unit_->entry(),
            .ginprice = in_price_->value().value_or(0),
            .goutprice = out_price_->value().value_or(0),
            .gstore = store_place_->entry(),
            .gbak = remark_->entry()};
}

// Returns false both for a taken name and for a failed lookup, so the caller has one reason to
// stop and shows no message of its own.
bool GoodsForm::name_is_free(const Goods& goods) {
    bool taken = false;
    if (!read([&] { taken = store::goods_name_taken(app_.sqlca, goods); }))
        return false;
    if (taken)
        refuse("名称及型号:" + goods.gname + " 已经存在！", name_);
    return !taken;
}

void GoodsForm::save() {
    const Goods goods = entered();
    if (goods.gname.isEmpty())
        return refuse("名称及型号不能为空！", name_);
    // A new item's name is looked up before its prices are checked, a stored item's after.
    if (is_new_ && !name_is_free(goods))
        return;
    // The test is on the box and not on goods.ginprice, where an unreadable price and a real 0
    // look the same.
    if (!in_price_->value())
        return refuse("缺省入库价格数据格式有错误，应为数字！", in_price_);
    if (!out_price_->value())
        return refuse("缺省出库价格数据格式有错误，应为数字！", out_price_);
    if (!is_new_ && !name_is_free(goods))
        return;

    // Both functions take the transaction and the goods, so one call below serves either case.
    const auto write = is_new_ ? store::insert_goods : store::update_goods;
    // The two-argument form of arg() fills both places in one pass, so a name that itself contains
    // %1 is logged unchanged. The form closes only if change() succeeds; otherwise the entries
    // stay for another try.
    if (change(QString(variant_.log_text).arg(id_->text(), goods.gname),
               [&] { write(app_.sqlca, goods); }))
        accept_saved();
}
