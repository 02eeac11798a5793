// An edit for one number under a mask.
#include "controls/number_box.h"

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
    connect(lineEdit(), &QLineEdit::selectionChanged, this,
            [this] { behind_refused_point_ = false; });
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
    // Where the mask has no decimals the point is refused, and the digits behind it must be too:
    // otherwise 1.5 would become 15.
    const QString typed = event->text();
    if (behind_refused_point_ && !typed.isEmpty() && all_digits(typed))
        return;

    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QAbstractSpinBox::keyPressEvent(event);
        behind_refused_point_ = mask_.decimals == 0 && typed.contains(decimal_point());
        return;
    }
    show_number(value());
    report_edit();
    selectAll();
    event->ignore(); // on to the window's default button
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
    else if (edited_)
        qApp->installEventFilter(this);
}

bool NumberBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        qApp->removeEventFilter(this);
        QTimer::singleShot(0, this, &NumberBox::report_edit);
    }
    return QAbstractSpinBox::eventFilter(watched, event);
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
