// Labels, buttons, edits and frames, with those Qt defaults put right that are wrong here.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

/// Shows its text literally, never as HTML.
class Label : public QLabel {
public:
    explicit Label(QWidget* parent, const QString& text = {});
};

/// Does not become the default button by getting the focus.
class Button : public QPushButton {
public:
    Button(QWidget* parent, const QString& text);
};

/// Stays a tab stop; Qt would leave only one to each group.
class RadioButton : public QRadioButton {
public:
    RadioButton(QWidget* parent, const QString& text) : QRadioButton(text, parent) {}

protected:
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): it is the button's own handler that does it
    void focusInEvent(QFocusEvent* event) override { QWidget::focusInEvent(event); }
};

/// Has no length limit.
class LineEdit : public QLineEdit {
public:
    explicit LineEdit(QWidget* parent);

    /// The text without the spaces around it.
    QString entry() const;
    /// Shows a long text from its beginning, not its end.
    void set_text(const QString& text);
    /// Takes no input, and no focus from the Tab key; the text can still be selected.
    void make_display_only();
};

/// A disabled edit that only the program fills.
class DisplayBox : public LineEdit {
public:
    explicit DisplayBox(QWidget* parent);
};

/// Disables a box without greying its text: it is there to be read.
void make_display_box(QWidget& box);

/// The Tab key leaves it.
class MultiLineEdit : public QPlainTextEdit {
public:
    explicit MultiLineEdit(QWidget* parent);

    /// The text without the spaces around it.
    QString entry() const;
};

/// A frame that starts half a text line below its top, where its caption sits. It is opaque, so
/// that two overlapping frames share one line.
class GroupBox : public QWidget {
public:
    explicit GroupBox(QWidget* parent, QString caption = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

/// A filled rectangle with a thin outline.
class Rectangle : public QWidget {
public:
    Rectangle(QWidget* parent, const QColor& line, const QColor& fill);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor line_;
    QColor fill_;
};
