// Works the program as a person does.
#include "support/robot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

// Works the windows with synthetic keys and clicks and checks which dialogs come up. act() pushes
// the expected reactions, runs the action and lets events settle; meanwhile the event filter
// notices a shown dialog, and react_to() compares it with the next reaction, stacks it in windows_
// and runs the response. Responses call act() again, so expectations and windows nest as the
// dialogs do. Controls are sought in the last window, so work_in() must come before the first
// action on a control. Mismatches go to fail(), which a subclass may override.
QString describe(const QDialog& dialog) {
    if (const auto* box = qobject_cast<const QMessageBox*>(&dialog))
        return box->windowTitle() + ": " + box->text();
    return dialog.objectName();
}

/// The box, if the dialog is a plain-text message box of this make.
const QMessageBox* as_box(const QDialog& dialog, const QString& title, QMessageBox::Icon icon,
                          const QStringList& buttons) {
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    if (!box || box->windowTitle() != title || box->icon() != icon)
        return nullptr;
    QStringList labels;
    for (const QAbstractButton* button : box->buttons())
        labels += button->text();
    // The labels must agree in order as well as in wording, and a box whose format is not plain
    // text counts as a different box.
    return labels == buttons && box->textFormat() == Qt::PlainText ? box : nullptr;
}

const QMessageBox* as_notice(const QDialog& dialog) {
    return as_box(dialog, "注意", QMessageBox::Information, {"确定"});
}

/// Unlike QTest's waits it never sleeps, which would show in the benchmark's figures.
void wait_until(const std::function<bool()>& condition) {
    // Returns after ten seconds even if the condition is still false, so callers can't take it as
    // met.
    const QDeadlineTimer deadline(10'000);
    while (!condition() && !deadline.hasExpired())
        QApplication::processEvents();
}

} // namespace

Robot::Robot() {
    // On the application object the filter sees the events of every widget, dialogs made later
    // included. The QApplication must therefore exist before the Robot.
    qApp->installEventFilter(this);
    // Otherwise closing the last visible window would make the application quit while a test still
    // needs it.
    QApplication::setQuitOnLastWindowClosed(false);
}

Robot::~Robot() = default;

Reaction Robot::notice(const QString& text) {
    const auto matches = [text](const QDialog& dialog) {
        const QMessageBox* box = as_notice(dialog);
        return box && box->text() == text;
    };
    return {"注意: " + text, matches, [this] { press(Qt::Key_Return); }};
}

Reaction Robot::notice_with_cause(const QString& text, const Script& meanwhile) {
    const auto matches = [text](const QDialog& dialog) {
        const QMessageBox* box = as_notice(dialog);
        // The box must say more than the given text: one that names no cause doesn't match.
        return box && box->text().startsWith(text) && box->text() != text;
    };
    return {"注意: " + text + "...", matches, [this, meanwhile] {
                if (meanwhile)
                    meanwhile();
                press(Qt::Key_Return);
            }};
}

Reaction Robot::question(const QString& title, const QString& text, const Script& answer) {
    const auto matches = [title, text](const QDialog& dialog) {
        const QMessageBox* box = as_box(dialog, title, QMessageBox::Warning, {"确定", "取消"});
        return box && box->text() == text;
    };
    return {title + ": " + text, matches, answer};
}

Reaction Robot::agree(const QString& title, const QString& text) {
    return question(title, text, [this] {
        // Clicked, because Return would take the preselected 取消. The cast holds because react_to()
        // has put the matched message box in front before this runs.
        QAbstractButton& ok = *static_cast<QMessageBox&>(front()).button(QMessageBox::Ok);
        click_at(ok, ok.rect().center());
    });
}

Reaction Robot::decline(const QString& title, const QString& text) {
    // Return takes the preselected button, so this declines only as long as that is 取消.
    return question(title, text, [this] { press(Qt::Key_Return); });
}

Reaction Robot::window(const QString& name, const Script& script) {
    return {name, [name](const QDialog& dialog) { return dialog.objectName() == name; }, script};
}

Reaction Robot::visit(const QString& name, const Script& script) {
    return window(name, [this, script] {
        // Calling an empty std::function throws, and visit() may be given no script.
        if (script)
            script();
        close_box();
    });
}

Reaction Robot::pick_goods(const QString& gname) {
    return window("w_tb_select_goods", [this, gname] { double_click_text("dw_1", gname); });
}

Reaction Robot::choose_folder(const QString& folder) {
    return window("folder_chooser", [this, folder] {
        find<QLineEdit>("fileNameEdit").setText(folder); // typing would open a completer
        press(Qt::Key_Return);
    });
}

void Robot::act(const Script& action, Reactions expected, Where where) {
    expectations_.push_back({std::move(expected), where});
    action();
    // Reactions start from a zero timer, so a dialog that doesn't block the action is only
    // answered here. What is still in the list afterwards never came up.
    settle();
    for (const Reaction& missing : expectations_.back().reactions) {
        if (missing.must_appear)
            fail("did not appear: " + missing.description, where);
    }
    // Nested calls have removed their own entries by now, so the last one is again this call's.
    // The action may have closed or uncovered a window, hence the new look at what is in front.
    expectations_.pop_back();
    bring_to_front();
}

void Robot::work_in(QWidget& window) {
    // Replaces the whole stack, so it is not for use inside a dialog's response, where react_to()
    // later removes the last entry.
    windows_ = {&window};
    bring_to_front();
}

void Robot::click(const QString& name, Reactions expected, Where where) {
    QWidget& control = find(name);
    if (!control.isVisible())
        return fail(name + " is not visible", where);
    // Near the left edge, where a radio button has its mark.
    act([&] { click_at(control, {8, control.height() / 2}); }, std::move(expected), where);
}

void Robot::click_text(const QString& view, const QString& text, Reactions expected, Where where) {
    // The place is worked out inside the action, just before the click, because centre_of() may
    // scroll the view. Item positions are relative to the viewport, not to the view with its
    // headers.
    act([&] { click_at(*this->view(view).viewport(), centre_of(view, text)); }, std::move(expected),
        where);
}

void Robot::double_click_text(const QString& view, const QString& text, Reactions expected,
                              Where where) {
    act([&] { double_click_at(*this->view(view).viewport(), centre_of(view, text)); },
        std::move(expected), where);
}

void Robot::click_at(QWidget& widget, QPoint position, Qt::MouseButton button) {
    QWidget& top = *widget.window();
    // Sent to the top-level window and not to the widget, so that Qt itself finds the receiver and
    // a modal dialog can block the click.
    QTest::mouseClick(top.windowHandle(), button, {}, widget.mapTo(&top, position));
}

void Robot::double_click_at(QWidget& widget, QPoint position) {
    QWidget& top = *widget.window();
    QTest::mouseDClick(top.windowHandle(), Qt::LeftButton, {}, widget.mapTo(&top, position));
}

void Robot::type(const QString& name, const QString& text) {
    click(name);
    QWindow* keyboard = front().windowHandle();
    QTest::keyClick(keyboard, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(keyboard, Qt::Key_Delete);
    const auto has_key = [](QChar character) { return character >= u' ' && character <= u'~'; };
    // Printable ASCII is typed key by key. One other character, such as a Chinese one, sends the
    // whole text as an input method's commit. An empty text passes the test too, sends no key and
    // leaves the box cleared.
    if (std::all_of(text.begin(), text.end(), has_key)) {
        for (const QChar character : text)
            QTest::keyClick(keyboard, character.toLatin1());
        return;
    }
    QInputMethodEvent input;
    input.setCommitString(text);
    QApplication::sendEvent(front().focusWidget(), &input);
}

void Robot::press(Qt::Key key, Reactions expected, Where where) {
    act([&] { QTest::keyClick(front().windowHandle(), key); }, std::move(expected), where);
}

void Robot::choose(const QString& drop_list, const QString& item) {
    auto& list = find<QComboBox>(drop_list);
    // Focused without a click, which would open the list.
    list.setFocus();
    press(Qt::Key_Home);
    // Steps down from the first item. The bound ends the loop on the last one, where Down would
    // change nothing and an item that isn't offered would be awaited for ever.
    while (list.currentText() != item && list.currentIndex() + 1 < list.count())
        press(Qt::Key_Down);
    if (list.currentText() != item)
        fail(drop_list + " does not offer " + item, Where::current());
}

void Robot::close_box(Reactions expected, Where where) {
    act([this] { front().windowHandle()->close(); }, std::move(expected), where);
}

void Robot::menu(const QString& item, Reactions expected, Where where) {
    auto& bar = find<QMenuBar>("m_tb_main");
    auto* action = bar.findChild<QAction*>(item);
    auto& holder = *qobject_cast<QMenu*>(action->parent());
    // The bar is clicked outside act(), so the expected dialogs belong to the item's click alone.
    // The item's parent must be its menu, since that is how the menu is found.
    click_at(bar, bar.actionGeometry(holder.menuAction()).center());
    act([&] { click_item(holder, action); }, std::move(expected), where);
}

void Robot::pop_up(const QString& text, Reactions expected, Where where) {
    QWidget& list = *view("lv_list").viewport();
    // On the selected row, if there is one, so that it stays selected.
    const QModelIndexList selected = view("lv_list").selectionModel()->selectedIndexes();
    // Without a selection the click goes two pixels inside the lower left corner, which is blank
    // unless the rows fill the list.
    const QPoint position = selected.isEmpty() ? list.rect().bottomLeft() + QPoint(2, -2)
                                               : view("lv_list").visualRect(selected[0]).center();
    click_at(list, position, Qt::RightButton);
    auto& holder = find<QMenu>("m_tb_pop1");
    const QList<QAction*> actions = holder.actions();
    QAction* action = *std::ranges::find(actions, text, &QAction::text);
    act([&] { click_item(holder, action); }, std::move(expected), where);
}

void Robot::click_item(QMenu& menu, QAction* item) {
    // The popup has no usable window until it is exposed, and a click sent earlier would be lost.
    // The pointer then moves onto the item before pressing, as a hand would.
    wait_until([&] { return menu.isVisible() && menu.windowHandle()->isExposed(); });
    const QPoint position = menu.actionGeometry(item).center();
    QTest::mouseMove(menu.windowHandle(), position);
    click_at(menu, position);
}

QWidget& Robot::front() const {
    // The entries are QPointers, so a window that has been destroyed reads as null and ends the
    // run here.
    if (windows_.isEmpty() || !windows_.last())
        qFatal("there is no window to work in");
    return *windows_.last();
}

QAbstractItemView& Robot::view(const QString& name) const {
    QWidget* control = &find(name);
    // A stack stands for the page it shows, so the same name can lead to another view after a
    // switch. A control that is no item view makes the cast throw.
    if (const auto* stack = qobject_cast<QStackedWidget*>(control))
        control = stack->currentWidget();
    return dynamic_cast<QAbstractItemView&>(*control);
}

QString Robot::text(const QString& name) const {
    const QWidget& control = find(name);
    // A property that a control lacks gives an invalid QVariant, so a combo box falls through to
    // currentText. An empty text is still valid and is returned as such.
    for (const char* property : {"text", "plainText", "currentText"}) {
        if (const QVariant value = control.property(property); value.isValid())
            return value.toString();
    }
    qFatal("%s has no text", qPrintable(name));
}

QStringList Robot::texts(const QStringList& names) const {
    QStringList found;
    for (const QString& name : names)
        found += text(name);
    return found;
}

QStringList Robot::items(const QString& name) const {
    const auto* drop_list = qobject_cast<QComboBox*>(&find(name));
    const QAbstractItemModel& model = drop_list ? *drop_list->model() : *view(name).model();
    QStringList found;
    for (int row = 0; row < model.rowCount(); ++row)
        found += model.index(row, 0).data().toString();
    return found;
}

QStringList Robot::headings(const QString& name) const {
    const QAbstractItemModel& model = *view(name).model();
    QStringList found;
    for (int column = 0; column < model.columnCount(); ++column)
        found += model.headerData(column, Qt::Horizontal).toString();
    return found;
}

Robot::Table Robot::cells(const QString& name) const {
    const QAbstractItemModel& model = *view(name).model();
    Table found(model.rowCount());
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column)
            found[row] += model.index(row, column).data().toString();
    }
    return found;
}

QString Robot::focus() const {
    const QWidget* control = front().focusWidget();
    // Qt's inner widgets have no name or one starting with "qt_", so the focus is credited to the
    // nearest named ancestor. The result is empty if there is none.
    while (control && (control->objectName().isEmpty() || control->objectName().startsWith("qt_")))
        control = control->parentWidget();
    return control ? control->objectName() : QString();
}

QStringList Robot::tab_order() {
    QStringList visited = {focus()};
    // Each press is one stop: a control that keeps the focus is listed again.
    for (int presses = 0; presses < 40; ++presses) {
        press(Qt::Key_Tab);
        if (focus() == visited.first())
            break;
        visited += focus();
    }
    return visited;
}

void Robot::settle() {
    // What the first pass runs may ask for a repaint, which the second then does.
    QApplication::processEvents();
    QApplication::processEvents();
}

void Robot::fail(const QString& message, Where where) {
    // qFatal() ends the process. An override may return, so callers must leave things in order
    // after it, as react_to() does by hiding the dialog.
    qFatal("%s:%d: %s", where.file, where.line, qUtf8Printable(message));
}

bool Robot::eventFilter(QObject* watched, QEvent* event) {
    // Spontaneous show events come from the window system, for instance when a window is restored,
    // and don't mean a new dialog.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        // Later, from inside the dialog's own event loop.
        if (const QPointer dialog = qobject_cast<QDialog*>(watched))
            QTimer::singleShot(0, this, [this, dialog] { react_to(dialog); });
    }
    return false;
}

void Robot::react_to(const QPointer<QDialog>& dialog) {
    if (!dialog)
        return;
    Expectation nothing{{}, Where::current()};
    // This reference stays good while the response pushes and pops further expectations, since a
    // deque doesn't move its other elements when its end changes; a vector could. Outside act()
    // the empty entry is used, so a dialog then counts as unexpected.
    Expectation& expected = expectations_.empty() ? nothing : expectations_.back();
    if (expected.reactions.empty() || !expected.reactions.front().matches(*dialog)) {
        fail("not expected: " + describe(*dialog), expected.where);
        // Hiding a dialog ends its exec(), so the program goes on if fail() returns.
        return dialog->hide();
    }
    // Copied because pop_front() destroys the original, and removed before the response so that a
    // dialog coming up meanwhile can't match it again.
    const Reaction reaction = expected.reactions.front();
    expected.reactions.pop_front();

    windows_.append(dialog.data());
    bring_to_front();
    reaction.respond();
    if (dialog && dialog->isVisible()) {
        fail("still open: " + reaction.description, expected.where);
        dialog->hide();
    }
    windows_.removeLast();
}

void Robot::bring_to_front() {
    // A window that is gone or hidden is normal here, after an action that closed it, so this
    // returns where front() would end the run.
    if (windows_.isEmpty() || !windows_.last() || !front().isVisible())
        return;
    QWidget& window = front();
    wait_until([&] { return window.windowHandle()->isExposed(); });
    settle();
    // Keys depend on the active window for their focus, so the next action must not start before
    // activation has come through.
    if (QApplication::activeWindow() != &window) {
        window.activateWindow();
        wait_until([&] { return QApplication::activeWindow() == &window; });
    }
}

QPoint Robot::centre_of(const QString& view_name, const QString& text) const {
    QAbstractItemView& shown = view(view_name);
    const QAbstractItemModel& model = *shown.model();
    for (int column = 0; column < model.columnCount(); ++column) {
        // Searches column by column and takes the first exact match, looking into child rows as
        // well.
        const QModelIndexList found = model.match(model.index(0, column), Qt::DisplayRole, text, 1,
                                                  Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            continue;
        shown.scrollTo(found.first());
        // Only the visible part counts: the centre of a 1000-pixel item in a 400-pixel viewport
        // would lie at 500, outside it, while the clipped item is hit near 200.
        return shown.visualRect(found.first()).intersected(shown.viewport()->rect()).center();
    }
    qFatal("%s does not show %s", qPrintable(view_name), qUtf8Printable(text));
}
