// An edit for one number under a mask such as "###,###.00".
#pragma once

#include <QAbstractSpinBox>
#include <QClipboard>

#include <optional>

/// The mask says how many digits may be typed, whether thousands are grouped, and how many
/// decimals are shown. It never cuts a value that the program puts in. While the user types the
/// text is left alone; it takes the mask's form on Enter and on leaving the box.
class NumberBox : public QAbstractSpinBox {
    Q_OBJECT

public:
    /// Spin buttons step by 1 and stop at 0.
    enum class Spin { none, from_zero };

    NumberBox(QWidget* parent, const QString& mask, Spin spin = Spin::none);

    /// The number shown; an empty box holds none.
    std::optional<double> value() const;
    void set_value(std::optional<double> number);
    void clear() override;

    /// Whether the user has made an edit for which `modified` has not come yet; it then never
    /// will. For a button's action that must deal with that edit first.
    bool take_edit();

    QValidator::State validate(QString& input, int& position) const override;
    void stepBy(int steps) override;

signals:
    /// Once for each edit by the user, on Enter or after leaving the box.
    void modified();

protected:
    bool event(QEvent* event) override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Width {
        qsizetype whole = 0;
        qsizetype decimals = 0;
    };

    /// What the box takes of text that arrives, and whether digits that arrive next are refused.
    struct Admitted {
        QString text;
        bool behind_refused_point;
    };

    /// Every way in for text passes here, so that a character counts the same whether it is
    /// typed, committed by an input method or pasted.
    Admitted admit(QStringView arriving) const;
    /// Puts in what the box takes of the text, at the cursor.
    void insert(const QString& arriving);
    void paste(QClipboard::Mode mode);
    static Width width_of(const QString& text);
    void show_number(std::optional<double> number);
    void report_edit();

    Width mask_;
    Width shown_;
    bool grouped_;
    Spin spin_;
    bool edited_ = false;
    bool behind_refused_point_ = false;
    bool awaiting_release_ = false;
};
