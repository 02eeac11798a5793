// The tabbed results and the graph style list.
#include "queries/pages.h"

#include "controls/placing.h"

#include <QVBoxLayout>

namespace {

// Builds tab pages and offers a choice of two graph styles, where type() compares the chosen text
// with these constants.
constexpr auto column_style = "柱状图";
constexpr auto line_style = "线形图";

} // namespace

void add_page(QTabWidget& tabs, const QString& text, std::initializer_list<QWidget*> controls) {
    // The count is taken before addTab(), so the first page becomes tabpage_1.
    auto* page = named<QWidget>(&tabs, "tabpage_" + QString::number(tabs.count() + 1));
    auto* layout = new QVBoxLayout(page);
    const QSize margin = to_pixels({14, 20});
    layout->setContentsMargins(margin.width(), margin.height(), margin.width(), margin.height());
    for (QWidget* control : controls)
        layout->addWidget(control);
    tabs.addTab(page, text);
}

GraphStyleList::GraphStyleList(QWidget* parent) : DropList(parent) {
    set_items({column_style, line_style});
    select_stored(column_style);
}

Graph::Type GraphStyleList::type() const {
    // Any text but the line style, even an empty one, gives the column graph.
    return text() == line_style ? Graph::Type::line : Graph::Type::column;
}
