// The one model behind every list and grid. Rows stay packed; a cell becomes text when painted.
#pragma once

#include "runtime/collation.h"
#include "runtime/rows.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>

#include <functional>
#include <vector>

using CellText = std::function<QString(const Rows& rows, int row)>;

/// A field as it is: a text, or a number in its plain form.
CellText plain(int field);
/// A number with its thousands grouped and at most two decimals.
CellText grouped(int field);

/// A colour that is not valid leaves the view's own.
struct CellStyle {
    bool bold = false;
    QColor text = {};
    QColor background = {};
};

struct Column {
    QString heading;
    int width; // in units
    CellText text;
    Qt::Alignment alignment = Qt::AlignLeft;
    Qt::Alignment heading_alignment = {}; // none: as the view has it
    std::function<CellStyle(const Rows& rows, int row)> style = {};
};

/// A line between the rows: a group's heading, a subtotal or a total.
struct Band {
    /// Aligned like its column, unless it says otherwise.
    struct Cell {
        int column;
        QString text;
        CellStyle style = {};
        Qt::Alignment alignment = {};
    };

    int before_row;
    std::vector<Cell> cells;
    Qt::Edges rules = {};
};

/// A line is what a view shows at one index: a row or a band. Sorting and removing change the
/// lines; a row keeps its number for as long as the rows are set.
class TableModel : public QAbstractTableModel {
public:
    /// The Qt::Edges along which a line is ruled.
    static constexpr int rules_role = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    /// Also removes all rows.
    void set_columns(std::vector<Column> columns);
    const std::vector<Column>& columns() const { return columns_; }
    void set_picture(std::function<QIcon(int row)> picture_of);

    /// `bands` come in the order in which they are shown.
    void set_rows(Rows rows, std::vector<Band> bands = {});
    void clear() { set_rows({}); }
    void append_row(Values row);
    void remove_line(int line);
    /// For models without bands. Sorting again by another text keeps this order among equals.
    void sort_by(const CellText& text, Digits digits = Digits::as_text,
                 Qt::SortOrder order = Qt::AscendingOrder);

    const Rows& rows() const { return rows_; }
    /// The row that a line shows; the line must not be a band.
    int row_at(int line) const { return lines_[line]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant row_data(int row, int column, int role) const;
    QVariant band_data(const Band& band, int column, int role) const;

    std::vector<Column> columns_;
    std::function<QIcon(int row)> picture_of_;
    Rows rows_;
    std::vector<Band> bands_;
    std::vector<int> lines_; // a row's number, or the complement (~) of a band's
};
