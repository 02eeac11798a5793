// The lines windows of a new and of a stored outbound order.
#pragma once

#include "outbound/stock_check.h"

/// Also shows the picked item's default inbound price, for comparison.
class w_tb_goodsout_addnew_goodsoutinfo : public StockCheckedLines {
public:
    w_tb_goodsout_addnew_goodsoutinfo(tb& app, QWidget* parent, qint32 goid);

private:
    void load() override;
    void pick_changed() override;
    void show_stock(std::optional<qint64> stock) override;

    DisplayBox* inbound_price_;
    NumberBox* stock_box_;
};

class w_tb_goodsout_modify_goodsoutinfo : public StockCheckedLines {
public:
    w_tb_goodsout_modify_goodsoutinfo(tb& app, QWidget* parent, qint32 goid);

private:
    void show_stock(std::optional<qint64> stock) override;

    DisplayBox* stock_box_;
};
