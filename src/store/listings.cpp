// Order lines listed with their headers.
//
// The totals are taken from the rows just fetched. Asking SQL for them would run the same join,
// and for the dealings the same DISTINCT, a second time.
#include "store/listings.h"

#include "store/amounts.h"
#include "store/sql.h"

namespace store {
namespace {

std::vector<Dealings::Day> days_of(const Rows& rows) {
    std::vector<Dealings::Day> days;
    for (int first = 0, end = 0; first < rows.size(); first = end) {
        const std::string_view date = rows.utf8(first, DealingFields::date);
        while (end < rows.size() && rows.utf8(end, DealingFields::date) == date)
            ++end;
        days.push_back({first, end, sum_of_amounts(rows, DealingFields::amount, first, end)});
    }
    return days;
}

} // namespace

Movements movements(Transaction& sqlca, Direction direction, qint32 gid) {
    const QString sql = sql_for(direction, R"(
        SELECT gid, gname, {type}, {quantity}, {price}, {amount}, line.{remark}, {date}
        FROM {lines} AS line JOIN {orders} USING ({id})
        WHERE gid = ? ORDER BY line.{id})");

    Movements result{.rows = sqlca.select(sql, {gid})};
    const Rows& rows = result.rows;
    for (int row = 0; row < rows.size(); ++row)
        result.total_quantity += rows.integer(row, MovementFields::quantity);
    result.total_price = sum_of_amounts(rows, MovementFields::price, 0, rows.size());
    result.total_amount = sum_of_amounts(rows, MovementFields::amount, 0, rows.size());
    return result;
}

Dealings dealings(Transaction& sqlca, Direction direction, const std::optional<QString>& party) {
    // CROSS JOIN keeps the headers in the outer loop, where an index already has them in order.
    const QString sql = sql_for(direction, R"(
        SELECT DISTINCT header.{id}, {date}, {type}, gid, gname, {quantity}, {default_price},
                        {price}, {amount}, line.{remark}, {party}
        FROM {orders} AS header CROSS JOIN {lines} AS line ON line.{id} = header.{id}
        %1 ORDER BY {date}, header.{id})");

    Dealings result;
    result.rows = party ? sqlca.select(sql.arg(sql_for(direction, "WHERE {party} = ?")), {*party})
                        : sqlca.select(sql.arg(""));
    result.days = days_of(result.rows);
    AmountSum total;
    for (const Dealings::Day& day : result.days)
        total.add(day.amount);
    result.total_amount = total.value();
    return result;
}

} // namespace store
