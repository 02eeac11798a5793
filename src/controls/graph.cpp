// A column or line graph.
#include "controls/graph.h"

#include "runtime/collation.h"
#include "runtime/text.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Stores each series' values by category number and draws them through QCustomPlot. Changes to the
// data only mark the graph as outdated and queue a draw; a draw that finds the graph hidden gives
// up, and `showEvent` makes up for it. Each draw rebuilds the plottables with the categories in
// collated order, then fits the axes, runs the layout and labels the categories in the room that
// is left. The series have to be added before their data, because `add_data` finds a series by its
// position.
constexpr double no_value = std::numeric_limits<double>::quiet_NaN();

struct SeriesLook {
    QRgb colour;
    QCPScatterStyle::ScatterShape marker;
};
// These differ in lightness as well as in hue, so they stay apart for colour-blind eyes.
constexpr SeriesLook series_looks[] = {{0xE69F00, QCPScatterStyle::ssTriangle},
                                       {0x0072B2, QCPScatterStyle::ssCircle},
                                       {0x3B3B3B, QCPScatterStyle::ssSquare}};

constexpr int narrowest_group = 15; // pixels for one column of each series, and a gap
constexpr int widest_label = 120;

// Sets up what stays the same from one draw to the next. Ranges, category labels and plottables
// are left to `draw`.
QCustomPlot* make_plot(QWidget* parent) {
    auto* plot = new QCustomPlot(parent);
    plot->setAttribute(Qt::WA_TransparentForMouseEvents);
    plot->setFocusPolicy(Qt::NoFocus);
    plot->setLocale(QLocale::c());

    auto whole_numbers = QSharedPointer<QCPAxisTickerFixed>::create();
    // The ticker's step is 1 by default, and only whole multiples of it are allowed, so a small
    // range gets no ticks at fractions.
    whole_numbers->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    plot->yAxis->setTicker(whole_numbers);
    plot->yAxis->setNumberFormat("f");
    plot->yAxis->setNumberPrecision(0);
    plot->yAxis->grid()->setZeroLinePen(QPen(Qt::black));
    plot->xAxis->grid()->setVisible(false);
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
        axis->setTickLabelFont(parent->font());
        axis->setSubTicks(false);
        axis->setTickLength(0, 4);
    }

    // In a row of its own below the axes, where it covers no data.
    auto* below = new QCPLayoutGrid;
    plot->plotLayout()->addElement(1, 0, below);
    below->addElement(0, 0, new QCPLayoutElement(plot));
    // This also takes the legend out of the axis rect, its usual place.
    below->addElement(0, 1, plot->legend);
    below->addElement(0, 2, new QCPLayoutElement(plot));
    // The empty elements on both sides share the width, so the legend keeps its least size in the
    // middle. The row's tiny factor leaves the height to the axes in the same way.
    below->setColumnStretchFactor(1, 0.001);
    plot->plotLayout()->setRowStretchFactor(1, 0.001);
    plot->legend->setFillOrder(QCPLegend::foColumnsFirst);
    plot->legend->setBorderPen(Qt::NoPen);
    plot->legend->setFont(parent->font());
    plot->legend->setIconSize(24, 12);
    plot->legend->setColumnSpacing(24);
    plot->plotLayout()->setRowSpacing(0);
    plot->axisRect()->setMinimumMargins({8, 12, 32, 8});
    return plot;
}

/// When there are more categories than columns can be drawn for, neighbours share a column, which
/// spans from the lowest of them to the highest. No peak is lost and no series hides another.
void draw_columns(QCustomPlot& plot, const QVector<double>& values, int index, int series_count) {
    const int groups = std::max(1, plot.width() / narrowest_group);
    // A plot 600 pixels wide has room for 40 groups, so 100 values give a span of 139 / 40 = 3.
    // That makes 34 groups, the last with a single value.
    const qsizetype span = std::max<qsizetype>(1, (values.size() + groups - 1) / groups);

    auto* bars = new QCPBars(plot.xAxis, plot.yAxis);
    bars->setPen(Qt::NoPen);
    bars->setBrush(QColor(series_looks[index % std::size(series_looks)].colour));
    bars->setAntialiased(false);
    const double share = 0.8 / series_count;
    // The width of a group in categories. The 34 groups above get 100 / 34, about 2.94 each and
    // not 3, so that they fill the axis exactly although the last one is short.
    const double pitch = values.size() / std::ceil(static_cast<double>(values.size()) / span);
    bars->setWidth(share * pitch);

    for (qsizetype first = 0; first < values.size(); first += span) {
        double lowest = 0;
        double highest = 0;
        for (const double value : values.mid(first, span)) {
            // `fmin` and `fmax` pass over NaN, so a missing value changes nothing, and a group
            // without values gets a column of no height.
            lowest = std::fmin(lowest, value);
            highest = std::fmax(highest, value);
        }
        const qsizetype group = first / span;
        // A tenth of each group stays free on either side. Two series with a pitch of 1 have a
        // share of 0.4, so in the first group their columns are centred at -0.2 and 0.2, around
        // category 0.
        const double key = (group + 0.1 + (index + 0.5) * share) * pitch - 0.5;
        // Both bars start from zero at the same key, one upwards and one downwards. Values of 5
        // and -3 in a group thus show as one column from -3 to 5.
        bars->addData(key, highest);
        bars->addData(key, lowest);
    }
}

void draw_line(QCustomPlot& plot, const QVector<double>& values, int index) {
    const SeriesLook& look = series_looks[index % std::size(series_looks)];
    QVector<double> keys(values.size());
    std::iota(keys.begin(), keys.end(), 0.0);

    QCPGraph* line = plot.addGraph();
    // The last argument says that the keys are already sorted. A NaN among the values leaves a gap
    // in the line.
    line->setData(keys, values, true);
    const QColor colour(look.colour);
    // Markers need the same room as a group of columns: at 600 pixels, up to 40 values get them.
    if (values.size() * narrowest_group <= plot.width()) {
        line->setPen(QPen(colour, 2));
        line->setScatterStyle(QCPScatterStyle(look.marker, colour, colour, 7));
        return;
    }
    line->setPen(QPen(colour, 1));
    line->setAntialiased(values.size() <= plot.width()); // beyond that it only makes a line pale
}

/// Labels as many categories as fit side by side.
void label_categories(QCustomPlot& plot, const QStringList& categories) {
    const QFontMetrics metrics(plot.xAxis->tickLabelFont());
    // The longest text stands for the widest: measuring thousands would cost more than the drawing.
    const auto longest = std::ranges::max_element(categories, {}, &QString::size);
    const int wanted = longest == categories.end() ? 0 : metrics.horizontalAdvance(*longest) + 1;
    const int label_width = std::min(wanted, widest_label);
    // Each label needs its width and a gap of one text height. An axis of 500 pixels with labels
    // of 84 and a height of 16 has room for 5, so 12 categories are labelled in steps of 3, with a
    // slot of 125 pixels each.
    const qsizetype room = std::max(1, plot.axisRect()->width() / (label_width + metrics.height()));
    const qsizetype step = std::max<qsizetype>(1, (categories.size() + room - 1) / room);
    const int slot = plot.axisRect()->width() * step / std::max<qsizetype>(1, categories.size());

    auto ticker = QSharedPointer<QCPAxisTickerText>::create();
    // Starts in the middle of a step, so that a label stands for the categories on both sides of
    // it: with a step of 3, at 1, 4, 7 and 10.
    for (qsizetype at = step / 2; at < categories.size(); at += step) {
        const QString label = one_line(categories[at]);
        ticker->addTick(at, metrics.elidedText(label, Qt::ElideMiddle, slot - metrics.height()));
    }
    plot.xAxis->setTicker(ticker);
}

void fit_axes(QCustomPlot& plot, qsizetype category_count) {
    // Starting from 0 to 1 keeps the zero line in sight and gives an empty graph a scale. Values
    // from 2 to 20 give 0 to 20, and with the margin -1 to 21.
    QCPRange range(0, 1);
    for (int index = 0; index < plot.plottableCount(); ++index) {
        bool found = false;
        const QCPRange own = plot.plottable(index)->getValueRange(found);
        if (found)
            range.expand(own);
    }
    const double margin = range.size() * 0.05;
    plot.yAxis->setRange(range.lower - margin, range.upper + margin);
    // Categories lie at whole numbers from 0, so half a unit is added at both ends for the outer
    // columns.
    plot.xAxis->setRange(-0.5, std::max<qsizetype>(1, category_count) - 0.5);
}

} // namespace

Graph::Graph(QWidget* parent) : QFrame(parent) {
    setFrameStyle(StyledPanel | Sunken);
}

void Graph::set_graphtype(Type type) {
    type_ = type;
    redraw_soon();
}

void Graph::reset() {
    series_.clear();
    category_numbers_.clear();
    redraw_soon();
}

void Graph::add_series(const QString& name) {
    const auto later = std::ranges::find_if(
        series_, [&](const Series& series) { return collates_before(name, series.name); });
    // The new series goes behind those of equal name. It moves up the numbers of all series after
    // it, so a number passed to `add_data` holds only until the next series is added.
    series_.insert(later, {name, {}});
    redraw_soon();
}

void Graph::add_data(int series, double value, const QString& category) {
    auto entry = category_numbers_.constFind(category);
    // A new category takes the next number in order of arrival; sorting is left to `categories`.
    if (entry == category_numbers_.constEnd())
        entry = category_numbers_.insert(category, category_numbers_.size());
    std::vector<double>& values = series_[series - 1].values;
    // Only this series grows to the full number of categories, with NaN in the gaps. The others
    // may stay shorter, which `value` allows for.
    values.resize(category_numbers_.size(), no_value);
    values[*entry] = value;
    redraw_soon();
}

QStringList Graph::series_names() const {
    QStringList names;
    for (const Series& series : series_)
        names += series.name;
    return names;
}

QStringList Graph::categories() const {
    return collated(category_numbers_.keys());
}

double Graph::value(int series, const QString& category) const {
    const std::vector<double>& values = series_[series - 1].values;
    // An unknown category gets a number just past the end, and so gives NaN like one that this
    // series has not reached.
    const size_t number = category_numbers_.value(category, values.size());
    return number < values.size() ? values[number] : no_value;
}

void Graph::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    draw();
}

void Graph::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    redraw_soon();
}

void Graph::redraw_soon() {
    // The flag stays set until a draw succeeds, so many changes in a row queue only one. It is set
    // from the start, so the first draw comes from `showEvent`.
    if (!std::exchange(outdated_, true))
        QMetaObject::invokeMethod(this, &Graph::draw, Qt::QueuedConnection);
}

void Graph::draw() {
    if (!outdated_ || !isVisible())
        return;
    outdated_ = false;
    if (!plot_)
        plot_ = make_plot(this);
    plot_->setGeometry(contentsRect());
    // A plot that is still hidden gets its resize event only when shown, but the layout below
    // needs the size now.
    plot_->setViewport(plot_->rect());
    plot_->clearPlottables();

    const QStringList names = categories();
    const int series_count = names.isEmpty() ? 0 : static_cast<int>(series_.size());
    for (int index = 0; index < series_count; ++index) {
        QVector<double> values;
        for (const QString& category : names)
            values += value(index + 1, category);
        if (type_ == Type::column)
            draw_columns(*plot_, values, index, series_count);
        else
            draw_line(*plot_, values, index);
        // Each series adds exactly one plottable to the cleared plot, so their numbers agree.
        plot_->plottable(index)->setName(series_[index].name);
    }
    plot_->legend->setVisible(series_count > 0);
    fit_axes(*plot_, names.size());

    // The value labels decide how wide the axes are, and so how many category labels fit.
    plot_->xAxis->setTicker(QSharedPointer<QCPAxisTickerText>::create());
    // Runs the layout without painting, to give `label_categories` the final axis width. The value
    // range must be set by then.
    for (const auto phase : {QCPLayout::upPreparation, QCPLayout::upMargins, QCPLayout::upLayout})
        plot_->plotLayout()->update(phase);
    label_categories(*plot_, names);
    if (plot_->isVisible())
        plot_->replot();
    else
        plot_->show(); // which plots it
}
