// The window that keeps one of the seven code tables.
#include "masterdata/w_tb_code.h"

#include "controls/double_click.h"
#include "controls/message_box.h"
#include "store/codes.h"

#include <map>

namespace {

// clang-format off
const std::map<QString, CodeKind> kinds = {
    {"货品类别管理",   CodeKind::goods_type},
    {"货品单位管理",   CodeKind::goods_unit},
    {"存货仓位管理",   CodeKind::store_place},
    {"供货方类型管理", CodeKind::supplier_type},
    {"收货方类型管理", CodeKind::receiver_type},
    {"入库类型管理",   CodeKind::inbound_type},
    {"出库类型管理",   CodeKind::outbound_type},
};
// clang-format on

/// What the codes are called: the title without its closing 管理.
QString subject_of(const QString& title) {
    // Cuts the last two characters, so 货品类别管理 gives 货品类别. The titles in the table above all end in
    // 管理.
    return title.chopped(2);
}

} // namespace

// at() throws std::out_of_range for a title that is not in the table; is_title() answers that
// question beforehand.
w_tb_code::w_tb_code(tb& app, QWidget* parent, const QString& parm)
    : Window(app, parent, "w_tb_code", parm), parm_(parm), kind_(kinds.at(parm)) {
    set_size(2011, 1412);
    // clang-format off
    add<GroupBox>("gb_1", {27,    0, 1947, 1132});
    add<GroupBox>("gb_2", {27, 1092, 1947,  192});
    add<Label>("st_type", {1307,  468,  622, 76}, "输入" + subject_of(parm));
    add<Label>("st_1",    {1307,  812,  247, 76}, "修改为:");
    add<Label>("st_2",    {  59, 1172, 1422, 76}, "请使用鼠标双击选中一个代码！");

    codes_    = add<ListBox> ("lb_1",  {  59,  56, 1221, 1044}, ListBox::Order::as_added);
    code_     = add<LineEdit>("sle_1", {1307, 556,  626,   92});
    new_code_ = add<LineEdit>("sle_2", {1307, 876,  626,   92});

    auto* add_it    = button("cb_add", "增加", {1435,  668, 247, 108}, [this] { add_code(); });
    auto* delete_it = button("cb_del", "删除", {1687,  668, 247, 108}, [this] { delete_code(); });
    auto* rename_it = button("cb_2",   "修改", {1687,  988, 247, 108}, [this] { rename_code(); });
    auto* leave     = button("cb_1",   "关闭", {1691, 1152, 247, 108}, [this] { reject(); });
    // clang-format on

    on_double_click(*codes_->viewport(), [this] { pick_code(); });
    set_tab_order({code_, add_it, delete_it, new_code_, rename_it, codes_, leave});
}

bool w_tb_code::is_title(const QString& text) {
    return kinds.contains(text);
}

void w_tb_code::wf_init() {
    codes_->set_items(store::codes(app_.sqlca, kind_));
    code_->setFocus();
}

void w_tb_code::wf_clear() {
    code_->clear();
    new_code_->clear();
}

// Copies the selected code into the upper box, where rename_code() reads the old value. With no
// selection the box keeps its text.
void w_tb_code::pick_code() {
    if (const QString code = codes_->selected_text(); !code.isEmpty())
        code_->set_text(code);
}

void w_tb_code::add_code() {
    const QString code = code_->entry();
    if (code.isEmpty())
        return code_->setFocus();
    // Duplicates are looked for in the list on screen, which is why each successful change must
    // also update that list.
    if (codes_->contains(code))
        return refuse_as_listed(code_);

    if (!change("代码管理: " + parm_ + ", 相关数值: " + code,
                [&] { store::insert_code(app_.sqlca, kind_, code); }))
        return;
    // Reached only after the insert succeeded, so the list shows no code that was not stored.
    codes_->add_item(code);
    wf_clear();
}

// Acts on the row selected in the list, not on the text in the upper box.
void w_tb_code::delete_code() {
    const QString code = codes_->selected_text();
    if (code.isEmpty())
        return;
    if (!confirm(this, "删除确认", "您真的要删除 " + code + " 吗？"))
        return wf_clear();

    // The check and the deletion run inside one change() call; throwing the Refusal skips the
    // deletion and leaves the row in the list.
    const auto delete_if_unused = [&] {
        if (store::code_in_use(app_.sqlca, kind_, code))
            throw Refusal{subject_of(parm_) + ": " + code + " 正在使用中，不能被删除！"};
        store::delete_code(app_.sqlca, kind_, code);
    };
    if (!change("代码管理，相关代码: " + code + "代码类型=" + parm_, delete_if_unused))
        return;
    codes_->remove_item(codes_->currentRow());
    wf_clear();
}

void w_tb_code::rename_code() {
    const QString from = code_->entry();
    const QString to = new_code_->entry();
    if (from.isEmpty())
        return refuse("请选择需要修改的" + parm_ + "！");
    if (to.isEmpty())
        return refuse("请输入修改后的" + parm_ + "！");
    // A new value equal to a listed old one is refused here too, so renaming a code to itself
    // writes nothing.
    if (codes_->contains(to))
        return refuse_as_listed(new_code_);
    if (!confirm(this, "修改确认", "您真的要将 " + from + " 修改为 " + to + " 吗？"))
        return;

    // Unlike adding and deleting, which adjust one row, a rename reads the whole list again.
    if (!change("代码管理，修改代码: " + from + "为 " + to + "  代码类型=" + parm_,
                [&] { store::rename_code(app_.sqlca, kind_, from, to); }))
        return;
    // Without its list the window could no longer tell which codes exist.
    if (!read([this] { wf_init(); }))
        return reject();
    wf_clear();
}

void w_tb_code::refuse_as_listed(LineEdit* box) {
    // The message quotes the entry, so it has to be built before the box is cleared.
    refuse(box->entry() + " 已经存在！", box);
    box->clear();
}
