// The one model behind every list and grid.
#include "controls/table_model.h"

#include "runtime/text.h"

#include <QFont>

#include <algorithm>

namespace {

// Feeds records and the bands between them to Qt's views through one vector of lines. An entry of
// 0 or more is an index into the stored rows; a negative one is the bitwise complement of an index
// into the bands. Sorting and removing touch only that vector, so stored rows keep their indices.
// A request for data looks up the entry, then asks either the column's functions or the band's
// cells.
bool is_style_role(int role) {
    return role == Qt::FontRole || role == Qt::ForegroundRole || role == Qt::BackgroundRole;
}

QVariant style_data(const CellStyle& style, int role) {
    if (role == Qt::FontRole && style.bold) {
        QFont font;
        font.setBold(true);
        return font;
    }
    if (role == Qt::ForegroundRole && style.text.isValid())
        return style.text;
    if (role == Qt::BackgroundRole && style.background.isValid())
        return style.background;
    return {};
}

QVariant alignment_data(Qt::Alignment across) {
    // Views take a missing vertical flag to mean the top, so the centre is added here for rows,
    // bands and headings alike.
    return (across | Qt::AlignVCenter).toInt();
}

} // namespace

CellText plain(int field) {
    return [field](const Rows& rows, int row) { return rows.text(row, field); };
}

CellText grouped(int field) {
    return [field](const Rows& rows, int row) { return grouped_text(rows.number(row, field)); };
}

void TableModel::set_columns(std::vector<Column> columns) {
    clear();
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

void TableModel::set_picture(std::function<QIcon(int row)> picture_of) {
    picture_of_ = std::move(picture_of);
}

void TableModel::set_rows(Rows rows, std::vector<Band> bands) {
    beginResetModel();
    std::swap(rows_, rows); // assigning empty rows would keep the old text buffer's memory
    bands_ = std::move(bands);
    lines_.clear();
    lines_.reserve(rows_.size() + bands_.size());
    const int band_count = static_cast<int>(bands_.size());
    // Bands must come sorted by before_row, from 0 to the number of rows; one out of order holds
    // up those behind it. The loop runs one step past the last row for closing bands. Two rows
    // with bands before 0 and 2 give the lines -1, 0, 1, -2.
    for (int row = 0, band = 0; row <= rows_.size(); ++row) {
        for (; band < band_count && bands_[band].before_row == row; ++band)
            lines_.push_back(~band);
        if (row < rows_.size())
            lines_.push_back(row);
    }
    endResetModel();
}

void TableModel::append_row(Values row) {
    beginInsertRows({}, rowCount(), rowCount());
    // The size before the append is the index that the new row is about to get.
    lines_.push_back(rows_.size());
    rows_.append(row);
    endInsertRows();
}

void TableModel::remove_line(int line) {
    beginRemoveRows({}, line, line);
    // The record itself stays in rows_. Erasing it would shift the later rows and make the other
    // entries point at the wrong ones.
    lines_.erase(lines_.begin() + line);
    endRemoveRows();
}

void TableModel::sort_by(const CellText& text, Digits digits, Qt::SortOrder order) {
    Q_ASSERT(bands_.empty());
    beginResetModel();
    const auto text_of = [&](int row) { return text(rows_, row); };
    collate(lines_, text_of, digits);
    // Descending is the ascending order turned round, ties included.
    if (order == Qt::DescendingOrder)
        std::reverse(lines_.begin(), lines_.end());
    endResetModel();
}

int TableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int line = lines_[index.row()];
    // The complement undoes itself: entry -2 is band 1.
    return line >= 0 ? row_data(line, index.column(), role)
                     : band_data(bands_[~line], index.column(), role);
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const Column& column = columns_[section];
    if (role == Qt::DisplayRole)
        return column.heading;
    // Without an alignment of its own, a heading falls through to the empty answer and the header
    // view uses its default.
    if (role == Qt::TextAlignmentRole && column.heading_alignment)
        return alignment_data(column.heading_alignment);
    return {};
}

QVariant TableModel::row_data(int row, int column, int role) const {
    const Column& shown = columns_[column];
    if (role == Qt::DisplayRole)
        return one_line(shown.text(rows_, row));
    if (role == Qt::TextAlignmentRole)
        return alignment_data(shown.alignment);
    if (role == Qt::DecorationRole && column == 0 && picture_of_)
        return picture_of_(row);
    // Style functions get the index of the stored row, not the line on screen, so a record keeps
    // its look after sorting.
    if (is_style_role(role) && shown.style)
        return style_data(shown.style(rows_, row), role);
    return {};
}

QVariant TableModel::band_data(const Band& band, int column, int role) const {
    // Answered before the search for a cell, because the rules hold across the whole band, even in
    // columns where it has no text.
    if (role == rules_role)
        return band.rules.toInt();
    const auto cell = std::ranges::find(band.cells, column, &Band::Cell::column);
    if (cell == band.cells.end())
        return {};
    if (role == Qt::DisplayRole)
        return cell->text;
    if (role == Qt::TextAlignmentRole)
        return alignment_data(cell->alignment ? cell->alignment : columns_[column].alignment);
    return style_data(cell->style, role);
}
