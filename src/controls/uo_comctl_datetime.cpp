// The date picker.
#include "controls/uo_comctl_datetime.h"

#include "runtime/text.h"

uo_comctl_datetime::uo_comctl_datetime(QWidget* parent, Format format)
    : QDateEdit(QDate::currentDate(), parent) {
    setCalendarPopup(true);
    setDisplayFormat(format == Format::long_date ? long_date_format : short_date_format);
    iuodatetime.of_sethandle(this);
}

void uo_comctl_datetime::of_getobject(nvo_comctl_datetime& auodatetimepicker) const {
    auodatetimepicker = iuodatetime;
}

QDate wf_getdate(const uo_comctl_datetime* auodatetime) {
    nvo_comctl_datetime picker;
    if (auodatetime)
        auodatetime->of_getobject(picker);
    const QDate date = picker.of_getdatetime().date();
    return date.isValid() ? date : QDate(1900, 1, 1);
}

void wf_setdate(uo_comctl_datetime* auodatetime, QDate dt) {
    nvo_comctl_datetime picker;
    if (auodatetime)
        auodatetime->of_getobject(picker);
    picker.of_setdatetime(dt.startOfDay());
}
