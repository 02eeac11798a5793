// What all windows share: fonts, the Chinese texts of Qt's own dialogs, and the icon.
#pragma once

#include <QFont>
#include <QPalette>
#include <QWidget>

/// Call once, after the QApplication is made and before any window is.
void set_up_look();

/// 宋体, or an installed Chinese face in its place.
QFont song_font(int points);

void make_bold(QWidget& control);
void set_colour(QWidget& control, QPalette::ColorRole role, const QColor& colour);
