// Order headers and their lines.
#include "store/orders.h"

#include "runtime/text.h"
#include "store/sql.h"

namespace store {
namespace {

// Stores order headers and lines for both directions, with `sql_for` turning each template into
// the inbound or outbound statement. `insert_line` and `delete_line` end by calling `update_sum`,
// which works the header's sum out again from the stored lines. `insert_order` and `update_order`
// write the sum they are given, so the caller has to pass one that agrees with the lines.
const QString select_orders = "SELECT {id}, {date}, {party}, {sum}, {user}, {remark} FROM {orders}";

// Each amount is rounded to whole cents before it is added: 0.1 and 0.2 count as 10 + 20 = 30,
// which gives 0.3. `total` yields 0 when no line is left, where `sum` would yield NULL. ?1 stands
// twice but takes one value.
void update_sum(Transaction& sqlca, Direction direction, qint32 order_id) {
    const QString sql = sql_for(direction, R"(
        UPDATE {orders}
        SET {sum} = (SELECT total(round({amount} * 100)) / 100 FROM {lines} WHERE {id} = ?1)
        WHERE {id} = ?1)");
    // The row count is ignored on purpose of the order of writing: a line may be stored before its
    // header, and then there is no row to update.
    sqlca.execute(sql, {order_id});
}

} // namespace

Rows order_list(Transaction& sqlca, Direction direction) {
    return sqlca.select(sql_for(direction, select_orders));
}

OrderHeader order(Transaction& sqlca, Direction direction, qint32 id) {
    const Rows rows = sqlca.select(sql_for(direction, select_orders + " WHERE {id} = ?"), {id});
    require_found(!rows.empty());
    return {.id = id,
            .date = to_date(rows.text(0, OrderFields::date)),
            .party = rows.text(0, OrderFields::party),
            .sum = rows.number(0, OrderFields::sum),
            .user = rows.text(0, OrderFields::user),
            .remark = rows.text(0, OrderFields::remark)};
}

qint32 next_order_id(Transaction& sqlca, Direction direction) {
    return id_after(sqlca, sql_for(direction, "SELECT max({id}) FROM {orders}"));
}

bool any_order_exists(Transaction& sqlca) {
    // LIMIT applies to the whole UNION, so one order of either direction is enough.
    return !sqlca.select("SELECT 1 FROM goodsin UNION ALL SELECT 1 FROM goodsout LIMIT 1").empty();
}

void insert_order(Transaction& sqlca, Direction direction, const OrderHeader& header) {
    sqlca.execute(sql_for(direction, "INSERT INTO {orders} VALUES (?, ?, ?, ?, ?, ?)"),
                  {header.id, header.date, header.party, header.sum, header.user, header.remark});
}

void update_order(Transaction& sqlca, Direction direction, const OrderHeader& header) {
    const QString sql = sql_for(direction, R"(
        UPDATE {orders} SET {date} = ?, {party} = ?, {sum} = ?, {user} = ?, {remark} = ?
        WHERE {id} = ?)");
    const int changed = sqlca.execute(
        sql, {header.date, header.party, header.sum, header.user, header.remark, header.id});
    require_found(changed > 0);
}

void delete_order(Transaction& sqlca, Direction direction, qint32 id) {
    sqlca.execute(sql_for(direction, "DELETE FROM {orders} WHERE {id} = ?"), {id});
    // The schema has no cascade, so the lines need their own delete. Left behind, they would join
    // a later order that gets the same id, as `next_order_id` looks at headers alone.
    sqlca.execute(sql_for(direction, "DELETE FROM {lines} WHERE {id} = ?"), {id});
}

Rows order_lines(Transaction& sqlca, Direction direction, qint32 order_id) {
    // The rowid is selected last to match `LineFields::key`; it is what `delete_line` expects
    // back.
    const QString sql = sql_for(direction, R"(
        SELECT {id}, {type}, gid, gname, {quantity}, {default_price}, {price}, {amount}, {remark},
               rowid
        FROM {lines} WHERE {id} = ? ORDER BY rowid)");
    return sqlca.select(sql, {order_id});
}

qint64 insert_line(Transaction& sqlca, Direction direction, const OrderLine& line) {
    sqlca.execute(sql_for(direction, "INSERT INTO {lines} VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {line.order_id, line.type, line.gid, line.gname, line.quantity,
                   line.default_price, line.price, line.amount, line.remark});
    const qint64 key = sqlca.select("SELECT last_insert_rowid()").integer(0, 0);
    update_sum(sqlca, direction, line.order_id);
    return key;
}

void delete_line(Transaction& sqlca, Direction direction, qint32 order_id, qint64 key) {
    // SQLite can give a deleted line's rowid to a later line. Asking for the order id as well
    // keeps an outdated key from removing another order's line; the call then fails and the sum is
    // left alone.
    const QString sql = sql_for(direction, "DELETE FROM {lines} WHERE rowid = ? AND {id} = ?");
    require_found(sqlca.execute(sql, {key, order_id}) > 0);
    update_sum(sqlca, direction, order_id);
}

} // namespace store
