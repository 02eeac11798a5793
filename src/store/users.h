// The users table.
#pragma once

#include "runtime/transaction.h"
#include "store/records.h"

#include <optional>

namespace store {

/// Each name once, unsorted.
QStringList user_names(Transaction& sqlca);
std::optional<User> find_user(Transaction& sqlca, const QString& uname);
bool any_senior_user(Transaction& sqlca);

void insert_user(Transaction& sqlca, const User& user);
/// Returns whether there was such a user.
bool delete_user(Transaction& sqlca, const QString& uname);

/// Adds the senior user that a warehouse starts with, in place of any user of that name.
void put_default_user(Transaction& sqlca, const QString& upass);

} // namespace store
