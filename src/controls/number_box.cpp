// An edit for one number under a mask.
#include "controls/number_box.h"

#include "controls/spin_menu.h"
#include "runtime/text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// A Chinese input method turns the full stop into one of the other two.
const QRegularExpression& decimal_point() {
    static const QRegularExpression point("[.。．]");
    return point;
}

} // namespace

NumberBox::NumberBox(QWidget* parent, const QString& mask, Spin spin)
    : QAbstractSpinBox(parent), mask_(width_of(mask)), grouped_(mask.contains(u',')), spin_(spin) {
    setButtonSymbols(spin == Spin::none ? NoButtons : UpDownArrows);
    setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        shown_ = width_of(text);
        edited_ = true;
    });
    // Moving the cursor, deleting or selecting makes room for digits again. Where the box puts
    // text in itself, it sets the state afterwards.
    const auto reopen = [this] { behind_refused_point_ = false; };
    connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, reopen);
    connect(lineEdit(), &QLineEdit::textEdited, this, reopen);
    connect(lineEdit(), &QLineEdit::selectionChanged, this, reopen);
    // A middle click puts text into the line edit itself. (A spin box takes no drops.)
    lineEdit()->installEventFilter(this);
}

std::optional<double> NumberBox::value() const {
    return to_number(text().remove(u','));
}

void NumberBox::set_value(std::optional<double> number) {
    show_number(number);
    edited_ = false;
}

void NumberBox::clear() {
    set_value(std::nullopt);
}

bool NumberBox::take_edit() {
    return std::exchange(edited_, false);
}

QValidator::State NumberBox::validate(QString& input, int& /*position*/) const {
    static const QRegularExpression form(R"(\A-?[0-9,]*(\.[0-9]*)?\z)");
    input.replace(decimal_point(), ".");
    // A value wider than the mask may be shortened or corrected, but not made wider still.
    const Width room{std::max(mask_.whole, shown_.whole),
                     std::max(mask_.decimals, shown_.decimals)};
    const Width typed = width_of(input);
    const bool allowed = form.match(input).hasMatch() && typed.whole <= room.whole &&
                         typed.decimals <= room.decimals && (grouped_ || !input.contains(u',')) &&
                         (room.decimals > 0 || !input.contains(u'.'));
    return allowed ? QValidator::Acceptable : QValidator::Invalid;
}

void NumberBox::stepBy(int steps) {
    const double highest = std::pow(10.0, std::max(mask_.whole, shown_.whole)) - 1;
    show_number(std::clamp(value().value_or(0) + steps, 0.0, highest));
    edited_ = true;
    selectAll();
}

QAbstractSpinBox::StepEnabled NumberBox::stepEnabled() const {
    return spin_ == Spin::none ? StepNone : StepUpEnabled | StepDownEnabled;
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        show_number(value());
        report_edit();
        selectAll();
        event->ignore(); // on to the window's default button
        return;
    }
    if (event->matches(QKeySequence::Paste))
        return paste(QClipboard::Clipboard);

    // Neither the lone Shift with which an input method switches languages nor Ctrl+C is an
    // edit. The signals above tell which keys move the cursor, delete or select.
    const QString typed = event->text();
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    if (std::ranges::none_of(typed, [](QChar character) { return character.isPrint(); }) ||
        held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier))
        return QAbstractSpinBox::keyPressEvent(event);
    const Admitted admitted = admit(typed);
    if (admitted.text == typed)
        QAbstractSpinBox::keyPressEvent(event);
    else if (!admitted.text.isEmpty())
        lineEdit()->insert(admitted.text);
    behind_refused_point_ = admitted.behind_refused_point;
}

bool NumberBox::event(QEvent* event) {
    // The spin box hands an input method's text straight to its line edit, never calling
    // inputMethodEvent. What is being composed is not in the number yet; only the commit counts.
    if (event->type() != QEvent::InputMethod)
        return QAbstractSpinBox::event(event);
    auto& input = static_cast<QInputMethodEvent&>(*event);
    if (input.commitString().isEmpty())
        return QAbstractSpinBox::event(event);
    const Admitted admitted = admit(input.commitString());
    QInputMethodEvent kept(input.preeditString(), input.attributes());
    kept.setCommitString(admitted.text, input.replacementStart(), input.replacementLength());
    const bool handled = QAbstractSpinBox::event(&kept);
    input.setAccepted(kept.isAccepted());
    behind_refused_point_ = admitted.behind_refused_point;
    return handled;
}

void NumberBox::contextMenuEvent(QContextMenuEvent* event) {
    show_spin_menu(*this, *lineEdit(), stepEnabled(), *event,
                   [this] { paste(QClipboard::Clipboard); });
    event->accept();
}

void NumberBox::focusInEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusInEvent(event);
    // Typing replaces the number: behind "12.50" the mask would have room for nothing. It waits
    // for the click, which would otherwise undo the selection.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &NumberBox::selectAll);
}

void NumberBox::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return; // the user will be back, and has not left the box
    show_number(value());
    // The receiver may show a warning. That must not happen in the middle of a change of focus,
    // nor between the press and the release of a click, which it would swallow.
    if (QApplication::mouseButtons() == Qt::NoButton)
        QTimer::singleShot(0, this, &NumberBox::report_edit);
    else if (edited_ && !std::exchange(awaiting_release_, true))
        qApp->installEventFilter(this);
}

bool NumberBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && std::exchange(awaiting_release_, false)) {
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, &NumberBox::report_edit);
    }
    if (watched != lineEdit() || lineEdit()->isReadOnly())
        return QAbstractSpinBox::eventFilter(watched, event);
    if (pastes_selection(*event)) {
        lineEdit()->deselect();
        paste(QClipboard::Selection);
        return true;
    }
    return QAbstractSpinBox::eventFilter(watched, event);
}

NumberBox::Admitted NumberBox::admit(QStringView arriving) const {
    // Where the mask has no decimals the point is refused, and the digits behind it must be too:
    // otherwise 1.5 would become 15.
    Admitted admitted{{}, behind_refused_point_};
    for (const QChar arrived : arriving) {
        const QChar character = narrow_digit(arrived);
        const QStringView one(&character, 1);
        if (mask_.decimals == 0 && decimal_point().match(one).hasMatch()) {
            admitted.behind_refused_point = true;
        } else if (all_digits(one)) {
            if (!admitted.behind_refused_point)
                admitted.text += character;
        } else {
            admitted.text += character;
            admitted.behind_refused_point = false;
        }
    }
    return admitted;
}

void NumberBox::insert(const QString& arriving) {
    if (lineEdit()->isReadOnly())
        return;
    const Admitted admitted = admit(arriving);
    if (!admitted.text.isEmpty())
        lineEdit()->insert(admitted.text);
    behind_refused_point_ = admitted.behind_refused_point;
}

void NumberBox::paste(QClipboard::Mode mode) {
    insert(QGuiApplication::clipboard()->text(mode));
}

NumberBox::Width NumberBox::width_of(const QString& text) {
    const QString whole = text.section(u'.', 0, 0).remove(u',').remove(u'-');
    return {whole.size(), text.section(u'.', 1).size()};
}

void NumberBox::show_number(std::optional<double> number) {
    behind_refused_point_ = false;
    QString text;
    if (number && std::isfinite(*number)) {
        text = number_text(*number);
        if (mask_.decimals > 0 && !text.contains(u'.'))
            text += u'.';
        text += QString("0").repeated(mask_.decimals - width_of(text).decimals);
    }
    shown_ = width_of(text);
    lineEdit()->setText(grouped_ ? with_grouping(text) : text);
}

void NumberBox::report_edit() {
    if (take_edit())
        emit modified();
}
