// The date picker.
#include "controls/uo_comctl_datetime.h"

#include "controls/spin_menu.h"
#include "runtime/text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <tuple>
#include <utility>

uo_comctl_datetime::uo_comctl_datetime(QWidget* parent, Format format)
    : QDateEdit(QDate::currentDate(), parent) {
    setCalendarPopup(true);
    setDisplayFormat(format == Format::long_date ? long_date_format : short_date_format);
    iuodatetime.of_sethandle(this);
    // Clicks on the text go to the line edit.
    lineEdit()->installEventFilter(this);
}

void uo_comctl_datetime::of_getobject(nvo_comctl_datetime& auodatetimepicker) const {
    auodatetimepicker = iuodatetime;
}

void uo_comctl_datetime::focusInEvent(QFocusEvent* event) {
    QDateEdit::focusInEvent(event);
    // Qt selects a field only when the focus comes from the keyboard.
    if (!lineEdit()->hasSelectedText())
        select_field(currentSection() == NoSection ? field_ : currentSectionIndex());
}

bool uo_comctl_datetime::event(QEvent* event) {
    // The spin box would hand an input method's text to its line edit whole, where the first
    // digits fill the field and the rest are refused.
    if (event->type() != QEvent::InputMethod)
        return QDateEdit::event(event);
    auto& input = static_cast<QInputMethodEvent&>(*event);
    type_text(input.commitString());
    QInputMethodEvent composing(input.preeditString(), input.attributes());
    QDateEdit::event(&composing);
    input.accept();
    return true;
}

bool uo_comctl_datetime::focusNextPrevChild(bool next) {
    // The date edit would move between its fields on Tab; Left and Right do that here. A Tab
    // that reaches keyPressEvent found nowhere to go, and there the date edit keeps its field.
    return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
}

void uo_comctl_datetime::contextMenuEvent(QContextMenuEvent* event) {
    show_spin_menu(*this, *lineEdit(), stepEnabled(), *event,
                   [this] { paste(QClipboard::Clipboard); });
    event->accept();
}

void uo_comctl_datetime::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste))
        return paste(QClipboard::Clipboard);
    // Qt moves the cursor by a character, into the middle of a field.
    const int current = currentSection() == NoSection ? field_ : currentSectionIndex();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Left:
            return select_field(current - 1);
        case Qt::Key_Right:
            return select_field(current + 1);
        case Qt::Key_Home:
            return select_field(0);
        case Qt::Key_End:
            return select_field(sectionCount() - 1);
        default:
            break;
        }
    }
    const QString typed = event->text();
    if (typed.size() == 1 && !(modifiers & ~Qt::ShiftModifier) && type(typed.front(), current))
        return;

    // A key that changes nothing, such as the lone Shift with which an input method switches
    // languages, leaves `moved_on_` as it is.
    const auto state = [this] {
        return std::tuple(lineEdit()->text(), lineEdit()->cursorPosition(),
                          lineEdit()->selectionStart(), lineEdit()->selectionLength());
    };
    const auto before = state();
    QDateEdit::keyPressEvent(event);
    if (state() != before)
        moved_on_ = false;
}

bool uo_comctl_datetime::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lineEdit())
        return QDateEdit::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress && currentSection() != NoSection)
        field_ = currentSectionIndex();
    // The line edit has placed its cursor by now, and its release does not move it.
    if (event->type() == QEvent::MouseButtonRelease) {
        const int cursor = lineEdit()->cursorPosition();
        const int cursor_x =
            lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        const int click_x = static_cast<QMouseEvent&>(*event).position().toPoint().x();
        const bool beside = (cursor == lineEdit()->text().size() && click_x > cursor_x) ||
                            (cursor == 0 && click_x < cursor_x);
        select_field(beside || currentSection() == NoSection ? field_ : currentSectionIndex());
        if (pastes_selection(*event)) {
            paste(QClipboard::Selection);
            return true;
        }
    }
    return QDateEdit::eventFilter(watched, event);
}

void uo_comctl_datetime::paste(QClipboard::Mode mode) {
    type_text(QGuiApplication::clipboard()->text(mode));
}

void uo_comctl_datetime::type_text(const QString& text) {
    for (const QChar character : text) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        keyPressEvent(&key);
    }
}

bool uo_comctl_datetime::type(QChar typed, int current) {
    const QChar character = narrow_digit(typed);
    if (is_separator(character)) {
        if (!std::exchange(moved_on_, false))
            select_field(current + 1);
        return true;
    }
    if (!all_digits(QStringView(&character, 1)))
        return false;
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_0 + (character.unicode() - u'0'), Qt::NoModifier,
                    QString(character));
    QDateEdit::keyPressEvent(&digit);
    moved_on_ = currentSectionIndex() > current;
    return true;
}

bool uo_comctl_datetime::is_separator(QChar character) const {
    // Those of any form, full-width ones included, and the form's own: 年, 月 and 日 in the long
    // one. The form's letters are ASCII.
    static const QString any = QStringLiteral("-/. －／．。\u3000");
    const bool format_letter = character.unicode() < 0x80 && character.isLetter();
    return any.contains(character) ||
           (!format_letter && character != u'\'' && displayFormat().contains(character));
}

void uo_comctl_datetime::select_field(int index) {
    moved_on_ = false;
    field_ = std::clamp(index, 0, sectionCount() - 1);
    setCurrentSectionIndex(field_);
    setSelectedSection(currentSection());
}

QDate wf_getdate(const uo_comctl_datetime* auodatetime) {
    nvo_comctl_datetime picker;
    if (auodatetime)
        auodatetime->of_getobject(picker);
    const QDate date = picker.of_getdatetime().date();
    return date.isValid() ? date : QDate(1900, 1, 1);
}

void wf_setdate(uo_comctl_datetime* auodatetime, QDate dt) {
    nvo_comctl_datetime picker;
    if (auodatetime)
        auodatetime->of_getobject(picker);
    picker.of_setdatetime(dt.startOfDay());
}
