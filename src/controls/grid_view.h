// A read-only grid over its own TableModel.
#pragma once

#include "controls/table_model.h"

#include <QTableView>

class GridView : public QTableView {
public:
    explicit GridView(QWidget* parent, std::vector<Column> columns = {});

    TableModel& table() { return *table_; }
    const TableModel& table() const { return *table_; }

    /// Also removes all rows, and undoes what the user did to the widths.
    void set_columns(std::vector<Column> columns);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void fit_rows_to_font();
    void fit_numbers_in_sight();

    TableModel* table_;
};
