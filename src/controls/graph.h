// A column or line graph, for display only. It is the one class that knows QCustomPlot.
#pragma once

#include <QFrame>
#include <QHash>

#include <vector>

class QCustomPlot;

/// Series and categories stand in pinyin order. Nothing is drawn while the graph is hidden.
class Graph : public QFrame {
public:
    enum class Type { column, line };

    explicit Graph(QWidget* parent);

    void set_graphtype(Type type);
    /// Removes every series, category and value.
    void reset();
    void add_series(const QString& name);
    /// `series` counts from 1 in the order of the names. A second value replaces the first.
    void add_data(int series, double value, const QString& category);

    Type graphtype() const { return type_; }
    QStringList series_names() const;
    QStringList categories() const;
    /// NaN where there is none.
    double value(int series, const QString& category) const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Series {
        QString name;
        std::vector<double> values; // by the categories' numbers
    };

    void redraw_soon();
    void draw();

    Type type_ = Type::column;
    std::vector<Series> series_;
    QHash<QString, size_t> category_numbers_;
    QCustomPlot* plot_ = nullptr; // made when first needed
    bool outdated_ = true;
};
