// The settings file.
#include "app/settings.h"

#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/profile.h"

namespace {

// Reads and changes the settings file. Each call reads the file afresh, so a change made by
// another window is seen at once; a missing file counts as an empty one.
Profile stored_settings(const tb& app) {
    return Profile(read_file(settings_path(app)).value_or(QByteArray()));
}

} // namespace

QString settings_path(const tb& app) {
    return path_in(app.currentdirectory, settings_file_name);
}

QString f_get_profile(const tb& app, const QString& section, const QString& key) {
    try {
        return stored_settings(app).value(section, key);
    } catch (const FileError&) {
        return {};
    }
}

QByteArray changed_settings(const tb& app, const std::vector<Setting>& settings) {
    // A FileError is let through here, unlike in f_get_profile: taking an unreadable file for an
    // empty one would lose its other settings at the next write.
    Profile profile = stored_settings(app);
    for (const Setting& setting : settings)
        profile.set_value(setting.section, setting.key, setting.value);
    return profile.content();
}

void f_set_profile(const tb& app, const QString& section, const QString& key,
                   const QString& value) {
    write_file(settings_path(app), changed_settings(app, {{section, key, value}}));
}
