// A list of records with one selection, shown as a report with columns or as large icons.
#pragma once

#include "controls/grid_view.h"

#include <QListView>
#include <QStackedWidget>

#include <optional>

class ListView : public QStackedWidget {
    Q_OBJECT

public:
    explicit ListView(QWidget* parent);

    TableModel& table() { return report_->table(); }
    const TableModel& table() const { return report_->table(); }
    void set_columns(std::vector<Column> columns) { report_->set_columns(std::move(columns)); }

    void show_report();
    void show_icons();

    std::optional<int> selected_line() const;
    /// Selects the line that shows a row of the model, and scrolls to it.
    void select_row(int row);
    /// Leaves nothing selected, so that a second delete can't hit the neighbour unasked.
    void remove_line(int line);
    void scroll_to_end();

signals:
    void double_clicked();
    void right_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView& shown_view() const;
    void show_view(QAbstractItemView& view);

    GridView* report_;
    QListView* icons_;
};
