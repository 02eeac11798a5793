// The base of every modal window.
#include "app/window.h"

#include "app/centring.h"
#include "controls/message_box.h"
#include "controls/number_box.h"

#include <QKeyEvent>
#include <QLayout>

Window::Window(tb& app, QWidget* parent, const QString& name, const QString& title,
               CloseBox close_box)
    : QDialog(parent), app_(app) {
    setObjectName(name);
    setWindowTitle(title);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (close_box == CloseBox::shown)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowModality(Qt::WindowModal); // blocks the windows that led here, but not the help
}

bool Window::run() {
    if (minimumSize() != maximumSize())
        setFixedSize(sizeHint());
    f_center(objectName());
    const bool accepted = read([this] { load(); }) && exec() == Accepted;
    // When a window closes right after its own message box, a window manager may hand the focus
    // to the window that is going, and so to none.
    if (QWidget* opener = parentWidget())
        opener->activateWindow();
    return accepted;
}

void Window::set_size(int width, int height) {
    setFixedSize(to_pixels(QSize(width, height) - window_frame));
}

Button* Window::button(const QString& name, const QString& text, const Action& action) {
    auto* made = named<Button>(this, name, text);
    connect(made, &Button::clicked, this, action);
    return made;
}

Button* Window::button(const QString& name, const QString& text, const Place& where,
                       const Action& action) {
    Button* made = button(name, text, action);
    place(*made, where);
    return made;
}

void Window::set_default_button(Button* button) {
    default_button_ = button;
    button->setDefault(true);
}

void Window::accept_saved() {
    emit list_outdated();
    accept();
}

void Window::refuse(const QString& message, QWidget* field) {
    show_notice(this, message);
    if (field)
        field->setFocus();
    if (auto* number = qobject_cast<NumberBox*>(field))
        number->selectAll(); // a full mask would take no further digit
}

void Window::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !default_button_)
        return event->ignore();
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : default_button_)->click();
}
