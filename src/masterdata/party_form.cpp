// The form on which a supplier or a receiver is entered or changed.
#include "masterdata/party_form.h"

#include "runtime/text.h"
#include "store/codes.h"
#include "store/parties.h"

namespace {

// Implements one form behind four windows: two kinds of party, each either entered or changed. A
// Side supplies the direction, the type codes, the noun and the letter used in control names, and
// a Variant adds the window's name and two positions. load() fills the type list and, if a name
// was given, looks that party up and keeps the result in stored_. save() refuses an empty or taken
// name, then replaces the party in stored_ or, if there is none, inserts a new one.
constexpr PartyForm::Side supplier = {Direction::inbound, CodeKind::supplier_type, "供货方", "i"};
constexpr PartyForm::Side receiver = {Direction::outbound, CodeKind::receiver_type, "收货方", "o"};

} // namespace

w_tb_inputer_addnew::w_tb_inputer_addnew(tb& app, QWidget* parent)
    : PartyForm(app, parent, {.window = "w_tb_inputer_addnew", .side = supplier}, std::nullopt) {}

// Passing a name is what makes this a form for changing; it is trimmed before load() looks the
// party up by it.
w_tb_inputer_modify::w_tb_inputer_modify(tb& app, QWidget* parent, const QString& iname)
    : PartyForm(app, parent, {.window = "w_tb_inputer_modify", .side = supplier}, trim(iname)) {}

// Only the postcode box moves, to 366 from the default 370; remark_y keeps its default.
w_tb_outputer_addnew::w_tb_outputer_addnew(tb& app, QWidget* parent)
    : PartyForm(app, parent, {.window = "w_tb_outputer_addnew", .side = receiver, .zipcode_x = 366},
                std::nullopt) {}

w_tb_outputer_modify::w_tb_outputer_modify(tb& app, QWidget* parent, const QString& oname)
    : PartyForm(app, parent, {.window = "w_tb_outputer_modify", .side = receiver, .remark_y = 840},
                trim(oname)) {}

// The derived constructors pass a temporary Variant, so the Side is copied and no reference to the
// Variant is kept.
PartyForm::PartyForm(tb& app, QWidget* parent, const Variant& variant,
                     std::optional<QString> stored_name)
    : Window(app, parent, variant.window, variant.side.noun + QString("管理")), side_(variant.side),
      noun_(variant.side.noun), stored_name_(std::move(stored_name)) {
    set_size(1815, 1560);
    add<GroupBox>("gb_1", {23, 0, 1751, 1300});
    // Puts the side's letter into a control's name: "sle_%1name" becomes sle_iname for a supplier
    // and sle_oname for a receiver.
    const auto own = [this](const char* name) { return QString(name).arg(side_.letter); };
    const int zip_x = variant.zipcode_x;
    const int bak_y = variant.remark_y;
    // clang-format off
    name_    = field<LineEdit>     ({"st_1",  noun_ + "名称: ",  55, 311}, own("sle_%1name"),    {  370,    60, 1367,  92});
    type_    = field<DropList>     ({"st_2",  noun_ + "类型: ",  55, 311}, own("ddlb_%1type"),   {  370,   168,  617,  92});
    address_ = field<LineEdit>     ({"st_3",  "通信地址: ",      55, 311}, own("sle_%1address"), {  370,   276, 1367,  92});
    zipcode_ = field<LineEdit>     ({"st_7",  "邮政编码: ",      55, 366}, own("sle_%1zipcode"), {zip_x,   388,  334,  92});
    person_  = field<LineEdit>     ({"st_5",  "联系人: ",       750, 366}, own("sle_%1person"),  { 1001,   388,  736,  92});
    title_   = field<LineEdit>     ({"st_6",  "职位: ",          55, 187}, own("sle_%1title"),   {  210,   500,  603,  92});
    tel_     = field<LineEdit>     ({"st_9",  "电话: ",         965, 366}, own("sle_%1tel"),     { 1134,   500,  603,  92});
    fax_     = field<LineEdit>     ({"st_10", "传真: ",          55, 187}, own("sle_%1fax"),     {  210,   616,  603,  92});
    mobile_  = field<LineEdit>     ({"st_11", "手机: ",         965, 366}, own("sle_%1mobile"),  { 1134,   616,  603,  92});
    email_   = field<LineEdit>     ({"st_12", "电子邮件: ",      55, 279}, own("sle_%1email"),   {  370,   728, 1367,  92});
    remark_  = field<MultiLineEdit>({"st_8",  "备注: ",          55, 366}, own("mle_%1bak"),     {  370, bak_y, 1367, 420});

    // action_text() can be called here because it reads only noun_ and stored_name_, both already
    // set by the initialiser list.
    auto* keep   = button("cb_1", action_text(), {1088, 1320, 320, 108}, [this] { save(); });
    auto* cancel = button("cb_2", "取消",        {1417, 1320, 320, 108}, [this] { reject(); });
    // clang-format on

    set_tab_order({name_, type_, address_, zipcode_, person_, title_, tel_, fax_, mobile_, email_,
                   remark_, keep, cancel});
}

void PartyForm::load() {
    type_->set_items(store::codes(app_.sqlca, side_.types));
    if (!type_->select_first())
        refuse("您尚未设置" + noun_ + "类别代码！");
    // A new party needs no more than the type list, with its first entry selected.
    if (!stored_name_)
        return;
    name_->set_text(*stored_name_);
    // The name is shown before the lookup, so it stays even if no party is found; stored_ then
    // remains empty and save() inserts.
    if (const auto stored = store::find_party(app_.sqlca, side_.direction, *stored_name_)) {
        stored_ = stored;
        show_party(stored->party);
    }
}

// Leaves the name alone, since load() has already set it. The type list must be filled by then for
// the stored type to be selected.
void PartyForm::show_party(const Party& party) {
    type_->select_stored(party.type);
    address_->set_text(party.address);
    zipcode_->set_text(party.zipcode);
    person_->set_text(party.person);
    title_->set_text(party.title);
    tel_->set_text(party.tel);
    fax_->set_text(party.fax);
    mobile_->set_text(party.mobile);
    email_->set_text(party.email);
    remark_->setPlainText(party.remark);
}

Party PartyForm::entered() const {
    return {.name = name_->entry(),
            .type = type_->entry(),
            .address = address_->entry(),
            .zipcode = zipcode_->entry(),
            .person = person_->entry(),
            .title = title_->entry(),
            .tel = tel_->entry(),
            .fax = fax_->entry(),
            .mobile = mobile_->entry(),
            .email = email_->entry(),
            .remark = remark_->entry()};
}

void PartyForm::save() {
    const Party party = entered();
    if (party.name.isEmpty())
        return refuse(noun_ + "名称不能为空！", name_);

    bool taken = false;
    const auto look = [&] {
        // stored_ goes along with the name; it is empty for a new party.
        taken = store::party_exists(app_.sqlca, side_.direction, party.name, stored_);
    };
    // taken is still false after a failed lookup, so without this test an unchecked name would
    // pass as free.
    if (!read(look))
        return;
    if (taken)
        return refuse(noun_ + "名称:" + party.name + " 已经存在！", name_);

    const auto write = [&] {
        // stored_ is the whole party as it was read, so replace_party receives both the old record
        // and the new one, and the name itself may change.
        if (stored_)
            store::replace_party(app_.sqlca, side_.direction, *stored_, party);
        else
            store::insert_party(app_.sqlca, side_.direction, party);
    };
    // The form closes only once the write has succeeded; after a failure it stays open with the
    // entries intact.
    if (change(action_text() + "，" + noun_ + "名称: " + party.name, write))
        accept_saved();
}

// Serves as both the button's text and the start of the log entry: 修改供货方 with a stored name, 新增供货方
// without one.
QString PartyForm::action_text() const {
    return (stored_name_ ? "修改" : "新增") + noun_;
}
