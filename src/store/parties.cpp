// Suppliers and receivers.
#include "store/parties.h"

#include "store/sql.h"

namespace store {
namespace {

// Keeps suppliers and receivers in two tables of the same shape, whose column names differ in
// their first letter. `sql_for` puts in that letter and the table's name, so one column list
// serves both; its order has to match `PartyFields`. Names needn't be unique, so `find_party`
// returns the row number with the record, and `party_exists` and `replace_party` use number and
// name together to recognise it.
const QString party_columns = R"(
    {p}name, {p}type, {p}address, {p}zipcode, {p}person, {p}title, {p}tel, {p}fax, {p}mobile,
    {p}email, {p}bak)";
// The party's columns take positions 0 to 10, so the rowid that `find_party` appends is at 11.
constexpr int row_field = PartyFields::remark + 1;

} // namespace

Rows party_list(Transaction& sqlca, Direction direction) {
    return sqlca.select(sql_for(direction, "SELECT" + party_columns + " FROM {parties}"));
}

QStringList party_names(Transaction& sqlca, Direction direction) {
    return sqlca.select(sql_for(direction, "SELECT DISTINCT {p}name FROM {parties}")).texts(0);
}

std::optional<StoredParty> find_party(Transaction& sqlca, Direction direction,
                                      const QString& name) {
    // The rowid goes after the shared columns so that their positions still hold. Sorting by it
    // makes the choice among namesakes definite.
    const Rows rows = sqlca.select(sql_for(direction, "SELECT" + party_columns + R"(, rowid
        FROM {parties} WHERE {p}name = ? ORDER BY rowid LIMIT 1)"),
                                   {name});
    if (rows.empty())
        return std::nullopt;
    const Party party{.name = name,
                      .type = rows.text(0, PartyFields::type),
                      .address = rows.text(0, PartyFields::address),
                      .zipcode = rows.text(0, PartyFields::zipcode),
                      .person = rows.text(0, PartyFields::person),
                      .title = rows.text(0, PartyFields::title),
                      .tel = rows.text(0, PartyFields::tel),
                      .fax = rows.text(0, PartyFields::fax),
                      .mobile = rows.text(0, PartyFields::mobile),
                      .email = rows.text(0, PartyFields::email),
                      .remark = rows.text(0, PartyFields::remark)};
    return StoredParty{.row = rows.integer(0, row_field), .party = party};
}

bool party_exists(Transaction& sqlca, Direction direction, const QString& name,
                  const std::optional<StoredParty>& except) {
    const QString named = "SELECT 1 FROM {parties} WHERE {p}name = ?";
    // Suppose `except` is "A" in row 4. Looking for "A" skips row 4 but still finds another "A" in
    // row 9. If row 4 has since gone to a party "B", looking for "B" finds it, because the
    // exception needs both number and name to match.
    const Rows rows =
        except ? sqlca.select(sql_for(direction, named + " AND NOT (rowid = ? AND {p}name = ?)"),
                              {name, except->row, except->party.name})
               : sqlca.select(sql_for(direction, named), {name});
    return !rows.empty();
}

void insert_party(Transaction& sqlca, Direction direction, const Party& party) {
    sqlca.execute(
        sql_for(direction, "INSERT INTO {parties} VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {party.name, party.type, party.address, party.zipcode, party.person, party.title, party.tel,
         party.fax, party.mobile, party.email, party.remark});
}

void replace_party(Transaction& sqlca, Direction direction, const StoredParty& stored,
                   const Party& party) {
    // If the row is gone or bears another name, this deletes nothing and the insert below still
    // stores the party. An UPDATE would lose the party in that case. The new row comes after the
    // existing ones, so `find_party` may then return an older namesake.
    sqlca.execute(sql_for(direction, "DELETE FROM {parties} WHERE rowid = ? AND {p}name = ?"),
                  {stored.row, stored.party.name});
    insert_party(sqlca, direction, party);
}

void delete_party(Transaction& sqlca, Direction direction, const QString& name) {
    // Goes by name alone, so all namesakes are deleted together.
    sqlca.execute(sql_for(direction, "DELETE FROM {parties} WHERE {p}name = ?"), {name});
}

} // namespace store
