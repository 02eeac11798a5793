// Order headers and their lines. A new order's lines are written before its header, so a line
// may have none; where there is a header, its sum always follows its lines.
#pragma once

#include "runtime/transaction.h"
#include "store/records.h"

namespace store {

struct OrderFields {
    enum { id, date, party, sum, user, remark };
};
Rows order_list(Transaction& sqlca, Direction direction);

/// Fails when there is no such order.
OrderHeader order(Transaction& sqlca, Direction direction, qint32 id);
/// Looks at the headers alone, so that the next order takes up the lines that a crash left.
qint32 next_order_id(Transaction& sqlca, Direction direction);
bool any_order_exists(Transaction& sqlca);

void insert_order(Transaction& sqlca, Direction direction, const OrderHeader& header);
void update_order(Transaction& sqlca, Direction direction, const OrderHeader& header);
/// Deletes the header, if there is one, and all lines.
void delete_order(Transaction& sqlca, Direction direction, qint32 id);

/// `key` tells a line from every other, even from an identical one.
struct LineFields {
    enum { order_id, type, gid, gname, quantity, default_price, price, amount, remark, key };
};
/// In the order they were written.
Rows order_lines(Transaction& sqlca, Direction direction, qint32 order_id);

/// Returns the new line's key.
qint64 insert_line(Transaction& sqlca, Direction direction, const OrderLine& line);
void delete_line(Transaction& sqlca, Direction direction, qint32 order_id, qint64 key);

} // namespace store
