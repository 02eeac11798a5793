// Reads and sets a date picker through a handle that knows when the picker is gone.
#pragma once

#include <QDateTimeEdit>
#include <QPointer>

/// A value: every copy drives the same picker. An invalid QDateTime stands for no value. Without
/// a picker, reading gives no value and writing gives false.
class nvo_comctl_datetime {
public:
    enum class Format { short_date, long_date };
    enum class CalendarColour {
        background,
        text,
        title_background,
        title_text,
        month_background,
        trailing_text,
    };

    /// Makes and binds a picker that shows today, unless one is bound already.
    QDateTimeEdit* of_create(QWidget* alparent, Format alstyle, const QRect& pixels);
    bool of_destroy();
    QDateTimeEdit* of_gethandle() const { return ilhandle; }
    /// Destroys another picker that was bound before. A null handle is ignored.
    void of_sethandle(QDateTimeEdit* alhandle);

    /// To the second.
    QDateTime of_getdatetime() const;
    /// Refuses no value, and one outside the range: a picker always shows a date.
    bool of_setdatetime(const QDateTime& adtdatetime);

    /// Returns 1 for a lower bound, 2 for an upper one, 3 for both, 0 for none; -1 without a
    /// picker.
    int of_getrange(QDateTime& adtmin, QDateTime& adtmax) const;
    bool of_setrange(const QDateTime& adtmin, const QDateTime& adtmax);
    bool of_setformat(const QString& asformat);

    /// Colours are 0x00BBGGRR; reading gives -1 without a picker.
    bool of_setmcolor(CalendarColour icolor, qint32 lrgb);
    qint32 of_getmcolor(CalendarColour icolor) const;

private:
    QPointer<QDateTimeEdit> ilhandle;
};
