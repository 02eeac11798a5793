// The split bar.
#include "controls/u_tb_split.h"

#include "controls/colours.h"
#include "controls/look.h"
#include "controls/pictures.h"
#include "runtime/text.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>

#include <algorithm>

namespace {

// Lets the user drag a bar and then resizes the controls registered on its two sides. Mouse events
// become pointer places in the parent, in units; each move shifts only the bar, and the release
// applies the whole distance to the controls at once. Both sides need a living control, or moves
// and releases are refused. Calculations run along one axis, with places transposed on the way in
// and out for a horizontal bar.
Place transposed(const Place& where) {
    return {where.y(), where.x(), where.height(), where.width()};
}

int far_edge(const Place& where) {
    return where.x() + where.width();
}

} // namespace

// The default 535 by 20 gives a horizontal bar 20 thick. The thickness is read through turned(),
// which needs ii_style, so ii_style has to stay declared before ii_barwidth.
u_tb_split::u_tb_split(QWidget* parent, const Place& where)
    : QLabel(parent), ii_style(where.height() >= where.width() ? vertical : horizontal),
      ii_barwidth(turned(where).width()) {
    place(*this, where);
    raise();
    // A label paints no background of its own, so without this the bar's colour would not show.
    setAutoFillBackground(true);
    show_colour(il_barcolor);
    show_pointer();
}

// Refuses a position that belongs to the other style, such as above for a vertical bar, and a
// control already registered on either side.
int u_tb_split::of_register(QWidget* adrg_object, int ai_position) {
    const bool before = ai_position == (ii_style == vertical ? left : above);
    const bool behind = ai_position == (ii_style == vertical ? right : below) || ai_position == 0;
    if (!adrg_object || !(before || behind))
        return -1;
    const auto is_it = [&](const Registered& entry) { return entry.control == adrg_object; };
    if (std::ranges::any_of(idrg_lefttop, is_it) || std::ranges::any_of(idrg_rightbottom, is_it))
        return -1;
    (before ? idrg_lefttop : idrg_rightbottom).push_back({adrg_object, place_of(*adrg_object)});
    return 1;
}

int u_tb_split::of_reset() {
    idrg_lefttop.clear();
    idrg_rightbottom.clear();
    return 1;
}

int u_tb_split::uf_possplitbar(QWidget* adrg_object) {
    if (adrg_object) {
        followed_ = adrg_object;
        // A control from 0 to 500 and a bar at 510 give a gap of 10; an overlap gives a negative
        // one.
        gap_ = turned(place_of(*this)).x() - far_edge(turned(place_of(*adrg_object)));
    }
    return 1;
}

int u_tb_split::of_getextremepoint(int ai_extremetype) const {
    if (ai_extremetype < leftmost || ai_extremetype > bottommost)
        return -1;
    const bool lowest = ai_extremetype == leftmost || ai_extremetype == topmost;
    const bool sideways = ai_extremetype <= rightmost;

    std::vector<int> limits;
    for (const Registered& entry : lowest ? idrg_lefttop : idrg_rightbottom) {
        if (!entry.control)
            continue;
        const Place own = place_of(*entry.control);
        const Place where = sideways ? own : transposed(own);
        // With a minimum and a thickness of 20, a left control starting at 100 gives 120, and a
        // right one ending at 1000 gives 960, since the bar's own thickness must fit as well.
        limits.push_back(lowest ? where.x() + ii_minobjectsize
                                : far_edge(where) - ii_barwidth - ii_minobjectsize);
    }
    if (limits.empty())
        return -1;
    // The tightest limit wins, so that no control on that side falls below the minimum.
    return lowest ? std::ranges::max(limits) : std::ranges::min(limits);
}

int u_tb_split::of_updateobjectdata() {
    const auto refreshed = [](int stored, int actual) {
        // Places read back from pixels are off by a few units, so small differences count as
        // rounding: against a stored 100, an actual 105 keeps 100 and 106 replaces it.
        return std::abs(stored - actual) > ii_rounding ? actual : stored;
    };
    for (Side* side : {&idrg_lefttop, &idrg_rightbottom}) {
        for (auto& [control, stored] : *side) {
            if (!control)
                continue;
            const Place actual = place_of(*control);
            stored = Place(refreshed(stored.x(), actual.x()), refreshed(stored.y(), actual.y()),
                           refreshed(stored.width(), actual.width()),
                           refreshed(stored.height(), actual.height()));
        }
    }
    return 1;
}

int u_tb_split::of_mousemove(QPoint pointer) {
    if (!has_both_sides())
        return -1;
    raise();
    const Place previous = place_of(*this);
    // Set by the first move, not by the press, so a plain click ends without a layout.
    if (!drag_start_)
        drag_start_ = turned(previous).x();
    show_colour(il_barmovecolor);
    move_to(clamped(pointer));
    if (place_of(*this).topLeft() != previous.topLeft())
        of_redraw(previous);
    return 1;
}

int u_tb_split::of_lbuttonup(QPoint pointer) {
    if (!has_both_sides())
        return -1;
    raise();
    show_colour(il_barcolor);
    if (!drag_start_)
        return 0;

    // Taken before any control moves, because the limits come from the controls' present places.
    const int position = clamped(pointer);
    const int distance = position - *drag_start_;
    drag_start_.reset();
    // Has to run before the edges move, so that the distance is added to where the controls are
    // now, not to where they were registered.
    of_updateobjectdata();

    const auto move_edges = [this](Side& side, int near, int far) {
        for (auto& [control, stored] : side) {
            if (!control)
                continue;
            // Dragging from 500 to 560 widens the left controls by 60; the right ones start 60
            // later and lose 60 in width, so their far edge stays.
            stored = turned(turned(stored).adjusted(near, 0, far, 0));
            place(*control, stored);
        }
    };
    move_edges(idrg_lefttop, 0, distance);
    move_edges(idrg_rightbottom, distance, 0);
    // Runs after the layout, since the followed control's far edge may just have moved. If that
    // control is gone, the bar stays at the drag's end.
    move_to(followed_ ? far_edge(turned(place_of(*followed_))) + gap_ : position);
    return 1;
}

int u_tb_split::of_redraw(const Place& previous) {
    const Place band = turned(previous);
    for (const Side* side : {&idrg_lefttop, &idrg_rightbottom}) {
        for (const Registered& entry : *side) {
            if (!entry.control)
                continue;
            const Place where = turned(place_of(*entry.control));
            // Compares along the drag axis only. For a band from 500 to 520, a control that starts
            // at 520 is repainted, one that ends at 500 is not.
            if (where.x() <= far_edge(band) && band.x() < far_edge(where))
                entry.control->update();
        }
    }
    return 1;
}

int u_tb_split::of_setbarcolor(qint32 al_color) {
    if (al_color < 0)
        return -1;
    il_barcolor = al_color;
    show_colour(il_barcolor);
    return 1;
}

// Unlike the resting colour, this one shows only from the next drag step on.
int u_tb_split::of_setbarmovecolor(qint32 al_color) {
    if (al_color < 0)
        return -1;
    il_barmovecolor = al_color;
    return 1;
}

int u_tb_split::of_setminobjectsize(int ai_minsize) {
    if (ai_minsize < 0)
        return -1;
    ii_minobjectsize = ai_minsize;
    return 1;
}

int u_tb_split::of_sethorizontalpointer(const QString& as_icon) {
    return set_pointer(is_horizontalpointer, as_icon);
}

int u_tb_split::of_setverticalpointer(const QString& as_icon) {
    return set_pointer(is_verticalpointer, as_icon);
}

void u_tb_split::mousePressEvent(QMouseEvent* event) {
    event->accept(); // only the widget that takes the press gets the moves
}

void u_tb_split::mouseMoveEvent(QMouseEvent* event) {
    // The event's position is relative to the bar, which itself moves during the drag; the
    // parent's coordinates stay put.
    if (event->buttons().testFlag(Qt::LeftButton))
        of_mousemove(to_units(mapToParent(event->pos())));
}

void u_tb_split::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        of_lbuttonup(to_units(mapToParent(event->pos())));
}

Place u_tb_split::turned(const Place& where) const {
    return ii_style == vertical ? where : transposed(where);
}

// Deleted controls leave a null pointer in their entry and don't count. This check keeps the -1
// for an empty side out of clamped().
bool u_tb_split::has_both_sides() const {
    const auto exists = [](const Registered& entry) { return !entry.control.isNull(); };
    return std::ranges::any_of(idrg_lefttop, exists) &&
           std::ranges::any_of(idrg_rightbottom, exists);
}

// The pointer's place becomes the bar's near edge: with limits of 120 and 960, a pointer at 50
// gives 120 and one at 1000 gives 960.
int u_tb_split::clamped(QPoint pointer) const {
    const bool sideways = ii_style == vertical;
    const int wanted = sideways ? pointer.x() : pointer.y();
    const int lowest = of_getextremepoint(sideways ? leftmost : topmost);
    const int highest = of_getextremepoint(sideways ? rightmost : bottommost);
    // Not std::clamp: the limits cross when the controls are already below their minimum size.
    return wanted < lowest ? lowest : std::min(wanted, highest);
}

void u_tb_split::move_to(int position) {
    const Place now = turned(place_of(*this));
    // Writes the original thickness back on each move, so rounding to pixels can't add up.
    place(*this, turned({position, now.y(), ii_barwidth, now.height()}));
}

void u_tb_split::show_colour(qint32 colour) {
    const QColor button_face = QApplication::palette().color(QPalette::Window);
    set_colour(*this, QPalette::Window, is_system_colour(colour) ? button_face : to_colour(colour));
}

// A blank name is refused and the old one kept. A name for the other direction is stored but
// leaves the cursor as it is, since show_pointer() picks by style.
int u_tb_split::set_pointer(QString& setting, const QString& name) {
    if (trim(name).isEmpty())
        return -1;
    setting = name;
    show_pointer();
    return 1;
}

void u_tb_split::show_pointer() {
    const QString& name = ii_style == vertical ? is_verticalpointer : is_horizontalpointer;
    setCursor(pointer(QDir::currentPath(), name));
}
