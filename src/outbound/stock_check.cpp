// The lines form with the stock check.
#include "outbound/stock_check.h"

#include "store/stock.h"

namespace {

constexpr auto above_stock = "您输入的出库数量超过了该货品的库存数量，该出库数量无效！";

} // namespace

void StockCheckedLines::pick_changed() {
    read_stock();
    if (picked() && !stock_)
        refuse("货品:" + picked()->gname + "的库存数量有错误，请核对入库单和出库单！");
}

void StockCheckedLines::entry_cleared() {
    set_stock(std::nullopt);
}

void StockCheckedLines::line_deleted() {
    read_stock();
}

QString StockCheckedLines::objection_to_typed(double quantity) const {
    if (quantity > static_cast<double>(stock_.value_or(0)))
        return above_stock;
    return LinesForm::objection_to_typed(quantity);
}

QString StockCheckedLines::objection_to_booking(const OrderLine& line) {
    // The quantity may have been typed while another item's figure was shown.
    if (line.quantity > 0 && line.quantity > store::stock_of(app_.sqlca, line.gid))
        return above_stock;
    return LinesForm::objection_to_booking(line);
}

void StockCheckedLines::set_stock(std::optional<qint64> stock) {
    stock_ = stock;
    show_stock(stock);
}

/// Shows no figure when nothing is picked, when the stock is negative, or when it can't be read.
void StockCheckedLines::read_stock() {
    set_stock(std::nullopt);
    if (!picked())
        return;
    if (const qint64 stock = store::stock_of(app_.sqlca, picked()->gid); stock >= 0)
        set_stock(stock);
}
