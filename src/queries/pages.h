// The tabbed results and the graph style list that the query windows share.
#pragma once

#include "controls/graph.h"
#include "controls/text_lists.h"

#include <QTabWidget>

/// Adds the next page, named tabpage_1, tabpage_2 and so on, with its controls from top to bottom.
void add_page(QTabWidget& tabs, const QString& text, std::initializer_list<QWidget*> controls);

/// Offers the column and the line graph, and starts with the column graph.
class GraphStyleList : public DropList {
public:
    explicit GraphStyleList(QWidget* parent);

    Graph::Type type() const;
};
