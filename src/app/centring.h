// Puts a window in the middle of the screen.
#pragma once

#include <QSize>
#include <QString>

/// What a window's given size allows for its frame and title bar, in units.
inline constexpr QSize window_frame(14, 100);

/// Centres the open window of that name. It knows the program's windows by name, and leaves any
/// other alone.
void f_center(const QString& wname);
