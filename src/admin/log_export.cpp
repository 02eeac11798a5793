// The log as a text file.
#include "admin/log_export.h"

#include "runtime/files.h"

#include <QFileInfo>

namespace {

// A value is quoted only if it holds a tab, a line break or a quote, and quotes inside are
// doubled: a"b becomes "a""b". Other values go out unchanged.
void append_value(QByteArray& line, std::string_view value) {
    QByteArray bytes(value.data(), static_cast<qsizetype>(value.size()));
    if (value.find_first_of("\t\r\n\"") == std::string_view::npos)
        line += bytes;
    else
        line += '"' + bytes.replace('"', "\"\"") + '"';
}

} // namespace

QString free_export_path(const QString& directory, QDate day) {
    // Month and day are not padded, so 11 January and 1 November 2024 both give 2024111. The loop
    // below then tells them apart with -2, -3 and so on.
    const QString stem = QString("%1%2%3").arg(day.year()).arg(day.month()).arg(day.day());
    QString path = path_in(directory, stem + ".txt");
    // exists() follows links and is false for one whose target is gone, so links are checked
    // separately; such a name counts as taken.
    for (int copy = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++copy)
        path = path_in(directory, stem + "-" + QString::number(copy) + ".txt");
    return path;
}

void export_rows(const QString& path, const QStringList& headings, const Rows& rows) {
    FileWriter file(path);
    // The byte order mark tells programs such as spreadsheets that the text is UTF-8.
    file.write("\xEF\xBB\xBF" + headings.join(u'\t').toUtf8() + "\r\n");
    for (int row = 0; row < rows.size(); ++row) {
        QByteArray line;
        // The headings set the number of columns, so each row must have at least that many fields.
        for (int field = 0; field < headings.size(); ++field) {
            append_value(line, rows.utf8(row, field));
            line += field + 1 < headings.size() ? "\t" : "\r\n";
        }
        file.write(line);
    }
    file.commit();
}
