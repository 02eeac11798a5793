// Double clicks anywhere on a widget. Item views report only those that hit an item.
#pragma once

#include <QWidget>

#include <functional>

/// Runs `action` in place of the widget's own response. The first click has been handled as
/// usual by then, so a view has already selected the row.
void on_double_click(QWidget& widget, std::function<void()> action);
