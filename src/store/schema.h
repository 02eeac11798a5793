// The sixteen tables and their indexes.
#pragma once

#include "runtime/transaction.h"

enum class Table {
    goods,
    goodstype,
    goodsunit,
    goodsstore,
    inputer,
    inputertype,
    outputer,
    outputertype,
    goodsin,
    goodsininfo,
    goodsintype,
    goodsout,
    goodsoutinfo,
    goodsouttype,
    users,
    logs,
};

namespace store {

/// Makes the installation's database at a path where there is none: tables, indexes and the
/// starting codes, but no user. The build does this; the program never does.
void create_database(const QString& path);

/// Fails unless the connected file is a database with all sixteen tables.
void verify_schema(Transaction& sqlca);

void empty_table(Transaction& sqlca, Table table);

} // namespace store
