// The date picker: a date edit with a Chinese drop-down calendar.
#pragma once

#include "controls/nvo_comctl_datetime.h"

#include <QClipboard>
#include <QDateEdit>

/// Shows today until it is given another date. While it has the focus one whole field is
/// selected, so that typing replaces it.
class uo_comctl_datetime : public QDateEdit {
public:
    using Format = nvo_comctl_datetime::Format;

    uo_comctl_datetime(QWidget* parent, Format format);

    void of_getobject(nvo_comctl_datetime& auodatetimepicker) const;

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paste(QClipboard::Mode mode);
    /// Text from an input method or a paste, typed as keys one character at a time.
    void type_text(const QString& text);
    /// A digit goes into the field, a separator ends it; anything else is left to the date edit.
    bool type(QChar typed, int current);
    bool is_separator(QChar character) const;
    void select_field(int index);

    nvo_comctl_datetime iuodatetime;
    /// The field that was selected last, for a click beside the text.
    int field_ = 0;
    /// A field was filled and the next one selected by itself, which the separator that the user
    /// types next would do a second time.
    bool moved_on_ = false;
};

/// The picker's date, or 1900-01-01 when there is no picker.
QDate wf_getdate(const uo_comctl_datetime* auodatetime);
void wf_setdate(uo_comctl_datetime* auodatetime, QDate dt);
