// The text forms of numbers, dates and times. None of them depends on the system's locale.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

inline constexpr auto short_date_format = "yyyy-MM-dd";
inline constexpr auto long_date_format = "yyyy年M月d日";

/// Removes spaces from both ends. Tabs, line breaks and full-width spaces stay.
QString trim(const QString& text);

/// The text with its tabs and line breaks as spaces, for places that have room for one line.
QString one_line(QString text);

/// Whether every character is one of the ASCII digits; true for the empty text.
bool all_digits(QStringView text);

/// The ASCII digit for a full-width one, as an input method in full-width mode commits it; any
/// other character as it is.
QChar narrow_digit(QChar character);

/// The shortest text that reads back as the same number, without exponent or grouping.
QString number_text(double number);

/// Puts commas between the thousands of a text that `number_text` could have made.
QString with_grouping(QString plain);

/// Grouped and rounded to at most two decimals: 1,234 and 0.5.
QString grouped_text(double number);

/// Reads ASCII digits with an optional minus sign, group commas and decimals.
std::optional<double> to_number(const QString& text);

/// As `to_number`, for whole numbers that fit 32 bits.
std::optional<qint32> to_integer(const QString& text);

QString date_text(QDate date);
QString long_date_text(QDate date);
QString time_text(QTime time);

/// Reads what `date_text` wrote; anything else gives an invalid date.
QDate to_date(const QString& text);
