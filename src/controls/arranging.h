// Short ways to write the layouts of windows that have an arrangement but no fixed places.
#pragma once

#include "controls/basic_controls.h"

#include <QBoxLayout>

#include <variant>

struct Stretch {};
/// Empty room that takes what the other items leave.
inline constexpr Stretch stretch;

using LayoutItem = std::variant<QWidget*, QLayout*, Stretch>;

QBoxLayout* row_of(std::initializer_list<LayoutItem> items);
QBoxLayout* column_of(std::initializer_list<LayoutItem> items);

/// A group box without a caption around `content`.
GroupBox* framed(QWidget* parent, const QString& name, QLayout* content);
