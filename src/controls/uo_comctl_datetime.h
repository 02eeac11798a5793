// The date picker: a date edit with a Chinese drop-down calendar.
#pragma once

#include "controls/nvo_comctl_datetime.h"

#include <QDateEdit>

/// Shows today until it is given another date.
class uo_comctl_datetime : public QDateEdit {
public:
    using Format = nvo_comctl_datetime::Format;

    uo_comctl_datetime(QWidget* parent, Format format);

    void of_getobject(nvo_comctl_datetime& auodatetimepicker) const;

private:
    nvo_comctl_datetime iuodatetime;
};

/// The picker's date, or 1900-01-01 when there is no picker.
QDate wf_getdate(const uo_comctl_datetime* auodatetime);
void wf_setdate(uo_comctl_datetime* auodatetime, QDate dt);
