// The program's own registry of named values, and the data sources that it defines.
#pragma once

#include <QList>
#include <QString>

inline constexpr auto user_data_sources_key = R"(HKEY_CURRENT_USER\Software\ODBC\ODBC.INI)";

class Registry {
public:
    /// Creates the key if need be, and replaces a value of the same name.
    void set(const QString& key, const QString& name, const QString& data);
    /// The empty text when there is no such value.
    QString get(const QString& key, const QString& name) const;

    /// Enters the values into an INI file, a section for each key, and keeps what else it holds.
    void save(const QString& path) const;

    /// The database file of the data source that a connection string names with "DSN=".
    QString database_file(const QString& connection_string) const;

private:
    struct Entry {
        QString key;
        QString name;
        QString data;
    };

    QList<Entry> entries_; // oldest first; the newest of a name counts
};
