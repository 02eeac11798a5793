// The text forms of numbers, dates and times.
#include "runtime/text.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

// Turns numbers and dates into text and back by fixed rules. `number_text` gives the plain form,
// on which the grouped form builds, and `to_number` checks the whole text against a pattern before
// converting it. `to_integer` narrows that result further. Text that doesn't fit gives no value
// instead of a partial one.
QString trim(const QString& text) {
    QStringView rest = text;
    while (rest.startsWith(u' '))
        rest = rest.sliced(1);
    while (rest.endsWith(u' '))
        rest.chop(1);
    return rest.toString();
}

QString one_line(QString text) {
    text.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
    return text.replace(QChar::LineSeparator, u' ').replace(QChar::ParagraphSeparator, u' ');
}

bool all_digits(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QChar narrow_digit(QChar character) {
    if (character >= u'０' && character <= u'９')
        return QChar(static_cast<char16_t>(u'0' + (character.unicode() - u'０')));
    return character;
}

QString number_text(double number) {
    if (number == 0)
        return "0"; // also for the negative zero that 0 × -1 gives
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

QString with_grouping(QString plain) {
    const qsizetype first_digit = plain.startsWith(u'-') ? 1 : 0;
    const qsizetype point = plain.indexOf(u'.');
    // Working from the right keeps the positions still to come valid: "-1234567.5" gets commas at
    // 5 and then 2, giving "-1,234,567.5". Stopping at the first digit avoids "-,123".
    for (qsizetype at = (point < 0 ? plain.size() : point) - 3; at > first_digit; at -= 3)
        plain.insert(at, u',');
    return plain;
}

QString grouped_text(double number) {
    // Going through text and back drops trailing zeros: 0.5 becomes "0.50" and then "0.5".
    return with_grouping(number_text(QString::number(number, 'f', 2).toDouble()));
}

std::optional<double> to_number(const QString& text) {
    // `\z` also refuses a line break at the end, which `$` would let through.
    static const QRegularExpression form(R"(\A-?([0-9][0-9,]*\.?[0-9]*|\.[0-9]+)\z)");
    QString plain = trim(text);
    if (!form.match(plain).hasMatch())
        return std::nullopt;
    bool in_range = false;
    // Commas may stand anywhere after the first digit, so "1,2" reads as 12. The flag turns false
    // when the number is too large for a double.
    const double number = plain.remove(u',').toDouble(&in_range);
    return in_range ? std::optional(number) : std::nullopt;
}

std::optional<qint32> to_integer(const QString& text) {
    using Limits = std::numeric_limits<qint32>;
    const auto number = to_number(text);
    if (!number || *number != std::trunc(*number))
        return std::nullopt;
    // This must come before the cast, which is undefined for a double outside the range.
    if (*number < Limits::min() || *number > Limits::max())
        return std::nullopt;
    return static_cast<qint32>(*number);
}

QString date_text(QDate date) {
    // An invalid date gives the empty text, which `to_date` turns back into an invalid date.
    return date.toString(Qt::ISODate);
}

QString long_date_text(QDate date) {
    return QLocale::c().toString(date, QString(long_date_format));
}

QString time_text(QTime time) {
    return time.toString(Qt::ISODate);
}

QDate to_date(const QString& text) {
    return QDate::fromString(text, Qt::ISODate);
}
