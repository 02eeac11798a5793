// The content of an INI file. Names match without regard to case, values are taken literally,
// and a change leaves every other byte as it was.
#pragma once

#include <QByteArrayList>
#include <QString>

#include <optional>

class Profile {
public:
    Profile() = default;
    explicit Profile(QByteArray content);

    /// The empty text when the section or the key is missing.
    QString value(const QString& section, const QString& key) const;
    /// A value is one line: its line breaks become spaces, so it can never pose as another key.
    void set_value(const QString& section, const QString& key, const QString& value);

    QByteArray content() const { return byte_order_mark_ + lines_.join(); }

private:
    struct Position {
        std::optional<qsizetype> key_line;
        std::optional<qsizetype> last_line_of_section;
    };

    Position find(const QString& section, const QString& key) const;
    void insert_line(qsizetype at, const QByteArray& line);

    QByteArray byte_order_mark_;
    QByteArray line_end_ = "\n";
    QByteArrayList lines_; // each with its own line end
};
