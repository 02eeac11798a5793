// Stock on hand.
#include "store/stock.h"

namespace store {
namespace {

/// An expression for the stock of the item whose id the expression `gid` gives.
QString stock_expression(const char* gid) {
    return QString(R"(
        (SELECT ifnull(sum(ginum), 0) FROM goodsininfo WHERE goodsininfo.gid = %1) -
        (SELECT ifnull(sum(gonum), 0) FROM goodsoutinfo WHERE goodsoutinfo.gid = %1))")
        .arg(gid);
}

} // namespace

qint64 stock_of(Transaction& sqlca, qint32 gid) {
    return sqlca.select("SELECT " + stock_expression("?1"), {gid}).integer(0, 0);
}

Rows stock_history(Transaction& sqlca, qint32 gid) {
    const QString sql = R"(
        SELECT dt, sum(received), sum(issued), sum(sum(received) - sum(issued)) OVER (ORDER BY dt)
        FROM (SELECT gidate AS dt, ginum AS received, 0 AS issued
              FROM goodsininfo JOIN goodsin USING (giid) WHERE gid = ?1
              UNION ALL
              SELECT godate, 0, gonum
              FROM goodsoutinfo JOIN goodsout USING (goid) WHERE gid = ?1)
        GROUP BY dt ORDER BY dt)";
    return sqlca.select(sql, {gid});
}

Rows stock_alert(Transaction& sqlca, qint32 threshold) {
    // Without MATERIALIZED, SQLite would add up an item's lines once for each use of gnum.
    const QString sql = QString(R"(
        WITH stock AS MATERIALIZED (SELECT gid, gname, %1 AS gnum FROM goods)
        SELECT gid, gname, gnum, ?1, gnum - ?1 FROM stock ORDER BY gid)")
                            .arg(stock_expression("goods.gid"));
    return sqlca.select(sql, {threshold});
}

} // namespace store
