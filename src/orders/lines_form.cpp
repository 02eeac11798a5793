// The lines of an order.
#include "orders/lines_form.h"

#include "controls/look.h"
#include "controls/message_box.h"
#include "controls/pictures.h"
#include "masterdata/w_tb_select_goods.h"
#include "runtime/text.h"
#include "store/amounts.h"
#include "store/codes.h"
#include "store/goods.h"
#include "store/orders.h"

using store::LineFields;

LinesForm::LinesForm(tb& app, QWidget* parent, Variant variant, qint32 order_id)
    : Window(app, parent, variant.window, variant.title, CloseBox::hidden),
      variant_(std::move(variant)), order_id_(order_id) {
    set_size(2016, variant_.height);
    build_list();
    build_entry_area();
    build_buttons();

    QList<QWidget*> tab_order;
    for (const QString& name : variant_.tab_order)
        tab_order += findChild<QWidget*>(name);
    set_tab_order(tab_order);
}

void LinesForm::build_list() {
    lines_ = add<ListView>("lv_1", {27, 28, 1947, 600});
    lines_->setFont(song_font(9));

    // The columns are the first nine fields, in their order.
    std::vector<Column> columns;
    for (const int width : {400, 400, 400, 850, 400, 600, 600, 600, 2000}) {
        // The field number is the count of columns so far: the first width, 400, belongs to field
        // 0 and the fourth, 850, to field 3, the goods name. The headings must follow the same
        // order.
        const int field = static_cast<int>(columns.size());
        columns.push_back({variant_.headings[field], width, plain(field)});
    }
    lines_->set_columns(std::move(columns));
}

void LinesForm::build_entry_area() {
    // The control's class is deduced from the member pointer, so the two can't drift apart when a
    // member's type changes.
    const auto own = [this]<class Control>(Control*& control, const Field& at, auto... arguments) {
        control = field<Control>(at.label, at.name, at.place, arguments...);
    };
    // clang-format off
    add<GroupBox>("gb_1", { 27,  744, 1947, 1096});
    add<GroupBox>("gb_3", {704,  840,  325,  148});
    add<GroupBox>("gb_2", { 64, 1088, 1883,   36});

    auto* id = field<Label>        ({"st_1", variant_.id_label, 55, 347}, variant_.id_name,     {375,  800,  549,  76});
    gid_     = field<DisplayBox>   ({"st_3", "货品编码: ",      64, 347}, "sle_gid",            {311,  884,  389,  92});
    remark_  = field<MultiLineEdit>({"st_9", "备注: ",          55, 366}, variant_.remark_name, {375, 1460, 1559, 360});
    own(default_price_, variant_.default_price);
    own(goods_name_,    variant_.goods_name);
    own(type_,          variant_.type);
    own(quantity_,      variant_.quantity, variant_.quantity.mask, NumberBox::Spin::from_zero);
    own(price_,         variant_.price,    variant_.price.mask);
    own(amount_,        variant_.amount,   variant_.amount.mask);
    // clang-format on

    id->setText(QString::number(order_id_));
    set_colour(*id, QPalette::WindowText, Qt::red);
    if (variant_.goods_name_enabled)
        goods_name_->make_display_only();
    else
        make_display_box(*goods_name_);
    make_display_box(*amount_);
    // A quantity has to pass the check before the amount follows it; a price is not checked here,
    // it just updates the amount.
    connect(quantity_, &NumberBox::modified, this, &LinesForm::quantity_edited);
    connect(price_, &NumberBox::modified, this, &LinesForm::update_amount);
}

void LinesForm::build_buttons() {
    // Handles a pending edit before the action runs. The action goes ahead even when the quantity
    // was refused, which suits these buttons, as none of them stores the entered line.
    const auto after_edits = [this](void (LinesForm::*action)()) {
        return [this, action] {
            finish_edits();
            (this->*action)();
        };
    };
    // clang-format off
    auto* pick =
    button("cb_2",     "选择货品",           { 718,  884, 297,  92}, after_edits(&LinesForm::pick_goods));
    // Not wrapped, because add_line() must stop when finish_edits() refuses the quantity, and so
    // calls it itself.
    button("cb_new",   variant_.add_text,    {1216,  644, 375, 108}, [this] { add_line(); });
    button("cb_del",   variant_.delete_text, {1600,  644, 375, 108}, after_edits(&LinesForm::delete_line));
    button("cb_clear", "清除输入区域内容",   {  27, 1856, 485, 108}, after_edits(&LinesForm::clear_entry));
    button("cb_1",     "返回",               {1637, 1856, 338, 108}, [this] { reject(); });
    // clang-format on

    make_bold(*pick);
    if (variant_.enter_picks_goods)
        set_default_button(pick);
}

void LinesForm::load() {
    load_types();
    TableModel& table = lines_->table();
    table.set_rows(store::order_lines(app_.sqlca, variant_.direction, order_id_));
    // The count is captured after set_rows() and stays fixed: with three rows loaded, rows 0 to 2
    // get the first picture and a row appended as number 3 gets the second.
    table.set_picture([loaded_rows = table.rows().size(),
                       loaded = picture(app_.currentdirectory, "goods.bmp"),
                       added = picture(app_.currentdirectory, "item.bmp")](int row) {
        return row < loaded_rows ? loaded : added;
    });
}

// Ends as accepted, since the lines are already committed and there is nothing to cancel. A
// quantity refused here does not keep the window open.
void LinesForm::reject() {
    finish_edits();
    accept();
}

void LinesForm::load_types() {
    type_->set_items(store::codes(app_.sqlca, variant_.types));
    if (!type_->select_first())
        refuse(variant_.no_types);
}

// Reloading the types also puts the selection back on the first one. This runs after each stored
// line and after a duplicate, as well as from its button.
void LinesForm::clear_entry() {
    read([this] { load_types(); });
    // With no goods this leaves the price box alone, hence the separate clearing below.
    show_pick(std::nullopt);
    quantity_->clear();
    price_->clear();
    amount_->clear();
    remark_->clear();
    entry_cleared();
}

void LinesForm::pick_goods() {
    const auto gid = w_tb_select_goods::pick(app_, this);
    const auto take_over = [&] {
        show_pick(store::goods(app_.sqlca, *gid));
        pick_changed();
    };
    // A failed lookup ends like a cancelled picker: the earlier pick is dropped too, so no
    // half-shown item can be booked.
    if (gid && read(take_over))
        return;
    show_pick(std::nullopt);
    // This call is outside read(), so an override must not query the store when nothing is picked.
    // The stock check returns before its query in that case.
    pick_changed();
}

void LinesForm::show_pick(const std::optional<Goods>& goods) {
    picked_ = goods;
    if (!goods) {
        gid_->clear();
        goods_name_->clear();
        default_price_->clear();
        return;
    }
    // The variant names the Goods member that serves as default price; the outbound windows use
    // goutprice. It is also proposed as the actual price, replacing whatever was typed there.
    const double price = *goods.*variant_.default_price_of;
    gid_->set_text(QString::number(goods->gid));
    goods_name_->set_text(goods->gname + "  /  " + goods->gstore);
    default_price_->set_text(number_text(price));
    price_->set_value(price);
}

QString LinesForm::objection_to_typed(double quantity) const {
    return quantity < 0 ? variant_.negative_quantity : "";
}

QString LinesForm::objection_to_booking(const OrderLine& line) {
    // The qualified call bypasses the override on purpose: a derived window's typed check compares
    // with the figure on screen, while booking has to go by the store.
    return LinesForm::objection_to_typed(line.quantity);
}

/// Returns whether the quantity was accepted.
bool LinesForm::quantity_edited() {
    // An empty box counts as 0, which passes. With a shown stock of 5, an outbound quantity of 5
    // passes and 6 is refused and reset to 0.
    const QString objection = objection_to_typed(quantity_->value().value_or(0));
    if (objection.isEmpty()) {
        update_amount();
        return true;
    }
    refuse(objection);
    reset_quantity();
    return false;
}

void LinesForm::reset_quantity() {
    quantity_->set_value(0);
    // The amount comes from the variant instead of being computed. It lasts until the next
    // update_amount(), which add_line() calls before reading the box.
    amount_->set_value(variant_.refused_amount);
}

void LinesForm::update_amount() {
    amount_->set_value(
        store::line_amount(quantity_->value().value_or(0), price_->value().value_or(0)));
}

/// A click on a button comes before the `modified` of the box that it left, so each button first
/// deals with that edit. Returns false when a quantity has just been refused.
bool LinesForm::finish_edits() {
    // The price goes first. In the other order its update would overwrite the amount that a
    // refused quantity leaves in the box.
    if (price_->take_edit())
        update_amount();
    return !quantity_->take_edit() || quantity_edited();
}

void LinesForm::add_line() {
    if (!finish_edits())
        return;
    // Picking goods fills in the price by code and a refusal sets its own amount, so the amount is
    // worked out afresh before it is read.
    update_amount();
    if (!picked_)
        return refuse(variant_.no_goods);
    const auto quantity = to_integer(quantity_->text());
    if (!quantity)
        return refuse(variant_.bad_quantity, quantity_);
    const auto price = price_->value();
    if (!price)
        return refuse(variant_.bad_price, price_);
    const auto amount = amount_->value();
    if (!amount)
        return refuse(variant_.bad_amount, amount_);
    // An order holds each goods id at most once; a duplicate also empties the entry area.
    if (is_listed(picked_->gid)) {
        refuse(variant_.duplicate);
        return clear_entry();
    }

    store_line({.order_id = order_id_,
                .type = type_->entry(),
                .gid = picked_->gid,
                .gname = goods_name_->entry(),
                .quantity = *quantity,
                .default_price = *picked_.*variant_.default_price_of,
                .price = *price,
                .amount = *amount,
                .remark = remark_->entry()});
}

// The check and the insert share one transaction, and the throw leaves it before anything is
// inserted. Keeping the objection outside the lambda lets the code below tell a refusal from a
// storage failure.
void LinesForm::store_line(const OrderLine& line) {
    QString objection;
    qint64 key = 0;
    const bool stored = change(variant_.added_log_text(line), [&] {
        objection = objection_to_booking(line);
        if (!objection.isEmpty())
            throw Refusal{objection};
        key = store::insert_line(app_.sqlca, variant_.direction, line);
    });
    // Only a refusal resets the quantity. After a storage failure the entries stay, so the user
    // can try again.
    if (!objection.isEmpty())
        reset_quantity();
    if (!stored)
        return;

    // The values must stand in the order of LineFields. The key comes after the nine shown fields
    // and has no column; delete_line() needs it to find the stored line.
    lines_->table().append_row({line.order_id, line.type, line.gid, line.gname, line.quantity,
                                line.default_price, line.price, line.amount, line.remark, key});
    lines_->scroll_to_end();
    clear_entry();
}

void LinesForm::delete_line() {
    const auto selected = lines_->selected_line();
    if (!selected)
        return refuse(variant_.no_selection);
    const Rows& rows = lines_->table().rows();
    // The selection is a line of the list, while the values are held by row, so it has to be
    // translated first.
    const int row = lines_->table().row_at(*selected);
    const QString gid = rows.text(row, LineFields::gid);
    if (!confirm(this, "删除确认", QString(variant_.delete_question).arg(gid)))
        return;

    const qint64 key = rows.integer(row, LineFields::key);
    if (!change(QString(variant_.deleted_log_text).arg(gid, rows.text(row, LineFields::price)),
                [&] { store::delete_line(app_.sqlca, variant_.direction, order_id_, key); }))
        return;
    lines_->remove_line(*selected);
    // The deletion is already committed, so a storage error in the hook can't undo it and is
    // handled on its own.
    read([this] { line_deleted(); });
}

bool LinesForm::is_listed(qint32 gid) const {
    const TableModel& table = lines_->table();
    // Walks the lines the list shows and maps each to its row, because the two numberings need not
    // agree.
    for (int line = 0; line < table.rowCount(); ++line) {
        if (table.rows().integer(table.row_at(line), LineFields::gid) == gid)
            return true;
    }
    return false;
}

double LinesForm::sum() const {
    const TableModel& table = lines_->table();
    store::AmountSum sum;
    for (int line = 0; line < table.rowCount(); ++line)
        sum.add(table.rows().number(table.row_at(line), LineFields::amount));
    return sum.value();
}
