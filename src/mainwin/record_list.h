// The main window's record list, and the five functions that fill it.
#pragma once

#include "controls/list_view.h"
#include "runtime/transaction.h"

#include <optional>

/// A row's key is its first field: the id of an order or an item, or the name of a party.
class RecordList : public ListView {
public:
    static constexpr int key_field = 0;

    RecordList(QWidget* parent, const QString& currentdirectory);

    /// Shows the columns as a report, then reads the rows. If that throws the list stays empty,
    /// so that no row of one table is ever taken for a row of another.
    void fill(std::vector<Column> columns, const std::function<Rows()>& read_rows);

    /// Sorts by the first column, now and after every later fill.
    void set_sort_order(Qt::SortOrder order);

    /// The whole text of a row's first column.
    QString label_of(int row) const;

private:
    void sort();

    std::optional<Qt::SortOrder> sort_order_;
};

void f_set_lv_goodsin(Transaction& sqlca, RecordList& list);
void f_set_lv_goodsout(Transaction& sqlca, RecordList& list);
void f_set_lv_goods(Transaction& sqlca, RecordList& list);
void f_set_lv_inputer(Transaction& sqlca, RecordList& list);
void f_set_lv_outputer(Transaction& sqlca, RecordList& list);
