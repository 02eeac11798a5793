// A read-only grid over its own TableModel.
#include "controls/grid_view.h"

#include "controls/units.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Shows the lines of a TableModel at one common height, with rules above or below a cell where the
// model asks for them. Column widths start from the column list; right-aligned columns then widen
// to fit the numbers in sight whenever the model is reset, the view is resized or other lines
// scroll in.
class RulingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        // Comes after the cell's own painting, which would cover the rules. A cell without this
        // data gives 0 and so no rules.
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
    // A bar that appeared only when a wide total came into sight would cover that very total.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->hide();
    // `fit_numbers_in_sight` counts lines by the default height, so no row may have another.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fit_rows_to_font();

    QTableView::setModel(table_);
    // Comes after `setModel`, because a width can only be set for a section that the header
    // already has.
    set_columns(std::move(columns));
    // Connected after `setModel`, so the view has handled the reset itself before anything is
    // measured.
    connect(table_, &TableModel::modelReset, this, &GridView::fit_numbers_in_sight);
}

void GridView::set_columns(std::vector<Column> columns) {
    // The widths are read back from the model below, since `columns` is moved from here.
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

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    fit_numbers_in_sight();
}

void GridView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Sideways scrolling brings no new lines into sight.
    if (dy != 0)
        fit_numbers_in_sight();
}

void GridView::fit_rows_to_font() {
    // A font of 12 pixels gives rows of 21. `fontInfo` knows the pixel size even if the font was
    // set in points.
    const int height = fontInfo().pixelSize() * 7 / 4;
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

/// A cut number is a wrong number. Only the lines in sight are measured, since there may be
/// half a million.
void GridView::fit_numbers_in_sight() {
    // `rowAt` gives -1 in an empty grid.
    const int first = std::max(0, rowAt(0));
    // A viewport of 215 pixels with lines of 21 gives 10 + 2: ten whole lines and one cut off at
    // either end.
    const int lines_in_sight = viewport()->height() / verticalHeader()->defaultSectionSize() + 2;
    const int end = std::min(table_->rowCount(), first + lines_in_sight);
    for (int column = 0; column < table_->columnCount(); ++column) {
        if (table_->columns()[column].alignment != Qt::AlignRight)
            continue;
        // Starts from the present width, so a column never shrinks here, not even one that the
        // user has widened.
        int width = columnWidth(column);
        for (int line = first; line < end; ++line)
            width = std::max(width, sizeHintForIndex(table_->index(line, column)).width() + 2);
        setColumnWidth(column, width);
    }
}
