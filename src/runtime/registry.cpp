// The program's own registry of named values.
#include "runtime/registry.h"

#include "runtime/error.h"
#include "runtime/files.h"
#include "runtime/profile.h"

#include <QRegularExpression>

// Values pile up in the order they were set, and nothing is replaced in place. `get` searches from
// the newest back, while `save` replays them from the oldest on, so in both the latest value of a
// name wins. `database_file` is a lookup through `get` under the key for data sources.
void Registry::set(const QString& key, const QString& name, const QString& data) {
    entries_.append({key, name, data});
}

QString Registry::get(const QString& key, const QString& name) const {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->key == key && entry->name == name)
            return entry->data;
    }
    return {};
}

void Registry::save(const QString& path) const {
    Profile profile(read_file(path).value_or(QByteArray()));
    for (const Entry& entry : entries_)
        profile.set_value(entry.key, entry.name, entry.data);
    write_file(path, profile.content());
}

QString Registry::database_file(const QString& connection_string) const {
    // "UID=a;DSN=main" gives "main". The start or semicolon in front keeps a longer name that ends
    // in "DSN" from matching.
    static const QRegularExpression data_source("(?:^|;)DSN=([^;]*)");
    const QString name = data_source.match(connection_string).captured(1);
    const QString file = get(user_data_sources_key + ("\\" + name), "DatabaseFile");
    // The connection string holds the password, so no message may quote it.
    if (file.isEmpty())
        throw DatabaseError("找不到数据源: " + name);
    return find_ignoring_case(file);
}
