// Suppliers and receivers.
#include "store/parties.h"

#include "store/sql.h"

namespace store {
namespace {

const QString select_parties = R"(
    SELECT {p}name, {p}type, {p}address, {p}zipcode, {p}person, {p}title, {p}tel, {p}fax,
           {p}mobile, {p}email, {p}bak
    FROM {parties})";

} // namespace

Rows party_list(Transaction& sqlca, Direction direction) {
    return sqlca.select(sql_for(direction, select_parties));
}

QStringList party_names(Transaction& sqlca, Direction direction) {
    return sqlca.select(sql_for(direction, "SELECT DISTINCT {p}name FROM {parties}")).texts(0);
}

std::optional<Party> find_party(Transaction& sqlca, Direction direction, const QString& name) {
    const Rows rows =
        sqlca.select(sql_for(direction, select_parties + " WHERE {p}name = ?"), {name});
    if (rows.empty())
        return std::nullopt;
    return Party{.name = name,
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
}

void insert_party(Transaction& sqlca, Direction direction, const Party& party) {
    sqlca.execute(
        sql_for(direction, "INSERT INTO {parties} VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {party.name, party.type, party.address, party.zipcode, party.person, party.title, party.tel,
         party.fax, party.mobile, party.email, party.remark});
}

void delete_party(Transaction& sqlca, Direction direction, const QString& name) {
    sqlca.execute(sql_for(direction, "DELETE FROM {parties} WHERE {p}name = ?"), {name});
}

} // namespace store
