// Logical units.
#include "controls/units.h"

#include <QApplication>
#include <QFontInfo>
#include <QScreen>
#include <QVariant>

#include <algorithm>

namespace {

// With a 9-point font at 96 dpi, which is 12 pixels high.
constexpr double reference_font_pixels = 12;
constexpr double units_a_pixel_across = 3.66;
constexpr double units_a_pixel_down = 3.2;

// A pixel is several units, so the units that a control was given can't be told from its pixels.
constexpr auto place_property = "place_in_units";

double font_scale() {
    return QFontInfo(QApplication::font()).pixelSize() / reference_font_pixels;
}

/// On a screen too low for the tallest form, rows move closer together, as far as their text
/// allows. Otherwise that form's last buttons would be out of reach.
double scale_down() {
    constexpr double tallest_form = 2152 / units_a_pixel_down;
    const double room = QApplication::primaryScreen()->availableSize().height() / tallest_form;
    const double scale = font_scale();
    return std::clamp(room, 0.75 * scale, scale);
}

QRect pixels_of(const Place& where) {
    // Across, both edges are rounded, so that a column of fields ends flush. Down, the height is,
    // so that fields of one height stay equal.
    const int left = pixels_across(where.x());
    return {left, pixels_down(where.y()), pixels_across(where.x() + where.width()) - left,
            pixels_down(where.height())};
}

} // namespace

int pixels_across(int units) {
    return qRound(units * font_scale() / units_a_pixel_across);
}

int pixels_down(int units) {
    return qRound(units * scale_down() / units_a_pixel_down);
}

QSize to_pixels(QSize units) {
    return {pixels_across(units.width()), pixels_down(units.height())};
}

QPoint to_units(QPoint pixels) {
    return {qRound(pixels.x() * units_a_pixel_across / font_scale()),
            qRound(pixels.y() * units_a_pixel_down / scale_down())};
}

QSize to_units(QSize pixels) {
    const QPoint corner = to_units(QPoint(pixels.width(), pixels.height()));
    return {corner.x(), corner.y()};
}

void place(QWidget& control, const Place& where) {
    control.setProperty(place_property, where);
    control.setGeometry(pixels_of(where));
}

Place place_of(const QWidget& control) {
    const Place given = control.property(place_property).toRect();
    if (pixels_of(given) == control.geometry())
        return given;
    return {to_units(control.pos()), to_units(control.size())};
}
