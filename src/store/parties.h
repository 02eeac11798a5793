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
std::optional<Party> find_party(Transaction& sqlca, Direction direction, const QString& name);

void insert_party(Transaction& sqlca, Direction direction, const Party& party);
void delete_party(Transaction& sqlca, Direction direction, const QString& name);

} // namespace store
