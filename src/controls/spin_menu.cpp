// The ways of pasting into a spin box.
#include "controls/spin_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

// Builds the line edit's standard menu, redirects its paste item, adds two step items and runs it;
// the caller supplies what pasting does.
void show_spin_menu(QAbstractSpinBox& box, QLineEdit& edit, QAbstractSpinBox::StepEnabled steps,
                    const QContextMenuEvent& event, const std::function<void()>& paste) {
    const QPointer<QMenu> menu = edit.createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // Compares only the beginning, since Qt may append the shortcut to the item's text.
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
            // Without this the line edit would paste as well.
            action->disconnect(&edit);
            QObject::connect(action, &QAction::triggered, &box, paste);
        }
    }
    menu->addSeparator();
    QAction* up = menu->addAction(QAbstractSpinBox::tr("&Step up"));
    up->setEnabled(steps.testFlag(QAbstractSpinBox::StepUpEnabled));
    QAction* down = menu->addAction(QAbstractSpinBox::tr("Step &down"));
    down->setEnabled(steps.testFlag(QAbstractSpinBox::StepDownEnabled));

    // The menu runs its own event loop, in which the box may be deleted, and the menu with it.
    // Both guarded pointers then read null, and deleting null does nothing.
    const QPointer<QAbstractSpinBox> alive = &box;
    const QAction* chosen = menu->exec(event.reason() == QContextMenuEvent::Mouse
                                           ? event.globalPos()
                                           : box.mapToGlobal(box.rect().center()));
    if (alive && chosen && (chosen == up || chosen == down))
        box.stepBy(chosen == up ? 1 : -1);
    delete menu.data();
}

bool pastes_selection(const QEvent& event) {
    return event.type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton &&
           QGuiApplication::clipboard()->supportsSelection();
}
