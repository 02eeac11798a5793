// The five tables that the record list can show.
#include "mainwin/list_functions.h"

#include "inbound/inbound_header.h"
#include "masterdata/goods_form.h"
#include "masterdata/party_form.h"
#include "outbound/outbound_header.h"
#include "store/goods.h"
#include "store/orders.h"
#include "store/parties.h"

namespace {

// Holds one row for each table of the record list: how to fill it, which windows add and modify a
// record, how to delete one, and what to tell the user. The templates fit window classes and store
// calls to the plain function pointers of ListFunction, so callers need not know which table they
// work on. `refill` finds the row by `currentlvfunc` and runs its fill function.
template <class AddWindow>
std::unique_ptr<Window> make(tb& app, QWidget* parent) {
    return std::make_unique<AddWindow>(app, parent);
}

// For orders and goods, whose key is a number. The list hands keys over as text, and `toInt` gives
// 0 for a text that is not a number.
template <class ModifyWindow>
std::unique_ptr<Window> make_for_id(tb& app, QWidget* parent, const QString& key) {
    return std::make_unique<ModifyWindow>(app, parent, key.toInt());
}

// For parties, whose key is passed on as the text it is.
template <class ModifyWindow>
std::unique_ptr<Window> make_for_name(tb& app, QWidget* parent, const QString& key) {
    return std::make_unique<ModifyWindow>(app, parent, key);
}

// The direction is a template argument because a plain function pointer cannot carry a captured
// value.
template <Direction direction>
void delete_order(Transaction& sqlca, const QString& key) {
    store::delete_order(sqlca, direction, key.toInt());
}

template <Direction direction>
void delete_party(Transaction& sqlca, const QString& key) {
    store::delete_party(sqlca, direction, key);
}

void delete_goods(Transaction& sqlca, const QString& key) {
    store::delete_goods(sqlca, key.toInt());
}

// clang-format off
constexpr ListFunction list_functions[] = {
    {"入库管理", f_set_lv_goodsin,
     make<w_tb_goodsin_addnew>, make_for_id<w_tb_goodsin_modify>, delete_order<Direction::inbound>,
     "请首先选中一个入库单记录！", "您真的要删除入库单记录: %1 及对应的入库货品信息吗？"},

    {"出库管理", f_set_lv_goodsout,
     make<w_tb_goodsout_addnew>, make_for_id<w_tb_goodsout_modify>, delete_order<Direction::outbound>,
     "请首先选中一个出库单记录！", "您真的要删除出库单记录: %1 及对应的出库货品信息吗？"},

    {"货品信息管理", f_set_lv_goods,
     make<w_tb_goods_addnew>, make_for_id<w_tb_goods_modify>, delete_goods,
     "请首先选中一个货品信息记录！", "您真的要删除货品信息记录: %1 吗？"},

    {"供货方管理", f_set_lv_inputer,
     make<w_tb_inputer_addnew>, make_for_name<w_tb_inputer_modify>, delete_party<Direction::inbound>,
     "请首先选中一个供货方记录！", "您真的要删除供货方记录: %1 吗？"},

    {"收货方管理", f_set_lv_outputer,
     make<w_tb_outputer_addnew>, make_for_name<w_tb_outputer_modify>, delete_party<Direction::outbound>,
     "请首先选中一个收货方记录！", "您真的要删除收货方记录: %1 吗？"},
};
// clang-format on

} // namespace

// The comparison is exact. The result points into a table that lives as long as the program, so
// callers may keep the pointer or a reference to the row.
const ListFunction* find_list_function(const QString& text) {
    for (const ListFunction& function : list_functions) {
        if (text == function.text)
            return &function;
    }
    return nullptr;
}

void refill(tb& app, RecordList& list) {
    // While `currentlvfunc` names no list function, the list is left as it is.
    if (const ListFunction* function = find_list_function(app.currentlvfunc))
        guarded_read(list.window(), [&] { function->fill(app.sqlca, list); });
}
