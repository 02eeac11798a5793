// Order lines listed with their headers: one item's movements, and the dealings with parties.
// A line without a header is in neither.
#pragma once

#include "runtime/transaction.h"
#include "store/records.h"

#include <optional>
#include <vector>

namespace store {

struct MovementFields {
    enum { gid, gname, type, quantity, price, amount, remark, date };
};
struct Movements {
    Rows rows;
    qint64 total_quantity = 0;
    double total_price = 0;
    double total_amount = 0;
};
Movements movements(Transaction& sqlca, Direction direction, qint32 gid);

struct DealingFields {
    enum { id, date, type, gid, gname, quantity, default_price, price, amount, remark, party };
};
struct Dealings {
    /// The rows of one order date: from `first` up to, but not including, `end`.
    struct Day {
        int first;
        int end;
        double amount;
    };

    Rows rows;
    std::vector<Day> days;
    double total_amount = 0;
};
/// By date and then by order; identical lines of an order count once. No party means all.
Dealings dealings(Transaction& sqlca, Direction direction, const std::optional<QString>& party);

} // namespace store
