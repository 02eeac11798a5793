// The goods picker.
#include "masterdata/w_tb_select_goods.h"

#include "controls/double_click.h"
#include "store/goods.h"

#include <QHeaderView>

using Field = store::GoodsChoiceFields;

// Runs the picker and returns what choose_current() left in chosen_; cancelling does not touch it.
std::optional<qint32> w_tb_select_goods::pick(tb& app, QWidget* parent) {
    w_tb_select_goods picker(app, parent);
    picker.run();
    return picker.chosen_;
}

w_tb_select_goods::w_tb_select_goods(tb& app, QWidget* parent)
    : Window(app, parent, "w_tb_select_goods", "选择货品") {
    set_size(2025, 1120);
    goods_ = add<GridView>("dw_1", {18, 20, 1975, 844});
    add<Label>("st_1", {18, 896, 393, 76}, "双击选择货品");
    auto* cancel = button("cb_1", "取消", {1751, 884, 247, 108}, [this] { reject(); });

    goods_->set_columns({
        {"货品类别", 450, plain(Field::gtype)},
        {"名称和型号", 1150, plain(Field::gname)},
        {"货品编码", 300, plain(Field::gid), Qt::AlignRight},
    });
    goods_->setShowGrid(true);
    on_double_click(*goods_->viewport(), [this] { choose_current(); });
    // The header has a viewport of its own, so a double click there also takes the current row.
    on_double_click(*goods_->horizontalHeader()->viewport(), [this] { choose_current(); });
    set_tab_order({goods_, cancel});
}

void w_tb_select_goods::load() {
    TableModel& table = goods_->table();
    table.set_rows(store::goods_choices(app_.sqlca));
    // The last sort decides the main order: if sort_by() keeps equal rows in place, goods end up
    // by type and by name within a type.
    table.sort_by(plain(Field::gname));
    table.sort_by(plain(Field::gtype));
    // With no rows this index is invalid, and choose_current() then does nothing.
    goods_->setCurrentIndex(table.index(0, 0));
}

void w_tb_select_goods::choose_current() {
    const QModelIndex current = goods_->currentIndex();
    if (!current.isValid())
        return;
    const TableModel& table = goods_->table();
    // The grid's row is a position on screen, which row_at() turns into a row of the underlying
    // records.
    chosen_ = table.rows().integer(table.row_at(current.row()), Field::gid);
    accept();
}
