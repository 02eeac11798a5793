// The settings file tb.ini in the program directory.
#pragma once

#include "app/tb.h"

#include <vector>

inline constexpr auto settings_file_name = "tb.ini";

QString settings_path(const tb& app);

/// The empty text when the key or the section is missing, or the file can't be read.
QString f_get_profile(const tb& app, const QString& section, const QString& key);

struct Setting {
    QString section;
    QString key;
    QString value;
};

/// What the settings file holds with these keys changed and nothing else. Throws a FileError when
/// the file can't be read.
QByteArray changed_settings(const tb& app, const std::vector<Setting>& settings);

/// Changes one key and nothing else. Throws a FileError, and leaves the file as it was, when it
/// can't be written.
void f_set_profile(const tb& app, const QString& section, const QString& key, const QString& value);
