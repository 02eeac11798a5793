// The log as a text file that a spreadsheet opens.
#pragma once

#include "runtime/rows.h"

#include <QDate>
#include <QStringList>

/// Named after the day without leading zeros, so two days can share a name. One that is taken,
/// or that an unfinished export still waits to take, gets "-2", "-3" and so on: an export never
/// replaces another.
QString free_export_path(const QString& directory, QDate day);

/// Whether `free_export_path` may have chosen the file name.
bool is_export_name(const QString& name);

/// UTF-8 with a byte-order mark, tabs between the columns and CRLF after each row, the headings
/// first.
QByteArray export_text(const QStringList& headings, const Rows& rows);
