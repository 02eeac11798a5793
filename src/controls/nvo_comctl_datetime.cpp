// Reads and sets a date picker.
#include "controls/nvo_comctl_datetime.h"

#include "controls/colours.h"
#include "controls/uo_comctl_datetime.h"

#include <QCalendarWidget>

namespace {

using CalendarColour = nvo_comctl_datetime::CalendarColour;

// Drives one date picker through a guarded pointer, which getters and setters test first because
// the picker's Qt parent may have deleted it. Dates cross in both directions through one
// conversion that changes the clock but not the reading. Calendar colours go through one mapping
// to palette entries, so reading and writing a colour meet at the same place.
struct PaletteEntry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

/// Where Qt's calendar takes each of its colours from.
PaletteEntry entry_for(CalendarColour colour) {
    switch (colour) {
    case CalendarColour::background:
        return {QPalette::Active, QPalette::Window};
    case CalendarColour::text:
        return {QPalette::Active, QPalette::Text};
    case CalendarColour::title_background:
        return {QPalette::Active, QPalette::Highlight};
    case CalendarColour::title_text:
        return {QPalette::Active, QPalette::HighlightedText};
    case CalendarColour::month_background:
        return {QPalette::Active, QPalette::Base};
    // Qt's calendar draws the days of neighbouring months in the disabled text colour, so this
    // case leaves the switch for the return behind it.
    case CalendarColour::trailing_text:
        break;
    }
    return {QPalette::Disabled, QPalette::Text};
}

// The ends of what a Qt picker can show, which stand for no bound.
constexpr int first_year = 1752;
constexpr int last_year = 9999;

/// The same wall-clock reading to the second, on the clock that the picker keeps or on the local
/// one.
QDateTime on_clock(const QDateTime& value, Qt::TimeSpec clock) {
    // Nothing is shifted between time zones: 14:05:09.750 on one clock becomes 14:05:09.000 on the
    // other.
    return {value.date(), value.time().addMSecs(-value.time().msec()), clock};
}

} // namespace

QDateTimeEdit* nvo_comctl_datetime::of_create(QWidget* alparent, Format alstyle,
                                              const QRect& pixels) {
    // With a picker bound, the parent, format and rectangle are ignored. Once that picker has been
    // deleted the pointer reads null, and a new one can be made.
    if (!ilhandle) {
        ilhandle = new uo_comctl_datetime(alparent, alstyle);
        ilhandle->setGeometry(pixels);
        ilhandle->show();
    }
    return ilhandle;
}

bool nvo_comctl_datetime::of_destroy() {
    delete ilhandle.data();
    return true;
}

void nvo_comctl_datetime::of_sethandle(QDateTimeEdit* alhandle) {
    // Binding the same picker again must stop here, or of_destroy would delete the very picker
    // about to be bound.
    if (!alhandle || alhandle == ilhandle)
        return;
    of_destroy();
    ilhandle = alhandle;
}

QDateTime nvo_comctl_datetime::of_getdatetime() const {
    return ilhandle ? on_clock(ilhandle->dateTime(), Qt::LocalTime) : QDateTime();
}

bool nvo_comctl_datetime::of_setdatetime(const QDateTime& adtdatetime) {
    if (!ilhandle || !adtdatetime.isValid())
        return false;
    // Converted before the comparison, so that value and bounds are on the same clock and all that
    // counts is the reading.
    const QDateTime value = on_clock(adtdatetime, ilhandle->timeSpec());
    if (value < ilhandle->minimumDateTime() || value > ilhandle->maximumDateTime())
        return false;
    ilhandle->setDateTime(value);
    return true;
}

int nvo_comctl_datetime::of_getrange(QDateTime& adtmin, QDateTime& adtmax) const {
    adtmin = adtmax = {};
    if (!ilhandle)
        return -1;
    // A bound that lies in the end year itself reads as none. With only a lower bound in 2020,
    // adtmin is filled, adtmax stays invalid and the result is 1.
    if (ilhandle->minimumDate().year() > first_year)
        adtmin = on_clock(ilhandle->minimumDateTime(), Qt::LocalTime);
    if (ilhandle->maximumDate().year() < last_year)
        adtmax = on_clock(ilhandle->maximumDateTime(), Qt::LocalTime);
    return (adtmin.isValid() ? 1 : 0) + (adtmax.isValid() ? 2 : 0);
}

bool nvo_comctl_datetime::of_setrange(const QDateTime& adtmin, const QDateTime& adtmax) {
    if (!ilhandle)
        return false;
    // Both old bounds go first, so an invalid argument leaves its side open and the new minimum
    // never meets the old maximum. If the two arrive in the wrong order, Qt lowers the minimum to
    // the maximum set last.
    ilhandle->clearMinimumDateTime();
    ilhandle->clearMaximumDateTime();
    if (adtmin.isValid())
        ilhandle->setMinimumDateTime(on_clock(adtmin, ilhandle->timeSpec()));
    if (adtmax.isValid())
        ilhandle->setMaximumDateTime(on_clock(adtmax, ilhandle->timeSpec()));
    return true;
}

bool nvo_comctl_datetime::of_setformat(const QString& asformat) {
    if (!ilhandle)
        return false;
    ilhandle->setDisplayFormat(asformat);
    // Qt keeps the old format when it can't use the new one, so reading it back tells whether it
    // was taken.
    return ilhandle->displayFormat() == asformat;
}

bool nvo_comctl_datetime::of_setmcolor(CalendarColour icolor, qint32 lrgb) {
    // Qt gives no calendar widget unless the picker has its calendar popup switched on.
    QCalendarWidget* calendar = ilhandle ? ilhandle->calendarWidget() : nullptr;
    if (!calendar)
        return false;
    const auto [group, role] = entry_for(icolor);
    QPalette palette = calendar->palette();
    palette.setColor(group, role, to_colour(lrgb));
    calendar->setPalette(palette);
    return true;
}

qint32 nvo_comctl_datetime::of_getmcolor(CalendarColour icolor) const {
    const QCalendarWidget* calendar = ilhandle ? ilhandle->calendarWidget() : nullptr;
    if (!calendar)
        return -1;
    const auto [group, role] = entry_for(icolor);
    return to_bgr(calendar->palette().color(group, role));
}
