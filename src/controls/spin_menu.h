// The ways of pasting into a spin box whose text comes in through a door of its own.
#pragma once

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QLineEdit>

#include <functional>

/// The items of the box's line edit, with 粘贴 doing `paste` in place of the line edit's own
/// paste, which would pass by the box; then the box's two step items.
void show_spin_menu(QAbstractSpinBox& box, QLineEdit& edit, QAbstractSpinBox::StepEnabled steps,
                    const QContextMenuEvent& event, const std::function<void()>& paste);

/// Whether the event is the middle click that pastes the window system's selection, where it has
/// one.
bool pastes_selection(const QEvent& event);
