// The header of an order.
#include "orders/header_form.h"

#include "controls/look.h"
#include "runtime/text.h"
#include "store/orders.h"
#include "store/parties.h"

// Shows one order's header and writes it to the store, working under an id that load() draws for a
// new order or takes over for a stored one. The lines are booked in a window of their own, which
// hands back their sum; save() reads that sum from its box and turns down an order without one.
// The lines of a new order are thus in the store before its header is, so leaving without saving
// has to delete them first.
HeaderForm::HeaderForm(tb& app, QWidget* parent, const Variant& variant,
                       std::optional<qint32> stored_id)
    : Window(app, parent, variant.window, variant.side.title), variant_(variant),
      side_(variant.side), is_new_(!stored_id), order_id_(stored_id.value_or(0)) {
    set_size(1243, variant.height);
    add<GroupBox>("gb_1", {23, 0, 1189, 972});
    constexpr auto long_date = uo_comctl_datetime::Format::long_date;
    // clang-format off
    id_     = field<DisplayBox>        ({"st_1", side_.id.label,    55, 311}, side_.id.name,     {370,  52, 439,  92});
    date_   = field<uo_comctl_datetime>({"st_2", side_.date.label,  55, 311}, side_.date.name,   {370, 160, 800, 100}, long_date);
    party_  = field<DropList>          ({"st_3", side_.party.label, 55, 311}, side_.party.name,  {370, 280, 800,  92});
    sum_    = field<DisplayBox>        ({"st_5", side_.sum.label,   55, 366}, side_.sum.name,    {370, 392, 800,  92});
    user_   = field<DisplayBox>        ({"st_7", "操作用户: ",      55, 366}, side_.user_name,   {370, 504, 800,  92});
    remark_ = field<MultiLineEdit>     ({"st_8", "备注: ",          55, 366}, side_.remark_name, {370, 620, 800, 328});

    auto* keep   = button("cb_1", variant.save_text, {128, 988, 343, 108}, [this] { save(); });
    auto* cancel = button("cb_2", "取消",            {480, 988, 343, 108}, [this] { reject(); });
    auto* lines  = button("cb_3", side_.lines_text,  {832, 988, 343, 108}, [this] { book_lines(); });
    // clang-format on

    set_colour(*id_, QPalette::Text, Qt::red);
    set_colour(*sum_, QPalette::Base, Qt::red);
    set_colour(*sum_, QPalette::Text, Qt::white);
    make_bold(*sum_);
    set_tab_order({date_, party_, remark_, keep, cancel, lines});
    party_->setFocus();
}

void HeaderForm::load() {
    // The id is drawn before anything is saved, because lines booked from this window are stored
    // under it.
    if (is_new_)
        order_id_ = store::next_order_id(app_.sqlca, side_.direction);
    id_->set_text(QString::number(order_id_));
    // This is the current user for a stored order too, so the header that save() builds names
    // whoever edits now, not the user stored with it.
    user_->set_text(app_.currentuser);
    party_->set_items(store::party_names(app_.sqlca, side_.direction));
    if (!party_->select_first())
        refuse(side_.no_parties);
    if (is_new_)
        return;

    const OrderHeader stored = store::order(app_.sqlca, side_.direction, order_id_);
    party_->select_stored(stored.party);
    wf_setdate(date_, stored.date);
    sum_->set_text(number_text(stored.sum));
    remark_->setPlainText(stored.remark);
}

void HeaderForm::book_lines() {
    if (id_->entry().isEmpty())
        return refuse(side_.no_id);
    // Without a result the sum box keeps its former text.
    if (const auto sum = variant_.book_lines(app_, this, order_id_))
        sum_->set_text(number_text(*sum));
}

void HeaderForm::save() {
    const auto sum = to_number(sum_->entry());
    if (!sum)
        return refuse(side_.no_sum, sum_);
    if (*sum == 0)
        return refuse(side_.zero_sum);

    const OrderHeader header{.id = order_id_,
                             .date = wf_getdate(date_),
                             .party = party_->entry(),
                             .sum = *sum,
                             .user = user_->entry(),
                             .remark = remark_->entry()};
    // Both functions must keep the same signature, or this choice between them does not compile.
    const auto write = is_new_ ? store::insert_order : store::update_order;
    // The window closes only after a successful write; otherwise it stays open with the entries as
    // they were.
    if (change(variant_.log_text(header), [&] { write(app_.sqlca, side_.direction, header); }))
        accept_saved();
}

void HeaderForm::reject() {
    // If the lines can't be deleted the window stays open, so that they are not left behind
    // without a header. A stored order skips this and keeps its line changes.
    if (is_new_ && !discard_lines())
        return;
    // Sent on cancelling as well, since lines may have changed in the store although the header
    // was not saved.
    emit list_outdated();
    Window::reject();
}

bool HeaderForm::discard_lines() {
    // Looking first lets an order without lines be left even when nothing can be written.
    bool none = true;
    if (!read([&] { none = store::order_lines(app_.sqlca, side_.direction, order_id_).empty(); }))
        return false;
    // Without lines the deletion is skipped, and so is any write.
    return none || change(unlogged,
                          [this] { store::delete_order(app_.sqlca, side_.direction, order_id_); });
}
