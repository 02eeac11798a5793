// Labels, buttons, edits and frames.
#include "controls/basic_controls.h"

#include "controls/look.h"
#include "runtime/text.h"

#include <QPainter>
#include <qdrawutil.h>

#include <limits>
#include <utility>

// Adjusts stock Qt widgets, mostly in their constructors, and paints two kinds of frame by hand.
// Text typed by the user is read through `entry`, which trims it. The frames take their measures
// from the font at each paint, so they follow a change of font.
Label::Label(QWidget* parent, const QString& text) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

Button::Button(QWidget* parent, const QString& text) : QPushButton(text, parent) {
    setAutoDefault(false);
}

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {
    // QLineEdit stops at 32767 characters by default, and cuts longer text set by the program as
    // well.
    setMaxLength(std::numeric_limits<int>::max());
}

QString LineEdit::entry() const {
    return trim(text());
}

void LineEdit::set_text(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

void LineEdit::make_display_only() {
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
}

DisplayBox::DisplayBox(QWidget* parent) : LineEdit(parent) {
    make_display_box(*this);
}

void make_display_box(QWidget& box) {
    // Names the active group, since the current one would give the grey if the box were already
    // disabled.
    set_colour(box, QPalette::Text, box.palette().color(QPalette::Active, QPalette::Text));
    box.setEnabled(false);
}

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
}

QString MultiLineEdit::entry() const {
    // toPlainText would also turn no-break spaces into plain ones.
    QString text = document()->toRawText();
    // The raw text holds U+2029 between paragraphs and U+2028 at line breaks within one; both
    // become newlines.
    return trim(
        text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n'));
}

GroupBox::GroupBox(QWidget* parent, QString caption)
    : QWidget(parent), caption_(std::move(caption)) {}

void GroupBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int line_height = fontMetrics().height();
    const QRect frame = rect().adjusted(0, line_height / 2, 0, 0);
    // With a line of 16 pixels, a box 30 high leaves a frame of 22 and is drawn in full; one 20
    // high leaves 12 and becomes a rule.
    if (frame.height() < line_height) // too flat to hold anything: a separator
        return painter.fillRect(frame.x(), frame.y(), frame.width(), 1, palette().mid());
    qDrawPlainRect(&painter, frame, palette().mid().color(), 1, &palette().window());

    if (caption_.isEmpty())
        return;
    const int width = fontMetrics().horizontalAdvance(caption_) + line_height / 2;
    const QRect caption(line_height / 2, 0, width, line_height);
    // Painted after the frame, to interrupt its top line behind the caption, and before the text,
    // which it would cover.
    painter.fillRect(caption, palette().window());
    painter.drawText(caption, Qt::AlignCenter | Qt::TextDontClip, caption_);
}

Rectangle::Rectangle(QWidget* parent, const QColor& line, const QColor& fill)
    : QWidget(parent), line_(line), fill_(fill) {}

void Rectangle::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QBrush fill(fill_);
    qDrawPlainRect(&painter, rect(), line_, 1, &fill);
}
