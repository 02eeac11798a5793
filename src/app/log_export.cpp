// The log as a text file.
#include "app/log_export.h"

#include "runtime/files.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Writes the log as tab-separated text and picks a file name for it that is still free.
// is_export_name accepts the pattern that free_export_path produces, which lets the program's
// start recognise its own unfinished exports.
void append_value(QByteArray& text, std::string_view value) {
    QByteArray bytes(value.data(), static_cast<qsizetype>(value.size()));
    // A value with a tab, a line break or a quote would upset the columns, so it is quoted and its
    // quotes are doubled: a"b becomes "a""b".
    if (value.find_first_of("\t\r\n\"") == std::string_view::npos)
        text += bytes;
    else
        text += '"' + bytes.replace('"', "\"\"") + '"';
}

} // namespace

QString free_export_path(const QString& directory, QDate day) {
    // 11 January and 1 November 2024 both give 2024111, so the second export becomes
    // 2024111-2.txt.
    const QString stem = QString("%1%2%3").arg(day.year()).arg(day.month()).arg(day.day());
    QString path = path_in(directory, stem + ".txt");
    const auto taken = [&] {
        // exists follows links and is false for a broken one, hence the separate test for a link.
        return QFileInfo::exists(path) || QFileInfo(path).isSymLink() || has_staged_file(path);
    };
    for (int copy = 2; taken(); ++copy)
        path = path_in(directory, stem + "-" + QString::number(copy) + ".txt");
    return path;
}

bool is_export_name(const QString& name) {
    static const QRegularExpression form(R"(^[0-9]+(-[0-9]+)?\.txt$)");
    return form.match(name).hasMatch();
}

QByteArray export_text(const QStringList& headings, const Rows& rows) {
    QByteArray text = "\xEF\xBB\xBF" + headings.join(u'\t').toUtf8() + "\r\n";
    for (int row = 0; row < rows.size(); ++row) {
        for (int field = 0; field < headings.size(); ++field) {
            append_value(text, rows.utf8(row, field));
            text += field + 1 < headings.size() ? "\t" : "\r\n";
        }
    }
    return text;
}
