// The date picker.
#include "controls/uo_comctl_datetime.h"

#include "runtime/text.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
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

void uo_comctl_datetime::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool digit = !typed.isEmpty() && all_digits(typed);
    if (std::exchange(moved_on_, false) && !digit && !typed.isEmpty() && typed.front().isPrint())
        return;

    // Qt moves the cursor by a character, into the middle of a field.
    const int current = currentSection() == NoSection ? field_ : currentSectionIndex();
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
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
    QDateEdit::keyPressEvent(event);
    moved_on_ = digit && currentSectionIndex() > current;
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
    }
    return QDateEdit::eventFilter(watched, event);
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
