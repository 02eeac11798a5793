// The rows of a result, packed: nine bytes a cell, and all text as UTF-8 in one buffer.
#pragma once

#include "runtime/large_vector.h"

#include <QDate>
#include <QStringList>

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

/// A value on its way into a statement or a row. A date travels as its short text.
class Value {
public:
    Value(std::integral auto number) : content_(static_cast<std::int64_t>(number)) {}
    Value(double number) : content_(number) {}
    Value(const QString& text) : content_(text.toStdString()) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(QDate date);

    void visit(const auto& visitor) const { std::visit(visitor, content_); }

private:
    std::variant<std::int64_t, double, std::string> content_;
};

using Values = std::initializer_list<Value>;

class Rows {
public:
    Rows() = default;
    explicit Rows(int fields) : fields_(fields) {}

    int size() const { return fields_ == 0 ? 0 : static_cast<int>(cells_.size() / fields_); }
    bool empty() const { return cells_.empty(); }

    /// A number reads as its plain text, and a null as the empty text.
    QString text(int row, int field) const;
    /// The stored bytes of a text, valid until the rows change; empty for a number.
    std::string_view utf8(int row, int field) const;
    /// A text or a null reads as 0.
    double number(int row, int field) const;
    qint64 integer(int row, int field) const { return static_cast<qint64>(number(row, field)); }
    QStringList texts(int field) const;

    void append(Values row);
    /// Cells are added from left to right, row after row.
    void add_cell(double number);
    void add_cell(std::string_view utf8);

private:
    struct Span {
        quint32 offset;
        quint32 size;
    };
    // A double holds every whole number up to 2^53, far beyond any sum of 32-bit quantities.
    union Cell {
        double number;
        Span text;
    };
    enum class Kind : quint8 { number, text };

    size_t index_of(int row, int field) const {
        Q_ASSERT(row >= 0 && row < size() && field >= 0 && field < fields_);
        return static_cast<size_t>(row) * fields_ + field;
    }
    std::string_view text_at(size_t index) const;
    void push(Cell cell, Kind kind);

    int fields_ = 0;
    LargeVector<Cell> cells_;
    LargeVector<Kind> kinds_;
    std::basic_string<char, std::char_traits<char>, LargeAllocator<char>> text_;
};
