// Why a read or a write failed, in words that the user can read. SQLite and the C library
// describe their failures in English.
#pragma once

#include <QString>

/// SQLite's result code and text for a failure with the database `file`: the Chinese for one that
/// can happen here, otherwise the text as it is.
QString database_cause(int code, const QString& text, const QString& file);

/// The C library's error number for a failed file operation: the Chinese for one that can happen
/// here, otherwise the system's text.
QString system_cause(int error);

/// The system's text for a failed file operation, as the C library words it: the Chinese for one
/// that can happen here, otherwise the text as it is.
QString system_cause(const QString& text);
