// Suppliers (inbound) and receivers (outbound). Orders copy a party's name, so nothing done
// here changes an order.
#pragma once

#include "runtime/transaction.h"
#include "store/records.h"

#include <optional>

namespace store {

struct PartyFields {
    enum { name, type, address, zipcode, person, title, tel, fax, mobile, email, remark };
};
Rows party_list(Transaction& sqlca, Direction direction);

/// Each name once, unsorted.
QStringList party_names(Transaction& sqlca, Direction direction);

/// A party and the row that holds it. Another program may have stored two parties of one name.
struct StoredParty {
    qint64 row = 0;
    Party party;
};
/// The first party stored under this name.
std::optional<StoredParty> find_party(Transaction& sqlca, Direction direction, const QString& name);
/// Whether a party of this name is stored in a row other than `except`.
bool party_exists(Transaction& sqlca, Direction direction, const QString& name,
                  std::optional<qint64> except = std::nullopt);

void insert_party(Transaction& sqlca, Direction direction, const Party& party);
/// Stores `party` in place of the one in `row`, leaving its namesakes as they are. With no such
/// row, it is only added.
void replace_party(Transaction& sqlca, Direction direction, qint64 row, const Party& party);
void delete_party(Transaction& sqlca, Direction direction, const QString& name);

} // namespace store
