// Stock on hand. It is never stored: it is all that came in less all that went out.
#pragma once

#include "runtime/transaction.h"

namespace store {

/// Counts every line of the item, with or without a header.
qint64 stock_of(Transaction& sqlca, qint32 gid);

struct HistoryFields {
    enum { dt, goodsinnum, goodsoutnum, goodsnum };
};
/// A row for each date on which the item moved, oldest first, with the stock after that date.
/// A line without a header has no date and is left out.
Rows stock_history(Transaction& sqlca, qint32 gid);

struct AlertFields {
    enum { gid, gname, gnum, tv, result };
};
/// Every item by ascending id, with its stock, the threshold, and the stock less the threshold.
Rows stock_alert(Transaction& sqlca, qint32 threshold);

} // namespace store
