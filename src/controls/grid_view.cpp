// A read-only grid over its own TableModel.
#include "controls/grid_view.h"

#include "controls/units.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class RulingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const auto rules = Qt::Edges::fromInt(index.data(TableModel::rules_role).toInt());
        const QRect& cell = option.rect;
        if (rules.testFlag(Qt::TopEdge))
            painter->fillRect(cell.x(), cell.top(), cell.width(), 1, option.palette.text());
        if (rules.testFlag(Qt::BottomEdge))
            painter->fillRect(cell.x(), cell.bottom(), cell.width(), 1, option.palette.text());
    }
};

} // namespace

GridView::GridView(QWidget* parent, std::vector<Column> columns)
    : QTableView(parent), table_(new TableModel(this)) {
    setItemDelegate(new RulingDelegate(this));
    setSelectionMode(NoSelection);
    setSelectionBehavior(SelectRows);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setShowGrid(false);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fit_rows_to_font();

    QTableView::setModel(table_);
    set_columns(std::move(columns));
    connect(table_, &TableModel::modelReset, this, &GridView::fit_numbers_of_last_line);
}

void GridView::set_columns(std::vector<Column> columns) {
    table_->set_columns(std::move(columns));
    int index = 0;
    for (const Column& column : table_->columns())
        setColumnWidth(index++, pixels_across(column.width));
}

void GridView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit_rows_to_font();
}

void GridView::fit_rows_to_font() {
    const int height = fontInfo().pixelSize() * 7 / 4;
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

/// A cut number is a wrong number. The last line holds the totals, which are the widest.
void GridView::fit_numbers_of_last_line() {
    for (int column = 0; column < table_->columnCount(); ++column) {
        if (table_->columns()[column].alignment != Qt::AlignRight)
            continue;
        const int needed = sizeHintForIndex(table_->index(table_->rowCount() - 1, column)).width();
        setColumnWidth(column, std::max(columnWidth(column), needed + 2));
    }
}
