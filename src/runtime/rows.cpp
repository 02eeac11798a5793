// The rows of a result, packed.
#include "runtime/rows.h"

#include "runtime/error.h"
#include "runtime/text.h"

#include <limits>

namespace {

/// Grows in long strides, so that little is ever copied. Room that is never used costs nothing.
void make_room(auto& buffer, size_t more) {
    // With 100 cells in use and no room left, one more reserves 808.
    if (buffer.size() + more > buffer.capacity())
        buffer.reserve(8 * (buffer.size() + more));
}

} // namespace

Value::Value(QDate date) : Value(date_text(date)) {}

QString Rows::text(int row, int field) const {
    if (kinds_[index_of(row, field)] == Kind::number)
        return number_text(number(row, field));
    const std::string_view bytes = utf8(row, field);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string_view Rows::utf8(int row, int field) const {
    return text_at(index_of(row, field));
}

double Rows::number(int row, int field) const {
    const size_t index = index_of(row, field);
    // The kind must be checked first, since a text's cell holds an offset and a size in the same
    // bytes.
    return kinds_[index] == Kind::number ? cells_[index].number : 0;
}

QStringList Rows::texts(int field) const {
    QStringList column;
    column.reserve(size());
    for (int row = 0; row < size(); ++row)
        column += text(row, field);
    return column;
}

void Rows::append(Values row) {
    // A row of another length would shift every later cell into the wrong field, as positions are
    // computed from the cell count alone.
    Q_ASSERT(static_cast<int>(row.size()) == fields_);
    // Whole numbers are stored as doubles here, and strings go to the overload for text.
    for (const Value& value : row)
        value.visit([this](const auto& content) { add_cell(content); });
}

void Rows::add_cell(double number) {
    push({.number = number}, Kind::number);
}

void Rows::add_cell(std::string_view utf8) {
    // Dates, names and types mostly repeat the row above, and then share its bytes.
    if (!utf8.empty() && cells_.size() >= static_cast<size_t>(fields_)) {
        // With 3 fields and 7 cells stored, the new cell is row 2, field 1, and 7 - 3 = 4 is row
        // 1, field 1. A number above reads as empty text, so it never matches.
        if (const size_t above = cells_.size() - fields_; text_at(above) == utf8)
            return push(cells_[above], Kind::text);
    }
    // Offsets and sizes are 32 bits wide, so the buffer may not outgrow them.
    if (text_.size() + utf8.size() > std::numeric_limits<quint32>::max())
        throw DatabaseError("查询结果过大");
    // The offset is the buffer's size before the bytes are added, so this has to come before the
    // append.
    push({.text = {static_cast<quint32>(text_.size()), static_cast<quint32>(utf8.size())}},
         Kind::text);
    make_room(text_, utf8.size());
    text_ += utf8;
}

void Rows::push(Cell cell, Kind kind) {
    make_room(cells_, 1);
    cells_.push_back(cell);
    // Both vectors grow together, because one index serves for both.
    kinds_.push_back(kind);
}

std::string_view Rows::text_at(size_t index) const {
    if (kinds_[index] != Kind::text)
        return {};
    return {text_.data() + cells_[index].text.offset, cells_[index].text.size};
}
