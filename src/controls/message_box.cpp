// The program's message boxes.
#include "controls/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

// Both public functions run through one modal helper, which climbs from the given parent to the
// nearest visible ancestor, gives the buttons their Chinese labels and returns the button pressed.
int ask(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons) {
    // A window that warns while it opens is not on the screen yet.
    while (parent && !parent->isVisible())
        parent = parent->parentWidget();

    QMessageBox box(icon, title, {}, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.button(QMessageBox::Ok)->setText("确定");
    // A notice has no cancel button, so this is null there. Where there is one it becomes the
    // default, and a stray Enter declines.
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel)) {
        cancel->setText("取消");
        box.setDefaultButton(QMessageBox::Cancel);
    }
    return box.exec();
}

} // namespace

void show_notice(QWidget* parent, const QString& text) {
    ask(parent, QMessageBox::Information, "注意", text, QMessageBox::Ok);
}

bool confirm(QWidget* parent, const QString& title, const QString& question) {
    const auto buttons = QMessageBox::Ok | QMessageBox::Cancel;
    return ask(parent, QMessageBox::Warning, title, question, buttons) == QMessageBox::Ok;
}
