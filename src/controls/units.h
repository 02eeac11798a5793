// Logical units, in which every form gives its places and sizes. They grow with the font.
#pragma once

#include <QWidget>

/// A control's left and top edge, width and height inside its parent, in units.
using Place = QRect;

int pixels_across(int units);
int pixels_down(int units);
QSize to_pixels(QSize units);
QPoint to_units(QPoint pixels);
QSize to_units(QSize pixels);

void place(QWidget& control, const Place& where);

/// Exactly what `place` was given, for as long as the control has stayed there.
Place place_of(const QWidget& control);
