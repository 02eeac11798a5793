// What the store's statements have in common. Nothing outside store/ includes this.
#pragma once

#include "runtime/transaction.h"
#include "store/records.h"

namespace store {

/// Puts a direction's table and column names in place of the {names} in a statement, so that
/// each statement is written once for both. Values never come this way: they are bound.
QString sql_for(Direction direction, QString statement);

/// One more than the id that `highest` selects, or 1 when it selects none.
qint32 id_after(Transaction& sqlca, const QString& highest);

/// Fails when the record that a statement was meant for is gone.
void require_found(bool found);

} // namespace store
