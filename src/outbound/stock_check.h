// The lines form with the stock check: no line may issue more than is on hand.
#pragma once

#include "orders/lines_form.h"

#include <optional>

class StockCheckedLines : public LinesForm {
protected:
    using LinesForm::LinesForm;

    /// Puts the figure into the window's stock box, or empties the box.
    virtual void show_stock(std::optional<qint64> stock) = 0;

    void pick_changed() override;

private:
    void entry_cleared() override;
    void line_deleted() override;
    QString objection_to_typed(double quantity) const override;
    QString objection_to_booking(const OrderLine& line) override;

    void set_stock(std::optional<qint64> stock);
    void read_stock();

    std::optional<qint64> stock_; // as shown
};
