// The content of an INI file.
#include "runtime/profile.h"

#include "runtime/text.h"

namespace {

// Keeps the content as raw lines, so that joining them again gives back the same bytes. Reading
// and changing a value both go through `find`, which walks the lines from the top and reports
// where the key stands, or else where its section ends. Text is decoded only to compare names or
// to return a value.
bool same_name(const QByteArray& written, const QString& name) {
    return QString::fromUtf8(written.trimmed()).compare(name, Qt::CaseInsensitive) == 0;
}

QByteArray line_end_of(const QByteArray& line) {
    if (line.endsWith("\r\n"))
        return "\r\n";
    return line.endsWith('\n') ? "\n" : "";
}

} // namespace

Profile::Profile(QByteArray content) {
    if (const QByteArray mark = "\xEF\xBB\xBF"; content.startsWith(mark)) {
        byte_order_mark_ = mark;
        content.remove(0, mark.size());
    }
    if (content.contains("\r\n"))
        line_end_ = "\r\n";
    for (qsizetype start = 0; start < content.size();) {
        const qsizetype line_feed = content.indexOf('\n', start);
        // A last line without a line feed is kept too, with no line end of its own.
        const qsizetype end = line_feed < 0 ? content.size() : line_feed + 1;
        lines_ += content.sliced(start, end - start);
        start = end;
    }
}

QString Profile::value(const QString& section, const QString& key) const {
    const auto key_line = find(section, key).key_line;
    if (!key_line)
        return {};
    // The line end has to go first: `trim` takes off only spaces and would leave a "\r" in the
    // value.
    const QByteArray line = lines_[*key_line].chopped(line_end_of(lines_[*key_line]).size());
    return trim(QString::fromUtf8(line.sliced(line.indexOf('=') + 1)));
}

void Profile::set_value(const QString& section, const QString& key, const QString& value) {
    const QByteArray bytes = value.toUtf8().replace('\r', ' ').replace('\n', ' ');
    const Position position = find(section, key);
    if (position.key_line) {
        QByteArray& line = lines_[*position.key_line];
        // What stands before the "=" keeps its spelling and spacing, and the line keeps its own
        // line end.
        line = line.first(line.indexOf('=') + 1) + bytes + line_end_of(line);
        return;
    }
    if (!position.last_line_of_section)
        insert_line(lines_.size(), '[' + section.toUtf8() + ']');
    // The size is read after a new header went in, so the key lands right below it.
    insert_line(position.last_line_of_section.value_or(lines_.size() - 1) + 1,
                key.toUtf8() + '=' + bytes);
}

Profile::Position Profile::find(const QString& section, const QString& key) const {
    Position position;
    bool inside = false;
    for (qsizetype at = 0; at < lines_.size() && !position.key_line; ++at) {
        const QByteArray line = lines_[at].trimmed();
        if (line.startsWith('[') && line.contains(']'))
            inside = same_name(line.sliced(1, line.indexOf(']') - 1), section);
        if (!inside || line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        // The header counts as well, so an empty section has a place for its first key. Blank
        // lines and comments don't: with a header at 0, a key at 1 and a blank line at 2, a new
        // key goes in at 2, above the blank.
        position.last_line_of_section = at;
        if (line.contains('=') && same_name(line.first(line.indexOf('=')), key))
            position.key_line = at;
    }
    return position;
}

void Profile::insert_line(qsizetype at, const QByteArray& line) {
    // Without this, the new line would run on from a last line that has no line end.
    if (at > 0 && !lines_[at - 1].endsWith('\n'))
        lines_[at - 1] += line_end_;
    lines_.insert(at, line + line_end_);
}
