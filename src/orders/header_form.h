// The header of an order, in either direction, new or stored.
#pragma once

#include "app/window.h"
#include "controls/text_lists.h"
#include "controls/uo_comctl_datetime.h"
#include "store/records.h"

#include <optional>

/// The lines window writes each line at once; the header is written only when it is saved.
class HeaderForm : public Window {
public:
    /// What the inbound and the outbound windows differ in.
    struct Side {
        struct Field {
            const char* label;
            const char* name;
        };

        Direction direction;
        const char* title;
        Field id;
        Field date;
        Field party;
        Field sum;
        const char* user_name;
        const char* remark_name;
        const char* lines_text;

        const char* no_parties;
        const char* no_id;
        const char* no_sum;
        const char* zero_sum;
    };

    /// What the windows of a new and of a stored order differ in.
    struct Variant {
        const Side& side;
        const char* window;
        int height;
        const char* save_text;
        QString (*log_text)(const OrderHeader& header);
        /// Returns the sum of the lines, or nothing when their window could not open.
        std::optional<double> (*book_lines)(tb& app, QWidget* parent, qint32 order_id);
    };

    /// Cancelling a new order deletes the lines booked for it.
    void reject() override;

protected:
    /// Without `stored_id` the form enters a new order.
    HeaderForm(tb& app, QWidget* parent, const Variant& variant, std::optional<qint32> stored_id);

private:
    void load() override;
    void book_lines();
    void save();
    bool discard_lines();

    const Variant& variant_;
    const Side& side_;
    const bool is_new_;
    qint32 order_id_;

    DisplayBox* id_;
    uo_comctl_datetime* date_;
    DropList* party_;
    DisplayBox* sum_;
    DisplayBox* user_;
    MultiLineEdit* remark_;
};
