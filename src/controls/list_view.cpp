// A list of records, shown as a report or as large icons.
#include "controls/list_view.h"

#include "controls/double_click.h"
#include "controls/units.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

// Stacks two views of one table, a report and a field of icons, and shows one at a time. Both use
// the report's selection model, so the selection survives a switch and can be read or cleared
// through the report. Mouse events are watched on both viewports, for double clicks and for clicks
// beside the items. A line is a position in the table, while a row is the number that `row_at`
// gives for it.
constexpr QSize small_picture(16, 16);
constexpr QSize large_picture(32, 32);

class IconDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The same size for each item, whatever its text, which the uniform item sizes of the view
    // rely on.
    QSize sizeHint(const QStyleOptionViewItem& /*option*/,
                   const QModelIndex& /*index*/) const override {
        return size_;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->decorationPosition = QStyleOptionViewItem::Top;
        option->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
    }

private:
    QSize size_ = {pixels_across(480), pixels_across(320)}; // room for three lines of text
};

/// A wrapping list of equal cells. Qt's icon mode would keep a movable place for every item.
QListView* make_icon_view(QWidget* parent) {
    auto* view = new QListView(parent);
    view->setItemDelegate(new IconDelegate(view));
    view->setFlow(QListView::LeftToRight);
    view->setWrapping(true);
    view->setResizeMode(QListView::Adjust);
    view->setUniformItemSizes(true);
    view->setWordWrap(true);
    view->setSpacing(4);
    view->setIconSize(large_picture);
    return view;
}

} // namespace

ListView::ListView(QWidget* parent)
    : QStackedWidget(parent), report_(new GridView(this)), icons_(make_icon_view(this)) {
    report_->setIconSize(small_picture);
    report_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    icons_->setModel(&table());
    // Has to follow `setModel`, which gives the view a selection model of its own. Both views must
    // have the same model to share one.
    icons_->setSelectionModel(report_->selectionModel());

    for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{report_, icons_}) {
        addWidget(view);
        // Replaces the `NoSelection` that GridView sets for itself.
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this, &ListView::right_clicked);
        on_double_click(*view->viewport(), [this] { emit double_clicked(); });
        // Mouse events arrive at the viewport, not at the view. Of the two filters the one
        // installed last runs first, so a click beside the rows has cleared the selection before
        // the double-click filter sees it.
        view->viewport()->installEventFilter(this);
    }
    setFocusPolicy(Qt::StrongFocus);
    show_report();
}

void ListView::show_report() {
    show_view(*report_);
}

void ListView::show_icons() {
    show_view(*icons_);
}

std::optional<int> ListView::selected_line() const {
    // Asks for the selection and not for the current index, which outlasts `clearSelection`. With
    // single selection of whole rows, the first range is the selected line.
    const QItemSelection selection = report_->selectionModel()->selection();
    return selection.isEmpty() ? std::nullopt : std::optional(selection.first().top());
}

void ListView::select_row(int row) {
    for (int line = 0; line < table().rowCount(); ++line) {
        // If no line stands for `row`, the selection stays as it was.
        if (table().row_at(line) == row)
            shown_view().setCurrentIndex(table().index(line, 0));
    }
}

void ListView::remove_line(int line) {
    // Clears the current index too, so that nothing refers to the line when it goes. Afterwards no
    // line is selected.
    report_->selectionModel()->clear();
    table().remove_line(line);
}

void ListView::scroll_to_end() {
    shown_view().scrollToBottom();
}

bool ListView::eventFilter(QObject* watched, QEvent* event) {
    // A click beside the rows lets go of the selection; Qt would keep it.
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* click = static_cast<QMouseEvent*>(event);
        // The position is relative to the viewport, as `indexAt` expects. A right click beside the
        // rows leaves the selection alone.
        if (click->button() == Qt::LeftButton && !shown_view().indexAt(click->pos()).isValid())
            report_->clearSelection();
    }
    return QStackedWidget::eventFilter(watched, event);
}

QAbstractItemView& ListView::shown_view() const {
    // The cast relies on every page being an item view, like the two that the constructor adds.
    return *static_cast<QAbstractItemView*>(currentWidget());
}

void ListView::show_view(QAbstractItemView& view) {
    setCurrentWidget(&view);
    // The proxy has to move with the page, or the keyboard focus would go to the hidden view.
    setFocusProxy(&view);
}
