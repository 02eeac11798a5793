// The seven code tables: lists of texts that other tables store by value.
#pragma once

#include "runtime/transaction.h"
#include "store/records.h"

namespace store {

/// In the order they were written.
QStringList codes(Transaction& sqlca, CodeKind kind);
bool code_in_use(Transaction& sqlca, CodeKind kind, const QString& code);

void insert_code(Transaction& sqlca, CodeKind kind, const QString& code);
void delete_code(Transaction& sqlca, CodeKind kind, const QString& code);
/// Rewrites the rows that hold the old code too. The new code is added even if the old one isn't
/// listed.
void rename_code(Transaction& sqlca, CodeKind kind, const QString& from, const QString& to);

/// The codes that a new or initialised warehouse starts with.
void insert_seed_codes(Transaction& sqlca, CodeKind kind);
void insert_all_seed_codes(Transaction& sqlca);

} // namespace store
