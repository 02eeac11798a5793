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

/// A party and the row that held it when it was read. Another program may have stored two parties
/// of one name, or deleted the party since, and a row's number goes to the next party added.
struct StoredParty {
    qint64 row = 0;
    Party party;
};
/// The first party stored under this name.
std::optional<StoredParty> find_party(Transaction& sqlca, Direction direction, const QString& name);
/// Whether a party of this name is stored, other than `except` in the row it was read from.
bool party_exists(Transaction& sqlca, Direction direction, const QString& name,
                  const std::optional<StoredParty>& except = std::nullopt);

void insert_party(Transaction& sqlca, Direction direction, const Party& party);
/// Stores `party` in place of `stored`, leaving its namesakes as they are. When its row no longer
/// holds that name, the party is only added, and whatever holds the row now stays.
void replace_party(Transaction& sqlca, Direction direction, const StoredParty& stored,
                   const Party& party);
void delete_party(Transaction& sqlca, Direction direction, const QString& name);

} // namespace store
