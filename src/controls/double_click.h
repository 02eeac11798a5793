// Double clicks anywhere on a widget. Item views report only those that hit an item.
#pragma once

#include <QWidget>

#include <functional>

/// Runs `action` in place of the widget's own response. Both clicks must hit the widget; the
/// first is handled as usual, so a view has already selected the row.
void on_double_click(QWidget& widget, std::function<void()> action);
