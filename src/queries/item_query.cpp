// The base of the queries about one goods item.
#include "queries/item_query.h"

#include "controls/arranging.h"
#include "masterdata/w_tb_select_goods.h"
#include "store/goods.h"

// Lets the user pick an item, then hands its number to the derived class. The query button starts
// disabled; pick_goods() sets gid_ and enables it, and a click runs the virtual query(gid_) inside
// read().
ItemQuery::ItemQuery(tb& app, QWidget* parent, const QString& name, const QString& title,
                     const QString& query_text)
    : Window(app, parent, name, title), code_(named<DisplayBox>(this, "sle_gid")),
      name_(named<DisplayBox>(this, "sle_gname")),
      pick_(button("cb_1", "选择货品", [this] { pick_goods(); })),
      query_(button("cb_2", query_text, [this] { read([this] { query(gid_); }); })) {
    code_->setFixedWidth(pixels_across(330));
    query_->setEnabled(false);
    set_default_button(pick_);
}

QBoxLayout* ItemQuery::item_row() {
    return row_of({named<Label>(this, "st_1", "货品编码: "), code_,
                   named<Label>(this, "st_2", "名称及型号: "), name_, pick_});
}

void ItemQuery::pick_goods() {
    const auto gid = w_tb_select_goods::pick(app_, this);
    QString name;
    // A cancelled pick skips the read, and a failed read leaves the name empty. Either way
    // `picked` is false, which blanks the code and disables the query button.
    const bool picked = gid && read([&] { name = store::goods_name(app_.sqlca, *gid); });
    gid_ = gid.value_or(0);
    code_->set_text(picked ? QString::number(gid_) : "");
    name_->set_text(name);
    query_->setEnabled(picked);
}
