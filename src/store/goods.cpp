// The goods table.
#include "store/goods.h"

#include "store/sql.h"

namespace store {
namespace {

// Reads and writes the goods items. The full list and the single item share this SELECT, whose
// columns have to stay in the order of `GoodsFields`, because rows are read by position. A missing
// id is an error in `goods` and `update_goods`, while `goods_name` answers with an empty text and
// `delete_goods` does nothing.
const QString select_goods =
    "SELECT gid, gname, gtype, gunit, ginprice, goutprice, gstore, gbak FROM goods";

} // namespace

Rows goods_list(Transaction& sqlca) {
    return sqlca.select(select_goods);
}

Rows goods_choices(Transaction& sqlca) {
    // These columns follow `GoodsChoiceFields`, where gid comes last and not first as in
    // `GoodsFields`.
    return sqlca.select("SELECT gtype, gname, gid FROM goods");
}

Goods goods(Transaction& sqlca, qint32 gid) {
    const Rows rows = sqlca.select(select_goods + " WHERE gid = ?", {gid});
    // Has to come before the reads below, which take row 0 for granted.
    require_found(!rows.empty());
    return {.gid = gid,
            .gname = rows.text(0, GoodsFields::gname),
            .gtype = rows.text(0, GoodsFields::gtype),
            .gunit = rows.text(0, GoodsFields::gunit),
            .ginprice = rows.number(0, GoodsFields::ginprice),
            .goutprice = rows.number(0, GoodsFields::goutprice),
            .gstore = rows.text(0, GoodsFields::gstore),
            .gbak = rows.text(0, GoodsFields::gbak)};
}

QString goods_name(Transaction& sqlca, qint32 gid) {
    // `value(0)` gives an empty text when the list is empty, so a missing item needs no branch of
    // its own.
    return sqlca.select("SELECT gname FROM goods WHERE gid = ?", {gid}).texts(0).value(0);
}

bool goods_name_taken(Transaction& sqlca, const Goods& goods) {
    // Leaving out the item's own id lets it be saved again under an unchanged name.
    const QString sql = "SELECT 1 FROM goods WHERE gname = ? AND gid <> ? LIMIT 1";
    return !sqlca.select(sql, {goods.gname, goods.gid}).empty();
}

qint32 next_goods_id(Transaction& sqlca) {
    // With ids up to 7 in goods, 9 in the inbound lines and 4 in the outbound ones, the highest is
    // 9 and the new id 10. An empty table yields NULL, which the outer max ignores.
    return id_after(sqlca, R"(
        SELECT max(highest) FROM (SELECT max(gid) AS highest FROM goods
                                  UNION ALL SELECT max(gid) FROM goodsininfo
                                  UNION ALL SELECT max(gid) FROM goodsoutinfo))");
}

void insert_goods(Transaction& sqlca, const Goods& goods) {
    sqlca.execute("INSERT INTO goods VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                  {goods.gid, goods.gname, goods.gtype, goods.gunit, goods.ginprice,
                   goods.goutprice, goods.gstore, goods.gbak});
}

void update_goods(Transaction& sqlca, const Goods& goods) {
    const QString sql = R"(
        UPDATE goods
        SET gname = ?, gtype = ?, gunit = ?, ginprice = ?, goutprice = ?, gstore = ?, gbak = ?
        WHERE gid = ?)";
    const int changed = sqlca.execute(sql, {goods.gname, goods.gtype, goods.gunit, goods.ginprice,
                                            goods.goutprice, goods.gstore, goods.gbak, goods.gid});
    // SQLite also counts a matching row whose values stay the same, so zero means that the id is
    // gone.
    require_found(changed > 0);
}

void delete_goods(Transaction& sqlca, qint32 gid) {
    sqlca.execute("DELETE FROM goods WHERE gid = ?", {gid});
}

} // namespace store
